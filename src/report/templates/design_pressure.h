#pragma once
// The design pressure equations as workbook formulas over the cells that hold their operands.
// Each function returns an expression without the leading "="; the minimum rule, where a page
// applies it, wraps these (MinRule).

#include <string>

namespace tolvane::report::templates {

// p = q G Cp - qi (GCpi): the MWFRS of buildings (Eq. 6-17, Eq. 6-19 with Gf).
std::string BuildingPressure(const std::string& q, const std::string& g, const std::string& cp,
                             const std::string& qi, const std::string& gcpi);
// p = qh G (Cp - underside Cp): an overhang, whose underside takes the wall's 0.8 in place of
// GCpi.
std::string OverhangPressure(const std::string& qh, const std::string& g, const std::string& cp,
                             const std::string& undersideCp);
inline constexpr const char* kUndersideCp = "0.8";
// p = q ((GCp) - (GCpi)): low-rise MWFRS with GCpf (Eq. 6-18), components and cladding of
// low-rise buildings (Eq. 6-22) and parapets with qp (Eq. 6-24).
std::string NetCoefficientPressure(const std::string& q, const std::string& gcp,
                                   const std::string& gcpi);
// A low-rise overhang: qh ((GCpf) - G · 0.8) with G = 0.85, so 0.68.
std::string LowRiseOverhangPressure(const std::string& qh, const std::string& gcpf);
// p = q (GCp) - qi (GCpi): components and cladding with separate q and qi (Eq. 6-23).
std::string CladdingPressure(const std::string& q, const std::string& gcp, const std::string& qi,
                             const std::string& gcpi);
// p = q (GCp) on an overhang of components and cladding (no internal pressure under it).
std::string CladdingOverhangPressure(const std::string& q, const std::string& gcp);
// p = q G Cp: the external part of Eq. 6-17 (the along-wind forces of the walls, where the
// internal pressure cancels).
std::string ExternalPressure(const std::string& q, const std::string& g, const std::string& cp);
// p = q G Cf (Cn for free roofs): walls and signs, other structures and free roofs (Eqs. 6-25
// to 6-28).
std::string ForceCoefficientPressure(const std::string& q, const std::string& g,
                                     const std::string& cf);
// The simplified procedure: ps = lambda Kzt I ps30 (Eq. 6-1) and pnet = lambda Kzt I pnet30
// (Eq. 6-2), the tabulated pressure times the two factors in the order given, then Kzt.
std::string SimplifiedPressure(const std::string& tabulated, const std::string& factor1,
                               const std::string& factor2, const std::string& kzt);
// pp = qp (GCpn) of a parapet of the MWFRS (Eq. 6-20), +1.5 windward and -1.0 leeward.
std::string ParapetNetPressure(const std::string& gcpn, const std::string& qp);

}  // namespace tolvane::report::templates
