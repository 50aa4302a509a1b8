#include "wind/gust_calc_book.h"

#include "report/templates.h"

#include <utility>
#include <vector>

namespace tolvane::wind {

namespace {

using report::TemplateDoc;
using report::TemplatePage;

// "Page 1"!G13 and friends, as the calculation on "Page 2" names them.
const std::string kExposure = "'Page 1'!$G$13";
const std::string kV = "'Page 1'!$G$14";
const std::string kH = "'Page 1'!$G$15";
const std::string kB = "'Page 1'!$G$16";
const std::string kL = "'Page 1'!$G$17";
const std::string kN1 = "'Page 1'!$G$18";
const std::string kBeta = "'Page 1'!$G$19";

// A value chosen by the exposure letter: "A" the first, "D" the last.
std::string ByExposure(const std::string& exposureCell, const std::vector<std::string>& values) {
  std::string f = "=CHOOSE(CODE(" + exposureCell + ")-64";
  for (const std::string& v : values) f += "," + v;
  return f + ")";
}

// The terrain constants of the exposure categories (Table C6-6 of the commentary), one row
// per constant, A to D.
struct TerrainRow {
  const char* label;
  const char* name;
  std::vector<std::string> values;
};
const std::vector<TerrainRow>& TerrainRows() {
  static const std::vector<TerrainRow> rows = {
      {"Zmin", "Zmin", {"60", "30", "15", "7"}},
      {"e", "Epsilon", {"0.5", "0.3333", "0.2", "0.125"}},
      {"l", "LScale", {"180", "320", "500", "650"}},
      {"c", "CIntensity", {"0.45", "0.3", "0.2", "0.15"}},
      {"b (-)", "BMean", {"0.3", "0.45", "0.65", "0.8"}},
      {"Alpha (-)", "AlphaMean", {"0.3333", "0.25", "0.1538", "0.1111"}},
      {"b (^)", "BGust", {"0.64", "0.84", "1", "1.07"}},
      {"Alpha (^)", "AlphaGust", {"0.2", "0.1429", "0.1053", "0.087"}},
  };
  return rows;
}
constexpr int kTerrainFirstRow = 23;

// A line of "Page 2": label, "=", the formula as the reader sees it, the value, the reference.
struct CalcLine {
  int row;
  const char* symbol;
  const char* shown;
  std::string formula;
  const char* reference;
};

std::string P1(int row) { return "'Page 1'!$G$" + std::to_string(row); }

std::vector<CalcLine> CalcLines() {
  const std::string zmin = P1(kTerrainFirstRow), eps = P1(kTerrainFirstRow + 1),
                    l = P1(kTerrainFirstRow + 2), c = P1(kTerrainFirstRow + 3),
                    b = P1(kTerrainFirstRow + 4), alpha = P1(kTerrainFirstRow + 5);
  auto rl = [](const std::string& n) {
    return "=IF(" + n + "=0,1,1/" + n + "-(1-EXP(-2*" + n + "))/(2*" + n + "^2))";
  };
  return {
      {13, "n1", "Natural frequency", "=" + kN1, ""},
      {14, "Vref", "V · 5280 / 3600  (ft/s)", "=" + kV + "*5280/3600", ""},
      {15, "z", "MAX ( 0.6 · h , Zmin )", "=MAX(0.6*" + kH + "," + zmin + ")", ""},
      {17, "Iz", "c · ( 33 / z ) ^ (1/6)", "=" + c + "*(33/G15)^(1/6)", "(C6-6)"},
      {18, "Lz", "l · ( z / 33 ) ^ e", "=" + l + "*(G15/33)^" + eps, "(C6-8)"},
      {19, "Q²", "1 / ( 1 + 0.63 · ( ( B + h ) / Lz ) ^ 0.63 )",
       "=1/(1+0.63*((" + kB + "+" + kH + ")/G18)^0.63)", "(C6-7)"},
      {21, "Vz", "b · ( z / 33 ) ^ Alpha · Vref", "=" + b + "*(G15/33)^" + alpha + "*G14", ""},
      {22, "N1", "n1 · Lz / Vz", "=G13*G18/G21", ""},
      {23, "Rn", "7.465 · N1 / ( 1 + 10.302 · N1 ) ^ (5/3)", "=7.465*G22/(1+10.302*G22)^(5/3)", ""},
      {25, "nh", "4.6 · n1 · h / Vz", "=4.6*G13*" + kH + "/G21", ""},
      {26, "Rh", "1/n - ( 1 - e^(-2n) ) / ( 2n² )", rl("G25"), ""},
      {27, "nb", "4.6 · n1 · B / Vz", "=4.6*G13*" + kB + "/G21", ""},
      {28, "Rb", "1/n - ( 1 - e^(-2n) ) / ( 2n² )", rl("G27"), ""},
      {29, "nd", "15.4 · n1 · L / Vz", "=15.4*G13*" + kL + "/G21", ""},
      {30, "Rd", "1/n - ( 1 - e^(-2n) ) / ( 2n² )", rl("G29"), ""},
      {32, "β", "Damping ratio", "=" + kBeta, ""},
      {33, "R²", "( 1 / β ) · Rn · Rh · Rb · ( 0.53 + 0.47 · Rd )",
       "=(1/G32)*G23*G26*G28*(0.53+0.47*G30)", ""},
      {35, "g", "Peak factor", "=3.5", ""},
      {43, "G", "    ( 1 + 2 · g · Iz · Sqr ( Q² + R² ) ) / ( 1 + 7 · Iz )",
       "=(1+2*3.5*G17*SQRT(G19+G33))/(1+7*G17)", "(C6-7)"},
  };
}

void HeadingBlock(TemplatePage& p) {
  p.text("A1", "Gust Factor Calculator", true);
  p.text("A3", "Project :").text("A4", "Subject :").text("A5", "Location :");
  p.text("J3", "File :").text("J4", "Date :").text("J5", "Eng. :");
  p.text("B4", "Gust effect factor of a flexible structure by rational analysis");
}

}  // namespace

std::unique_ptr<workbook::Book> BuildGustCalcBook() {
  TemplateDoc doc;
  doc.title = "GustCalc";
  TemplatePage& p1 = doc.page(1);
  p1.name = "Page 1";
  HeadingBlock(p1);
  p1.text("A8", "Gust Effect Factor, Gf, Obtained by Rational  Analysis", true);
  p1.text("A11", "Given Values", true);
  p1.line(kGustExposureRow, "Exposure Category", "A");
  p1.formula("H13", ByExposure("G13", {"\"(Large city center)\"", "\"(Urban areas)\"",
                                       "\"(Open terrain)\"", "\"(Flat terrain, open water)\""}));
  const std::pair<const char*, const char*> given[] = {
      {"Basic Wind Speed", "mph"}, {"Structure Height", "ft"}, {"Width", "ft"}, {"Depth", "ft"},
      {"Natural Frequency", "Hz"}, {"Damping Ratio", ""}};
  const double example[] = {90, 600, 100, 100, 0.2, 0.01};
  for (int i = 0; i < 6; ++i) {
    const int row = kGustWindSpeedRow + i;
    p1.line(row, given[i].first, "");
    p1.number("G" + std::to_string(row), example[i], i == 5 ? "0.000" : "0.00");
    if (*given[i].second) p1.text("H" + std::to_string(row), given[i].second);
  }
  p1.text("A21", "Values Obtained from Table C6-6", true);
  int row = kTerrainFirstRow;
  for (const TerrainRow& t : TerrainRows()) {
    p1.line(row, t.label, ByExposure("$G$13", t.values), "", "0.0000");
    doc.define(t.name, 1, "G" + std::to_string(row));
    ++row;
  }

  TemplatePage& p2 = doc.page(2);
  p2.name = "Page 2";
  HeadingBlock(p2);
  p2.text("A8", "Gust Effect Factor, Gf, Obtained by Rational  Analysis (Cont.)", true);
  p2.text("A11", "Calculated Values", true);
  for (const CalcLine& line : CalcLines()) {
    const std::string r = std::to_string(line.row);
    p2.text("A" + r, line.symbol);
    p2.literal("B" + r, "=");
    p2.text("C" + r, line.shown);
    p2.formula("G" + r, line.formula, "0.0000");
    if (*line.reference) p2.text("K" + r, line.reference);
  }
  p2.bold("A43").bold("G43");
  doc.define("Gust", 2, "G43");
  for (TemplatePage& p : doc.pages) {
    p.columnWidths[1] = 11;
    p.columnWidths[2] = 2;
    p.columnWidths[3] = 12;
    p.columnWidths[4] = 14;
  }
  return report::MaterializeTemplate(doc);
}

void WriteGustInputs(workbook::Book& book, const GustInputs& in) {
  const int p1 = 1;
  book.setText(p1, kGustExposureRow, kGustInputCol, in.exposure);
  book.setNumber(p1, kGustWindSpeedRow, kGustInputCol, in.windSpeed);
  book.setNumber(p1, kGustHeightRow, kGustInputCol, in.height);
  book.setNumber(p1, kGustWidthRow, kGustInputCol, in.width);
  book.setNumber(p1, kGustDepthRow, kGustInputCol, in.depth);
  book.setNumber(p1, kGustFrequencyRow, kGustInputCol, in.frequency);
  book.setNumber(p1, kGustDampingRow, kGustInputCol, in.damping);
}

std::string GustResultText(const workbook::Book& book) {
  const workbook::Value v = book.value(2, kGustResultRow, kGustInputCol);
  if (v.isError()) return std::string(workbook::errorText(v.asError()));
  return book.shownText(2, kGustResultRow, kGustInputCol);
}

int GustCalcRow(const std::string& symbol) {
  for (const CalcLine& line : CalcLines())
    if (symbol == line.symbol) return line.row;
  return 0;
}

}  // namespace tolvane::wind
