#pragma once
// One entry point per template family: it writes the family's own pages after the common pages
// 1 and 2 (page2Row is the first free row of page 2). A family lives in its own file under
// src/report/templates and is chosen in build_template.cpp.

#include <string>
#include <utility>
#include <vector>

#include "report/templates/common_pages.h"

namespace tolvane::report::templates {

void Figure66Pages(Context& c, int page2Row);   // figure66.cpp
void Figure610Pages(Context& c, int page2Row);  // figure610.cpp
// Arched roofs (Fig. 6-8) and domed roofs (Fig. 6-7), MWFRS, with the structure lines and the
// legend of their title block (arched_domed.cpp).
void ArchedDomedPages(Context& c, int page2Row);
void ArchedDomedTitle(const CatalogueEntry& e, std::vector<std::string>& structure,
                      std::vector<std::pair<std::string, std::string>>& legend);
// Components and cladding: low-rise buildings (Figs. 6-11 to 6-15), h > 60 ft (Fig. 6-17),
// arched roofs (Fig. 6-8 with Fig. 6-11 at the perimeter), domed roofs (Fig. 6-16). Page 1's
// structure text and equation legend are replaced by the template's own.
void CladdingPages(Context& c, int page2Row);  // cladding.cpp
// Walls and signs, chimneys and tanks, open signs, trussed towers and the special case: the
// title texts of page 1, the force coefficients closing page 2, the gust pages, the pressure
// page and the design-forces page (other_structures.cpp).
void OtherStructuresPages(Context& c, int page2Row);
// The simplified procedure's single page (page 1 only, no page 2).
void SimplifiedPages(Context& c);  // simplified.cpp
// Free roofs, Figs. 6-18A to 6-18D and 6-19A to 6-19C: page 1's title texts, the gust pages and
// the pressure page (page 3 for G = 0.85, page 4 after the gust pages otherwise).
void FreeRoofPages(Context& c, int page2Row);  // free_roofs.cpp

}  // namespace tolvane::report::templates
