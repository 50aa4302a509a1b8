// The topography block of the report's page 2 shows the values its Kzt was computed with, so
// that an engineer reproduces Kzt by hand from the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_run.h"

using tolvane::probe::testing::LineAfterEquals;
using tolvane::probe::testing::Probe;
using tolvane::probe::testing::ProbeRun;
using tolvane::probe::testing::ReportRow;

namespace {

// A rigid building of Fig. 6-6, 40 ft high, G = 0.85, exposure C, with the hill given.
std::string Report(const std::vector<std::string>& hill) {
  std::vector<std::string> args = {"--set", "System=0",  "--set", "Structure=1",
                                   "--set", "Figure=1",  "--set", "GustType=0",
                                   "--set", "Height=40", "--set", "Exposure=2"};
  args.insert(args.end(), hill.begin(), hill.end());
  args.push_back("report");
  const ProbeRun r = Probe(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// The value and the note beside it on the line labelled `label`.
std::pair<std::string, std::string> Line(const std::string& report, const std::string& label) {
  const ReportRow cells = LineAfterEquals(report, label);
  std::string note;
  for (size_t i = 1; i < cells.size(); ++i) note += cells[i];
  return {cells.empty() ? "(none)" : cells[0], note};
}

}  // namespace

// A 2-D escarpment (wind upwind of the crest), exposure C, H = 60 ft, Lh = 100 ft, x = 30 ft, by
// Fig. 6-4: H/Lh = 0.6 > 0.5, so K1 takes H/Lh = 0.5 and K2, K3 take Lh = 2H = 120 ft.
//   K1 = 0.85 x 0.5 = 0.425                      (K1/(H/Lh) = 0.85, 2-D escarpment, exposure C)
//   K2 = 1 - |x| / (mu Lh) = 1 - 30 / (1.5 x 120) = 0.8333
//   K3 = exp(-gamma z / Lh) = exp(-2.5 x 40 / 120) = 0.4346   at z = h = 40 ft
//   Kzt = (1 + 0.425 x 0.8333 x 0.4346)^2 = 1.3315
// With H = 30 ft (H/Lh = 0.3) the typed Lh is the one used and nothing is noted beside it:
//   K1 = 0.85 x 0.3 = 0.255, K2 = 1 - 30 / 150 = 0.8, K3 = exp(-2.5 x 40 / 100) = 0.3679,
//   Kzt = (1 + 0.255 x 0.8 x 0.3679)^2 = 1.1557
TEST(TopographyBlock, EscarpmentShowsTheValuesItsKztUses) {
  const std::string steep = Report({"--set", "HillType=2", "--set", "HillHeight=60", "--set",
                                    "HillLh=100", "--set", "HillX=30"});
  EXPECT_EQ(Line(steep, "Topography").first, "2D-Escarpment");
  EXPECT_EQ(Line(steep, "Lh"), std::make_pair(std::string("100.00 ft"),
                                              std::string("Lh = 2H = 120.00 ft for K2, K3")));
  EXPECT_EQ(Line(steep, "H").first, "60.00 ft");
  EXPECT_EQ(Line(steep, "H/Lh"),
            std::make_pair(std::string("0.500"), std::string("for K1 (H/Lh = 0.600 > 0.5)")));
  EXPECT_EQ(Line(steep, "K1").first, "0.425");
  EXPECT_EQ(Line(steep, "X/Lh").first, "0.250");
  EXPECT_EQ(Line(steep, "K2").first, "0.833");
  EXPECT_EQ(Line(steep, "Kzt @ h").first, "1.332");

  const std::string gentle = Report({"--set", "HillType=2", "--set", "HillHeight=30", "--set",
                                     "HillLh=100", "--set", "HillX=30"});
  EXPECT_EQ(Line(gentle, "Lh"), std::make_pair(std::string("100.00 ft"), std::string()));
  EXPECT_EQ(Line(gentle, "H/Lh"), std::make_pair(std::string("0.300"), std::string()));
  EXPECT_EQ(Line(gentle, "K1").first, "0.255");
  EXPECT_EQ(Line(gentle, "X/Lh").first, "0.300");
  EXPECT_EQ(Line(gentle, "K2").first, "0.800");
  EXPECT_EQ(Line(gentle, "Kzt @ h").first, "1.156");
}

// No hill: Kzt = 1 and no hill values, whatever H, Lh and x the project still holds.
TEST(TopographyBlock, NoHillShowsKztOneAndNoHillValues) {
  const std::string none = Report({"--set", "HillType=4", "--set", "HillHeight=200", "--set",
                                   "HillLh=100", "--set", "HillX=50"});
  EXPECT_EQ(Line(none, "Topography").first, "None: Kzt = 1");
  EXPECT_EQ(Line(none, "Kzt @ h").first, "1.000");
  for (const char* label : {"K1,K2,K3", "Lh", "H", "H/Lh", "K1", "X", "X/Lh", "K2", "K3"})
    EXPECT_TRUE(LineAfterEquals(none, label).empty()) << label;
}

// Fig. 6-4 applies from H/Lh = 0.2: a 2-D escarpment, exposure C, H = 15.2 ft, x = 0, h = 40 ft.
// Lh = 76 ft is H/Lh = 0.2 exactly (15.2 / 76 in binary is 0.19999999999999998):
//   K1 = 0.85 x 0.2 = 0.17, K2 = 1, K3 = exp(-2.5 x 40 / 76) = 0.26826,
//   Kzt = (1 + 0.17 x 0.26826)^2 = 1.0933
// Lh = 75.9 ft (H/Lh 0.20026): K1 = 0.17022, K3 = 0.26780, Kzt = 1.0932; Lh = 76.1 ft (H/Lh
// 0.19974): below the limit, Kzt = 1.
TEST(TopographyBlock, KztFromHOverLhOf02AsTyped) {
  struct Case {
    const char* lh;
    const char* ratio;
    const char* kzt;
  };
  const Case cases[] = {
      {"76", "0.200", "1.093"}, {"75.9", "0.200", "1.093"}, {"76.1", "0.200", "1.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lh);
    const std::string report = Report({"--set", "HillType=2", "--set", "HillHeight=15.2", "--set",
                                       std::string("HillLh=") + c.lh, "--set", "HillX=0"});
    EXPECT_EQ(Line(report, "H/Lh").first, c.ratio);
    EXPECT_EQ(Line(report, "Kzt @ h").first, c.kzt);
  }
}
