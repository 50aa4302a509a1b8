#include "geometry/project_geometry.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "geometry/geometry_text.h"
#include "ui/messages.h"
#include "workbook/book.h"

#include <algorithm>
#include <cmath>

namespace tolvane::geometry {

namespace {

constexpr int kOutlineSheet = 2;

bool cellNumber(const workbook::Book& book, int sheet, int row, int col, double& number) {
  const workbook::Value v = book.value(sheet, row, col);
  if (v.isNumber()) {
    number = v.asNumber();
    return true;
  }
  if (v.isText())
    return workbook::parseNumberText(data::TrimBlanks(v.asText()), number) && std::isfinite(number);
  return false;
}

// A named number read without a message; `fallback` when the book lacks the name or the cell
// holds no number.
double QuietNamedNumber(const workbook::Book& book, const char* name, double fallback) {
  int sheet = 0, row = 0, col = 0;
  if (!data::ResolveNamedCell(book, name, sheet, row, col)) return fallback;
  double n = 0.0;
  return cellNumber(book, sheet, row, col, n) ? n : fallback;
}

}  // namespace

bool OutlineConfirmed(const workbook::Book& project) {
  int sheet = 0, row = 0, col = 0;
  if (!data::ResolveNamedCell(project, "OKPressedOnGeometryForm", sheet, row, col)) return true;
  return QuietNamedNumber(project, "OKPressedOnGeometryForm", 0.0) != 0.0;
}

std::vector<Point> BuildingRectangle(double width, double height) {
  return {{0.0, 0.0}, {0.0, height}, {width, height}, {width, 0.0}, {0.0, 0.0}};
}

OutlineInput ProjectOutline(const workbook::Book& project) {
  if (OutlineConfirmed(project)) return ReadOutline(project, kOutlineSheet);
  // The project keeps its dimensions as 32-bit values; the rectangle takes them as kept, so that
  // its top is exactly the height the bands close at.
  const double width = ToSingle(QuietNamedNumber(project, "Width", 0.0));
  const double height = ToSingle(QuietNamedNumber(project, "Height", 0.0));
  return OutlineFromPoints(BuildingRectangle(width, height));
}

std::string OutlineMismatchNote(const workbook::Book& project) {
  if (!OutlineConfirmed(project)) return {};
  const OutlineInput outline = ReadOutline(project, kOutlineSheet);
  if (outline.points.empty()) return {};
  double xmin = outline.points[0].x, xmax = xmin, ymax = outline.points[0].y;
  for (const Point& p : outline.points) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
  const double width = ToSingle(QuietNamedNumber(project, "Width", 0.0));
  const double height = ToSingle(QuietNamedNumber(project, "Height", 0.0));
  const auto differs = [](double measured, double named) {
    return std::fabs(measured - named) > 0.01 * std::fabs(named);
  };
  const bool wide = differs(xmax - xmin, width), high = differs(ymax, height);
  if (!wide && !high) return {};
  std::string note = " Outline is " + FormatFixed2(xmax - xmin) + " ft wide and " +
                     FormatFixed2(ymax) + " ft high, but ";
  if (wide) note += "Width = " + FormatFixed2(width) + " ft";
  if (wide && high) note += " and ";
  if (high) note += "Height = " + FormatFixed2(height) + " ft";
  note += ": areas are those of the outline (Parameters > Define Geometry...).";
  return note;
}

std::string ProjectedAreaSource(const workbook::Book& project) {
  if (OutlineConfirmed(project)) {
    const OutlineInput outline = ReadOutline(project, kOutlineSheet);
    if (outline.points.empty()) return "Areas: the confirmed outline (no points)";
    double xmin = outline.points[0].x, xmax = xmin, ymax = outline.points[0].y;
    for (const Point& p : outline.points) {
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymax = std::max(ymax, p.y);
    }
    return "Areas: the confirmed outline, " + FormatFixed2(xmax - xmin) + " ft wide and " +
           FormatFixed2(ymax) + " ft high";
  }
  const double width = ToSingle(QuietNamedNumber(project, "Width", 0.0));
  return "Areas: Width " + FormatFixed2(width) +
         " ft times each interval's height (no outline confirmed)";
}

IntervalInputs ReadIntervalInputs(const workbook::Book& book, ui::MessageService& messages) {
  IntervalInputs in;
  in.height = data::ReadNamedSingle(book, data::cells::kHeight, messages);
  in.scheme = data::ReadNamedInteger(book, data::cells::kInterval, messages);
  in.order = data::ReadNamedInteger(book, data::cells::kIntervalOrder, messages);
  in.userIntervals = data::ReadNamedText(book, data::cells::kUserIntervals, messages);
  return in;
}

OutlineInput ReadOutline(const workbook::Book& book, int sheet) {
  std::vector<OutlineRow> rows;
  if (sheet >= 1 && sheet <= book.sheetCount()) {
    const int last = book.lastUsedRow(sheet);
    rows.reserve(static_cast<std::size_t>(last));
    for (int r = 1; r <= last; ++r) {
      OutlineRow row;
      double n = 0.0;
      if (cellNumber(book, sheet, r, 1, n)) row.first = n;
      if (cellNumber(book, sheet, r, 2, n)) row.second = n;
      rows.push_back(row);
    }
  }
  return OutlineFromRows(rows);
}

std::vector<HeightInterval> BuildHeightIntervals(const workbook::Book& project,
                                                 ui::MessageService& messages) {
  const IntervalInputs in = ReadIntervalInputs(project, messages);
  return BuildHeightIntervals(in.height, in.scheme, in.userIntervals);
}

std::string GetHeightIntervalsText(const workbook::Book& project, ui::MessageService& messages) {
  const IntervalInputs in = ReadIntervalInputs(project, messages);
  return GetHeightIntervalsText(in.height, in.scheme, in.order, in.userIntervals);
}

int CountHeightIntervals(const workbook::Book& project, ui::MessageService& messages) {
  const IntervalInputs in = ReadIntervalInputs(project, messages);
  return CountHeightIntervals(in.height, in.scheme, in.userIntervals);
}

std::string CalculateProjectedAreas(const workbook::Book& project, bool ignoreAreas,
                                    ui::MessageService& messages, ui::StatusSink& status) {
  const IntervalInputs names = ReadIntervalInputs(project, messages);
  ProjectedAreaInputs in;
  in.height = names.height;
  in.scheme = names.scheme;
  in.order = names.order;
  in.userIntervals = names.userIntervals;
  in.ignoreAreas = ignoreAreas;
  if (!ignoreAreas) in.outline = ProjectOutline(project);
  return CalculateProjectedAreas(in, messages, status);
}

double CalculateNetArea(const workbook::Book& outlineGrid, ui::MessageService& messages) {
  const OutlineInput outline = ReadOutline(outlineGrid, 1);
  if (!outline.paired()) {
    messages.show("Number of X-Y coordinates DO NOT match.", "Geometry Error", ui::Icon::Critical,
                  ui::Buttons::Ok);
    return 0.0;
  }
  return CalculateNetArea(outline.points, messages);
}

}  // namespace tolvane::geometry
