#pragma once
// The per-interval grids of the chimney, trussed-tower and special-case dialogs, without widgets:
// a small book whose rows are the height intervals (columns A and B, bottom and top, in report
// order) and whose value columns (C, and D for the special case) hold one number per interval.
// Loading fills it from the project's lists, checking reads its cells, storing turns a column
// back into a list of raw numbers ("1500,0.125,").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::coefficients {

inline constexpr const char* kValueRangeMessage = "  Value in cell not with in range.  ";
// A typed entry that is not a number: "\"abc\" is not a number.", or the empty entry.
inline constexpr const char* kNotANumberMessage = " is not a number.";
inline constexpr const char* kEmptyEntryMessage = "The cell is empty.";
// A cell that takes no entry (the interval bounds).
inline constexpr const char* kNoEntryMessage = "This cell takes no entry.";

// A value column of a grid: its number format and the rule a typed entry must meet.
struct GridColumnSpec {
  std::string format;
  std::string rule;    // entry rule, e.g. ">0"; empty for none
  std::string prompt;  // shown when a typed entry breaks the rule
};

// A grid book with one sheet "Sheet1": columns A and B take the interval bounds (plain numbers,
// "#,##0.00") and are locked, the value columns from C on take `columns`. Not registered.
std::unique_ptr<workbook::Book> MakeIntervalGrid(const std::string& title,
                                                 const std::vector<GridColumnSpec>& columns);

// A project list shown in a value column, and what it holds (for the warning when its length
// differs from the number of intervals).
struct GridList {
  std::string text;
  std::string what;
};

// Fills the grid from the project: the intervals in A and B, one list per value column from C
// on. A list that holds no value shows 1.00 on the first row only; a list of another length than
// the intervals is padded with its last value or cut, with a warning. Returns the number of
// intervals (the rows a dialog shows). The warning goes to `messages`.
int LoadIntervalGrid(workbook::Book& grid, workbook::Book& wind, const std::vector<GridList>& lists,
                     ui::MessageService& messages);

// A typed entry as the grid takes it: a number written with thousands separators ("1,500")
// becomes the number.
std::string GridEntry(std::string_view typed);

// Why a typed entry may not go into a cell of the grid, or nothing when it may: a value column
// takes numbers only (thousands separators allowed; a text that is not a number is refused as
// such, followed by the column's prompt), each meeting its column's entry rule (the refusal is
// the rule's prompt). Every typed entry of the three grids passes this one check.
std::optional<std::string> GridEntryRefusal(const workbook::Book& grid, int row, int col,
                                            std::string_view typed);

// The number in a grid cell: its value, or its text read as a number (blanks around it and
// thousands separators allowed); nothing for a blank cell or other text.
std::optional<double> GridNumber(const workbook::Book& grid, int row, int col);

// Checks rows 1..rows of column `col`: every cell a number that `ok` accepts. The first cell that
// fails is made the active cell and "  Value in cell not with in range.  " is shown ("Error").
std::optional<GridCell> CheckGridNumbers(workbook::Book& grid, int rows, int col,
                                         const std::function<bool(double)>& ok,
                                         ui::MessageService& messages);

// The list stored for rows 1..rows of column `col`: each value as its shortest exact decimal
// text, each followed by a comma, no thousands separators and no rounding to the shown decimals.
std::string GridColumnList(const workbook::Book& grid, int rows, int col);

}  // namespace tolvane::coefficients
