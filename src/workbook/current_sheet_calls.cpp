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

std::vector<std::vector<std::string>> CurrentSheetCalls::GetRangeArray(int sheet, int row1,
                                                                       int col1, int row2, int col2,
                                                                       int flag) const {
  if (row1 > row2) std::swap(row1, row2);
  if (col1 > col2) std::swap(col1, col2);
  if (row1 < 1 || col1 < 1 || row2 > kMaxRows || col2 > kMaxCols)
    throw WorkbookError(kErrBadArgument, "range out of bounds");
  std::vector<std::vector<std::string>> out;
  for (int r = row1; r <= row2; ++r) {
    out.emplace_back();
    for (int c = col1; c <= col2; ++c)
      out.back().push_back(flag == 0 ? book_.shownText(sheet, r, c)
                                     : book_.value(sheet, r, c).toString());
  }
  return out;
}

// ---------------------------------------------------------------- the selection

std::string CurrentSheetCalls::SelectionText() const {
  const CellRange r = GetSelection();
  return Book::formatRange(r.row1, r.col1, r.row2, r.col2, false);
}

void CurrentSheetCalls::SelectionText(std::string_view text) {
  const CellRange r = book_.parseRange(text, sheet());
  book_.setCurrentSheet(r.sheet);
  book_.setSelection(r.sheet, r.row1, r.col1, r.row2, r.col2);
}

void CurrentSheetCalls::FillDown() {
  const CellRange r = GetSelection();
  book_.fillDown(sheet(), r.row1, r.col1, r.row2, r.col2);
}

std::string CurrentSheetCalls::ClipText() const {
  const CellRange r = GetSelection();
  const int r2 = std::min(r.row2, std::max(r.row1, LastUsedRow()));
  const int c2 = std::min(r.col2, std::max(r.col1, LastUsedCol()));
  return book_.rangeText(sheet(), r.row1, r.col1, r2, c2);
}

void CurrentSheetCalls::ClipText(std::string_view text) {
  const CellRange r = GetSelection();
  book_.pasteText(sheet(), r.row1, r.col1, text);
}

void CurrentSheetCalls::CopySelection() const {
  const CellRange r = GetSelection();
  const int r2 = std::min(r.row2, std::max(r.row1, LastUsedRow()));
  const int c2 = std::min(r.col2, std::max(r.col1, LastUsedCol()));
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

void CurrentSheetCalls::SetBorder(BorderEdge edge, BorderStyle style, std::uint32_t color) {
  book_.setBorder(sheet(), SelStartRow(), SelStartCol(), SelEndRow(), SelEndCol(), edge,
                  {style, color});
}

// ---------------------------------------------------------------- page setup

void CurrentSheetCalls::GetPrintScale(double& scale, bool& fitToPages, int& pagesWide,
                                      int& pagesHigh) const {
  const PageSetup& p = page();
  scale = p.scale;
  fitToPages = p.fitToPages;
  pagesWide = p.pagesWide;
  pagesHigh = p.pagesHigh;
}

void CurrentSheetCalls::SetPrintScale(double scale, bool fitToPages, int pagesWide, int pagesHigh) {
  PageSetup& p = page();
  if (!(scale >= 10 && scale <= 400) || pagesWide < 0 || pagesHigh < 0)
    throw WorkbookError(kErrBadArgument, "print scale");
  p.scale = scale;
  p.fitToPages = fitToPages;
  p.pagesWide = pagesWide;
  p.pagesHigh = pagesHigh;
}

// ---------------------------------------------------------------- drop-down objects

int CurrentSheetCalls::FirstObjectId() const {
  const auto& all = book_.dropDowns();
  return all.empty() ? 0 : all.front().id;
}

int CurrentSheetCalls::NextObjectId(int id) const {
  const auto& all = book_.dropDowns();
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i].id == id) return all[i + 1].id;
  return 0;
}

int CurrentSheetCalls::ObjectType(int id) const {
  for (const auto& d : book_.dropDowns())
    if (d.id == id) return 1;
  return 0;
}

int CurrentSheetCalls::ObjectValue(int id) const {
  for (const auto& d : book_.dropDowns())
    if (d.id == id) return d.selection;
  throw WorkbookError(kErrNoObject, std::to_string(id));
}

std::string CurrentSheetCalls::GetObjectCellLink(int id) const {
  for (const auto& d : book_.dropDowns()) {
    if (d.id != id) continue;
    if (d.linkSheet < 1 || d.linkSheet > book_.sheetCount()) return {};
    return quoteSheetName(book_.sheetName(d.linkSheet)) + "!" +
           Book::formatRef(d.linkRow, d.linkCol, true);
  }
  throw WorkbookError(kErrNoObject, std::to_string(id));
}

void CurrentSheetCalls::SetObjectCellLink(int id, std::string_view refText) {
  DropDown* d = book_.dropDown(id);
  if (!d) throw WorkbookError(kErrNoObject, std::to_string(id));
  if (refText.empty()) {
    d->linkSheet = d->linkRow = d->linkCol = 0;
    return;
  }
  const CellRange r = book_.parseRange(refText, sheet());
  d->linkSheet = r.sheet;
  d->linkRow = r.row1;
  d->linkCol = r.col1;
}

void CurrentSheetCalls::ObjectToFront(int id) {
  auto& all = book_.dropDowns();
  auto it = std::find_if(all.begin(), all.end(), [id](const DropDown& d) { return d.id == id; });
  if (it == all.end()) throw WorkbookError(kErrNoObject, std::to_string(id));
  // Later objects are drawn over earlier ones.
  std::rotate(it, it + 1, all.end());
}

}  // namespace tolvane::workbook
