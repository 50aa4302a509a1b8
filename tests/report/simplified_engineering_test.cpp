// Reports of the simplified procedure (Method 1) on the built-in project data, checked against
// ASCE 7-05 Eq. 6-1 (ps = lambda Kzt I ps30) and Eq. 6-2 (pnet = lambda Kzt I pnet30) with the
// values printed in Figs. 6-2 and 6-3 (typed here from the standard, exposure B, h = 30 ft,
// I = 1.0) and the adjustment factor lambda of the same figures.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "report/templates.h"
#include "ui/messages.h"
#include "workbook/book.h"

using namespace tolvane::report;
using tolvane::workbook::Book;

namespace {

// ---- Fig. 6-2 and Fig. 6-3 as printed ----

// ps30 (psf) of zones A, B, C, D, E, F, G, H, Eoh, Goh.
using Ps30Row = std::array<double, 10>;
const Ps30Row k85Flat{11.5, -5.9, 7.6, -3.5, -13.8, -7.8, -9.6, -6.1, -19.3, -15.1};
const Ps30Row k90Flat{12.8, -6.7, 8.5, -4.0, -15.4, -8.8, -10.7, -6.8, -21.6, -16.9};
const Ps30Row k90At10{14.5, -6.0, 9.6, -3.5, -15.4, -9.4, -10.7, -7.2, -21.6, -16.9};
const Ps30Row k90At15{16.1, -5.4, 10.7, -3.0, -15.4, -10.1, -10.7, -7.7, -21.6, -16.9};
const Ps30Row k90At25{16.1, 2.6, 11.7, 2.7, -7.2, -9.8, -5.2, -7.8, -13.3, -11.4};
// Load case 2 at 25 degrees: the figure prints E to H only ("-" for A to D and the overhangs,
// note 4: the row is there for interpolation up to 30 degrees); A to D and the overhangs are
// load case 1's, since load case 2 differs from load case 1 only in the vertical zones.
const Ps30Row k90At25Case2{16.1, 2.6, 11.7, 2.7, -2.7, -5.3, -0.7, -3.4, -13.3, -11.4};
const Ps30Row k90At30{14.4, 9.9, 11.5, 7.9, 1.1, -8.8, 0.4, -7.5, -5.1, -5.8};
const Ps30Row k90At30Case2{14.4, 9.9, 11.5, 7.9, 5.6, -4.3, 4.8, -3.1, -5.1, -5.8};
const Ps30Row k110Flat{19.2, -10.0, 12.7, -5.9, -23.1, -13.1, -16.0, -10.1, -32.3, -25.3};
const Ps30Row k130Flat{26.8, -13.9, 17.8, -8.2, -32.2, -18.3, -22.4, -14.2, -45.1, -35.3};

Ps30Row Between(const Ps30Row& a, const Ps30Row& b, double t) {
  Ps30Row r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = a[i] + t * (b[i] - a[i]);
  return r;
}

// Adjustment factor for building height and exposure, Fig. 6-2 (h = 15 ... 60 ft by 5 ft).
double Lambda(int exposure, double h) {
  const double hs[] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  const double v[3][10] = {{1.00, 1.00, 1.00, 1.00, 1.05, 1.09, 1.12, 1.16, 1.19, 1.22},
                           {1.21, 1.29, 1.35, 1.40, 1.45, 1.49, 1.53, 1.56, 1.59, 1.62},
                           {1.47, 1.55, 1.61, 1.66, 1.70, 1.74, 1.78, 1.81, 1.84, 1.87}};
  if (exposure == asce7::A) return 0;
  const double* ys = v[exposure - 1];
  if (h <= 15) return ys[0];
  for (int i = 1; i < 10; ++i)
    if (h <= hs[i]) return ys[i - 1] + (h - hs[i - 1]) / 5 * (ys[i] - ys[i - 1]);
  return ys[9];
}

constexpr double kHillH = 80, kHillLh = 200, kHillX = 50;

struct Project {
  std::unique_ptr<Book> wind = tolvane::data::BuildWindDataBook(true);
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;

  Project() {
    wind->setNumber(1, 124, 2, 1);  // UseSimplified
    set("HillHeight", kHillH), set("HillLh", kHillLh), set("HillX", kHillX);
    set("Pressure", 0), set("Force", 0), set("Moment", 0);
  }
  void set(const std::string& name, double v) {
    const auto r = wind->nameRange(name);
    wind->setNumber(r.sheet, r.row1, r.col1, v);
  }
  void build() {
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
    for (const auto& m : messages.records) ADD_FAILURE() << m.text;
  }
  tolvane::workbook::Value at(int row, int col) const { return report.value(1, row, col); }
  double num(int row, int col) const {
    const auto v = at(row, col);
    EXPECT_TRUE(v.isNumber()) << "R" << row << "C" << col << ": " << v.toString();
    return v.isNumber() ? v.asNumber() : NAN;
  }
};

struct Site {
  double V;
  int exposure;
  double h, theta;
  int category;  // occupancy code 0..4
  int hill;      // 4 none, 1 escarpment
  bool minimum;
};

void Apply(Project& p, const Site& s, int system) {
  p.set("System", system), p.set("WindSpeed", s.V), p.set("Exposure", s.exposure);
  p.set("Height", s.h), p.set("SimplifiedAngle", s.theta), p.set("Category", s.category);
  p.set("HillType", s.hill), p.set("UseMinWindPressure", s.minimum ? 1 : 0);
}

double Factor(const Site& s) {
  return Lambda(s.exposure, s.h) * asce7::Importance(s.category) *
         asce7::Kzt(s.hill, s.exposure, kHillH, kHillLh, kHillX, s.h);
}

std::string Describe(const Site& s) {
  return std::to_string(s.V) + " mph, exposure " + "ABCD"[s.exposure] + ", h " +
         std::to_string(s.h) + ", theta " + std::to_string(s.theta) + ", code " +
         std::to_string(s.category) + ", hill " + std::to_string(s.hill) +
         (s.minimum ? ", minimum" : "");
}

// Rows of the MWFRS page: load case 1 zones from 29, load case 2 from 50; columns D ps30,
// E I, G lambda, I the ending pressure.
constexpr int kCase1Row = 29, kCase2Row = 50;

// The zone pressures of the MWFRS are Eq. 6-1 as computed, minimum or not: the minimum is a
// load case of its own (below), never a floor under each zone.
void ExpectZones(const Project& p, int firstRow, const Ps30Row& ps30, const Site& s) {
  const double f = Factor(s);
  for (int z = 0; z < 10; ++z) {
    const int r = firstRow + z;
    SCOPED_TRACE("zone " + std::to_string(z) + ", row " + std::to_string(r));
    EXPECT_NEAR(p.num(r, 4), ps30[z], 1e-6);
    EXPECT_NEAR(p.num(r, 5), asce7::Importance(s.category), 1e-9);
    EXPECT_NEAR(p.num(r, 7), Lambda(s.exposure, s.h), 1e-9);
    EXPECT_NEAR(p.num(r, 9), ps30[z] * f, 1e-6);
  }
}

// The minimum load case block: pmin line, zones A to D at +pmin and E to H at 0; hidden when the
// minimum is off.
constexpr int kMinimumRow = 61, kMinimumPminRow = 63, kMinimumZoneRow = 67, kNote7Row = 40;

void ExpectMinimumLoadCase(const Project& p, bool on, double pmin) {
  for (int r = kMinimumRow; r <= kMinimumZoneRow + 7; ++r)
    EXPECT_EQ(p.report.rowHidden(1, r), !on) << "row " << r;
  if (!on) return;
  EXPECT_EQ(p.at(kMinimumRow, 2).toString(),
            "Design Wind Pressure, p, Section 6.4.2.1.1 - Minimum Load Case");
  EXPECT_NEAR(p.num(kMinimumPminRow, 7), pmin, 1e-12);
  for (int z = 0; z < 8; ++z) {
    const int r = kMinimumZoneRow + z;
    EXPECT_EQ(p.at(r, 2).toString(), std::string("Zone ") + "ABCDEFGH"[z]);
    EXPECT_NEAR(p.num(r, 9), z < 4 ? pmin : 0.0, 1e-12) << "zone "
                                                        << "ABCDEFGH"[z];
  }
}

TEST(SimplifiedMwfrsReport, EndingPressuresFollowEquation61) {
  struct Case {
    Site site;
    Ps30Row ps30;
  };
  const Case cases[] = {
      {{90, asce7::B, 30, 3, 1, 4, false}, k90Flat},  // lambda 1, I 1, Kzt 1: Fig. 6-2 itself
      {{90, asce7::B, 30, 3, 1, 4, true}, k90Flat},   // the same with the 10 psf minimum
      {{85, asce7::C, 15, 5, 2, 1, true}, k85Flat},
      {{110, asce7::D, 60, 0, 4, 4, false}, k110Flat},  // category I, hurricane region
      {{130, asce7::C, 42.5, 5, 3, 1, false}, k130Flat},
      {{90, asce7::D, 25, 12.5, 0, 1, true}, Between(k90At10, k90At15, 0.5)},
      {{90, asce7::B, 50, 35, 1, 4, false}, k90At30},  // 30 to 45 degrees: the 30 row
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(Describe(k.site));
    Project p;
    Apply(p, k.site, 0);
    p.build();
    ASSERT_EQ(p.report.sheetCount(), 1);
    EXPECT_EQ(p.at(8, 2).toString(), "Simplified Procedure - Main Wind Force Resisting System");
    EXPECT_NEAR(p.num(19, 7),
                asce7::Kzt(k.site.hill, k.site.exposure, kHillH, kHillLh, kHillX, k.site.h), 1e-6);
    ExpectZones(p, kCase1Row, k.ps30, k.site);
    ExpectMinimumLoadCase(p, k.site.minimum, 10);
    // Load case 2 only above 25 degrees: shown and computed at 35, hidden below.
    const bool case2 = k.site.theta > 25;
    EXPECT_EQ(p.report.rowHidden(1, kCase2Row), !case2);
    if (case2) ExpectZones(p, kCase2Row, k90At30Case2, k.site);
  }
}

// Fig. 6-2 at 25 to 30 degrees, 90 mph, exposure B, 30 ft: load case 2 differs from load case 1
// only in zones E to H; A to D and the overhangs run between load case 1's 25 and 30 degree
// values, never up from an empty 25 degree row. At 27.5 degrees and I = lambda = Kzt = 1:
//   load case 1 A (16.1 + 14.4) / 2 = 15.25, D (2.7 + 7.9) / 2 = 5.30,
//               Eoh (-13.3 - 5.1) / 2 = -9.20, Goh (-11.4 - 5.8) / 2 = -8.60;
//   load case 2 the same A to D and overhangs, E (-2.7 + 5.6) / 2 = 1.45, F (-5.3 - 4.3) / 2 =
//               -4.80, G (-0.7 + 4.8) / 2 = 2.05, H (-3.4 - 3.1) / 2 = -3.25.
// (Interpolating up from 0 gave load case 2 A 7.20, D 3.95, Eoh -2.55, Goh -2.90.)
TEST(SimplifiedMwfrsReport, LoadCase2BetweenTwentyFiveAndThirtyDegrees) {
  struct Case {
    Site site;
    Ps30Row case1, case2;
  };
  const Ps30Row mid1 = Between(k90At25, k90At30, 0.5),
                mid2 = Between(k90At25Case2, k90At30Case2, 0.5);
  const Case cases[] = {
      {{90, asce7::B, 30, 27.5, 1, 4, false}, mid1, mid2},
      // Just above 25 degrees, where an empty row read as 0 is furthest off: A 16.1 - 0.1 x 1.7.
      {{90, asce7::B, 30, 25.5, 1, 4, false},
       Between(k90At25, k90At30, 0.1),
       Between(k90At25Case2, k90At30Case2, 0.1)},
      // Exactly 30 degrees: the printed rows; with I 1.15, lambda 1.51 and an escarpment.
      {{90, asce7::C, 42.5, 30, 2, 1, false}, k90At30, k90At30Case2},
      // Exactly 25 degrees: load case 1's row; load case 2 is not shown (it applies above 25).
      {{90, asce7::B, 30, 25, 1, 4, false}, k90At25, k90At25Case2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(Describe(k.site));
    Project p;
    Apply(p, k.site, 0);
    p.build();
    ExpectZones(p, kCase1Row, k.case1, k.site);
    const bool case2 = k.site.theta > 25;
    EXPECT_EQ(p.report.rowHidden(1, kCase2Row), !case2);
    if (case2) ExpectZones(p, kCase2Row, k.case2, k.site);
  }
  // The reported example itself, as printed on the page.
  Project p;
  Apply(p, {90, asce7::B, 30, 27.5, 1, 4, false}, 0);
  p.build();
  const struct {
    int row;
    const char* shown;
  } shown[] = {{kCase1Row, "15.25"},     {kCase1Row + 3, "5.30"}, {kCase1Row + 8, "-9.20"},
               {kCase2Row, "15.25"},     {kCase2Row + 3, "5.30"}, {kCase2Row + 4, "1.45"},
               {kCase2Row + 8, "-9.20"}, {kCase2Row + 9, "-8.60"}};
  for (const auto& c : shown) EXPECT_EQ(p.report.shownText(1, c.row, 9), c.shown) << c.row;
}

// Fig. 6-2 at 90 mph, exposure B, 30 ft, 0 to 5 degrees: zone B -6.7 and zone D -4.0 psf are
// shown as they are with the 10 psf minimum on (raising them to -10 lowered the total horizontal
// load); the minimum is the load case of section 6.4.2.1.1 beside them, A to D at +10 psf and
// E to H at 0 (0.01 ksf in kips), and note 7 states the rule for negative zones B and D.
TEST(SimplifiedMwfrsReport, MinimumIsALoadCaseBesideTheComputedPressures) {
  const std::string note7 =
      "Note 7 of Figure 6-2: where ps in zone B or D is negative, the total horizontal load "
      "shall";
  for (const bool on : {false, true})
    for (const int unit : {0, 1}) {
      SCOPED_TRACE(std::string(on ? "minimum on" : "minimum off") + (unit ? ", ksf" : ", psf"));
      Project p;
      Apply(p, {90, asce7::B, 30, 3, 1, 4, on}, 0);
      p.set("Pressure", unit);
      p.build();
      const double toUnit = unit ? 0.001 : 1;
      for (int z = 0; z < 10; ++z)
        EXPECT_NEAR(p.num(kCase1Row + z, 9), k90Flat[z] * toUnit, 1e-9) << "zone " << z;
      EXPECT_NEAR(p.num(kCase1Row + 1, 9), -6.7 * toUnit, 1e-9);
      EXPECT_NEAR(p.num(kCase1Row + 3, 9), -4.0 * toUnit, 1e-9);
      ExpectMinimumLoadCase(p, on, 10 * toUnit);
      EXPECT_EQ(p.at(kNote7Row, 2).toString(), note7);
      EXPECT_EQ(p.at(kNote7Row + 1, 2).toString(),
                "be taken no less than that determined with ps = 0 in zones B and D.");
      EXPECT_FALSE(p.report.rowHidden(1, kNote7Row));
    }
}

TEST(SimplifiedMwfrsReport, LambdaAtTabulatedAndInterpolatedHeights) {
  // Fig. 6-2: 15, 30 and 60 ft as printed; 42.5 ft halfway between 40 and 45.
  const double expected[3][4] = {
      {1.00, 1.00, 1.105, 1.22}, {1.21, 1.40, 1.51, 1.62}, {1.47, 1.66, 1.76, 1.87}};
  const double heights[] = {15, 30, 42.5, 60};
  Project p;
  Apply(p, {90, asce7::B, 30, 20, 1, 4, false}, 0);
  for (int e = asce7::B; e <= asce7::D; ++e)
    for (int i = 0; i < 4; ++i) {
      p.set("Exposure", e), p.set("Height", heights[i]);
      p.build();
      EXPECT_NEAR(p.num(kCase1Row, 7), expected[e - 1][i], 1e-9)
          << "exposure "
          << "ABCD"[e] << " at " << heights[i] << " ft";
    }
  // Below 15 ft the 15 ft value; exposure A has no lambda, so nothing is left, minimum or not.
  p.set("Exposure", asce7::C), p.set("Height", 8);
  p.build();
  EXPECT_NEAR(p.num(kCase1Row, 7), 1.21, 1e-9);
  p.set("Exposure", asce7::A), p.set("UseMinWindPressure", 1);
  p.build();
  for (int r = kCase1Row; r < kCase1Row + 10; ++r) EXPECT_EQ(p.num(r, 9), 0.0) << "row " << r;
}

// ---- components and cladding ----

// Rows of the cladding page: roof zones 1 to 3, wall zones 4 and 5, overhang zones 2 and 3;
// columns C zone, D area, E and F pnet30 (+) and (-), G lambda, H I, I and J the ending ones.
constexpr int kRoofRow = 35, kWallRow = 38, kOverhangRow = 40, kNoteRow = 43;

struct NetRow {
  double plus, minus;
};

void ExpectNet(const Project& p, int row, NetRow pnet30, const Site& s, bool overhang = false) {
  if (std::isnan(pnet30.minus)) return;  // not checked against a printed value
  SCOPED_TRACE("row " + std::to_string(row));
  const double f = Factor(s), pmin = s.minimum ? 10 : 0;
  if (overhang) {
    EXPECT_EQ(p.at(row, 5).toString(), "-");
    EXPECT_EQ(p.at(row, 9).toString(), "-");
  } else {
    EXPECT_NEAR(p.num(row, 5), pnet30.plus, 1e-6);
    EXPECT_NEAR(p.num(row, 9), asce7::WithMinimum(pnet30.plus * f, pmin), 1e-6);
  }
  EXPECT_NEAR(p.num(row, 6), pnet30.minus, 1e-6);
  EXPECT_NEAR(p.num(row, 10), asce7::WithMinimum(pnet30.minus * f, pmin), 1e-6);
}

void Areas(Project& p, double roof, double wall) {
  for (int z = 1; z <= 5; ++z) p.set("Zone" + std::to_string(z) + "Area", z <= 3 ? roof : wall);
}

TEST(SimplifiedCladdingReport, EndingPressuresFollowEquation62) {
  struct Case {
    Site site;
    double roofArea, wallArea;
    NetRow roof[3], wall[2], overhang[2];
  };
  const Case cases[] = {
      // Fig. 6-3 itself: exposure B, 30 ft, I = 1.0, Kzt = 1.
      {{90, asce7::B, 30, 5, 1, 4, false},
       10,
       10,
       {{5.9, -14.6}, {5.9, -24.4}, {5.9, -36.8}},
       {{14.6, -15.8}, {14.6, -19.5}},
       {{0, -21.0}, {0, -34.6}}},
      // 0 to 7 degrees up to 7 inclusive; 100 sq ft roof areas, 500 and 100 sq ft walls.
      {{90, asce7::C, 42.5, 7, 2, 1, true},
       100,
       500,
       {{4.7, -13.3}, {4.7, -15.8}, {4.7, -15.8}},
       {{10.9, -12.1}, {10.9, -12.1}},
       {{0, -19.8}, {0, NAN}}},
      // Above 7 and up to 27 degrees.
      {{90, asce7::B, 30, 7.01, 1, 4, false},
       10,
       10,
       {{8.4, -13.3}, {8.4, -23.2}, {8.4, -34.3}},
       {{14.6, -15.8}, {14.6, -19.5}},
       {{0, -27.2}, {0, -45.7}}},
      {{90, asce7::D, 60, 27, 0, 4, true},
       10,
       10,
       {{8.4, -13.3}, {8.4, -23.2}, {8.4, -34.3}},
       {{14.6, -15.8}, {14.6, -19.5}},
       {{0, -27.2}, {0, -45.7}}},
      // Above 27 degrees.
      {{90, asce7::B, 30, 27.5, 1, 4, false},
       10,
       10,
       {{13.3, -14.6}, {13.3, -17.0}, {13.3, -17.0}},
       {{14.6, -15.8}, {14.6, -19.5}},
       {{0, -24.7}, {0, -24.7}}},
      {{130, asce7::C, 20, 3, 4, 1, false},
       10,
       10,
       {{12.4, -30.4}, {12.4, -51.0}, {12.4, -76.8}},
       {{30.4, -33.0}, {30.4, -40.7}},
       {{0, NAN}, {0, NAN}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(Describe(k.site));
    Project p;
    Apply(p, k.site, 1);
    Areas(p, k.roofArea, k.wallArea);
    p.build();
    ASSERT_EQ(p.report.sheetCount(), 1);
    EXPECT_EQ(p.at(8, 2).toString(), "Simplified Procedure - Components and Cladding");
    for (int z = 0; z < 3; ++z) ExpectNet(p, kRoofRow + z, k.roof[z], k.site);
    for (int z = 0; z < 2; ++z) ExpectNet(p, kWallRow + z, k.wall[z], k.site);
    for (int z = 0; z < 2; ++z) ExpectNet(p, kOverhangRow + z, k.overhang[z], k.site, true);
    EXPECT_EQ(p.at(kOverhangRow, 2).toString(), "Overhang");
    EXPECT_EQ(p.at(kNoteRow, 2).toString(), "");
  }
}

TEST(SimplifiedCladdingReport, OverhangsBelowNinetyMphUseNinetyWithANote) {
  Project p;
  const Site s{85, asce7::B, 30, 5, 1, 4, false};
  Apply(p, s, 1);
  Areas(p, 10, 10);
  p.build();
  EXPECT_EQ(p.at(kOverhangRow, 2).toString(), "Overhang*");
  EXPECT_EQ(p.at(kNoteRow, 2).toString(),
            "* Pnet30 was not given for overhang when Wind Speed < 90, so Wind Speed = 90 is "
            "used.");
  ExpectNet(p, kOverhangRow, {0, -21.0}, s, true);
  ExpectNet(p, kOverhangRow + 1, {0, -34.6}, s, true);
}

TEST(SimplifiedCladdingReport, MinimumInKsfKeepsTheSign) {
  Project p;
  Apply(p, {90, asce7::B, 30, 5, 1, 4, true}, 1);
  Areas(p, 10, 10);
  p.set("Pressure", 1);
  p.build();
  // 5.9 psf is 0.0059 ksf, raised to the 0.01 ksf minimum; -24.4 psf stays -0.0244 ksf.
  EXPECT_NEAR(p.num(kRoofRow, 9), 0.01, 1e-12);
  EXPECT_NEAR(p.num(kRoofRow + 1, 10), -0.0244, 1e-9);
  EXPECT_EQ(p.report.numberFormat(1, kRoofRow, 9), kKsfPressureFormat);
  EXPECT_EQ(p.at(34, 9).toString(), "(ksf)");
}

// Fig. 6-3 at 90 mph, exposure B, 30 ft, 5 degrees, 100 sq ft roof zones, I = lambda = Kzt = 1:
// roof zone 1 +4.7 and -13.3, overhang zone 3 -9.9 psf. With the minimum each cladding pressure
// is held to 10 psf with its own sign: +10, -13.3, -10.
TEST(SimplifiedCladdingReport, MinimumHoldsEachPressureWithItsSign) {
  for (const bool on : {false, true}) {
    Project p;
    Apply(p, {90, asce7::B, 30, 5, 1, 4, on}, 1);
    Areas(p, 100, 100);
    p.build();
    EXPECT_NEAR(p.num(kRoofRow, 9), on ? 10 : 4.7, 1e-9);
    EXPECT_NEAR(p.num(kRoofRow, 10), -13.3, 1e-9);
    EXPECT_NEAR(p.num(kOverhangRow + 1, 10), on ? -10 : -9.9, 1e-9);
  }
}

TEST(SimplifiedReports, ExposureAGivesZeroWhateverTheMinimum) {
  for (const int system : {0, 1}) {
    Project p;
    Apply(p, {120, asce7::A, 30, 10, 1, 4, true}, system);
    Areas(p, 10, 10);
    p.build();
    const int first = system == 0 ? kCase1Row : kRoofRow, last = system == 0 ? 38 : 41;
    const int col = system == 0 ? 9 : 10;
    for (int r = first; r <= last; ++r) EXPECT_EQ(p.num(r, col), 0.0) << system << " row " << r;
  }
}

}  // namespace
