#pragma once
// One run of the probe inside the test process: its exit status and what it printed.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "probe/probe.h"

namespace tolvane::probe::testing {

struct ProbeRun {
  int status;
  std::string out, err;
};

inline ProbeRun Probe(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunProbe(args, out, err);
  return {status, out.str(), err.str()};
}

// The printed report as rows of cells (its tab-separated lines).
using ReportRow = std::vector<std::string>;
inline std::vector<ReportRow> ReportRows(const std::string& report) {
  std::vector<ReportRow> rows;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ReportRow cells;
    std::string cell;
    std::istringstream cut(line);
    while (std::getline(cut, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

inline bool IsNumberText(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return *end == '\0';
}

// The cells after the "=" of the first line labelled `label` ("Lh", "=", value, ...); empty when
// the report has no such line.
inline ReportRow LineAfterEquals(const std::string& report, const std::string& label) {
  for (const ReportRow& r : ReportRows(report))
    for (size_t c = 0; c + 2 < r.size(); ++c)
      if (r[c] == label && r[c + 1].empty() && r[c + 2] == "=")
        return ReportRow(r.begin() + static_cast<long>(c) + 3, r.end());
  return {};
}

}  // namespace tolvane::probe::testing
