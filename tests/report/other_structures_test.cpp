// Reports of other structures (solid walls and signs, chimneys and tanks, open signs and lattice
// frameworks, trussed towers, the special case) on the built-in project data, checked against
// values read here from ASCE 7-05 Figs. 6-20 to 6-23 and Eq. 6-15 / 6-28, not from the
// workbook's own tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "asce7.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "ui/services.h"

using tolvane::workbook::Book;
namespace data = tolvane::data;

namespace {

constexpr double kV = 90;

struct Project {
  std::unique_ptr<Book> wind = data::BuildWindDataBook(true);
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;

  explicit Project(int table, int gust = 0) {
    set("System", 2), set("Structure", 0), set("Table", table), set("GustType", gust);
    set("Exposure", asce7::C), set("Category", 1), set("WindSpeed", kV), set("Kd", 1);
  }
  void set(const char* name, double v) {
    data::SetNamedSingle(*wind, name, static_cast<float>(v), messages);
  }
  void setText(const char* name, const std::string& t) {
    data::SetNamedText(*wind, name, t, messages);
  }
  void build() {
    tolvane::report::CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
  }

  double num(int sheet, int row, int col) const {
    const auto v = report.value(sheet, row, col);
    EXPECT_TRUE(v.isNumber()) << report.sheetName(sheet) << " R" << row << "C" << col << ": "
                              << v.toString();
    return v.asNumber();
  }
  double named(const char* name) const {
    const auto r = report.nameRange(name);
    return num(r.sheet, r.row1, r.col1);
  }
  // A cell of the row `i` (0-based) of the per-interval pressure table.
  double pressureRow(int i, int col) const {
    const auto r = report.nameRange("Start");
    return num(r.sheet, r.row1 + i, col);
  }
  double forcesRow(int i, int col) const {
    const auto r = report.nameRange("Start2");
    return num(r.sheet, r.row1 + i, col);
  }
  // Line `k` of the totals under the forces table of `n` intervals ("Total Area" first): its
  // label, and its value in column D.
  std::string totalLabel(int n, int k) const {
    const auto r = report.nameRange("Start2");
    return report.value(r.sheet, r.row1 + n + 3 + k, 2).asText();
  }
  double total(int n, int k) const {
    const auto r = report.nameRange("Start2");
    return num(r.sheet, r.row1 + n + 3 + k, 4);
  }
  // No cell of any page holds an error value.
  void expectNoErrors() const {
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (int r = 1; r <= report.lastUsedRow(s); ++r)
        for (int c = 1; c <= report.lastUsedCol(s); ++c)
          EXPECT_FALSE(report.value(s, r, c).isError())
              << report.sheetName(s) << " R" << r << "C" << c << " " << report.entryText(s, r, c);
  }
};

// qz of Eq. 6-15 in exposure C, V = 90 mph, I = 1, at height z (15 ft floor).
double Qz(double z, double kd) { return asce7::qz(asce7::Kz(z, asce7::C), 1, kd, kV, 1.0); }

double Near(double expected) { return std::abs(expected) * 1e-4 + 1e-6; }

// ---- Fig. 6-20 ----

// Cf of cases A and B, read from the figure: rows s/h (1, 0.9, 0.7, 0.5, 0.3, 0.2, <= 0.16),
// columns B/s (<= 0.05 ... >= 45).
double SignCaseAB(double bs, double sh) {
  const double cols[] = {0.05, 0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 30, 45};
  const double rows[] = {0.16, 0.2, 0.3, 0.5, 0.7, 0.9, 1.0};
  const double t[7][12] = {
      {1.95, 1.90, 1.85, 1.85, 1.80, 1.80, 1.85, 1.85, 1.85, 1.90, 1.90, 1.95},
      {1.95, 1.90, 1.85, 1.80, 1.80, 1.80, 1.80, 1.80, 1.85, 1.90, 1.90, 1.95},
      {1.95, 1.90, 1.85, 1.80, 1.80, 1.80, 1.80, 1.80, 1.80, 1.85, 1.85, 1.85},
      {1.95, 1.85, 1.80, 1.75, 1.75, 1.70, 1.70, 1.70, 1.70, 1.70, 1.70, 1.75},
      {1.90, 1.85, 1.75, 1.70, 1.65, 1.60, 1.60, 1.55, 1.55, 1.55, 1.55, 1.55},
      {1.85, 1.75, 1.70, 1.60, 1.55, 1.50, 1.45, 1.45, 1.40, 1.40, 1.40, 1.40},
      {1.80, 1.70, 1.65, 1.55, 1.45, 1.40, 1.35, 1.35, 1.30, 1.30, 1.30, 1.30}};
  auto bracket = [](const double* keys, int n, double x, int& i, double& f) {
    x = std::clamp(x, keys[0], keys[n - 1]);
    i = 0;
    while (i < n - 2 && x > keys[i + 1]) ++i;
    f = (x - keys[i]) / (keys[i + 1] - keys[i]);
  };
  int ci, ri;
  double cf, rf;
  bracket(cols, 12, bs, ci, cf);
  bracket(rows, 7, sh, ri, rf);
  auto at = [&](int r) { return t[r][ci] + (t[r][ci + 1] - t[r][ci]) * cf; };
  return at(ri) + (at(ri + 1) - at(ri)) * rf;
}

struct Sign {
  double B, h, s, eps, Lr;
};

void BuildSign(Project& p, const Sign& g) {
  p.set("SignHorzDim", g.B), p.set("SignHeight", g.h), p.set("SignVertDim", g.s);
  p.set("RatioOfSolidAreaToGrossArea", g.eps), p.set("HorzDimOfReturnCorner", g.Lr);
  p.build();
}

TEST(SolidSigns, CasesAAndBFromFigure620) {
  struct Case {
    Sign sign;
    double cf;  // Fig. 6-20, before the opening factor
  };
  // B/s 4 at s/h 0.25; B/s 1.5 at s/h 0.9 (between 1.55 and 1.50); B/s 0.05 at s/h 1;
  // B/s 60 (>= 45) at s/h 0.1 (the 0.16 row).
  const Case cases[] = {{{20, 20, 5, 1, 0}, 1.80},
                        {{27, 20, 18, 1, 0}, 1.525},
                        {{0.5, 10, 10, 1, 0}, 1.80},
                        {{60, 10, 1, 1, 0}, 1.95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sign.B);
    Project p(3);
    BuildSign(p, c.sign);
    p.expectNoErrors();
    const double bs = c.sign.B / c.sign.s, sh = c.sign.s / c.sign.h;
    EXPECT_NEAR(SignCaseAB(bs, sh), c.cf, 1e-9) << "the test's own reading";
    const double qh = Qz(c.sign.h, 0.85);
    EXPECT_NEAR(p.num(3, 26, 7), qh, Near(qh)) << "qh at the sign's top";
    EXPECT_NEAR(p.num(3, 26, 8), c.cf, 1e-6) << "Cf";
    const double pr = asce7::WithMinimum(qh * 0.85 * c.cf, 10);
    EXPECT_NEAR(p.num(3, 26, 9), pr, Near(pr)) << "p";
    const double F = pr * c.sign.B * c.sign.s;
    EXPECT_NEAR(p.num(3, 26, 10), F, Near(F)) << "F = p As";
    // Case C (rows 28 to 39) shows only from B/s = 2 on.
    EXPECT_EQ(p.report.rowHidden(3, 28) && p.report.rowHidden(3, 39), bs < 2);
  }
}

TEST(SolidSigns, CaseCRegionsWithReductionsAndOpenings) {
  // B/s 12 and s/h 0.9 > 0.8: Case C between the B/s 10 and 13 columns, times (1.8 - s/h);
  // the solid fraction 0.9 multiplies every coefficient by 1 - (1 - e)^1.5.
  {
    const Sign sign{216, 20, 18, 0.9, 0};
    Project p(3);
    BuildSign(p, sign);
    p.expectNoErrors();
    const double open = 1 - std::pow(0.1, 1.5);
    const double qh = Qz(20, 0.85);
    const double lerp = 2.0 / 3.0;  // 12 between 10 and 13
    // 0 to s, s to 2s, 2s to 3s, 3s to 4s, 4s to 5s, 5s to 10s, > 10s. At B/s 10 the figure has
    // one value for 3s to 10s and no region beyond 10s.
    const double at10[] = {3.75, 2.45, 1.85, 0.95, 0.95, 0.95, 0.55};
    const double at13[] = {4.00, 2.60, 2.00, 1.50, 1.35, 0.90, 0.55};
    const double widths[] = {1, 1, 1, 1, 1, 5, 2};  // in s: "5s to 10s" 5 s, "> 10s" B/s - 10
    double sum = 0;
    for (int i = 0; i < 7; ++i) {
      const int row = 31 + i;
      const double cf = (at10[i] + (at13[i] - at10[i]) * lerp) * (1.8 - 0.9) * open;
      EXPECT_NEAR(p.num(3, row, 8), cf, 1e-6) << "Cf region " << i;
      const double pr = asce7::WithMinimum(qh * 0.85 * cf, 10);
      EXPECT_NEAR(p.num(3, row, 9), pr, Near(pr)) << "p region " << i;
      const double F = pr * widths[i] * sign.s * sign.s;
      EXPECT_NEAR(p.num(3, row, 10), F, Near(F)) << "F region " << i;
      sum += F;
    }
    EXPECT_NEAR(p.num(3, 39, 10), sum, Near(sum)) << "Sum =";
    // Cases A and B at s/h 0.9, B/s 12: 1.40, with the opening factor only.
    EXPECT_NEAR(p.num(3, 26, 8), 1.40 * open, 1e-6);
    EXPECT_FALSE(p.report.rowHidden(3, 28));
  }

  // B/s 3: regions beyond 3s show empty, the last shown one is 2s to 3s.
  Project q(3);
  BuildSign(q, {15, 20, 5, 1, 0});
  EXPECT_EQ(q.report.value(3, 33, 2).asText(), "2s to 3s");
  for (int row = 34; row <= 37; ++row) EXPECT_EQ(q.report.value(3, row, 2).asText(), "");
  // Fig. 6-20 at B/s 3: 2.60, 1.70, 1.15.
  EXPECT_NEAR(q.num(3, 31, 8), 2.60, 1e-6);
  EXPECT_NEAR(q.num(3, 33, 8), 1.15, 1e-6);
}

TEST(SolidSigns, ReturnCornerReducesTheFirstRegion) {
  // B/s 50 (the >= 45 column), s/h 0.5: 0 to s 4.30, times 0.75 at Lr/s = 1; the other
  // regions keep their values (s to 2s 2.55).
  {
    Project p(3);
    BuildSign(p, {250, 10, 5, 1, 5});
    EXPECT_NEAR(p.num(3, 31, 8), 4.30 * 0.75, 1e-6);
    EXPECT_NEAR(p.num(3, 32, 8), 2.55, 1e-6);
  }
  Project q(3);
  BuildSign(q, {250, 10, 5, 1, 0});
  EXPECT_NEAR(q.num(3, 31, 8), 4.30, 1e-6);
}

// The gust effect factor of a wall or sign uses the sign's own dimensions (h = height to the
// top, B = horizontal dimension, L = depth), not the building's on page 1; a sign 0.3 ft deep
// is accepted. Rigid, complete analysis: Eqs. 6-4 to 6-7 with h 20, B 40 in exposure C
// (z = max(0.6 x 20, 15) = 15 ft). Flexible: Eqs. 6-8 to 6-14 with L 0.3 and n1 2 Hz.
TEST(SolidSigns, GustFactorTakesTheSignsOwnDimensions) {
  for (int gust : {1, 2}) {
    SCOPED_TRACE(gust);
    Project p(3, gust);
    p.set("Height", 60), p.set("Width", 100), p.set("Depth", 0.3);
    p.set("Frequency", 2), p.set("Damping", 0.02);
    const Sign sign{40, 20, 10, 1, 0};
    BuildSign(p, sign);
    ASSERT_TRUE(p.messages.records.empty()) << p.messages.records[0].text;
    p.expectNoErrors();
    const asce7::GustInputs own{asce7::C, 20, 40, 0.3, kV, 2, 0.02};
    const double g = gust == 1 ? asce7::Grigid(own) : asce7::Gf(own);
    // The building's dimensions (h 60, B 100) gave a smaller factor.
    const asce7::GustInputs building{asce7::C, 60, 100, 0.3, kV, 2, 0.02};
    EXPECT_GT(std::abs(g - (gust == 1 ? asce7::Grigid(building) : asce7::Gf(building))), 0.005);
    EXPECT_NEAR(p.named("Gust"), g, 1e-4);
    EXPECT_NEAR(p.named("Height"), 20, 1e-9);
    EXPECT_NEAR(p.named("Width"), 40, 1e-9);
    EXPECT_NEAR(p.named("Depth"), 0.3, 1e-6);
    // p = qh G Cf with qh at the sign's top.
    const double pr = asce7::WithMinimum(Qz(20, 0.85) * g * p.num(4, 26, 8), 10);
    EXPECT_NEAR(p.num(4, 26, 9), pr, Near(pr));
  }
  // A depth under 1 ft is a building's or chimney's input error still.
  Project c(4);
  c.set("Depth", 0.3);
  c.build();
  ASSERT_EQ(c.messages.records.size(), 1u);
  EXPECT_NE(c.messages.records[0].text.find("Depth L (ft) = 0.3 (must be at least 1"),
            std::string::npos);
  Project w(3);
  w.set("Depth", 0);
  w.build();
  ASSERT_EQ(w.messages.records.size(), 1u);
  EXPECT_NE(w.messages.records[0].text.find("Depth L of the wall or sign (ft) = 0 (must be "
                                            "greater than 0"),
            std::string::npos);
}

// ---- Fig. 6-21 ----

// Columns of the chimney pressure table: D, D sqrt(qz), Cf, p.
constexpr int kDia = 9, kDSqrtQz = 10, kChimneyCf = 11, kChimneyP = 12;

TEST(Chimneys, EveryCrossSectionAtFigureRatiosAndBeyond) {
  // Height 100 ft in five 20 ft intervals, top first; D per interval gives h/D 1, 7, 25, then
  // 50 and 0.5: outside the figure's columns the end values hold (at 50 the value at 25, at
  // 0.5 the value at 1). D sqrt(qz) is above 2.5 on every row (qz about 20 psf, D >= 2 ft).
  const double D[] = {100, 100.0 / 7, 4, 2, 200};
  const double hd[] = {1, 7, 25, 50, 0.5};
  // Fig. 6-21, Cf at h/D = 1, 7, 25.
  const double fig[7][3] = {{1.3, 1.4, 2.0}, {1.0, 1.1, 1.5}, {1.0, 1.2, 1.4}, {0.5, 0.6, 0.7},
                            {0.7, 0.8, 0.9}, {0.8, 1.0, 1.2}, {0.7, 0.8, 1.2}};
  const double tops[] = {100, 80, 60, 40, 20};
  for (int x = 0; x < 7; ++x) {
    SCOPED_TRACE(x);
    Project p(4);
    p.set("Height", 100), p.set("Interval", 4), p.set("Table67", x);
    p.setText("Table67Dia", "100,14.285714285714286,4,2,200,");
    p.build();
    p.expectNoErrors();
    const double kd = x <= 1 ? 0.90 : 0.95;  // Table 6-4: square 0.90, round and hexagonal 0.95
    const double cf[] = {fig[x][0], fig[x][1], fig[x][2], fig[x][2], fig[x][0]};
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(p.pressureRow(i, kDia), D[i], 1e-9) << "D pasted, row " << i;
      const double q = Qz(tops[i], kd);
      EXPECT_NEAR(p.pressureRow(i, 8), q, Near(q));
      EXPECT_NEAR(p.pressureRow(i, kDSqrtQz), D[i] * std::sqrt(q), Near(D[i] * std::sqrt(q)));
      EXPECT_NEAR(p.pressureRow(i, kChimneyCf), cf[i], 1e-6) << "Cf at h/D " << hd[i];
      const double pr = asce7::WithMinimum(q * 0.85 * cf[i], 10);
      EXPECT_NEAR(p.pressureRow(i, kChimneyP), pr, Near(pr)) << "p row " << i;
      // Each band projects its own diameter over its 20 ft.
      EXPECT_NEAR(p.forcesRow(i, 4), D[i] * 20, Near(D[i] * 20)) << "area row " << i;
      const double F = D[i] * 20 * pr;
      EXPECT_NEAR(p.forcesRow(i, 6), F, Near(F)) << "force row " << i;
    }
  }
}

TEST(Chimneys, RooftopFactorOfSection65151) {
  struct Case {
    double height;
    int use;
    double afbh;
    double factor;
  };
  // 1.9 up to Af/Bh 0.1, down to 1.0 at Af/Bh 1; only on buildings up to 60 ft.
  const Case cases[] = {{40, 1, 0.05, 1.9},
                        {40, 1, 0.5, 1.5},
                        {60, 1, 1.0, 1.0},
                        {40, 0, 0.05, 1.0},
                        {60.5, 1, 0.05, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afbh);
    Project p(4);
    p.set("Height", c.height), p.set("Interval", 4), p.set("Use_6_5_15_1", c.use);
    p.set("AfBhRatio", c.afbh);
    p.setText("Table67Dia", "10,10,10,");
    p.build();
    EXPECT_NEAR(p.named("MultFactor"), c.factor, 1e-6);
    const double area = p.forcesRow(0, 4), pr = p.pressureRow(0, kChimneyP);
    EXPECT_NEAR(p.forcesRow(0, 6), area * pr * c.factor, Near(area * pr * c.factor));
  }
}

// A published worked example: a stack 80 ft high of 3 ft diameter, moderately smooth (h/D
// 26.7), V 90 mph, exposure B, category II, Kd 0.95, flexible with n1 0.907 Hz and damping 0.01
// (Gf 1.122). Fig. 6-21 gives nothing beyond h/D 25: Cf 0.700, and at z = 50 ft
// qz 15.97 psf, p = 15.97 x 1.122 x 0.700 = 12.54 psf. (Extrapolating along the 7-to-25 line
// gave 0.709 and 12.71 psf.)
TEST(Chimneys, PublishedStackBeyondTheFigureTakesTheValueAt25) {
  Project p(4, 2);
  p.set("Structure", 1), p.set("Exposure", asce7::B);
  p.set("Height", 80), p.set("Interval", 3), p.set("Table67", 3);
  p.set("Width", 3), p.set("Depth", 3), p.set("Frequency", 0.907), p.set("Damping", 0.01);
  p.setText("Table67Dia", "3,3,3,3,3,3,3,3,");
  p.build();
  p.expectNoErrors();
  const double gf = asce7::Gf({asce7::B, 80, 3, 3, kV, 0.907, 0.01});
  EXPECT_NEAR(gf, 1.122, 5e-4) << "the example's Gf";
  EXPECT_NEAR(p.named("Gust"), gf, 1e-4);
  // Bands of 10 ft from the top: the fourth one (index 3) ends at 50 ft.
  const double q = asce7::qz(asce7::Kz(50, asce7::B), 1, 0.95, kV, 1.0);
  EXPECT_NEAR(q, 15.97, 0.005);
  EXPECT_NEAR(p.pressureRow(3, 8), q, Near(q));
  EXPECT_NEAR(p.pressureRow(3, kChimneyCf), 0.700, 1e-9);
  EXPECT_NEAR(p.pressureRow(3, kChimneyP), 12.54, 0.005);
  EXPECT_NEAR(p.pressureRow(3, kChimneyP), q * gf * 0.7, 1e-3);
}

// Round sections take their surface's row only where D sqrt(qz) > 2.5; at 2.5 or less every
// surface takes the row 0.7, 0.8, 1.2 (h/D 1, 7, 25). Height 5 ft (qz at the 15 ft floor:
// Kz 0.849, qz = 0.00256 x 0.849 x 0.95 x 90^2 = 16.72 psf, sqrt 4.089).
TEST(Chimneys, RoundSectionsBelowDSqrtQz25TakeTheRowForAllSurfaces) {
  struct Case {
    int section;  // 3 smooth, 4 rough, 5 very rough
    double height, dia;
    double cf;  // Fig. 6-21 at h/D 10
  };
  const Case cases[] = {
      // D 0.5: D sqrt(qz) 2.04, all surfaces: 0.8 + 0.4 x 3/18 = 0.8667 (the smooth row gave
      // 0.6167).
      {3, 5, 0.5, 0.8 + 0.4 * 3 / 18},
      {4, 5, 0.5, 0.8 + 0.4 * 3 / 18},
      {5, 5, 0.5, 0.8 + 0.4 * 3 / 18},
      // D 1: D sqrt(qz) 4.09, the surface's own row: smooth 0.6 + 0.1 x 3/18, very rough
      // 1.0 + 0.2 x 3/18.
      {3, 10, 1.0, 0.6 + 0.1 * 3 / 18},
      {5, 10, 1.0, 1.0 + 0.2 * 3 / 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.section) + " D " + std::to_string(c.dia));
    Project p(4);
    p.set("Height", c.height), p.set("Interval", 4), p.set("Table67", c.section);
    p.setText("Table67Dia", std::to_string(c.dia) + ",");
    p.build();
    p.expectNoErrors();
    const double q = Qz(15, 0.95);
    EXPECT_NEAR(q, 16.72, 0.005);
    EXPECT_NEAR(p.pressureRow(0, kDSqrtQz), c.dia * std::sqrt(q), 1e-6);
    EXPECT_NEAR(p.pressureRow(0, kChimneyCf), c.cf, 1e-6);
  }
}

// A chimney of 8 ft diameter, 100 ft high, in a project whose outline is 100 ft wide: each band
// projects 8 ft x 20 ft = 160 sq ft, 800 sq ft in all (the outline's 100 ft x 100 ft gave
// 10,000 sq ft and 12.5 times the base shear). Square, wind normal to face, h/D 12.5:
// Cf = 1.4 + 0.6 x 5.5/18 = 1.5833; Kd 0.90.
TEST(Chimneys, BandAreasAreTheDiameterTimesTheBandHeight) {
  Project p(4);
  p.set("Height", 100), p.set("Width", 100), p.set("Interval", 4), p.set("Table67", 0);
  p.setText("Table67Dia", "8,8,8,8,8,");
  p.build();
  p.expectNoErrors();
  const double cf = 1.4 + 0.6 * 5.5 / 18;
  double shear = 0, moment = 0;
  for (int i = 0; i < 5; ++i) {
    const double top = 100 - 20 * i;
    const double pr = asce7::WithMinimum(Qz(top, 0.90) * 0.85 * cf, 10);
    EXPECT_NEAR(p.forcesRow(i, 4), 160, 1e-9) << "area row " << i;
    shear += 160 * pr;
    moment += 160 * pr * (top - 10);
  }
  EXPECT_NEAR(p.forcesRow(4, 7), shear, Near(shear)) << "base shear";
  EXPECT_NEAR(p.forcesRow(4, 9), moment, Near(moment)) << "base moment";
  // The totals under the table: area 800 sq ft, the base shear.
  EXPECT_EQ(p.totalLabel(5, 0), "Total Area");
  EXPECT_NEAR(p.total(5, 0), 800, 1e-9);
  EXPECT_EQ(p.totalLabel(5, 1), "Base Shear");
  EXPECT_NEAR(p.total(5, 1), shear, Near(shear));
}

// ---- Fig. 6-22 ----

TEST(OpenSigns, FlatAndRoundMembersOnBothSidesOfDSqrtQz) {
  // Fig. 6-22 by e < 0.1, 0.1 to 0.29, 0.3 to 0.7: flat-sided; round with D sqrt(qz) <= 2.5;
  // round with D sqrt(qz) > 2.5.
  const double eps[] = {0.05, 0.2, 0.5};
  const double flat[] = {2.0, 1.8, 1.6}, roundLow[] = {1.2, 1.3, 1.5},
               roundHigh[] = {0.8, 0.9, 1.1};
  for (int pressureUnit : {0, 1}) {
    for (int k = 0; k < 3; ++k) {
      for (int shape = 0; shape < 3; ++shape) {
        SCOPED_TRACE(std::to_string(eps[k]) + " shape " + std::to_string(shape));
        Project p(5);
        p.set("Height", 40), p.set("Interval", 4), p.set("Pressure", pressureUnit);
        p.set("Table69Ratio", eps[k]), p.set("Table69Shape", shape == 0 ? 0 : 1);
        // qz is about 15 to 17 psf here: D 0.5 ft gives D sqrt(qz) about 2; 1 ft about 4.
        const double dia = shape == 2 ? 1.0 : 0.5;
        p.set("Table69Dia", dia);
        p.build();
        p.expectNoErrors();
        const double unit = pressureUnit == 1 ? 0.001 : 1;
        for (int i = 0; i < 2; ++i) {
          const double q = Qz(i == 0 ? 40 : 20, 0.85);
          ASSERT_EQ(dia * std::sqrt(q) > 2.5, shape == 2);
          const double cf = shape == 0 ? flat[k] : shape == 1 ? roundLow[k] : roundHigh[k];
          EXPECT_NEAR(p.pressureRow(i, 10), cf, 1e-9) << "Cf row " << i;
          const double pr = asce7::WithMinimum(q * 0.85 * cf, 10) * unit;
          EXPECT_NEAR(p.pressureRow(i, 11), pr, Near(pr)) << "p row " << i;
        }
      }
    }
  }
}

// The force on an open sign, lattice framework or trussed tower acts on the solid area
// Af = e x gross area: a project 40 ft high and 30 ft wide (an outline never drawn is the
// rectangle of Width and Height) has two 20 ft bands of 600 sq ft gross; at e 0.2 each has
// Af = 120 sq ft, and the forces are a fifth of p x 600 (what the gross area gave).
TEST(OpenFrameworks, ForcesActOnTheSolidAreaOfEachBand) {
  for (int table : {5, 6}) {
    SCOPED_TRACE(table);
    Project p(table);
    p.set("Height", 40), p.set("Width", 30), p.set("Interval", 4);
    p.set("Table69Ratio", 0.2), p.set("Table69Shape", 0);
    p.setText("Table610Ratios", "0.2,0.2,");
    p.set("Table610Cross", 0), p.set("Table610Shape", 0), p.set("Table610Dir", 0);
    p.build();
    p.expectNoErrors();
    // Fig. 6-22, flat-sided members, e 0.1 to 0.29: 1.8. Fig. 6-23, square tower, normal wind:
    // 4.0 x 0.04 - 5.9 x 0.2 + 4.0 = 2.98.
    const double cf = table == 5 ? 1.8 : 2.98;
    double shear = 0, moment = 0;
    for (int i = 0; i < 2; ++i) {
      const double top = 40 - 20 * i;
      const double pr = asce7::WithMinimum(Qz(top, 0.85) * 0.85 * cf, 10);
      EXPECT_NEAR(p.forcesRow(i, 4), 600, 1e-6) << "gross area";
      EXPECT_NEAR(p.forcesRow(i, 5), 0.2, 1e-6) << "e";
      EXPECT_NEAR(p.forcesRow(i, 6), 120, 1e-4) << "Af";
      EXPECT_NEAR(p.forcesRow(i, 7), pr, Near(pr)) << "p";
      EXPECT_NEAR(p.forcesRow(i, 8), 120 * pr, Near(120 * pr)) << "force";
      shear += 120 * pr;
      moment += 120 * pr * (top - 10);
    }
    EXPECT_NEAR(p.forcesRow(1, 9), shear, Near(shear)) << "base shear";
    EXPECT_NEAR(p.forcesRow(1, 11), moment, Near(moment)) << "base moment";
    // Totals: gross area, Af, base shear, base moment.
    EXPECT_NEAR(p.total(2, 0), 1200, 1e-4);
    EXPECT_EQ(p.totalLabel(2, 1), "Total Af");
    EXPECT_NEAR(p.total(2, 1), 240, 1e-4);
    EXPECT_EQ(p.totalLabel(2, 2), "Base Shear");
    EXPECT_NEAR(p.total(2, 2), shear, Near(shear));
  }
}

// A sign whose openings are less than 30 % of its gross area (e 0.7 or more) is a solid sign:
// the open-sign report refuses it, names the solid signs' figure and is cleared.
TEST(OpenSigns, SolidityOf07OrMoreIsRefusedAsASolidSign) {
  struct Case {
    double ratio;
    bool refused;
  };
  const Case cases[] = {{0.9, true}, {0.7, true}, {double(0.7f), true}, {0.69, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    Project p(5);
    p.set("Height", 40), p.set("Interval", 4);
    p.set("Table69Ratio", 0.2);
    p.build();
    ASSERT_GT(p.report.lastUsedRow(1), 0);
    p.set("Table69Ratio", c.ratio);
    p.build();
    if (!c.refused) {
      EXPECT_TRUE(p.messages.records.empty());
      EXPECT_NEAR(p.pressureRow(0, 10), 1.6, 1e-9) << "Fig. 6-22, flat, e 0.3 to 0.7";
      continue;
    }
    ASSERT_EQ(p.messages.records.size(), 1u);
    const std::string& text = p.messages.records[0].text;
    EXPECT_NE(text.find("e of the open sign = " + std::string(c.ratio > 0.8 ? "0.9" : "0.7") +
                        " (must be greater than 0 and less than 0.7"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Figure 6-20"), std::string::npos) << text;
    EXPECT_EQ(p.report.lastUsedRow(1), 0) << "the report is cleared";
  }
  // A solid sign's report is not affected by the open sign's ratio.
  Project q(3);
  q.set("Table69Ratio", 0.9);
  q.build();
  EXPECT_TRUE(q.messages.records.empty());
}

// ---- Fig. 6-23 ----

TEST(TrussedTowers, SquareAndTriangleFlatAndRoundNormalAndDiagonal) {
  const double eps[] = {0.1, 0.2, 0.45};
  for (int cross = 0; cross < 2; ++cross)
    for (int shape = 0; shape < 2; ++shape)
      for (int dir = 0; dir < 2; ++dir) {
        SCOPED_TRACE(std::to_string(cross) + std::to_string(shape) + std::to_string(dir));
        Project p(6);
        p.set("Height", 60), p.set("Interval", 4);
        p.set("Table610Cross", cross), p.set("Table610Shape", shape), p.set("Table610Dir", dir);
        p.setText("Table610Ratios", "0.1,0.2,0.45,");
        p.build();
        p.expectNoErrors();
        for (int i = 0; i < 3; ++i) {
          const double e = eps[i];
          // Fig. 6-23: 4.0e^2 - 5.9e + 4.0 square, 3.4e^2 - 4.7e + 3.4 triangle; diagonal wind
          // on a square tower times 1 + 0.75e up to 1.2; round members times 0.51e^2 + 0.57 up
          // to 1.0.
          double cf = cross == 0 ? 4.0 * e * e - 5.9 * e + 4.0 : 3.4 * e * e - 4.7 * e + 3.4;
          if (cross == 0 && dir == 1) cf *= std::min(1.2, 1 + 0.75 * e);
          if (shape == 1) cf *= std::min(1.0, 0.51 * e * e + 0.57);
          EXPECT_NEAR(p.pressureRow(i, 9), e, 1e-12);
          EXPECT_NEAR(p.pressureRow(i, 10), cf, 1e-9) << "Cf at e " << e;
          const double q = Qz(60 - 20 * i, 0.85);
          const double pr = asce7::WithMinimum(q * 0.85 * cf, 10);
          EXPECT_NEAR(p.pressureRow(i, 11), pr, Near(pr));
        }
        if (cross == 0 && shape == 0 && dir == 1) {
          EXPECT_NEAR(p.pressureRow(1, 10), 3.427, 1e-9) << "2.98 x 1.15";
        }
      }
}

// ---- the special case ----

TEST(SpecialCase, UserAreasCoefficientsAndKdWithANegativeCf) {
  Project p(7);
  p.set("Height", 60), p.set("Interval", 4);
  p.setText("TableSpecialProjAreas", "10,20,30,");
  p.setText("TableSpecialCoefficients", "1.2,-0.3,-1.5,");
  data::SetNamedSingle(*p.wind, "$B$115", 0.9f, tolvane::ui::silentMessages());
  p.build();
  p.expectNoErrors();
  const double cf[] = {1.2, -0.3, -1.5}, area[] = {10, 20, 30};
  double shear = 0;
  for (int i = 0; i < 3; ++i) {
    const double q = Qz(60 - 20 * i, 0.9);
    EXPECT_NEAR(p.pressureRow(i, 8), q, Near(q));
    // A negative p keeps its sign under the minimum: -0.3 gives about -4 psf, reported -10.
    const double pr = asce7::WithMinimum(q * 0.85 * cf[i], 10);
    EXPECT_NEAR(p.pressureRow(i, 10), pr, Near(pr)) << "p row " << i;
    EXPECT_NEAR(p.forcesRow(i, 4), area[i], 1e-9);
    EXPECT_NEAR(p.forcesRow(i, 6), area[i] * pr, Near(area[i] * pr));
    shear += area[i] * pr;
  }
  EXPECT_NEAR(p.pressureRow(1, 10), -10, 1e-9);
  EXPECT_NEAR(p.forcesRow(2, 7), shear, Near(shear)) << "base shear at the bottom row";

  // Kd left empty counts 1.
  data::SetNamedText(*p.wind, "$B$115", "", tolvane::ui::silentMessages());
  p.build();
  EXPECT_NEAR(p.named("Kd"), 1.0, 1e-12);
}

// Lists shorter than the intervals: their last value fills the rows below, and one warning
// names both lists.
TEST(SpecialCase, ShortListsAreWarnedAboutInOneMessage) {
  Project p(7);
  p.set("Height", 60), p.set("Interval", 4);  // three intervals
  p.setText("TableSpecialProjAreas", "1.00,");
  p.setText("TableSpecialCoefficients", "1.00,");
  p.build();
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].title, "Warning");
  EXPECT_EQ(p.messages.records[0].text,
            "The lists of force coefficients and projected areas hold 1 value each for 3 height "
            "intervals; the last value of a shorter list is used for the remaining intervals.");
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.forcesRow(i, 4), 1.0, 1e-9) << i;
  // Of different lengths: each list says how many values it holds.
  p.messages.records.clear();
  p.setText("TableSpecialProjAreas", "1,2,3,4,");
  p.build();
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].text,
            "The list of force coefficients holds 1 value and the list of projected areas holds 4 "
            "values for 3 height intervals; the last value of a shorter list is used for the "
            "remaining intervals; the values beyond the last interval are not used.");
}

// ---- the three gust variants of every kind ----

TEST(OtherStructures, EveryGustVariantUsesItsOwnGustFactor) {
  // The structure's height, width and depth; a wall or sign its own (the built-in sign: h 20 ft,
  // B 20 ft) with the project's depth.
  const asce7::GustInputs g{asce7::C, 60, 100, 100, kV, 0.2, 0.01};
  const asce7::GustInputs sign{asce7::C, 20, 20, 100, kV, 0.2, 0.01};
  for (int table = 3; table <= 7; ++table)
    for (int gust = 0; gust < 3; ++gust) {
      const asce7::GustInputs& own = table == 3 ? sign : g;
      const double gusts[] = {0.85, asce7::Grigid(own), asce7::Gf(own)};
      SCOPED_TRACE(std::to_string(table) + "/" + std::to_string(gust));
      Project p(table, gust);
      p.set("Height", 60), p.set("Interval", 4);
      p.build();
      ASSERT_GT(p.report.sheetCount(), 2)
          << (p.messages.records.empty() ? std::string() : p.messages.records[0].text);
      p.expectNoErrors();
      EXPECT_NEAR(p.named("Gust"), gusts[gust], 1e-4);
      const std::string structure = p.report.value(1, 14, 4).asText();
      EXPECT_EQ(structure, gust == 2 ? "Flexible Structures" : "Rigid Structures");
      if (table == 3) continue;
      // p = qz G Cf on the first row, with the minimum.
      const int pCol = table == 7 ? 10 : table == 4 ? kChimneyP : 11;
      const double pr =
          asce7::WithMinimum(p.pressureRow(0, 8) * gusts[gust] * p.pressureRow(0, pCol - 1), 10);
      EXPECT_NEAR(p.pressureRow(0, pCol), pr, Near(pr));
    }
}

}  // namespace
