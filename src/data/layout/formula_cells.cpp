// Cells of every sheet given as data: winddata/formulas.csv, a row a cell (sheet, address, the
// name of the cell or of a range from it, kind, content).

#include <stdexcept>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddFormulaCells(WindDataLayout& L) {
  const auto rows = ReadCsv("winddata/formulas.csv");
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& f = rows[i];
    if (f.size() != 5)
      throw std::runtime_error("winddata-formulas.csv: bad line " + std::to_string(i + 1));
    Writer w(L, f[0]);
    int row = 0, col = 0;
    if (!ParseCellRef(f[1], row, col))
      throw std::runtime_error("winddata-formulas.csv: bad cell " + f[1]);
    if (!f[2].empty()) {
      // "Name" or "Name:TopLeft:BottomRight"
      const auto colon = f[2].find(':');
      if (colon == std::string::npos) {
        w.name(f[2], row, col);
      } else {
        const auto second = f[2].find(':', colon + 1);
        int r1, c1, r2, c2;
        if (second == std::string::npos ||
            !ParseCellRef(f[2].substr(colon + 1, second - colon - 1), r1, c1) ||
            !ParseCellRef(f[2].substr(second + 1), r2, c2))
          throw std::runtime_error("winddata-formulas.csv: bad name range " + f[2]);
        w.name(f[2].substr(0, colon), r1, c1, r2, c2);
      }
    }
    if (f[3] == "n")
      w.number(row, col, ParseNumber(f[4], "winddata-formulas.csv"));
    else if (f[3] == "t")
      w.text(row, col, f[4]);
    else if (f[3] == "f")
      w.formula(row, col, f[4]);
    else
      throw std::runtime_error("winddata-formulas.csv: bad kind " + f[3]);
  }
}

}  // namespace tolvane::data::layout
