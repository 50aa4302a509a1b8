// From the dialogs' models to the reports: values accepted in the Fig. 6-6 and Fig. 6-10 dialogs
// show in the rebuilt report as the standard gives them. The coefficients are taken here from
// the tables of ASCE 7-05 Figs. 6-6 and 6-10, interpolated by hand, not from the workbook.

#include <gtest/gtest.h>

#include "coefficient_project.h"
#include "../report/asce7.h"
#include "coefficients/fig610_model.h"
#include "coefficients/fig66_model.h"
#include "coefficients/free_roof_models.h"
#include "data/named_cells.h"
#include "report/report.h"
#include "workbook/book.h"

using namespace tolvane::coefficients;
using tolvane::workbook::Book;

namespace {

double Num(const Book& report, int sheet, int row, int col) {
  const auto v = report.value(sheet, row, col);
  EXPECT_TRUE(v.isNumber()) << "R" << row << "C" << col << ": " << v.toString();
  return v.asNumber();
}

double Named(const Book& report, const char* name) {
  const auto r = report.nameRange(name);
  return Num(report, r.sheet, r.row1, r.col1);
}

}  // namespace

TEST(Fig66EndToEnd, RoofAnglesAndLBFromTheDialogShowInTheRebuiltReport) {
  tolvane::test::CoefficientProject project(true);
  auto& wind = project.book;
  auto& messages = project.messages;
  tolvane::data::SetNamedInteger(*wind, "Structure", 1, messages);  // buildings of all heights
  tolvane::data::SetNamedInteger(*wind, "Figure", 1, messages);     // Fig. 6-6
  tolvane::data::SetNamedInteger(*wind, "Table64", 2, messages);    // enclosed: GCpi +-0.18
  Book report("Report", false);

  // Windward 32 and leeward 12 degrees, h/L 0.25, L/B 3.
  Fig66State s = LoadFig66(*wind, messages);
  s.windward = "32";
  s.leeward = "12";
  s.hl = "0.25";
  s.lb = "3";
  ASSERT_EQ(ValidateFig66(s, messages), "");
  StoreFig66(s, *wind, messages);
  tolvane::report::CreateReport(
      *wind, report, {messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
  ASSERT_EQ(report.sheetCount(), 7);

  // Fig. 6-6, h/L <= 0.25: windward 30 deg -0.2 / 0.3, 35 deg 0.0 / 0.4, so at 32 deg
  // -0.2 + 0.4 x 0.2 = -0.12 and 0.3 + 0.4 x 0.1 = 0.34; leeward 10 deg -0.3, 15 deg -0.5, so
  // at 12 deg -0.38. Leeward wall at L/B 3: between -0.3 (2) and -0.2 (4), -0.25. Side wall
  // -0.7. Parallel to the ridge with h/L <= 0.5: -0.9, -0.9, -0.5, -0.3.
  const double cps[] = {-0.25, -0.7, -0.12, 0.34, -0.38, -0.9, -0.9, -0.5, -0.3, -0.18};
  const double qh = asce7::qz(asce7::Kz(60, asce7::C), 1, 0.85, 90, asce7::Importance(0));
  EXPECT_NEAR(Named(report, "qh"), qh, qh * 1e-6);
  for (int i = 0; i < 10; ++i) {
    const int row = 31 + i;
    EXPECT_NEAR(Num(report, 3, row, 4), cps[i], 1e-6) << "Cp row " << row;
    // As computed: the minimum design wind load is a load case of its own.
    const double pPlus = qh * 0.85 * cps[i] - qh * 0.18;
    const double pMinus = qh * 0.85 * cps[i] + qh * 0.18;
    EXPECT_NEAR(Num(report, 3, row, 11), pPlus, 1e-4) << "p+ row " << row;
    EXPECT_NEAR(Num(report, 3, row, 12), pMinus, 1e-4) << "p- row " << row;
  }

  // A second change, steeper than 60 degrees (0.01 theta) and h/L 1 with leeward 20: the
  // report rebuilt after OK follows.
  s = LoadFig66(*wind, messages);
  s.windward = "70";
  s.leeward = "20";
  s.hl = "1";
  s.lb = "1";
  ASSERT_EQ(ValidateFig66(s, messages), "");
  StoreFig66(s, *wind, messages);
  tolvane::report::CreateReport(
      *wind, report, {messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
  EXPECT_NEAR(Num(report, 3, 31, 4), -0.5, 1e-6) << "leeward wall at L/B 1";
  EXPECT_NEAR(Num(report, 3, 34, 4), 0.7, 1e-6) << "windward roof at 70 degrees";
  EXPECT_NEAR(Num(report, 3, 35, 4), -0.6, 1e-6) << "leeward roof at 20 degrees, h/L 1";
  EXPECT_TRUE(messages.records.empty()) << messages.records.front().text;
}

TEST(Fig610EndToEnd, RoofAngleFromTheDialogGivesTheGCpfOfTheStandard) {
  tolvane::test::CoefficientProject project(true);
  auto& wind = project.book;
  auto& messages = project.messages;
  tolvane::data::SetNamedInteger(*wind, "Structure", 0, messages);  // low-rise
  tolvane::data::SetNamedInteger(*wind, "Figure", 2, messages);     // Fig. 6-10
  tolvane::data::SetNamedInteger(*wind, "Table64", 2, messages);    // enclosed: GCpi +-0.18
  tolvane::data::SetNamedInteger(*wind, "UseMinWindPressure", 0, messages);
  tolvane::data::SetNamedSingle(*wind, "Height", 30, messages);
  Book report("Report", false);
  const double qh = asce7::qz(asce7::Kz(30, asce7::C), 1, 0.85, 90, asce7::Importance(0));

  // Fig. 6-10, load case A, zones 1, 2, 3, 4, 1E, 2E, 3E, 4E: at 0-5 degrees 0.40 -0.69 -0.37
  // -0.29 0.61 -1.07 -0.53 -0.43; at 20 degrees 0.53 -0.69 -0.48 -0.43 0.80 -1.07 -0.69 -0.64;
  // at 30-45 degrees 0.56 0.21 -0.43 -0.37 0.69 0.27 -0.53 -0.48; at 90 degrees 0.56 0.56
  // -0.37 -0.37 0.69 0.69 -0.48 -0.48. Interpolated at 25 and 67.5 degrees by hand.
  struct Case {
    const char* angle;
    double gcpf[8];
  };
  const Case cases[] = {
      {"20", {0.53, -0.69, -0.48, -0.43, 0.80, -1.07, -0.69, -0.64}},
      {"25", {0.545, -0.24, -0.455, -0.40, 0.745, -0.40, -0.61, -0.56}},
      {"40", {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48}},
      {"67.5", {0.56, 0.385, -0.40, -0.37, 0.69, 0.48, -0.505, -0.48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("roof angle ") + c.angle);
    Fig610State s = LoadFig610(*wind, messages);
    s.angle = c.angle;
    ASSERT_EQ(ValidateFig610(s, messages), "");
    StoreFig610(s, *wind, messages);
    tolvane::report::CreateReport(
        *wind, report, {messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
    ASSERT_EQ(report.sheetCount(), 3);
    // Page 3, one row per surface: GCpf, then p = qh (GCpf -+ GCpi).
    for (int z = 0; z < 8; ++z) {
      const int row = 22 + z;
      EXPECT_NEAR(Num(report, 3, row, 4), c.gcpf[z], 1e-6) << "GCpf zone " << z;
      EXPECT_NEAR(Num(report, 3, row, 8), qh * (c.gcpf[z] - 0.18), 1e-4) << "p+ zone " << z;
      EXPECT_NEAR(Num(report, 3, row, 9), qh * (c.gcpf[z] + 0.18), 1e-4) << "p- zone " << z;
    }
  }
  EXPECT_TRUE(messages.records.empty());
}

// The free-roof dialogs' models to the reports: Note 5 accepted for a free roof, and zone areas at
// and around a^2 and 4a^2 accepted for a pitched roof, show in the rebuilt reports with the
// coefficients of Figs. 6-18D and 6-19B (taken from the figures by hand).
TEST(FreeRoofEndToEnd, Note5AndTheZoneAreasFromTheDialogsShowInTheReports) {
  tolvane::test::CoefficientProject project(true);
  auto& wind = project.book;
  auto& messages = project.messages;
  tolvane::data::SetNamedInteger(*wind, "System", 2, messages);
  tolvane::data::SetNamedInteger(*wind, "Table", 1, messages);
  tolvane::data::SetNamedSingle(*wind, "Height", 10, messages);
  tolvane::data::SetNamedSingle(*wind, "Width", 100, messages);
  Book report("Report", false);

  Figure618State mwfrs = LoadFigure618(*wind, messages);
  mwfrs.angle = "3", mwfrs.roofType = 4, mwfrs.note5 = true;
  ASSERT_EQ(ValidateFigure618(mwfrs, 10, 100, messages), "");
  StoreFigure618(mwfrs, *wind, tolvane::data::projectSession(), messages);
  tolvane::report::CreateReport(
      *wind, report, {messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
  ASSERT_EQ(report.sheetCount(), 3) << (messages.records.empty() ? "" : messages.records[0].text);
  EXPECT_EQ(report.value(3, 12, 2).toString(), "Figure 6-18D (Note 5) (Free Roofs - All Shapes)");
  EXPECT_EQ(Num(report, 3, 20, 4), 0) << "gamma with Note 5";
  EXPECT_NEAR(Num(report, 3, 20, 10), -0.8, 1e-9) << "up to h, case A, clear flow";

  tolvane::data::SetNamedInteger(*wind, "Table", 2, messages);
  tolvane::data::SetNamedSingle(*wind, "Height", 30, messages);
  tolvane::data::SetNamedSingle(*wind, "Width", 60, messages);
  Figure619State cladding = LoadFigure619(*wind, 5, messages);  // a^2 = 25, 4a^2 = 100
  cladding.angle = "30", cladding.roofType = 2;
  cladding.zone1 = "25", cladding.zone2 = "25.5", cladding.zone3 = "100";
  ASSERT_EQ(ValidateFigure619(cladding, messages), "");
  StoreFigure619(cladding, *wind, tolvane::data::projectSession(), messages);
  tolvane::report::CreateReport(
      *wind, report, {messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
  ASSERT_EQ(report.sheetCount(), 3);
  // Fig. 6-19B, clear flow, 30 degrees: zone 1 at a^2 takes 1.3 / -0.9; zone 2 just above a^2
  // its own 2.0 / -1.4; zone 3 at 4a^2 the range above a^2, where it takes zone 2's 2.0 / -1.4.
  const double cn[] = {1.3, -0.9, 2.0, -1.4, 2.0, -1.4};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(Num(report, 3, 23 + k, 8), cn[k], 1e-9) << "row " << k;
}
