// Fig. 6-10 family: MWFRS of low-rise buildings (GCpf).
#include "report/templates/building_cp.h"
#include "report/templates/design_pressure.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

// The building surfaces in their column order from C on the coefficients line, and where their
// GCpf comes from ("Sheet3" of the project data; surfaces 5 and 6 take a constant).
constexpr int kSurfaces = 10;
const char* const kSurfaceLabels[kSurfaces] = {"1",  "2",  "3",  "4", "1E",
                                               "2E", "3E", "4E", "5", "6"};
const char* const kSurfaceGCpf[kSurfaces] = {"C134", "D134", "E134", "F134",  "G134",
                                             "H134", "I134", "J134", nullptr, nullptr};
constexpr int kFirstPressureRow = 22;

// Rows 8 to 13: the load case shown, the roof angle and GCpf of each surface.
void Coefficients(TemplatePage& p) {
  p.text("B8", "External Pressure Coefficient, Cp, Figure 6-10", true);
  // The figure's other load cases are not computed: the page says so where it is read.
  p.text("B9",
         "Load case A only: the longitudinal and torsional load cases of the figure's notes are "
         "not computed");
  p.line(10, "Roof Angle", "=" + S1("Figure64Angle"), {}, "0.00\\°");
  p.text("B12", "Building Surface", true);
  p.columnWidths[2] = 16;  // the bold label ends before the surface numbers begin
  p.text("B13", "GCpf", true);
  for (int i = 0; i < kSurfaces; ++i) {
    const std::string col = ColumnLetters(3 + i);
    p.text(col + "12", kSurfaceLabels[i], true);
    if (kSurfaceGCpf[i])
      p.formula(col + "13", std::string("=[WindData]Sheet3!") + kSurfaceGCpf[i], "0.00");
    else
      p.number(col + "13", kSurfaces5And6GCpf, "0.00");
  }
}

// Rows 16 to 31: the minimum and qh ((GCpf) - (GCpi)) of each surface.
void SurfacePressures(TemplateDoc& doc, TemplatePage& p) {
  p.text("B16", "Design Wind Pressure, p, Equation 6-18", true);
  p.formula("B16",
            "=\"Design Wind Pressure, p. \"&" + S1("U_Str_Pressure") + "&\" Equation 6-18\"");
  p.formula("B18", kPressureMin, kP)
      .formula("C18", kUnitP)
      .literal("D18",
               "= minimum design wind load (section 6.1.4.1): a load case of its own on the "
               "projected area; the pressures below are shown as computed");
  doc.define("MinP", 3, "B18");
  p.text("B20", "Surface", true)
      .text("D20", "GCpf", true)
      .text("E20", "GCpi+", true)
      .text("F20", "GCpi-", true);
  p.text("G20", "qh", true).text("H20", "p+", true).text("I20", "p-", true);
  for (const char* cc : {"G", "H", "I"}) p.formula(std::string(cc) + "21", kUnitP);
  for (int i = 0; i < kSurfaces; ++i) {
    const std::string rr = R(kFirstPressureRow + i);
    p.text("B" + rr, kSurfaceLabels[i]);
    p.formula("D" + rr, "=" + ColumnLetters(3 + i) + "13", "0.00");
    p.formula("E" + rr, "=GCpiPlus", "0.000").formula("F" + rr, "=GCpiMinus", "0.000");
    p.formula("G" + rr, "=qh", kP);
    p.formula("H" + rr, "=" + NetCoefficientPressure("G" + rr, "D" + rr, "E" + rr), kP);
    p.formula("I" + rr, "=" + NetCoefficientPressure("G" + rr, "D" + rr, "F" + rr), kP);
  }
}

// Rows 33 to 39: the overhang of surfaces 2 and 2E.
void OverhangPressures(TemplatePage& p) {
  p.text("B33", "Design Wind Pressure for Overhang, p, Equation 6-18", true);
  p.text("B34",
         "The design equation has been modified to qh·[(GCpf) - G·(Underside Cp)] for overhang "
         "pressures");
  p.text("B35", "0.80 is used for Underside Cp instead of GCpi     (G = .85)");
  p.text("B36", "Surface", true)
      .text("D36", "GCpf", true)
      .text("G36", "qh", true)
      .text("H36", "p", true);
  p.formula("H37", kUnitP);
  p.text("B38", "2").formula("D38", "=D13", "0.00").formula("G38", "=qh", kP);
  p.formula("H38", "=" + LowRiseOverhangPressure("G38", "D38"), kP).text("J38", "For roof only");
  p.text("B39", "2E").formula("D39", "=H13", "0.00").formula("G39", "=qh", kP);
  p.formula("H39", "=" + LowRiseOverhangPressure("G39", "D39"), kP).text("J39", "For roof only");
}

}  // namespace

void Figure610Pages(Context& c, int page2Row) {
  auto& doc = c.doc;
  int r = InternalPressure(doc, page2Row);
  VelocityAtHeights(doc, r, false);
  auto& p = doc.page(3);
  Heading(p);
  Coefficients(p);
  SurfacePressures(doc, p);
  OverhangPressures(p);
  ParapetBlock(p, 42, KzFloor::ExposureB30);
  doc.define("IncludeParapet", 3, "B42:H52");
}

}  // namespace tolvane::report::templates
