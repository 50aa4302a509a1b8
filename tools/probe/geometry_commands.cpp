#include "probe/geometry_commands.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "data/named_cells.h"
#include "geometry/dxf.h"
#include "geometry/project_geometry.h"
#include "workbook/book.h"

namespace tolvane::probe {

namespace {

constexpr const char* kOutlineSheet = "Sheet2";

// Rows of a plain outline file: up to two fields per line.
std::vector<std::pair<std::string, std::string>> ReadOutlineRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ProbeError{"cannot read " + path};
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& ch : line)
      if (ch == '\t' || ch == ',') ch = ' ';
    std::istringstream fields(line);
    std::string x, y, extra;
    fields >> x >> y;
    if (fields >> extra)
      throw ProbeError{"more than two values on a line of " + path + ": " + line};
    rows.emplace_back(x, y);
  }
  return rows;
}

}  // namespace

void LoadOutline(workbook::Book& data, const std::string& path, ui::MessageService& messages) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".dxf") == 0) {
    const geometry::DxfImport import = geometry::ImportDxfGeometry(path, messages);
    if (!import.read) throw ProbeError{"cannot import " + path};
    rows = import.rows;
  } else {
    rows = ReadOutlineRows(path);
  }
  const int sheet = data.sheetIndex(kOutlineSheet);
  if (sheet == 0) throw ProbeError{"the project data has no outline sheet"};
  const int last = data.lastUsedRow(sheet);
  if (last > 0) data.clearRange(sheet, 1, 1, last, 2, workbook::ClearKind::All);
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].first.empty()) data.setEntry(sheet, static_cast<int>(r) + 1, 1, rows[r].first);
    if (!rows[r].second.empty()) data.setEntry(sheet, static_cast<int>(r) + 1, 2, rows[r].second);
  }
  // An outline given to the probe counts as one the user confirmed, as OK in the geometry
  // dialog does after an import.
  int s = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(data, "OKPressedOnGeometryForm", s, row, col))
    data.setNumber(s, row, col, 1);
}

int CmdIntervals(Context& c, const std::vector<std::string>&) {
  // Line ends as the platform writes them, "\r\n" to "\n".
  const std::string text = geometry::GetHeightIntervalsText(c.data, c.services.messages());
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') c.out << text[i];
  return kExitOk;
}

int CmdAreas(Context& c, const std::vector<std::string>& args) {
  bool ignoreAreas = false;
  for (const auto& a : args) {
    if (a == "--ignore-areas")
      ignoreAreas = true;
    else
      throw ProbeError{"areas: unknown argument " + a};
  }
  c.out << geometry::CalculateProjectedAreas(c.data, ignoreAreas, c.services.messages(),
                                             c.services.status())
        << "\n";
  return kExitOk;
}

int CmdDxf(Context& c, const std::vector<std::string>& args) {
  const geometry::DxfImport import = geometry::ImportDxfGeometry(args[0], c.services.messages());
  if (!import.read) return kExitUsage;
  for (const auto& [x, y] : import.rows) {
    if (x.empty() && y.empty())
      c.out << "\n";
    else
      c.out << x << "\t" << y << "\n";
  }
  return kExitOk;
}

}  // namespace tolvane::probe
