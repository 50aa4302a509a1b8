// Components-and-cladding reports built on the program's own project data, checked against
// values computed here from ASCE 7-05: the GCp curves of Figs. 6-11 to 6-17 (asce7_cladding.h),
// Fig. 6-8, Fig. 6-16, Eq. 6-15 with Table 6-3's floors and Eqs. 6-22 to 6-24.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "asce7_cladding.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using namespace tolvane::report;
using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

constexpr double kV = 110, kKd = 0.85, kGcpi = 0.18;

struct Built {
  std::unique_ptr<Book> wind = tolvane::data::BuildWindDataBook(true);
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;

  Built(int structure, int figure, int exposure, double h) {
    set("System", 1), set("Structure", structure), set("Figure", figure);
    set("Exposure", exposure), set("Category", 1), set("WindSpeed", kV), set("Height", h);
    set("Width", 200), set("Depth", 300);
    set("Table64", 2), set("UseMinWindPressure", 0), set("HasParapet", 0);
  }
  void set(const std::string& name, double v) {
    tolvane::data::SetNamedSingle(*wind, name, v, messages);
  }
  void build() {
    messages.records.clear();
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
    for (const auto& m : messages.records) ADD_FAILURE() << m.title << ": " << m.text;
  }
  Value value(int sheet, int row, int col) const { return report.value(sheet, row, col); }
  double num(int sheet, int row, int col) const {
    const Value v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " R" << row << "C" << col << ": "
                              << v.toString() << " from " << report.formulaText(sheet, row, col);
    return v.isNumber() ? v.asNumber() : NAN;
  }
  double named(const std::string& name) const {
    const auto r = report.nameRange(name);
    return num(r.sheet, r.row1, r.col1);
  }
  // The rows of `sheet` whose column B shows `label`, top to bottom.
  std::vector<int> rowsOf(int sheet, const std::string& label) const {
    std::vector<int> rows;
    for (int r = 8; r <= report.lastUsedRow(sheet); ++r)
      if (report.value(sheet, r, 2).toString() == label) rows.push_back(r);
    return rows;
  }
  int rowOf(int sheet, const std::string& label, int occurrence = 0) const {
    const auto rows = rowsOf(sheet, label);
    EXPECT_GT(static_cast<int>(rows.size()), occurrence) << "no row " << label;
    return static_cast<int>(rows.size()) > occurrence ? rows[occurrence] : 1;
  }
};

// qh from Eq. 6-15 with Table 6-3's components-and-cladding floor (30 ft in exposure B).
double Qh(int exposure, double h) {
  return asce7::qz(asce7::Kz(h, exposure, exposure == asce7::B ? 30 : 15), 1, kKd, kV, 1.0);
}

void Near(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-6 + 1e-6 * std::abs(expected)) << what;
}

// Roof types of Figs. 6-11 to 6-15: the figure code, the area and angle cells, and the expected
// coefficients of each labelled row of page 3 at a roof angle and area.
struct RoofType {
  const char* name;
  int figure;
  std::vector<const char*> areaCells;
  const char* angleCell;
};

struct Expected {
  std::string label;
  double plus, minus;
};

std::vector<Expected> ExpectedRows(int figure, double theta, double A) {
  const double f = theta <= 10 ? 0.9 : 1.0;  // Fig. 6-11A Note 5
  std::vector<Expected> rows;
  auto roof = [&](const asce7::RoofCurves& c) {
    for (int z = 0; z < 3; ++z)
      rows.push_back({std::to_string(z + 1), c.plus[z].at(A), c.minus[z].at(A)});
  };
  switch (figure) {
    case 3:
      roof(asce7::Gable(theta));
      break;
    case 4:
      roof(asce7::Multispan(theta));
      break;
    case 5:
      roof(asce7::Monoslope(theta));
      if (theta > 3 && theta <= 10) {
        rows.push_back(
            {"2'", asce7::MonoslopePrime(2, true).at(A), asce7::MonoslopePrime(2, false).at(A)});
        rows.push_back(
            {"3'", asce7::MonoslopePrime(3, true).at(A), asce7::MonoslopePrime(3, false).at(A)});
      }
      break;
    case 6: {
      const auto s = asce7::SawtoothRoof(theta);
      rows.push_back({"1", s.curves.plus[0].at(A), s.curves.minus[0].at(A)});
      rows.push_back({"2", s.curves.plus[1].at(A), s.curves.minus[1].at(A)});
      rows.push_back({"3-Span BCD", s.curves.plus[2].at(A), s.curves.minus[2].at(A)});
      rows.push_back({"3-Span A", s.curves.plus[2].at(A), s.spanA.at(A)});
      break;
    }
  }
  for (int zone : {4, 5})
    rows.push_back({std::to_string(zone), f * asce7::WallGcp(zone, true, A),
                    f * asce7::WallGcp(zone, false, A)});
  return rows;
}

const RoofType kRoofTypes[] = {
    {"gable and hip", 3, {"Figure65BZone1", "Figure65BZone2", "Figure65BZone3"}, "Figure65BAngle"},
    {"multispan", 4, {"Figure66Zone1", "Figure66Zone2", "Figure66Zone3"}, "Figure66Angle"},
    {"monoslope",
     5,
     {"Figure67AZone1", "Figure67AZone2", "Figure67AZone3", "Figure67AZ2p", "Figure67AZ3p"},
     "Figure67AAngle"},
    {"sawtooth", 6, {"Figure67BZone1", "Figure67BZone2", "Figure67BZone3"}, "Figure67BAngle"},
};

}  // namespace

// Zones 1 to 5 at 10, 100 and 500 sq ft, at roof angles on both sides of each range boundary:
// the coefficient table and the four pressures p = qh (GCp - GCpi) of every zone.
TEST(CladdingEngineering, LowRiseCoefficientsAndPressuresFollowTheFigures) {
  const double angles[] = {0, 3, 3.5, 7, 8, 10, 11, 27, 28, 30, 31, 45};
  const double areas[] = {10, 100, 500};
  for (const auto& type : kRoofTypes) {
    Built b(0, type.figure, asce7::C, 30);
    const double qh = Qh(asce7::C, 30);
    for (double theta : angles) {
      if (type.figure == 5 && theta > 30) continue;  // Fig. 6-14B ends at 30 degrees
      for (double A : areas) {
        SCOPED_TRACE(std::string(type.name) + " at " + std::to_string(theta) + " deg, " +
                     std::to_string(A) + " sq ft");
        b.set(type.angleCell, theta);
        for (const char* cell : type.areaCells) b.set(cell, A);
        b.set("Figure65AZone4", A), b.set("Figure65AZone5", A);
        b.build();
        ASSERT_EQ(b.report.sheetCount(), 3);  // no parapet: the parapet page is deleted
        Near(b.named("qh"), qh, "qh");
        Near(b.named("WallF"), theta <= 10 ? 0.9 : 1.0, "wall factor");
        for (const auto& e : ExpectedRows(type.figure, theta, A)) {
          const int c = b.rowOf(3, e.label), p = b.rowOf(3, e.label, 1);
          Near(b.num(3, c, 5), e.plus, "GCp+ of zone " + e.label);
          Near(b.num(3, c, 6), e.minus, "GCp- of zone " + e.label);
          Near(b.num(3, p, 8), qh * (e.plus - kGcpi), "p1+ of zone " + e.label);
          Near(b.num(3, p, 9), qh * (e.plus + kGcpi), "p2+ of zone " + e.label);
          Near(b.num(3, p, 10), qh * (e.minus - kGcpi), "p1- of zone " + e.label);
          Near(b.num(3, p, 11), qh * (e.minus + kGcpi), "p2- of zone " + e.label);
        }
        if (type.figure == 5 && !(theta > 3 && theta <= 10)) {
          // The 2' and 3' rows show "-" outside 3 < theta <= 10.
          const int p = b.rowOf(3, "2'", 1);
          for (int col = 8; col <= 11; ++col) EXPECT_EQ(b.value(3, p, col), Value("-"));
        }
        const Value note = b.value(3, b.rowOf(3, "5") + 2, 2);
        EXPECT_EQ(note.toString().find("reduced by 10%") != std::string::npos, theta <= 10)
            << note.toString();
      }
    }
  }
}

// Overhangs of gable roofs: zones 2 and 3 at every range, zone 1 shown as "-".
TEST(CladdingEngineering, GableOverhangsFollowTheFigures) {
  Built b(0, 3, asce7::C, 30);
  const double qh = Qh(asce7::C, 30);
  for (double theta : {5.0, 7.0, 20.0, 27.0, 35.0})
    for (double A : {10.0, 50.0, 100.0}) {
      SCOPED_TRACE(std::to_string(theta) + " deg, " + std::to_string(A) + " sq ft");
      b.set("Figure65BAngle", theta);
      for (const char* z : {"Figure65BZone1", "Figure65BZone2", "Figure65BZone3"}) b.set(z, A);
      b.build();
      const int oh = b.rowOf(3, "Roof overhang wind pressures");
      EXPECT_EQ(b.value(3, oh + 3, 5), Value("-")) << "zone 1 overhang";
      for (int zone : {2, 3}) {
        const double gcp = asce7::Overhang(zone, theta).at(A);
        Near(b.num(3, oh + 2 + zone, 4), gcp, "GCp R.O. zone " + std::to_string(zone));
        Near(b.num(3, oh + 2 + zone, 5), qh * gcp, "p R.O. zone " + std::to_string(zone));
      }
    }
}

// Exposure B takes qh at 30 ft for a lower roof; the minimum keeps each pressure's sign; a
// partially enclosed building with the reduction takes GCpi x Ri.
TEST(CladdingEngineering, FloorsMinimumAndReducedInternalPressure) {
  Built b(0, 3, asce7::B, 20);
  b.set("Figure65BAngle", 20);
  for (const char* z :
       {"Figure65BZone1", "Figure65BZone2", "Figure65BZone3", "Figure65AZone4", "Figure65AZone5"})
    b.set(z, 100);
  b.set("UseMinWindPressure", 1);
  b.set("Table64", 1), b.set("B148", 1), b.set("Aog", 10), b.set("Vi", 100000);
  b.build();
  const double qh = asce7::qz(asce7::Kz(30, asce7::B), 1, kKd, kV, 1.0);
  Near(b.named("qh"), qh, "qh at 30 ft in exposure B");
  const double ri = asce7::Ri(10, 100000);
  EXPECT_NEAR(ri, 0.9169, 5e-5);
  Near(b.named("GCpiPlus"), 0.55 * ri, "GCpi+ x Ri");
  Near(b.named("GCpiMinus"), -0.55 * ri, "GCpi- x Ri");
  // Zone 1 at 20 degrees and 100 sq ft: GCp+ 0.3 gives qh (0.3 - 0.504), below 10 psf in size.
  const int p = b.rowOf(3, "1", 1);
  const double raw[] = {qh * (0.3 - 0.55 * ri), qh * (0.3 + 0.55 * ri), qh * (-0.8 - 0.55 * ri),
                        qh * (-0.8 + 0.55 * ri)};
  for (int i = 0; i < 4; ++i)
    Near(b.num(3, p, 8 + i), asce7::WithMinimum(raw[i], 10),
         "p of zone 1, column " + std::to_string(8 + i));
  EXPECT_LT(b.num(3, p, 8), 0) << "a small suction stays a suction under the minimum";
}

// The parapet page (Eq. 6-24): qp at the parapet top with the exposure B floor, the parapet's
// own GCpi, load cases A and B from the wall and roof coefficients of page 3.
TEST(CladdingEngineering, ParapetPressuresUseQpAtTheParapetTop) {
  struct Case {
    int figure, exposure;
    double elevation;
    int gcpiCode;
  };
  for (const Case k :
       {Case{3, asce7::C, 36, 2}, Case{4, asce7::B, 25, 1}, Case{6, asce7::D, 40, 0}}) {
    SCOPED_TRACE("figure " + std::to_string(k.figure));
    Built b(0, k.figure, k.exposure, 20);
    b.set("HasParapet", 1), b.set("ParapetElevation", k.elevation), b.set("ParapetHeight", 2);
    b.set("ParapetGCpi", k.gcpiCode);
    const double A = 20, theta = 15;
    for (const char* z : {"Figure65BZone1", "Figure65BZone2", "Figure65BZone3", "Figure66Zone1",
                          "Figure66Zone2", "Figure66Zone3", "Figure67BZone1", "Figure67BZone2",
                          "Figure67BZone3", "Figure65AZone4", "Figure65AZone5"})
      b.set(z, A);
    for (const char* a : {"Figure65BAngle", "Figure66Angle", "Figure67BAngle"}) b.set(a, theta);
    b.build();
    ASSERT_EQ(b.report.sheetCount(), 4);
    const double floor = k.exposure == asce7::B ? 30 : 15;
    const double qp = asce7::qz(asce7::Kz(k.elevation, k.exposure, floor), 1, kKd, kV, 1.0);
    const double gcpi[] = {0, 0.55, 0.18};
    const double gi = gcpi[k.gcpiCode];
    const auto exp = ExpectedRows(k.figure, theta, A);
    auto find = [&](const std::string& label) {
      for (const auto& e : exp)
        if (e.label == label) return e;
      ADD_FAILURE() << label;
      return exp.front();
    };
    const std::string back3 = k.figure == 6 ? "3 (Span A)" : "3 - Back";
    const std::vector<std::pair<std::string, double>> caseA = {
        {"4 - Front", find("4").plus},
        {"5 - Front", find("5").plus},
        {"2 - Back", find("2").minus},
        {back3, k.figure == 6 ? find("3-Span A").minus : find("3").minus}};
    for (size_t i = 0; i < caseA.size(); ++i) {
      const int r = b.rowOf(4, caseA[i].first);
      Near(b.num(4, r, 3), caseA[i].second, caseA[i].first + " GCp");
      Near(b.num(4, r, 6), qp, caseA[i].first + " qp");
      Near(b.num(4, r, 9), qp * (caseA[i].second - gi), caseA[i].first + " p+");
      Near(b.num(4, r, 10), qp * (caseA[i].second + gi), caseA[i].first + " p-");
    }
    // Load case B: the walls' suction in front, their pressure behind.
    const int r = b.rowOf(4, "4 - Front", 1);
    Near(b.num(4, r, 3), find("4").minus, "case B 4 - Front");
    Near(b.num(4, b.rowOf(4, "5 - Back"), 3), find("5").plus, "case B 5 - Back");
  }
}

// Fig. 6-11B Note 5 with a parapet of 3 ft or more on a roof of 7 degrees or less: zone 3
// suction as zone 2's at zone 3's area, positive zones 2 and 3 as walls 4 and 5 at their areas.
TEST(CladdingEngineering, GableNote5ParapetRelief) {
  Built b(0, 3, asce7::C, 30);
  b.set("Figure65BAngle", 5);
  b.set("Figure65BZone1", 10), b.set("Figure65BZone2", 20), b.set("Figure65BZone3", 50);
  b.set("HasParapet", 1), b.set("ParapetHeight", 3.5), b.set("ParapetElevation", 33.5);
  b.set("Fig611Note5Applies", 1), b.set("Fig611BZone4", 20), b.set("Fig611BZone5", 50);
  b.build();
  const int z2 = b.rowOf(3, "2"), z3 = b.rowOf(3, "3");
  Near(b.num(3, z2, 5), asce7::WallGcp(4, true, 20), "zone 2 GCp+ as wall zone 4");
  Near(b.num(3, z3, 5), asce7::WallGcp(5, true, 50), "zone 3 GCp+ as wall zone 5");
  Near(b.num(3, z3, 6), asce7::Fig611B().minus[1].at(50), "zone 3 GCp- as zone 2");
  EXPECT_EQ(b.value(3, b.rowOf(3, "5") + 3, 2), Value("Figure 6-11B Note 5 applies"));
  // A parapet below 3 ft gives no relief.
  b.set("ParapetHeight", 2.9);
  b.build();
  Near(b.num(3, b.rowOf(3, "3"), 6), asce7::Fig611B().minus[2].at(50), "zone 3 GCp- own");
  Near(b.num(3, b.rowOf(3, "3"), 5), asce7::Fig611B().plus[2].at(50), "zone 3 GCp+ own");
}

// Fig. 6-17: walls per height interval with qz, roofs below, at and above 10 degrees, zone 3
// relief under a parapet, and the zone width a.
TEST(CladdingEngineering, TallBuildingsPerIntervalAndRoofZones) {
  const double h = 100;
  const double qh = Qh(asce7::C, h);
  for (double theta : {5.0, 10.0, 15.0, 35.0})
    for (double A : {10.0, 100.0, 500.0}) {
      SCOPED_TRACE(std::to_string(theta) + " deg, " + std::to_string(A) + " sq ft");
      Built b(1, 7, asce7::C, h);
      b.set("Figure68Angle", theta);
      for (int z = 1; z <= 5; ++z) b.set("Figure68Zone" + std::to_string(z), A);
      b.build();
      ASSERT_EQ(b.report.sheetCount(), 5);  // no parapet: page 4 deleted, 5 and 6 renamed
      EXPECT_EQ(b.report.sheetName(4), "Page 4");
      EXPECT_EQ(b.report.sheetName(5), "Page 5");
      Near(b.named("qh"), qh, "qh");
      Near(b.num(3, 9, 9), 20, "a = 10 % of 200 ft");
      const asce7::RoofCurves steep = theta <= 27 ? asce7::Fig611C() : asce7::Fig611D();
      for (int zone = 1; zone <= 5; ++zone) {
        const std::string z = std::to_string(zone);
        const int c = 12 + zone;
        const double minus = zone >= 4     ? asce7::TallWallGcp(zone, false, A)
                             : theta <= 10 ? asce7::TallRoofSuction(zone, A)
                                           : steep.minus[zone - 1].at(A);
        Near(b.num(3, c, 6), minus, "GCp- zone " + z);
        // Negative coefficients with qh, qi = qh.
        Near(b.num(3, 25 + zone, 9), qh * minus - qh * kGcpi, "p+ zone " + z);
        Near(b.num(3, 25 + zone, 10), qh * minus + qh * kGcpi, "p- zone " + z);
        if (zone <= 3) {
          if (theta <= 10) {
            EXPECT_EQ(b.value(3, c, 5), Value("-")) << "no positive roof GCp at " << theta;
            EXPECT_TRUE(b.value(3, 37 + zone, 9).isEmpty()) << "additional table cleared";
          } else {
            const double plus = steep.plus[zone - 1].at(A);
            Near(b.num(3, c, 5), plus, "GCp+ zone " + z);
            Near(b.num(3, 37 + zone, 9), qh * plus - qh * kGcpi, "additional p+ zone " + z);
            Near(b.num(3, 37 + zone, 10), qh * plus + qh * kGcpi, "additional p- zone " + z);
          }
        }
      }
      // Windward walls per interval: qz at each interval's top, positive GCp.
      for (int page : {4, 5}) {
        const int zone = page == 4 ? 4 : 5;
        const double gcp = asce7::TallWallGcp(zone, true, A);
        int rows = 0;
        for (int r = 15; b.value(page, r, 3).isNumber(); ++r, ++rows) {
          const double top = b.num(page, r, 3);
          const double qz = asce7::qz(asce7::Kz(top, asce7::C), 1, kKd, kV, 1.0);
          Near(b.num(page, r, 7), qz, "qz at " + std::to_string(top));
          Near(b.num(page, r, 10), gcp, "wall GCp");
          Near(b.num(page, r, 13), qz * gcp - qh * kGcpi, "p+ at " + std::to_string(top));
          Near(b.num(page, r, 14), qz * gcp + qh * kGcpi, "p- at " + std::to_string(top));
        }
        EXPECT_GE(rows, 2);
      }
    }
}

// Fig. 6-17 with a parapet: zone 3 is treated as zone 2 (at zone 3's area) for roofs of 10
// degrees or less, on page 3 and as "3 - Back*" on the parapet page; qi = qz in a partially
// enclosed building takes qz at the highest opening on every row.
TEST(CladdingEngineering, TallBuildingParapetReliefAndQiAtTheOpening) {
  const double h = 100;
  Built b(1, 7, asce7::B, h);
  b.set("Figure68Angle", 10);
  b.set("Figure68Zone2", 10), b.set("Figure68Zone3", 100);
  b.set("Figure68Zone4", 50), b.set("Figure68Zone5", 50);
  b.set("HasParapet", 1), b.set("ParapetHeight", 4), b.set("ParapetElevation", 104);
  b.set("ParapetGCpi", 2);
  b.set("Table64", 1), b.set("Fig68UseQi", 1), b.set("Fig68Z", 20);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 6);
  const double relieved = asce7::TallRoofSuction(2, 100);
  Near(b.num(3, 15, 6), relieved, "zone 3 as zone 2 at zone 3's area");
  EXPECT_EQ(b.value(3, 15, 2), Value("3*"));
  EXPECT_EQ(b.value(3, 18, 2), Value("* Zone 3 is being treated as Zone 2 "));
  const int back = b.rowOf(4, "3 - Back*");
  const double qp = asce7::qz(asce7::Kz(104, asce7::B), 1, kKd, kV, 1.0);
  Near(b.num(4, back, 9), qp * (relieved - 0.18), "parapet 3 - Back* p+");
  // qi+ at z = 20 ft in exposure B takes Kz at 30 ft.
  const double qi = asce7::qz(asce7::Kz(30, asce7::B), 1, kKd, kV, 1.0);
  const double qh = Qh(asce7::B, h);
  Near(b.named("qiPlus"), qi, "qi+ at the highest opening");
  for (int r = 15; b.value(5, r, 3).isNumber(); ++r) {
    const double top = b.num(5, r, 3);
    const double qz = asce7::qz(asce7::Kz(top, asce7::B, 30), 1, kKd, kV, 1.0);
    const double gcp = asce7::TallWallGcp(4, true, 50);
    Near(b.num(5, r, 8), qi, "qi+ column");
    Near(b.num(5, r, 13), qz * gcp - qi * 0.55, "p+ at " + std::to_string(top));
    Near(b.num(5, r, 14), qz * gcp + qh * 0.55, "p- at " + std::to_string(top));
  }
  // An enclosed building never takes qi = qz, whatever the stored choice.
  b.set("Table64", 2);
  b.build();
  Near(b.named("qiPlus"), qh, "qi+ = qh when enclosed");
}
