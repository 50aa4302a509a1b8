// Components and cladding: the four low-rise books (Figs. 6-11 to 6-15), buildings above 60 ft
// (Fig. 6-17), arched roofs and domed roofs.
#include <string>
#include <vector>

#include "report/curved_roof_cp.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

const std::string kVelocity = "*Kd*WindSpeed^2*Importance*[WindData]Sheet1!U_Pressure";

// Kz in the components-and-cladding form at the height expression `z`: z raised to 100 ft in
// exposure A, 30 ft in exposure B and 15 ft otherwise (no formula sign).
std::string CladdingKz(const std::string& z) {
  return "2.01*((IF(AND(" + z + "<100,Category=\"A\"),100,IF(AND(" + z +
         "<30,Category=\"B\"),30,IF(" + z + "<15,15," + z + "))))/Zg)^(2/Alpha)";
}

// A pressure under the minimum rule, or "-" when its coefficient cell is not a number.
std::string Pressure(const std::string& gcpCell, const std::string& expr, const std::string& min) {
  return "=IF(ISNUMBER(" + gcpCell + ")," + MinRule(expr, min) + ",\"-\")";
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
  const std::vector<std::string> lowRise = {"Low-Rise Buildings", "and Buildings with",
                                            " h <= 60 ft"};
  auto lowRiseLegend = [](const std::string& figures) {
    return std::vector<std::pair<std::string, std::string>>{{"p ", ": qh·[(GCp) - (GCpi)]"},
                                                            {"qh", ": at mean roof height"},
                                                            {"GCp", ": given in Figure " + figures},
                                                            {"GCpi", ": given in Figure 6-5"}};
  };
  switch (kind) {
    case Kind::Gabled:
      structure = lowRise;
      structure.push_back("Gabled, Hipped and");
      structure.push_back("Stepped Roofs");
      legend = lowRiseLegend("6-11, 6-12");
      break;
    case Kind::Multispan:
      structure = lowRise;
      structure.push_back("Multispan Gabled Roofs");
      legend = lowRiseLegend("6-13");
      break;
    case Kind::Monoslope:
      structure = lowRise;
      structure.push_back("Monoslope Roofs");
      legend = lowRiseLegend("6-14");
      break;
    case Kind::Sawtooth:
      structure = lowRise;
      structure.push_back("Sawtooth Roofs");
      legend = lowRiseLegend("6-15");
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

  const std::string t64 = S1("Table64");
  p.text("B" + R(row), "Internal Pressure Coefficient, GCpi, Figure 6-5", true);
  p.text("B" + R(row + 1), "The internal pressure coefficients are given in Figure 6-5");
  const std::string h = R(row + 3), v = R(row + 4);
  const bool arched = kind == Kind::Arched;
  p.text("B" + h, "Enclosure Classification", true)
      .text("E" + h, "GCpi+", true)
      .text("G" + h, "GCPi-", true)
      .text("H" + h, "Ri ", true)
      .text("I" + h, arched ? "GCpi (+)" : "GCpi+", true)
      .text("J" + h, arched ? "GCPi (-)" : "GCPi-", true);
  p.formula("B" + v, "=CHOOSE(" + t64 +
                         "+1,\"Open buildings\",\"Partially enclosed buildings\",\" Enclosed "
                         "Buildings\",\"Non-classified buildings\")");
  // Code 3 (non-classified) takes the enclosed pair, as the project data's own table does.
  p.formula("E" + v, "=CHOOSE(" + t64 + "+1,0,0.55,0.18,0.18)", "0.00");
  p.formula("G" + v, "=CHOOSE(" + t64 + "+1,0,-0.55,-0.18,-0.18)", "0.00");
  const std::string cond = "AND(" + t64 + "=1,[WindData]Sheet1!B148=1)";
  p.formula("H" + v,
            "=IF(" + cond +
                ",MIN(1,0.5*(1+1/SQRT(1+[WindData]Sheet1!B150/(22800*[WindData]Sheet1!B149)))),1)",
            "0.0000");
  p.formula("I" + v, "=E" + v + "*H" + v, "0.000");
  p.formula("J" + v, "=G" + v + "*H" + v, "0.000");
  doc.define("GCpiPlus", 2, "I" + v);
  doc.define("GCpiMinus", 2, "J" + v);
  const int ri = row + 5;
  p.formula("D" + R(ri), "=IF(" + cond + ",\"Reduction Factor, Ri\",\"\")");
  p.formula("G" + R(ri), "=IF(" + cond + ",H" + v + ",\"\")", "0.0000");
  p.formula("K" + R(ri), "=IF(" + cond + ",\"(Section 6.5.11.1.1)\",\"\")");
  p.formula("D" + R(ri + 1), "=IF(" + cond + ",\"Aog (sq. ft.)\",\"\")");
  p.formula("G" + R(ri + 1), "=IF(" + cond + "," + S1("Aog") + ",\"\")", "#,##0.00");
  p.formula("D" + R(ri + 2), "=IF(" + cond + ",\"Vi (cu. ft.)\",\"\")");
  p.formula("G" + R(ri + 2), "=IF(" + cond + "," + S1("Vi") + ",\"\")", "#,##0.00");

  int r = ri + 4;
  p.line(r, "qh", "=Constant*Kh*Kzth" + kVelocity, {}, kP);
  p.formula("H" + R(r), kUnitP);
  doc.define("qh", 2, "G" + R(r));
  ++r;
  if (kind == Kind::Tall || kind == Kind::Arched) {
    const std::string use = UsesQz(kind), z = QzHeight(kind);
    p.line(r, "Kz @ z", "=IF(" + use + "," + CladdingKz(z) + ",\"Not Used\")", {}, "0.000");
    p.text("H" + R(r), "z = highest opening affecting pressure ");
    doc.define("kz", 2, "G" + R(r));
    p.line(r + 1, "z", "=IF(" + use + "," + z + ",\"Not Used\")", {}, "0.00\\ \"ft\"");
    p.line(r + 2, "Kzt @ z", "=IF(" + use + "," + KztAt(z) + ",\"Not Used\")", {}, "0.000");
    doc.define("kzt_z", 2, "G" + R(r + 2));
    p.line(r + 3, "qi+", "=IF(" + use + ",Constant*kz*kzt_z" + kVelocity + ",qh)", {}, kP);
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

// Note 5 of Fig. 6-11B: a parapet of 3 ft or more around a roof of 7 degrees or less.
std::string Note5Condition() {
  return "AND(" + S1("HasParapet") + "=1," + S1("ParapetHeight") + ">=3," + S1("figure65bAngle") +
         "<=7)";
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
      const std::string note5 = "AND(" + S1("Fig611Note5Applies") + "=1," + Note5Condition() + ")";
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
  rows.push_back({"4",
                  Cell(S1("figure65azone4")),
                  "All",
                  "=WallF*" + S3("C147"),
                  "=WallF*" + S3("D147"),
                  {},
                  true,
                  {}});
  rows.push_back({"5",
                  Cell(S1("figure65azone5")),
                  "All",
                  "=WallF*" + S3("C159"),
                  "=WallF*" + S3("D159"),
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

void LowRisePages(TemplateDoc& doc, Kind kind) {
  const bool gabled = kind == Kind::Gabled;
  const auto rows = LowRiseRows(kind);
  const int n = static_cast<int>(rows.size());
  auto& p = doc.page(3);
  p.text("B8", CoefficientHeading(kind), true);
  // The wall factor of Fig. 6-11A Note 5: walls reduced by 10 % on roofs of 10 degrees or less.
  p.text("D10", "f (walls) =").formula("E10", "=IF(" + Angle(kind) + "<=10,0.9,1)", "0.00");
  doc.define("WallF", 3, "E10");
  p.text("B11", "Zone", true).text("C11", "Area", true).text("D11", "Angle", true);
  p.text("E11", "GCp+", true).text("F11", "GCp-", true);
  p.text("C12", "(sq. ft.)").text("D12", "(deg)");
  if (gabled) p.text("G11", "GCp", true).text("G12", "R.O.");
  const int first = 13;
  for (int i = 0; i < n; ++i) {
    const auto& z = rows[i];
    const std::string r = R(first + i);
    p.text("B" + r, z.label);
    Guarded(p, "C" + r, z.area, {}, "#,##0.00");
    Guarded(p, "D" + r, z.angle, {}, "0.00");
    Guarded(p, "E" + r, z.plus, z.shownWhen, "0.00");
    Guarded(p, "F" + r, z.minus, z.shownWhen, "0.00");
    if (gabled) Guarded(p, "G" + r, z.overhang.empty() ? "-" : z.overhang, {}, "0.00");
  }
  int r = first + n + 1;
  p.formula("B" + R(r), "=IF(WallF<1,\"" + std::string(WallNote(kind)) + "\",\"\")");
  if (gabled)
    p.formula("B" + R(r + 1), "=IF(" + Note5Condition() + ",\"Figure 6-11B Note 5 applies\",\"\")");

  // Design pressures.
  r = first + n + 4;
  const int title = r;
  p.text("B" + R(r), "Design Wind Pressure, p, Equation 6-22", true);
  p.text("I" + R(r), "pmin =").formula("J" + R(r), kPressureMin, kP).formula("K" + R(r), kUnitP);
  doc.define("MinP", 3, "J" + R(r));
  p.text("B" + R(r + 1),
         "Design wind pressures and forces are determined per equations given in section 6.5.12");
  p.text("B" + R(r + 2),
         "Values of external and internal pressures shall be combined algebraically");
  r += 4;
  const char* heads[] = {"Zone",  "qh",  "GCp+", "GCp-", "GCpi+",
                         "GCpi-", "p1+", "p2+",  "p1-",  "p2-"};
  for (int c = 0; c < 10; ++c) p.text(ColumnLetters(2 + c) + R(r), heads[c], true);
  for (const char* c : {"C", "H", "I", "J", "K"}) p.formula(c + R(r + 1), kUnitP);
  const int pFirst = r + 2;
  for (int i = 0; i < n; ++i) {
    const std::string q = R(pFirst + i), c = R(first + i);
    p.text("B" + q, rows[i].label);
    p.formula("C" + q, "=qh", kP);
    p.formula("D" + q, "=E" + c, "0.00").formula("E" + q, "=F" + c, "0.00");
    p.formula("F" + q, "=GCpiPlus", "0.000").formula("G" + q, "=GCpiMinus", "0.000");
    p.formula("H" + q, Pressure("D" + q, "C" + q + "*(D" + q + "-F" + q + ")", "MinP"), kP);
    p.formula("I" + q, Pressure("D" + q, "C" + q + "*(D" + q + "-G" + q + ")", "MinP"), kP);
    p.formula("J" + q, Pressure("E" + q, "C" + q + "*(E" + q + "-F" + q + ")", "MinP"), kP);
    p.formula("K" + q, Pressure("E" + q, "C" + q + "*(E" + q + "-G" + q + ")", "MinP"), kP);
  }
  r = pFirst + n + 1;
  p.text("B" + R(r), "p1+ uses GCp+ and GCpi+");
  p.text("B" + R(r + 1), "p1- uses GCp- and GCpi+");
  p.text("F" + R(r), "p2+ uses GCp+ and GCpi-");
  p.text("F" + R(r + 1), "p2- uses GCp- and GCpi-");
  (void)title;

  if (gabled) {
    r += 3;
    p.text("B" + R(r), "Roof overhang wind pressures", true);
    p.text("B" + R(r + 1), "Zone", true).text("C" + R(r + 1), "qh", true);
    p.text("D" + R(r + 1), "GCp-", true).text("E" + R(r + 1), "p (R.O.)", true);
    p.text("D" + R(r + 2), "(R.O.)")
        .formula("C" + R(r + 2), kUnitP)
        .formula("E" + R(r + 2), kUnitP);
    for (int i = 0; i < 3; ++i) {
      const std::string q = R(r + 3 + i), c = R(first + i);
      p.text("B" + q, rows[i].label);
      p.formula("D" + q, "=G" + c, "0.00");
      if (i == 0) {
        // Zone 1: shown only where the figure gives an overhang value, without the minimum.
        p.formula("C" + q, "=IF(ISNUMBER(D" + q + "),qh,\"-\")", kP);
        p.formula("E" + q, "=IF(ISNUMBER(D" + q + "),C" + q + "*D" + q + ",\"-\")", kP);
      } else {
        p.formula("C" + q, "=qh", kP);
        p.formula("E" + q, Pressure("D" + q, "C" + q + "*D" + q, "MinP"), kP);
      }
    }
  }

  // Page 4: the parapet (the builder deletes it when the building has none).
  auto& w = doc.page(4);
  w.text("B8", "Design Wind Pressure of Parapet, p, Equation 6-24 - Load Case A", true);
  w.text("B9", "Zones 4 and 5 use values from Figure 6-11");
  w.text("B10", "kp = 2.01·(Parapet Elevation / Zg) ^ (2/Alpha) ");
  w.text("B11", "kpt = (1 + K1 · K2 · K3) ², where z = parapet elevation in the k3 multiplier");
  w.text("B12", "qp = Constant · Kp · Kpt ·Kd ·  V ² ·I");
  w.text("B13", "p = qp (GCp - GCpi)");
  w.text("B15", "Parapet Input Parameters", true);
  w.line(16, "Elevation", "=" + S1("ParapetElevation"), {}, "0.00\\ \"ft\"");
  w.line(17, "Enclosure Classification",
         "=CHOOSE(" + S1("ParapetGCpi") + "+1,\"Open\",\"Partially Enclosed\",\"Enclosed\")");
  w.line(18, "+GCpi", "=CHOOSE(" + S1("ParapetGCpi") + "+1,0,0.55,0.18)", {}, "0.00");
  w.line(19, "-GCpi", "=CHOOSE(" + S1("ParapetGCpi") + "+1,0,-0.55,-0.18)", {}, "0.00");
  const std::string c3 = "'Page 3'!";
  auto zoneCell = [&](const std::string& label, bool plus) {
    for (int i = 0; i < n; ++i)
      if (rows[i].label == label) return c3 + (plus ? "E" : "F") + R(first + i);
    return std::string();
  };
  // Wall values: with the 10 % reduction in the gabled book, straight from the figure otherwise.
  auto wall = [&](int zone, bool plus) {
    if (gabled) return zoneCell(std::to_string(zone), plus);
    return S3(std::string(plus ? "C" : "D") + (zone == 4 ? "147" : "159"));
  };
  struct ParapetRow {
    std::string label, gcp;
  };
  std::vector<ParapetRow> caseA = {{"4 - Front", wall(4, true)}, {"5 - Front", wall(5, true)}};
  if (kind == Kind::Sawtooth) {
    caseA.push_back({"2 - Back", zoneCell("2", false)});
    caseA.push_back({"3 (Span A)", zoneCell("3-Span A", false)});
    caseA.push_back({"3 (Spans B,C,D)", zoneCell("3-Span BCD", false)});
  } else {
    caseA.push_back({"2 - Back", zoneCell("2", false)});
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
  w.text("B21", "Minimum design pressure").formula("G21", kPressureMin, kP).formula("H21", kUnitP);
  doc.define("MinP_2", 4, "G21");
  r = 23;
  auto table = [&](const char* title, const std::vector<ParapetRow>& list) {
    w.text("B" + R(r), title, true);
    const char* h[] = {"Parapet", "GCp", "kp", "kpt", "qp", "GCpi+", "GCpi-", "p+", "p-"};
    for (int c = 0; c < 9; ++c) w.text(ColumnLetters(2 + c) + R(r + 1), h[c], true);
    for (const char* c : {"F", "I", "J"}) w.formula(c + R(r + 2), kUnitP);
    r += 3;
    for (const auto& row : list) {
      const std::string q = R(r++);
      w.text("B" + q, row.label);
      w.formula("C" + q, "=" + row.gcp, "0.00");
      w.formula("D" + q, "=" + CladdingKz(S1("ParapetElevation")), "0.000");
      w.formula("E" + q, "=" + S1("Parapetkzt"), "0.000");
      w.formula("F" + q, "=Constant*D" + q + "*E" + q + kVelocity, kP);
      w.formula("G" + q, "=G18", "0.00").formula("H" + q, "=G19", "0.00");
      w.formula("I" + q, Pressure("C" + q, "F" + q + "*(C" + q + "-G" + q + ")", "MinP_2"), kP);
      w.formula("J" + q, Pressure("C" + q, "F" + q + "*(C" + q + "-H" + q + ")", "MinP_2"), kP);
    }
    ++r;
  };
  table("Load Case A", caseA);
  table("Load Case B", caseB);
  if (kind == Kind::Monoslope)
    w.text("B" + R(r),
           "2' and 3' only apply for roof angle greater than 3 and less than or equal to 10");
}

// ---- Buildings with h > 60 ft ----

void TallPages(TemplateDoc& doc) {
  const Kind kind = Kind::Tall;
  const std::string angle = S1("figure68Angle");
  const std::string use = UsesQz(kind), z = QzHeight(kind);
  // A parapet of 3 ft or more on a roof of 10 degrees or less: zone 3 is treated as zone 2
  // (zone 2's curve at zone 3's area).
  const std::string relief =
      "AND(" + S1("HasParapet") + "=1," + S1("ParapetHeight") + ">=3," + angle + "<=10)";
  auto& p = doc.page(3);
  p.text("B8", "External Pressure Coefficient, GCp, Figure 6-17", true);
  p.text("B9", "Zone width a: 10% of least horizontal dimension, but not less than 3 ft");
  p.text("H9", "a =")
      .formula("I9", "=MAX(3,0.1*MIN(" + S1("Width") + "," + S1("Depth") + "))", "0.00\\ \"ft\"");
  p.text("B11", "Zone", true).text("C11", "Area", true).text("D11", "Angle", true);
  p.text("E11", "GCp+", true).text("F11", "GCp-", true);
  p.text("C12", "(sq. ft.)").text("D12", "(deg)");
  const char* zones[] = {"1", "2", "3", "4", "5"};
  const std::string areas[] = {S1("figure68zone1"), S1("figure68zone2"), S1("figure68zone3"),
                               S1("figure68zone4"), S1("figure68zone5")};
  const std::string plus[] = {S3("I367"), S3("I379"), S3("I391"), S3("C341"), S3("C353")};
  const std::string minus[] = {S3("J367"), S3("J379"),
                               "IF(" + relief + "," + S3("U379") + "," + S3("J391") + ")",
                               S3("D341"), S3("D353")};
  for (int i = 0; i < 5; ++i) {
    const std::string r = R(13 + i);
    if (i == 2)
      p.formula("B" + r, "=IF(" + relief + ",\"3*\",\"3\")");
    else
      p.text("B" + r, zones[i]);
    p.formula("C" + r, "=" + areas[i], "#,##0.00");
    if (i < 3)
      p.formula("D" + r, "=" + angle, "0.00");
    else
      p.text("D" + r, "All");
    // Roofs of 10 degrees or less have no positive coefficient.
    p.formula("E" + r, "=IF(ISNUMBER(" + plus[i] + ")," + plus[i] + ",\"-\")", "0.00");
    p.formula("F" + r, "=" + minus[i], "0.00");
  }
  p.formula("B18", "=IF(" + relief + ",\"* Zone 3 is being treated as Zone 2 \",\"\")");

  // Negative coefficients with qh.
  p.formula("B20",
            "=\"Design Wind Pressure, p. \"&" + S1("U_Str_Pressure") + "&\" , Equation 6-23  \"");
  p.text("B21", "Use qh with negative values of GCp");
  p.text("B22", "Minimum design pressure").formula("G22", kPressureMin, kP).formula("H22", kUnitP);
  doc.define("MinP", 3, "G22");
  auto header = [&](int row) {
    p.text("B" + R(row), "Zone", true).text("C" + R(row), "q = qh", true);
    p.formula("D" + R(row), "=IF(" + use + ",\"qi+ = qz*\",\"qi+ = qh\")");
    p.text("E" + R(row), "qi- = qh", true).text("F" + R(row), "GCp", true);
    p.text("G" + R(row), "GCpi+", true).text("H" + R(row), "GCpi-", true);
    p.text("I" + R(row), "p+", true).text("J" + R(row), "p-", true);
    for (const char* c : {"C", "D", "E", "I", "J"}) p.formula(c + R(row + 1), kUnitP);
  };
  auto pressureRow = [&](int row, const std::string& label, const std::string& gcp) {
    const std::string q = R(row);
    p.formula("B" + q, label);
    p.formula("C" + q, "=qh", kP).formula("D" + q, "=qiPlus", kP).formula("E" + q, "=qh", kP);
    p.formula("F" + q, gcp, "0.00");
    p.formula("G" + q, "=GCpiPlus", "0.000").formula("H" + q, "=GCpiMinus", "0.000");
    p.formula("I" + q, Pressure("F" + q, "C" + q + "*F" + q + "-D" + q + "*G" + q, "MinP"), kP);
    p.formula("J" + q, Pressure("F" + q, "C" + q + "*F" + q + "-E" + q + "*H" + q, "MinP"), kP);
  };
  header(24);
  for (int i = 0; i < 5; ++i) pressureRow(26 + i, "=B" + R(13 + i), "=F" + R(13 + i));
  p.text("B31", "p+ uses GCpi+");
  p.text("E31", "p- uses GCpi- ");
  p.formula("B32", "=IF(" + use + ",\"* qz, where z = \"&" + z + ",\"\")");
  // The additional table (anchor AddTable, B35:J40): positive roof coefficients above 10
  // degrees; the builder clears it otherwise.
  p.text("B35", "Use qh with positive values of GCp when angle greater than 10 deg.", true);
  header(36);
  for (int i = 0; i < 3; ++i) pressureRow(38 + i, "=B" + R(13 + i), "=E" + R(13 + i));
  doc.define("AddTable", 3, "B35:J40");

  // Page 4: the parapet (the builder deletes it when the building has none).
  auto& w = doc.page(4);
  w.text("B8", "Design Wind Pressure of Parapet, p, Equation 6-24 - Load Case A", true);
  w.text("B9", "kp = 2.01·(Parapet Elevation / Zg) ^ (2/Alpha) ");
  w.text("B10", "kpt = (1 + K1 · K2 · K3) ², where z = parapet elevation in the k3 multiplier");
  w.text("B11", "qp = Constant · Kp · Kpt ·Kd ·  V ² ·I");
  w.text("B12", "p = qp (GCp - GCpi)");
  w.text("B14", "Minimum design pressure").formula("G14", kPressureMin, kP).formula("H14", kUnitP);
  doc.define("MinP_2", 4, "G14");
  int r = 16;
  const std::string c3 = "'Page 3'!";
  struct ParapetRow {
    std::string label, gcp;
  };
  const std::vector<ParapetRow> caseA = {
      {"=\"4 - Front\"", c3 + "E16"},
      {"=\"5 - Front\"", c3 + "E17"},
      {"=\"2 - Back\"", c3 + "F14"},
      {"=IF(" + relief + ",\"3 - Back*\",\"3 - Back\")", c3 + "F15"}};
  const std::vector<ParapetRow> caseB = {{"=\"4 - Front\"", c3 + "F16"},
                                         {"=\"5 - Front\"", c3 + "F17"},
                                         {"=\"4 - Back\"", c3 + "E16"},
                                         {"=\"5 - Back\"", c3 + "E17"}};
  auto table = [&](const char* title, const std::vector<ParapetRow>& list) {
    w.text("B" + R(r), title, true);
    const char* h[] = {"Parapet", "GCp", "kp", "kpt", "qp", "GCpi+", "GCpi-", "p+", "p-"};
    for (int c = 0; c < 9; ++c) w.text(ColumnLetters(2 + c) + R(r + 1), h[c], true);
    for (const char* c : {"F", "I", "J"}) w.formula(c + R(r + 2), kUnitP);
    r += 3;
    for (const auto& row : list) {
      const std::string q = R(r++);
      w.formula("B" + q, row.label);
      w.formula("C" + q, "=" + row.gcp, "0.00");
      w.formula("D" + q, "=" + CladdingKz(S1("ParapetElevation")), "0.000");
      w.formula("E" + q, "=" + S1("Parapetkzt"), "0.000");
      w.formula("F" + q, "=Constant*D" + q + "*E" + q + kVelocity, kP);
      w.formula("G" + q, "=CHOOSE(" + S1("ParapetGCpi") + "+1,0,0.55,0.18)", "0.00");
      w.formula("H" + q, "=CHOOSE(" + S1("ParapetGCpi") + "+1,0,-0.55,-0.18)", "0.00");
      w.formula("I" + q, Pressure("C" + q, "F" + q + "*(C" + q + "-G" + q + ")", "MinP_2"), kP);
      w.formula("J" + q, Pressure("C" + q, "F" + q + "*(C" + q + "-H" + q + ")", "MinP_2"), kP);
    }
    ++r;
  };
  table("Load Case A", caseA);
  table("Load Case B", caseB);
  w.formula("B" + R(r), "=IF(" + relief + ",\"* Zone 3 is being treated as Zone 2 \",\"\")");

  // Pages 5 and 6: windward walls per height interval, zones 4 and 5.
  for (int page : {5, 6}) {
    auto& t = doc.page(page);
    const std::string zone = page == 5 ? "4" : "5";
    t.text("B8", "Design Windward Wall Wind Pressures, p, Equation 6-23 for Zone " + zone, true);
    t.text("B9",
           "Design wind pressures and forces are determined per equations given in table 6.5.12");
    const std::string minName = "MinP_" + R(page);
    t.text("B10", "Minimum design pressure").formula("G10", kPressureMin, kP);
    t.formula("H10", kUnitP);
    doc.define(minName, page, "G10");
    t.text("J10", "p+ uses GCpi+").text("J11", "p- uses GCpi- ");
    t.formula("B11", "=IF(" + use + ",\"* qz, where z = \"&" + z + ",\"\")");
    // Columns B to G: heights, Kz, Kzt at the row's height, Kd and qz.
    IntervalColumns(t, 15);
    t.formula("H13", "=IF(" + use + ",\" qi+ = qz*\",\"qi+ = qh\")");
    t.text("I13", "qi- = qh", true).text("J13", "GCp", true);
    t.text("K13", "GCpi+", true).text("L13", "GCpi-", true);
    t.text("M13", "p+", true).text("N13", "p-", true);
    for (const char* c : {"H", "I", "M", "N"}) t.formula(std::string(c) + "14", kUnitP);
    t.formula("H15", "=qiPlus", kP).formula("I15", "=qh", kP);
    t.formula("J15", "=" + c3 + (page == 5 ? "$E$16" : "$E$17"), "0.00");
    t.formula("K15", "=GCpiPlus", "0.000").formula("L15", "=GCpiMinus", "0.000");
    t.formula("M15", "=" + MinRule("G15*J15-H15*K15", minName), kP);
    t.formula("N15", "=" + MinRule("G15*J15-I15*L15", minName), kP);
    const std::string s = page == 5 ? "" : "1";
    doc.define("Start" + s, page, "B15");
    doc.define("TopRow" + s, page, "D15:N15");
  }
}

// ---- Arched roofs ----

void ArchedPage(TemplateDoc& doc) {
  const Kind kind = Kind::Arched;
  const std::string use = UsesQz(kind), z = QzHeight(kind);
  const std::string r65 = S1("T65Ratio"), condition = S1("Table65");
  auto& p = doc.page(3);
  p.text("B8", "External Pressure Coefficient, GCp, Figure 6-8", true);
  p.text("B9", "The pressure coefficient is given in Figure 6-8 and is multiplied by 0.87");
  p.line(10, "Condition",
         "=IF(" + condition +
             "=0,\"Roof on elevated structure\",\"Roof springing from ground level\")");
  // The page shows r to four decimals and takes the coefficients at that r (the Fig. 6-8
  // formulas compare it rounded to six, as they do every stored single-precision ratio).
  p.line(11, "Ratio, r", "=ROUND(" + r65 + ",4)", {}, "0.000");
  doc.define("ArchRatio", 3, "G11");
  const std::string r = "ArchRatio";
  const std::string alternate = ArchedAlternateApplies(condition, r);
  p.text("B13", "Roof Area", true).text("E13", "Cp", true).text("F13", "GCp", true);
  p.text("B14", "Windward Quarter").formula("E14", "=" + ArchedWindwardCp(condition, r), "0.000");
  p.text("B15", "Center Half").formula("E15", "=" + ArchedCenterCp(r), "0.000");
  p.text("B16", "Leeward Quarter").formula("E16", "=" + ArchedLeewardCp(), "0.000");
  p.formula("B17", "=IF(" + alternate + ",\"Alternate Windward\",\"\")");
  p.formula("E17", "=IF(" + alternate + "," + ArchedAlternateCp(r) + ",\"\")", "0.000");
  for (int row = 14; row <= 17; ++row) {
    const std::string q = R(row);
    p.formula("F" + q, "=IF(ISNUMBER(E" + q + "),0.87*E" + q + ",\"\")", "0.000");
  }

  p.text("B19", "External Pressure Coefficient, GCp, Figure 6-11", true);
  p.text("B20", "The pressure force coefficient are given in Figure 6-11");
  p.text("B21", "Perimeters are defined in Figure 6-11");
  p.text("B22", "Zone", true).text("C22", "Area", true).text("D22", "Angle", true);
  p.text("E22", "GCp+", true).text("F22", "GCp-", true).text("G22", "GCp", true);
  p.text("C23", "(sq. ft.)").text("D23", "(deg)").text("G23", "R.O.");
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

  // Design pressures on the roof areas of Fig. 6-8.
  p.text("B28", "Design Wind Pressure, p, Equation 6-17", true);
  p.text("B29", "Minimum design pressure").formula("G29", kPressureMin, kP).formula("H29", kUnitP);
  doc.define("MinP", 3, "G29");
  p.text("B31", "Roof Area", true).text("D31", "q = qh", true);
  p.formula("E31", "=IF(" + use + ",\"qi+ = qz *\",\"qi+ = qh\")");
  p.text("F31", "q- = qh", true).text("G31", "GCp", true).text("H31", "GCpi+", true);
  p.text("I31", "GCpi-", true).text("J31", "p+", true).text("K31", "p-", true);
  for (const char* c : {"D", "E", "F", "J", "K"}) p.formula(c + std::string("32"), kUnitP);
  const char* labels[] = {"Windward Quarter", "Center Half", "Leward Quarter"};
  for (int i = 0; i < 4; ++i) {
    const std::string q = R(33 + i), src = R(14 + i);
    const std::string shown = i == 3 ? alternate : "TRUE";
    if (i < 3)
      p.text("B" + q, labels[i]);
    else
      p.formula("B" + q, "=IF(" + alternate + ",\"Alternate Windward\",\"\")");
    auto cell = [&](const std::string& col, const std::string& f, const std::string& fmt) {
      p.formula(col + q, "=IF(" + shown + "," + f + ",\"\")", fmt);
    };
    cell("D", "qh", kP);
    cell("E", "qiPlus", kP);
    cell("F", "qh", kP);
    cell("G", "F" + src, "0.000");
    cell("H", "GCpiPlus", "0.000");
    cell("I", "GCpiMinus", "0.000");
    cell("J", MinRule("D" + q + "*G" + q + "-E" + q + "*H" + q, "MinP"), kP);
    cell("K", MinRule("D" + q + "*G" + q + "-F" + q + "*I" + q, "MinP"), kP);
  }
  p.text("B38", "p+ uses GCpi+");
  p.text("B39", "p- uses GCpi-");
  p.formula("B40", "=IF(" + use + ",\"* qz, where z = \"&" + z + ",\"\")");

  // The perimeter (Fig. 6-11).
  p.text("B42", "Roof Perimeter wind pressures", true);
  const char* heads[] = {"Zone",  "q = qh", "",    "qi- = qh", "GCp+", "GCp-",
                         "GCpi+", "GCpi-",  "p1+", "p2+",      "p1-",  "p2-"};
  for (int c = 0; c < 12; ++c)
    if (*heads[c]) p.text(ColumnLetters(2 + c) + "43", heads[c], true);
  p.formula("D43", "=IF(" + use + ",\"qi+ = qz *\",\"qi+ = qh\")");
  for (const char* c : {"C", "D", "E", "J", "K", "L", "M"})
    p.formula(c + std::string("44"), kUnitP);
  for (int i = 0; i < 2; ++i) {
    const std::string q = R(45 + i), src = R(25 + i);
    p.text("B" + q, std::to_string(i + 2));
    p.formula("C" + q, "=qh", kP).formula("D" + q, "=qiPlus", kP).formula("E" + q, "=qh", kP);
    p.formula("F" + q, "=E" + src, "0.00").formula("G" + q, "=F" + src, "0.00");
    p.formula("H" + q, "=GCpiPlus", "0.000").formula("I" + q, "=GCpiMinus", "0.000");
    p.formula("J" + q, "=" + MinRule("C" + q + "*F" + q + "-D" + q + "*H" + q, "MinP"), kP);
    p.formula("K" + q, "=" + MinRule("C" + q + "*F" + q + "-E" + q + "*I" + q, "MinP"), kP);
    p.formula("L" + q, "=" + MinRule("C" + q + "*G" + q + "-D" + q + "*H" + q, "MinP"), kP);
    p.formula("M" + q, "=" + MinRule("C" + q + "*G" + q + "-E" + q + "*I" + q, "MinP"), kP);
  }
  p.text("B48", "p1+ uses GCp+ and GCpi+").text("B49", "p1- uses GCp- and GCpi+");
  p.text("F48", "p2+ uses GCp+ and GCpi-").text("F49", "p2- uses GCp- and GCpi-");

  // Overhangs.
  p.text("B51", "Roof overhang wind pressures", true);
  p.text("B52", "Zone", true).text("C52", "q = qh", true).text("D52", "GCp", true);
  p.text("E52", "p", true);
  p.text("D53", "(R.O.)").formula("C53", kUnitP).formula("E53", kUnitP);
  for (int i = 0; i < 3; ++i) {
    const std::string q = R(54 + i), src = R(24 + i);
    p.text("B" + q, i == 0 ? "1*" : std::to_string(i + 1));
    p.formula("D" + q, "=G" + src, "0.00");
    if (i == 0) {
      // Zone 1 lies inside the perimeter: shown without the minimum, "-" without a value.
      p.formula("C" + q, "=IF(ISNUMBER(D" + q + "),qh,\"-\")", kP);
      p.formula("E" + q, "=IF(ISNUMBER(D" + q + "),C" + q + "*D" + q + ",\"-\")", kP);
    } else {
      p.formula("C" + q, "=qh", kP);
      p.formula("E" + q, "=" + MinRule("C" + q + "*D" + q, "MinP"), kP);
    }
  }
  p.text("B58",
         "*According to the code, zone 1 is not part of the 'perimeter' but we have included ");
  p.text("B59", "the roof overhang pressures that fall within zone 1 for completeness.");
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
  p.text("B17", "Angle", true).text("C17", "GCp+", true).text("D17", "GCp-", true);
  p.text("B18", "0 to 60").number("C18", 0.9, "0.00").number("D18", -0.9, "0.00");
  p.text("B19", "61 to 90").number("C19", 0.5, "0.00").number("D19", -0.9, "0.00");

  p.text("B21", "Design Wind Pressure, p, Equation 6-22", true);
  p.text("B22",
         "Design wind pressures and forces are determined per equations given in section 6.5.12");
  p.text("B23", "Values of external and internal pressures shall be combined algebraically");
  p.text("I21", "pmin =").formula("J21", kPressureMin, kP).formula("K21", kUnitP);
  doc.define("MinP", 3, "J21");
  // q at the top of the dome, hD + f, with the components-and-cladding floors.
  p.line(25, "q(hD+f)",
         "=Constant*" + CladdingKz("(" + S1("DomehD") + "+" + S1("DomeF") + ")") + "*" +
             S1("DomeKzt") + kVelocity,
         {}, kP);
  p.formula("H25", kUnitP);
  doc.define("qTop", 3, "G25");
  const char* heads[] = {"Angle", "q(hD+f)", "qh",  "GCp+", "GCp-", "GCpi+",
                         "GCpi-", "p1+",     "p2+", "p1-",  "p2-"};
  for (int c = 0; c < 11; ++c) p.text(ColumnLetters(2 + c) + "27", heads[c], true);
  for (const char* c : {"C", "D", "I", "J", "K", "L"}) p.formula(c + std::string("28"), kUnitP);
  for (int i = 0; i < 2; ++i) {
    const std::string q = R(29 + i), src = R(18 + i);
    p.formula("B" + q, "=B" + src);
    p.formula("C" + q, "=qTop", kP).formula("D" + q, "=qh", kP);
    p.formula("E" + q, "=C" + src, "0.00").formula("F" + q, "=D" + src, "0.00");
    p.formula("G" + q, "=GCpiPlus", "0.000").formula("H" + q, "=GCpiMinus", "0.000");
    p.formula("I" + q, "=" + MinRule("C" + q + "*E" + q + "-D" + q + "*G" + q, "MinP"), kP);
    p.formula("J" + q, "=" + MinRule("C" + q + "*E" + q + "-D" + q + "*H" + q, "MinP"), kP);
    p.formula("K" + q, "=" + MinRule("C" + q + "*F" + q + "-D" + q + "*G" + q, "MinP"), kP);
    p.formula("L" + q, "=" + MinRule("C" + q + "*F" + q + "-D" + q + "*H" + q, "MinP"), kP);
  }
  p.text("B32", "p1+ uses GCp+ and GCpi+").text("B33", "p1- uses GCp- and GCpi+");
  p.text("F32", "p2+ uses GCp+ and GCpi-").text("F33", "p2- uses GCp- and GCpi-");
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
