#include "report/curved_roof_cp.h"

namespace tolvane::report {

// r is the number the dialog stored as typed, so r = 0.3 and r = 0.6 fall within the limits.
std::string ArchedWindwardCp(const std::string& condition, const std::string& ratio) {
  const std::string& r = ratio;
  const std::string elevated = "IF(" + r + "<0.2,-0.9,IF(" + r + "<0.3,1.5*" + r + "-0.3,IF(" + r +
                               "<=0.6,2.75*" + r + "-0.7,0)))";
  const std::string ground = "IF(" + r + "<=0.6,1.4*" + r + ",0)";
  return "IF(" + condition + "=0," + elevated + "," + ground + ")";
}

std::string ArchedCenterCp(const std::string& ratio) { return "-0.7-" + ratio; }

std::string ArchedLeewardCp() { return "-0.5"; }

std::string ArchedAlternateApplies(const std::string& condition, const std::string& ratio) {
  const std::string& r = ratio;
  return "AND(" + condition + "=0," + r + ">=0.2," + r + "<=0.3)";
}

std::string ArchedAlternateCp(const std::string& ratio) { return "6*" + ratio + "-2.1"; }

std::string DomeCpCaseA(const std::string& theta, const std::string& zoneA,
                        const std::string& zoneB, const std::string& zoneC) {
  const std::string& t = theta;
  return "IF(" + t + "<=90," + zoneA + "+(" + zoneB + "-" + zoneA + ")*" + t + "/90," + zoneB +
         "+(" + zoneC + "-" + zoneB + ")*(" + t + "-90)/90)";
}

std::string DomeCpCaseB(const std::string& theta, const std::string& zoneA,
                        const std::string& zoneB, const std::string& zoneC) {
  const std::string& t = theta;
  return "IF(" + t + "<=25," + zoneA + ",IF(" + t + "<=90," + zoneA + "+(" + zoneB + "-" + zoneA +
         ")*(" + t + "-25)/65," + zoneB + "+(" + zoneC + "-" + zoneB + ")*(" + t + "-90)/90))";
}

}  // namespace tolvane::report
