// Reports of the MWFRS of buildings with arched roofs (Fig. 6-8) and domed roofs (Fig. 6-7),
// checked against values computed independently from ASCE 7-05.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/curved_roof_cp.h"
#include "report/report.h"
#include "ui/messages.h"
#include "stand_in_data_book.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane::report;
using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

constexpr double kV = 90, kI = 1.0, kKd = 0.85, kH = 60, kWidth = 50;
const double kQh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI);

struct Built {
  WindFixture wind;
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  void build() { CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state}); }
  double num(int sheet, int row, int col) const {
    const auto v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " R" << row << "C" << col << ": "
                              << v.toString();
    return v.asNumber();
  }
  double named(const std::string& name) const {
    const auto r = report.nameRange(name);
    return num(r.sheet, r.row1, r.col1);
  }
  std::string text(int sheet, int row, int col) const { return report.shownText(sheet, row, col); }
};

// A rigid enclosed building of exposure C, 60 ft high; figure 8 arched roof, 9 domed roof.
void Curved(WindFixture& w, int figure, int gust = 0, int structure = 1) {
  w.set("System", 0), w.set("Structure", structure), w.set("Figure", figure);
  w.set("GustType", gust);
  w.set("Exposure", asce7::C), w.set("Category", 1), w.set("WindSpeed", kV), w.set("Height", kH);
  w.set("Table64", 2);
  w.setOutline(kWidth, kH);
  w.setMinimum(false);
}

void ExpectNear(double actual, double expected, double rel, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * rel + 1e-9) << what;
}

// Fig. 6-8 read for each condition and rise-to-span ratio: windward quarter, centre half and the
// alternate windward coefficient where the figure's footnote gives one (0.2 <= r <= 0.3, roof on
// an elevated structure). The leeward quarter is -0.5 throughout.
struct ArchCase {
  int condition;  // 0 elevated structure, 1 springing from ground level
  double r, windward, center;
  std::optional<double> alternate;
};
const ArchCase kFig68[] = {
    {0, 0.1, -0.9, -0.8, {}},    {0, 0.2, 0.0, -0.9, -0.9},    {0, 0.25, 0.075, -0.95, -0.6},
    {0, 0.3, 0.125, -1.0, -0.3}, {0, 0.45, 0.5375, -1.15, {}}, {0, 0.6, 0.95, -1.3, {}},
    {1, 0.1, 0.14, -0.8, {}},    {1, 0.2, 0.28, -0.9, {}},     {1, 0.25, 0.35, -0.95, {}},
    {1, 0.3, 0.42, -1.0, {}},    {1, 0.45, 0.63, -1.15, {}},   {1, 0.6, 0.84, -1.3, {}},
};

// The rows of a dome table after its title ("Load Case A " or "Load Case B") on `sheet`: angle
// and report row.
std::vector<std::pair<double, int>> DomeRows(const Built& b, int sheet, const std::string& title) {
  std::vector<std::pair<double, int>> rows;
  int r = 1;
  while (r < 200 && b.report.value(sheet, r, 2) != Value(title)) ++r;
  for (r += 3; b.report.value(sheet, r, 2).isNumber(); ++r)
    rows.emplace_back(b.report.value(sheet, r, 2).asNumber(), r);
  return rows;
}

}  // namespace

// Cp of both conditions at r = 0.1 to 0.6 and the roof pressures (rigid, G = 0.85, enclosed:
// p = qh G Cp -+ qh 0.18), with the alternate row exactly where the footnote applies.
TEST(ArchedRoofReport, CoefficientsAndPressuresOfBothConditions) {
  for (const ArchCase& c : kFig68) {
    SCOPED_TRACE("condition " + std::to_string(c.condition) + " r " + std::to_string(c.r));
    Built b;
    Curved(b.wind, 8);
    b.wind.set("Table65", c.condition);
    // Stored in single precision, as the Figure68 dialog stores it: r = 0.3 and 0.6 must still
    // fall within the figure's limits.
    tolvane::data::SetNamedSingle(*b.wind, "Table65Ratio", c.r, tolvane::ui::silentMessages());
    b.build();
    ASSERT_EQ(b.report.sheetCount(), 5);  // no minimum load case page without the minimum
    EXPECT_EQ(b.text(3, 11, 7),
              c.condition ? "Roof springing from ground level" : "Roof on elevated structure");
    ExpectNear(b.num(3, 13, 7), c.windward, 1e-9, "windward Cp");
    ExpectNear(b.num(3, 14, 7), c.center, 1e-9, "centre Cp");
    ExpectNear(b.num(3, 15, 7), -0.5, 1e-12, "leeward Cp");
    const double cps[] = {c.windward, c.center, -0.5, c.alternate.value_or(0)};
    for (int i = 0; i < (c.alternate ? 4 : 3); ++i) {
      const int r = 23 + i;
      ExpectNear(b.num(3, r, 8), cps[i], 1e-9, "Cp of row " + std::to_string(r));
      ExpectNear(b.num(3, r, 11), kQh * 0.85 * cps[i] - kQh * 0.18, 1e-9, "p+");
      ExpectNear(b.num(3, r, 12), kQh * 0.85 * cps[i] + kQh * 0.18, 1e-9, "p-");
    }
    if (c.alternate) {
      EXPECT_EQ(b.text(3, 16, 2), "Alternate");
      ExpectNear(b.num(3, 16, 7), *c.alternate, 1e-9, "alternate Cp");
      EXPECT_EQ(b.text(3, 26, 2), "Alternate Windward");
    } else {
      for (int col = 2; col <= 12; ++col) {
        EXPECT_EQ(b.text(3, 26, col), "") << "alternate row, column " << col;
        EXPECT_EQ(b.text(3, 16, col), "") << "alternate line, column " << col;
      }
    }
  }
}

// Wind parallel to the axis (Fig. 6-6 parallel-to-ridge values), its overhang, and the walls.
TEST(ArchedRoofReport, ParallelToTheAxisOverhangAndWalls) {
  Built b;
  Curved(b.wind, 8);
  b.wind.set("Figure63HL", 0.5);
  b.wind.set("Figure68LB", 3);
  b.build();
  EXPECT_EQ(b.text(3, 35, 2), "") << "h/L 0.5 takes no reduction factor";
  EXPECT_EQ(b.text(3, 35, 7), "");
  // The fixture's Fig. 6-6 parallel values at h/L <= 0.5: -0.9, -0.9, -0.5, -0.3, and -0.18.
  const double cps[] = {-0.9, -0.9, -0.5, -0.3, -0.18};
  for (int i = 0; i < 5; ++i) {
    ExpectNear(b.num(3, 39 + i, 8), cps[i], 1e-12, "parallel Cp");
    ExpectNear(b.num(3, 39 + i, 11), kQh * 0.85 * cps[i] - kQh * 0.18, 1e-9, "parallel p+");
    ExpectNear(b.num(3, 57 + i, 8), kQh * 0.85 * (cps[i] - 0.8), 1e-9, "overhang p");
  }
  // Walls: L/B 3 gives the leeward wall -0.25; the side walls -0.7; both with qh.
  const double leeward = asce7::LeewardWallCp(3);
  EXPECT_NEAR(leeward, -0.25, 1e-12);
  ExpectNear(b.num(4, 11, 5), leeward, 1e-12, "leeward wall Cp");
  ExpectNear(b.num(4, 16, 11), kQh * 0.85 * leeward - kQh * 0.18, 1e-9, "leeward wall p+");
  ExpectNear(b.num(4, 17, 12), kQh * 0.85 * -0.7 + kQh * 0.18, 1e-9, "side wall p-");

  b.wind.set("Figure63HL", 0.51);
  b.wind.set("Figure63Area", 400);
  b.build();
  EXPECT_EQ(b.text(3, 35, 2), "Reduction factor uses Area (sq ft) =");
  EXPECT_DOUBLE_EQ(b.num(3, 35, 7), 400);
}

// Cp of load cases A and B by angle on the formulas every curved-roof template shares, against
// Fig. 6-7's note 1 at 0, 25, 50, 90, 135 and 180 degrees.
TEST(DomeCoefficients, LoadCasesAAndBByAngle) {
  Book book("Dome", true);
  const double A = 0.22, B = -0.356, C = 0.0;  // Fig. 6-7 at f/D 0.1, hD/D 0
  book.setNumber(1, 1, 1, A), book.setNumber(1, 2, 1, B), book.setNumber(1, 3, 1, C);
  // By hand from the note: case A at 50 = 0.22 - 0.576 * 50/90; case B at 50 = 0.22 - 0.576 *
  // 25/65; at 135 both = -0.356 + 0.356 * 45/90.
  const struct {
    double theta, caseA, caseB;
  } expected[] = {{0, 0.22, 0.22},
                  {25, 0.22 - 0.576 * 25 / 90, 0.22},
                  {50, -0.1, 0.22 - 0.576 * 25 / 65},
                  {90, -0.356, -0.356},
                  {135, -0.178, -0.178},
                  {180, 0.0, 0.0}};
  for (const auto& e : expected) {
    book.setNumber(1, 1, 2, e.theta);
    book.setFormula(1, 1, 3, DomeCpCaseA("B1", "A1", "A2", "A3"));
    book.setFormula(1, 1, 4, DomeCpCaseB("B1", "A1", "A2", "A3"));
    EXPECT_NEAR(book.value(1, 1, 3).asNumber(), e.caseA, 1e-12) << "case A at " << e.theta;
    EXPECT_NEAR(book.value(1, 1, 4).asNumber(), e.caseB, 1e-12) << "case B at " << e.theta;
    EXPECT_NEAR(e.caseA, asce7::DomeCp(false, e.theta, A, B, C), 1e-12);
    EXPECT_NEAR(e.caseB, asce7::DomeCp(true, e.theta, A, B, C), 1e-12);
  }
}

// A dome springing from the ground (hD 0, f 10, D 100: f/D 0.1): every row of both load cases,
// with q at the top of the dome floored at 15 ft.
TEST(DomeReport, PressuresOfBothLoadCasesWithQAtTheTopOfTheDome) {
  Built b;
  Curved(b.wind, 9);
  b.wind.set("DomeF", 10), b.wind.set("DomehD", 0), b.wind.set("DomeD", 100);
  const double A = 0.22, B = -0.356, C = 0.0;
  b.wind.setDomeZones(A, B, C);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 5);
  const double q = asce7::qz(asce7::Kz(15, asce7::C), 1, kKd, kV, kI);
  ExpectNear(b.named("qDome"), q, 1e-9, "q(hD + f) at 15 ft");
  ExpectNear(b.num(3, 14, 7), 0.1, 1e-9, "f/D");
  for (const bool caseB : {false, true}) {
    const auto rows = DomeRows(b, 3, caseB ? "Load Case B" : "Load Case A ");
    ASSERT_EQ(rows.size(), caseB ? 20u : 19u);
    for (const auto& [theta, r] : rows) {
      const double cp = asce7::DomeCp(caseB, theta, A, B, C);
      const std::string at = (caseB ? "B at " : "A at ") + std::to_string(theta);
      ExpectNear(b.num(3, r, 3), cp, 1e-9, "Cp " + at);
      ExpectNear(b.num(3, r, 10), q * 0.85 * cp - kQh * 0.18, 1e-9, "p+ " + at);
      ExpectNear(b.num(3, r, 11), q * 0.85 * cp + kQh * 0.18, 1e-9, "p- " + at);
    }
  }
  // The rows the note names: case B holds A through 25 degrees.
  const auto caseB = DomeRows(b, 3, "Load Case B");
  EXPECT_EQ(caseB[3].first, 25);
  for (int i = 0; i <= 3; ++i) EXPECT_NEAR(b.num(3, caseB[i].second, 3), A, 1e-12);
  EXPECT_NEAR(b.num(3, caseB[5].second, 3), 0.22 - 0.576 * 15 / 65, 1e-12) << "40 degrees";
}

// The zone coefficients the project data reads off Fig. 6-7 at points of the figure's curves.
TEST(DomeReport, ZoneCoefficientsOfTheProjectData) {
  auto wind = tolvane::data::BuildWindDataBook(true);
  using tolvane::data::GetNamedSingle;
  using tolvane::data::SetNamedSingle;
  const struct {
    double f, hD, D, A, B, C;
  } points[] = {{10, 0, 100, 0.22, -0.356, 0.0},   // f/D 0.1, hD/D 0
                {20, 20, 40, 0.8, -1.5, -0.5},     // f/D 0.5, hD/D 0.5
                {25, 0, 100, 0.435, -0.672, 0.0},  // f/D 0.25, hD/D 0
                {60, 50, 100, 0.8, -1.5, -0.5}};   // f/D 0.6 is read at 0.5
  for (const auto& p : points) {
    SetNamedSingle(*wind, "DomeF", p.f, tolvane::ui::silentMessages());
    SetNamedSingle(*wind, "DomehD", p.hD, tolvane::ui::silentMessages());
    SetNamedSingle(*wind, "DomeD", p.D, tolvane::ui::silentMessages());
    const std::string at = "f " + std::to_string(p.f) + " hD " + std::to_string(p.hD);
    EXPECT_NEAR(GetNamedSingle(*wind, "DomeZoneA", tolvane::ui::silentMessages()), p.A, 1e-5) << at;
    EXPECT_NEAR(GetNamedSingle(*wind, "DomeZoneB", tolvane::ui::silentMessages()), p.B, 1e-5) << at;
    EXPECT_NEAR(GetNamedSingle(*wind, "DomeZoneC", tolvane::ui::silentMessages()), p.C, 1e-5) << at;
  }
}

// All six templates: pages, the gust factor of each, the roof and windward-wall pressures that
// use it, the first forces row, and the structure texts of page 1.
TEST(CurvedRoofReports, EveryTemplateWithItsGustFactor) {
  const asce7::GustInputs g{asce7::C, kH, 100, 100, kV, 0.2, 0.01};
  const struct {
    int figure, gust, structure, pages, roofPage;
    double G;
    const char* structureText;
    bool minimum;  // with it the minimum load case's page closes the report
  } cases[] = {
      {8, 0, 1, 6, 3, 0.85, "Arched Roofs", true},
      {8, 1, 1, 6, 4, asce7::Grigid(g), "Arched Roofs", false},
      {8, 2, 2, 6, 4, asce7::Gf(g), " Arched Roofs ", false},
      {9, 0, 1, 5, 3, 0.85, "Domed Roofs", false},
      {9, 1, 1, 6, 4, asce7::Grigid(g), "Domed Roofs", false},
      {9, 2, 2, 7, 4, asce7::Gf(g), "Domed Roofs", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("figure " + std::to_string(c.figure) + " gust " + std::to_string(c.gust));
    Built b;
    Curved(b.wind, c.figure, c.gust, c.structure);
    b.wind.set("Table65", 0), b.wind.set("Table65Ratio", 0.45);
    b.wind.set("DomeF", 20), b.wind.set("DomehD", 40), b.wind.set("DomeD", 80);
    b.wind.setDomeZones(-0.78, -1.2, -0.5);
    b.wind.setMinimum(c.minimum);
    b.build();
    ASSERT_EQ(b.report.sheetCount(), c.pages);
    EXPECT_TRUE(b.messages.records.empty());
    ExpectNear(b.named("Gust"), c.G, 5e-4, "G");
    const double G = b.named("Gust");
    if (c.figure == 8) {
      ExpectNear(b.num(c.roofPage, 23, 11), kQh * G * 0.5375 - kQh * 0.18, 1e-9, "windward p+");
      EXPECT_EQ(b.text(c.roofPage, 23, 2), "Windward Quarter");
      EXPECT_EQ(b.text(c.roofPage, 24, 2), "Center Half");
      EXPECT_EQ(b.text(c.roofPage, 25, 2), "Leeward Quarter");
    } else {
      const auto rows = DomeRows(b, c.roofPage, "Load Case A ");
      ASSERT_EQ(rows.size(), 19u);
      // hD + f = 60 ft: q at the top of the dome is qh here.
      ExpectNear(b.num(c.roofPage, rows[9].second, 10), kQh * G * -1.2 - kQh * 0.18, 1e-9,
                 "p+ at 90 degrees");
    }
    // The windward wall at its top row (z = h) and the first row of the p+ forces page.
    const auto start = b.report.nameRange("Start");
    EXPECT_EQ(start.sheet, c.roofPage + 1);
    ASSERT_DOUBLE_EQ(b.num(start.sheet, start.row1, 3), kH);
    const double pPlus = kQh * G * 0.8 - kQh * 0.18, pMinus = kQh * G * 0.8 + kQh * 0.18;
    ExpectNear(b.num(start.sheet, start.row1, 13), pPlus, 1e-9, "windward wall p+ at h");
    ExpectNear(b.num(start.sheet, start.row1, 14), pMinus, 1e-9, "windward wall p- at h");
    // The along-wind forces: windward qz G 0.8 and leeward qh G Cp (L/B of the walls page) on the
    // band's area, external pressures only; the minimum load case, 10 psf on the same area.
    const auto along = b.report.nameRange("Start2"), minimum = b.report.nameRange("Start3");
    EXPECT_EQ(along.sheet, c.roofPage + 2);
    const double area = b.num(along.sheet, along.row1, 4);
    const double cpLee = asce7::LeewardWallCp(b.num(start.sheet, 11, 4));
    ExpectNear(b.num(start.sheet, 11, 5), cpLee, 1e-12, "leeward wall Cp");
    ExpectNear(b.num(along.sheet, along.row1, 6), area * kQh * G * 0.8, 1e-9, "windward force");
    ExpectNear(b.num(along.sheet, along.row1, 8), -area * kQh * G * cpLee, 1e-9, "leeward force");
    ExpectNear(b.num(along.sheet, along.row1, 9), area * kQh * G * (0.8 - cpLee), 1e-9, "total");
    if (c.minimum) {
      EXPECT_EQ(minimum.sheet, c.roofPage + 3);
      ExpectNear(b.num(minimum.sheet, minimum.row1, 6), area * 10, 1e-9, "minimum force");
    } else {
      EXPECT_EQ(minimum.sheet, 0);
    }
    const bool flexible = c.structure == 2;
    EXPECT_EQ(b.text(1, flexible ? 15 : 16, 4), c.structureText);
    EXPECT_EQ(b.text(1, 14, 4), flexible ? "Flexible Buildings" : "Rigid Buildings");
  }
}

// Topography: Kzt at each row's own height and at the top of the dome; a partially enclosed
// building with qi = qz takes qi at the highest opening on every row and in the roof table.
TEST(DomeReport, TopographyPerRowAndQiAtTheHighestOpening) {
  Built b;
  Curved(b.wind, 9);
  const double K1 = 0.3, K2 = 0.5, gamma = 3, Lh = 200;
  auto kzt = [&](double z) { return std::pow(1 + K1 * K2 * std::exp(-gamma * z / Lh), 2); };
  b.wind.topography(0, K1, K2, gamma, Lh, kzt(kH));
  b.wind.set("DomeKzt", kzt(60));  // hD 40 + f 20
  b.wind.setDomeZones(-0.78, -1.2, -0.5);
  b.wind.set("Table64", 1);
  b.wind.set("Fig63UseQi", 1);
  b.wind.set("Fig63Z", 30);
  b.build();
  const double qi = asce7::qz(asce7::Kz(30, asce7::C), kzt(30), kKd, kV, kI);
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), kzt(kH), kKd, kV, kI);
  ExpectNear(b.named("qDome"), qh, 1e-9, "q(hD + f) with Kzt at 60 ft");
  const auto rows = DomeRows(b, 3, "Load Case A ");
  ExpectNear(b.num(3, rows[0].second, 7), qi, 1e-9, "roof qi+");
  ExpectNear(b.num(3, rows[0].second, 10), qh * 0.85 * -0.78 - qi * 0.55, 1e-9, "roof p+");
  const auto s = b.report.nameRange("Start");
  int checked = 0;
  for (int r = s.row1; b.report.value(s.sheet, r, 3).isNumber(); ++r, ++checked) {
    const double z = b.num(s.sheet, r, 3);
    ExpectNear(b.num(s.sheet, r, 5), kzt(z), 1e-9, "Kzt at " + std::to_string(z));
    ExpectNear(b.num(s.sheet, r, 8), qi, 1e-9, "qi+ at " + std::to_string(z));
  }
  EXPECT_GE(checked, 2);
  EXPECT_EQ(b.text(3, rows.back().second + 4, 2), "* qz, where z = 30");
}
