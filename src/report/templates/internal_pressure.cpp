/*
 * Builds internal-pressure formula text from the enclosure code: CHOOSE over code plus one picks a
 * name or GCpi, and Ri reads two project data cells.
 */
#include "report/templates/internal_pressure.h"

#include "report/templates/project_refs.h"

namespace tolvane::report::templates {

std::string EnclosureName() {
  return "CHOOSE(" + S1("Table64") +
         "+1,\"Open buildings\",\"Partially enclosed buildings\",\" Enclosed "
         "Buildings\",\"Non-classified buildings\")";
}

std::string InternalGCpi(bool plus) {
  // CHOOSE is 1-based, so code 2 (enclosed) picks the third item, 0.18.
  return "CHOOSE(" + S1("Table64") + (plus ? "+1,0,0.55,0.18,0.18)" : "+1,0,-0.55,-0.18,-0.18)");
}

std::string ParapetGCpi(bool plus) {
  return "CHOOSE(" + S1("ParapetGCpi") + (plus ? "+1,0,0.55,0.18)" : "+1,0,-0.55,-0.18)");
}

std::string RiComputed() { return "AND(" + S1("Table64") + "=1,[WindData]Sheet1!B148=1)"; }

std::string ReductionFactorRi() {
  // When the ratio in the root is 0, this gives 0.5·(1+1) = 1.
  return "MIN(1,0.5*(1+1/SQRT(1+[WindData]Sheet1!B150/(22800*[WindData]Sheet1!B149))))";
}

}  // namespace tolvane::report::templates
