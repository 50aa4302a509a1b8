#include "coefficients/interval_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include "data/text_utils.h"
#include "data/validation.h"
#include "geometry/project_geometry.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

namespace tolvane::coefficients {

namespace {

constexpr int kSheet = 1;
// The rows a grid formats and takes values in: more than a report's intervals.
constexpr int kGridRows = 16384;

std::string Lines(const std::vector<std::string>& values) {
  std::string s;
  for (const auto& v : values) s += v + "\r\n";
  return s;
}

}  // namespace

std::unique_ptr<workbook::Book> MakeIntervalGrid(const std::string& title,
                                                 const std::vector<GridColumnSpec>& columns) {
  auto grid = std::make_unique<workbook::Book>(title, false);
  const int last = kGridRows;
  grid->setNumberFormat(kSheet, 1, 1, last, 1, "#,##0.00");
  grid->setNumberFormat(kSheet, 1, 2, last, 2, "#,##0.00");
  for (size_t i = 0; i < columns.size(); ++i) {
    const int col = 3 + static_cast<int>(i);
    grid->setNumberFormat(kSheet, 1, col, last, col, columns[i].format);
    grid->modifyStyle(kSheet, 1, col, last, col, [](workbook::Style& s) { s.locked = false; });
    if (!columns[i].rule.empty()) {
      // A rule string lists its rules as a box's does (">0,<=5000"); a cell's rule joins them
      // with ';'.
      std::string rule = columns[i].rule;
      std::replace(rule.begin(), rule.end(), ',', ';');
      grid->setEntryRule(kSheet, 1, col, last, col, rule, columns[i].prompt);
    }
  }
  grid->setColumnWidth(kSheet, 1, 2 + static_cast<int>(columns.size()), 11);
  // The interval bounds come from the project's intervals; only the value columns take entries.
  grid->setSheetProtected(kSheet, true);
  return grid;
}

int LoadIntervalGrid(workbook::Book& grid, workbook::Book& wind, const std::vector<GridList>& lists,
                     ui::MessageService& messages) {
  const std::string intervals = geometry::GetHeightIntervalsText(wind, messages);
  int n = 0;
  for (size_t i = 0; i + 1 < intervals.size(); ++i)
    if (intervals[i] == '\r' && intervals[i + 1] == '\n') ++n;
  n = std::max(n, 1);
  const int lastCol = 2 + static_cast<int>(lists.size());
  grid.clearRange(kSheet, 1, 1, std::max(grid.lastUsedRow(kSheet), n), lastCol,
                  workbook::ClearKind::Values);
  grid.pasteText(kSheet, 1, 1, intervals);
  // Lists of another length than the intervals are warned about together, in one message.
  std::vector<report::NamedIntervalList> stored;
  for (const GridList& list : lists)
    if (!data::TokenizeToCollection(data::FormatTokenList(list.text, 0)).empty())
      stored.push_back({list.text, list.what});
  report::WarnIntervalListLengths(stored, n, messages);
  for (size_t i = 0; i < lists.size(); ++i) {
    const std::vector<std::string> tokens =
        data::TokenizeToCollection(data::FormatTokenList(lists[i].text, 0));
    // A list with no value shows 1.00 on the first row; the others stay blank, so OK asks for
    // them.
    const std::string column = tokens.empty()
                                   ? std::string("1.00\r\n")
                                   : Lines(report::IntervalList(lists[i].text, n, "", messages));
    grid.pasteText(kSheet, 1, 3 + static_cast<int>(i), column);
  }
  grid.setCurrentSheet(kSheet);
  grid.setSelection(kSheet, 1, 3, 1, 3);
  grid.setActiveCell(kSheet, 1, 3);
  grid.setTopLeftVisible(kSheet, 1, 1);
  return n;
}

std::string GridEntry(std::string_view typed) {
  static const std::regex grouped(R"(\s*[-+]?\d{1,3}(,\d{3})+(\.\d*)?\s*)");
  std::string text(typed);
  if (std::regex_match(text, grouped)) std::erase(text, ',');
  return text;
}

std::optional<std::string> GridEntryRefusal(const workbook::Book& grid, int row, int col,
                                            std::string_view typed) {
  const std::string_view shown = data::TrimBlanks(typed);
  const std::string entry(data::TrimBlanks(GridEntry(shown)));
  std::string prompt;
  const bool allowed = grid.entryAllowed(kSheet, row, col, entry, &prompt);
  // A text that is not a number is named as such, as the text boxes name it, before what the
  // column takes: its rule's prompt speaks of values only.
  const auto number = data::ParseNumber(entry);
  if (!number || !std::isfinite(*number)) {
    const std::string what = shown.empty()
                                 ? std::string(kEmptyEntryMessage)
                                 : "\"" + data::ShownEntry(shown) + "\"" + kNotANumberMessage;
    return prompt.empty() ? what : what + "\n" + prompt;
  }
  if (!allowed) return prompt.empty() ? std::string(kNoEntryMessage) : prompt;
  return std::nullopt;
}

std::optional<double> GridNumber(const workbook::Book& grid, int row, int col) {
  const workbook::Value v = grid.value(kSheet, row, col);
  if (v.isNumber()) return v.asNumber();
  if (!v.isText()) return std::nullopt;
  const std::string text = GridEntry(data::TrimBlanks(v.asText()));
  const auto number = data::ParseNumber(data::TrimBlanks(text));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

std::optional<GridCell> CheckGridNumbers(workbook::Book& grid, int rows, int col,
                                         const std::function<bool(double)>& ok,
                                         ui::MessageService& messages) {
  for (int r = 1; r <= rows; ++r) {
    const auto v = GridNumber(grid, r, col);
    if (v && ok(*v)) continue;
    return PointAtGridCell(grid, kSheet, r, col, kValueRangeMessage, messages);
  }
  return std::nullopt;
}

std::string GridColumnList(const workbook::Book& grid, int rows, int col) {
  std::string list;
  for (int r = 1; r <= rows; ++r) {
    const auto v = GridNumber(grid, r, col);
    if (!v) continue;  // the checks refuse such a cell before anything is stored
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, *v == 0 ? 0.0 : *v, std::chars_format::fixed);
    list.append(buf, res.ptr);
    list += ',';
  }
  return list;
}

}  // namespace tolvane::coefficients
