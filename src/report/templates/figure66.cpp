// Fig. 6-6 family: MWFRS of buildings of all heights (rigid, complete analysis and flexible).
#include "report/templates/building_cp.h"
#include "report/templates/design_pressure.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

// The surfaces of the pressure table, in its row order from 31, with the cell of their Cp on
// the coefficients page. The overhang table takes them from the third on (the roof).
struct Surface {
  const char* label;
  std::string cp;
};

std::vector<Surface> PressureSurfaces() {
  return {{"Leeward wall", "=E13"},   {"Side wall", "=E14"},
          {"Windward NTR", "=E18"},   {"Windward NTR", "=F18"},
          {"Leeward NTR", "=G18"},    {"(1) PTR or NTR", "=B23"},
          {"(2) PTR or NTR", "=D23"}, {"(3) PTR or NTR", "=F23"},
          {"(4) PTR or NTR", "=H23"}, {"Alternate roof", std::string("=") + kAlternateRoofCp}};
}
constexpr int kFirstSurfaceRow = 31;
constexpr int kFirstRoofSurface = 2;

// The qi+ heading of a pressure table: qh, or qz at the highest opening.
std::string QiPlusHeading(const char* qz, const char* qh) {
  return std::string("=IF(") + S1("Fig63UseQi") + "=1,\"" + qz + "\",\"" + qh + "\")";
}

// Rows 8 to 14: the walls' Cp, named Cp_Wall (windward) and Cp_Leeward.
void WallCoefficients(TemplateDoc& doc, int page) {
  auto& p = doc.page(page);
  p.text("B8", "External Pressure Coefficient, Cp, Figure 6-6", true);
  p.text("B10", "Walls", true);
  p.text("B11", "Surface", true)
      .text("D11", "L/B", true)
      .text("E11", "Cp", true)
      .text("F11", "Use with", true);
  p.text("B12", "Windward Wall")
      .text("D12", "All Values")
      .number("E12", kWindwardWallCp, "0.00")
      .text("F12", "qz");
  doc.define("Cp_Wall", page, "E12");
  p.text("B13", "Leeward Wall").formula("D13", "=" + S1("Figure63LB"), "0.00");
  p.formula("E13", "=" + LeewardWallCp("D13"), "0.00");
  doc.define("Cp_Leeward", page, "E13");
  p.text("F13", "qh");
  p.text("B14", "Side Wall")
      .text("D14", "All Values")
      .number("E14", kSideWallCp, "0.00")
      .text("F14", "qh");
}

// Rows 16 to 24: the roof's Cp for wind normal to the ridge (by the slopes, "N/A" below 10
// degrees) and parallel to it (by the distance from the windward edge).
void RoofCoefficients(TemplatePage& p) {
  p.text("B16", "Roof - Wind Normal to Ridge, angle >= 10 degrees", true);
  p.text("B17", "h/L", true).text("C17", "Windward", true).text("D17", "Leeward", true);
  p.columnWidths[3] = 10;  // room for the bold "Windward" beside "Leeward"
  p.columnWidths[5] = 14;  // the bold "Windward Cp" clear of "Leeward" before it
  p.text("E17", "Windward Cp", true).text("G17", "Leeward Cp", true);
  p.formula("B18", "=" + S1("Figure63HL"), "0.00");
  p.formula("C18", "=" + S1("Figure63WinAng"), "0.00\\°");
  p.formula("D18", "=" + S1("Figure63LeeAng"), "0.00\\°");
  const std::string winLow = S1("Figure63WinAng") + "<10", leeLow = S1("Figure63LeeAng") + "<10";
  p.formula("E18", "=IF(" + winLow + ",\"N/A\"," + S3("Cp_Figure63WNR1") + ")", "0.00");
  p.formula("F18", "=IF(" + winLow + ",\"N/A\"," + S3("Cp_Figure63WNR2") + ")", "0.00");
  p.formula("G18", "=IF(" + leeLow + ",\"N/A\"," + S3("Cp_Figure63LNR") + ")", "0.00");
  // From 60 degrees on the windward coefficient is 0.01 times the slope (0.9 at 90 degrees).
  p.formula("B19", "=IF(" + S1("Figure63WinAng") +
                       ">=60,\"*For roof slopes of 60 degrees or more, Cp = 0.01 x slope\",\"\")");
  p.text("B21", "Roof - Wind Normal to Ridge, angle < 10 degrees, and Parallel to Ridge", true);
  p.text("B22", "(1) 0 to H/2", true)
      .text("D22", "(2) H/2 to H", true)
      .text("F22", "(3) H to 2H", true);
  p.text("H22", "(4) > 2H", true);
  p.formula("B23", "=" + S3("Cp_Figure63PR1"), "0.00")
      .formula("D23", "=" + S3("Cp_Figure63PR2"), "0.00");
  p.formula("F23", "=" + S3("Cp_Figure63PR3"), "0.00")
      .formula("H23", "=" + S3("Cp_Figure63PR4"), "0.00");
  p.text("B24", "Alternate Cp = -0.18 for each of (1) to (4)");
}

// Rows 26 on: p+ and p- of every surface but the windward wall, with qh (qi+ = qz at the
// highest opening where the project says so).
void SurfacePressures(TemplateDoc& doc, int page, const std::string& eq) {
  auto& p = doc.page(page);
  p.text("B26", "Design Wind Pressure, p, " + eq, true);
  MinimumLoadCaseLine(doc, page, 27, "MinP");
  p.text("B29", "Surface", true)
      .text("D29", "Cp", true)
      .text("E29", "GCpi+", true)
      .text("F29", "GCpi-", true);
  p.text("G29", "q = qh", true);
  p.formula("H29", QiPlusHeading("qi+ = qz *", "qi+ = qh"));
  p.text("I29", "qi- = qh", true)
      .text("J29", "G", true)
      .text("K29", "p+", true)
      .text("L29", "p-", true);
  for (const char* col : {"G", "H", "I", "K", "L"}) p.formula(std::string(col) + "30", kUnitP);
  int row = kFirstSurfaceRow;
  for (const auto& s : PressureSurfaces()) {
    const std::string rr = R(row);
    p.text("B" + rr, s.label);
    p.formula("D" + rr, s.cp, "0.00");
    p.formula("E" + rr, "=GCpiPlus", "0.000").formula("F" + rr, "=GCpiMinus", "0.000");
    p.formula("G" + rr, "=qh", kP).formula("H" + rr, "=qz", kP).formula("I" + rr, "=qh", kP);
    p.formula("J" + rr, "=Gust", "0.000");
    const std::string plus = BuildingPressure("G" + rr, "J" + rr, "D" + rr, "H" + rr, "E" + rr);
    const std::string minus = BuildingPressure("G" + rr, "J" + rr, "D" + rr, "I" + rr, "F" + rr);
    p.formula("K" + rr, "=IF(ISNUMBER(D" + rr + ")," + plus + ",\"N/A\")", kP);
    p.formula("L" + rr, "=IF(ISNUMBER(D" + rr + ")," + minus + ",\"N/A\")", kP);
    ++row;
  }
  p.text("B" + R(row + 1), "p+ uses GCpi+");
  p.text("B" + R(row + 2), "p- uses GCpi-");
  p.formula("B" + R(row + 3),
            "=IF(" + S1("Fig63UseQi") + "=1,\"* qz, where z = \"&" + S1("Fig63Z") + ",\"\")");
  p.text("B" + R(row + 4),
         "NTR: roof, wind normal to the ridge; PTR: roof, wind parallel to the ridge (and normal "
         "to it below 10 degrees)");
  p.text("B" + R(row + 5), "Alternate roof: Cp = -0.18, the figure's other value for (1) to (4)");
}

// The overhang page: qh G (Cp - 0.8) of each roof surface of the pressure table on `cpPage`,
// then the parapet.
void OverhangAndParapet(TemplateDoc& doc, int page, int cpPage, bool complete,
                        const std::string& eq) {
  const std::string cpRef = "'Page " + std::to_string(cpPage) + "'!";
  auto& o = doc.page(page);
  Heading(o);
  o.text("B8", "Design Wind Pressure for Overhang, p, " + eq, true);
  o.text("B9",
         "The design equation has been modified to qh · G · (Cp - Underside Cp) for overhang "
         "pressures");
  o.text("B10", "0.80 is used for Underside Cp instead of GCpi");
  o.text("B11", kPressuresAsComputed);
  o.text("B12", "Surface", true)
      .text("D12", "Cp", true)
      .text("E12", "q = qh", true)
      .text("F12", "G", true);
  o.text("G12", "p", true).formula("G13", kUnitP).formula("E13", kUnitP);
  const auto surfaces = PressureSurfaces();
  int row = 14;
  for (size_t i = kFirstRoofSurface; i < surfaces.size(); ++i) {
    const std::string rr = R(row);
    o.text("B" + rr, surfaces[i].label);
    o.formula("D" + rr, "=" + cpRef + "D" + R(kFirstSurfaceRow + int(i)), "0.00");
    o.formula("E" + rr, "=qh", kP).formula("F" + rr, "=Gust", "0.000");
    o.formula("G" + rr,
              "=IF(ISNUMBER(D" + rr + ")," +
                  OverhangPressure("E" + rr, "F" + rr, "D" + rr, kUndersideCp) + ",\"N/A\")",
              kP);
    ++row;
  }
  const int parapetRow = complete ? 26 : 27;
  ParapetBlock(o, parapetRow, KzFloor::Mwfrs);
  doc.define("IncludeParapet", page, "B" + R(parapetRow) + ":H" + R(parapetRow + 9));
}

// The windward wall per interval: qz G Cp - qi GCpi at each height (the complete analysis with
// its G in a column of its own).
void WindwardWallTable(TemplateDoc& doc, int page, bool complete, const std::string& eq) {
  auto& w = doc.page(page);
  const int lastCol = complete ? 15 : 14;  // O or N
  Heading(w, lastCol - 1);
  w.text("B8", "Design Windward Wall Wind Pressures, p, " + eq, true);
  w.text("B10", kPressuresAsComputed);
  IntervalColumns(w, 15);
  w.formula("H13", QiPlusHeading(" qi+ = qz*", "qi+ = qh"));
  w.text("I13", "qi- = qh", true).text("J13", "Cp", true);
  int col = 11;  // K
  std::string gustCol;
  if (complete) {
    w.text("K13", "G", true);
    w.formula("K15", "=Gust", "0.000");
    gustCol = "K15";
    col = 12;
  }
  const std::string gpC = ColumnLetters(col), gmC = ColumnLetters(col + 1),
                    ppC = ColumnLetters(col + 2), pmC = ColumnLetters(col + 3);
  w.text(gpC + "13", "GCpi+", true).text(gmC + "13", "GCpi-", true);
  w.text(ppC + "13", "p+", true).text(pmC + "13", "p-", true);
  for (const std::string& cc : {std::string("H"), std::string("I"), ppC, pmC})
    w.formula(cc + "14", kUnitP);
  w.formula("H15", "=qz", kP).formula("I15", "=qh", kP).formula("J15", "=Cp_Wall", "0.00");
  w.formula(gpC + "15", "=GCpiPlus", "0.000").formula(gmC + "15", "=GCpiMinus", "0.000");
  const std::string g = complete ? gustCol : "Gust";
  w.formula(ppC + "15", "=" + BuildingPressure("G15", g, "J15", "H15", gpC + "15"), kP);
  w.formula(pmC + "15", "=" + BuildingPressure("G15", g, "J15", "I15", gmC + "15"), kP);
  doc.define("Start", page, "B15");
  doc.define("TopRow", page, "D15:" + pmC + "15");
}

}  // namespace

void Figure66Pages(Context& c, int page2Row) {
  auto& doc = c.doc;
  const auto& e = c.e;
  const bool flexible = e.control == "Figure66B";
  const bool complete = e.control == "Figure66C";
  const std::string eq = flexible ? "Equation 6-19" : "Equation 6-17";
  int r = InternalPressure(doc, page2Row);
  VelocityAtHeights(doc, r, true);
  if (flexible)
    GustPages(c, 62);
  else if (complete)
    GustPages(c, 0);

  const int cpPage = e.control == "Figure66A" ? 3 : 4;
  const int ohPage = cpPage + 1;
  const int wwPage = cpPage + 2;
  Heading(doc.page(cpPage));
  WallCoefficients(doc, cpPage);
  RoofCoefficients(doc.page(cpPage));
  SurfacePressures(doc, cpPage, eq);
  OverhangAndParapet(doc, ohPage, cpPage, complete, eq);
  WindwardWallTable(doc, wwPage, complete, eq);

  // Forces pages: the along-wind forces of the windward and leeward walls, and the minimum load
  // case.
  const std::string wRef = "'Page " + std::to_string(wwPage) + "'!";
  AlongWindForcesPage(doc, wwPage + 1, wRef + "G15", "Cp_Leeward");
  MinimumLoadCasePage(doc, wwPage + 2);
}

}  // namespace tolvane::report::templates
