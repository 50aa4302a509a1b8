/*
 * Backs the geometry dialog. It loads the project's interval scheme, interval lengths and outline
 * into two grid books, checks what the user entered, and writes it back to the project's named
 * cells and outline sheet. A GeometryFormState made by LoadGeometryForm carries the scheme and the
 * order between calls. WriteSchemeForChildDialog may write the scheme early, and
 * RevertGeometryForm undoes that on cancel. StoreGeometryForm commits everything, after
 * ValidateGeometryForm and ValidateOutlineGrid. The interval grid holds the lengths in column C,
 * with band limits rebuilt by formulas in A and B; the outline grid holds X and Y in columns A and
 * B.
 */
#include "geometry/geometry_form.h"

#include <cmath>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "geometry/dxf.h"
#include "geometry/geometry_text.h"
#include "geometry/project_geometry.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"
#include "workbook/value.h"

namespace tolvane::geometry {

using workbook::Book;
using workbook::ClearKind;

namespace {

// Project sheet 2 holds the stored outline.
constexpr int kOutlineSheet = 2;
constexpr int kLengthCol = 3;
constexpr const char* kLengthMessage = "An interval length must be a number greater than 0 ft.";
constexpr const char* kSumMessage = " Sum of lengths error.";

// The per-interval lists whose values belong to the bands in report order.
constexpr const char* kPerIntervalLists[] = {
    data::cells::kChimneyDiameters, data::cells::kTowerSolidityRatios,
    data::cells::kSpecialProjectedAreas, data::cells::kSpecialForceCoefficients};

// Reads the entry as typed on the grid's sheet 1, not its shown value.
std::string TrimmedEntry(const Book& grid, int row, int col) {
  return std::string(data::TrimBlanks(grid.entryText(1, row, col)));
}

// The number a cell holds: a number, or a text that reads as one.
std::optional<double> CellNumber(const Book& grid, int row, int col) {
  const workbook::Value v = grid.value(1, row, col);
  if (v.isNumber()) return v.asNumber();
  if (v.isText()) return data::ParseNumber(data::TrimBlanks(v.asText()));
  return std::nullopt;
}

// Scans upward, so that blank rows above the last length are still checked by
// ValidateGeometryForm.
int LastLengthRow(const Book& grid) {
  for (int r = kIntervalGridRows; r >= 1; --r)
    if (!TrimmedEntry(grid, r, kLengthCol).empty()) return r;
  return 0;
}

// A resolvable cell keeps the full double; otherwise the value goes through SetNamedSingle as a
// float.
void WriteNamedNumber(Book& project, const char* name, double value, ui::MessageService& messages) {
  int sheet = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(project, name, sheet, row, col))
    project.setNumber(sheet, row, col, value);
  else
    data::SetNamedSingle(project, name, static_cast<float>(value), messages);  // shows its message
}

}  // namespace

void PrepareGridBook(Book& grid) {
  grid.clear();
  grid.setSheetName(1, "Sheet1");
  auto& ps = grid.pageSetup(1);
  ps.header = "&A";
  ps.footer = "Page &P";
  ps.marginLeft = ps.marginRight = 0.75;
  ps.marginTop = ps.marginBottom = 1.0;
}

// A1 holds a fixed 0.000001 and B1 copies C1. From row 2 on, A takes the B above and B adds C to
// it. Example: lengths 10 and 20 give B1 = 10, A2 = 10 and B2 = 30. The row after the grid shows 0
// when its C is not a number.
void WriteIntervalFormulas(Book& grid) {
  grid.setNumber(1, 1, 1, 0.000001);
  grid.setFormula(1, 1, 2, "=C1");
  for (int r = 2; r <= kIntervalGridRows; ++r) {
    const std::string row = std::to_string(r), above = std::to_string(r - 1);
    grid.setFormula(1, r, 1, "=IF(ISNUMBER(C" + row + "),B" + above + ",\"\")");
    grid.setFormula(1, r, 2, "=IF(ISNUMBER(A" + row + "),C" + row + "+A" + row + ",\"\")");
  }
  grid.setFormula(1, kIntervalGridRows + 1, 1,
                  "=IF(ISNUMBER(C" + std::to_string(kIntervalGridRows + 1) + "),B" +
                      std::to_string(kIntervalGridRows) + ",0)");
  grid.setNumberFormat(1, 1, 1, kIntervalGridRows + 1, 3, "0.00");
}

GeometryFormState LoadGeometryForm(const Book& project, Book& intervalGrid, Book& outlineGrid,
                                   bool ignoreAreas, ui::MessageService& messages) {
  GeometryFormState s;
  s.scheme = data::ReadNamedInteger(project, data::cells::kInterval, messages);
  s.order = data::ReadNamedInteger(project, data::cells::kIntervalOrder, messages);
  s.schemeAtOpening = s.projectScheme = s.scheme;
  s.ignoreAreas = ignoreAreas;

  // The outline: what the areas are computed on, so that the grid and the report agree.
  outlineGrid.clearRange(1, 1, 1, std::max(outlineGrid.lastUsedRow(1), 1), 2, ClearKind::All);
  if (OutlineConfirmed(project)) {
    // Without a sheet 2, sheet is 0, last is 0 and nothing is copied.
    const int sheet = kOutlineSheet <= project.sheetCount() ? kOutlineSheet : 0;
    const int last = sheet ? project.lastUsedRow(sheet) : 0;
    for (int r = 1; r <= last; ++r)
      for (int c = 1; c <= 2; ++c) {
        const std::string entry = project.entryText(sheet, r, c);
        if (!entry.empty()) outlineGrid.setEntry(1, r, c, entry);
      }
  } else {
    const OutlineInput rect = ProjectOutline(project);
    for (std::size_t i = 0; i < rect.points.size(); ++i) {
      outlineGrid.setNumber(1, static_cast<int>(i) + 1, 1, rect.points[i].x);
      outlineGrid.setNumber(1, static_cast<int>(i) + 1, 2, rect.points[i].y);
    }
  }
  outlineGrid.setActiveCell(1, 1, 1);

  // The lengths, one per row; the band limits are rebuilt beside them.
  std::vector<std::string> lengths = data::TokenizeToCollection(data::FormatTokenList(
      data::ReadNamedText(project, data::cells::kUserIntervals, messages), 0));
  if (lengths.empty()) lengths.push_back("1.00");
  // Only values in column C are cleared; columns A and B are rewritten whole just after.
  intervalGrid.clearRange(1, 1, kLengthCol, kIntervalGridRows, kLengthCol, ClearKind::Values);
  for (std::size_t i = 0; i < lengths.size() && i < kIntervalGridRows; ++i)
    intervalGrid.setEntry(1, static_cast<int>(i) + 1, kLengthCol, lengths[i]);
  WriteIntervalFormulas(intervalGrid);
  intervalGrid.setActiveCell(1, 1, kLengthCol);
  return s;
}

std::optional<IntervalChangeQuestion> ConfirmIntervalChange(const Book& project,
                                                            const GeometryFormState& state,
                                                            ui::MessageService& messages) {
  // Nothing is asked until the scheme differs from its value at opening or at the last early
  // write.
  if (state.scheme == state.schemeAtOpening) return std::nullopt;
  int sheet = 0, row = 0, col = 0;
  // Both names must resolve before either is read; System must read 2 and Table 4, 6 or 7, and
  // that code is returned with the question.
  if (!data::ResolveNamedCell(project, "System", sheet, row, col) ||
      !data::ResolveNamedCell(project, "Table", sheet, row, col))
    return std::nullopt;
  if (data::ReadNamedInteger(project, data::cells::kSystem, messages) != 2) return std::nullopt;
  switch (data::ReadNamedInteger(project, data::cells::kTable, messages)) {
    case 4:
      return IntervalChangeQuestion{
          "Changing Interval makes previously defined DIAMETER values invalid.\n"
          "Do you want to update DIAMETER values now?",
          4};
    case 6:
      return IntervalChangeQuestion{
          "Changing Interval makes previously defined RATIOS(e) values invalid.\n"
          "Do you want to update RATIO(e) values now?",
          6};
    case 7:
      return IntervalChangeQuestion{
          "Changing Interval makes previously defined AREA and PRESSURE COEFFICIENT\n"
          "values invalid. Do you want to update values now?",
          7};
    default:
      return std::nullopt;
  }
}

// Writes the scheme before the child dialog reads the project. Resetting schemeAtOpening stops
// ConfirmIntervalChange from asking again for the same change, and schemeWritten lets
// RevertGeometryForm put the project's scheme back.
void WriteSchemeForChildDialog(Book& project, GeometryFormState& state,
                               ui::MessageService& messages) {
  data::SetNamedInteger(project, data::cells::kInterval, static_cast<std::int16_t>(state.scheme),
                        messages);
  state.schemeAtOpening = state.scheme;
  state.schemeWritten = true;
}

// Counts every row with a number or a numeric text, blank rows between included, adding in float.
float SumIntervalLengths(const Book& grid) {
  float sum = 0.0f;
  for (int r = 1; r <= kIntervalGridRows; ++r)
    if (const auto n = CellNumber(grid, r, kLengthCol)) sum += static_cast<float>(*n);
  return sum;
}

bool ValidateGeometryForm(const GeometryFormState& state, Book& grid,
                          ui::MessageService& messages) {
  // Only scheme 5 uses the typed lengths, so other schemes always pass.
  if (state.scheme != 5) return true;
  const int last = LastLengthRow(grid);
  for (int r = 1; r <= last; ++r) {
    const auto n = CellNumber(grid, r, kLengthCol);
    // The first row up to the last length that is blank, non-numeric or not above 0 is selected
    // and reported; a blank gets its own message.
    if (n && *n > 0.0) continue;
    grid.setSelection(1, r, kLengthCol, r, kLengthCol);
    grid.setActiveCell(1, r, kLengthCol);
    const bool blank = TrimmedEntry(grid, r, kLengthCol).empty();
    messages.show(blank ? "  Empty cells are not allowed.  " : kLengthMessage,
                  blank ? "Error" : "Range Error", ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  // The sum as the range check reads it: a plain decimal.
  std::string sum = data::FormatNumber(SumIntervalLengths(grid), "0.00");
  if (!data::CheckNumericRange(1, 2000, sum, ui::silentMessages())) {
    // One message that says which sum and what it may be.
    const float total = SumIntervalLengths(grid);
    // A formatted sum longer than 24 characters is replaced by MessageNumber's form.
    if (sum.size() > 24) sum = data::MessageNumber(total);  // a short form of a huge sum
    messages.show(std::string(kSumMessage) + "\nThe interval lengths add up to " + sum +
                      " ft; they must add up to 1 to 2,000 ft.",
                  "Range Error", ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  return true;
}

bool ValidateOutlineGrid(Book& outlineGrid, ui::MessageService& messages) {
  const int last = outlineGrid.lastUsedRow(1);
  for (int r = 1; r <= last; ++r)
    for (int c = 1; c <= 2; ++c) {
      const workbook::Value v = outlineGrid.value(1, r, c);
      // Only number cells are checked against the coordinate rule; text entries pass here.
      if (!v.isNumber() || data::NumberMeetsRules(data::kCoordinateRule, v.asNumber())) continue;
      outlineGrid.setSelection(1, r, c, r, c);
      outlineGrid.setActiveCell(1, r, c);
      messages.show(std::string(c == 1 ? "X" : "Y") + " of point " + std::to_string(r) +
                        " of the outline: " + data::MessageNumber(v.asNumber()) +
                        " ft is out of range.\n" + data::RulesText(data::kCoordinateRule) + " ft.",
                    "Range Error", ui::Icon::Critical, ui::Buttons::Ok);
      return false;
    }
  return true;
}

void StoreGeometryForm(const GeometryFormState& state, const Book& intervalGrid,
                       const Book& outlineGrid, Book& project, ui::MessageService& messages) {
  data::SetNamedInteger(project, data::cells::kInterval, static_cast<std::int16_t>(state.scheme),
                        messages);

  // The outline replaces the old one whole: a shorter outline leaves no rows of the last behind.
  if (project.sheetCount() >= kOutlineSheet) {
    const int old = project.lastUsedRow(kOutlineSheet);
    if (old > 0) project.clearRange(kOutlineSheet, 1, 1, old, 2, ClearKind::All);
    const int last = outlineGrid.lastUsedRow(1);
    for (int r = 1; r <= last; ++r)
      for (int c = 1; c <= 2; ++c) {
        const workbook::Value v = outlineGrid.value(1, r, c);
        // Numbers go back as numbers, and any other non-empty cell as its typed text.
        if (v.isNumber())
          project.setNumber(kOutlineSheet, r, c, v.asNumber());
        else if (!v.isEmpty())
          project.setEntry(kOutlineSheet, r, c, outlineGrid.entryText(1, r, c));
      }
  }

  // The lengths as exact values, each followed by a comma; a text stays as typed.
  std::string list;
  // Example: lengths 10 and 2.5 with a blank row between give "10,2.5,"; blank rows leave no gap
  // in the list.
  for (int r = 1; r <= kIntervalGridRows; ++r) {
    const workbook::Value v = intervalGrid.value(1, r, kLengthCol);
    if (v.isNumber())
      list += workbook::formatNumberShortest(v.asNumber()) + ",";
    else if (const std::string t = TrimmedEntry(intervalGrid, r, kLengthCol); !t.empty())
      list += t + ",";
  }
  data::SetNamedText(project, data::cells::kUserIntervals, list, messages);
  // In scheme 5 the total height is the sum of the lengths.
  if (state.scheme == 5)
    data::SetNamedSingle(project, data::cells::kHeight, SumIntervalLengths(intervalGrid), messages);

  // Compares with the order still stored in the project. On a change, each per-interval list that
  // exists is reversed, so its values follow the bands in the new order.
  if (state.order != data::ReadNamedInteger(project, data::cells::kIntervalOrder, messages)) {
    data::SetNamedInteger(project, data::cells::kIntervalOrder,
                          static_cast<std::int16_t>(state.order), messages);
    for (const char* name : kPerIntervalLists) {
      int sheet = 0, row = 0, col = 0;
      if (!data::ResolveNamedCell(project, name, sheet, row, col)) continue;
      data::SetNamedText(project, name,
                         data::ReverseTokens(data::ReadNamedText(project, name, messages), ","),
                         messages);
    }
  }
  // Set after every other write.
  WriteNamedNumber(project, "OKPressedOnGeometryForm", 1, messages);
}

void RevertGeometryForm(const GeometryFormState& state, Book& project,
                        ui::MessageService& messages) {
  // Restores the project's scheme only when an early write changed it.
  if (state.schemeWritten)
    data::SetNamedInteger(project, data::cells::kInterval,
                          static_cast<std::int16_t>(state.projectScheme), messages);
}

bool CheckHeightInterval(const Book& project, ui::MessageService& messages) {
  static constexpr double kStep[] = {0, 1, 5, 10, 20};
  const int scheme = data::ReadNamedInteger(project, data::cells::kInterval, messages);
  // Only schemes 1 to 4 are checked: scheme 3 compares with 10, so a height of 8 shows the
  // message, and so does a height equal to the step.
  if (scheme < 1 || scheme > 4) return true;
  if (data::ReadNamedSingle(project, data::cells::kHeight, messages) > kStep[scheme]) return true;
  messages.show("Interval Length should be less than total structure height.", "Tolvane",
                ui::Icon::Information, ui::Buttons::Ok);
  return false;
}

std::string NetAreaText(const Book& outlineGrid, ui::MessageService& messages) {
  return data::FormatNumber(CalculateNetArea(outlineGrid, messages), "#,##0.00 sq ft");
}

// Moves the requested row up to the first empty length row when it lies below it. With row 4 the
// first empty one, row 7 gives 4 and row 2 stays 2; with no empty row the row is returned
// unchanged.
int IntervalEntryRow(const Book& grid, int row) {
  for (int r = 1; r <= kIntervalGridRows; ++r)
    if (TrimmedEntry(grid, r, kLengthCol).empty()) return row > r ? r : row;
  return row;
}

void PasteOutlineRows(Book& outlineGrid,
                      const std::vector<std::pair<std::string, std::string>>& rows) {
  // Clears only values, over the whole grid. Rows past kOutlineGridRows are not written, and a
  // pair of empty texts stays a blank separator row.
  outlineGrid.clearRange(1, 1, 1, static_cast<int>(kOutlineGridRows), 2, ClearKind::Values);
  for (std::size_t i = 0; i < rows.size() && i < kOutlineGridRows; ++i) {
    const int r = static_cast<int>(i) + 1;
    if (!rows[i].first.empty()) outlineGrid.setEntry(1, r, 1, rows[i].first);
    if (!rows[i].second.empty()) outlineGrid.setEntry(1, r, 2, rows[i].second);
  }
  outlineGrid.setActiveCell(1, 1, 1);
}

}  // namespace tolvane::geometry
