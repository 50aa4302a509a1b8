#pragma once
// The inputs a report is built from, checked against the ranges the dialogs accept. A project
// file (or a raw edit in the properties view) may hold values no dialog would store; a report
// built from them would look plausible while meaning nothing.

#include <string>
#include <vector>

#include "data/design_parameters.h"
#include "report/dispatch.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::report {

struct InputProblem {
  std::string name;  // the named cell ("Sheet2" for the outline)
  std::string text;  // "Basic wind speed V (mph) = 0 (must be greater than 0 and at most 500)"
};

// The inputs out of range for the build's design choice: `design`, the build's one reading of
// the design parameters, and `chosen`, what the dispatch chose from it. First the design inputs
// the dispatch consulted (a code outside its list, or a cell holding no number, chooses
// nothing), then, when a template was chosen, every input that template and its builder read,
// as they apply now (the hill's dimensions only with a feature, the frequency and damping
// wherever Gf is computed, and so on). Empty when every input is acceptable.
std::vector<InputProblem> InputsOutOfRange(const workbook::Book& wind,
                                           const data::DesignParameters& design,
                                           const Dispatch& chosen);

// The named inputs the check covers for that choice, each once.
std::vector<std::string> CheckedInputs(const workbook::Book& wind,
                                       const data::DesignParameters& design,
                                       const Dispatch& chosen);

// The message shown when the report is cleared for them.
std::string InputsOutOfRangeMessage(const std::vector<InputProblem>& problems);

}  // namespace tolvane::report
