// Free roofs over open buildings: the net pressure coefficients CN of Figs. 6-18A to 6-18D (MWFRS)
// and 6-19A to 6-19C (components and cladding), one description per figure laid out by one writer.
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "report/templates/design_pressure.h"
#include "report/templates/families.h"

namespace tolvane::report::templates {

namespace {

std::string S7(const std::string& a1) { return "=[WindData]Sheet7!" + a1; }

const char* kSection =
    "Design wind pressures and forces are determined per equations given in section 6.5.13";

// A line of inputs under the figure line: label in B, value in C; `besideLabel` and `beside` go
// into D and E (Note 5's h/L).
struct Input {
  std::string label;
  std::string value;  // a formula
  std::string format;
  std::string besideLabel{}, beside{};  // optional: a second input on the same line
};

// One row of a pressure table: the texts of its label columns (a text that starts with "=" is a
// formula, one that reads as a number a number) and its CN, a formula or a constant.
struct Row {
  std::vector<std::string> labels;
  std::string cn;
};

// Everything that differs between the figures; the writer below lays out any of them.
struct FigureDescription {
  std::string equation;    // "6-25"
  std::string figureLine;  // a text, or a formula
  std::vector<Input> inputs;
  std::vector<std::string> labelHeadings;  // headings of the label columns
  std::string labelPreHeading;             // a first heading line over the first label column
  bool claddingFloor = false;              // Kz of cladding: 30 ft floor in exposure B
  bool cladding = false;                   // Figs. 6-19: the minimum applies to each pressure
  std::vector<Row> clear, obstructed;
};

const Input kHeight{"Roof Height = ", "=" + S1("Height"), "0.00\\ \"ft\""};
const Input kAngle{"Roof Angle = ", "=" + S1("Table66Angle"), "0.00\\°"};

// Fig. 6-18A: eight rows per flow, the derived cells of "Sheet7" for wind direction 0 and 180
// degrees, windward half (G) then leeward half (H).
FigureDescription Monoslope18() {
  FigureDescription f;
  f.equation = "6-25";
  f.figureLine = "Figure 6-18A (Monoslope Free Roofs)";
  f.inputs = {kHeight, kAngle};
  f.labelHeadings = {"Load Case", "Gamma", "Side"};
  struct Block {
    const char* loadCase;
    const char* gamma;
    int clearRow, obstructedRow;
  };
  const Block blocks[] = {
      {"A", "0", 7, 26}, {"A", "180", 45, 64}, {"B", "0", 84, 103}, {"B", "180", 122, 141}};
  for (const auto& b : blocks)
    for (const char* side : {"Windward", "Leeward"}) {
      const char* col = side[0] == 'W' ? "G" : "H";
      f.clear.push_back({{b.loadCase, b.gamma, side}, S7(col + R(b.clearRow))});
      f.obstructed.push_back({{b.loadCase, b.gamma, side}, S7(col + R(b.obstructedRow))});
    }
  return f;
}

// Figs. 6-18B and 6-18C: four rows per flow, both wind directions in one.
FigureDescription Shaped18(char letter) {
  FigureDescription f;
  f.equation = "6-25";
  f.figureLine =
      letter == 'B' ? "Figure 6-18B (Pitched Free Roofs)" : "Figure 6-18C (Troughed Free Roofs)";
  f.inputs = {kHeight, kAngle};
  f.labelHeadings = {"Load Case", "Gamma", "Side"};
  const int base = letter == 'B' ? 163 : 242;  // case A clear; obstructed +19, case B +38
  for (const char* loadCase : {"A", "B"})
    for (const char* side : {"Windward", "Leeward"}) {
      const int row = base + (loadCase[0] == 'B' ? 38 : 0);
      const char* col = side[0] == 'W' ? "G" : "H";
      f.clear.push_back({{loadCase, "0 or 180", side}, S7(col + R(row))});
      f.obstructed.push_back({{loadCase, "0 or 180", side}, S7(col + R(row + 19))});
    }
  return f;
}

// Fig. 6-18D: constants by the distance from the windward edge; with Note 5 the wind direction is
// 0 degrees and h/L is shown.
FigureDescription Free18() {
  FigureDescription f;
  f.equation = "6-25";
  f.figureLine =
      "=IF(" + S1("Note5Applies") +
      "=1,\"Figure 6-18D (Note 5) (Free Roofs - All Shapes)\",\"Figure 6-18D (Free Roofs "
      "- All Shapes)\")";
  Input height = kHeight;
  height.label = "Roof Height (h) = ";
  height.besideLabel = "=IF(" + S1("Note5Applies") + "=1,\"h/L = \",\"\")";
  height.beside = "=IF(" + S1("Note5Applies") + "=1," + S1("Height") + "/" + S1("Width") + ",\"\")";
  f.inputs = {height, kAngle};
  f.labelPreHeading = "Horizontal Distance";
  f.labelHeadings = {"from Windward Edge", "Load Case", "Gamma"};
  const std::string gamma = "=IF(" + S1("Note5Applies") + "=1,0,90)";
  struct Band {
    const char* distance;
    const char* a;
    const char* b;
  };
  const Band clear[] = {
      {"<= h", "-0.8", "0.8"}, {">h, <=2h", "-0.6", "0.5"}, {">2h", "-0.3", "0.3"}};
  const Band obstructed[] = {
      {"<= h", "-1.2", "0.5"}, {">h, <=2h", "-0.9", "0.5"}, {">2h", "-0.6", "0.3"}};
  for (const auto& d : clear) {
    f.clear.push_back({{d.distance, "A", gamma}, d.a});
    f.clear.push_back({{d.distance, "B", gamma}, d.b});
  }
  for (const auto& d : obstructed) {
    f.obstructed.push_back({{d.distance, "A", gamma}, d.a});
    f.obstructed.push_back({{d.distance, "B", gamma}, d.b});
  }
  return f;
}

// Figs. 6-19A to 6-19C: per zone the positive (G) and negative (H) CN of the effective-area range
// the zone's area falls in (at most a^2, up to 4 a^2, beyond).
FigureDescription Cladding19(char letter) {
  FigureDescription f;
  f.equation = "6-26";
  const char* names[] = {"Monoslope", "Pitched", "Troughed"};
  f.figureLine = std::string("Figure 6-19") + letter + " (" + names[letter - 'A'] + " Free Roofs)";
  f.inputs = {kHeight,
              kAngle,
              {"Dimension, a = ", "=" + S1("Dimension_a"), "0.00\\ \"ft\""},
              {"Zone 1 Area = ", "=" + S1("Zone1Area"), "0.00\\ \"sq ft\""},
              {"Zone 2 Area = ", "=" + S1("Zone2Area"), "0.00\\ \"sq ft\""},
              {"Zone 3 Area = ", "=" + S1("Zone3Area"), "0.00\\ \"sq ft\""}};
  f.labelHeadings = {"Zone"};
  f.claddingFloor = true;
  f.cladding = true;
  const int shape = 308 * (letter - 'A');
  const std::string a2 = S1("Dimension_a") + "^2";
  for (int zone = 1; zone <= 3; ++zone) {
    const std::string area = S1("Zone" + R(zone) + "Area");
    const int first = 344 + shape + 102 * (zone - 1);  // clear flow, range 1
    for (const char* sign : {"+", "-"}) {
      const char* col = sign[0] == '+' ? "G" : "H";
      // a and the areas are stored in single precision: an area typed equal to a^2 or 4a^2 may
      // read a few parts in ten million above it, and still belongs to the lower range.
      const std::string upTo1 = area + "<=" + a2 + "*1.000001";
      const std::string upTo4 = area + "<=4*" + a2 + "*1.000001";
      const auto pick = [&](int row) {
        const std::string r1 = col + R(row), r2 = col + R(row + 34), r3 = col + R(row + 68);
        return "=IF(" + upTo1 + ",[WindData]Sheet7!" + r1 + ",IF(" + upTo4 + ",[WindData]Sheet7!" +
               r2 + ",[WindData]Sheet7!" + r3 + "))";
      };
      const std::string label = R(zone) + " (" + sign + ")";
      f.clear.push_back({{label}, pick(first)});
      f.obstructed.push_back({{label}, pick(first + 17)});
    }
  }
  return f;
}

FigureDescription DescriptionFor(const CatalogueEntry& e) {
  const char letter = e.control.back();
  if (e.control.find("619") != std::string::npos) return Cladding19(letter);
  if (letter == 'A') return Monoslope18();
  if (letter == 'D') return Free18();
  return Shaped18(letter);
}

// The number a whole text spells, read in the C locale whatever the user's locale is (a
// decimal comma must not turn -0.8 into -0).
std::optional<double> WholeNumber(const std::string& text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void LabelCell(TemplatePage& p, const std::string& a1, const std::string& label) {
  if (label.rfind("=", 0) == 0)
    p.formula(a1, label, "General");  // a number (Gamma): its heading is set over it
  else if (const auto v = WholeNumber(label))
    p.number(a1, *v);
  else
    p.text(a1, label);
}

// Kz at the roof height h (in $C$14); cladding floors h at 30 ft in exposure B.
std::string KzAtRoof(bool cladding) {
  return Kz("$C$14", cladding ? KzFloor::ExposureB30 : KzFloor::Mwfrs);
}

// One table: heading row, column headings, one row per entry. Returns the row after it.
int WriteTable(TemplatePage& p, int row, const std::string& heading, const FigureDescription& f,
               const std::vector<Row>& rows) {
  p.text("B" + R(row++), heading, true);
  const int labels = static_cast<int>(f.labelHeadings.size());
  if (!f.labelPreHeading.empty()) p.text("B" + R(row++), f.labelPreHeading, true);
  for (int i = 0; i < labels; ++i) p.text(ColumnLetters(2 + i) + R(row), f.labelHeadings[i], true);
  const int kzCol = 2 + labels;
  const std::string kz = ColumnLetters(kzCol), k3 = ColumnLetters(kzCol + 1),
                    kzt = ColumnLetters(kzCol + 2), kd = ColumnLetters(kzCol + 3),
                    qh = ColumnLetters(kzCol + 4), cn = ColumnLetters(kzCol + 5),
                    pp = ColumnLetters(kzCol + 6);
  p.text(kz + R(row), "Kz", true).text(k3 + R(row), "K3", true).text(kzt + R(row), "Kzt", true);
  p.text(kd + R(row), "Kd", true).text(cn + R(row), "Cn", true);
  p.formula(qh + R(row), "=\"qh \"&" + S1("U_Str_Pressure"));
  p.formula(pp + R(row), "=\"p \"&" + S1("U_Str_Pressure"));
  p.bold(qh + R(row)).bold(pp + R(row));
  ++row;
  const std::string minimum = "MinP";  // in the report's unit
  for (const auto& r : rows) {
    const std::string n = R(row);
    for (int i = 0; i < labels; ++i) LabelCell(p, ColumnLetters(2 + i) + n, r.labels[i]);
    p.formula(kz + n, "=" + KzAtRoof(f.claddingFloor), "0.000");
    p.formula(k3 + n, "=" + K3AtLowerCase("$C$14"), "0.000");
    p.formula(kzt + n, "=" + KztOfK3LowerCase(k3 + n), "0.000");
    p.formula(kd + n, "=Kd", "0.00");
    p.formula(qh + n, "=" + VelocityPressure(kz + n, kzt + n, kd + n), kPressureFormat);
    if (r.cn.rfind("=", 0) == 0)
      p.formula(cn + n, r.cn, "0.00");
    else
      p.number(cn + n, WholeNumber(r.cn).value(), "0.00");
    const std::string s = ForceCoefficientPressure(qh + n, "Gust", cn + n);
    if (!f.cladding) {
      // The main wind-force resisting system: as computed. The minimum design wind load is a
      // load case of its own (the note under the tables); raising a CN of 0 to the minimum would
      // reduce the net uplift.
      p.formula(pp + n, "=" + s, kPressureFormat);
    } else {
      // Cladding: a pressure within the minimum takes the minimum, negative when it is negative
      // (zero takes the positive minimum); beyond it the pressure stands.
      p.formula(pp + n,
                "=IF(" + S1("UseMinWindPressure") + "=1,IF(AND(" + s + ">=-" + minimum + "," + s +
                    "<=" + minimum + "),IF(" + s + "<0,-" + minimum + "," + minimum + ")," + s +
                    ")," + s + ")",
                kPressureFormat);
    }
    ++row;
  }
  return row;
}

const char* RoofName(char letter) {
  switch (letter) {
    case 'A':
      return "Monoslope Roofs";
    case 'B':
      return "Pitched Roofs";
    case 'C':
      return "Troughed Roofs";
    default:
      return "Free Roofs";
  }
}

void TitleTexts(TemplatePage& p, const CatalogueEntry& e) {
  const bool rigid085 = e.container == "ContainerA";
  const bool cladding = e.control.find("619") != std::string::npos;
  const std::string equation = cladding ? "6-26" : "6-25";
  // The G = 0.85 books have one blank before the parenthesis, the others two.
  p.text("B8",
         "Design Wind Pressure, p, Equation " + equation + (rigid085 ? " " : "  ") + "(ASCE 7-05)",
         true);
  p.text("B10", kSection);
  p.text("B14", "Open Buildings and").text("B15", "Other Structures");
  std::vector<std::string> structure;
  if (rigid085)
    structure = {"Rigid Structures", "Various Free Roofs"};
  else
    structure = {e.container == "ContainerB" ? "Flexible Structures" : "Rigid Structures",
                 RoofName(e.control.back())};
  structure.push_back("over");
  structure.push_back("Open Buildings");
  for (std::size_t i = 0; i < structure.size(); ++i) p.text("D" + R(14 + int(i)), structure[i]);
  p.text("G14", "p ").literal("H14", rigid085 ? "= qz.G.Cn" : "= qz·G·Cn");
  p.text("G15", "qz").literal("H15", ": at height z above ground");
  if (rigid085) {
    p.text("G16", "G").literal("H16", ": given in 6.5.8.1");
  } else {
    p.text("G16", "Gf");
    p.formula("H16", "=CHOOSE(" + S1("GustType") +
                         "+1,\": Obtained by rational analysis\",\": Given in 6.5.8\",\": Obtained "
                         "by rational analysis\")");
  }
  p.text("G17", "Cn")
      .literal("H17",
               std::string(": given in Figure 6-") + (cladding ? "19" : "18") + e.control.back());
}

}  // namespace

void FreeRoofPages(Context& c, int page2Row) {
  if (c.gust == GustKind::Complete) GustPages(c, 0);
  if (c.gust == GustKind::Flexible) GustPages(c, page2Row + 1);
  TemplateDoc& doc = c.doc;
  const CatalogueEntry& e = c.e;
  TitleTexts(doc.page(1), e);
  const FigureDescription f = DescriptionFor(e);
  auto& p = doc.page(e.container == "ContainerA" ? 3 : 4);
  p.text("B8", "Design Wind Pressure, p, Equation " + f.equation, true);
  p.text("B10", kSection);
  if (f.figureLine.rfind("=", 0) == 0)
    p.formula("B12", f.figureLine).bold("B12");
  else
    p.text("B12", f.figureLine, true);
  // Labels wider than the common columns: the distance heading of Fig. 6-18D and its inputs.
  if (!f.labelPreHeading.empty()) p.columnWidths[2] = 19, p.columnWidths[3] = 10;
  int row = 14;
  for (const auto& in : f.inputs) {
    p.text("B" + R(row), in.label).formula("C" + R(row), in.value, in.format);
    if (!in.besideLabel.empty())
      p.formula("D" + R(row), in.besideLabel).formula("E" + R(row), in.beside, "0.000");
    ++row;
  }
  // The minimum in the report's unit, as the cladding pressures compare with it.
  const int page = e.container == "ContainerA" ? 3 : 4;
  if (f.cladding) {
    p.text("F14", "Minimum design pressure = ");
    p.formula("I14", kPressureMin, kP).formula("J14", kUnitP);
    doc.define("MinP", page, "I14");
  }
  row = WriteTable(p, row + 1, "Clear Flow", f, f.clear);
  row = WriteTable(p, row + 1, "Obstructed Flow", f, f.obstructed);
  if (!f.cladding) {
    // The minimum design wind load of the main wind-force resisting system: a load case on the
    // projected area, stated here; the pressures above are not raised one by one.
    const std::string unit = S1("U_Str_Pressure");
    const std::string on = S1("UseMinWindPressure") + "=1";
    p.formula("B" + R(row + 1),
              "=IF(" + on + ",\"Minimum design wind load (section 6.1.4.1): the main wind-force " +
                  "resisting system is designed for no less than \"&TEXT(" +
                  kPressureMin.substr(1) + ",\"0.00##\")&\" \"&MID(" + unit + ",2,LEN(" + unit +
                  ")-2),\"\")");
    p.formula(
        "B" + R(row + 2),
        "=IF(" + on + ",\"times the area of the roof and its supports projected on a " +
            "vertical plane normal to the wind, a load case of its own: the pressures above " +
            "are shown as computed.\",\"\")");
  }
}

}  // namespace tolvane::report::templates
