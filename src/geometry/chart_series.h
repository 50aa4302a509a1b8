#pragma once
// The data of the elevation chart: the outline grid read as polylines.

#include <optional>
#include <string>
#include <vector>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::geometry {

// One polyline: the entry texts of columns A (X) and B (Y), row by row.
struct ChartPoint {
  std::string x;
  std::string y;
};
using ChartSeries = std::vector<ChartPoint>;

// The first sheet of the outline grid as polylines: a row whose column A is empty ends a
// polyline, and two such rows in a row end the data. No value for an empty sheet.
std::optional<std::vector<ChartSeries>> BuildChartSeries(const workbook::Book& outlineGrid);

// Axis ranges of the elevation chart that draw a foot as long across as up, in a plot area of
// plotWidth x plotHeight pixels: the outline [xMin, xMax] x [yMin, yMax] with a little room,
// centred, the shorter way widened to the common scale. `step` is the tick interval of both
// axes, a round number (1, 2 or 5 times a power of ten) at least `minTickPixels` apart.
struct ChartRanges {
  double xMin, xMax, yMin, yMax, step;
};
ChartRanges EqualScaleRanges(double xMin, double xMax, double yMin, double yMax, double plotWidth,
                             double plotHeight, double minTickPixels = 50);

// The message of an empty outline grid, titled "Information".
inline constexpr const char* kUndefinedGeometryMessage =
    "Geometry  is undefined!!!\r\nEnter X-Y coordinates.";

}  // namespace tolvane::geometry
