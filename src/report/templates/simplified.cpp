// The two report books of the simplified procedure (Method 1): the MWFRS page of Fig. 6-2 and
// the components-and-cladding page of Fig. 6-3. Each is one page: the heading block, the site
// quantities, and the tabulated pressures of the project data book's simplified-procedure sheet
// (ps30, pnet30, lambda) multiplied by I, lambda and Kzt.
//
// The minimum design pressure acts differently on the two. Cladding pressures are each held to
// at least the minimum with their own sign. The MWFRS zone pressures are shown as computed:
// raising each zone to 10 psf would make the roof's horizontal zones B and D more negative and
// so lower the total horizontal load. Instead the page adds the minimum load case (zones A to D
// at +10 psf, E to H at 0) and states the figure's rule for negative zones B and D.
#include "report/templates/simplified.h"

#include <string>

#include "report/templates/design_pressure.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

std::string S4(const std::string& name) { return "[WindData]Sheet4!" + name; }
const std::string kUPressure = S3("U_Pressure");

// Cells of page 1 the pressure tables multiply by.
const std::string kImportance = "$G$14";
const std::string kKzt = "$G$19";

// A label line of this page: label in B, "=" in F, value in G (a formula when it starts with
// "="), reference in I. The page is narrower than the calculation pages of Method 2 so that
// the whole table prints on one sheet of paper.
void Line(TemplatePage& p, int row, const std::string& label, const std::string& value,
          const std::string& reference = {}, const std::string& format = {}) {
  const std::string r = R(row);
  if (!label.empty()) p.text("B" + r, label);
  p.literal("F" + r, "=");
  if (value.rfind('=', 0) == 0)
    p.formula("G" + r, value, format);
  else
    p.text("G" + r, value);
  if (!reference.empty()) p.text("I" + r, reference);
}

// Rows 8 to 19: title and the site quantities. The MWFRS page adds the enclosure line.
void SiteLines(TemplatePage& p, const std::string& title, bool mwfrs) {
  p.text("B8", title, true);
  Line(p, 10, "Building Height", "=" + S1("Height"), {}, "0.00\\ \"ft\"");
  Line(p, 11, "Roof Angle", "=" + S1("SimplifiedAngle"), {}, "0.00\\ \"deg\"");
  Line(p, 12, "Basic Wind Speed", "=" + S1("windspeed"), "(Figure 6-1)", "0.00\\ \"mph\"");
  Line(p, 13, "Category", "=" + CategoryNumeral(), "(Table 1-1)");
  Line(p, 14, "Importance Factor (I)", "=" + ImportanceFactor(), "(Table 6-1)", "0.00");
  Line(p, 15, "Exposure Category", "=" + ExposureLetter());
  p.formula("H15", "=" + ExposureDescription());
  if (mwfrs) {
    // The value runs on into H; its reference stands one column further.
    Line(p, 16, "Enclosure Category", "Enclosed Buildings");
    p.text("J16", "(Constant value)");
  }
  p.text("B17", "Kzt").text("D17", "Topographic factor obtained from Fig. 6-4");
  p.text("D18", "(1 + K1 · K2 · K3) ²");
  Line(p, 19, "", "=" + S1("kzt"), {}, "0.000");
}

// The minimum design pressure line of a table: pmin in the report's pressure unit.
void MinimumLine(TemplatePage& p, int row) {
  Line(p, row, "Minimum Pressure, pmin", kPressureMin, "(Section 6.1.4)", kP);
  p.formula("H" + R(row), kUnitP);
}

// ---- MWFRS, Fig. 6-2 ----

struct Ps30Zone {
  const char* location;
  const char* lc1;
  const char* lc2;
};

const Ps30Zone kPs30Zones[] = {
    {"Zone A", "Ps30Zone1LC1", "Ps30Zone1LC2"}, {"Zone B", "Ps30Zone2LC1", "Ps30Zone2LC2"},
    {"Zone C", "Ps30Zone3LC1", "Ps30Zone3LC2"}, {"Zone D", "Ps30Zone4LC1", "Ps30Zone4LC2"},
    {"Zone E", "Ps30Zone5LC1", "PS30Zone5LC2"}, {"Zone F", "Ps30Zone6LC1", "Ps30Zone6LC2"},
    {"Zone G", "Ps30Zone7LC1", "Ps30Zone7LC2"}, {"Zone H", "Ps30Zone8LC1", "Ps30Zone8LC2"},
    {"Eoh ", "Ps30Eoh", "Ps30EohLC2"},          {"Goh", "Ps30Goh", "Ps30GohLC2"},
};

// One load case: heading, explanation, column heads and ten zone rows from `row`. The
// pressures are the figure's, adjusted by I, lambda and Kzt, without the minimum.
void LoadCaseBlock(TemplatePage& p, int row, bool loadCase2) {
  p.text("B" + R(row),
         std::string("Design Wind Pressure, p, Figure 6-2 - Load Case ") + (loadCase2 ? "2" : "1"),
         true);
  p.text("B" + R(row + 1), loadCase2 ? "Design wind pressures and forces are determined by the "
                                       "formula "
                                     : "Design wind pressures and forces are determined by "
                                       "Figure 6-2");
  const int head = row + 3 + (loadCase2 ? 0 : 1);
  p.text("B" + R(head), "Location", true)
      .text("D" + R(head), "Ps30", true)
      .text("E" + R(head), "I", true)
      .text("G" + R(head), loadCase2 ? "Adjustment " : "Adjustment", true)
      .text("I" + R(head), "Ending P", true);
  p.formula("D" + R(head + 1), kUnitP).text("G" + R(head + 1), "Factor", true);
  p.formula("I" + R(head + 1), kUnitP);
  int r = head + 2;
  for (const Ps30Zone& z : kPs30Zones) {
    const std::string rr = R(r), P = "D" + rr;
    const std::string name = S4(loadCase2 ? z.lc2 : z.lc1);
    p.text("B" + rr, z.location);
    // Load case 2 reads "-" where the figure gives none; the row then shows "-" too.
    p.formula(P, "=IF(ISNUMBER(" + name + ")," + name + "*" + kUPressure + ",\"-\")", kP);
    p.formula("E" + rr, "=" + kImportance, "0.00");
    p.formula("G" + rr, "=" + S4("AdjFact"), "0.00");
    p.formula(
        "I" + rr,
        "=IF(ISNUMBER(" + P + ")," + SimplifiedPressure(P, "E" + rr, "G" + rr, kKzt) + ",\"-\")",
        kP);
    ++r;
  }
}

// The rule for negative horizontal roof zones, under load case 1 (zones B and D are negative
// only on flatter roofs, where load case 2 does not apply).
void NegativeRoofZonesNote(TemplatePage& p, int row) {
  p.text("B" + R(row),
         "Note 7 of Figure 6-2: where ps in zone B or D is negative, the total horizontal load "
         "shall");
  p.text("B" + R(row + 1), "be taken no less than that determined with ps = 0 in zones B and D.");
}

// The minimum load case: zones A to D at +pmin on the vertical projection, E to H at 0. The
// builder hides the block when the minimum is off.
void MinimumLoadCaseBlock(TemplatePage& p, int row) {
  p.text("B" + R(row), "Design Wind Pressure, p, Section 6.4.2.1.1 - Minimum Load Case", true);
  p.text("B" + R(row + 1),
         "The load effects of the pressures above shall not be less than those of this load "
         "case");
  MinimumLine(p, row + 2);
  const std::string pmin = "$G$" + R(row + 2);
  const int head = row + 4;
  p.text("B" + R(head), "Location", true).text("I" + R(head), "Ending P", true);
  p.formula("I" + R(head + 1), kUnitP);
  const char* zones = "ABCDEFGH";
  for (int z = 0; z < 8; ++z) {
    const std::string rr = R(head + 2 + z);
    p.text("B" + rr, std::string("Zone ") + zones[z]);
    if (z < 4)
      p.formula("I" + rr, "=" + pmin, kP);
    else
      p.number("I" + rr, 0, kP);
  }
}

void MwfrsPage(TemplatePage& p) {
  SiteLines(p, "Simplified Procedure - Main Wind Force Resisting System", true);
  p.text("B21", "Design Wind Pressure Components (ASCE 7-05)", true);
  LoadCaseBlock(p, 23, false);  // rows 23 to 38
  NegativeRoofZonesNote(p, 40);
  LoadCaseBlock(p, kSimplifiedLoadCase2FirstRow, true);
  MinimumLoadCaseBlock(p, kSimplifiedMinimumFirstRow);
}

// ---- Components and cladding, Fig. 6-3 ----

// The pnet30 cell of the roof-angle range of SimplifiedAngle: 0 to 7, above 7 to 27, above 27
// to 45 degrees. Outside 0 to 45 the figure gives nothing.
std::string ByRoofAngle(const std::string& flat, const std::string& mid, const std::string& steep) {
  const std::string a = S1("SimplifiedAngle");
  return "IF(OR(" + a + "<0," + a + ">45),NA(),IF(" + a + "<=7," + S4(flat) + ",IF(" + a + "<=27," +
         S4(mid) + "," + S4(steep) + ")))";
}

struct NetRow {
  const char* location;  // empty for the following rows of a location
  int zone;
  const char* area;
  const char* plus[3];  // by roof-angle range; a wall has one cell, an overhang none
  const char* minus[3];
};

const NetRow kNetRows[] = {
    {"Roof", 1, "Zone1Area", {"G442", "G562", "G682"}, {"G462", "G581", "G702"}},
    {"", 2, "Zone2Area", {"G482", "G601", "G722"}, {"G502", "G621", "G742"}},
    {"", 3, "Zone3Area", {"G522", "G641", "G762"}, {"G542", "G662", "G782"}},
    {"Wall", 4, "Zone4Area", {"G803"}, {"G824"}},
    {"", 5, "Zone5Area", {"G845"}, {"G866"}},
    {"Overhang", 2, "Zone2Area", {}, {"pnet30Zone2oh", "pnet30Zone2oh2", "pnet30Zone2oh3"}},
    {"", 3, "Zone3Area", {}, {"pnet30Zone3oh", "pnet30Zone3oh2", "pnet30Zone3oh3"}},
};

std::string NetCell(const char* const (&cells)[3]) {
  if (!cells[1]) return S4(cells[0]);
  return ByRoofAngle(cells[0], cells[1], cells[2]);
}

void CladdingPage(TemplatePage& p) {
  SiteLines(p, "Simplified Procedure - Components and Cladding", false);
  // Shown for information: Fig. 6-3 is tabulated with these values.
  p.text("B21", "Constants: ", true);
  const struct {
    const char* symbol;
    const char* meaning;
    double value;
  } constants[] = {{"Kz", "Velocity pressure coefficient @ height z", 0.7},
                   {"Kd", "Wind directionality factor ", 0.85},
                   {"G", "Gust Factor", 0.85}};
  int r = 22;
  for (const auto& k : constants) {
    p.text("C" + R(r), k.symbol).text("D" + R(r), k.meaning).text("H" + R(r), "=");
    p.cells[{r, 8}].kind = CellEntry::Kind::Text;
    p.number("I" + R(r), k.value, "0.00");
    ++r;
  }
  p.text("C25", "Enclosure Classification").text("H25", "=").text("I25", "Enclosed Buildings");
  p.cells[{25, 8}].kind = CellEntry::Kind::Text;

  p.text("B27", "Design Wind Pressure Components (ASCE 7-05)", true);
  p.text("B29", "Design Wind Pressure, p, Figure 6-3", true);
  p.text("B30", "Design wind pressures and forces are determined by Figure 6-3");
  MinimumLine(p, 31);
  const std::string pmin = "$G$31";
  p.text("B33", "Location", true)
      .text("C33", "Zone", true)
      .text("D33", "Wind Area", true)
      .text("E33", "Pnet30 (+)", true)
      .text("F33", "Pnet30 (-)", true)
      .text("G33", "Adjustment", true)
      .text("H33", "I", true)
      .text("I33", "Ending P(+)", true)
      .text("J33", "Ending P(-)", true);
  p.text("D34", "(sq ft)").text("G34", "Factor", true);
  for (const char* c : {"E34", "F34", "I34", "J34"}) p.formula(c, kUnitP);
  r = 35;
  for (const NetRow& n : kNetRows) {
    const std::string rr = R(r);
    const bool overhang = n.plus[0] == nullptr;
    if (overhang && *n.location)
      p.formula("B" + rr, "=IF(" + S1("windspeed") + "<90,\"Overhang*\",\"Overhang\")");
    else if (*n.location)
      p.text("B" + rr, n.location);
    p.number("C" + rr, n.zone, "0");
    p.formula("D" + rr, "=" + S1(n.area), "0.00");
    p.formula("G" + rr, "=" + S4("AdjFact"), "0.00");
    p.formula("H" + rr, "=" + kImportance, "0.00");
    // P x lambda x I x Kzt, held to the minimum with the sign of p.
    const auto ending = [&](const std::string& P) {
      return "=" + MinRule(SimplifiedPressure(P, "G" + rr, "H" + rr, kKzt), pmin);
    };
    if (overhang) {
      p.text("E" + rr, "-").text("I" + rr, "-");
    } else {
      p.formula("E" + rr, "=" + NetCell(n.plus) + "*" + kUPressure, kP);
      p.formula("I" + rr, ending("E" + rr), kP);
    }
    p.formula("F" + rr, "=" + NetCell(n.minus) + "*" + kUPressure, kP);
    p.formula("J" + rr, ending("F" + rr), kP);
    ++r;
  }
  p.formula("B" + R(r + 1), "=IF(" + S1("windspeed") +
                                "<90,\"* Pnet30 was not given for overhang when Wind Speed < 90, "
                                "so Wind Speed = 90 is used.\",\"\")");
}

}  // namespace

void SimplifiedPages(Context& c) {
  const CatalogueEntry& entry = c.e;
  TemplateDoc& doc = c.doc;
  TemplatePage& p = doc.page(1);
  if (entry.builder == BuilderKind::SimplifiedMwfrs) {
    MwfrsPage(p);
    doc.define("Zone2", 1,
               "B" + R(kSimplifiedLoadCase2FirstRow) + ":I" + R(kSimplifiedLoadCase2LastRow));
  } else {
    CladdingPage(p);
  }
  // Heading pair in I and J, labels in B, the "=" in F, values in G: every column of the page
  // within the printable width of a letter page.
  for (int row = 3; row <= 5; ++row)
    for (int col = 10; col <= 11; ++col) p.cells.erase({row, col});
  Heading(p, 9);
  const double widths[] = {9, 9, 5, 10, 9, 9, 10, 4, 11, 10};
  for (int c = 1; c <= 10; ++c) p.columnWidths[c] = widths[c - 1];
  if (entry.builder == BuilderKind::SimplifiedMwfrs) p.columnWidths[6] = 3;  // "=" alone
}

}  // namespace tolvane::report::templates
