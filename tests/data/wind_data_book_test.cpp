// The built-in project data workbook: structure, the template manifest, and the derived
// quantities checked against values worked out by hand from ASCE 7-05.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "data/coefficient_tables.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "ui/messages.h"
#include "workbook/book.h"

using namespace tolvane;
using namespace tolvane::data;
using workbook::Book;
using workbook::Value;

namespace {

class WindDataBookTest : public ::testing::Test {
 protected:
  void SetUp() override { book = BuildWindDataBook(); }

  void Set(const std::string& name, double v) {
    int s, r, c;
    ASSERT_TRUE(ResolveNamedCell(*book, name, s, r, c)) << name;
    book->setNumber(s, r, c, v);
  }
  Value Cell(const std::string& sheet, const std::string& address) {
    int r, c;
    EXPECT_TRUE(ParseCellRef(address, r, c)) << address;
    return book->value(book->sheetIndex(sheet), r, c);
  }
  Value Named(const std::string& name) {
    int s, r, c;
    EXPECT_TRUE(ResolveNamedCell(*book, name, s, r, c)) << name;
    return book->value(s, r, c);
  }
  double Num(const std::string& name) {
    const Value v = Named(name);
    EXPECT_TRUE(v.isNumber()) << name << " = " << v.toString();
    return v.asNumber();
  }
  double Num(const std::string& sheet, const std::string& address) {
    const Value v = Cell(sheet, address);
    EXPECT_TRUE(v.isNumber()) << sheet << "!" << address << " = " << v.toString();
    return v.asNumber();
  }

  std::unique_ptr<Book> book;
};

}  // namespace

TEST_F(WindDataBookTest, TitleSheetsObjectsAndPageSetup) {
  EXPECT_EQ(book->title(), "WindData");
  ASSERT_EQ(book->sheetCount(), 7);
  const char* names[] = {"Sheet1", "Sheet2", "Sheet3", "Sheet7", "Sheet4", "Sheet5", "Sheet6"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(book->sheetName(i + 1), names[i]);
  EXPECT_EQ(book->dropDowns().size(), 22u);
  const int order = book->dropDownIdByName("oOrder");
  ASSERT_NE(order, 0);
  const workbook::DropDown* d = book->dropDown(order);
  EXPECT_EQ(d->linkRow, 34);
  EXPECT_EQ(d->linkCol, 2);
  EXPECT_EQ(d->selection, 1);  // "0 - Descending", the built-in Order 0
  EXPECT_EQ(book->pageSetup(1).header, "&F");
  EXPECT_EQ(book->pageSetup(4).header, "&A");
  EXPECT_EQ(book->pageSetup(7).footer, "Page &P");
  // The structure outline: a closed 50 x 60 rectangle.
  EXPECT_EQ(book->lastUsedRow(2), 5);
  EXPECT_EQ(book->value(2, 3, 1).asNumber(), 50);
  EXPECT_EQ(book->value(2, 3, 2).asNumber(), 60);
  // The report date shows as a date.
  const std::string date = book->shownText(1, 8, 2);
  EXPECT_EQ(std::count(date.begin(), date.end(), '/'), 2) << date;
  // Names are found whatever their case.
  EXPECT_EQ(Named("hillname").asText(), "None");
  EXPECT_EQ(Named("U_pressure").asNumber(), 1);
  for (const auto& s : StartupNames()) EXPECT_EQ(book->nameRefText(s.name), s.reference) << s.name;
}

// With the built-in data no formula of the book shows an error value.
TEST_F(WindDataBookTest, EveryFormulaEvaluatesWithoutError) {
  for (const auto& c : GetWindDataLayout().cells) {
    if (c.kind != LayoutCellKind::Formula) continue;
    const Value v = book->value(book->sheetIndex(c.sheet), c.row, c.col);
    EXPECT_FALSE(v.isError()) << c.sheet << "!" << CellRef(c.row, c.col) << " " << c.text << " = "
                              << v.toString();
  }
}

// Every reference a report template makes into the project data resolves, through the book
// registry as the templates do, to a value that is not an error.
TEST_F(WindDataBookTest, ManifestOfTemplateReferences) {
  std::istringstream in(ReadResourceText("winddata/manifest.txt"));
  Book scratch("Scratch", false);
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string name = line.substr(line.find('!') + 1);
    int r, c;
    if (!ParseCellRef(name, r, c) && book->hasName(name)) {
      const workbook::CellRange range = book->nameRange(name);
      if (range.row2 > range.row1 || range.col2 > range.col1) {
        for (int row = range.row1; row <= range.row2; ++row)
          for (int col = range.col1; col <= range.col2; ++col)
            EXPECT_FALSE(book->value(range.sheet, row, col).isError()) << line;
        ++checked;
        continue;
      }
    }
    scratch.setFormula(1, 1, 1, "=[WindData]" + line);
    const Value v = scratch.value(1, 1, 1);
    EXPECT_FALSE(v.isError()) << line << " = " << v.toString();
    ++checked;
  }
  EXPECT_GT(checked, 400);
}

// Topographic factor, Fig. 6-4: K1 = (K1/(H/Lh)) * H/Lh with H/Lh at most 0.5 (then Lh = 2H),
// K2 = 1 - |x|/(mu Lh), K3 = exp(-gamma z/Lh), Kzt = (1 + K1 K2 K3)^2, worked by hand.
TEST_F(WindDataBookTest, TopographicFactor) {
  struct Case {
    int hill, exposure;
    double H, Lh, x, h;
    double k1, k2, k3, kzt;
  };
  const Case cases[] = {
      {0, 2, 80, 200, 50, 30, 0.58, 0.833333, 0.637628, 1.711353},  // ridge, C
      {1, 1, 100, 100, 50, 30, 0.375, 0.9375, 0.687289,
       1.541633},                                              // escarpment downwind, B, H/Lh > 0.5
      {3, 3, 60, 200, 0, 20, 0.345, 1.0, 0.670320, 1.516002},  // 3-D hill, D
      {2, 2, 50, 100, 100, 60, 0.425, 0.333333, 0.223130, 1.064219},   // escarpment upwind, C
      {0, 1, 100, 200, -100, 40, 0.65, 0.666667, 0.548812, 1.532194},  // ridge, B, x upwind
      {3, 2, 200, 400, 700, 60, 0.525, 0.0, 0.548812, 1.0},            // beyond mu Lh: K2 = 0
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.hill * 10 + k.exposure);
    Set("HillType", k.hill);
    Set("Exposure", k.exposure);
    Set("HillHeight", k.H);
    Set("HillLh", k.Lh);
    Set("HillX", k.x);
    Set("Height", k.h);
    EXPECT_NEAR(Num("K1Mult"), k.k1, 1e-6);
    EXPECT_NEAR(Num("K2Mult"), k.k2, 1e-6);
    EXPECT_NEAR(Num("K3_Z"), k.k3, 1e-6);
    EXPECT_NEAR(Num("Kzt"), k.kzt, 1e-6);
    EXPECT_FALSE(Named("IsKztOne").asBoolean());
  }
  // H/Lh 2 uses H/Lh 0.5 and Lh = 2H.
  Set("HillType", 0);
  Set("HillHeight", 200);
  Set("HillLh", 100);
  Set("HillX", 100);
  EXPECT_EQ(Num("HLh"), 0.5);
  EXPECT_EQ(Num("Lh"), 400);
  EXPECT_EQ(Num("XLh"), 0.25);
  EXPECT_EQ(Named("HillName").asText(), "2-D Ridge");
}

TEST_F(WindDataBookTest, TopographicFactorNotApplicable) {
  struct Case {
    int hill, exposure;
    double H, Lh, x;
  };
  const Case cases[] = {
      {0, 2, 15, 100, 10},  // H/Lh below 0.2
      {0, 1, 50, 100, 10},  // exposure B, H below 60 ft
      {1, 2, 14, 50, 10},   // exposure C, H below 15 ft
      {3, 3, 14, 50, 10},   // exposure D, H below 15 ft
      {4, 2, 200, 100, 0},  // no feature, x = 0
      {4, 2, 200, 0, 0},    // no feature, Lh = 0
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.hill * 1000 + k.H);
    Set("HillType", k.hill);
    Set("Exposure", k.exposure);
    Set("HillHeight", k.H);
    Set("HillLh", k.Lh);
    Set("HillX", k.x);
    EXPECT_TRUE(Named("IsKztOne").asBoolean());
    EXPECT_EQ(Num("Kzt"), 1.0);
    EXPECT_EQ(Num("Parapetkzt"), 1.0);
    EXPECT_EQ(Num("DomeKzt"), 1.0);
  }
  EXPECT_EQ(Num("K2Mult"), 0.0);
  EXPECT_EQ(Named("HillName").asText(), "None");
  // Exposure A has no speed-up multiplier.
  Set("HillType", 0);
  Set("Exposure", 0);
  Set("HillHeight", 100);
  Set("HillLh", 200);
  Set("HillX", 0);
  EXPECT_EQ(Num("K1Mult"), 0.0);
  EXPECT_EQ(Num("Kzt"), 1.0);
}

// The parapet and dome factors take K3 at their own elevations.
TEST_F(WindDataBookTest, TopographicFactorAtParapetAndDome) {
  Set("HillType", 0);
  Set("Exposure", 2);
  Set("HillHeight", 80);
  Set("HillLh", 200);
  Set("HillX", 50);
  Set("ParapetElevation", 62);
  Set("DomehD", 40);
  Set("DomeF", 20);
  // K1 0.58, K2 0.833333; K3 = exp(-3 z / 200) at z = 62 and z = 60.
  EXPECT_NEAR(Num("Parapetkzt"),
              std::pow(1 + 0.58 * (1 - 50.0 / 300) * std::exp(-3 * 62 / 200.0), 2), 1e-9);
  EXPECT_NEAR(Num("DomeKzt"), std::pow(1 + 0.58 * (1 - 50.0 / 300) * std::exp(-3 * 60 / 200.0), 2),
              1e-9);
}

TEST_F(WindDataBookTest, InternalPressureByEnclosure) {
  const double expected[4] = {0.0, 0.55, 0.18, 0.18};
  for (int e = 0; e < 4; ++e) {
    Set("Table64", e);
    EXPECT_EQ(Num("GCpiPlus"), expected[e]) << e;
    EXPECT_EQ(Num("GCpiMinus"), -expected[e]) << e;
  }
}

// Unit factors: a pressure in the chosen unit times sq ft gives the chosen force unit, and a
// force times ft the chosen moment unit. 1 ksf = 1000 psf, 1 kip = 1000 lb.
TEST_F(WindDataBookTest, UnitFactorsForEveryCombination) {
  for (int p = 0; p < 2; ++p)
    for (int f = 0; f < 2; ++f)
      for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(p * 100 + f * 10 + m);
        Set("Pressure", p);
        Set("Force", f);
        Set("Moment", m);
        const double psfPerUnit = p ? 1000 : 1, lbPerUnit = f ? 1000 : 1,
                     lbftPerUnit = m ? 1000 : 1;
        EXPECT_DOUBLE_EQ(Num("U_Pressure"), 1 / psfPerUnit);
        EXPECT_DOUBLE_EQ(Num("U_Force"), psfPerUnit / lbPerUnit);
        EXPECT_DOUBLE_EQ(Num("U_Moment"), lbPerUnit / lbftPerUnit);
        EXPECT_EQ(Named("U_Str_Pressure").asText(), p ? "(ksf)" : "(psf)");
        EXPECT_EQ(Named("U_Str_Force").asText(), f ? "(kips)" : "(lbs)");
        EXPECT_EQ(Named("U_Str_Moment").asText(), m ? "(kip-ft)" : "(lb-ft)");
      }
}

TEST_F(WindDataBookTest, MinimumPressure) {
  EXPECT_EQ(Num("MinPressure"), 10);
  Set("UseMinWindPressure", 0);
  EXPECT_EQ(Num("MinPressure"), 0);
}

// Fig. 6-6 roof coefficients (interpolated linearly in angle and h/L; the -1.3 values reduced
// by roof area: 1.0 to 100 sq ft, 0.9 at 250, 0.8 from 1000).
TEST_F(WindDataBookTest, Fig66RoofCoefficients) {
  struct Case {
    double angle, hl, area, wnr1, wnr2, lnr;
  };
  const Case cases[] = {
      {20, 0.25, 150, -0.3, 0.2, -0.6},
      {30, 0.5, 150, -0.2, 0.2, -0.6},
      {12.5, 0.0, 150, -0.6, -0.09, -0.4},
      {10, 0.75, 150, (-0.9 + -1.3 * (1 - 0.1 * 50 / 150)) / 2, -0.18, -0.6},
      {10, 1000, 1000, -1.04, -0.18, -0.7},
      {70, 0.25, 150, 0.0, 0.7, -0.6},  // 0.01 theta from 60 degrees
      {90, 1.0, 150, 0.0, 0.9, -0.6},
      {40, 0.5, 150, -0.1, 0.35, -0.6},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.angle * 1000 + k.hl);
    Set("Figure63WinAng", k.angle);
    Set("Figure63LeeAng", k.angle);
    Set("Figure63HL", k.hl);
    Set("Figure63Area", k.area);
    EXPECT_NEAR(Num("Cp_Figure63WNR1"), k.wnr1, 1e-9);
    EXPECT_NEAR(Num("Cp_Figure63WNR2"), k.wnr2, 1e-9);
    EXPECT_NEAR(Num("Cp_Figure63LNR"), k.lnr, 1e-9);
  }
  // Wind parallel to ridge: h/L 0.25, and h/L >= 1 with the area reduction.
  Set("Figure63HL", 0.25);
  EXPECT_NEAR(Num("Cp_Figure63PR1"), -0.9, 1e-9);
  EXPECT_NEAR(Num("Cp_Figure63PR3"), -0.5, 1e-9);
  EXPECT_NEAR(Num("Cp_Figure63PR4"), -0.3, 1e-9);
  Set("Figure63HL", 2);
  const double reduction[][2] = {{50, 1.0},   {100, 1.0},  {250, 0.9},
                                 {625, 0.85}, {1000, 0.8}, {5000, 0.8}};
  for (const auto& r : reduction) {
    Set("Figure63Area", r[0]);
    EXPECT_NEAR(Num("Cp_Figure63PR1"), -1.3 * r[1], 1e-9) << r[0];
    EXPECT_NEAR(Num("Cp_Figure63PR2"), -0.7, 1e-9);
  }
  Set("Figure63HL", 0.75);
  Set("Figure63Area", 100);
  EXPECT_NEAR(Num("Cp_Figure63PR1"), -1.1, 1e-9);
  EXPECT_NEAR(Num("Cp_Figure63PR3"), -0.6, 1e-9);
}

// Fig. 6-10 GCpf, linear in roof angle between the tabulated angles.
TEST_F(WindDataBookTest, Fig610Coefficients) {
  struct Case {
    double angle;
    double gcpf[8];
  };
  const Case cases[] = {
      {0, {0.40, -0.69, -0.37, -0.29, 0.61, -1.07, -0.53, -0.43}},
      {12.5, {0.465, -0.69, -0.425, -0.36, 0.705, -1.07, -0.61, -0.535}},
      {25, {0.545, -0.24, -0.455, -0.40, 0.745, -0.40, -0.61, -0.56}},
      {40, {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48}},
      {90, {0.56, 0.56, -0.37, -0.37, 0.69, 0.69, -0.48, -0.48}},
  };
  const char* cols[] = {"C134", "D134", "E134", "F134", "G134", "H134", "I134", "J134"};
  for (const auto& k : cases) {
    Set("Figure64Angle", k.angle);
    for (int i = 0; i < 8; ++i)
      EXPECT_NEAR(Num("Sheet3", cols[i]), k.gcpf[i], 1e-9) << k.angle << " zone " << i;
  }
  // The same figure transcribed independently into the coefficient tables agrees.
  const CoefficientTable& t = coefficientTable("fig6-10");
  for (std::size_t r = 0; r < t.rowCount(); ++r) {
    Set("Figure64Angle", t.value(r, 0));
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(Num("Sheet3", cols[i]), t.value(r, 1 + i), 1e-9);
  }
}

// Components and cladding GCp at 10, 100 and 500 sq ft (log-linear between break points).
TEST_F(WindDataBookTest, CladdingCoefficients) {
  const double t10_500 = std::log10(10.0) / std::log10(50.0);  // 100 sq ft between 10 and 500
  struct Case {
    const char* area;
    const char* angleName;
    double angle;
    const char* cell;
    double a10, a100, a500;
  };
  const Case cases[] = {
      {"Figure65AZone4", nullptr, 0, "C147", 1.0, 1.0 - 0.3 * t10_500, 0.7},
      {"Figure65AZone4", nullptr, 0, "D147", -1.1, -1.1 + 0.3 * t10_500, -0.8},
      {"Figure65AZone5", nullptr, 0, "D159", -1.4, -1.4 + 0.6 * t10_500, -0.8},
      {"Figure65BZone1", "Figure65BAngle", 5, "J173", 0.3, 0.2, 0.2},
      {"Figure65BZone1", "Figure65BAngle", 5, "K173", -1.0, -0.9, -0.9},
      {"Figure65BZone2", "Figure65BAngle", 5, "N185", -1.8, -1.1, -1.1},
      {"Figure65BZone3", "Figure65BAngle", 5, "N197", -2.8, -1.1, -1.1},
      {"Figure65BZone3", "Figure65BAngle", 5, "O197", -2.8, -0.8, -0.8},
      {"Figure65BZone1", "Figure65BAngle", 20, "J173", 0.5, 0.3, 0.3},
      {"Figure65BZone3", "Figure65BAngle", 20, "N197", -2.6, -2.0, -2.0},
      {"Figure65BZone2", "Figure65BAngle", 20, "O185", -2.2, -2.2, -2.2},
      {"Figure65BZone3", "Figure65BAngle", 35, "N197", -1.2, -1.0, -1.0},
      {"Figure68Zone4", nullptr, 0, "C341", 0.9, 0.75, 0.6},
      {"Figure68Zone5", nullptr, 0, "D353", -1.8, -1.4, -1.0},
      {"Figure68Zone3", "Figure68Angle", 10, "J391", -3.2, -3.2 + 0.9 * t10_500, -2.3},
      {"Figure68Zone1", "Figure68Angle", 10, "J367", -1.4, -1.4 + 0.5 * t10_500, -0.9},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.area) + " " + k.cell + " at " + std::to_string(k.angle));
    if (k.angleName) Set(k.angleName, k.angle);
    Set(k.area, 10);
    EXPECT_NEAR(Num("Sheet3", k.cell), k.a10, 1e-9);
    Set(k.area, 100);
    EXPECT_NEAR(Num("Sheet3", k.cell), k.a100, 1e-9);
    Set(k.area, 500);
    EXPECT_NEAR(Num("Sheet3", k.cell), k.a500, 1e-9);
  }
  // A parapet of 3 ft or more on a roof of 7 degrees or less: zone 3 takes zone 2's value at
  // zone 3's area.
  Set("Figure65BAngle", 5);
  Set("Figure65BZone3", 10);
  Set("HasParapet", 1);
  Set("ParapetHeight", 3);
  EXPECT_NEAR(Num("Sheet3", "N197"), -1.8, 1e-9);
  // Overhang of zone 1 only up to 10 degrees; the roof of Fig. 6-17 shows no positive value
  // up to 10 degrees.
  Set("Figure68Angle", 10);
  EXPECT_EQ(Cell("Sheet3", "I367").asText(), " ");
}

// Simplified procedure ps30 (Fig. 6-2, exposure B, h = 30 ft, I = 1) at 90 and 130 mph. Each is
// q30 times the zone's GCpf combination, q30 = 0.00256 * 0.7006 * 0.85 * V^2 (12.35 psf at
// 90 mph, 25.76 psf at 130 mph); zone D at 130 mph: -0.32 * 25.76 = -8.2.
TEST_F(WindDataBookTest, SimplifiedMwfrsPressures) {
  struct Case {
    const char* name;
    double at90, at130;
  };
  const Case flat[] = {// roof angle 0 to 5 degrees
                       {"Ps30Zone1LC1", 12.8, 26.8},   {"Ps30Zone2LC1", -6.7, -13.9},
                       {"Ps30Zone3LC1", 8.5, 17.8},    {"Ps30Zone4LC1", -4.0, -8.2},
                       {"Ps30Zone5LC1", -15.4, -32.2}, {"Ps30Zone6LC1", -8.8, -18.3},
                       {"Ps30Zone7LC1", -10.7, -22.4}, {"Ps30Zone8LC1", -6.8, -14.2},
                       {"Ps30Eoh", -21.6, -45.1},      {"Ps30Goh", -16.9, -35.3}};
  Set("SimplifiedAngle", 3);  // evaluated at 5 degrees
  for (const auto& k : flat) {
    Set("WindSpeed", 90);
    EXPECT_NEAR(Num(k.name), k.at90, 1e-9) << k.name;
    Set("WindSpeed", 130);
    EXPECT_NEAR(Num(k.name), k.at130, 1e-9) << k.name;
  }
  // 25 degrees, zone A; speeds between columns interpolate; 172 mph takes the 170 column.
  Set("SimplifiedAngle", 25);
  Set("WindSpeed", 90);
  EXPECT_NEAR(Num("Ps30Zone1LC1"), 16.1, 1e-9);
  Set("WindSpeed", 172);
  EXPECT_NEAR(Num("Ps30Zone1LC1"), 57.5, 1e-9);
  // Load case 2 exists only from 25 degrees on.
  Set("SimplifiedAngle", 20);
  EXPECT_EQ(Named("Ps30Zone1LC2").asText(), "-");
  EXPECT_EQ(Named("PS30Zone5LC2").asText(), "-");
  // At 25 degrees the figure prints load case 2 for E to H only; A to D and the overhangs take
  // load case 1's values (zone A 16.1, Eoh -13.3 at 90 mph), so that 27.5 degrees lies halfway
  // between real values: A (16.1 + 14.4) / 2 = 15.25, Goh (-11.4 - 5.8) / 2 = -8.6, while zone
  // E keeps its own load case 2 values (-2.7 + 5.6) / 2 = 1.45.
  Set("WindSpeed", 90);
  Set("SimplifiedAngle", 25);
  EXPECT_NEAR(Num("Ps30Zone1LC2"), 16.1, 1e-9);
  EXPECT_NEAR(Num("Ps30EohLC2"), -13.3, 1e-9);
  EXPECT_NEAR(Num("PS30Zone5LC2"), -2.7, 1e-9);
  Set("SimplifiedAngle", 27.5);
  EXPECT_NEAR(Num("Ps30Zone1LC2"), 15.25, 1e-9);
  EXPECT_NEAR(Num("Ps30GohLC2"), -8.6, 1e-9);
  EXPECT_NEAR(Num("PS30Zone5LC2"), 1.45, 1e-9);
}

// Simplified procedure pnet30 (Fig. 6-3) at 10 and 100 sq ft, 90 mph: q30 (GCp +/- 0.18) with
// q30 = 12.35 psf; e.g. wall zone 4 at 100 sq ft: 12.35 * (0.8234 + 0.18) = 12.4.
TEST_F(WindDataBookTest, SimplifiedCladdingPressures) {
  Set("WindSpeed", 90);
  struct Case {
    const char* area;
    const char* cell;
    double a10, a100;
  };
  const Case cases[] = {
      {"Zone1Area", "G442", 5.9, 4.7},     {"Zone1Area", "G462", -14.6, -13.3},
      {"Zone2Area", "G502", -24.4, -15.8}, {"Zone3Area", "G542", -36.8, -15.8},
      {"Zone4Area", "G803", 14.6, 12.4},   {"Zone4Area", "G824", -15.8, -13.6},
      {"Zone5Area", "G866", -19.5, -15.1},
  };
  for (const auto& k : cases) {
    Set(k.area, 10);
    EXPECT_NEAR(Num("Sheet4", k.cell), k.a10, 1e-9) << k.cell;
    Set(k.area, 100);
    EXPECT_NEAR(Num("Sheet4", k.cell), k.a100, 1e-9) << k.cell;
  }
  // Areas are held to the tabulated range: 5 sq ft reads as 10, a wall area of 800 as 500.
  Set("Zone1Area", 5);
  EXPECT_NEAR(Num("Sheet4", "G462"), -14.6, 1e-9);
  Set("Zone4Area", 800);
  Set("Zone4Area", 500);
  const double at500 = Num("Sheet4", "G803");
  Set("Zone4Area", 800);
  EXPECT_NEAR(Num("Sheet4", "G803"), at500, 1e-9);
}

// Adjustment factor lambda for height and exposure (Fig. 6-2).
TEST_F(WindDataBookTest, AdjustmentFactor) {
  struct Case {
    int exposure;
    double h, lambda;
  };
  const Case cases[] = {{1, 30, 1.00}, {1, 60, 1.22}, {2, 30, 1.40}, {2, 37.5, 1.47},
                        {3, 60, 1.87}, {2, 10, 1.21}, {3, 80, 1.87}, {0, 30, 0.0}};
  for (const auto& k : cases) {
    Set("Exposure", k.exposure);
    Set("Height", k.h);
    EXPECT_NEAR(Num("AdjFact"), k.lambda, 1e-9) << k.exposure << " " << k.h;
  }
}

// Open signs and lattice frameworks: the row of the solidity ratio.
TEST_F(WindDataBookTest, OpenSignCoefficients) {
  struct Case {
    double e, flat, roundSmall, roundLarge;
  };
  // The rows are e < 0.1, 0.1 to 0.29, 0.3 to 0.7: e = 0.3 belongs to the third.
  const Case cases[] = {{0.05, 2.0, 1.2, 0.8}, {0.1, 1.8, 1.3, 0.9}, {0.2, 1.8, 1.3, 0.9},
                        {0.29, 1.8, 1.3, 0.9}, {0.3, 1.6, 1.5, 1.1}, {0.5, 1.6, 1.5, 1.1},
                        {0.7, 1.6, 1.5, 1.1},  {0.8, 1.6, 1.5, 1.1}};
  for (const auto& k : cases) {
    Set("Table69Ratio", k.e);
    EXPECT_EQ(Num("Sheet3", "C453"), k.flat) << k.e;
    EXPECT_EQ(Num("Sheet3", "D453"), k.roundSmall) << k.e;
    EXPECT_EQ(Num("Sheet3", "E453"), k.roundLarge) << k.e;
  }
}

// Rooftop structures: 1.9 up to Af = 0.1 Bh, down linearly to 1.0 at Af = Bh, never below 1.0,
// and only on buildings up to 60 ft.
TEST_F(WindDataBookTest, RooftopStructureFactor) {
  EXPECT_EQ(Num("Sect_6_5_15_1_MultFactor"), 1.0);  // not applied
  Set("Use_6_5_15_1", 1);
  Set("Height", 50);
  const double cases[][2] = {{0.05, 1.9}, {0.1, 1.9}, {0.55, 1.45}, {1.0, 1.0}, {2.0, 1.0}};
  for (const auto& k : cases) {
    Set("AfBhRatio", k[0]);
    EXPECT_NEAR(Num("Sect_6_5_15_1_MultFactor"), k[1], 1e-12) << k[0];
  }
  Set("AfBhRatio", 0.05);
  Set("Height", 61);
  EXPECT_EQ(Num("Sect_6_5_15_1_MultFactor"), 1.0);
}

// Free roofs: outside 0.25 <= h/B <= 1 every coefficient is #N/A.
TEST_F(WindDataBookTest, FreeRoofRatioLimits) {
  Set("Height", 20);
  Set("Width", 100);
  for (const char* cell : {"G7", "H7", "G163", "H299", "G344", "H1249"})
    EXPECT_EQ(Cell("Sheet7", cell), Value(workbook::ErrorCode::NA)) << cell;
  Set("Height", 25);
  for (const char* cell : {"G7", "H7", "G163", "H299", "G344", "H1249"})
    EXPECT_TRUE(Cell("Sheet7", cell).isNumber()) << cell;
}

// Free roofs, MWFRS (Fig. 6-18A, B): monoslope values by roof angle, the 0-degree row below
// 7.5 degrees; pitched roofs below 7.5 degrees take the monoslope values at that angle.
TEST_F(WindDataBookTest, FreeRoofMwfrsCoefficients) {
  struct Case {
    double angle;
    const char* cell;
    double cn;
  };
  const Case cases[] = {
      {0, "G7", 1.2},       {0, "H7", 0.3},  // case A, 0 degrees, clear
      {5, "G7", 1.2},       {5, "H7", 0.3},
      {11.25, "G7", -0.75}, {11.25, "H7", -1.15},
      {0, "G26", -0.5},     {0, "H26", -1.2},                  // case A, obstructed
      {0, "G84", -1.1},     {0, "H84", -0.1},                  // case B, clear
      {5, "G163", 0.0},     {5, "H163", 0.3 - 1.3 * 5 / 7.5},  // pitched, case A clear at 5 degrees
      {15, "G163", 1.1},    {15, "H163", -0.4},
  };
  for (const auto& k : cases) {
    Set("Table66Angle", k.angle);
    EXPECT_NEAR(Num("Sheet7", k.cell), k.cn, 1e-9) << k.cell << " at " << k.angle;
  }
}

// Free roofs, components and cladding (Fig. 6-19A): zone 3, area up to a^2, clear flow.
TEST_F(WindDataBookTest, FreeRoofCladdingCoefficients) {
  Set("Table66Angle", 0);
  EXPECT_NEAR(Num("Sheet7", "G548"), 2.4, 1e-9);
  EXPECT_NEAR(Num("Sheet7", "H548"), -3.3, 1e-9);
  Set("Table66Angle", 3.75);
  EXPECT_NEAR(Num("Sheet7", "G548"), 2.8, 1e-9);
  EXPECT_NEAR(Num("Sheet7", "H548"), -3.75, 1e-9);
}

// Solid signs (Fig. 6-20): cases A and B interpolated in B/s and s/h, picked by band; case C
// by region, with the return-corner and s/h reductions; the solidity reduction.
TEST_F(WindDataBookTest, SolidSignCoefficients) {
  Set("RatioOfSolidAreaToGrossArea", 1);
  struct Case {
    double bs, sh;
    const char* cell;
    double cf;
  };
  const Case cases[] = {
      {4, 0.5, "G578", 1.70},    {3, 1.0, "G578", 1.375}, {0.75, 0.9, "G542", 1.575},
      {0.05, 0.1, "G470", 1.95}, {45, 1.0, "G668", 1.30}, {45, 1.0, "G686", 1.30},
      {50, 1.0, "G686", 1.30},   {50, 1.0, "G668", 0.0},  {4, 0.5, "G596", 0.0},
  };
  for (const auto& k : cases) {
    Set("AspectRatio", k.bs);
    Set("ClearanceRatio", k.sh);
    EXPECT_NEAR(Num("Sheet3", k.cell), k.cf, 1e-9) << k.cell << " B/s " << k.bs << " s/h " << k.sh;
  }
  // Openings: 90 % solid multiplies by 1 - 0.1^1.5.
  Set("AspectRatio", 4);
  Set("ClearanceRatio", 0.5);
  Set("RatioOfSolidAreaToGrossArea", 0.9);
  EXPECT_NEAR(Num("Sheet3", "G578"), 1.70 * (1 - std::pow(0.1, 1.5)), 1e-9);
  Set("RatioOfSolidAreaToGrossArea", 1);

  Set("AspectRatio", 12);
  Set("ClearanceRatio", 0.5);
  Set("HorzDimOfReturnCorner", 0);
  Set("DepthRatio", 0);
  EXPECT_NEAR(Num("Sheet3", "G706"), 3.75 + 0.25 * 2 / 3, 1e-9);
  EXPECT_NEAR(Num("Sheet3", "G821"), 0.95 - 0.05 * 2 / 3, 1e-9);
  EXPECT_NEAR(Num("Sheet3", "G844"), 0.55, 1e-9);
  Set("ClearanceRatio", 0.9);  // s/h above 0.8: times 1.8 - s/h
  EXPECT_NEAR(Num("Sheet3", "G729"), (2.45 + 0.15 * 2 / 3) * 0.9, 1e-9);
  Set("ClearanceRatio", 0.5);
  Set("HorzDimOfReturnCorner", 5);
  Set("DepthRatio", 1);  // Lr/s = 1: factor 0.75 on the first region
  EXPECT_NEAR(Num("Sheet3", "G865"), 0.75, 1e-9);
  EXPECT_NEAR(Num("Sheet3", "G706"), (3.75 + 0.25 * 2 / 3) * 0.75, 1e-9);
  EXPECT_NEAR(Num("Sheet3", "G729"), 2.45 + 0.15 * 2 / 3, 1e-9);
}

// Multispan, monoslope and sawtooth roofs pick the figure's curve by roof angle.
TEST_F(WindDataBookTest, CladdingSelectionByRoofAngle) {
  struct Case {
    const char* area;
    const char* angleName;
    double angle;
    const char* cell;
    const char* table;
    const char* zone;
    const char* range;
    GcpSign sign;
  };
  const Case cases[] = {
      {"Figure66Zone1", "Figure66Angle", 5, "M212", "fig6-11b", "1", "0-7", GcpSign::Negative},
      {"Figure66Zone1", "Figure66Angle", 9, "M212", "fig6-11c", "1", "7-27", GcpSign::Negative},
      {"Figure66Zone2", "Figure66Angle", 20, "L224", "fig6-13", "2", "10-30", GcpSign::Positive},
      {"Figure66Zone3", "Figure66Angle", 40, "M236", "fig6-13", "3", "30-45", GcpSign::Negative},
      {"Figure67AZone1", "Figure67AAngle", 2, "K251", "fig6-11b", "1", "0-7", GcpSign::Negative},
      {"Figure67AZone2", "Figure67AAngle", 5, "K263", "fig6-14a", "2", "3-10", GcpSign::Negative},
      {"Figure67AZone3", "Figure67AAngle", 20, "J276", "fig6-14b", "3", "10-30", GcpSign::Positive},
      {"Figure67AZ2p", "Figure67AAngle", 5, "C288", "fig6-14a", "2'", "3-10", GcpSign::Negative},
      {"Figure67AZ3p", "Figure67AAngle", 5, "T288", "fig6-14a", "3'", "3-10", GcpSign::Positive},
      {"Figure67BZone1", "Figure67BAngle", 20, "K302", "fig6-15", "1", "10-45", GcpSign::Negative},
      {"Figure67BZone3", "Figure67BAngle", 20, "L327", "fig6-15", "3BCD", "10-45",
       GcpSign::Negative},
      {"Figure67BZone3", "Figure67BAngle", 20, "M327", "fig6-15", "3A", "10-45", GcpSign::Negative},
      {"Figure68Zone2", "Figure68Angle", 20, "J379", "fig6-11c", "2", "7-27", GcpSign::Negative},
  };
  for (const auto& k : cases) {
    Set(k.angleName, k.angle);
    for (double area : {10.0, 60.0, 300.0}) {
      Set(k.area, area);
      EXPECT_NEAR(Num("Sheet3", k.cell), gcpAt(k.table, k.zone, k.range, area, k.sign), 1e-9)
          << k.cell << " at " << k.angle << " degrees, " << area << " sq ft";
    }
  }
}

// The tables the book carries itself agree with the independent transcriptions of the same
// figures in the coefficient tables (Fig. 6-4 multipliers, Fig. 6-2 lambda).
TEST_F(WindDataBookTest, OwnTablesAgreeWithTheCoefficientTables) {
  const CoefficientTable& hills = coefficientTable("fig6-4");
  Set("HillHeight", 80);
  Set("HillLh", 200);  // H/Lh = 0.4
  Set("HillX", 0);
  const int hillTypes[] = {0, 1, 3};  // ridge, escarpment, 3-D hill
  const char* exposures[] = {"k1_over_h_lh_B", "k1_over_h_lh_C", "k1_over_h_lh_D"};
  for (std::size_t r = 0; r < hills.rowCount(); ++r) {
    Set("HillType", hillTypes[r]);
    for (int e = 0; e < 3; ++e) {
      Set("Exposure", e + 1);
      EXPECT_NEAR(Num("K1Mult"), 0.4 * hills.value(r, exposures[e]), 1e-12)
          << hills.text(r, 0) << " " << e;
    }
    EXPECT_EQ(Num("K3Mult"), hills.value(r, "gamma"));
  }
  const CoefficientTable& lambda = coefficientTable("fig6-2-lambda");
  for (std::size_t r = 0; r < lambda.rowCount(); ++r) {
    Set("Height", lambda.value(r, "mean_roof_height"));
    for (int e = 0; e < 3; ++e) {
      Set("Exposure", e + 1);
      EXPECT_NEAR(Num("AdjFact"), lambda.value(r, std::string(1, char('B' + e))), 1e-12);
    }
  }
}

// Overhang pressures below 90 mph are those of 90 mph (the reports say so).
TEST_F(WindDataBookTest, OverhangPressuresBelow90MphUse90) {
  Set("Zone2Area", 10);
  Set("WindSpeed", 90);
  const double at90 = Num("pnet30Zone2oh");
  EXPECT_LT(at90, 0);
  Set("WindSpeed", 85);
  EXPECT_EQ(Num("pnet30Zone2oh"), at90);
  const double steep85 = Num("pnet30Zone3oh3");
  Set("WindSpeed", 90);
  EXPECT_EQ(Num("pnet30Zone3oh3"), steep85);
}
