#include "data/wind_data_layout.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <QFile>
#include <QString>

#include "data/coefficient_tables.h"
#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"
#include "data/wind_data_tables.h"
#include "workbook/book.h"

namespace tolvane::data {

std::string ResourceFile(const std::string& relative) {
  if (const char* dir = std::getenv("TOLVANE_RESOURCE_DIR"); dir && *dir)
    return std::string(dir) + "/" + relative;
  return std::string(TOLVANE_RESOURCE_DIR) + "/" + relative;
}

std::string CellRef(int row, int col, bool absolute) {
  return workbook::Book::formatRef(row, col, absolute);
}

bool ParseCellRef(const std::string& text, int& row, int& col) {
  size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  int c = 0;
  size_t letters = 0;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
    if (++letters > 2) return false;  // a name such as "UserIntervals", not a column
    c = c * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    ++i;
  }
  if (letters == 0) return false;
  if (i < text.size() && text[i] == '$') ++i;
  if (i >= text.size()) return false;
  long r = 0;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    r = r * 10 + (text[i] - '0');
    if (r > 1048576) return false;
    ++i;
    ++digits;
  }
  if (digits == 0 || i != text.size() || r < 1) return false;
  row = static_cast<int>(r);
  col = c;
  return true;
}

// A data file below resources/: built in as a Qt resource, else read from the source tree.
std::string ReadResourceText(const std::string& relative) {
  QFile resource(QString::fromStdString(":/" + relative));
  if (resource.open(QIODevice::ReadOnly)) return resource.readAll().toStdString();
  const std::string path = ResourceFile(relative);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read data file " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {

// The sheets in book order, each from its own file under layout/.
WindDataLayout MakeLayout() {
  WindDataLayout L;
  L.title = "WindData";
  L.sheets = {"Sheet1", "Sheet2", "Sheet3", "Sheet7", "Sheet4", "Sheet5", "Sheet6"};
  for (size_t i = 0; i < L.sheets.size(); ++i) {
    LayoutPageSetup p;
    p.header = i == 0 ? "&F" : "&A";
    p.footer = "Page &P";
    L.pageSetups.push_back(p);
  }
  const WindDataTables tables = LoadWindDataTables();
  layout::AddSheet1(L);
  layout::AddOutline(L);
  layout::AddFormulaCells(L);
  layout::AddFig66(L);
  layout::AddFig610(L);
  layout::AddCladding(L, tables);
  layout::AddSigns(L, tables);
  layout::AddFreeRoofs(L, tables);
  layout::AddSimplified(L, tables);
  layout::AddDomes(L);
  layout::AddDropDowns(L);
  // The report date (=NOW() until the headings dialog stores a text) shows as a date.
  L.formats.push_back({"Sheet1", 8, layout::kColB, "m/d/yyyy"});
  return L;
}

}  // namespace

void LoadBuiltInData() {
  std::vector<std::string> names = coefficientTableNames();
  // The chimney table is read by the report itself, not through the book.
  names.push_back("fig6-21");
  for (const std::string& name : names) {
    const CoefficientTable& t = coefficientTable(name);
    // A column headed by a number (a speed, a ratio) holds the figure's values.
    const std::vector<double> keys = t.headerValues();
    for (std::size_t c = 0; c < keys.size(); ++c)
      if (!std::isnan(keys[c]))
        for (std::size_t r = 0; r < t.rowCount(); ++r) t.number(r, c);
  }
  GetWindDataLayout();
}

const WindDataLayout& GetWindDataLayout() {
  static const WindDataLayout layout = MakeLayout();
  return layout;
}

const std::vector<StartupName>& StartupNames() {
  static const std::vector<StartupName> names = {
      {"Table66RoofType", "Sheet1!$B$87"},
      {"Note5Applies", "Sheet1!$B$200"},
      {"Dimension_a", "Sheet1!$B$187"},
      {"ClearanceRatio", "Sheet1!$B$190"},
      {"AspectRatio", "Sheet1!$B$191"},
      {"DepthRatio", "Sheet1!$B$192"},
      {"SignHorzDim", "Sheet1!$B$193"},
      {"SignHeight", "Sheet1!$B$194"},
      {"SignVertDim", "Sheet1!$B$195"},
      {"RatioOfSolidAreaToGrossArea", "Sheet1!$B$196"},
      {"HorzDimOfReturnCorner", "Sheet1!$B$197"},
      {"Fig611BZone4", "Sheet1!$B$203"},
      {"Fig611BZone5", "Sheet1!$B$204"},
      {"Fig611Note5Applies", "Sheet1!$B$205"},
      {"Use_6_5_15_1", "Sheet1!$B$208"},
      {"AfBhRatio", "Sheet1!$B$209"},
      {"Sect_6_5_15_1_MultFactor", "Sheet6!$B$35"},
      {"OKPressedOnGeometryForm", "Sheet1!$B$212"},
  };
  return names;
}

}  // namespace tolvane::data
