/*
 * Reads the first sheet of the outline grid into polylines of trimmed X and Y texts, and works out
 * axis ranges and a tick step for the elevation chart. BuildChartSeries works on the grid book,
 * while EqualScaleRanges works only on the numbers passed to it.
 */
#include "geometry/chart_series.h"

#include <algorithm>
#include <cmath>

#include "data/text_utils.h"
#include "workbook/book.h"

namespace tolvane::geometry {

std::optional<std::vector<ChartSeries>> BuildChartSeries(const workbook::Book& grid) {
  if (grid.sheetCount() < 1) return std::nullopt;
  const int last = grid.lastUsedRow(1);
  // Only a sheet with no used row and no used column gives no value; a sheet whose first column
  // holds nothing still gives one empty series.
  if (last == 0 && grid.lastUsedCol(1) == 0) return std::nullopt;
  const auto entry = [&grid](int row, int col) {
    return std::string(data::TrimBlanks(grid.shownText(1, row, col)));
  };
  std::vector<ChartSeries> series(1);
  for (int r = 1; r <= last; ++r) {
    // One empty A row starts a new series, unless the current one is still empty. Two empty rows,
    // or an empty last row, end the data: A entries 1, 2, "", 3 give [[1,2],[3]].
    if (entry(r, 1).empty()) {
      if (r + 1 > last || entry(r + 1, 1).empty()) break;
      if (!series.back().empty()) series.emplace_back();
      continue;
    }
    series.back().push_back({entry(r, 1), entry(r, 2)});
  }
  // A trailing empty series is dropped, but a lone empty one is kept.
  if (series.back().empty() && series.size() > 1) series.pop_back();
  return series;
}

ChartRanges EqualScaleRanges(double xMin, double xMax, double yMin, double yMax, double plotWidth,
                             double plotHeight, double minTickPixels) {
  // Written as !(a <= b) so that NaN bounds also fall back to the unit square.
  if (!(xMin <= xMax) || !(yMin <= yMax)) xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  plotWidth = std::max(plotWidth, 1.0);
  plotHeight = std::max(plotHeight, 1.0);
  // A twentieth of the larger extent as room round the outline (a foot for a single point).
  double span = std::max(xMax - xMin, yMax - yMin);
  // A single point has no extent, so the pad comes from its size: a point at (0,0) gives span 1
  // and pad 0.05.
  if (!(span > 0)) span = std::max({1.0, std::abs(xMax), std::abs(yMax)});
  const double pad = span * 0.05;
  // Feet per pixel: the larger of the two ways, which then both take.
  const double perPixel =
      std::max((xMax - xMin + 2 * pad) / plotWidth, (yMax - yMin + 2 * pad) / plotHeight);
  const double xMid = (xMin + xMax) / 2, yMid = (yMin + yMax) / 2;
  ChartRanges r{xMid - perPixel * plotWidth / 2, xMid + perPixel * plotWidth / 2,
                yMid - perPixel * plotHeight / 2, yMid + perPixel * plotHeight / 2, 1};
  const double least = perPixel * minTickPixels;
  // Continuing the example, least = 0.275 * 50 = 13.75 and power = 10; 1 * 10 falls short and 2 *
  // 10 does not, so the step is 20. For a finite positive least, power <= least < 10 * power, so
  // the loop always picks a multiple.
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  r.step = power;
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= least) {
      r.step = m * power;
      break;
    }
  return r;
}

}  // namespace tolvane::geometry
