// The own pages of the reports on other structures: solid freestanding walls and signs
// (Fig. 6-20), chimneys, tanks and similar structures (Fig. 6-21), open signs and lattice
// frameworks (Fig. 6-22), trussed towers (Fig. 6-23) and the special case of user areas and
// force coefficients.

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/coefficient_tables.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

enum class Kind { Walls, Chimneys, OpenSigns, Towers, Special };

Kind KindOf(const CatalogueEntry& e) {
  switch (e.builder) {
    case BuilderKind::Figure619:
      return Kind::Chimneys;
    case BuilderKind::Figure621:
      return Kind::OpenSigns;
    case BuilderKind::Figure622:
      return Kind::Towers;
    case BuilderKind::TableSpecial:
      return Kind::Special;
    default:
      return Kind::Walls;
  }
}

int LastRow(const TemplatePage& p) {
  int last = 0;
  for (const auto& [pos, cell] : p.cells) last = std::max(last, pos.row);
  return last;
}

void Erase(TemplatePage& p, int row1, int col1, int row2, int col2) {
  for (auto it = p.cells.begin(); it != p.cells.end();) {
    const CellPos& c = it->first;
    if (c.row >= row1 && c.row <= row2 && c.col >= col1 && c.col <= col2)
      it = p.cells.erase(it);
    else
      ++it;
  }
}

// The gust effect factor's symbol: G = 0.85 and the walls' G, else Gf computed on the gust
// pages.
bool UsesGf(const CatalogueEntry& e, Kind kind) {
  return e.gust() != GustKind::Rigid085 && kind != Kind::Walls;
}

// ---- page 1 ----

void TitleBlock(const CatalogueEntry& e, TemplateDoc& doc, Kind kind) {
  auto& p = doc.page(1);
  const bool gf = UsesGf(e, kind);
  const std::string equation = kind == Kind::Walls    ? "Equation 6-27 (ASCE 7-05)"
                               : kind == Kind::Towers ? "Equation 6-28 (ASCE 7-05)"
                                                      : "Equation 6-28  (ASCE 7-05)";
  p.text("B8", "Design Wind Pressure, p, " + equation, true);
  p.text("B10",
         std::string("Design wind pressures and forces are determined per equations given in "
                     "section ") +
             (kind == Kind::Walls ? "6.5.14" : "6.5.15"));
  Erase(p, 13, 4, 19, 8);
  const std::string rigid =
      e.gust() == GustKind::Flexible ? "Flexible Structures" : "Rigid Structures";
  std::vector<std::string> structure;
  switch (kind) {
    case Kind::Walls:
      structure = {rigid, "Solid Freestanding Walls", "& Solid Signs"};
      break;
    case Kind::Chimneys:
      structure = {rigid, "Chimneys, Tanks", "and", "Similar Structures"};
      break;
    case Kind::OpenSigns:
      structure = {rigid, " Open Signs", "and", "  Lattice Frameworks "};
      break;
    case Kind::Towers:
      structure = {rigid, "Trussed Towers"};
      break;
    case Kind::Special:
      structure = {rigid, "Special Case"};
      break;
  }
  std::vector<std::pair<std::string, std::string>> legend;
  if (kind == Kind::Walls) {
    legend = {{"p ", "= qh.G.Cf"},
              {"qh", ": at height h above ground"},
              {"G", ": given in 6.5.8.1"},
              {"Cf", ": given in Figure 6-20"},
              {"F", "= p.As"},
              {"As", ": gross area of wall or sign"}};
  } else {
    std::string cf;
    switch (kind) {
      case Kind::Chimneys:
        cf = ": given in Figure 6-21";
        break;
      case Kind::OpenSigns:
        cf = ": given in Figure 6-22";
        break;
      case Kind::Towers:
        cf = ": given in Figure 6-23";
        break;
      default:
        cf = e.gust() == GustKind::Rigid085 ? ": See wind pressure table"
                                            : ": See calculation table";
        break;
    }
    const std::string lead = kind == Kind::OpenSigns ? ": " : "= ";
    legend = {{"p ", lead + (gf ? "qz.Gf.Cf" : "qz.G.Cf")},
              {"qz", ": at height z above ground"},
              {gf ? "Gf" : "G", gf ? ": Obtained by rational analysis" : ": given in 6.5.8.1"},
              {"Cf", cf}};
  }
  for (size_t i = 0; i < structure.size(); ++i) p.text("D" + R(14 + int(i)), structure[i]);
  for (size_t i = 0; i < legend.size(); ++i) {
    p.text("G" + R(14 + int(i)), legend[i].first);
    p.literal("H" + R(14 + int(i)), legend[i].second);
  }
}

// ---- page 2: the force-coefficient section ----

// A label line whose label and value show only when `cond` holds.
void ConditionalLine(TemplatePage& p, int row, const std::string& cond, const std::string& label,
                     const std::string& value, const std::string& format) {
  const std::string r = R(row);
  p.formula("D" + r, "=IF(" + cond + ",\"" + label + "\",\"\")");
  p.formula("F" + r, "=IF(" + cond + ",\"=\",\"\")");
  p.formula("G" + r, "=IF(" + cond + "," + value + ",\"\")", format);
}

void CoefficientSection(const CatalogueEntry& e, TemplateDoc& doc, Kind kind) {
  auto& p = doc.page(2);
  int r = LastRow(p) + 2;
  const auto heading = [&](const std::string& figure) {
    p.text("B" + R(r), "Force Coefficient, Cf, Figure " + figure, true);
    p.text("B" + R(r + 1), "The pressure force coefficient is given in Figure " + figure);
    r += 3;
  };
  switch (kind) {
    case Kind::Chimneys: {
      heading("6-21");
      p.line(r++, "Cross Section",
             "=CHOOSE(" + S1("Table67") +
                 "+1,\"Square (wind normal to face)\",\"Square (wind along diagonal)\","
                 "\"Hexagonal or Octagonal\",\"Round - Smooth\",\"Round - Rough\",\"Round - Very "
                 "rough\",\"Round - Laminar Flow\")");
      p.line(r++, "Horizontal Dim.", "See wind pressure calculation table");
      p.line(r++, "Cf", "See wind pressure calculation table");
      p.text("G" + R(r++), "by h/D, h = structure height, D = horizontal dimension");
      p.text("G" + R(r++), "h/D below 1 takes the value at 1, above 25 the value at 25");
      p.text("G" + R(r++), "Round: the surface's row where D·√qz > 2.5, else all surfaces");
      ++r;
      // Rooftop structures on buildings up to 60 ft: the forces page multiplies by this factor.
      p.text("B" + R(r++), "Rooftop Structures and Equipment, Section 6.5.15.1", true);
      const std::string use = S1("Use_6_5_15_1") + "=1";
      p.line(r++, "Applied", "=IF(" + use + ",\"Yes\",\"No\")");
      ConditionalLine(p, r++, use, "Af/Bh", S1("AfBhRatio"), "0.00");
      p.line(r, "Force multiplier", "=" + S1("Sect_6_5_15_1_MultFactor"), "(Section 6.5.15.1)",
             "0.00");
      doc.define("MultFactor", 2, "G" + R(r));
      break;
    }
    case Kind::OpenSigns: {
      heading("6-22");
      p.line(r++, "Member Shape", "=CHOOSE(" + S1("Table69shape") + "+1,\"Flat-sided\",\"Round\")");
      const std::string round = S1("Table69shape") + "=1";
      ConditionalLine(p, r, round, "Diameter", S1("Table69dia"), "0.000\\ \"ft\"");
      doc.define("Dia", 2, "G" + R(r));
      ++r;
      p.line(r, "Ratio : e", "=" + S1("Table69ratio"), "(solid area to gross area)", "0.000");
      break;
    }
    case Kind::Towers: {
      heading("6-23");
      const std::string cross = S1("Table610Cross"), dir = S1("Table610Dir"),
                        shape = S1("Table610Shape");
      p.line(r, "Cross Section", "=CHOOSE(" + cross + "+1,\"Square\",\"Triangle\")");
      p.formula("I" + R(r), "=" + cross + "+1");
      doc.define("CrossSection", 2, "I" + R(r++));
      p.line(r++, "Factor 1",
             "=CHOOSE(" + cross + "+1,\"4.0 e ² - 5.9 e + 4.0\",\"3.4 e ² - 4.7 e + 3.4\")");
      p.line(r, "Wind Direction",
             "=CHOOSE(" + dir + "+1,\"Perpendicular to face\",\"Along a tower diagonal\")");
      p.formula("I" + R(r), "=" + dir + "+1");
      doc.define("WindDir", 2, "I" + R(r++));
      p.line(r++, "Factor 2",
             "=IF(AND(" + cross + "=0," + dir + "=1),\"1 + 0.75 e , but not > 1.2\",\"1.00\")");
      p.line(r, "Member Type", "=CHOOSE(" + shape + "+1,\"Flat sided members\",\"Round members\")");
      p.formula("I" + R(r), "=" + shape + "+1");
      doc.define("Shape", 2, "I" + R(r++));
      p.line(r++, "Factor 3",
             "=CHOOSE(" + shape + "+1,\"1.00\",\"0.51 e ² + 0.57, but not > 1.00\")");
      p.line(r++, "Ratio(e)", "See wind pressure calculation table");
      p.line(r, "Cf", "Factor 1 * Factor 2 * Factor 3");
      break;
    }
    case Kind::Special:
      p.text("B" + R(r), "Force Coefficient, Cf", true);
      p.text("B" + R(r + 1), e.gust() == GustKind::Rigid085 ? "See wind pressure calculation table"
                                                            : "See calculation table");
      // The user's factor: its line names the table itself, and runs on over the reference.
      p.text("G30", "User entered Wind Directionality Factor. Reference Table 6-4");
      p.cells.erase(CellPos{30, 11});
      break;
    case Kind::Walls:
      break;
  }
}

// ---- walls and solid signs ----

// The gust effect factor of a wall or sign takes the sign's own dimensions: h its height to the
// top, B its horizontal dimension, L its depth along the wind. Page 1 shows them in place of the
// structure's, and the gust pages read them there.
void SignDimensions(Context& c) {
  auto& p = c.doc.page(1);
  if (c.gust == GustKind::Complete || c.gust == GustKind::Flexible) {
    p.line(45, "Horizontal Dim. (B)", "=" + S1("SignHorzDim"), {}, "0.00\\ \"ft\"");
    p.line(46, "Depth (L)", "=" + S1("depth"), {}, "0.00\\ \"ft\"");
  }
  p.line(49, "Height to Top (h)", "=" + S1("SignHeight"), {}, "0.00\\ \"ft\"");
}

void WallsPage(const CatalogueEntry& e, TemplateDoc& doc) {
  const int page = e.pages;
  auto& p = doc.page(page);
  p.text("B8", "Design Wind Pressure, p, Equation 6-27", true);
  p.text("B9", "Figure 6-20 (Solid Freestanding Walls & Solid Signs)");
  p.text("B10",
         "Design wind pressures and forces are determined per equations given in section "
         "6.5.14");
  struct Input {
    const char* label;
    const char* name;
    const char* format;
  };
  const Input inputs[] = {
      {"Horizontal dimension of sign (B)", "SignHorzDim", "0.00\\ \"ft\""},
      {"Height of sign from ground surface to top (h)", "SignHeight", "0.00\\ \"ft\""},
      {"Vertical dimension of sign (s)", "SignVertDim", "0.00\\ \"ft\""},
      {"Ratio of solid area to gross area (epsilon)", "RatioOfSolidAreaToGrossArea", "0.000"},
      {"Horizontal dimension of return corner (Lr)", "HorzDimOfReturnCorner", "0.00\\ \"ft\""},
      {"Aspect Ratio (B/s)", "AspectRatio", "0.000"},
      {"Clearance Ratio (s/h)", "ClearanceRatio", "0.000"},
      {"Depth Ratio (Lr/s)", "DepthRatio", "0.000"},
  };
  for (int i = 0; i < 8; ++i) {
    const std::string r = R(12 + i);
    p.text("B" + r, inputs[i].label);
    p.formula("H" + r, "=" + S1(inputs[i].name), inputs[i].format);
  }
  const std::string B = "$H$12", h = "$H$13", s = "$H$14", BS = "$H$17";
  p.text("B21", "Minimum design pressure").formula("H21", kPressureMin, kP).formula("I21", kUnitP);
  doc.define("MinP", page, "H21");

  const auto headings = [&](int row, const char* first) {
    const std::string r = R(row), u = R(row + 1);
    p.text("B" + r, first, true);
    const char* cols[] = {"Kz", "K3", "Kzt", "Kd", "qh", "Cf", "p", "F"};
    for (int c = 0; c < 8; ++c) p.text(ColumnLetters(3 + c) + r, cols[c], true);
    p.formula("G" + u, kUnitP).formula("I" + u, kUnitP).formula("J" + u, kUnitF);
  };

  // Cases A and B: one resultant on the whole face, Cf by the band of B/s.
  p.text("B23", "Cases A and B", true);
  headings(24, "Case");
  p.text("B26", "A & B");
  p.formula("C26", "=" + Kz(h, KzFloor::Mwfrs), "0.000");
  p.formula("D26", "=" + K3At(h), "0.000");
  p.formula("E26", "=" + KztOfK3("D26"), "0.000");
  p.formula("F26", "=Kd", "0.00");
  p.formula("G26", "=" + VelocityPressure("C26", "E26"), kP);
  const double bounds[] = {0.05, 0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 30, 45};
  std::string cf;
  for (int k = 0; k < 12; ++k) {
    char bound[16];
    std::snprintf(bound, sizeof bound, "%g", bounds[k]);
    cf += "IF(" + BS + "<=" + bound + "," + S3("G" + R(470 + 18 * k)) + ",";
  }
  cf += S3("G686") + std::string(12, ')');
  p.formula("H26", "=" + cf, "0.000");
  p.formula("I26", "=" + MinRule("G26*Gust*H26", "MinP"), kP);
  p.formula("J26", "=I26*" + B + "*" + s + "*" + S1("U_Force"), "#,##0.00");

  // Case C: the regions by distance from the windward edge (rows 28 to 39, hidden below
  // B/s = 2).
  p.text("B28", "Case C", true);
  headings(29, "Region");
  struct Region {
    const char* text;
    int from;
    int to;  // 0: beyond 10s
    const char* cf;
  };
  const Region regions[] = {{"0 to s", 0, 1, "G706"},   {"s to 2s", 1, 2, "G729"},
                            {"2s to 3s", 2, 3, "G752"}, {"3s to 4s", 3, 4, "G775"},
                            {"4s to 5s", 4, 5, "G798"}, {"5s to 10s", 5, 10, "G821"},
                            {"> 10s", 10, 0, "G844"}};
  for (int i = 0; i < 7; ++i) {
    const Region& g = regions[i];
    const std::string r = R(31 + i);
    const std::string shown = i == 0 ? "TRUE" : BS + ">" + std::to_string(g.from);
    const auto cell = [&](const std::string& expr) {
      return "=IF(" + shown + "," + expr + ",\"\")";
    };
    p.formula("B" + r, cell("\"" + std::string(g.text) + "\""));
    p.formula("C" + r, cell("$C$26"), "0.000");
    p.formula("D" + r, cell("$D$26"), "0.000");
    p.formula("E" + r, cell("$E$26"), "0.000");
    p.formula("F" + r, cell("$F$26"), "0.00");
    p.formula("G" + r, cell("$G$26"), kP);
    p.formula("H" + r, cell(S3(g.cf)), "0.000");
    p.formula("I" + r, cell(MinRule("G" + r + "*Gust*H" + r, "MinP")), kP);
    // The region's width along the sign: s, 5s for "5s to 10s", what B leaves for the last
    // region it reaches.
    const std::string widthInS =
        g.to == 0 ? BS + "-10"
                  : "MIN(" + BS + "," + std::to_string(g.to) + ")-" + std::to_string(g.from);
    p.formula("J" + r, cell("I" + r + "*(" + widthInS + ")*" + s + "*" + s + "*" + S1("U_Force")),
              "#,##0.00");
  }
  p.text("I39", "Sum =", true);
  p.formula("J39", "=SUM(J31:J37)", "#,##0.00");
  p.formula("K39", kUnitF);
}

// ---- per-interval pressure table and forces page ----

// Cf of Fig. 6-21 for the cross-section `Table67` (0 to 6, the figure's rows in order) at
// h/D = Height / dia, straight between the figure's columns h/D = 1, 7 and 25 and held at the
// end values outside them (the figure gives nothing beyond). Round sections (3 to 5) take their
// surface's row only where D sqrt(qz) exceeds 2.5; at 2.5 or less every surface takes the last
// row.
std::string ChimneyCf(const std::string& dia, const std::string& dSqrtQz) {
  const data::CoefficientTable& t = data::coefficientTable("fig6-21");
  const std::string row = "IF(AND(" + S1("Table67") + ">=3," + S1("Table67") + "<=5," + dSqrtQz +
                          "<=2.5),7," + S1("Table67") + "+1)";
  const auto at = [&](const char* column) {
    std::string values;
    for (std::size_t i = 0; i < t.rowCount(); ++i) {
      char v[32];
      std::snprintf(v, sizeof v, ",%g", t.value(i, column));
      values += v;
    }
    return "CHOOSE(" + row + values + ")";
  };
  const std::string v1 = at("1"), v7 = at("7"), v25 = at("25");
  const std::string hd = "MIN(MAX(Height/" + dia + ",1),25)";
  return "IF(" + hd + "<=7," + v1 + "+(" + v7 + "-" + v1 + ")*(" + hd + "-1)/6," + v7 + "+(" + v25 +
         "-" + v7 + ")*(" + hd + "-7)/18)";
}

void PressureTable(const CatalogueEntry& e, TemplateDoc& doc, Kind kind) {
  const Anchor* start = e.anchor("Start");
  const Anchor* top = e.anchor("TopRow");
  if (!start || !top) return;
  const int page = start->page;
  auto& p = doc.page(page);
  const bool gf = UsesGf(e, kind);
  p.text("B8", "Design Wind Pressure, p, Equation 6-28", true);
  p.text("B9", gf ? "p = qz · Gf · Cf" : "p = qz · G · Cf");
  p.text("B10", "Minimum design pressure").formula("G10", kPressureMin, kP).formula("H10", kUnitP);
  doc.define("MinP", page, "G10");
  p.text("B11", "A pressure smaller than the minimum takes the minimum, with the sign of p");

  const int row = ParseA1(start->range).row;
  const std::string r = R(row), h = R(row - 2), u = R(row - 1), z = "C" + r;
  p.text("B" + h, "Heights", true).text("D" + h, "Kz", true).text("E" + h, "K3", true);
  p.text("F" + h, "Kzt", true).text("G" + h, "Kd", true).text("H" + h, "qz", true);
  p.text("B" + u, "(feet)").formula("H" + u, kUnitP);
  p.number("B" + r, 0.0, "0.0").number("C" + r, 1.0, "0.0");
  p.formula("D" + r, "=" + Kz(z, KzFloor::Mwfrs), "0.000");
  p.formula("E" + r, "=" + K3At(z), "0.000");
  p.formula("F" + r, "=" + KztOfK3("E" + r), "0.000");
  p.formula("G" + r, "=Kd", "0.00");
  p.formula("H" + r, "=" + VelocityPressure("D" + r, "F" + r), kP);
  const std::string qz = "H" + r, gust = "Gust";
  std::string pCol;
  switch (kind) {
    case Kind::Chimneys: {
      p.text("I" + h, "Dia.", true).text("J" + h, "D·√qz", true).text("K" + h, "Cf", true);
      p.text("L" + h, "p", true);
      p.text("I" + u, "(ft)").text("J" + u, "(ft·√psf)").formula("L" + u, kUnitP);
      p.number("I" + r, 1.0, "#,##0.00");
      // D sqrt(qz) with D in ft and qz in psf whatever the report's unit.
      p.formula("J" + r, "=I" + r + "*SQRT(" + qz + "/" + S1("U_Pressure") + ")", "0.00");
      p.formula("K" + r, "=" + ChimneyCf("I" + r, "J" + r), "0.000");
      pCol = "L";
      break;
    }
    case Kind::OpenSigns: {
      p.text("I" + h, "e", true).text("J" + h, "Cf", true).text("K" + h, "p", true);
      p.formula("K" + u, kUnitP);
      p.formula("I" + r, "=" + S1("table69ratio"), "0.000");
      // D sqrt(qz) with qz in psf whatever the report's unit.
      p.formula("J" + r,
                "=IF(" + S1("Table69Shape") + "=0," + S3("$C$453") + ",IF(Dia*SQRT(" + qz + "/" +
                    S1("U_Pressure") + ")<=2.5," + S3("$D$453") + "," + S3("$E$453") + "))",
                "0.00");
      pCol = "K";
      break;
    }
    case Kind::Towers: {
      p.text("I" + h, "e", true).text("J" + h, "Cf", true).text("K" + h, "p", true);
      p.text("I" + u, "(As/Ag)").formula("K" + u, kUnitP);
      p.number("I" + r, 0.23, "0.000");
      const std::string e1 = "I" + r;
      p.formula("J" + r,
                "=CHOOSE(CrossSection,4*" + e1 + "^2-5.9*" + e1 + "+4,3.4*" + e1 + "^2-4.7*" + e1 +
                    "+3.4)*CHOOSE(Shape,1,MIN(1,0.51*" + e1 +
                    "^2+0.57))*CHOOSE(CrossSection,CHOOSE(WindDir,1,MIN(1.2,1+" + e1 + "*0.75)),1)",
                "0.000");
      pCol = "K";
      break;
    }
    case Kind::Special:
      p.text("I" + h, "Cf", true).text("J" + h, "p", true);
      p.formula("J" + u, kUnitP);
      p.number("I" + r, 1.0, "0.00");
      pCol = "J";
      break;
    case Kind::Walls:
      return;
  }
  // Cf stands just left of p.
  const std::string cfCell = std::string(1, char(pCol[0] - 1)) + r;
  p.formula(pCol + r, "=" + MinRule(qz + "*" + gust + "*" + cfCell, "MinP"), kP);
  doc.define("Start", page, start->range);
  doc.define("TopRow", page, top->range);
  for (const char* name : {"RatioE", "StartDiam", "CfFactors"})
    if (const Anchor* a = e.anchor(name)) doc.define(name, a->page, a->range);

  // The design-forces page: data row 14, p from the pressure table's row.
  const Anchor* forces = e.anchor("Start2");
  if (!forces) return;
  const std::string pressureRow = "'Page " + std::to_string(page) + "'!";
  const bool chimney = kind == Kind::Chimneys;
  // Open signs, lattice frameworks and towers: the force acts on the solid area of the band,
  // e times its gross area.
  const bool solid = kind == Kind::OpenSigns || kind == Kind::Towers;
  ForcesPage(doc, forces->page, "",
             chimney ? "Area = D · band height; Force = Area · p · force multiplier of section "
                       "6.5.15.1 (page 2)"
             : solid ? "Af = e · gross area of the band; Force = Af · p"
                     : "Force = Area · p",
             pressureRow + pCol + r, true, false, chimney ? "MultFactor" : "",
             solid ? pressureRow + "I" + r : "");
  // A chimney's or tank's band projects its own diameter over the band's height, whatever the
  // outline drawn for the structure.
  if (chimney)
    doc.page(forces->page)
        .formula("D14", "=" + pressureRow + "I" + r + "*(C14-MAX(0,B14-0.01))", "#,##0.00");
}

}  // namespace

void OtherStructuresPages(Context& c, int page2Row) {
  if (c.gust == GustKind::Complete) GustPages(c, 0);
  if (c.gust == GustKind::Flexible) GustPages(c, page2Row + 1);
  const CatalogueEntry& e = c.e;
  TemplateDoc& doc = c.doc;
  const Kind kind = KindOf(e);
  TitleBlock(e, doc, kind);
  if (kind == Kind::Walls) {
    SignDimensions(c);
    WallsPage(e, doc);
    return;
  }
  CoefficientSection(e, doc, kind);
  PressureTable(e, doc, kind);
}

}  // namespace tolvane::report::templates
