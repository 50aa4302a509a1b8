/*
 * Writes the gust-effect quantities as formula text with no leading "=". The caller's cells are
 * spliced in without parentheses, so a sum passed as an argument must be wrapped first. The
 * exposure constants feed the equivalent height, turbulence intensity and length scale, which feed
 * the background and resonant terms and then the rigid or flexible gust factor.
 */
#include "report/templates/gust_effect.h"

#include "report/templates/project_refs.h"

namespace tolvane::report::templates {

namespace {

// One constant of Table 6-2 as a CHOOSE over the exposure.
std::string ByExposure(const char* a, const char* b, const char* c, const char* d) {
  // The exposure is read 0-based: 0 picks the first constant and 3 the last, and any other value
  // makes CHOOSE return an error.
  return "CHOOSE(" + S1("exposure") + "+1," + a + "," + b + "," + c + "," + d + ")";
}

}  // namespace

std::string TableZmin() { return ByExposure("60", "30", "15", "7"); }
std::string TableEpsilon() { return ByExposure("0.5", "0.3333", "0.2", "0.125"); }
std::string TableEll() { return ByExposure("180", "320", "500", "650"); }
std::string TableC() { return ByExposure("0.45", "0.3", "0.2", "0.15"); }
std::string TableBBar() { return ByExposure("0.3", "0.45", "0.65", "0.8"); }
std::string TableAlphaBar() { return ByExposure("0.3333", "0.25", "0.1538", "0.1111"); }
std::string TableBHat() { return ByExposure("0.64", "0.84", "1", "1.07"); }
std::string TableAlphaHat() { return ByExposure("0.2", "0.1429", "0.1053", "0.087"); }

// h = 100 gives 60; h = 20 with zmin = 30 gives 30, because 12 is below the floor.
std::string EquivalentHeight(const std::string& h, const std::string& zmin) {
  return "MAX(0.6*" + h + "," + zmin + ")";
}

std::string TurbulenceIntensity(const std::string& c, const std::string& z) {
  return c + "*(33/" + z + ")^(1/6)";
}

std::string IntegralLengthScale(const std::string& ell, const std::string& z,
                                const std::string& epsilon) {
  return ell + "*(" + z + "/33)^" + epsilon;
}

std::string BackgroundResponse(const std::string& b, const std::string& h, const std::string& lz) {
  return "SQRT(1/(1+0.63*((" + b + "+" + h + ")/" + lz + ")^0.63))";
}

// With gq equal to gv and Q = 1 the ratio is 1, so the factor is exactly 0.925.
std::string RigidGustFactor(const std::string& gq, const std::string& iz, const std::string& q,
                            const std::string& gv) {
  return "0.925*((1+1.7*" + gq + "*" + iz + "*" + q + ")/(1+1.7*" + gv + "*" + iz + "))";
}

std::string MeanHourlySpeed(const std::string& bBar, const std::string& z,
                            const std::string& alphaBar, const std::string& v) {
  return bBar + "*(" + z + "/33)^" + alphaBar + "*" + v + "*(88/60)";
}

std::string ReducedFrequency(const std::string& n1, const std::string& lz, const std::string& vz) {
  return n1 + "*" + lz + "/" + vz;
}

// N1 = 1 gives 7.47 / 11.3^(5/3) ≈ 0.13.
std::string ResonantRn(const std::string& n1Reduced) {
  return "7.47*" + n1Reduced + "/(1+10.3*" + n1Reduced + ")^(5/3)";
}

std::string Eta(const std::string& factor, const std::string& n1, const std::string& dimension,
                const std::string& vz) {
  return factor + "*" + n1 + "*" + dimension + "/" + vz;
}

std::string ResonantRl(const std::string& eta) {
  // Eta = 0 takes 1, the limit of the expression, instead of dividing by zero; eta = 1 gives 1 -
  // (1 - e^-2)/2 ≈ 0.568.
  return "IF(" + eta + "=0,1,1/" + eta + "-(1-EXP(-2*" + eta + "))/(2*" + eta + "^2))";
}

std::string ResonantResponse(const std::string& beta, const std::string& rn, const std::string& rh,
                             const std::string& rb, const std::string& rl) {
  return "SQRT((1/" + beta + ")*" + rn + "*" + rh + "*" + rb + "*(0.53+0.47*" + rl + "))";
}

std::string ResonantPeakFactor(const std::string& n1) {
  // LN(3600 n1) must be positive, so n1 must exceed 1/3600; n1 = 1 gives √(2 ln 3600) ≈ 4.05 plus
  // 0.577/4.05 ≈ 0.14, about 4.19.
  return "SQRT(2*LN(3600*" + n1 + "))+0.577/SQRT(2*LN(3600*" + n1 + "))";
}

std::string FlexibleGustFactor(const std::string& iz, const std::string& gq, const std::string& q,
                               const std::string& gr, const std::string& r, const std::string& gv) {
  return "0.925*((1+1.7*" + iz + "*SQRT(" + gq + "^2*" + q + "^2+" + gr + "^2*" + r +
         "^2))/(1+1.7*" + gv + "*" + iz + "))";
}

}  // namespace tolvane::report::templates
