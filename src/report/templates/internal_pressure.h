#pragma once
// The internal pressure coefficients GCpi (Fig. 6-5) and the reduction factor Ri of large
// partially enclosed volumes (section 6.5.11.1.1) as workbook formulas, by the project's
// enclosure code 0 to 3 (open, partially enclosed, enclosed, non-classified). Each function
// returns an expression without the leading "=".

#include <string>

namespace tolvane::report::templates {

// The enclosure classification's name.
std::string EnclosureName();
// GCpi+ or GCpi-: 0 open, ±0.55 partially enclosed, ±0.18 enclosed; a non-classified building
// takes the enclosed pair, as the project data's own table does.
std::string InternalGCpi(bool plus);
// GCpi+ or GCpi- of a parapet's own enclosure (open, partially enclosed, enclosed).
std::string ParapetGCpi(bool plus);

// Whether Ri is computed: a partially enclosed building whose user chose the reduction.
// A Boolean expression.
std::string RiComputed();
// Ri = 0.5 · (1 + 1 / √(1 + Vi / (22800 Aog))), at most 1.
std::string ReductionFactorRi();

}  // namespace tolvane::report::templates
