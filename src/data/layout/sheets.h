#pragma once
// The sheets of the built-in data book, a function each; wind_data_layout.cpp assembles them in
// book order.

#include "data/wind_data_layout.h"
#include "data/wind_data_tables.h"

namespace tolvane::data::layout {

// Sheet1 (sheet1_inputs.cpp): the project's inputs from winddata/sheet1.csv, and the drop-down
// lists linked to them.
void AddSheet1(WindDataLayout& L);
void AddDropDowns(WindDataLayout& L);
// Sheet2 (sheet2_outline.cpp): the default building outline.
void AddOutline(WindDataLayout& L);
// Cells of every sheet given as data in winddata/formulas.csv (formula_cells.cpp).
void AddFormulaCells(WindDataLayout& L);
// Sheet3: Fig. 6-6 and Fig. 6-10 (sheet3_roof_coefficients.cpp), components and cladding
// (sheet3_cladding.cpp), solid freestanding walls and signs (sheet3_signs.cpp).
void AddFig66(WindDataLayout& L);
void AddFig610(WindDataLayout& L);
void AddCladding(WindDataLayout& L, const WindDataTables& t);
void AddSigns(WindDataLayout& L, const WindDataTables& t);
// Sheet7 (sheet7_free_roofs.cpp): free roofs.
void AddFreeRoofs(WindDataLayout& L, const WindDataTables& t);
// Sheet4 (sheet4_simplified.cpp): the simplified procedure.
void AddSimplified(WindDataLayout& L, const WindDataTables& t);
// Sheet5 (sheet5_domes.cpp): domed roofs.
void AddDomes(WindDataLayout& L);
// Sheet6 has only cells of formulas.csv.

}  // namespace tolvane::data::layout
