// Free-roof reports (Figs. 6-18A to 6-18D, MWFRS; Figs. 6-19A to 6-19C, components and cladding)
// built on the built-in project data and checked against ASCE 7-05: CN from the figures as printed
// (asce7_free_roofs.h), qh from Eq. 6-15 and Table 6-3, p = qh G CN with the free roofs' minimum.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "asce7_free_roofs.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using namespace tolvane::report;
using asce7::Flow;
using asce7::FreeRoof;
using tolvane::workbook::Book;

namespace {

constexpr double kV = 90, kKd = 0.85, kG = 0.85;

struct FreeRoofReport {
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  std::unique_ptr<Book> wind = tolvane::data::BuildWindDataBook(true);
  Book report{"Report", false};

  FreeRoofReport(int table, int roofType, double theta, double h, double width) {
    set("System", 2), set("Table", table), set("Table66RoofType", roofType);
    set("Table66Angle", theta), set("Height", h), set("Width", width), set("Depth", width);
    set("Exposure", asce7::C), set("Category", 1), set("WindSpeed", kV), set("Kd", 1);
    set("HillType", 4), set("GustType", 0), set("Note5Applies", 0), set("UseMinWindPressure", 1);
  }
  void set(const std::string& name, double v) {
    const auto r = wind->nameRange(name);
    wind->setNumber(r.sheet, r.row1, r.col1, v);
  }
  void build() {
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
    for (const auto& m : messages.records) ADD_FAILURE() << m.title << ": " << m.text;
  }
  double num(int sheet, int row, int col) const {
    const auto v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " " << Book::formatRef(row, col) << ": "
                              << v.toString() << " from " << report.formulaText(sheet, row, col);
    return v.isNumber() ? v.asNumber() : 0;
  }
  std::string text(int sheet, int row, int col) const {
    return report.value(sheet, row, col).toString();
  }
};

double Qh(double h, int exposure = asce7::C, double floor = 15) {
  return asce7::qz(asce7::Kz(h, exposure, floor), 1, kKd, kV, asce7::Importance(1));
}

// One row of a pressure table: its CN and p against the expected CN at qh and G.
void ExpectRow(const FreeRoofReport& r, int sheet, int row, int cnCol, double cn, double qh,
               double G, double minimum, const std::string& what, double rel = 1e-6) {
  SCOPED_TRACE(what + ", row " + std::to_string(row));
  EXPECT_NEAR(r.num(sheet, row, cnCol), cn, 1e-9) << "CN";
  EXPECT_NEAR(r.num(sheet, row, cnCol - 1), qh, qh * 1e-6) << "qh";
  const double p = asce7::FreeRoofMinimum(qh * G * cn, minimum);
  EXPECT_NEAR(r.num(sheet, row, cnCol + 1), p, 1e-6 + std::abs(p) * rel) << "p";
}

// ------------------------------------------------------------------ Figs. 6-18A to 6-18C

// Monoslope, pitched and troughed roofs, clear and obstructed flow, load cases A and B, at the
// figures' angles and one between, with h/L at both ends of 0.25 to 1.
TEST(FreeRoofMwfrs, CoefficientsAndPressuresFollowFigures618AToC) {
  const struct { double h, width; } ratios[] = {{25, 100}, {40, 40}};
  for (int type = 1; type <= 3; ++type)
    for (double theta : {0.0, 7.5, 15.0, 20.0, 30.0, 45.0})
      for (const auto& hl : ratios) {
        const std::string what = "roof type " + std::to_string(type) + ", " +
                                 std::to_string(theta) + " deg, h/L " +
                                 std::to_string(hl.h / hl.width);
        SCOPED_TRACE(what);
        FreeRoofReport r(1, type, theta, hl.h, hl.width);
        r.build();
        ASSERT_EQ(r.report.sheetCount(), 3);
        const double qh = Qh(hl.h);
        EXPECT_NEAR(r.num(3, 19, 5), asce7::Kz(hl.h, asce7::C), 1e-9) << "Kz at h";
        const Flow flows[] = {Flow::Clear, Flow::Obstructed};
        if (type == 1) {
          // Rows per flow: A 0 windward, leeward; A 180; B 0; B 180.
          for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 8; ++k) {
              const int loadCase = k / 4, gamma = (k / 2) % 2 ? 180 : 0;
              const asce7::CnPair cn = asce7::MonoslopeCn(loadCase, gamma, flows[f], theta);
              const int row = (f == 0 ? 19 : 30) + k;
              EXPECT_EQ(r.num(3, row, 3), gamma);
              ExpectRow(r, 3, row, 10, k % 2 ? cn.leeward : cn.windward, qh, kG, 0, what);
            }
        } else {
          const FreeRoof shape = type == 2 ? FreeRoof::Pitched : FreeRoof::Troughed;
          for (int f = 0; f < 2; ++f)
            for (int k = 0; k < 4; ++k) {
              const int loadCase = k / 2;
              // Below 7.5 degrees the monoslope coefficients apply (wind direction 0).
              const asce7::CnPair cn = theta < 7.5
                                           ? asce7::MonoslopeCn(loadCase, 0, flows[f], theta)
                                           : asce7::ShapedCn(shape, loadCase, flows[f], theta);
              const int row = (f == 0 ? 19 : 26) + k;
              EXPECT_EQ(r.text(3, row, 3), "0 or 180");
              ExpectRow(r, 3, row, 10, k % 2 ? cn.leeward : cn.windward, qh, kG, 0, what);
            }
        }
      }
}

TEST(FreeRoofMwfrs, PressurePageNamesItsFigureInputsAndColumns) {
  FreeRoofReport r(1, 2, 15, 30, 60);
  r.build();
  EXPECT_EQ(r.text(3, 8, 2), "Design Wind Pressure, p, Equation 6-25");
  EXPECT_EQ(r.text(3, 12, 2), "Figure 6-18B (Pitched Free Roofs)");
  EXPECT_EQ(r.text(3, 14, 2), "Roof Height = ");
  EXPECT_DOUBLE_EQ(r.num(3, 14, 3), 30);
  EXPECT_DOUBLE_EQ(r.num(3, 15, 3), 15);
  EXPECT_EQ(r.text(3, 17, 2), "Clear Flow");
  EXPECT_EQ(r.text(3, 24, 2), "Obstructed Flow");
  const char* headings[] = {"Load Case", "Gamma", "Side",     "Kz", "K3",
                            "Kzt",       "Kd",    "qh (psf)", "Cn", "p (psf)"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(r.text(3, 18, 2 + c), headings[c]);
  EXPECT_EQ(r.text(3, 19, 2), "A");
  EXPECT_EQ(r.text(3, 19, 4), "Windward");
  EXPECT_EQ(r.text(3, 22, 2), "B");
  EXPECT_EQ(r.text(3, 22, 4), "Leeward");
}

// The main wind-force resisting system of a free roof: its pressures are shown as computed with
// the minimum on or off, in psf and ksf, and the minimum design wind load is stated as a load case
// of its own. A carport, monoslope at 7.5 degrees, clear flow, V = 50 mph: Fig. 6-18A gives load
// case B, wind at 0 degrees, a leeward CN of 0.0, and its pressure stays 0 (raised to +10 psf it
// would press the roof down and reduce the net uplift).
TEST(FreeRoofMwfrs, CarportPressuresAsComputedAndTheMinimumLoadCaseAsANote) {
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    FreeRoofReport r(1, 1, 7.5, 25, 50);
    const double V = 50;
    r.set("WindSpeed", V);
    if (mode == 1) r.set("UseMinWindPressure", 0);
    if (mode == 2) r.set("Pressure", 1);
    r.build();
    const double unit = mode == 2 ? 0.001 : 1;
    // Kz(25 ft, C) = 2.01 (25/900)^(2/9.5) = 0.9453, qh = 0.00256 x 0.9453 x 0.85 x 50^2 =
    // 5.14 psf: every |p| is below 10 psf.
    const double qh = asce7::qz(asce7::Kz(25, asce7::C), 1, kKd, V, 1) * unit;
    EXPECT_NEAR(qh / unit, 5.14, 0.005);
    for (int k = 0; k < 8; ++k) {
      const asce7::CnPair cn = asce7::MonoslopeCn(k / 4, (k / 2) % 2 ? 180 : 0, Flow::Clear, 7.5);
      ExpectRow(r, 3, 19 + k, 10, k % 2 ? cn.leeward : cn.windward, qh, kG, 0, "row");
    }
    EXPECT_EQ(asce7::MonoslopeCn(1, 0, Flow::Clear, 7.5).leeward, 0.0);
    EXPECT_EQ(r.num(3, 24, 11), 0.0) << "a CN of 0 stays 0";
    // The note under the obstructed-flow table, with the minimum on only.
    const std::string note = r.text(3, 39, 2) + " " + r.text(3, 40, 2);
    if (mode == 1) {
      EXPECT_EQ(note, " ");
    } else {
      EXPECT_NE(note.find("section 6.1.4.1"), std::string::npos) << note;
      EXPECT_NE(note.find(mode == 2 ? "0.01 ksf" : "10.00 psf"), std::string::npos) << note;
      EXPECT_NE(note.find("projected on a vertical plane normal to the wind"), std::string::npos);
      EXPECT_NE(note.find("shown as computed"), std::string::npos);
    }
  }
}

// Complete analysis and flexible structures: the pressure page moves to page 4 and G (or Gf)
// replaces 0.85 in every pressure; page 1 names the structure and the roof.
TEST(FreeRoofMwfrs, GustVariantsUseTheirGustFactorOnPageFour) {
  for (int gust : {1, 2}) {
    SCOPED_TRACE(gust);
    FreeRoofReport r(1, 3, 30, 30, 60);
    r.set("GustType", gust), r.set("Frequency", 0.5), r.set("Damping", 0.01);
    r.build();
    ASSERT_EQ(r.report.sheetCount(), 4);
    const asce7::GustInputs g{asce7::C, 30, 60, 60, kV, 0.5, 0.01};
    const double G = gust == 1 ? asce7::Grigid(g) : asce7::Gf(g);
    const double qh = Qh(30);
    for (int k = 0; k < 4; ++k) {
      const asce7::CnPair cn = asce7::ShapedCn(FreeRoof::Troughed, k / 2, Flow::Obstructed, 30);
      // The gust pages print Table 6-2's exponents to four decimals (0.1538 for 1/6.5).
      ExpectRow(r, 4, 26 + k, 10, k % 2 ? cn.leeward : cn.windward, qh, G, 0, "obstructed", 5e-5);
    }
    EXPECT_EQ(r.text(1, 8, 2), "Design Wind Pressure, p, Equation 6-25  (ASCE 7-05)");
    EXPECT_EQ(r.text(1, 14, 4), gust == 1 ? "Rigid Structures" : "Flexible Structures");
    EXPECT_EQ(r.text(1, 15, 4), "Troughed Roofs");
    EXPECT_EQ(r.text(1, 16, 8), gust == 1 ? ": Given in 6.5.8" : ": Obtained by rational analysis");
    EXPECT_EQ(r.text(1, 17, 8), ": given in Figure 6-18C");
  }
  FreeRoofReport rigid(1, 1, 30, 30, 60);
  rigid.build();
  EXPECT_EQ(rigid.text(1, 8, 2), "Design Wind Pressure, p, Equation 6-25 (ASCE 7-05)");
  EXPECT_EQ(
      rigid.text(1, 10, 2),
      "Design wind pressures and forces are determined per equations given in section 6.5.13");
  EXPECT_EQ(rigid.text(1, 14, 2), "Open Buildings and");
  EXPECT_EQ(rigid.text(1, 15, 4), "Various Free Roofs");
  EXPECT_EQ(rigid.text(1, 14, 8), "= qz.G.Cn");
}

// ------------------------------------------------------------------ Fig. 6-18D

// Free roofs of all shapes: the constants by distance from the windward edge, gamma 90; with
// Note 5 gamma 0 and the h/L line, the coefficients unchanged.
TEST(FreeRoofMwfrs, AllShapesAndItsNote5Case) {
  for (int note5 : {0, 1}) {
    SCOPED_TRACE(note5);
    const double h = note5 ? 10 : 30, width = note5 ? 100 : 60;
    FreeRoofReport r(1, 4, note5 ? 3 : 20, h, width);
    r.set("Note5Applies", note5);
    r.build();
    ASSERT_EQ(r.report.sheetCount(), 3);
    EXPECT_EQ(r.text(3, 12, 2), note5 ? "Figure 6-18D (Note 5) (Free Roofs - All Shapes)"
                                      : "Figure 6-18D (Free Roofs - All Shapes)");
    EXPECT_EQ(r.text(3, 14, 4), note5 ? "h/L = " : "");
    if (note5) {
      EXPECT_NEAR(r.num(3, 14, 5), 0.1, 1e-7);
    }
    const double qh = Qh(h);  // h = 10 ft takes Kz at 15 ft
    const Flow flows[] = {Flow::Clear, Flow::Obstructed};
    const char* bands[] = {"<= h", ">h, <=2h", ">2h"};
    for (int f = 0; f < 2; ++f)
      for (int k = 0; k < 6; ++k) {
        const int row = (f == 0 ? 20 : 30) + k;
        EXPECT_EQ(r.text(3, row, 2), bands[k / 2]);
        EXPECT_EQ(r.text(3, row, 3), k % 2 ? "B" : "A");
        EXPECT_EQ(r.num(3, row, 4), note5 ? 0 : 90);
        ExpectRow(r, 3, row, 10, asce7::FreeRoofAllShapesCn(k / 2, k % 2, flows[f]), qh, kG, 0,
                  "all shapes");
      }
  }
}

// ------------------------------------------------------------------ Figs. 6-19A to 6-19C

// Components and cladding: the zones' areas exactly at and just beyond a^2 and 4a^2 pick the
// figure's rows; the angles at and between the figure's.
TEST(FreeRoofCladding, ZonesAroundASquaredAndFourASquared) {
  const double a = 5;  // a^2 = 25, 4a^2 = 100
  const double areaSets[][3] = {
      {25, 25.5, 100}, {100, 100.5, 25}, {25.5, 25, 100.5}, {100.5, 100, 25.5}};
  const FreeRoof shapes[] = {FreeRoof::Monoslope, FreeRoof::Pitched, FreeRoof::Troughed};
  for (int type = 1; type <= 3; ++type)
    for (double theta : {0.0, 7.5, 15.0, 22.5, 30.0, 45.0})
      for (int set = 0; set < 4; ++set) {
        if (set > 0 && theta != 15.0 && theta != 45.0) continue;  // every area at two angles
        const std::string what = "roof type " + std::to_string(type) + ", " +
                                 std::to_string(theta) + " deg, areas " + std::to_string(set);
        SCOPED_TRACE(what);
        FreeRoofReport r(2, type, theta, 30, 60);
        r.set("Dimension_a", a);
        for (int z = 0; z < 3; ++z)
          r.set("Zone" + std::to_string(z + 1) + "Area", areaSets[set][z]);
        r.build();
        ASSERT_EQ(r.report.sheetCount(), 3);
        const double qh = Qh(30);
        const Flow flows[] = {Flow::Clear, Flow::Obstructed};
        for (int f = 0; f < 2; ++f)
          for (int k = 0; k < 6; ++k) {
            const int zone = k / 2 + 1;
            const asce7::CnPair cn = asce7::CladdingCn(shapes[type - 1], flows[f], zone,
                                                       areaSets[set][zone - 1], a, theta);
            const int row = (f == 0 ? 23 : 32) + k;
            EXPECT_EQ(r.text(3, row, 2), std::to_string(zone) + (k % 2 ? " (-)" : " (+)"));
            ExpectRow(r, 3, row, 8, k % 2 ? cn.leeward : cn.windward, qh, kG, 10, what);
          }
      }
}

// a and the zone areas as the Fig619 dialog stores them (single precision): an area typed equal
// to a^2 or 4a^2 (a = 3.3 ft from a 33 ft wide roof: 10.89 and 43.56 sq ft) is within that range.
TEST(FreeRoofCladding, AreasTypedAtASquaredAsStored) {
  const double a = 3.3;
  const FreeRoof shapes[] = {FreeRoof::Monoslope, FreeRoof::Pitched, FreeRoof::Troughed};
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE("roof type " + std::to_string(type));
    FreeRoofReport r(2, type, 7.5, 12, 33);
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    r.set("Dimension_a", single(a));
    const double areas[] = {10.89, 43.56, 10.89};  // zones 1, 2 and 3
    for (int z = 0; z < 3; ++z) r.set("Zone" + std::to_string(z + 1) + "Area", single(areas[z]));
    r.build();
    const double atRange[] = {a * a, 4 * a * a, a * a};  // the same areas, exactly at the limits
    for (int f = 0; f < 2; ++f)
      for (int k = 0; k < 6; ++k) {
        const int zone = k / 2 + 1;
        const asce7::CnPair cn =
            asce7::CladdingCn(shapes[type - 1], f == 0 ? Flow::Clear : Flow::Obstructed, zone,
                              atRange[zone - 1], a, 7.5);
        const int row = (f == 0 ? 23 : 32) + k;
        EXPECT_NEAR(r.num(3, row, 8), k % 2 ? cn.leeward : cn.windward, 1e-9)
            << "zone " << zone << (f == 0 ? " clear" : " obstructed") << (k % 2 ? " -" : " +");
      }
  }
}

// Cladding takes Kz at 30 ft at the least in exposure B; the MWFRS of free roofs at 15 ft.
TEST(FreeRoofCladding, ExposureBFloorsKzAtThirtyFeet) {
  FreeRoofReport cladding(2, 1, 15, 20, 40);
  cladding.set("Exposure", asce7::B);
  cladding.build();
  EXPECT_NEAR(cladding.num(3, 23, 3), asce7::Kz(30, asce7::B), 1e-9);
  EXPECT_NEAR(cladding.num(3, 23, 7), Qh(20, asce7::B, 30), 1e-9);
  EXPECT_NEAR(cladding.num(1, 50, 7), asce7::Kz(30, asce7::B), 1e-9) << "page 1 Kz line";
  FreeRoofReport mwfrs(1, 1, 15, 20, 40);
  mwfrs.set("Exposure", asce7::B);
  mwfrs.build();
  EXPECT_NEAR(mwfrs.num(3, 19, 5), asce7::Kz(20, asce7::B), 1e-9);
  EXPECT_NEAR(mwfrs.num(1, 50, 7), asce7::Kz(20, asce7::B), 1e-9);
}

// The free roofs are finished: their reports are built when chosen, not refused.
TEST(FreeRoofReports, AreShownWhenChosen) {
  for (int table : {1, 2}) {
    FreeRoofReport r(table, 1, 15, 30, 60);
    r.build();
    EXPECT_GT(r.report.sheetCount(), 1) << table;
  }
}

}  // namespace
