#pragma once
// The inputs a report is built from, checked against the ranges the dialogs accept. A project
// file (or a raw edit in the properties view) may hold values no dialog would store; a report
// built from them would look plausible while meaning nothing.

#include <string>
#include <vector>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::report {

// One line per input out of range, e.g. "Basic wind speed V = 0 (must be greater than 0)";
// empty when every input is acceptable.
std::vector<std::string> InputsOutOfRange(const workbook::Book& wind);

// The named inputs the check covers for the report the project's design choices select, as
// they apply now (the hill's dimensions only with a feature, and so on); each name once.
std::vector<std::string> CheckedInputs(const workbook::Book& wind);

// The message shown when the report is cleared for them.
std::string InputsOutOfRangeMessage(const std::vector<std::string>& problems);

}  // namespace tolvane::report
