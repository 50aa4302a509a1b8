/*
 * Shared helpers for the coefficient dialogs. They turn workbook cells into box text and back,
 * check lists of boxes against rule strings, and load and store the qi-height, parapet and
 * internal-pressure cells. They also run the grid editing commands. The round trip depends on one
 * pattern: a cell is shown with a format pattern and is written back only when its box text no
 * longer matches that formatted text, so unchanged values keep their full precision. Captions for
 * the validation messages come from a process-wide function installed by ScopedBoxCaptions.
 */
#include "coefficients/form_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/current_sheet_calls.h"
#include "workbook/error.h"

namespace tolvane::coefficients {

std::string PlainText(float value) {
  if (value == 0.0f) return "0";  // also -0
  char buf[64];
  // std::to_chars gives the shortest text that reads back to the same float, so 12.5f becomes
  // "12.5". The buffer is much larger than any float needs.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string CellText(workbook::Book& book, const std::string& name, ui::MessageService& messages,
                     const std::string& pattern) {
  const float v = data::GetNamedSingle(book, name, messages);
  // An empty pattern gives plain text, and any other pattern goes to FormatNumber. For example,
  // 12.345 with "0.00" shows as "12.35".
  return pattern.empty() ? PlainText(v) : data::FormatNumber(v, pattern);
}

float BoxSingle(const std::string& text) {
  const double v = data::LeadingNumber(text);
  if (!std::isfinite(v) || std::abs(v) > 3.4e38)
    return 0.0f;  // only an unchecked (disabled) box can still hold such a text
  return static_cast<float>(v);
}

namespace {

bool ShowsCell(workbook::Book& book, const std::string& cell, const std::string& text,
               const std::string& pattern) {
  // The cell is re-read through ui::silentMessages() so that this comparison does not show a
  // message of its own.
  return text == CellText(book, cell, ui::silentMessages(), pattern);
}

}  // namespace

float BoxValue(workbook::Book& book, const std::string& cell, const std::string& text,
               const std::string& pattern) {
  // For example, a cell holding 12.345 shows as "12.35". An unchanged box returns 12.345, and a
  // box edited to "12.4" returns 12.4.
  return ShowsCell(book, cell, text, pattern)
             ? data::GetNamedSingle(book, cell, ui::silentMessages())
             : BoxSingle(text);
}

void StoreBox(workbook::Book& book, const std::string& cell, const std::string& text,
              const std::string& pattern, ui::MessageService& messages) {
  // An untouched box leaves its cell alone, so rounding for display never overwrites the stored
  // value.
  if (!ShowsCell(book, cell, text, pattern))
    data::SetNamedSingle(book, cell, BoxSingle(text), messages);
}

void StoreUncheckedBox(workbook::Book& book, const char* cell, const std::string& text,
                       ui::MessageService& messages) {
  // Unlike BoxSingle, text that is not a number, or a value beyond float range, leaves the cell as
  // it was instead of writing 0.
  const auto v = data::ParseNumber(text);
  if (v && std::abs(*v) <= 3.4e38)
    data::SetNamedSingle(book, cell, static_cast<float>(*v), messages);
}

namespace {

std::function<std::string(const std::string&)>& boxCaptions() {
  // A function-local static shared by every CheckBoxes call. It is empty until a ScopedBoxCaptions
  // installs a function.
  static std::function<std::string(const std::string&)> captions;
  return captions;
}

}  // namespace

ScopedBoxCaptions::ScopedBoxCaptions(std::function<std::string(const std::string&)> caption)
    : previous_(std::move(boxCaptions())) {
  boxCaptions() = std::move(caption);
}

ScopedBoxCaptions::~ScopedBoxCaptions() { boxCaptions() = std::move(previous_); }

std::string CheckBoxes(const std::vector<BoxCheck>& boxes, ui::MessageService& messages) {
  for (const BoxCheck& box : boxes) {
    // Disabled boxes are skipped, whatever their text.
    if (!box.enabled) continue;
    const std::string caption = boxCaptions() ? boxCaptions()(box.control) : std::string();
    // The check stops at the first failing box and returns its control name. An empty return means
    // every enabled box passed.
    if (!data::CheckValueAgainstRules(box.rules, box.text, messages, caption)) return box.control;
  }
  return {};
}

int SliderPositionForText(const std::string& text, int current, int minimum, int maximum) {
  const double v = data::LeadingNumber(text);
  // A negative value, or text with no leading number (NaN fails >= 0), keeps the slider where it
  // is.
  if (!(v >= 0)) return current;
  // The value is clamped to the maximum, truncated, then raised to the minimum. For example,
  // "37.9" on 0 to 45 gives 37, and "60" gives 45.
  const double whole = std::trunc(std::min(v, double(maximum)));
  return static_cast<int>(std::max(whole, double(minimum)));
}

std::string TextForSliderPosition(int position) { return data::FormatNumber(position, "0.00"); }

namespace {

bool PartiallyEnclosed(workbook::Book& book, ui::MessageService& messages) {
  return data::GetNamedInteger(book, data::cells::kEnclosure, messages) == 1;
}

}  // namespace

QiState LoadQi(workbook::Book& book, QiCells cells, ui::MessageService& messages) {
  QiState qi;
  qi.available = PartiallyEnclosed(book, messages);
  // Option 1 is kept only for a partially enclosed building whose flag is 1. Otherwise the qz/qh
  // choice loads as 0.
  qi.option = qi.available && data::GetNamedInteger(book, cells.flag, messages) == 1 ? 1 : 0;
  qi.z = CellText(book, cells.z, messages, cells.pattern);
  // A z that reads as 0 is replaced by the building height in plain text, so the box never opens
  // at zero.
  if (data::LeadingNumber(qi.z) == 0) qi.z = CellText(book, data::cells::kHeight, messages);
  return qi;
}

void StoreQi(const QiState& qi, workbook::Book& book, QiCells cells, ui::MessageService& messages) {
  // The height is written only if edited, and text that is not a number is ignored.
  if (qi.z != CellText(book, cells.z, ui::silentMessages(), cells.pattern))
    StoreUncheckedBox(book, cells.z, qi.z, messages);
  data::SetNamedInteger(book, cells.flag, qi.option == 0 ? 0 : 1, messages);
  // This override comes after the typed values: for a building that is not partially enclosed, z
  // is reset to the building height and the flag to 0, whatever the dialog held.
  if (!PartiallyEnclosed(book, messages)) {
    data::SetNamedSingle(book, cells.z, data::GetNamedSingle(book, data::cells::kHeight, messages),
                         messages);
    data::SetNamedInteger(book, cells.flag, 0, messages);
  }
}

ParapetState LoadParapet(workbook::Book& book, ui::MessageService& messages) {
  ParapetState p;
  p.has = data::GetNamedInteger(book, data::cells::kHasParapet, messages) == 1;
  p.elevation = CellText(book, data::cells::kParapetElevation, messages);
  return p;
}

void StoreParapet(const ParapetState& parapet, workbook::Book& book, ui::MessageService& messages) {
  data::SetNamedInteger(book, data::cells::kHasParapet, parapet.has ? 1 : 0, messages);
  // The elevation is stored even when the parapet is unticked, and text that is not a number
  // leaves the cell unchanged.
  StoreUncheckedBox(book, data::cells::kParapetElevation, parapet.elevation, messages);
}

int LoadParapetGCpi(workbook::Book& book, ui::MessageService& messages) {
  const int gcpi = data::GetNamedInteger(book, data::cells::kParapetEnclosure, messages);
  // Stored values outside 0 to 2 load as 0, so the three-option group always gets a valid index.
  return gcpi >= 0 && gcpi <= 2 ? gcpi : 0;
}

void StoreParapetGCpi(int option, workbook::Book& book, ui::MessageService& messages) {
  data::SetNamedInteger(book, data::cells::kParapetEnclosure, static_cast<std::int16_t>(option),
                        messages);
}

std::optional<GridCell> CheckGridNotBlank(workbook::Book& grid, int sheet, int rows, int col1,
                                          int col2, bool trim, ui::MessageService& messages) {
  // Rows start at 1 and columns run from col1 to col2 inclusive, row by row. The first blank cell
  // is selected and reported.
  for (int r = 1; r <= rows; ++r) {
    for (int c = col1; c <= col2; ++c) {
      std::string text = grid.shownText(sheet, r, c);
      if (trim) {
        // Only leading spaces are removed, so with trim "   " counts as blank. Without trim it
        // does not.
        const auto first = text.find_first_not_of(' ');
        text = first == std::string::npos ? std::string() : text.substr(first);
      }
      if (!text.empty()) continue;
      return PointAtGridCell(grid, sheet, r, c, kEmptyCellsMessage, messages);
    }
  }
  return std::nullopt;
}

GridCell PointAtGridCell(workbook::Book& grid, int sheet, int row, int col, const char* message,
                         ui::MessageService& messages) {
  // The sheet is activated before the cell is selected, so the selection and the active cell land
  // on the visible sheet. The error is shown after that.
  grid.setCurrentSheet(sheet);
  grid.setSelection(sheet, row, col, row, col);
  grid.setActiveCell(sheet, row, col);
  messages.error(message, "Error");
  return GridCell{row, col};
}

bool RunGridCommand(workbook::Book& grid, GridCommand command, ui::MessageService& messages,
                    int firstValueCol) {
  try {
    workbook::CurrentSheetCalls calls(grid);
    // A selection that starts left of firstValueCol is moved to start there. For example, columns
    // 1 to 3 with firstValueCol 2 become 2 to 3, and 1 to 1 becomes 2 to 2.
    if (firstValueCol > 1) {
      const workbook::CellRange sel = calls.GetSelection();
      if (sel.col1 < firstValueCol) {
        grid.setSelection(grid.currentSheet(), sel.row1, firstValueCol, sel.row2,
                          std::max(sel.col2, firstValueCol));
      }
    }
    switch (command) {
      case GridCommand::Cut:
        calls.CutSelection();
        break;
      case GridCommand::Copy:
        calls.CopySelection();
        break;
      case GridCommand::Paste:
        calls.PasteToSelection();
        break;
      case GridCommand::Clear:
        // Only values are cleared.
        calls.ClearRange(static_cast<int>(workbook::ClearKind::Values));
        break;
      case GridCommand::CopyDown:
        calls.FillDown();
        break;
    }
    return true;
  } catch (const workbook::WorkbookError& e) {
    report::ShowWorkbookError(e.code(), grid, messages);
    return false;
  }
}

}  // namespace tolvane::coefficients
