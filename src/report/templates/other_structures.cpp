// The own pages of the reports on other structures: solid freestanding walls and signs
// (Fig. 6-20), chimneys, tanks and similar structures (Fig. 6-21), open signs and lattice
// frameworks (Fig. 6-22), trussed towers (Fig. 6-23) and the special case of user areas and
// force coefficients.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "report/templates/design_pressure.h"
#include "report/templates/families.h"
#include "report/templates/force_coefficients.h"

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

// The heading of the force-coefficient section from `r`, which moves past it.
void CfHeading(TemplatePage& p, int& r, const std::string& figure) {
  p.text("B" + R(r), "Force Coefficient, Cf, Figure " + figure, true);
  p.text("B" + R(r + 1), "The pressure force coefficient is given in Figure " + figure);
  r += 3;
}

// Chimneys and tanks: the cross-section, how Cf is read, and the force multiplier of rooftop
// structures (named MultFactor), by which the forces page multiplies.
void ChimneyCoefficients(TemplateDoc& doc, TemplatePage& p, int r) {
  CfHeading(p, r, "6-21");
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
  p.line(r, "Force multiplier", "=" + S1("Sect_6_5_15_1_MultFactor"), "(Section 6.5.15.1)", "0.00");
  doc.define("MultFactor", 2, "G" + R(r));
}

// Open signs and lattice frameworks: the member shape, the diameter of round members (named
// Dia) and the solidity ratio.
void OpenSignCoefficients(TemplateDoc& doc, TemplatePage& p, int r) {
  CfHeading(p, r, "6-22");
  p.line(r++, "Member Shape", "=CHOOSE(" + S1("Table69shape") + "+1,\"Flat-sided\",\"Round\")");
  const std::string round = S1("Table69shape") + "=1";
  ConditionalLine(p, r, round, "Diameter", S1("Table69dia"), "0.000\\ \"ft\"");
  doc.define("Dia", 2, "G" + R(r));
  ++r;
  p.line(r, "Ratio : e", "=" + S1("Table69ratio"), "(solid area to gross area)", "0.000");
}

// Trussed towers: the three factors of Cf with the choices they depend on, named CrossSection,
// WindDir and Shape (1-based) for the pressure table's Cf.
void TowerCoefficients(TemplateDoc& doc, TemplatePage& p, int r) {
  CfHeading(p, r, "6-23");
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
  p.line(r++, "Factor 3", "=CHOOSE(" + shape + "+1,\"1.00\",\"0.51 e ² + 0.57, but not > 1.00\")");
  p.line(r++, "Ratio(e)", "See wind pressure calculation table");
  p.line(r, "Cf", "Factor 1 * Factor 2 * Factor 3");
}

// The special case: Cf is the user's, typed in the pressure table.
void SpecialCoefficients(const CatalogueEntry& e, TemplatePage& p, int r) {
  p.text("B" + R(r), "Force Coefficient, Cf", true);
  p.text("B" + R(r + 1), e.gust() == GustKind::Rigid085 ? "See wind pressure calculation table"
                                                        : "See calculation table");
  // The user's factor: its line names the table itself, and runs on over the reference.
  p.text("G30", "User entered Wind Directionality Factor. Reference Table 6-4");
  p.cells.erase(CellPos{30, 11});
}

void CoefficientSection(const CatalogueEntry& e, TemplateDoc& doc, Kind kind) {
  auto& p = doc.page(2);
  const int r = LastRow(p) + 2;
  switch (kind) {
    case Kind::Chimneys:
      ChimneyCoefficients(doc, p, r);
      break;
    case Kind::OpenSigns:
      OpenSignCoefficients(doc, p, r);
      break;
    case Kind::Towers:
      TowerCoefficients(doc, p, r);
      break;
    case Kind::Special:
      SpecialCoefficients(e, p, r);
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

// The cells of the sign's inputs on its page: B, h, s and B/s.
const std::string kSignB = "$H$12", kSignH = "$H$13", kSignS = "$H$14", kSignBs = "$H$17";

// Rows 8 to 21: the equation, the sign's dimensions and ratios, and the minimum (named MinP).
void SignInputs(TemplateDoc& doc, int page) {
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
  p.text("B21", "Minimum design pressure").formula("H21", kPressureMin, kP).formula("I21", kUnitP);
  doc.define("MinP", page, "H21");
}

// The headings of a sign table at `row`, its first column titled `first`, units below.
void SignHeadings(TemplatePage& p, int row, const char* first) {
  const std::string r = R(row), u = R(row + 1);
  p.text("B" + r, first, true);
  const char* cols[] = {"Kz", "K3", "Kzt", "Kd", "qh", "Cf", "p", "F"};
  for (int c = 0; c < 8; ++c) p.text(ColumnLetters(3 + c) + r, cols[c], true);
  p.formula("G" + u, kUnitP).formula("I" + u, kUnitP).formula("J" + u, kUnitF);
}

// Rows 23 to 26, cases A and B: one resultant on the whole face, qh at the top of the sign, Cf
// by the band of B/s.
void SignCasesAB(TemplatePage& p) {
  p.text("B23", "Cases A and B", true);
  SignHeadings(p, 24, "Case");
  p.text("B26", "A & B");
  p.formula("C26", "=" + Kz(kSignH, KzFloor::Mwfrs), "0.000");
  p.formula("D26", "=" + K3At(kSignH), "0.000");
  p.formula("E26", "=" + KztOfK3("D26"), "0.000");
  p.formula("F26", "=Kd", "0.00");
  p.formula("G26", "=" + VelocityPressure("C26", "E26"), kP);
  p.formula("H26", "=" + SolidSignCf(kSignBs), "0.000");
  p.formula("I26", "=" + MinRule(ForceCoefficientPressure("G26", "Gust", "H26"), "MinP"), kP);
  p.formula("J26", "=I26*" + kSignB + "*" + kSignS + "*" + S1("U_Force"), "#,##0.00");
}

// Rows 28 to 39, case C: the regions by distance from the windward edge (hidden below
// B/s = 2), each with its Cf and its force, and their sum.
void SignCaseC(TemplatePage& p) {
  p.text("B28", "Case C", true);
  SignHeadings(p, 29, "Region");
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
  const std::string& BS = kSignBs;
  const std::string& s = kSignS;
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
    p.formula("I" + r, cell(MinRule(ForceCoefficientPressure("G" + r, "Gust", "H" + r), "MinP")),
              kP);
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

void WallsPage(const CatalogueEntry& e, TemplateDoc& doc) {
  const int page = e.pages;
  SignInputs(doc, page);
  auto& p = doc.page(page);
  SignCasesAB(p);
  SignCaseC(p);
}

// ---- per-interval pressure table and forces page ----

// Rows 8 to 11 of the pressure page: the equation and the minimum (named MinP).
void PressureTitle(TemplateDoc& doc, int page, bool gf) {
  auto& p = doc.page(page);
  p.text("B8", "Design Wind Pressure, p, Equation 6-28", true);
  p.text("B9", gf ? "p = qz · Gf · Cf" : "p = qz · G · Cf");
  p.text("B10", "Minimum design pressure").formula("G10", kPressureMin, kP).formula("H10", kUnitP);
  doc.define("MinP", page, "G10");
  p.text("B11", "A pressure smaller than the minimum takes the minimum, with the sign of p");
}

// Columns B to H of the data row `row`: the heights, Kz, K3, Kzt, Kd and qz, headings two rows
// above and units one row above.
void VelocityColumns(TemplatePage& p, int row) {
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
}

// The columns from I of a kind's data row `row`, with qz in `qz`, up to its Cf; returns the
// column of p, which stands just right of Cf ("" for walls, which have no such table).
std::string CfColumns(TemplatePage& p, Kind kind, int row, const std::string& qz) {
  const std::string r = R(row), h = R(row - 2), u = R(row - 1);
  switch (kind) {
    case Kind::Chimneys:
      p.text("I" + h, "Dia.", true).text("J" + h, "D·√qz", true).text("K" + h, "Cf", true);
      p.text("L" + h, "p", true);
      p.text("I" + u, "(ft)").text("J" + u, "(ft·√psf)").formula("L" + u, kUnitP);
      p.number("I" + r, 1.0, "#,##0.00");
      p.formula("J" + r, "=" + DiameterRootQz("I" + r, qz), "0.00");
      p.formula("K" + r, "=" + ChimneyCf("I" + r, "J" + r), "0.000");
      return "L";
    case Kind::OpenSigns:
      p.text("I" + h, "e", true).text("J" + h, "Cf", true).text("K" + h, "p", true);
      p.formula("K" + u, kUnitP);
      p.formula("I" + r, "=" + S1("table69ratio"), "0.000");
      p.formula("J" + r, "=" + OpenSignCf(qz), "0.00");
      return "K";
    case Kind::Towers:
      p.text("I" + h, "e", true).text("J" + h, "Cf", true).text("K" + h, "p", true);
      p.text("I" + u, "(As/Ag)").formula("K" + u, kUnitP);
      p.number("I" + r, 0.23, "0.000");
      p.formula("J" + r, "=" + TowerCf("I" + r), "0.000");
      return "K";
    case Kind::Special:
      p.text("I" + h, "Cf", true).text("J" + h, "p", true);
      p.formula("J" + u, kUnitP);
      p.number("I" + r, 1.0, "0.00");
      return "J";
    case Kind::Walls:
      break;
  }
  return {};
}

// The design-forces page: data row 14, p from the pressure table's row `row` on `page`.
void ForcesFromPressureTable(const CatalogueEntry& e, TemplateDoc& doc, Kind kind, int page,
                             int row, const std::string& pCol) {
  const Anchor* forces = e.anchor("Start2");
  if (!forces) return;
  const std::string r = R(row);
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

void PressureTable(const CatalogueEntry& e, TemplateDoc& doc, Kind kind) {
  const Anchor* start = e.anchor("Start");
  const Anchor* top = e.anchor("TopRow");
  if (!start || !top) return;
  const int page = start->page;
  PressureTitle(doc, page, UsesGf(e, kind));
  auto& p = doc.page(page);
  const int row = ParseA1(start->range).row;
  const std::string r = R(row), qz = "H" + r;
  VelocityColumns(p, row);
  const std::string pCol = CfColumns(p, kind, row, qz);
  if (pCol.empty()) return;
  // Cf stands just left of p.
  const std::string cfCell = std::string(1, char(pCol[0] - 1)) + r;
  p.formula(pCol + r, "=" + MinRule(ForceCoefficientPressure(qz, "Gust", cfCell), "MinP"), kP);
  doc.define("Start", page, start->range);
  doc.define("TopRow", page, top->range);
  for (const char* name : {"RatioE", "StartDiam", "CfFactors"})
    if (const Anchor* a = e.anchor(name)) doc.define(name, a->page, a->range);
  ForcesFromPressureTable(e, doc, kind, page, row, pCol);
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
