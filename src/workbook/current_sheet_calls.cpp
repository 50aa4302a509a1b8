#include "workbook/current_sheet_calls.h"

#include <algorithm>

#include "workbook/formula.h"

namespace tolvane::workbook {

double NumberSRC(const Book& book, int sheet, int row, int col) {
  Value v = book.value(sheet, row, col);
  if (v.isNumber()) return v.asNumber();
  if (v.isBoolean()) return v.asBoolean() ? 1 : 0;
  double d;
  if (v.isText() && parseNumberText(v.asText(), d)) return d;
  return 0;
}

// ---------------------------------------------------------------- the selection

void CurrentSheetCalls::SelectionText(std::string_view text) {
  const CellRange r = book_.parseRange(text, sheet());
  book_.setCurrentSheet(r.sheet);
  book_.setSelection(r.sheet, r.row1, r.col1, r.row2, r.col2);
}

void CurrentSheetCalls::FillDown() {
  const CellRange r = GetSelection();
  book_.fillDown(sheet(), r.row1, r.col1, r.row2, r.col2);
}

void CurrentSheetCalls::CopySelection() const {
  const CellRange r = GetSelection();
  const int r2 = std::min(r.row2, std::max(r.row1, book_.lastUsedRow(sheet())));
  const int c2 = std::min(r.col2, std::max(r.col1, book_.lastUsedCol(sheet())));
  clipboardBlock() = book_.copyBlock(sheet(), r.row1, r.col1, r2, c2);
}

void CurrentSheetCalls::CutSelection() {
  CopySelection();
  const CellRange r = GetSelection();
  book_.clearRange(sheet(), r.row1, r.col1, r.row2, r.col2, ClearKind::All);
}

void CurrentSheetCalls::PasteToSelection() {
  auto block = clipboardBlock();
  if (!block) throw WorkbookError(kErrNothingToPaste);
  const CellRange r = GetSelection();
  book_.pasteBlock(sheet(), r.row1, r.col1, *block, r.row2 - r.row1 + 1, r.col2 - r.col1 + 1);
}

void CurrentSheetCalls::ClearRange(int kind) {
  const CellRange r = GetSelection();
  book_.clearRange(sheet(), r.row1, r.col1, r.row2, r.col2, ClearKind(kind));
}

}  // namespace tolvane::workbook
