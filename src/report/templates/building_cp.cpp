/*
 * Builds spreadsheet formula text, without the leading "=", for wind coefficients by splicing cell
 * references or S1 project cells into IF, AND and MAX expressions for the page builders.
 */
#include "report/templates/building_cp.h"

#include "report/templates/project_refs.h"

namespace tolvane::report::templates {

std::string LeewardWallCp(const std::string& lb, ProductOrder order) {
  const auto times = [&](const char* factor) {
    return order == ProductOrder::RatioFirst ? lb + "*" + factor : std::string(factor) + "*" + lb;
  };
  // Piecewise in L/B, e.g. 3 gives 3*0.05-0.4 = -0.25, and 2 gives -0.3 from either branch.
  return "IF(" + lb + "<=1,-0.5,IF(" + lb + "<=2," + times("0.2") + "-0.7,IF(" + lb + "<=4," +
         times("0.05") + "-0.4,-0.2)))";
}

std::string WallReductionFactor(const std::string& angle) { return "IF(" + angle + "<=10,0.9,1)"; }

std::string GabledParapetNote5() {
  return "AND(" + S1("HasParapet") + "=1," + S1("ParapetHeight") + ">=3," + S1("figure65bAngle") +
         "<=7)";
}

std::string TallZoneWidth() { return "MAX(3,0.1*MIN(" + S1("Width") + "," + S1("Depth") + "))"; }

std::string TallParapetRelief(const std::string& angle) {
  return "AND(" + S1("HasParapet") + "=1," + S1("ParapetHeight") + ">=3," + angle + "<=10)";
}

std::string ArchedCladdingGCp(const std::string& cp) {
  // A non-numeric Cp gives empty text rather than an error; Cp -0.7 gives -0.609.
  return "IF(ISNUMBER(" + cp + "),0.87*" + cp + ",\"\")";
}

}  // namespace tolvane::report::templates
