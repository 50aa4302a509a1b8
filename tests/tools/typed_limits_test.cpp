// Inputs kept in single precision meet the limits of the coefficient tables as the numbers typed:
// 0.7 typed is 0.7 on both sides of a limit of 0.7, through the probe's report as an engineer
// reads it, and in a project file written with the singles' own values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "probe_run.h"
#include "workbook/io/book_file.h"

using tolvane::probe::testing::IsNumberText;
using tolvane::probe::testing::LineAfterEquals;
using tolvane::probe::testing::Probe;
using tolvane::probe::testing::ProbeRun;
using tolvane::probe::testing::ReportRow;
using tolvane::probe::testing::ReportRows;

namespace {

// The value in the column headed "Cf" of the first table whose heading row starts with `heading`,
// on its first row that holds a number there.
double CfOfTable(const std::string& report, const std::string& heading) {
  const auto rows = ReportRows(report);
  for (size_t i = 0; i < rows.size(); ++i) {
    const ReportRow& h = rows[i];
    size_t first = 0;
    while (first < h.size() && h[first].empty()) ++first;
    if (first == h.size() || h[first] != heading) continue;
    for (size_t col = first; col < h.size(); ++col) {
      if (h[col] != "Cf") continue;
      for (size_t j = i + 1; j < rows.size() && j < i + 6; ++j)
        if (col < rows[j].size() && IsNumberText(rows[j][col])) return std::stod(rows[j][col]);
    }
  }
  ADD_FAILURE() << "no Cf under \"" << heading << "\"";
  return NAN;
}

// The number on the line labelled `label` (the value after its "=").
double LineValue(const std::string& report, const std::string& label) {
  for (const std::string& cell : LineAfterEquals(report, label))
    if (IsNumberText(cell)) return std::stod(cell);
  ADD_FAILURE() << "no line \"" << label << "\"";
  return NAN;
}

// The solid sign of the report: 100 ft wide, 8 ft high, its top at 35 ft, no return corner.
std::vector<std::string> Sign(const std::string& solidity) {
  return {"--set", "System=2",
          "--set", "Table=3",
          "--set", "SignHorzDim=100",
          "--set", "SignVertDim=8",
          "--set", "SignHeight=35",
          "--set", "HorzDimOfReturnCorner=0",
          "--set", "RatioOfSolidAreaToGrossArea=" + solidity};
}

double SignCf(std::vector<std::string> args) {
  args.push_back("report");
  const ProbeRun r = Probe(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return CfOfTable(r.out, "Case");
}

}  // namespace

// Fig. 6-20 note 2: for 0.7 <= e < 1 the solid sign's Cf is multiplied by 1 - (1 - e)^1.5. At
// e = 0.7 that is 1 - 0.3^1.5 = 1 - 0.164317 = 0.835683 (0.835691 at 0.70001); below 0.7 it does
// not apply. The solid sign of e = 1 gives the unreduced Cf of the same sign.
TEST(TypedLimits, SolidSignOpeningFactorFromSolidity07) {
  const double full = SignCf(Sign("1"));
  ASSERT_NEAR(full, 1.848, 0.0005);  // B/s 12.5, s/h 0.229
  struct Case {
    const char* solidity;
    double factor;
  };
  const Case cases[] = {{"0.7", 0.835683}, {"0.70001", 0.835691}, {"0.69999", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solidity);
    EXPECT_NEAR(SignCf(Sign(c.solidity)), full * c.factor, 0.001);  // both read to three decimals
  }
}

// Fig. 6-22, flat-sided members: Cf 1.8 for e from 0.1 to 0.29, 1.6 from 0.3 to 0.7.
TEST(TypedLimits, OpenSignRowFromSolidity03) {
  struct Case {
    const char* solidity;
    double cf;
  };
  const Case cases[] = {{"0.3", 1.6}, {"0.30001", 1.6}, {"0.29999", 1.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solidity);
    const ProbeRun r =
        Probe({"--set", "System=2", "--set", "Structure=0", "--set", "Table=5", "--set",
               "Height=40", "--set", "Interval=4", "--set",
               std::string("Table69Ratio=") + c.solidity, "--set", "Table69Shape=0", "report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(CfOfTable(r.out, "Heights"), c.cf, 1e-9);
  }
}

// Fig. 6-8, roof on an elevated structure, windward quarter: -0.9 for r < 0.2, 1.5 r - 0.3 for
// 0.2 <= r < 0.3, 2.75 r - 0.7 for 0.3 <= r <= 0.6; r above 0.6 is refused.
TEST(TypedLimits, ArchedRoofWindwardCoefficientAtR02R03R06) {
  struct Case {
    const char* r;
    double cp;
  };
  const Case cases[] = {{"0.19999", -0.9},      {"0.2", 0.0},   {"0.20001", 0.000015},
                        {"0.29999", 0.149985},  {"0.3", 0.125}, {"0.30001", 0.1250275},
                        {"0.59999", 0.9499725}, {"0.6", 0.95},  {"0.60001", NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const ProbeRun run = Probe({"--set", "System=0", "--set", "Structure=1", "--set", "Figure=8",
                                "--set", "GustType=0", "--set", "Table65=0", "--set",
                                std::string("Table65Ratio=") + c.r, "report"});
    if (std::isnan(c.cp)) {
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("Rise to span ratio r of the arched roof = 0.60001"),
                std::string::npos)
          << run.err;
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(LineValue(run.out, "Cp (Windward)"), c.cp, 0.0005);
  }
}

// A project written with the single's own value of e (0.69999999) opens as typed: the sign keeps
// its opening factor.
TEST(TypedLimits, ProjectFileWithTheSinglesOwnValue) {
  auto book = tolvane::data::BuildWindDataBook(false);
  int s, r, c;
  ASSERT_TRUE(tolvane::data::ResolveNamedCell(*book, "RatioOfSolidAreaToGrossArea", s, r, c));
  book->setNumber(s, r, c, double(0.7f));
  const std::string path = std::string(TOLVANE_BINARY_DIR) + "/typed_limits_old.VXP";
  tolvane::workbook::WriteFile(*book, path);
  std::vector<std::string> args = Sign("1");
  args.erase(args.end() - 2, args.end());  // e from the file
  args.insert(args.begin(), {"--project", path});
  const double fromFile = SignCf(args);
  std::remove(path.c_str());
  EXPECT_NEAR(fromFile, SignCf(Sign("1")) * 0.835683, 0.001);
}
