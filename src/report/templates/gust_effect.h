#pragma once
// The gust effect factor (section 6.5.8) as workbook formulas: the constants of Table 6-2 by
// exposure and Eqs. 6-4 to 6-14 over the cells that hold their operands. Each function returns
// an expression without the leading "=".

#include <string>

namespace tolvane::report::templates {

// Table 6-2 by the project's exposure (A to D).
std::string TableZmin();      // zmin, ft
std::string TableEpsilon();   // epsilon-bar
std::string TableEll();       // l, ft
std::string TableC();         // c
std::string TableBBar();      // b-bar
std::string TableAlphaBar();  // alpha-bar
std::string TableBHat();      // b-hat
std::string TableAlphaHat();  // alpha-hat

// The peak factors gq and gv (section 6.5.8.1) and g of the flexible page.
inline constexpr const char* kPeakFactor = "3.4";
inline constexpr const char* kFlexiblePeakFactor = "3.5";

// The equivalent height z-bar = max(0.6 h, zmin).
std::string EquivalentHeight(const std::string& h, const std::string& zmin);
// Iz = c (33 / z)^(1/6) (Eq. 6-5).
std::string TurbulenceIntensity(const std::string& c, const std::string& z);
// Lz = l (z / 33)^epsilon (Eq. 6-7).
std::string IntegralLengthScale(const std::string& ell, const std::string& z,
                                const std::string& epsilon);
// Q = √(1 / (1 + 0.63 ((B + h) / Lz)^0.63)) (Eq. 6-6).
std::string BackgroundResponse(const std::string& b, const std::string& h, const std::string& lz);
// G = 0.925 (1 + 1.7 gq Iz Q) / (1 + 1.7 gv Iz) (Eq. 6-4).
std::string RigidGustFactor(const std::string& gq, const std::string& iz, const std::string& q,
                            const std::string& gv);
// Vz = b-bar (z / 33)^alpha-bar V (88/60), ft/s (Eq. 6-14).
std::string MeanHourlySpeed(const std::string& bBar, const std::string& z,
                            const std::string& alphaBar, const std::string& v);
// N1 = n1 Lz / Vz (Eq. 6-12).
std::string ReducedFrequency(const std::string& n1, const std::string& lz, const std::string& vz);
// Rn = 7.47 N1 / (1 + 10.3 N1)^(5/3) (Eq. 6-11).
std::string ResonantRn(const std::string& n1Reduced);
// eta = factor n1 dimension / Vz: 4.6 with h and B, 15.4 with L (section 6.5.8.2).
std::string Eta(const std::string& factor, const std::string& n1, const std::string& dimension,
                const std::string& vz);
// Rl = 1/eta - (1 - e^(-2 eta)) / (2 eta²), 1 for eta = 0 (Eq. 6-13a).
std::string ResonantRl(const std::string& eta);
// R = √((1/beta) Rn Rh RB (0.53 + 0.47 RL)) (Eq. 6-10).
std::string ResonantResponse(const std::string& beta, const std::string& rn, const std::string& rh,
                             const std::string& rb, const std::string& rl);
// gR = √(2 ln(3600 n1)) + 0.577 / √(2 ln(3600 n1)) (Eq. 6-9).
std::string ResonantPeakFactor(const std::string& n1);
// Gf = 0.925 (1 + 1.7 Iz √(gq² Q² + gR² R²)) / (1 + 1.7 gv Iz) (Eq. 6-8).
std::string FlexibleGustFactor(const std::string& iz, const std::string& gq, const std::string& q,
                               const std::string& gr, const std::string& r, const std::string& gv);

}  // namespace tolvane::report::templates
