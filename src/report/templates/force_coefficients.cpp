/*
 * Builds the force coefficients as formula text, splicing the caller's cells and project names
 * into fixed expressions. Arguments go in without parentheses, so pass single cells or names.
 * ChimneyCf copies the Fig. 6-21 table values into the formula when it is generated.
 */
#include "report/templates/force_coefficients.h"

#include <cstdio>

#include "data/coefficient_tables.h"
#include "report/templates/project_refs.h"

namespace tolvane::report::templates {

// Builds twelve nested IFs, the k-th reading G(470 + 18k), and the twelve closing parentheses
// balance them; past 45 the last arm reads G686. For B/s = 3 the first bound met is 4 (k = 6), so
// Cf comes from G578.
std::string SolidSignCf(const std::string& bs) {
  const double bounds[] = {0.05, 0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 30, 45};
  std::string cf;
  for (int k = 0; k < 12; ++k) {
    char bound[16];
    std::snprintf(bound, sizeof bound, "%g", bounds[k]);
    cf += "IF(" + bs + "<=" + bound + "," + S3("G" + std::to_string(470 + 18 * k)) + ",";
  }
  return cf + S3("G686") + std::string(12, ')');
}

std::string DiameterRootQz(const std::string& dia, const std::string& qz) {
  return dia + "*SQRT(" + qz + "/" + S1("U_Pressure") + ")";
}

std::string ChimneyCf(const std::string& dia, const std::string& dSqrtQz) {
  const data::CoefficientTable& t = data::coefficientTable("fig6-21");
  // CHOOSE is 1-based, so cross-section k picks table row k + 1; round sections at D √qz of 2.5 or
  // less pick row 7, which the table must have.
  const std::string row = "IF(AND(" + S1("Table67") + ">=3," + S1("Table67") + "<=5," + dSqrtQz +
                          "<=2.5),7," + S1("Table67") + "+1)";
  const auto at = [&](const char* column) {
    std::string values;
    for (std::size_t i = 0; i < t.rowCount(); ++i) {
      char v[32];
      std::snprintf(v, sizeof v, ",%g", t.value(i, column));
      values += v;
    }
    return "CHOOSE(" + row + values + ")";
  };
  const std::string v1 = at("1"), v7 = at("7"), v25 = at("25");
  // h/D is clamped to 1 to 25, so h/D = 4 gives v1 + (v7 - v1)·3/6.
  const std::string hd = "MIN(MAX(Height/" + dia + ",1),25)";
  return "IF(" + hd + "<=7," + v1 + "+(" + v7 + "-" + v1 + ")*(" + hd + "-1)/6," + v7 + "+(" + v25 +
         "-" + v7 + ")*(" + hd + "-7)/18)";
}

std::string OpenSignCf(const std::string& qz) {
  return "IF(" + S1("Table69Shape") + "=0," + S3("$C$453") + ",IF(" + DiameterRootQz("Dia", qz) +
         "<=2.5," + S3("$D$453") + "," + S3("$E$453") + "))";
}

std::string TowerCf(const std::string& e) {
  return "CHOOSE(CrossSection,4*" + e + "^2-5.9*" + e + "+4,3.4*" + e + "^2-4.7*" + e +
         "+3.4)*CHOOSE(Shape,1,MIN(1,0.51*" + e +
         "^2+0.57))*CHOOSE(CrossSection,CHOOSE(WindDir,1," + "MIN(1.2,1+" + e + "*0.75)),1)";
}

}  // namespace tolvane::report::templates
