// Components and cladding: the four low-rise books (Figs. 6-11 to 6-15), buildings above 60 ft
// (Fig. 6-17), arched roofs and domed roofs.
#include <string>
#include <vector>

#include "report/curved_roof_cp.h"
#include "report/templates/building_cp.h"
#include "report/templates/design_pressure.h"
#include "report/templates/families.h"
#include "report/templates/internal_pressure.h"

namespace tolvane::report::templates {

namespace {

// Kz in the components-and-cladding form at the height expression `z`: z raised to 100 ft in
// exposure A, 30 ft in exposure B and 15 ft otherwise (no formula sign).
std::string CladdingKz(const std::string& z) { return Kz(z, KzFloor::Cladding); }

// A pressure under the minimum rule, or "-" when its coefficient cell is not a number.
std::string Pressure(const std::string& gcpCell, const std::string& expr, const std::string& min) {
  return "=IF(ISNUMBER(" + gcpCell + ")," + MinRule(expr, min) + ",\"-\")";
}

// Bold column headings on `row` from column `firstCol` on (B by default); an empty heading
// leaves its cell alone.
void Headings(TemplatePage& p, int row, std::initializer_list<const char*> heads,
              int firstCol = 2) {
  int col = firstCol;
  for (const char* h : heads) {
    if (*h) p.text(ColumnLetters(col) + R(row), h, true);
    ++col;
  }
}

// The pressure unit under each of the columns `cols` on `row`.
void Units(TemplatePage& p, int row, std::initializer_list<const char*> cols) {
  for (const char* c : cols) p.formula(c + R(row), kUnitP);
}

// The headings of a coefficient table by zone on `row`, with the units of area and angle below;
// `overhang` adds the roof-overhang column G.
void ZoneHeadings(TemplatePage& p, int row, bool overhang = false) {
  Headings(p, row, {"Zone", "Area", "Angle", "GCp+", "GCp-"});
  p.text("C" + R(row + 1), "(sq ft)").text("D" + R(row + 1), "(deg)");
  if (overhang) p.text("G" + R(row), "GCp", true).text("G" + R(row + 1), "R.O.");
}

// Equation 6-22's title on `row` with pmin (named MinP) at its right, and the two lines that
// explain the table below it.
void Equation622Title(TemplateDoc& doc, int page, int row) {
  auto& p = doc.page(page);
  p.text("B" + R(row), "Design Wind Pressure, p, Equation 6-22", true);
  p.text("I" + R(row), "pmin =")
      .formula("J" + R(row), kPressureMin, kP)
      .formula("K" + R(row), kUnitP);
  doc.define("MinP", page, "J" + R(row));
  p.text("B" + R(row + 1),
         "Design wind pressures and forces are determined per equations given in section 6.5.12");
  p.text("B" + R(row + 2),
         "Values of external and internal pressures shall be combined algebraically");
}

// The columns a four-pressure row reads: q, qi+ and qi-, GCp+ and GCp-, GCpi+ and GCpi-.
struct PressureInputs {
  char q, qiPlus, qiMinus, gcpPlus, gcpMinus, gcpiPlus, gcpiMinus;
};

// p1+, p2+, p1-, p2- of row `q` in the four columns from `first`, each q·GCp - qi·GCpi under the
// minimum MinP: p1 with qi+ and GCpi+, p2 with qi- and GCpi-.
void FourPressures(TemplatePage& p, const std::string& q, char first, const PressureInputs& in) {
  auto col = [&](char c) { return std::string(1, c) + q; };
  const char gcps[] = {in.gcpPlus, in.gcpPlus, in.gcpMinus, in.gcpMinus};
  for (int i = 0; i < 4; ++i) {
    const bool p1 = i % 2 == 0;
    const std::string expr =
        CladdingPressure(col(in.q), col(gcps[i]), col(p1 ? in.qiPlus : in.qiMinus),
                         col(p1 ? in.gcpiPlus : in.gcpiMinus));
    p.formula(col(static_cast<char>(first + i)), "=" + MinRule(expr, "MinP"), kP);
  }
}

// What the p1 and p2 columns of a pressure table use, in two lines from `row`.
void P1P2Legend(TemplatePage& p, int row) {
  p.text("B" + R(row), "p1+ uses GCp+ and GCpi+").text("B" + R(row + 1), "p1- uses GCp- and GCpi+");
  p.text("F" + R(row), "p2+ uses GCp+ and GCpi-").text("F" + R(row + 1), "p2- uses GCp- and GCpi-");
}

// Zone 1 of an overhang table on row `q` (GCp in D): shown only where the figure gives an
// overhang value, and without the minimum.
void ZoneOneOverhang(TemplatePage& p, const std::string& q) {
  p.formula("C" + q, "=IF(ISNUMBER(D" + q + "),qh,\"-\")", kP);
  p.formula("E" + q,
            "=IF(ISNUMBER(D" + q + ")," + CladdingOverhangPressure("C" + q, "D" + q) + ",\"-\")",
            kP);
}

// ---- Parapets (Equation 6-24) ----

// How qp and p of a parapet are found, in four lines from `row`.
void ParapetLegend(TemplatePage& w, int row) {
  w.text("B" + R(row), "kp = 2.01·(Parapet Elevation / Zg) ^ (2/Alpha) ");
  w.text("B" + R(row + 1),
         "kpt = (1 + K1 · K2 · K3) ², where z = parapet elevation in the k3 multiplier");
  w.text("B" + R(row + 2), "qp = Constant · Kp · Kpt ·Kd ·  V ² ·I");
  w.text("B" + R(row + 3), "p = qp (GCp - GCpi)");
}

struct ParapetRow {
  std::string label;  // a text, or a formula ("=...")
  std::string gcp;    // the cell of its coefficient
};

// A parapet table from `row`: title, headings, units, one row per entry (qp at the parapet top,
// p = qp (GCp - GCpi) under the minimum MinP_2 with the GCpi formulas given), then a blank row.
// Returns the row after it.
int ParapetTable(TemplatePage& w, int row, const char* title, const std::vector<ParapetRow>& list,
                 const std::string& gcpiPlus, const std::string& gcpiMinus) {
  w.text("B" + R(row), title, true);
  Headings(w, row + 1, {"Parapet", "GCp", "kp", "kpt", "qp", "GCpi+", "GCpi-", "p+", "p-"});
  Units(w, row + 2, {"F", "I", "J"});
  int r = row + 3;
  for (const auto& entry : list) {
    const std::string q = R(r++);
    w.text("B" + q, entry.label);
    w.formula("C" + q, "=" + entry.gcp, "0.00");
    w.formula("D" + q, "=" + CladdingKz(S1("ParapetElevation")), "0.000");
    w.formula("E" + q, "=" + S1("Parapetkzt"), "0.000");
    w.formula("F" + q, "=" + VelocityPressure("D" + q, "E" + q), kP);
    w.formula("G" + q, gcpiPlus, "0.00").formula("H" + q, gcpiMinus, "0.00");
    w.formula("I" + q,
              Pressure("C" + q, NetCoefficientPressure("F" + q, "C" + q, "G" + q), "MinP_2"), kP);
    w.formula("J" + q,
              Pressure("C" + q, NetCoefficientPressure("F" + q, "C" + q, "H" + q), "MinP_2"), kP);
  }
  return r + 1;
}

enum class Kind { Gabled, Multispan, Monoslope, Sawtooth, Tall, Arched, Domed };

Kind KindOf(const CatalogueEntry& e) {
  if (e.control == "Figure613") return Kind::Multispan;
  if (e.control == "Figure614A") return Kind::Monoslope;
  if (e.control == "Figure614B") return Kind::Sawtooth;
  if (e.control == "Figure617") return Kind::Tall;
  if (e.control == "Figure68B") return Kind::Arched;
  if (e.control == "figure616A") return Kind::Domed;
  return Kind::Gabled;
}

// ---- Page 1: structure text and equation legend ----

void TitleBlock(TemplateDoc& doc, Kind kind) {
  auto& p = doc.page(1);
  for (int r = 13; r <= 20; ++r)
    for (int c : {4, 7, 8}) p.cells.erase({r, c});
  std::vector<std::string> structure;
  std::vector<std::pair<std::string, std::string>> legend;
  // The low-rise books: their roof in the structure text, their figures in the legend.
  auto lowRise = [&](std::initializer_list<std::string> roof, const std::string& figures) {
    structure = {"Low-Rise Buildings", "and Buildings with", " h <= 60 ft"};
    structure.insert(structure.end(), roof);
    legend = {{"p ", ": qh·[(GCp) - (GCpi)]"},
              {"qh", ": at mean roof height"},
              {"GCp", ": given in Figure " + figures},
              {"GCpi", ": given in Figure 6-5"}};
  };
  switch (kind) {
    case Kind::Gabled:
      lowRise({"Gabled, Hipped and", "Stepped Roofs"}, "6-11, 6-12");
      break;
    case Kind::Multispan:
      lowRise({"Multispan Gabled Roofs"}, "6-13");
      break;
    case Kind::Monoslope:
      lowRise({"Monoslope Roofs"}, "6-14");
      break;
    case Kind::Sawtooth:
      lowRise({"Sawtooth Roofs"}, "6-15");
      break;
    case Kind::Tall:
      structure = {"Buildings with", " h > 60 ft"};
      legend = {
          {"p ", ": q·(GCp) - qi·(GCpi)"},
          {"q = qz", ": at height z above ground"},
          {"q = qh", ": for Leeward and Side Wall"},
          {"qi", "=IF(AND(" + S1("Fig68UseQi") + "=1," + S1("Table64") + "=1),\": qz\",\": qh\")"},
          {"GCp", ": given in Figure 6-17"},
          {"GCpi", ": given in Figure 6-5"}};
      break;
    case Kind::Arched:
      structure = {"Buildings", "of all Heights", " Arched Roofs "};
      legend = {{"p", ": q·(GCp) - qi·(GCpi)"},
                {"G", ": given in 6.5.8.1"},
                {"GCpi", ": given in Figure 6-5"},
                {"Cp", ": given in Figure 6-8"}};
      break;
    case Kind::Domed:
      structure = {"Buildings", "of all Heights", "Domed Roofs"};
      legend = {{"p ", ": q(hD + f) · GCp - qh · GCpi"},
                {"q(hD + f)", ": at height at top of dome"},
                {"qh", ": at mean roof height"},
                {"GCp", ": given in Figure 6-16"},
                {"GCpi", ": given in Figure 6-5"}};
      break;
  }
  for (size_t i = 0; i < structure.size(); ++i) p.text("D" + R(14 + int(i)), structure[i]);
  for (size_t i = 0; i < legend.size(); ++i) {
    const std::string row = R(14 + int(i));
    p.text("G" + row, legend[i].first);
    if (legend[i].second.rfind("=IF(", 0) == 0)
      p.formula("H" + row, legend[i].second);
    else
      p.literal("H" + row, legend[i].second);
  }
  if (kind == Kind::Tall) p.text("B28", "qz = See wind pressure calculation table");
}

// ---- Page 2: internal pressure, qh and the velocity pressure of internal pressure ----

// Whether qi = qz is in force: the project's choice, for a partially enclosed building only
// (qi = qz applies to positive internal pressure of partially enclosed buildings).
std::string UsesQz(Kind kind) {
  const std::string use = kind == Kind::Tall ? S1("Fig68UseQi") : S1("T65UseQi");
  return "AND(" + use + "=1," + S1("Table64") + "=1)";
}
std::string QzHeight(Kind kind) { return kind == Kind::Tall ? S1("Fig68Z") : S1("T65Z"); }

int CladdingPageTwo(TemplateDoc& doc, Kind kind, int row) {
  auto& p = doc.page(2);
  // Kh in the components-and-cladding form.
  p.formula("G14", "=" + CladdingKz("'Page 1'!G49"), "0.000");

  p.text("B" + R(row), "Internal Pressure Coefficient, GCpi, Figure 6-5", true);
  p.text("B" + R(row + 1), "The internal pressure coefficients are given in Figure 6-5");
  const std::string h = R(row + 3), v = R(row + 4);
  const bool arched = kind == Kind::Arched;
  p.text("B" + h, "Enclosure Classification", true)
      .text("E" + h, "GCpi+", true)
      .text("G" + h, "GCpi-", true)
      .text("H" + h, "Ri ", true)
      .text("I" + h, arched ? "GCpi (+)" : "GCpi+", true)
      .text("J" + h, arched ? "GCpi (-)" : "GCpi-", true);
  p.formula("B" + v, "=" + EnclosureName());
  p.formula("E" + v, "=" + InternalGCpi(true), "0.00");
  p.formula("G" + v, "=" + InternalGCpi(false), "0.00");
  const std::string cond = RiComputed();
  p.formula("H" + v, "=IF(" + cond + "," + ReductionFactorRi() + ",1)", "0.0000");
  p.formula("I" + v, "=E" + v + "*H" + v, "0.000");
  p.formula("J" + v, "=G" + v + "*H" + v, "0.000");
  doc.define("GCpiPlus", 2, "I" + v);
  doc.define("GCpiMinus", 2, "J" + v);
  // Ri and what it is found from, shown only while it applies.
  const int ri = row + 5;
  auto whileReduced = [&](const std::string& a1, const std::string& expr,
                          const std::string& format = {}) {
    p.formula(a1, "=IF(" + cond + "," + expr + ",\"\")", format);
  };
  const struct {
    const char* label;
    std::string value;
    const char* format;
  } reduction[] = {{"Reduction Factor, Ri", "H" + v, "0.0000"},
                   {"Aog (sq ft)", S1("Aog"), "#,##0.00"},
                   {"Vi (cu ft)", S1("Vi"), "#,##0.00"}};
  for (int i = 0; i < 3; ++i) {
    whileReduced("D" + R(ri + i), "\"" + std::string(reduction[i].label) + "\"");
    whileReduced("G" + R(ri + i), reduction[i].value, reduction[i].format);
  }
  whileReduced("K" + R(ri), "\"(Section 6.5.11.1.1)\"");

  int r = ri + 4;
  p.line(r, "qh", "=" + VelocityPressure("Kh", "Kzth"), {}, kP);
  p.formula("H" + R(r), kUnitP);
  doc.define("qh", 2, "G" + R(r));
  ++r;
  if (kind == Kind::Tall || kind == Kind::Arched) {
    const std::string use = UsesQz(kind), z = QzHeight(kind);
    p.line(r, "Kz @ z", "=IF(" + use + "," + CladdingKz(z) + ",\"Not Used\")", {}, "0.000");
    p.text("I" + R(r), "z = highest opening affecting pressure");
    doc.define("kz", 2, "G" + R(r));
    p.line(r + 1, "z", "=IF(" + use + "," + z + ",\"Not Used\")", {}, "0.00\\ \"ft\"");
    p.line(r + 2, "Kzt @ z", "=IF(" + use + "," + KztAt(z) + ",\"Not Used\")", {}, "0.000");
    doc.define("kzt_z", 2, "G" + R(r + 2));
    p.line(r + 3, "qi+", "=IF(" + use + "," + VelocityPressure("kz", "kzt_z") + ",qh)", {}, kP);
    p.formula("H" + R(r + 3), kUnitP);
    doc.define("qiPlus", 2, "G" + R(r + 3));
    r += 4;
  }
  return r + 1;
}

// ---- Low-rise pages ----

struct ZoneRow {
  std::string label;
  std::string area;   // formula, or text such as "All"
  std::string angle;  // formula or text
  std::string plus, minus;
  std::string overhang;  // empty: no overhang column value
  bool wall = false;
  std::string shownWhen;  // condition for the row's values; "-" otherwise
};

std::string Cell(const std::string& ref) { return "=" + ref; }

std::string Angle(Kind kind) {
  switch (kind) {
    case Kind::Multispan:
      return S1("figure66Angle");
    case Kind::Monoslope:
      return S1("figure67aAngle");
    case Kind::Sawtooth:
      return S1("figure67bAngle");
    default:
      return S1("figure65bAngle");
  }
}

std::vector<ZoneRow> LowRiseRows(Kind kind) {
  const std::string a = Angle(kind);
  std::vector<ZoneRow> rows;
  auto roof = [&](const std::string& label, const std::string& area, const std::string& plus,
                  const std::string& minus) {
    rows.push_back({label, Cell(area), Cell(a), plus, minus, {}, false, {}});
  };
  switch (kind) {
    case Kind::Gabled: {
      const std::string note5 =
          "AND(" + S1("Fig611Note5Applies") + "=1," + GabledParapetNote5() + ")";
      // No overhang value in zone 1 shows "-", as from 7 degrees on.
      roof("1", S1("figure65bzone1"), "=" + S3("J173"), "=" + S3("K173"));
      rows.back().overhang =
          "=IF(AND(" + a + "<=7," + S3("N173") + "<>0)," + S3("N173") + ",\"-\")";
      roof("2", S1("figure65bzone2"), "=IF(" + note5 + "," + S3("C886") + "," + S3("M185") + ")",
           "=" + S3("N185"));
      rows.back().overhang = "=" + S3("O185");
      roof("3", S1("figure65bzone3"), "=IF(" + note5 + "," + S3("C898") + "," + S3("M197") + ")",
           "=" + S3("N197"));
      rows.back().overhang = "=" + S3("O197");
      break;
    }
    case Kind::Multispan:
      roof("1", S1("figure66zone1"), "=" + S3("L212"), "=" + S3("M212"));
      roof("2", S1("figure66zone2"), "=" + S3("L224"), "=" + S3("M224"));
      roof("3", S1("figure66zone3"), "=" + S3("L236"), "=" + S3("M236"));
      break;
    case Kind::Monoslope: {
      roof("1", S1("figure67azone1"), "=" + S3("J251"), "=" + S3("K251"));
      roof("2", S1("figure67azone2"), "=" + S3("J263"), "=" + S3("K263"));
      roof("3", S1("figure67azone3"), "=" + S3("J276"), "=" + S3("K276"));
      const std::string primes = "AND(" + a + ">3," + a + "<=10)";
      roof("2'", S1("Figure67AZ2p"), "=" + S3("M288"), "=" + S3("C288"));
      rows.back().shownWhen = primes;
      roof("3'", S1("Figure67AZ3p"), "=" + S3("T288"), "=" + S3("G288"));
      rows.back().shownWhen = primes;
      break;
    }
    case Kind::Sawtooth:
      roof("1", S1("figure67bzone1"), "=" + S3("J302"), "=" + S3("K302"));
      roof("2", S1("figure67bzone2"), "=" + S3("J314"), "=" + S3("K314"));
      roof("3-Span BCD", S1("figure67bzone3"), "=" + S3("K327"), "=" + S3("L327"));
      roof("3-Span A", S1("figure67bzone3"), "=" + S3("K327"), "=" + S3("M327"));
      break;
    default:
      break;
  }
  // The walls, zones 4 and 5 of Fig. 6-11A, under the wall factor.
  for (const auto& [zone, row] : {std::pair<std::string, std::string>{"4", "147"}, {"5", "159"}})
    rows.push_back({zone,
                    Cell(S1("figure65azone" + zone)),
                    "All",
                    "=WallF*" + S3("C" + row),
                    "=WallF*" + S3("D" + row),
                    {},
                    true,
                    {}});
  return rows;
}

// A value or formula cell, or "-" when `shownWhen` does not hold.
void Guarded(TemplatePage& p, const std::string& a1, const std::string& value,
             const std::string& shownWhen, const std::string& format) {
  if (value.empty()) return;
  if (value[0] != '=') {
    p.text(a1, value);
    return;
  }
  if (shownWhen.empty())
    p.formula(a1, value, format);
  else
    p.formula(a1, "=IF(" + shownWhen + "," + value.substr(1) + ",\"-\")", format);
}

const char* CoefficientHeading(Kind kind) {
  switch (kind) {
    case Kind::Multispan:
      return "External Pressure Coefficient, GCp, Figure 6-13";
    case Kind::Monoslope:
      return "External Pressure Coefficient, GCp, Figure 6-14";
    case Kind::Sawtooth:
      return "External Pressure Coefficient, GCp, Figure 6-15";
    default:
      return "External Pressure Coefficient, GCp, Figure 6-11 and Figure 6-12";
  }
}

const char* WallNote(Kind kind) {
  switch (kind) {
    case Kind::Gabled:
      return "Values of GCp for walls (zone 4 & 5) were reduced by 10%";
    case Kind::Multispan:
      return "Values of GCp for wall (Zone 4 & 5) were reduced by 10%";
    default:
      return "Values of GCp for walls were reduced by 10%";
  }
}

// Page 3 from row 8: GCp of each zone, the wall factor and its notes. The zones' rows start at
// kFirstZoneRow.
constexpr int kFirstZoneRow = 13;

void LowRiseCoefficients(TemplateDoc& doc, Kind kind, const std::vector<ZoneRow>& rows) {
  const bool gabled = kind == Kind::Gabled;
  const int n = static_cast<int>(rows.size());
  auto& p = doc.page(3);
  p.text("B8", CoefficientHeading(kind), true);
  // The wall factor of Fig. 6-11A Note 5: walls reduced by 10 % on roofs of 10 degrees or less.
  p.text("D10", "f (walls) =").formula("E10", "=" + WallReductionFactor(Angle(kind)), "0.00");
  doc.define("WallF", 3, "E10");
  ZoneHeadings(p, 11, gabled);
  for (int i = 0; i < n; ++i) {
    const auto& z = rows[i];
    const std::string r = R(kFirstZoneRow + i);
    p.text("B" + r, z.label);
    Guarded(p, "C" + r, z.area, {}, "#,##0.00");
    Guarded(p, "D" + r, z.angle, {}, "0.00");
    Guarded(p, "E" + r, z.plus, z.shownWhen, "0.00");
    Guarded(p, "F" + r, z.minus, z.shownWhen, "0.00");
    if (gabled) Guarded(p, "G" + r, z.overhang.empty() ? "-" : z.overhang, {}, "0.00");
  }
  const int r = kFirstZoneRow + n + 1;
  p.formula("B" + R(r), "=IF(WallF<1,\"" + std::string(WallNote(kind)) + "\",\"\")");
  if (gabled)
    p.formula("B" + R(r + 1),
              "=IF(" + GabledParapetNote5() + ",\"Figure 6-11B Note 5 applies\",\"\")");
}

// The pressures of each zone, qh ((GCp) - (GCpi)) under the minimum, from `row` (the title of
// Equation 6-22); returns the row of the legend under them.
int LowRisePressures(TemplateDoc& doc, const std::vector<ZoneRow>& rows, int row) {
  const int n = static_cast<int>(rows.size());
  auto& p = doc.page(3);
  Equation622Title(doc, 3, row);
  const int r = row + 4;
  Headings(p, r, {"Zone", "qh", "GCp+", "GCp-", "GCpi+", "GCpi-", "p1+", "p2+", "p1-", "p2-"});
  Units(p, r + 1, {"C", "H", "I", "J", "K"});
  const int pFirst = r + 2;
  for (int i = 0; i < n; ++i) {
    const std::string q = R(pFirst + i), c = R(kFirstZoneRow + i);
    p.text("B" + q, rows[i].label);
    p.formula("C" + q, "=qh", kP);
    p.formula("D" + q, "=E" + c, "0.00").formula("E" + q, "=F" + c, "0.00");
    p.formula("F" + q, "=GCpiPlus", "0.000").formula("G" + q, "=GCpiMinus", "0.000");
    const auto pressure = [&](const char* gcp, const char* gcpi) {
      return Pressure(gcp + q, NetCoefficientPressure("C" + q, gcp + q, gcpi + q), "MinP");
    };
    p.formula("H" + q, pressure("D", "F"), kP);
    p.formula("I" + q, pressure("D", "G"), kP);
    p.formula("J" + q, pressure("E", "F"), kP);
    p.formula("K" + q, pressure("E", "G"), kP);
  }
  const int legend = pFirst + n + 1;
  P1P2Legend(p, legend);
  return legend;
}

// The gabled book's roof overhangs of zones 1 to 3 from `row`.
void LowRiseOverhangs(TemplatePage& p, const std::vector<ZoneRow>& rows, int row) {
  p.text("B" + R(row), "Roof overhang wind pressures", true);
  Headings(p, row + 1, {"Zone", "qh", "GCp-", "p (R.O.)"});
  p.text("D" + R(row + 2), "(R.O.)");
  Units(p, row + 2, {"C", "E"});
  for (int i = 0; i < 3; ++i) {
    const std::string q = R(row + 3 + i), c = R(kFirstZoneRow + i);
    p.text("B" + q, rows[i].label);
    p.formula("D" + q, "=G" + c, "0.00");
    if (i == 0) {
      ZoneOneOverhang(p, q);
    } else {
      p.formula("C" + q, "=qh", kP);
      p.formula("E" + q, Pressure("D" + q, CladdingOverhangPressure("C" + q, "D" + q), "MinP"), kP);
    }
  }
}

// Page 4: the parapet (the builder deletes it when the building has none): its inputs, then
// load cases A and B with the zones' GCp of page 3.
void LowRiseParapetPage(TemplateDoc& doc, Kind kind, const std::vector<ZoneRow>& rows) {
  const bool gabled = kind == Kind::Gabled;
  const int n = static_cast<int>(rows.size());
  auto& w = doc.page(4);
  w.text("B8", "Design Wind Pressure of Parapet, p, Equation 6-24 - Load Case A", true);
  w.text("B9", "Zones 4 and 5 use values from Figure 6-11");
  ParapetLegend(w, 10);
  w.text("B15", "Parapet Input Parameters", true);
  w.line(16, "Elevation", "=" + S1("ParapetElevation"), {}, "0.00\\ \"ft\"");
  w.line(17, "Enclosure Classification",
         "=CHOOSE(" + S1("ParapetGCpi") + "+1,\"Open\",\"Partially Enclosed\",\"Enclosed\")");
  w.line(18, "+GCpi", "=" + ParapetGCpi(true), {}, "0.00");
  w.line(19, "-GCpi", "=" + ParapetGCpi(false), {}, "0.00");
  const std::string c3 = "'Page 3'!";
  auto zoneCell = [&](const std::string& label, bool plus) {
    for (int i = 0; i < n; ++i)
      if (rows[i].label == label) return c3 + (plus ? "E" : "F") + R(kFirstZoneRow + i);
    return std::string();
  };
  // Wall values: with the 10 % reduction in the gabled book, straight from the figure otherwise.
  auto wall = [&](int zone, bool plus) {
    if (gabled) return zoneCell(std::to_string(zone), plus);
    return S3(std::string(plus ? "C" : "D") + (zone == 4 ? "147" : "159"));
  };
  std::vector<ParapetRow> caseA = {{"4 - Front", wall(4, true)},
                                   {"5 - Front", wall(5, true)},
                                   {"2 - Back", zoneCell("2", false)}};
  if (kind == Kind::Sawtooth) {
    caseA.push_back({"3 (Span A)", zoneCell("3-Span A", false)});
    caseA.push_back({"3 (Spans B,C,D)", zoneCell("3-Span BCD", false)});
  } else {
    caseA.push_back({"3 - Back", zoneCell("3", false)});
    if (kind == Kind::Monoslope) {
      caseA.push_back({"2' - Back", zoneCell("2'", false)});
      caseA.push_back({"3' - Back", zoneCell("3'", false)});
    }
  }
  const std::vector<ParapetRow> caseB = {{"4 - Front", wall(4, false)},
                                         {"5 - Front", wall(5, false)},
                                         {"4 - Back", wall(4, true)},
                                         {"5 - Back", wall(5, true)}};
  MinimumLine(doc, 4, 21, "MinP_2");
  // GCpi from the parapet's input lines above.
  int r = ParapetTable(w, 23, "Load Case A", caseA, "=G18", "=G19");
  r = ParapetTable(w, r, "Load Case B", caseB, "=G18", "=G19");
  if (kind == Kind::Monoslope)
    w.text("B" + R(r),
           "2' and 3' only apply for roof angle greater than 3 and less than or equal to 10");
}

void LowRisePages(TemplateDoc& doc, Kind kind) {
  const auto rows = LowRiseRows(kind);
  const int n = static_cast<int>(rows.size());
  LowRiseCoefficients(doc, kind, rows);
  const int legend = LowRisePressures(doc, rows, kFirstZoneRow + n + 4);
  if (kind == Kind::Gabled) LowRiseOverhangs(doc.page(3), rows, legend + 3);
  LowRiseParapetPage(doc, kind, rows);
}

// ---- Buildings with h > 60 ft ----

// What the pages of a building above 60 ft share: qi = qz at the highest opening (`use`, at
// height `z`) and the parapet relief of zone 3 (`relief`).
struct TallChoices {
  std::string angle = S1("figure68Angle");
  std::string use = UsesQz(Kind::Tall), z = QzHeight(Kind::Tall);
  // With the parapet relief (a parapet of 3 ft or more on a roof of 10 degrees or less), zone 3
  // reads zone 2's curve at zone 3's own effective area (Figure68Zone3's zone 2 column).
  std::string relief = TallParapetRelief(angle);
};

// Page 3, rows 8 to 18: the zone width a and GCp of zones 1 to 5.
void TallCoefficients(TemplatePage& p, const TallChoices& t) {
  p.text("B8", "External Pressure Coefficient, GCp, Figure 6-17", true);
  p.text("B9", "Zone width a: 10% of least horizontal dimension, but not less than 3 ft");
  p.text("H9", "a =").formula("I9", "=" + TallZoneWidth(), "0.00\\ \"ft\"");
  ZoneHeadings(p, 11);
  const char* zones[] = {"1", "2", "3", "4", "5"};
  const std::string areas[] = {S1("figure68zone1"), S1("figure68zone2"), S1("figure68zone3"),
                               S1("figure68zone4"), S1("figure68zone5")};
  const std::string plus[] = {S3("I367"), S3("I379"), S3("I391"), S3("C341"), S3("C353")};
  const std::string minus[] = {S3("J367"), S3("J379"),
                               "IF(" + t.relief + "," + S3("U379") + "," + S3("J391") + ")",
                               S3("D341"), S3("D353")};
  for (int i = 0; i < 5; ++i) {
    const std::string r = R(13 + i);
    if (i == 2)
      p.formula("B" + r, "=IF(" + t.relief + ",\"3*\",\"3\")");
    else
      p.text("B" + r, zones[i]);
    p.formula("C" + r, "=" + areas[i], "#,##0.00");
    if (i < 3)
      p.formula("D" + r, "=" + t.angle, "0.00");
    else
      p.text("D" + r, "All");
    // Roofs of 10 degrees or less have no positive coefficient.
    p.formula("E" + r, "=IF(ISNUMBER(" + plus[i] + ")," + plus[i] + ",\"-\")", "0.00");
    p.formula("F" + r, "=" + minus[i], "0.00");
  }
  p.formula("B18", "=IF(" + t.relief + ",\"* Zone 3 is being treated as Zone 2 \",\"\")");
}

// The headings of a pressure table of page 3 at `row`, units below.
void TallPressureHeadings(TemplatePage& p, int row, const TallChoices& t) {
  Headings(p, row, {"Zone", "q = qh", "", "qi- = qh", "GCp", "GCpi+", "GCpi-", "p+", "p-"});
  p.formula("D" + R(row), "=IF(" + t.use + ",\"qi+ = qz*\",\"qi+ = qh\")");
  Units(p, row + 1, {"C", "D", "E", "I", "J"});
}

// One row of a pressure table of page 3: q GCp - qi GCpi under the minimum, with the GCp of the
// cell `gcp`.
void TallPressureRow(TemplatePage& p, int row, const std::string& label, const std::string& gcp) {
  const std::string q = R(row);
  p.formula("B" + q, label);
  p.formula("C" + q, "=qh", kP).formula("D" + q, "=qiPlus", kP).formula("E" + q, "=qh", kP);
  p.formula("F" + q, gcp, "0.00");
  p.formula("G" + q, "=GCpiPlus", "0.000").formula("H" + q, "=GCpiMinus", "0.000");
  p.formula("I" + q,
            Pressure("F" + q, CladdingPressure("C" + q, "F" + q, "D" + q, "G" + q), "MinP"), kP);
  p.formula("J" + q,
            Pressure("F" + q, CladdingPressure("C" + q, "F" + q, "E" + q, "H" + q), "MinP"), kP);
}

// Page 3 from row 20: the pressures with the negative GCp of every zone, and the additional
// table (anchor AddTable, B35:J40) with the positive roof coefficients above 10 degrees, which
// the builder clears otherwise.
void TallPressures(TemplateDoc& doc, const TallChoices& t) {
  auto& p = doc.page(3);
  p.formula("B20",
            "=\"Design Wind Pressure, p. \"&" + S1("U_Str_Pressure") + "&\" , Equation 6-23  \"");
  p.text("B21", "Use qh with negative values of GCp");
  MinimumLine(doc, 3, 22, "MinP");
  TallPressureHeadings(p, 24, t);
  for (int i = 0; i < 5; ++i) TallPressureRow(p, 26 + i, "=B" + R(13 + i), "=F" + R(13 + i));
  p.text("B31", "p+ uses GCpi+");
  p.text("E31", "p- uses GCpi- ");
  p.formula("B32", "=IF(" + t.use + ",\"* qz, where z = \"&" + t.z + ",\"\")");
  p.text("B35", "Use qh with positive values of GCp when angle greater than 10 deg.", true);
  TallPressureHeadings(p, 36, t);
  for (int i = 0; i < 3; ++i) TallPressureRow(p, 38 + i, "=B" + R(13 + i), "=E" + R(13 + i));
  doc.define("AddTable", 3, "B35:J40");
}

// Page 4: the parapet (the builder deletes it when the building has none).
void TallParapetPage(TemplateDoc& doc, const TallChoices& t) {
  auto& w = doc.page(4);
  w.text("B8", "Design Wind Pressure of Parapet, p, Equation 6-24 - Load Case A", true);
  ParapetLegend(w, 9);
  MinimumLine(doc, 4, 14, "MinP_2");
  const std::string c3 = "'Page 3'!";
  const std::vector<ParapetRow> caseA = {
      {"=\"4 - Front\"", c3 + "E16"},
      {"=\"5 - Front\"", c3 + "E17"},
      {"=\"2 - Back\"", c3 + "F14"},
      {"=IF(" + t.relief + ",\"3 - Back*\",\"3 - Back\")", c3 + "F15"}};
  const std::vector<ParapetRow> caseB = {{"=\"4 - Front\"", c3 + "F16"},
                                         {"=\"5 - Front\"", c3 + "F17"},
                                         {"=\"4 - Back\"", c3 + "E16"},
                                         {"=\"5 - Back\"", c3 + "E17"}};
  const std::string gcpiPlus = "=" + ParapetGCpi(true), gcpiMinus = "=" + ParapetGCpi(false);
  int r = ParapetTable(w, 16, "Load Case A", caseA, gcpiPlus, gcpiMinus);
  r = ParapetTable(w, r, "Load Case B", caseB, gcpiPlus, gcpiMinus);
  w.formula("B" + R(r), "=IF(" + t.relief + ",\"* Zone 3 is being treated as Zone 2 \",\"\")");
}

// Pages 5 and 6: the windward wall per height interval, zones 4 and 5.
void TallWindwardWallPage(TemplateDoc& doc, int page, const TallChoices& t) {
  auto& w = doc.page(page);
  const std::string zone = page == 5 ? "4" : "5";
  w.text("B8", "Design Windward Wall Wind Pressures, p, Equation 6-23 for Zone " + zone, true);
  w.text("B9",
         "Design wind pressures and forces are determined per equations given in table 6.5.12");
  const std::string minName = "MinP_" + R(page);
  MinimumLine(doc, page, 10, minName);
  w.text("J10", "p+ uses GCpi+").text("J11", "p- uses GCpi- ");
  w.formula("B11", "=IF(" + t.use + ",\"* qz, where z = \"&" + t.z + ",\"\")");
  // Columns B to G: heights, Kz, Kzt at the row's height, Kd and qz.
  IntervalColumns(w, 15);
  w.formula("H13", "=IF(" + t.use + ",\" qi+ = qz*\",\"qi+ = qh\")");
  Headings(w, 13, {"qi- = qh", "GCp", "GCpi+", "GCpi-", "p+", "p-"}, 9);
  Units(w, 14, {"H", "I", "M", "N"});
  w.formula("H15", "=qiPlus", kP).formula("I15", "=qh", kP);
  w.formula("J15", "='Page 3'!" + std::string(page == 5 ? "$E$16" : "$E$17"), "0.00");
  w.formula("K15", "=GCpiPlus", "0.000").formula("L15", "=GCpiMinus", "0.000");
  w.formula("M15", "=" + MinRule(CladdingPressure("G15", "J15", "H15", "K15"), minName), kP);
  w.formula("N15", "=" + MinRule(CladdingPressure("G15", "J15", "I15", "L15"), minName), kP);
  const std::string s = page == 5 ? "" : "1";
  doc.define("Start" + s, page, "B15");
  doc.define("TopRow" + s, page, "D15:N15");
}

void TallPages(TemplateDoc& doc) {
  const TallChoices t;
  TallCoefficients(doc.page(3), t);
  TallPressures(doc, t);
  TallParapetPage(doc, t);
  for (int page : {5, 6}) TallWindwardWallPage(doc, page, t);
}

// ---- Arched roofs ----

constexpr const char* kArchedAlternateLabel = "Alternate Windward";

// Page 3, rows 8 to 17: Cp of Fig. 6-8 across the arch and GCp = 0.87 Cp. The ratio is named
// ArchRatio; the page shows r to four decimals and takes the coefficients at that r.
void ArchedCoefficients(TemplateDoc& doc, const std::string& condition,
                        const std::string& alternate) {
  auto& p = doc.page(3);
  p.text("B8", "External Pressure Coefficient, GCp, Figure 6-8", true);
  p.text("B9", "The pressure coefficient is given in Figure 6-8 and is multiplied by 0.87");
  p.line(10, "Condition",
         "=IF(" + condition +
             "=0,\"Roof on elevated structure\",\"Roof springing from ground level\")");
  p.line(11, "Ratio, r", "=ROUND(" + S1("T65Ratio") + ",4)", {}, "0.000");
  doc.define("ArchRatio", 3, "G11");
  const std::string r = "ArchRatio";
  p.text("B13", "Roof Area", true).text("E13", "Cp", true).text("F13", "GCp", true);
  p.text("B14", "Windward Quarter").formula("E14", "=" + ArchedWindwardCp(condition, r), "0.000");
  p.text("B15", "Center Half").formula("E15", "=" + ArchedCenterCp(r), "0.000");
  p.text("B16", "Leeward Quarter").formula("E16", "=" + ArchedLeewardCp(), "0.000");
  p.formula("B17", "=IF(" + alternate + ",\"" + kArchedAlternateLabel + "\",\"\")");
  p.formula("E17", "=IF(" + alternate + "," + ArchedAlternateCp(r) + ",\"\")", "0.000");
  for (int row = 14; row <= 17; ++row)
    p.formula("F" + R(row), "=" + ArchedCladdingGCp("E" + R(row)), "0.000");
}

// Page 3, rows 19 to 26: GCp of the perimeter zones by Fig. 6-11 (zone 1 only for its
// overhang).
void ArchedPerimeterCoefficients(TemplatePage& p) {
  p.text("B19", "External Pressure Coefficient, GCp, Figure 6-11", true);
  p.text("B20", "The pressure force coefficient are given in Figure 6-11");
  p.text("B21", "Perimeters are defined in Figure 6-11");
  ZoneHeadings(p, 22, true);
  const std::string angle = S1("figure65bAngle");
  const std::string areas[] = {S1("figure65bzone1"), S1("figure65bzone2"), S1("figure65bzone3")};
  const std::string plus[] = {"", S3("M185"), S3("M197")};
  const std::string minus[] = {"", S3("N185"), S3("N197")};
  const std::string oh[] = {"IF(" + S3("P174") + "=0,\"-\"," + S3("P174") + ")", S3("O185"),
                            S3("O197")};
  for (int i = 0; i < 3; ++i) {
    const std::string q = R(24 + i);
    p.text("B" + q, "Perimeter " + std::to_string(i + 1));
    p.formula("C" + q, "=" + areas[i], "#,##0.00").formula("D" + q, "=" + angle, "0.00");
    if (i == 0) {
      p.text("E" + q, "-").text("F" + q, "-");
    } else {
      p.formula("E" + q, "=" + plus[i], "0.00").formula("F" + q, "=" + minus[i], "0.00");
    }
    p.formula("G" + q, "=" + oh[i], "0.00");
  }
}

// Page 3, rows 28 to 40: the design pressures on the roof areas of Fig. 6-8.
void ArchedRoofPressures(TemplateDoc& doc, const std::string& use, const std::string& z,
                         const std::string& alternate) {
  auto& p = doc.page(3);
  p.text("B28", "Design Wind Pressure, p, Equation 6-17", true);
  MinimumLine(doc, 3, 29, "MinP");
  Headings(p, 31, {"Roof Area", "", "q = qh", "", "q- = qh", "GCp", "GCpi+", "GCpi-", "p+", "p-"});
  p.formula("E31", "=IF(" + use + ",\"qi+ = qz *\",\"qi+ = qh\")");
  Units(p, 32, {"D", "E", "F", "J", "K"});
  const char* labels[] = {"Windward Quarter", "Center Half", "Leeward Quarter"};
  for (int i = 0; i < 4; ++i) {
    const std::string q = R(33 + i), src = R(14 + i);
    const std::string shown = i == 3 ? alternate : "TRUE";
    if (i < 3)
      p.text("B" + q, labels[i]);
    else
      p.formula("B" + q, "=IF(" + alternate + ",\"" + kArchedAlternateLabel + "\",\"\")");
    auto cell = [&](const std::string& col, const std::string& f, const std::string& fmt) {
      p.formula(col + q, "=IF(" + shown + "," + f + ",\"\")", fmt);
    };
    cell("D", "qh", kP);
    cell("E", "qiPlus", kP);
    cell("F", "qh", kP);
    cell("G", "F" + src, "0.000");
    cell("H", "GCpiPlus", "0.000");
    cell("I", "GCpiMinus", "0.000");
    cell("J", MinRule(CladdingPressure("D" + q, "G" + q, "E" + q, "H" + q), "MinP"), kP);
    cell("K", MinRule(CladdingPressure("D" + q, "G" + q, "F" + q, "I" + q), "MinP"), kP);
  }
  p.text("B38", "p+ uses GCpi+");
  p.text("B39", "p- uses GCpi-");
  p.formula("B40", "=IF(" + use + ",\"* qz, where z = \"&" + z + ",\"\")");
}

// Page 3, rows 42 to 49: the perimeter's pressures (Fig. 6-11).
void ArchedPerimeterPressures(TemplatePage& p, const std::string& use) {
  p.text("B42", "Roof Perimeter wind pressures", true);
  Headings(p, 43,
           {"Zone", "q = qh", "", "qi- = qh", "GCp+", "GCp-", "GCpi+", "GCpi-", "p1+", "p2+", "p1-",
            "p2-"});
  p.formula("D43", "=IF(" + use + ",\"qi+ = qz *\",\"qi+ = qh\")");
  Units(p, 44, {"C", "D", "E", "J", "K", "L", "M"});
  for (int i = 0; i < 2; ++i) {
    const std::string q = R(45 + i), src = R(25 + i);
    p.text("B" + q, std::to_string(i + 2));
    p.formula("C" + q, "=qh", kP).formula("D" + q, "=qiPlus", kP).formula("E" + q, "=qh", kP);
    p.formula("F" + q, "=E" + src, "0.00").formula("G" + q, "=F" + src, "0.00");
    p.formula("H" + q, "=GCpiPlus", "0.000").formula("I" + q, "=GCpiMinus", "0.000");
    FourPressures(p, q, 'J', {'C', 'D', 'E', 'F', 'G', 'H', 'I'});
  }
  P1P2Legend(p, 48);
}

// Page 3, rows 51 to 59: the overhangs of zones 1 to 3.
void ArchedOverhangs(TemplatePage& p) {
  p.text("B51", "Roof overhang wind pressures", true);
  Headings(p, 52, {"Zone", "q = qh", "GCp", "p"});
  p.text("D53", "(R.O.)");
  Units(p, 53, {"C", "E"});
  for (int i = 0; i < 3; ++i) {
    const std::string q = R(54 + i), src = R(24 + i);
    p.text("B" + q, i == 0 ? "1*" : std::to_string(i + 1));
    p.formula("D" + q, "=G" + src, "0.00");
    if (i == 0) {
      ZoneOneOverhang(p, q);  // zone 1 lies inside the perimeter
    } else {
      p.formula("C" + q, "=qh", kP);
      p.formula("E" + q, "=" + MinRule(CladdingOverhangPressure("C" + q, "D" + q), "MinP"), kP);
    }
  }
  p.text("B58",
         "*According to the code, zone 1 is not part of the 'perimeter' but we have included ");
  p.text("B59", "the roof overhang pressures that fall within zone 1 for completeness.");
}

void ArchedPage(TemplateDoc& doc) {
  const Kind kind = Kind::Arched;
  const std::string use = UsesQz(kind), z = QzHeight(kind);
  const std::string condition = S1("Table65");
  const std::string alternate = ArchedAlternateApplies(condition, "ArchRatio");
  ArchedCoefficients(doc, condition, alternate);
  ArchedPerimeterCoefficients(doc.page(3));
  ArchedRoofPressures(doc, use, z, alternate);
  ArchedPerimeterPressures(doc.page(3), use);
  ArchedOverhangs(doc.page(3));
}

// ---- Domed roofs ----

void DomedPage(TemplateDoc& doc) {
  auto& p = doc.page(3);
  p.text("B8", "External Pressure Coefficient, GCp, Figure 6-16", true);
  p.text("B9", "The pressure force coefficients are given in Figure 6-16");
  p.line(11, "f:", "=" + S1("DomeF"), {}, "0.00\\ \"ft\"");
  p.line(12, "hD:", "=" + S1("DomehD"), {}, "0.00\\ \"ft\"");
  p.line(13, "D:", "=" + S1("DomeD"), {}, "0.00\\ \"ft\"");
  p.line(14, "f/D:", "=G11/G13", {}, "0.000");
  p.line(15, "hD/D:", "=G12/G13", {}, "0.000");
  Headings(p, 17, {"Angle", "GCp+", "GCp-"});
  p.text("B18", "0 to 60").number("C18", 0.9, "0.00").number("D18", -0.9, "0.00");
  p.text("B19", "61 to 90").number("C19", 0.5, "0.00").number("D19", -0.9, "0.00");

  Equation622Title(doc, 3, 21);
  // q at the top of the dome, hD + f, with the components-and-cladding floors.
  p.line(25, "q(hD+f)",
         "=" + VelocityPressure(CladdingKz("(" + S1("DomehD") + "+" + S1("DomeF") + ")"),
                                S1("DomeKzt")),
         {}, kP);
  p.formula("H25", kUnitP);
  doc.define("qTop", 3, "G25");
  Headings(
      p, 27,
      {"Angle", "q(hD+f)", "qh", "GCp+", "GCp-", "GCpi+", "GCpi-", "p1+", "p2+", "p1-", "p2-"});
  Units(p, 28, {"C", "D", "I", "J", "K", "L"});
  for (int i = 0; i < 2; ++i) {
    const std::string q = R(29 + i), src = R(18 + i);
    p.formula("B" + q, "=B" + src);
    p.formula("C" + q, "=qTop", kP).formula("D" + q, "=qh", kP);
    p.formula("E" + q, "=C" + src, "0.00").formula("F" + q, "=D" + src, "0.00");
    p.formula("G" + q, "=GCpiPlus", "0.000").formula("H" + q, "=GCpiMinus", "0.000");
    FourPressures(p, q, 'I', {'C', 'D', 'D', 'E', 'F', 'G', 'H'});  // qi = qh for both
  }
  P1P2Legend(p, 32);
}

}  // namespace

void CladdingPages(Context& c, int page2Row) {
  TemplateDoc& doc = c.doc;
  const Kind kind = KindOf(c.e);
  TitleBlock(doc, kind);
  CladdingPageTwo(doc, kind, page2Row);
  switch (kind) {
    case Kind::Tall:
      TallPages(doc);
      break;
    case Kind::Arched:
      ArchedPage(doc);
      break;
    case Kind::Domed:
      DomedPage(doc);
      break;
    default:
      LowRisePages(doc, kind);
      break;
  }
}

}  // namespace tolvane::report::templates
