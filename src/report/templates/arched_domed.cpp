// Arched roofs (Fig. 6-8) and domed roofs (Fig. 6-7), MWFRS: the roof page (coefficients and
// pressures), the walls with the windward wall per interval, and its two forces pages.
#include "report/curved_roof_cp.h"
#include "report/templates/building_cp.h"
#include "report/templates/design_pressure.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

std::string WindData(const std::string& name) { return S1(name); }

bool IsDome(const CatalogueEntry& e) { return e.control.rfind("Figure67", 0) == 0; }
bool IsFlexible(const CatalogueEntry& e) { return e.gust() == GustKind::Flexible; }

// The qi+ heading of a pressure table: qh, or qz at the highest opening.
std::string QiPlusHeading() {
  return "=IF(" + WindData("Fig63UseQi") + "=1,\"qi+ = qz *\",\"qi+ = qh\")";
}

// The footnotes under a pressure table, from `row`.
void Footnotes(TemplatePage& p, int row) {
  p.text("B" + R(row), "p+ uses GCpi+");
  p.text("B" + R(row + 1), "p- uses GCpi-");
  p.formula("B" + R(row + 2), "=IF(" + WindData("Fig63UseQi") + "=1,\"* qz, where z = \"&" +
                                  WindData("Fig63Z") + ",\"\")");
}

// The columns of the roof and wall pressure tables, headings at `row`, unit labels below:
// B surface, D q, E qi+, F qi- = qh, G G, H Cp, I GCpi+, J GCpi-, K p+, L p-.
void PressureHeadings(TemplatePage& p, int row, const std::string& first, const std::string& q) {
  const std::string r = R(row), u = R(row + 1);
  p.text("B" + r, first, true).text("D" + r, q, true);
  p.formula("E" + r, QiPlusHeading());
  p.text("F" + r, "qi- = qh", true).text("G" + r, "G", true).text("H" + r, "Cp", true);
  p.text("I" + r, "GCpi+", true).text("J" + r, "GCpi-", true);
  p.text("K" + r, "p+", true).text("L" + r, "p-", true);
  for (const char* c : {"D", "E", "F", "K", "L"}) p.formula(c + u, kUnitP);
}

// One row of a pressure table: p+ = q G Cp - qi+ GCpi+, p- = q G Cp - qh GCpi-, as computed (the
// minimum design wind load is a load case of its own). With `shownWhen` (a condition) every cell
// is empty while it is false.
void PressureRow(TemplatePage& p, int row, const std::string& label, const std::string& cp,
                 const std::string& q, const std::string& shownWhen = {}) {
  const std::string r = R(row);
  auto cell = [&](const std::string& expr) {
    return shownWhen.empty() ? "=" + expr : "=IF(" + shownWhen + "," + expr + ",\"\")";
  };
  if (shownWhen.empty())
    p.text("B" + r, label);
  else
    p.formula("B" + r, cell("\"" + label + "\""));
  p.formula("D" + r, cell(q), kPressureFormat);
  p.formula("E" + r, cell("qz"), kPressureFormat);
  p.formula("F" + r, cell("qh"), kPressureFormat);
  p.formula("G" + r, cell("Gust"), "0.000");
  p.formula("H" + r, cell(cp), "0.000");
  p.formula("I" + r, cell("GCpiPlus"), "0.000");
  p.formula("J" + r, cell("GCpiMinus"), "0.000");
  p.formula("K" + r, cell(BuildingPressure("D" + r, "G" + r, "H" + r, "E" + r, "I" + r)),
            kPressureFormat);
  p.formula("L" + r, cell(BuildingPressure("D" + r, "G" + r, "H" + r, "F" + r, "J" + r)),
            kPressureFormat);
}

// Fig. 6-8, rows 8 to 16: the condition, r and Cp of the three parts of the arch, with the
// alternate windward coefficient where it applies (named Alternate, AltWindward in the flexible
// book). Returns that name.
std::string ArchedCoefficients(const CatalogueEntry& e, TemplateDoc& doc, int page) {
  auto& p = doc.page(page);
  const std::string condition = WindData("Table65");
  p.text("B8", "External Pressure Coefficient, Cp, Figure 6-8", true);
  p.text("B9", "The pressure coefficient is given in Figure 6-8");
  p.line(11, "Condition",
         "=IF(" + condition +
             "=0,\"Roof on elevated structure\",\"Roof springing from ground "
             "level\")");
  p.line(12, "Ratio, r", "=" + WindData("Table65Ratio"), {}, "0.000");
  const std::string r = "$G$12";
  p.line(13, "Cp (Windward)", "=" + ArchedWindwardCp(condition, r), "(Figure 6-8)", "0.000");
  p.line(14, "Cp (Center)", "=" + ArchedCenterCp(r), "(Figure 6-8)", "0.000");
  p.line(15, "Cp (Leeward)", "=" + ArchedLeewardCp(), "(Figure 6-8)", "0.000");
  // The alternate windward-quarter coefficient: "Alternate" marks that it applies.
  const std::string applies = ArchedAlternateApplies(condition, r);
  p.formula("B16", "=IF(" + applies + ",\"Alternate\",\"\")");
  p.formula("D16", "=IF(" + applies + ",\"Cp (Windward)\",\"\")");
  p.formula("G16", "=IF(" + applies + "," + ArchedAlternateCp(r) + ",\"\")", "0.000");
  const std::string alternate = e.container == "ContainerB" ? "AltWindward" : "Alternate";
  doc.define(alternate, page, "B16");
  return alternate;
}

// Rows 18 to 31: the pressures across the arch, the alternate row shown where it applies.
void AcrossArchPressures(TemplateDoc& doc, int page, const std::string& eq,
                         const std::string& alternate) {
  auto& p = doc.page(page);
  p.text("B18", "Design Wind Pressure, p, " + eq, true);
  MinimumLoadCaseLine(doc, page, 19, "MinP");
  PressureHeadings(p, 21, "Surface", "q = qh");
  PressureRow(p, 23, "Windward Quarter", "$G$13", "qh");
  PressureRow(p, 24, "Center Half", "$G$14", "qh");
  PressureRow(p, 25, "Leeward Quarter", "$G$15", "qh");
  PressureRow(p, 26, "Alternate Windward", "$G$16", "qh", alternate + "<>\"\"");
  Footnotes(p, 28);
}

// The distances from the edge for wind parallel to the axis, with the Cp of Fig. 6-6 (wind
// parallel to the ridge) at each, and the figure's alternate value.
const std::pair<const char*, std::string> kParallelToAxis[] = {
    {"0 to H/2", "[WindData]Sheet3!Cp_Figure63PR1"},
    {"H/2 to H", "[WindData]Sheet3!Cp_Figure63PR2"},
    {"H to 2H", "[WindData]Sheet3!Cp_Figure63PR3"},
    {"> 2H", "[WindData]Sheet3!Cp_Figure63PR4"},
    {"Alternate, -0.18", kAlternateRoofCp}};

// Rows 32 to 48: the pressures for wind parallel to the axis of the arch (rows 39 to 43).
void ParallelToAxisPressures(TemplatePage& p) {
  p.text("B32", "Roof Pressure Coefficients, Cp, for wind parallel to the axis of the arch", true);
  p.text("B33", "Using pressure coefficients from Figure 6-6 with wind directed parallel to ridge");
  const std::string hl = WindData("Figure63HL");
  p.text("B34", "Cp is determined by h/L = ").formula("G34", "=" + hl, "0.000");
  p.formula("B35", "=IF(" + hl + ">0.5,\"Reduction factor uses Area (sq ft) =\",\"\")");
  p.formula("G35", "=IF(" + hl + ">0.5," + WindData("Figure63Area") + ",\"\")", "0.00");
  PressureHeadings(p, 37, "Horiz distance", "q = qh");
  p.text("B38", "from edge", true);
  for (int i = 0; i < 5; ++i)
    PressureRow(p, 39 + i, kParallelToAxis[i].first, kParallelToAxis[i].second, "qh");
  Footnotes(p, 45);
}

// Rows 49 to 61: the overhang, for wind parallel to the axis: qh G (Cp - 0.8) with the Cp of
// rows 39 to 43.
void ArchedOverhang(TemplatePage& p, const std::string& eq) {
  p.text("B49", "Design Wind Pressure for Overhang, p, " + eq, true);
  p.text("B50", "Overhang is for wind parallel to the axis of the arch");
  p.text("B51",
         "The design equation has been modified to qh · G · (Cp - Underside Cp) for overhang "
         "pressures");
  p.text("B52", "0.80 is used for Underside Cp instead of GCpi");
  p.text("B53", kPressuresAsComputed);
  p.text("B55", "Surface", true).text("D55", "Cp", true).text("E55", "Underside", true);
  p.text("F55", "q = qh", true).text("G55", "G", true).text("H55", "p", true);
  p.text("E56", "Cp", true).formula("F56", kUnitP).formula("H56", kUnitP);
  for (int i = 0; i < 5; ++i) {
    const std::string rr = R(57 + i);
    p.text("B" + rr, kParallelToAxis[i].first);
    p.formula("D" + rr, "=H" + R(39 + i), "0.000");
    p.number("E" + rr, 0.8, "0.00");  // kUndersideCp
    p.formula("F" + rr, "=qh", kPressureFormat).formula("G" + rr, "=Gust", "0.000");
    p.formula("H" + rr, "=" + OverhangPressure("F" + rr, "G" + rr, "D" + rr, "E" + rr),
              kPressureFormat);
  }
}

// Fig. 6-8: the coefficients, the pressures across the arch, the pressures for wind parallel to
// its axis and the overhang.
void ArchedRoofPage(const CatalogueEntry& e, TemplateDoc& doc, int page, const std::string& eq) {
  Heading(doc.page(page));
  const std::string alternate = ArchedCoefficients(e, doc, page);
  AcrossArchPressures(doc, page, eq, alternate);
  ParallelToAxisPressures(doc.page(page));
  ArchedOverhang(doc.page(page), eq);
}

// Fig. 6-7: the dimensions, the zone coefficients, q at the top of the dome and the pressures of
// load cases A and B by the angle from the windward springline.
// Rows 8 to 26: the dome's dimensions, the zone coefficients (G17 to G19), q at the top of the
// dome (named qDome) and the minimum.
void DomeInputs(TemplateDoc& doc, int page, const std::string& eq) {
  auto& p = doc.page(page);
  p.text("B8", "External Pressure Coefficient, Cp, Figure 6-7", true);
  p.text("B9", "The pressure force coefficient is given in Figure 6-7");
  p.text("B11", "Where:");
  const std::string f = WindData("DomeF"), hD = WindData("DomehD"), D = WindData("DomeD");
  p.line(11, "f:", "=" + f, {}, "0.00\\ \"ft\"");
  p.line(12, "hD:", "=" + hD, {}, "0.00\\ \"ft\"");
  p.line(13, "D:", "=" + D, {}, "0.00\\ \"ft\"");
  p.line(14, "f/D:", "=G11/G13", {}, "0.000");
  p.line(15, "hD/D:", "=G12/G13", {}, "0.000");
  p.text("B17", "Cp");
  p.line(17, "Zone A:", "=" + WindData("DomeZoneA"), "(Figure 6-7)", "0.000");
  p.line(18, "Zone B:", "=" + WindData("DomeZoneB"), "(Figure 6-7)", "0.000");
  p.line(19, "Zone C:", "=" + WindData("DomeZoneC"), "(Figure 6-7)", "0.000");
  // The roof takes q at the top of the dome, hD + f, with Kz and Kzt at that height.
  p.line(21, "Kz @ hD + f", "=" + KzAtLeast15("G12+G11"), {}, "0.000");
  p.line(22, "Kzt @ hD + f", "=[WindData]Sheet4!DomeKzt", {}, "0.000");
  p.line(23, "q(hD + f)", "=" + VelocityPressure("G21", "G22"), {}, kPressureFormat);
  p.formula("H23", kUnitP);
  doc.define("qDome", page, "G23");
  p.text("B25", "Design Wind Pressure, p, " + eq, true);
  MinimumLoadCaseLine(doc, page, 26, "MinP");
}

// A load case's table from `row`: p+ and p- at each angle, Cp by load case A or B of Fig. 6-7
// over the zone coefficients. Returns the row of the next table.
int DomeLoadCase(TemplatePage& p, int row, const char* title, const std::vector<int>& angles,
                 bool caseB) {
  const std::string A = "$G$17", B = "$G$18", C = "$G$19";
  p.text("B" + R(row), title, true);
  const std::string h = R(row + 1), u = R(row + 2);
  p.text("B" + h, "Angle", true).text("C" + h, "Cp", true);
  p.text("D" + h, "GCpi+", true).text("E" + h, "GCpi-", true);
  p.text("F" + h, "q(hD + f)", true).formula("G" + h, QiPlusHeading());
  p.text("H" + h, "qi- = qh", true).text("I" + h, "G", true);
  p.text("J" + h, "p+", true).text("K" + h, "p-", true);
  for (const char* c : {"F", "G", "H", "J", "K"}) p.formula(c + u, kUnitP);
  int r = row + 3;
  for (int angle : angles) {
    const std::string rr = R(r++);
    p.number("B" + rr, angle, "0\\°");
    const std::string theta = "B" + rr;
    p.formula("C" + rr, "=" + (caseB ? DomeCpCaseB(theta, A, B, C) : DomeCpCaseA(theta, A, B, C)),
              "0.000");
    p.formula("D" + rr, "=GCpiPlus", "0.000").formula("E" + rr, "=GCpiMinus", "0.000");
    p.formula("F" + rr, "=qDome", kPressureFormat);
    p.formula("G" + rr, "=qz", kPressureFormat).formula("H" + rr, "=qh", kPressureFormat);
    p.formula("I" + rr, "=Gust", "0.000");
    p.formula("J" + rr, "=" + BuildingPressure("F" + rr, "I" + rr, "C" + rr, "G" + rr, "D" + rr),
              kPressureFormat);
    p.formula("K" + rr, "=" + BuildingPressure("F" + rr, "I" + rr, "C" + rr, "H" + rr, "E" + rr),
              kPressureFormat);
  }
  Footnotes(p, r + 1);
  return r + 5;
}

void DomePage(TemplateDoc& doc, int page, const std::string& eq) {
  Heading(doc.page(page));
  DomeInputs(doc, page, eq);
  std::vector<int> caseA, caseB = {0, 10, 20, 25};
  for (int a = 0; a <= 180; a += 10) caseA.push_back(a);
  for (int a = 30; a <= 180; a += 10) caseB.push_back(a);
  auto& p = doc.page(page);
  const int next = DomeLoadCase(p, 28, "Load Case A ", caseA, false);
  DomeLoadCase(p, next, "Load Case B", caseB, true);
}

// The walls (Fig. 6-6) and the windward wall per interval, whose p+ and p- feed the forces pages.
void WallsPage(const CatalogueEntry& e, TemplateDoc& doc, int page, const std::string& eq) {
  auto& w = doc.page(page);
  const int start = ParseA1(e.anchor("Start")->range).row;
  Heading(w, 13);
  w.text("B8", "Wall Pressure Coefficients, Cp (Figure 6-6)", true);
  w.text("B9", "Surface", true).text("D9", "L/B", true).text("E9", "Cp", true);
  w.text("F9", "Use With", true);
  w.text("B10", "Windward")
      .text("D10", "All Values")
      .number("E10", kWindwardWallCp, "0.00")
      .text("F10", "qz");
  doc.define("Cp_Wall", page, "E10");
  w.text("B11", "Leeward ").formula("D11", "=" + WindData("Figure68LB"), "0.00");
  w.formula("E11", "=" + LeewardWallCp("D11", ProductOrder::FactorFirst), "0.00");
  doc.define("Cp_Leeward", page, "E11");
  w.text("F11", "qh");
  w.text("B12", "Side walls").text("D12", "All Values").number("E12", kSideWallCp, "0.00");
  w.text("F12", "qh");
  PressureHeadings(w, 14, "Surface", "q = qh");
  PressureRow(w, 16, "Leeward wall", "$E$11", "qh");
  PressureRow(w, 17, "Side wall", "$E$12", "qh");
  Footnotes(w, 18);

  // The windward wall per interval: qi+ is qh, or qz at the highest opening on every row.
  w.text("B" + R(start - 6), "Design Windward Wall Wind Pressures, p, " + eq, true);
  w.text("B" + R(start - 5), kPressuresAsComputed);
  IntervalColumns(w, start);
  const std::string h = R(start - 2), u = R(start - 1), r = R(start);
  w.formula("H" + h, "=IF(" + WindData("Fig63UseQi") + "=1,\" qi+ = qz*\",\"qi+ = qh\")");
  w.text("I" + h, "qi- = qh", true).text("J" + h, "Cp", true).text("K" + h, "GCpi+", true);
  w.text("L" + h, "GCpi-", true).text("M" + h, "p+", true).text("N" + h, "p-", true);
  for (const char* c : {"H", "I", "M", "N"}) w.formula(c + u, kUnitP);
  w.formula("H" + r, "=qz", kPressureFormat).formula("I" + r, "=qh", kPressureFormat);
  w.formula("J" + r, "=Cp_Wall", "0.00");
  w.formula("K" + r, "=GCpiPlus", "0.000").formula("L" + r, "=GCpiMinus", "0.000");
  w.formula("M" + r, "=" + BuildingPressure("G" + r, "Gust", "J" + r, "H" + r, "K" + r),
            kPressureFormat);
  w.formula("N" + r, "=" + BuildingPressure("G" + r, "Gust", "J" + r, "I" + r, "L" + r),
            kPressureFormat);
  doc.define("Start", page, e.anchor("Start")->range);
  doc.define("TopRow", page, e.anchor("TopRow")->range);

  const std::string ref = "'Page " + std::to_string(page) + "'!";
  AlongWindForcesPage(doc, page + 1, ref + "G" + r, "Cp_Leeward");
  MinimumLoadCasePage(doc, page + 2);
}

}  // namespace

void ArchedDomedPages(Context& c, int page2Row) {
  const CatalogueEntry& e = c.e;
  TemplateDoc& doc = c.doc;
  const int r = InternalPressure(doc, page2Row);
  VelocityAtHeights(doc, r, true);
  if (c.gust == GustKind::Complete) GustPages(c, 0);
  if (c.gust == GustKind::Flexible) GustPages(c, 62);
  const std::string eq = IsFlexible(e) ? "Equation 6-19" : "Equation 6-17";
  const int roofPage = c.gust == GustKind::Rigid085 ? 3 : 4;
  if (IsDome(e))
    DomePage(doc, roofPage, eq);
  else
    ArchedRoofPage(e, doc, roofPage, eq);
  WallsPage(e, doc, roofPage + 1, eq);
}

void ArchedDomedTitle(const CatalogueEntry& e, std::vector<std::string>& structure,
                      std::vector<std::pair<std::string, std::string>>& legend) {
  const bool dome = IsDome(e);
  if (e.key() == "ContainerB.Figure68B")
    structure = {
        "=IF(" + WindData("GustType") + "=1,\"Buildings of All Heights\",\"Flexible Buildings\")",
        " Arched Roofs "};
  else if (IsFlexible(e))
    structure = {"Flexible Buildings", "Domed Roofs"};
  else
    structure = {"Rigid Buildings", "of all Heights", dome ? "Domed Roofs" : "Arched Roofs"};
  const std::pair<std::string, std::string> p = legend.front(), qi = legend.back();
  if (dome)
    legend = {p,
              {"q = q(hD + f)", ": at height at top of dome"},
              {"q = qh", ": for Leeward and Side Wall"},
              {"q = qz", ": for Windward Wall"},
              {"Cp", ": given in Figure 6-7"},
              qi};
  else
    legend = {p,
              {"q = qh", ": at mean roof height"},
              {"q = qz", ": for Windward Wall"},
              {"Cp", ": given in Figure 6-8"},
              qi};
}

}  // namespace tolvane::report::templates
