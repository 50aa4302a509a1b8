/*
 * Writes each design pressure equation as workbook formula text by joining the operand cell
 * references with operators; nothing is evaluated here. Callers add the leading "=" and may wrap
 * the result. Operands are pasted in as given, so an operand that is itself an expression needs
 * its own parentheses to keep the precedence shown.
 */
#include "report/templates/design_pressure.h"

namespace tolvane::report::templates {

std::string BuildingPressure(const std::string& q, const std::string& g, const std::string& cp,
                             const std::string& qi, const std::string& gcpi) {
  return q + "*" + g + "*" + cp + "-" + qi + "*" + gcpi;
}

std::string OverhangPressure(const std::string& qh, const std::string& g, const std::string& cp,
                             const std::string& undersideCp) {
  // The parentheses make the product qh·G apply to the whole difference:
  // OverhangPressure("G38","D38","F38","0.8") gives "G38*D38*(F38-0.8)".
  return qh + "*" + g + "*(" + cp + "-" + undersideCp + ")";
}

std::string NetCoefficientPressure(const std::string& q, const std::string& gcp,
                                   const std::string& gcpi) {
  // Without the parentheses q would multiply only gcp and gcpi would be subtracted unscaled.
  return q + "*(" + gcp + "-" + gcpi + ")";
}

std::string LowRiseOverhangPressure(const std::string& qh, const std::string& gcpf) {
  // The constant is G·0.8 = 0.85·0.8 = 0.68, fixed in the text: ("G38","D38") gives
  // "G38*(D38-0.68)".
  return qh + "*(" + gcpf + "-0.68)";
}

std::string CladdingPressure(const std::string& q, const std::string& gcp, const std::string& qi,
                             const std::string& gcpi) {
  // No parentheses are needed here, because each product binds before the subtraction.
  return q + "*" + gcp + "-" + qi + "*" + gcpi;
}

std::string CladdingOverhangPressure(const std::string& q, const std::string& gcp) {
  return q + "*" + gcp;
}

std::string ExternalPressure(const std::string& q, const std::string& g, const std::string& cp) {
  return q + "*" + g + "*" + cp;
}

std::string ForceCoefficientPressure(const std::string& q, const std::string& g,
                                     const std::string& cf) {
  return q + "*" + g + "*" + cf;
}

std::string SimplifiedPressure(const std::string& tabulated, const std::string& factor1,
                               const std::string& factor2, const std::string& kzt) {
  return tabulated + "*" + factor1 + "*" + factor2 + "*" + kzt;
}

std::string ParapetNetPressure(const std::string& gcpn, const std::string& qp) {
  return gcpn + "*" + qp;
}

}  // namespace tolvane::report::templates
