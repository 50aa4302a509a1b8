#include "geometry/areas.h"

#include "geometry/height_intervals.h"
#include "geometry/geometry_text.h"
#include "ui/messages.h"

#include <algorithm>
#include <cmath>

namespace tolvane::geometry {

namespace {

const std::string CRLF = "\r\n";

// Shows a progress text in the first status panel and puts the old text back on every way out.
class StatusText {
 public:
  StatusText(ui::StatusSink& status, const std::string& text)
      : status_(status), saved_(status.panelText(1)) {
    status_.setPanelText(1, text);
  }
  ~StatusText() { status_.setPanelText(1, saved_); }
  StatusText(const StatusText&) = delete;
  StatusText& operator=(const StatusText&) = delete;

 private:
  ui::StatusSink& status_;
  std::string saved_;
};

std::string repeatText(const std::string& item, std::size_t n) {
  std::string s;
  s.reserve(item.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += item;
  return s;
}

std::string areaList(const std::vector<double>& areas, int order, bool& lastNegative) {
  std::string text;
  lastNegative = false;
  auto add = [&](double a) {
    const std::string f = FormatFixed2(a);
    text += f;
    text += ' ';
    lastNegative = !f.empty() && f[0] == '-';
  };
  if (order == 0)
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) add(*it);
  else if (order == 1)
    for (double a : areas) add(a);
  return text;
}

}  // namespace

std::vector<double> BandAreas(const std::vector<std::vector<Point>>& loops,
                              const std::vector<double>& limits) {
  const std::size_t bands = limits.size() < 2 ? 0 : limits.size() - 1;
  std::vector<double> areas(bands, 0.0);
  if (bands == 0) return areas;

  // x is measured from the leftmost point: the area of each clipped piece is the integral of
  // x dy around its boundary, and any constant shift integrates to zero around a closed path.
  double x0 = 0.0;
  bool any = false;
  for (const auto& l : loops)
    for (const Point& p : l) {
      x0 = any ? std::min(x0, p.x) : p.x;
      any = true;
    }

  const std::vector<int> depth = LoopNestingDepths(loops);
  const double bottom = limits.front();
  const double top = limits.back();
  for (std::size_t li = 0; li < loops.size(); ++li) {
    const auto& ring = loops[li];
    if (ring.size() < 3) continue;
    // Each band's part of a loop has the loop's own turning sense; orient every loop so its
    // pieces come out positive, then openings subtract.
    const double signedArea = SignedPolygonArea(ring);
    double factor = signedArea < 0 ? -1.0 : 1.0;
    if (depth[li] % 2 == 1) factor = -factor;
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Point& p = ring[k];
      const Point& q = ring[(k + 1) % n];
      if (p.y == q.y) continue;  // horizontal edges add nothing to the integral of x dy
      const double lo = std::min(p.y, q.y);
      const double hi = std::max(p.y, q.y);
      if (hi <= bottom || lo >= top) continue;
      const double dir = q.y > p.y ? factor : -factor;
      const double slope = (q.x - p.x) / (q.y - p.y);
      // First band whose upper limit lies above the edge's low end.
      std::size_t b = static_cast<std::size_t>(
          std::upper_bound(limits.begin() + 1, limits.end(), lo) - (limits.begin() + 1));
      for (; b < bands && limits[b] < hi; ++b) {
        const double a = std::max(limits[b], lo);
        const double c = std::min(limits[b + 1], hi);
        if (c <= a) continue;
        const double ym = (a + c) / 2.0;
        const double xm = p.x - x0 + slope * (ym - p.y);
        areas[b] += dir * xm * (c - a);
      }
    }
  }
  return areas;
}

std::string CalculateProjectedAreas(const ProjectedAreaInputs& in, ui::MessageService& messages,
                                    ui::StatusSink& status) {
  const auto warn = [&](const std::string& text) {
    messages.show(text, "Warning", ui::Icon::Exclamation, ui::Buttons::Ok);
  };
  StatusText busy(status, "Calculating Area...");

  const std::vector<HeightInterval> bands =
      BuildHeightIntervals(in.height, in.scheme, in.userIntervals);
  const std::size_t count = bands.size();
  const bool validOrder = in.order == 0 || in.order == 1;
  const std::string zeros = validOrder ? repeatText("0.00 ", count) : std::string();

  if (in.ignoreAreas) return validOrder ? repeatText("1.00 ", count) : std::string();

  const OutlineInput& outline = in.outline;
  if (outline.xCount() < 4 || outline.yCount() < 4) {
    warn("At least four (4) X-Y coordinates pairs are" + CRLF +
         "required to define a structure geometry." + CRLF + CRLF +
         "Interval areas will be set to 0.0 sq ft");
    return zeros;
  }
  if (!outline.paired()) {
    warn("Number of X-Y coordinates DO NOT match." + CRLF + CRLF +
         "Interval areas will be set to 0.0 sq ft");
    return zeros;
  }

  const float h = ToSingle(in.height);
  double ymin = outline.points.front().y;
  double ymaxd = ymin;
  for (const Point& p : outline.points) {
    ymin = std::min(ymin, p.y);
    ymaxd = std::max(ymaxd, p.y);
  }
  float ymax = ToSingle(ymaxd);
  if (ymax > h) {
    warn("Geometry max Y-coordinated exceeds structure height." + CRLF +
         "Projected area above structure height will be ignored." + CRLF + CRLF +
         "Structure Height   = " + FormatFixed2(h) + CRLF +
         "Max Y-Coordinate = " + FormatFixed2(ymax));
    ymax = h;
  }
  if (ymax < static_cast<double>(h) - 0.01) {
    warn("Geometry Y-Max coordinate is less than structure height." + CRLF +
         "Projected area above Y-Max will be set to 0.00 sq ft" + CRLF + CRLF +
         "Structure Height   = " + FormatFixed2(h) + CRLF +
         "Max Y-Coordinate = " + FormatFixed2(ymax));
  }
  if (ymin < 0.0) {
    warn("Geometry with Y-coordinate less than 0.0" + CRLF +
         "Projected area below 0.0 elevation will be ignored." + CRLF + CRLF);
  }
  if (ymax < 1.0f) {
    messages.show("Maximun Y-coordinate must be greater than 1.00 ft." + CRLF +
                      "Max Y-Coordinate = " + FormatFixed2(ymax) + CRLF + CRLF,
                  "Error", ui::Icon::Exclamation, ui::Buttons::Ok);
    return zeros;
  }

  // Every loop must come back to its first point and enclose something; a single point left
  // over after the last loop draws no edge and is passed over.
  const OutlineLoops split = SplitOutlineLoops(outline.points);
  bool closed = !split.loops.empty() && split.trailingPoints <= 1;
  for (const auto& loop : split.loops) closed = closed && loop.size() >= 3;
  if (!closed) {
    messages.show("Broken boundaries are not allowed." + CRLF + "Line path must be continuous" +
                      CRLF + CRLF + "Interval areas will be set to 0.0 sq ft",
                  "Geometry error", ui::Icon::Exclamation, ui::Buttons::Ok);
    return zeros;
  }

  // Band limits: the ground, then the top of each band. Bands never overlap: a band whose top
  // lies below the one beneath it (user lengths of zero or less) is empty.
  std::vector<double> limits;
  limits.reserve(count + 1);
  limits.push_back(0.0);
  for (const HeightInterval& b : bands)
    limits.push_back(std::max(limits.back(), static_cast<double>(b.high)));

  const std::vector<double> areas = BandAreas(split.loops, limits);
  bool lastNegative = false;
  std::string text = areaList(areas, in.order, lastNegative);
  if (lastNegative) {
    warn("Calculated Area is negative. Make sure height" + CRLF +
         "interval is less than structure height or" + CRLF +
         "check for unproperly defined geometry." + CRLF);
  }
  return text;
}

double CalculateNetArea(const std::vector<Point>& points, ui::MessageService& messages) {
  auto fail = [&](const std::string& text) {
    messages.show(text, "Geometry Error", ui::Icon::Critical, ui::Buttons::Ok);
    return 0.0;
  };
  if (points.size() < 4) return fail("Not enough coordinates to start calculations.");
  const OutlineLoops split = SplitOutlineLoops(points);
  // One or two points left after the last loop draw no closed figure and are passed over.
  if (split.trailingPoints >= 3) return fail("Boundaries are incomplete.");
  const std::vector<int> depth = LoopNestingDepths(split.loops);
  double net = 0.0;
  for (std::size_t i = 0; i < split.loops.size(); ++i) {
    const double a = std::fabs(SignedPolygonArea(split.loops[i]));
    net += depth[i] % 2 == 0 ? a : -a;
  }
  return net;
}

}  // namespace tolvane::geometry
