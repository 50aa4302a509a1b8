// Reports of the MWFRS of buildings (Fig. 6-6 rigid, complete analysis and flexible; Fig. 6-10)
// checked against values computed independently from ASCE 7-05.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "report/report.h"
#include "ui/messages.h"
#include "stand_in_data_book.h"
#include "workbook/book.h"

using namespace tolvane::report;
using tolvane::workbook::Book;

namespace {

constexpr double kV = 90, kI = 1.0, kKd = 0.85, kH = 60, kWidth = 50;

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
};

void Rigid66(WindFixture& w, int gust = 0, int structure = 1) {
  w.set("System", 0), w.set("Structure", structure), w.set("Figure", 1), w.set("GustType", gust);
  w.set("Exposure", asce7::C), w.set("Category", 1), w.set("WindSpeed", kV), w.set("Height", kH);
  w.set("Table64", 2);
  w.setOutline(kWidth, kH);
}

void ExpectNear(double actual, double expected, double rel, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * rel + 1e-9) << what;
}

// What the forces pages of a building should hold, worked from the standard (not from the
// report): the along-wind loads of ASCE 7-05 Fig. 6-6 (windward wall qz G Cp with Cp = 0.8 at
// each interval's top, leeward wall qh G Cp on the same area, both external pressures: the
// internal pressure acts on both walls and cancels), and the minimum load case of section
// 6.1.4.1 (pmin times the area projected on a vertical plane normal to the wind).
struct ForcesExpected {
  double area = 0, shear = 0, moment = 0, minShear = 0, minMoment = 0;
};

// The along-wind page (Start2) and, with `pmin` > 0, the minimum load case page (Start3) and the
// comparison under both. `qzAt` gives qz at a height in the report's pressure unit; forces come
// out in lbs or kips directly (pressure and force units alike).
template <class Qz>
ForcesExpected CheckForces(const Book& report, double width, Qz qzAt, double qh, double G,
                           double cpLeeward, double pmin, double rel = 2e-4) {
  ForcesExpected x;
  const auto along = report.nameRange("Start2");
  std::vector<std::pair<double, double>> bands;  // bottom, top as the page shows them
  for (int r = along.row1; report.value(along.sheet, r, 3).isNumber(); ++r)
    bands.push_back(
        {report.value(along.sheet, r, 2).asNumber(), report.value(along.sheet, r, 3).asNumber()});
  EXPECT_GE(bands.size(), 2u);
  const int n = static_cast<int>(bands.size());
  auto num = [&](int sheet, int row, int col) {
    const auto v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " R" << row << "C" << col << ": "
                              << v.toString();
    return v.isNumber() ? v.asNumber() : NAN;
  };
  const double pl = qh * G * cpLeeward;
  for (int i = 0; i < n; ++i) {
    const double top = bands[i].second;
    double lower = 0;  // the band below ends where this one begins
    for (const auto& b : bands)
      if (b.second < top) lower = std::max(lower, b.second);
    const double a = width * (top - lower), mid = (top + lower) / 2;
    const double pw = qzAt(top) * G * 0.8;
    const double fw = a * pw, fl = -a * pl;
    const int r = along.row1 + i;
    const std::string at = " at " + std::to_string(top) + " ft";
    ExpectNear(num(along.sheet, r, 4), a, 1e-6, "area" + at);
    ExpectNear(num(along.sheet, r, 5), pw, rel, "windward p" + at);
    ExpectNear(num(along.sheet, r, 6), fw, rel, "windward force" + at);
    ExpectNear(num(along.sheet, r, 7), pl, rel, "leeward p" + at);
    ExpectNear(num(along.sheet, r, 8), fl, rel, "leeward force" + at);
    ExpectNear(num(along.sheet, r, 9), fw + fl, rel, "total force" + at);
    x.area += a;
    x.shear += fw + fl, x.moment += (fw + fl) * mid;
    x.minShear += a * pmin, x.minMoment += a * pmin * mid;
  }
  const int T = along.row1 + n - 1 + 4;
  EXPECT_EQ(report.value(along.sheet, T, 2), tolvane::workbook::Value("Total Area"));
  ExpectNear(num(along.sheet, T, 4), x.area, 1e-9, "total area");
  EXPECT_EQ(report.value(along.sheet, T + 1, 2), tolvane::workbook::Value("Base Shear"));
  ExpectNear(num(along.sheet, T + 1, 4), x.shear, rel, "along-wind base shear");
  EXPECT_EQ(report.value(along.sheet, T + 2, 2), tolvane::workbook::Value("Base Moment"));
  ExpectNear(num(along.sheet, T + 2, 4), x.moment, rel, "along-wind base moment");
  if (pmin == 0) {
    EXPECT_EQ(report.nameRange("Start3").sheet, 0) << "no minimum load case page";
    EXPECT_NE(report.value(along.sheet, T + 4, 2).toString().find("switched off"),
              std::string::npos);
    return x;
  }
  const auto minimum = report.nameRange("Start3");
  EXPECT_EQ(minimum.sheet, along.sheet + 1);
  const int M = minimum.row1 + n - 1 + 4;
  for (int i = 0; i < n; ++i) {
    ExpectNear(num(minimum.sheet, minimum.row1 + i, 5), pmin, 1e-12, "minimum p");
    ExpectNear(num(minimum.sheet, minimum.row1 + i, 6), num(along.sheet, along.row1 + i, 4) * pmin,
               1e-9, "minimum force");
  }
  ExpectNear(num(minimum.sheet, M + 1, 4), x.minShear, 1e-9, "minimum base shear");
  ExpectNear(num(minimum.sheet, M + 2, 4), x.minMoment, 1e-9, "minimum base moment");
  // Beside each other on both pages, with which governs.
  const std::string governs =
      std::string("Governs: base shear, ") +
      (x.minShear > x.shear ? "the minimum load case" : "the along-wind loads") +
      "; base moment, " +
      (x.minMoment > x.moment ? "the minimum load case" : "the along-wind loads");
  for (const auto& [sheet, t] : {std::pair{along.sheet, T}, std::pair{minimum.sheet, M}}) {
    EXPECT_EQ(report.value(sheet, t + 5, 2), tolvane::workbook::Value("Along-wind loads"));
    ExpectNear(num(sheet, t + 5, 4), x.shear, rel, "along-wind shear beside");
    ExpectNear(num(sheet, t + 5, 6), x.moment, rel, "along-wind moment beside");
    EXPECT_EQ(report.value(sheet, t + 6, 2), tolvane::workbook::Value("Minimum load case"));
    ExpectNear(num(sheet, t + 6, 4), x.minShear, 1e-9, "minimum shear beside");
    ExpectNear(num(sheet, t + 6, 6), x.minMoment, 1e-9, "minimum moment beside");
    EXPECT_EQ(report.value(sheet, t + 7, 2).toString(), governs);
  }
  return x;
}

// The windward-wall table of a Fig. 6-6 report: qz per interval, Kz, p+ and p- as computed.
void CheckWindwardTable(Built& b, double G, double gcpi, double qiPlus, double pUnit, int pPlusCol,
                        int pMinusCol) {
  const auto start = b.report.nameRange("Start");
  const int ws = start.sheet;
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI) * pUnit;
  for (int r = start.row1; b.report.value(ws, r, 3).isNumber(); ++r) {
    const double z = b.num(ws, r, 3);
    const double kz = asce7::Kz(z, asce7::C);
    const double qz = asce7::qz(kz, 1, kKd, kV, kI) * pUnit;
    const std::string at = "z = " + std::to_string(z);
    ExpectNear(b.num(ws, r, 4), kz, 1e-9, "Kz " + at);
    ExpectNear(b.num(ws, r, 7), qz, 1e-9, "qz " + at);
    ExpectNear(b.num(ws, r, pPlusCol), qz * G * 0.8 - qiPlus * gcpi, 2e-4, "p+ " + at);
    ExpectNear(b.num(ws, r, pMinusCol), qz * G * 0.8 + qh * gcpi, 2e-4, "p- " + at);
  }
}

// Both of a Fig. 6-6 report on the stand-in data: 50 ft wide, 60 ft high, L/B 1 (leeward -0.5).
ForcesExpected CheckWindward(Built& b, double G, double gcpi, double qiPlus, double pUnit,
                             bool minimum, int pPlusCol, int pMinusCol) {
  CheckWindwardTable(b, G, gcpi, qiPlus, pUnit, pPlusCol, pMinusCol);
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI) * pUnit;
  const auto qz = [&](double z) {
    return asce7::qz(asce7::Kz(z, asce7::C), 1, kKd, kV, kI) * pUnit;
  };
  const ForcesExpected x = CheckForces(b.report, kWidth, qz, qh, G, -0.5, minimum ? 10 * pUnit : 0);
  EXPECT_DOUBLE_EQ(x.area, kWidth * kH);
  return x;
}
}  // namespace

TEST(Figure66Report, RigidWindwardWallForcesAndTotalsInBothOrdersUnitsAndMinimum) {
  struct Case {
    int order;
    bool minimum;
    int units;  // 0 psf/lbs/lb-ft, 1 ksf/kips/kip-ft
  };
  for (const Case c : {Case{0, true, 0}, Case{1, true, 0}, Case{0, false, 0}, Case{1, false, 1},
                       Case{0, true, 1}}) {
    SCOPED_TRACE("order " + std::to_string(c.order) + " min " + std::to_string(c.minimum) +
                 " units " + std::to_string(c.units));
    Built b;
    Rigid66(b.wind);
    b.wind.set("Order", c.order);
    b.wind.setMinimum(c.minimum);
    b.wind.setUnits(c.units, c.units, c.units);
    b.build();
    // Without the minimum the minimum load case's page goes.
    ASSERT_EQ(b.report.sheetCount(), c.minimum ? 7 : 6);
    const double pUnit = c.units ? 0.001 : 1;
    const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI) * pUnit;
    ExpectNear(b.named("qh"), qh, 1e-9, "qh");
    ExpectNear(b.named("Kh"), 1.1356, 1e-3, "Kh at 60 ft, exposure C");  // Table 6-3: 1.13
    const ForcesExpected x = CheckWindward(b, 0.85, 0.18, qh, pUnit, c.minimum, 13, 14);
    // 90 mph on a 50 x 60 ft wall: the along-wind loads exceed 10 psf on the wall's area.
    if (c.minimum) {
      EXPECT_GT(x.shear, x.minShear);
    }
    // Report order: the highest interval first in descending order.
    const auto f0 = b.report.nameRange("Start2");
    int last = f0.row1;
    while (b.report.value(f0.sheet, last + 1, 3).isNumber()) ++last;
    EXPECT_DOUBLE_EQ(b.num(f0.sheet, c.order == 0 ? f0.row1 : last, 3), kH);
    // Base shear and moment texts: lbs as whole numbers, kips with two decimals.
    const auto f = b.report.nameRange("Start2");
    int T = f.row1;
    while (b.report.value(f.sheet, T, 2) != tolvane::workbook::Value("Total Area")) ++T;
    const std::string shear = b.report.shownText(f.sheet, T + 1, 4);
    EXPECT_EQ(shear.find('.') != std::string::npos, c.units == 1) << shear;
    EXPECT_EQ(b.report.shownText(f.sheet, T + 1, 5), c.units ? "(kips)" : "(lbs)");
  }
}

// A project whose outline was never confirmed: the forces, base shear and moment are those of
// the building's own Width x Height rectangle, whatever outline the second sheet still holds.
TEST(Figure66Report, UnconfirmedOutlineIsTheBuildingRectangle) {
  Built b;
  Rigid66(b.wind);
  b.wind.setOutline(20, 30);
  b.wind.set("Width", kWidth);
  b.wind.book->setNumber(1, 212, 2, 0);
  b.wind.book->defineName("OKPressedOnGeometryForm", 1, 212, 2);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 7);
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI);
  CheckWindward(b, 0.85, 0.18, qh, 1, true, 13, 14);
  // The forces pages say where their areas come from.
  const auto source = b.report.nameRange("AreaSource");
  EXPECT_EQ(b.report.value(source.sheet, source.row1, source.col1).toString(),
            "Areas: Width 50.00 ft times each interval's height (no outline confirmed)");
}

TEST(Figure66Report, DesignPressuresOfTheSurfaces) {
  Built b;
  Rigid66(b.wind);
  b.wind.setMinimum(false);
  b.build();
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI);
  // Page 3 rows: leeward wall, side wall, windward NTR (-0.2, 0.2), leeward NTR, (1) to (4), -0.18.
  const double cps[] = {-0.5, -0.7, -0.2, 0.2, -0.6, -0.9, -0.9, -0.5, -0.3, -0.18};
  for (int i = 0; i < 10; ++i) {
    const int r = 31 + i;
    ExpectNear(b.num(3, r, 4), cps[i], 1e-12, "Cp row " + std::to_string(r));
    ExpectNear(b.num(3, r, 11), qh * 0.85 * cps[i] - qh * 0.18, 1e-9,
               "p+ row " + std::to_string(r));
    ExpectNear(b.num(3, r, 12), qh * 0.85 * cps[i] + qh * 0.18, 1e-9,
               "p- row " + std::to_string(r));
  }
  // Overhang: qh G (Cp - 0.8) for the roof rows.
  ExpectNear(b.num(4, 14, 7), qh * 0.85 * (-0.2 - 0.8), 1e-9, "overhang windward");
  // A non-classified enclosure (code 3) takes the enclosed pair.
  b.wind.set("Table64", 3);
  b.build();
  EXPECT_DOUBLE_EQ(b.named("GCpiPlus"), 0.18);
  EXPECT_DOUBLE_EQ(b.named("GCpiMinus"), -0.18);
  b.wind.set("Table64", 2);
  // L/B = 3 gives the leeward wall -0.25.
  b.wind.set("Figure63LB", 3);
  b.build();
  ExpectNear(b.num(3, 31, 4), asce7::LeewardWallCp(3), 1e-12, "leeward Cp at L/B 3");
  ExpectNear(asce7::LeewardWallCp(3), -0.25, 1e-12, "reference");
}

// The minimum design wind load is a load case of its own: with it on, the surface pressures are
// shown as computed, small ones included (raising a small windward value to -10 psf would lower
// the base shear).
TEST(Figure66Report, SurfacePressuresAreShownAsComputedWithTheMinimumOn) {
  Built b;
  Rigid66(b.wind);
  b.wind.set("Table64", 0);  // open: GCpi 0
  b.wind.set("WindSpeed", 40);
  b.build();
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, 40, kI);  // 3.44 psf
  const double cps[] = {-0.5, -0.7, -0.2, 0.2, -0.6, -0.9, -0.9, -0.5, -0.3, -0.18};
  for (int i = 0; i < 10; ++i)
    ExpectNear(b.num(3, 31 + i, 11), qh * 0.85 * cps[i], 1e-9, "p+ row " + std::to_string(31 + i));
  const auto start = b.report.nameRange("Start");
  const double qz15 = asce7::qz(asce7::Kz(15, asce7::C), 1, kKd, 40, kI);
  int bottom = start.row1;
  while (b.report.value(start.sheet, bottom + 1, 3).isNumber()) ++bottom;
  ExpectNear(b.num(start.sheet, bottom, 13), qz15 * 0.85 * 0.8, 1e-9, "windward p+ at 0-15 ft");
  EXPECT_NEAR(b.named("MinP"), 10, 1e-12) << "the minimum load case's pressure";
}

TEST(Figure66Report, CompleteAnalysisGustFactor) {
  Built b;
  Rigid66(b.wind, 1);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 8);
  const asce7::GustInputs g{asce7::C, kH, 100, 100, kV, 0.2, 0.01};
  const double G = asce7::Grigid(g);
  ExpectNear(b.named("Gust"), G, 2e-4, "G by complete analysis");
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI);
  CheckWindward(b, G, 0.18, qh, 1, true, 14, 15);
}

TEST(Figure66Report, FlexibleGustFactorAndItsForcesPages) {
  Built b;
  Rigid66(b.wind, 2, 2);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 8);
  const asce7::GustInputs g{asce7::C, kH, 100, 100, kV, 0.2, 0.01};
  const double Gf = asce7::Gf(g);
  ExpectNear(b.named("Gust"), Gf, 5e-4, "Gf by rational analysis");
  const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI);
  // The along-wind page 7, the minimum load case page 8.
  EXPECT_EQ(b.report.nameRange("Start2").sheet, 7);
  EXPECT_EQ(b.report.nameRange("Start3").sheet, 8);
  CheckWindward(b, Gf, 0.18, qh, 1, true, 13, 14);
}

// A published worked example of the flexible gust factor (the commentary's tall-building example
// of Eqs. 6-8 to 6-14, as a public sample calculation works it in SI units): h = 600 ft (183 m),
// B = L = 100 ft (30.5 m), n1 = 0.2 Hz, beta = 0.01, exposure B, V = 40.5 m/s (90.6 mph). Its
// printed results, converted to feet; the example takes its reference height as 10 m, not 33 ft,
// which moves Lz and Vz by about 0.2 %. Iz and Q are not printed there: they are worked by hand
// from Eqs. 6-5 and 6-6 with Table 6-2 (c = 0.30, l = 320 ft, e = 1/3).
TEST(Figure66Report, FlexibleGustFactorAgreesWithAPublishedExample) {
  Built b;
  Rigid66(b.wind, 2, 2);
  b.wind.set("Exposure", asce7::B), b.wind.set("WindSpeed", 90.6), b.wind.set("Height", 600);
  b.wind.set("Width", 100), b.wind.set("Depth", 100);
  b.wind.set("Frequency", 0.2), b.wind.set("Damping", 0.01);
  b.wind.setOutline(100, 600);
  b.build();
  struct Printed {
    const char* label;
    double value, tolerance;
  };
  const Printed printed[] = {
      {"z", 109.8 / 0.3048, 0.5}, {"Iz", 0.2014, 1e-4},         {"Lz", 216.795 / 0.3048, 2.5},
      {"Q", 0.7846, 1e-4},        {"Vz", 33.176 / 0.3048, 0.3}, {"N1", 1.307, 0.002},
      {"Rn", 0.114, 5e-4},        {"Eta h", 5.075, 0.01},       {"Rh", 0.178, 6e-4},
      {"R", 0.908, 1e-3},         {"gR", 3.787, 5e-4},          {"Gf", 1.064, 5e-4},
  };
  for (const Printed& p : printed) {
    // The calculated values of the gust factor fill page 3.
    bool found = false;
    for (int r = 8; r <= b.report.lastUsedRow(3) && !found; ++r)
      if (b.report.value(3, r, 4) == tolvane::workbook::Value(p.label)) {
        EXPECT_NEAR(b.num(3, r, 7), p.value, p.tolerance) << p.label;
        found = true;
      }
    EXPECT_TRUE(found) << "no line " << p.label;
  }
  EXPECT_NEAR(b.named("Gust"), 1.064, 5e-4);
  // The test-side equations agree with the example too.
  EXPECT_NEAR(asce7::Gf({asce7::B, 600, 100, 100, 90.6, 0.2, 0.01}), 1.064, 5e-4);
}

TEST(Figure66Report, FlexibleLowStructureTakesZmin) {
  Built b;
  Rigid66(b.wind, 2, 2);
  b.wind.set("Height", 20);
  b.wind.setOutline(kWidth, 20);
  b.build();
  // The gust page's z: max(0.6 h, zmin) = 15 ft in exposure C.
  bool found = false;
  for (int r = 8; r < 60 && !found; ++r)
    if (b.report.value(3, r, 4) == tolvane::workbook::Value("z")) {
      ExpectNear(b.num(3, r, 7), 15.0, 1e-12, "z");
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST(Figure66Report, TopographyPerRowAndQiAtTheHighestOpening) {
  Built b;
  Rigid66(b.wind);
  const double K1 = 0.3, K2 = 0.5, gamma = 3, Lh = 200;
  auto kzt = [&](double z) { return std::pow(1 + K1 * K2 * std::exp(-gamma * z / Lh), 2); };
  b.wind.topography(0, K1, K2, gamma, Lh, kzt(kH));
  b.wind.set("Table64", 1);  // partially enclosed
  b.wind.set("Fig63UseQi", 1);
  b.wind.set("Fig63Z", 30);
  b.wind.book->setNumber(1, 148, 2, 1);
  b.wind.setText("Aog", "100");
  b.wind.setText("Vi", "100000");
  b.build();
  const double ri = asce7::Ri(100, 100000);
  EXPECT_NEAR(ri, 0.989, 5e-4);
  ExpectNear(b.named("GCpiPlus"), 0.55 * ri, 1e-9, "GCpi+ Ri");
  // qz at the highest opening: Kz and Kzt both at z = 30 ft.
  const double qi = asce7::qz(asce7::Kz(30, asce7::C), kzt(30), kKd, kV, kI);
  const auto s = b.report.nameRange("Start");
  for (int r = s.row1; b.report.value(s.sheet, r, 3).isNumber(); ++r) {
    const double z = b.num(s.sheet, r, 3);
    ExpectNear(b.num(s.sheet, r, 5), kzt(z), 1e-9,
               "Kzt at the row's own height " + std::to_string(z));
    ExpectNear(b.num(s.sheet, r, 7), asce7::qz(asce7::Kz(z, asce7::C), kzt(z), kKd, kV, kI), 1e-9,
               "qz");
    ExpectNear(b.num(s.sheet, r, 8), qi, 1e-9, "qi+ at the highest opening on every row");
  }
}

TEST(Figure66Report, ParapetAtItsTopAndRemovedWithoutOne) {
  Built b;
  Rigid66(b.wind);
  b.build();
  EXPECT_TRUE(b.report.value(4, 27, 2).isEmpty()) << "no parapet: the block is cleared";
  b.wind.set("HasParapet", 1);
  b.wind.set("ParapetElevation", 64);
  b.build();
  const double qp = asce7::qz(asce7::Kz(64, asce7::C), 1, kKd, kV, kI);
  ExpectNear(b.num(4, 34, 6), qp, 1e-9, "qp at the parapet top");
  ExpectNear(b.num(4, 34, 7), 1.5 * qp, 1e-9, "windward pp");
  ExpectNear(b.num(4, 35, 7), -1.0 * qp, 1e-9, "leeward pp");
}

TEST(Figure610Report, LowRisePressuresWithThe30FtFloorInExposureB) {
  Built b;
  b.wind.set("System", 0), b.wind.set("Structure", 0), b.wind.set("Exposure", asce7::B);
  b.wind.set("Category", 1), b.wind.set("Height", 20), b.wind.set("Table64", 2);
  b.wind.set("HasParapet", 1), b.wind.set("ParapetElevation", 22);
  b.wind.setMinimum(false);
  b.build();
  ASSERT_EQ(b.report.sheetCount(), 3);
  // Only load case A is computed, and the page says so beside the coefficients.
  EXPECT_EQ(b.report.shownText(3, 9, 2),
            "Load case A only: the longitudinal and torsional load cases of the figure's notes "
            "are not computed");
  const double kh = asce7::Kz(20, asce7::B, 30);
  EXPECT_NEAR(kh, 0.70, 0.005);  // Table 6-3, Case 1, exposure B, 0-30 ft
  ExpectNear(b.named("Kh"), kh, 1e-9, "Kh");
  const double qh = asce7::qz(kh, 1, kKd, kV, kI);
  ExpectNear(b.named("qh"), qh, 1e-9, "qh");
  const double gcpf[] = {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48, -0.45, -0.45};
  for (int i = 0; i < 10; ++i) {
    ExpectNear(b.num(3, 22 + i, 8), qh * (gcpf[i] - 0.18), 1e-9, "p+ surface " + std::to_string(i));
    ExpectNear(b.num(3, 22 + i, 9), qh * (gcpf[i] + 0.18), 1e-9, "p- surface " + std::to_string(i));
  }
  ExpectNear(b.num(3, 38, 8), qh * (0.21 - 0.68), 1e-9, "overhang 2");
  const double qp = asce7::qz(asce7::Kz(22, asce7::B, 30), 1, kKd, kV, kI);
  ExpectNear(b.num(3, 49, 7), 1.5 * qp, 1e-9, "parapet windward, 30 ft floor");
  EXPECT_TRUE(b.report.value(3, 54, 2).isEmpty()) << "no minimum load case without the minimum";
  // With the minimum on the pressures stay as computed (surface 2, p+ = 0.03 qh, stays small),
  // and the page closes with the minimum load case on the 50 x 20 ft wall: 10 psf x 1,000 sq ft =
  // 10,000 lb; moment 750 sq ft x 7.5 ft + 250 sq ft x 17.5 ft = 10,000 cu ft, x 10 psf =
  // 100,000 lb-ft.
  b.wind.setMinimum(true);
  b.wind.setOutline(50, 20);
  b.build();
  for (int i = 0; i < 10; ++i)
    ExpectNear(b.num(3, 22 + i, 8), qh * (gcpf[i] - 0.18), 1e-9,
               "p+ with minimum " + std::to_string(i));
  EXPECT_EQ(b.report.value(3, 54, 2),
            tolvane::workbook::Value("Minimum Load Case (section 6.1.4.1)"));
  EXPECT_EQ(b.report.value(3, 56, 2), tolvane::workbook::Value("Total Area"));
  ExpectNear(b.num(3, 56, 4), 1000, 1e-9, "projected area");
  ExpectNear(b.num(3, 57, 4), 10000, 1e-9, "area x ybar");
  ExpectNear(b.num(3, 59, 4), 10000, 1e-9, "minimum base shear");
  ExpectNear(b.num(3, 60, 4), 100000, 1e-9, "minimum base moment");
  EXPECT_EQ(b.report.shownText(3, 59, 5), "(lbs)");
}

TEST(Asce7Reference, MatchesPublishedTable63) {
  // Table 6-3 (Case 2), rounded to two decimals.
  struct Row {
    double z;
    int exp;
    double kz;
  };
  for (const Row r : {Row{15, asce7::C, 0.85}, Row{30, asce7::C, 0.98}, Row{60, asce7::C, 1.13},
                      Row{100, asce7::C, 1.26}, Row{15, asce7::B, 0.57}, Row{60, asce7::B, 0.85},
                      Row{15, asce7::D, 1.03}, Row{100, asce7::D, 1.43}, Row{10, asce7::C, 0.85}})
    EXPECT_NEAR(asce7::Kz(r.z, r.exp), r.kz, 0.007) << r.z << " " << r.exp;
  EXPECT_NEAR(asce7::Kz(10, asce7::B, 30), 0.70, 0.006);  // Case 1
  EXPECT_NEAR(asce7::qz(1.0, 1, 1, 100, 1), 25.6, 1e-9);
}

#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "ui/services.h"

TEST(Figure66Report, BuiltInProjectDataAgainstTheStandard) {
  // The built-in project with Fig. 6-6 chosen: exposure C, V 90 mph, occupancy category I (0.87),
  // Kd applied, h 60 ft, partially enclosed (GCpi +-0.55), roof angles 23 degrees with h/L 0,
  // L/B 1.
  auto wind = tolvane::data::BuildWindDataBook(true);
  tolvane::data::SetNamedInteger(*wind, "Structure", 1,
                                 tolvane::ui::silentMessages());  // buildings of all heights
  Book report("Report", false);
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
  ASSERT_EQ(report.sheetCount(), 7);
  const double qh = asce7::qz(asce7::Kz(60, asce7::C), 1, 0.85, 90, asce7::Importance(0));
  const auto qhCell = report.nameRange("qh");
  EXPECT_NEAR(report.value(qhCell.sheet, qhCell.row1, qhCell.col1).asNumber(), qh, qh * 1e-6);
  // Fig. 6-6 at 23 degrees, h/L <= 0.25: windward -0.3..-0.2 and 0.2..0.3 between 20 and 25
  // degrees, leeward -0.6; parallel to the ridge -0.9, -0.9, -0.5, -0.3.
  const double cps[] = {-0.5, -0.7, -0.24, 0.26, -0.6, -0.9, -0.9, -0.5, -0.3, -0.18};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(report.value(3, 31 + i, 4).asNumber(), cps[i], 1e-9) << "row " << 31 + i;
    const double pPlus = qh * 0.85 * cps[i] - qh * 0.55;
    const double pMinus = qh * 0.85 * cps[i] + qh * 0.55;
    EXPECT_NEAR(report.value(3, 31 + i, 11).asNumber(), pPlus, 1e-6) << "p+ row " << 31 + i;
    EXPECT_NEAR(report.value(3, 31 + i, 12).asNumber(), pMinus, 1e-6) << "p- row " << 31 + i;
  }
}

// ---- The built-in project data book (its derived sheets included) against the standard ----

namespace {

struct BuiltInProject {
  std::unique_ptr<Book> wind = tolvane::data::BuildWindDataBook(true);
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  double width = 50;

  void set(const std::string& name, double v) {
    const auto r = wind->nameRange(name);
    wind->setNumber(r.sheet, r.row1, r.col1, v);
  }
  // The structure outline: a rectangle `width` wide and h high, as the user confirmed it.
  void outline(double h) {
    set("OKPressedOnGeometryForm", 1);
    wind->clearRange(2, 1, 1, 100, 2, tolvane::workbook::ClearKind::All);
    const double pts[][2] = {{0, 0}, {0, h}, {width, h}, {width, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i)
      wind->setNumber(2, i + 1, 1, pts[i][0]), wind->setNumber(2, i + 1, 2, pts[i][1]);
  }
  void build() { CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state}); }
  tolvane::workbook::Value at(int sheet, int row, int col) const {
    return report.value(sheet, row, col);
  }
  double num(int sheet, int row, int col) const {
    const auto v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " R" << row << "C" << col << ": "
                              << v.toString();
    return v.isNumber() ? v.asNumber() : NAN;
  }
  double named(const std::string& name) const {
    const auto r = report.nameRange(name);
    return num(r.sheet, r.row1, r.col1);
  }
};

struct Site {
  double V;
  int exposure, category;
  bool kd;
  int hill;  // 4 none, 2 escarpment
  double h;
  int enclosure;  // 0 open, 1 partially enclosed, 2 enclosed
  int order;
  bool minimum;
  int units;  // 0 psf, lbs, lb-ft; 1 ksf, kips, kip-ft
};

constexpr double kHillH = 80, kHillLh = 200, kHillX = 50;

void ApplySite(BuiltInProject& b, const Site& s) {
  b.set("WindSpeed", s.V), b.set("Exposure", s.exposure), b.set("Category", s.category);
  b.set("Kd", s.kd ? 1 : 0), b.set("HillType", s.hill);
  b.set("HillHeight", kHillH), b.set("HillLh", kHillLh), b.set("HillX", kHillX);
  b.set("Height", s.h), b.set("Table64", s.enclosure), b.set("Order", s.order);
  b.set("UseMinWindPressure", s.minimum ? 1 : 0);
  b.set("Pressure", s.units), b.set("Force", s.units), b.set("Moment", s.units);
  b.set("Interval", 0);
  b.outline(s.h);
}

double SiteKzt(const Site& s, double z) {
  return asce7::Kzt(s.hill, s.exposure, kHillH, kHillLh, kHillX, z);
}

// qz at z in the report's pressure unit with the given Kz floor.
double SiteQz(const Site& s, double z, double floor = 15) {
  const double unit = s.units ? 0.001 : 1;
  return asce7::qz(asce7::Kz(z, s.exposure, floor), SiteKzt(s, z), s.kd ? 0.85 : 1, s.V,
                   asce7::Importance(s.category)) *
         unit;
}

double SiteGcpi(const Site& s) {
  const double v[] = {0, 0.55, 0.18};
  return v[s.enclosure];
}

std::string Describe(const Site& s) {
  return "V " + std::to_string(s.V) + " exposure " + std::to_string(s.exposure) + " h " +
         std::to_string(s.h) + " category " + std::to_string(s.category) + " hill " +
         std::to_string(s.hill) + " enclosure " + std::to_string(s.enclosure) + " order " +
         std::to_string(s.order) + " units " + std::to_string(s.units);
}

}  // namespace

TEST(Figure66Report, CasesOfTheBuiltInProjectAgainstTheStandard) {
  struct Case {
    Site site;
    int structure, gust;  // (1, 0) rigid, (1, 1) complete analysis, (2, 2) flexible
    double LB, winAng, leeAng, hL, area;
    bool qiAtOpening;
  };
  const Case cases[] = {
      {{90, asce7::B, 0, true, 4, 20, 2, 0, true, 0}, 1, 0, 0.5, 0, 5, 0.2, 100, false},
      {{130, asce7::C, 1, false, 2, 60, 1, 1, false, 1}, 1, 0, 1, 10, 10, 0.25, 150, true},
      {{150, asce7::D, 2, true, 4, 200, 0, 0, true, 0}, 1, 1, 2, 23, 23, 0.7, 500, false},
      {{130, asce7::B, 3, true, 2, 200, 1, 1, false, 0}, 2, 2, 4, 45, 45, 1.5, 2000, true},
      {{150, asce7::C, 4, true, 4, 60, 2, 0, true, 1}, 1, 0, 3, 60, 90, 0.5, 250, false},
      {{90, asce7::D, 1, true, 2, 20, 1, 1, true, 0}, 1, 1, 1.5, 90, 60, 0.35, 180, true},
  };
  for (const Case& c : cases) {
    const Site& s = c.site;
    SCOPED_TRACE(Describe(s) + " structure " + std::to_string(c.structure) + " gust " +
                 std::to_string(c.gust));
    BuiltInProject b;
    ApplySite(b, s);
    b.set("System", 0), b.set("Structure", c.structure), b.set("Figure", 1),
        b.set("GustType", c.gust);
    b.set("Width", 100), b.set("Depth", 100), b.set("Frequency", 0.2), b.set("Damping", 0.01);
    b.set("Figure63LB", c.LB), b.set("Figure63WinAng", c.winAng), b.set("Figure63LeeAng", c.leeAng);
    b.set("Figure63HL", c.hL), b.set("Figure63Area", c.area);
    b.set("Fig63UseQi", c.qiAtOpening ? 1 : 0), b.set("Fig63Z", 0.5 * s.h);
    b.wind->setNumber(1, 148, 2, 0);  // no Ri reduction
    b.build();
    ASSERT_GT(b.report.sheetCount(), 3);

    const double pUnit = s.units ? 0.001 : 1, pmin = s.minimum ? 10 * pUnit : 0;
    const double qh = SiteQz(s, s.h);
    const double qi = c.qiAtOpening ? SiteQz(s, 0.5 * s.h) : qh;
    ExpectNear(b.named("Kh"), asce7::Kz(s.h, s.exposure), 1e-9, "Kh");
    ExpectNear(b.named("qh"), qh, 1e-9, "qh");
    ExpectNear(b.named("qz"), qi, 1e-9, "qi+");
    const asce7::GustInputs g{s.exposure, s.h, 100, 100, s.V, 0.2, 0.01};
    const double G = c.gust == 0 ? 0.85 : c.gust == 1 ? asce7::Grigid(g) : asce7::Gf(g);
    ExpectNear(b.named("Gust"), G, 1e-4, "G");
    const double gcpi = SiteGcpi(s);
    // G and Gf take Table 6-2's constants to four places (1/3 as 0.3333).
    const double rel = c.gust == 0 ? 1e-6 : 2e-4;

    // Surfaces of the design-pressure table: leeward wall, side wall, windward NTR (two),
    // leeward NTR, parallel (1) to (4), -0.18. Below 10 degrees the NTR rows have no value.
    const int page = c.structure == 1 && c.gust == 0 ? 3 : 4;
    std::vector<double> cp = {asce7::LeewardWallCp(c.LB), -0.7};
    const bool winNtr = c.winAng >= 10, leeNtr = c.leeAng >= 10;
    const auto ww = asce7::WindwardRoofCp(c.winAng, c.hL, c.area);
    cp.push_back(ww.first), cp.push_back(ww.second),
        cp.push_back(asce7::LeewardRoofCp(c.leeAng, c.hL));
    for (int z = 0; z < 4; ++z) cp.push_back(asce7::ParallelRoofCp(z, c.hL, c.area));
    cp.push_back(-0.18);
    for (int i = 0; i < 10; ++i) {
      const int r = 31 + i;
      const std::string what = "surface row " + std::to_string(r);
      if ((i == 2 || i == 3) && !winNtr) {
        EXPECT_EQ(b.at(page, r, 11), tolvane::workbook::Value("N/A")) << what;
        continue;
      }
      if (i == 4 && !leeNtr) {
        EXPECT_EQ(b.at(page, r, 11), tolvane::workbook::Value("N/A")) << what;
        continue;
      }
      ExpectNear(b.num(page, r, 4), cp[i], 1e-9, "Cp " + what);
      ExpectNear(b.num(page, r, 11), qh * G * cp[i] - qi * gcpi, rel, "p+ " + what);
      ExpectNear(b.num(page, r, 12), qh * G * cp[i] + qh * gcpi, rel, "p- " + what);
    }

    // Windward wall per interval, and the base shear of the p+ and p- forces pages.
    const auto start = b.report.nameRange("Start");
    const int pPlusCol = c.gust == 1 ? 14 : 13;
    int n = 0, topIndex = 0;
    double topArea = 0, topArm = 0;
    for (int r = start.row1; b.at(start.sheet, r, 3).isNumber(); ++r, ++n) {
      const double top = b.num(start.sheet, r, 3);
      double below = 0;
      for (int o = start.row1; b.at(start.sheet, o, 3).isNumber(); ++o)
        if (b.num(start.sheet, o, 3) < top) below = std::max(below, b.num(start.sheet, o, 3));
      const std::string at = "z " + std::to_string(top);
      ExpectNear(b.num(start.sheet, r, 4), asce7::Kz(top, s.exposure), 1e-9, "Kz " + at);
      ExpectNear(b.num(start.sheet, r, 5), SiteKzt(s, top), 1e-9, "Kzt " + at);
      const double qz = SiteQz(s, top);
      ExpectNear(b.num(start.sheet, r, 7), qz, 1e-9, "qz " + at);
      ExpectNear(b.num(start.sheet, r, 8), qi, 1e-9, "qi+ " + at);
      ExpectNear(b.num(start.sheet, r, pPlusCol), qz * G * 0.8 - qi * gcpi, rel, "p+ " + at);
      ExpectNear(b.num(start.sheet, r, pPlusCol + 1), qz * G * 0.8 + qh * gcpi, rel, "p- " + at);
      if (top == s.h) topIndex = n, topArea = b.width * (top - below), topArm = (top - below) / 2;
    }
    ASSERT_GE(n, 2);
    // The along-wind forces: windward qz G 0.8 plus leeward qh G Cp on each band's area, and the
    // minimum load case beside them.
    CheckForces(
        b.report, b.width, [&](double z) { return SiteQz(s, z); }, qh, G,
        asce7::LeewardWallCp(c.LB), pmin, rel);
    const auto along = b.report.nameRange("Start2");
    // Lever arms from the bands' nominal limits (50 to 60 ft, not 50.01 to 60).
    const double topForce =
        topArea * (SiteQz(s, s.h) * G * 0.8 - qh * G * asce7::LeewardWallCp(c.LB));
    ExpectNear(b.num(along.sheet, along.row1 + topIndex, 12), topForce * topArm, rel,
               "moment of the top band");
  }
}

TEST(Figure610Report, CasesOfTheBuiltInProjectAgainstTheStandard) {
  struct Case {
    Site site;
    double angle;
  };
  const Case cases[] = {
      {{90, asce7::B, 0, true, 4, 20, 2, 0, true, 0}, 0},
      {{90, asce7::B, 1, true, 2, 60, 1, 0, false, 0}, 10},
      {{130, asce7::C, 2, false, 4, 20, 0, 0, true, 1}, 23},
      {{150, asce7::D, 3, true, 2, 60, 2, 0, false, 0}, 45},
      {{130, asce7::B, 4, true, 4, 20, 1, 0, true, 1}, 60},
      {{150, asce7::C, 1, true, 4, 60, 2, 0, false, 0}, 90},
  };
  for (const Case& c : cases) {
    const Site& s = c.site;
    SCOPED_TRACE(Describe(s) + " angle " + std::to_string(c.angle));
    BuiltInProject b;
    ApplySite(b, s);
    b.set("System", 0), b.set("Structure", 0), b.set("Figure64Angle", c.angle);
    b.wind->setNumber(1, 148, 2, 0);
    b.build();
    ASSERT_EQ(b.report.sheetCount(), 3);
    // Low-rise buildings: exposure B takes Kz at 30 ft at least.
    const double floor = s.exposure == asce7::B ? 30 : 15;
    const double qh = SiteQz(s, s.h, floor);
    ExpectNear(b.named("Kh"), asce7::Kz(s.h, s.exposure, floor), 1e-9, "Kh");
    ExpectNear(b.named("qh"), qh, 1e-9, "qh");
    const double gcpi = SiteGcpi(s);
    for (int i = 0; i < 10; ++i) {
      const double gcpf = i < 8 ? asce7::Gcpf(i, c.angle) : -0.45;
      const int r = 22 + i;
      ExpectNear(b.num(3, r, 4), gcpf, 1e-9, "GCpf surface " + std::to_string(i));
      ExpectNear(b.num(3, r, 8), qh * (gcpf - gcpi), 1e-6, "p+ " + std::to_string(i));
      ExpectNear(b.num(3, r, 9), qh * (gcpf + gcpi), 1e-6, "p- " + std::to_string(i));
    }
    ExpectNear(b.num(3, 38, 8), qh * (asce7::Gcpf(1, c.angle) - 0.85 * 0.8), 1e-6, "overhang 2");
    ExpectNear(b.num(3, 39, 8), qh * (asce7::Gcpf(5, c.angle) - 0.85 * 0.8), 1e-6, "overhang 2E");
  }
}

TEST(Figure66Report, SectionOfTheDesignEquation) {
  for (const auto& [structure, gust, section] :
       {std::tuple{1, 0, "6.5.12.2.1"}, std::tuple{1, 1, "6.5.12.2.1"},
        std::tuple{2, 2, "6.5.12.2.3"}}) {
    BuiltInProject b;
    b.set("System", 0), b.set("Structure", structure), b.set("Figure", 1), b.set("GustType", gust);
    b.build();
    const std::string text = b.report.shownText(1, 10, 2);
    EXPECT_NE(text.find(std::string("section ") + section), std::string::npos) << text;
  }
}

TEST(Figure66Report, WhatTheCheckerReadsInKsfAndKips) {
  BuiltInProject b;
  ApplySite(b, {90, asce7::C, 0, true, 4, 60, 2, 0, false, 1});
  b.set("System", 0), b.set("Structure", 1), b.set("Figure", 1), b.set("GustType", 0);
  b.build();
  // qh = 17.43 psf reads 0.0174 ksf, not 0.02.
  const auto qh = b.report.nameRange("qh");
  EXPECT_EQ(b.report.shownText(qh.sheet, qh.row1, qh.col1), "0.0174");
  const auto start = b.report.nameRange("Start");
  EXPECT_EQ(b.report.shownText(start.sheet, start.row1, 7).size(), std::string("0.0174").size());
  const auto f = b.report.nameRange("Start2");
  EXPECT_EQ(b.report.shownText(f.sheet, f.row1, 5).find("0.0"), 0u);
  // The F * Ybar column is labelled with its unit, not a stray 0.
  EXPECT_EQ(b.report.shownText(f.sheet, f.row1 - 1, 11), "(kip-ft)");
  // A reduced internal pressure coefficient and the gust factor show the digits the pressures use.
  b.set("Table64", 1), b.set("Aog", 100), b.set("Vi", 100000);
  b.wind->setNumber(1, 148, 2, 1);
  b.build();
  EXPECT_NEAR(0.55 * asce7::Ri(100, 100000), 0.544, 5e-4);
  EXPECT_EQ(b.report.shownText(3, 31, 5), "0.544");
  EXPECT_EQ(b.report.shownText(3, 31, 10), "0.850");
  EXPECT_EQ(b.report.shownText(start.sheet, start.row1, 11), "0.544");
  // In psf the pressures keep two decimals.
  b.set("Pressure", 0), b.set("Force", 0), b.set("Moment", 0);
  b.build();
  const auto qh2 = b.report.nameRange("qh");
  EXPECT_EQ(b.report.shownText(qh2.sheet, qh2.row1, qh2.col1), "17.43");
  EXPECT_EQ(b.report.shownText(f.sheet, f.row1 - 1, 11), "(lb-ft)");
}

TEST(Figure66Report, NoErrorValueWithoutATopographicFeature) {
  // Hill type None with its lengths left at zero: Kzt is 1 and nothing divides by Lh.
  for (const int structure : {0, 1, 2}) {
    BuiltInProject b;
    b.set("System", 0), b.set("Structure", structure), b.set("Figure", 1),
        b.set("GustType", structure == 2 ? 2 : 0);
    b.set("HillType", 4), b.set("HillLh", 0), b.set("HillHeight", 0), b.set("HillX", 0);
    b.set("HasParapet", 1);
    b.build();
    ASSERT_GT(b.report.sheetCount(), 2);
    for (int s = 1; s <= b.report.sheetCount(); ++s)
      for (int r = 1; r <= b.report.lastUsedRow(s); ++r)
        for (int c = 1; c <= b.report.lastUsedCol(s); ++c)
          EXPECT_FALSE(b.report.value(s, r, c).isError())
              << "structure " << structure << " " << b.report.sheetName(s) << " R" << r << "C" << c;
  }
}

// ---- The minimum load case and the along-wind base shear of buildings, worked by hand ----

namespace {

// The office building of the jobs done through the windows: 120 ft wide normal to the wind, 80 ft
// deep, 40 ft high, a 20 degree gable, enclosed, V = 120 mph, exposure C, category II, Kd 0.85,
// on a 2-D escarpment (downwind of the crest) H = 60 ft, Lh = 100 ft, x = 50 ft; the standard
// intervals, highest first; no outline confirmed (the 120 x 40 ft rectangle).
void Office(BuiltInProject& b, bool minimum) {
  b.set("System", 0), b.set("Structure", 1), b.set("Figure", 1), b.set("GustType", 0);
  b.set("WindSpeed", 120), b.set("Exposure", asce7::C), b.set("Category", 1), b.set("Kd", 1);
  b.set("HillType", 1), b.set("HillHeight", 60), b.set("HillLh", 100), b.set("HillX", 50);
  b.set("Height", 40), b.set("Width", 120), b.set("Depth", 80), b.set("Table64", 2);
  b.set("Figure63LB", 80.0 / 120), b.set("Figure63WinAng", 20), b.set("Figure63LeeAng", 20);
  b.set("Figure63HL", 0.5), b.set("Interval", 0), b.set("Order", 0);
  b.set("UseMinWindPressure", minimum ? 1 : 0), b.set("OKPressedOnGeometryForm", 0);
  b.set("Pressure", 0), b.set("Force", 0), b.set("Moment", 0);
  b.wind->setNumber(1, 148, 2, 0);
}

}  // namespace

// The office building by hand (ASCE 7-05): H/Lh = 0.6 > 0.5, so K1 = 0.85 x 0.5 = 0.425 and
// Lh = 2H = 120 ft in K2 and K3 (Fig. 6-4 note 2); K2 = 1 - 50 / (4 x 120) = 0.8958;
// K3 = exp(-2.5 z / 120). At h = 40 ft: K3 = 0.4346, Kzt = (1 + 0.425 x 0.8958 x 0.4346)^2 =
// 1.358, Kh = 2.01 (40/900)^(2/9.5) = 1.044, qh = 0.00256 x 1.044 x 1.358 x 0.85 x 120^2 = 44.42
// psf. Leeward wall (L/B = 0.67): Cp = -0.5, qh G Cp = -18.88 psf, on 4,800 sq ft 90,630 lb along
// the wind. Windward wall: qz G 0.8 per band (0-15 ft: Kz 0.849, Kzt 1.637, qz 43.55, p 29.61 psf
// on 1,800 sq ft ...), 143,870 lb. Base shear, windward plus leeward: about 234,500 lb (the
// report's windward wall alone, with +GCpi, said 105,500). Minimum load case: 10 psf x 4,800 sq ft
// = 48,000 lb, moment 48,000 x 20 ft = 960,000 lb-ft: the along-wind loads govern.
TEST(MinimumLoadCase, OfficeBuildingAlongWindBaseShearAndTheMinimumBesideIt) {
  for (const bool minimum : {true, false}) {
    SCOPED_TRACE(minimum ? "minimum on" : "minimum off");
    BuiltInProject b;
    b.width = 120;
    Office(b, minimum);
    b.build();
    for (const auto& m : b.messages.records) ADD_FAILURE() << m.text;
    ASSERT_EQ(b.report.sheetCount(), minimum ? 7 : 6);
    const auto kzt = [](double z) { return asce7::Kzt(1, asce7::C, 60, 100, 50, z); };
    EXPECT_NEAR(kzt(40), 1.358, 5e-4);
    const auto qz = [&](double z) {
      return asce7::qz(asce7::Kz(z, asce7::C), kzt(z), 0.85, 120, 1.0);
    };
    const double qh = qz(40);
    EXPECT_NEAR(qh, 44.42, 0.005);
    ExpectNear(b.named("qh"), qh, 1e-6, "qh");
    const ForcesExpected x = CheckForces(b.report, 120, qz, qh, 0.85, -0.5, minimum ? 10 : 0);
    EXPECT_NEAR(x.shear, 234500, 500) << "windward plus leeward, external pressures only";
    EXPECT_NEAR(x.area, 4800, 1e-9);
    if (minimum) {
      EXPECT_NEAR(x.minShear, 48000, 1e-6);
      EXPECT_NEAR(x.minMoment, 960000, 1e-6);
    }
    // The surface pressures as computed: the leeward wall's p- = -18.88 + 0.18 x 44.42 = -10.88.
    const auto along = b.report.nameRange("Start2");
    EXPECT_NE(b.report.value(along.sheet, 8, 2).toString().find("Along-Wind"), std::string::npos);
    const auto source = b.report.nameRange("AreaSource");
    EXPECT_NE(
        b.report.value(source.sheet, source.row1, source.col1).toString().find("Width 120.00 ft"),
        std::string::npos);
    // The shown totals: lbs as whole numbers.
    int T = along.row1;
    while (b.report.value(along.sheet, T, 2) != tolvane::workbook::Value("Total Area")) ++T;
    EXPECT_EQ(b.report.shownText(along.sheet, T, 4), "4,800");
  }
}

// A low building in a light wind: 85 mph, exposure B, h = 20 ft, category I (0.87), 60 ft wide.
// By hand: Kz(20 ft, B) = 2.01 (20/1200)^(2/7) = 0.6240 (0.5747 at 15 ft); qh = 0.00256 x
// 0.6240 x 0.85 x 85^2 x 0.87 = 8.53 psf; windward 0.85 x 0.8 x qz = 5.35 psf (0-15 ft) and
// 5.80 psf (15-20 ft), leeward 0.85 x 0.5 x 8.53 = 3.63 psf: 9.0 to 9.4 psf on the wall, less
// than 10 psf: the minimum load case governs both base shear (12,000 lb on 1,200 sq ft) and base
// moment (120,000 lb-ft).
TEST(MinimumLoadCase, GovernsALowBuildingInALightWind) {
  BuiltInProject b;
  b.width = 60;
  b.set("System", 0), b.set("Structure", 1), b.set("Figure", 1), b.set("GustType", 0);
  b.set("WindSpeed", 85), b.set("Exposure", asce7::B), b.set("Category", 0), b.set("Kd", 1);
  b.set("HillType", 4), b.set("Height", 20), b.set("Table64", 2), b.set("Figure63LB", 1);
  b.set("Order", 0), b.set("Interval", 0), b.set("UseMinWindPressure", 1);
  b.set("Pressure", 0), b.set("Force", 0), b.set("Moment", 0);
  b.wind->setNumber(1, 148, 2, 0);
  b.outline(20);
  b.build();
  const auto qz = [](double z) { return asce7::qz(asce7::Kz(z, asce7::B), 1, 0.85, 85, 0.87); };
  EXPECT_NEAR(qz(20), 8.53, 0.005);
  const ForcesExpected x = CheckForces(b.report, 60, qz, qz(20), 0.85, -0.5, 10);
  EXPECT_NEAR(x.minShear, 12000, 1e-6);
  EXPECT_NEAR(x.minMoment, 120000, 1e-6);
  EXPECT_LT(x.shear, x.minShear);
  EXPECT_LT(x.moment, x.minMoment);
  // The confirmed outline is echoed with its size.
  const auto source = b.report.nameRange("AreaSource");
  EXPECT_EQ(b.report.value(source.sheet, source.row1, source.col1).toString(),
            "Areas: the confirmed outline, 60.00 ft wide and 20.00 ft high");
}

// A flexible building with the minimum on and off: Gf by Eqs. 6-8 to 6-14 in every force, the
// minimum load case's page only with the minimum on, in kips.
TEST(MinimumLoadCase, FlexibleBuildingWithTheMinimumOnAndOff) {
  for (const bool minimum : {true, false}) {
    SCOPED_TRACE(minimum ? "minimum on" : "minimum off");
    Built b;
    Rigid66(b.wind, 2, 2);
    b.wind.setMinimum(minimum);
    b.wind.setUnits(1, 1, 1);
    b.build();
    ASSERT_EQ(b.report.sheetCount(), minimum ? 8 : 7);
    const double Gf = asce7::Gf({asce7::C, kH, 100, 100, kV, 0.2, 0.01});
    const double qh = asce7::qz(asce7::Kz(kH, asce7::C), 1, kKd, kV, kI) * 0.001;
    const ForcesExpected x = CheckWindward(b, Gf, 0.18, qh, 0.001, minimum, 13, 14);
    if (minimum) {
      EXPECT_NEAR(x.minShear, 0.010 * 50 * 60, 1e-12);  // kips
      const auto f = b.report.nameRange("Start3");
      int T = f.row1;
      while (b.report.value(f.sheet, T, 2) != tolvane::workbook::Value("Base Shear")) ++T;
      EXPECT_EQ(b.report.shownText(f.sheet, T, 4), "30.00");
    }
  }
}
