#include "geometry/kernel.h"

#include "geometry/geometry_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane::geometry {

bool CoordEqual(double a, double b) {
  const float fa = ToSingle(a);
  const float fb = ToSingle(b);
  if (fa == fb) return true;
  // Texts of 7 significant digits can only agree when the values are within a few parts in
  // ten million; skip the formatting otherwise.
  const float scale = std::max(std::fabs(fa), std::fabs(fb));
  if (!(std::fabs(fa - fb) <= scale * 2e-6f)) return false;
  return FormatSingle(fa) == FormatSingle(fb);
}

bool PointsEqual(const Point& p, const Point& q) {
  return CoordEqual(p.x, q.x) && CoordEqual(p.y, q.y);
}

double SignedPolygonArea(const std::vector<Point>& ring) {
  const std::size_t n = ring.size();
  if (n < 3) return 0.0;
  // Measured from the first point, which keeps the products small for far-off coordinates.
  const Point o = ring[0];
  double twice = 0.0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double ax = ring[i].x - o.x, ay = ring[i].y - o.y;
    const double bx = ring[i + 1].x - o.x, by = ring[i + 1].y - o.y;
    twice += ax * by - bx * ay;
  }
  return twice / 2.0;
}

double CalculatePolygonArea(const std::vector<Point>& points) {
  double twice = 0.0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    twice += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
  return std::fabs(twice) / 2.0;
}

Containment LocatePoint(const Point& p, const std::vector<Point>& ring) {
  const std::size_t n = ring.size();
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point& a = ring[j];
    const Point& b = ring[i];
    // On the edge a-b?
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross == 0.0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
        p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y))
      return Containment::OnBoundary;
    if ((a.y > p.y) != (b.y > p.y)) {
      const double xAt = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < xAt) inside = !inside;
    }
  }
  return inside ? Containment::Inside : Containment::Outside;
}

OutlineLoops SplitOutlineLoops(const std::vector<Point>& points) {
  OutlineLoops result;
  std::size_t start = 0;
  while (start < points.size()) {
    const Point& first = points[start];
    std::size_t i = start + 1;
    while (i < points.size() && !PointsEqual(points[i], first)) ++i;
    if (i == points.size()) {
      result.trailingPoints = points.size() - start;
      break;
    }
    result.loops.emplace_back(points.begin() + static_cast<std::ptrdiff_t>(start),
                              points.begin() + static_cast<std::ptrdiff_t>(i));
    start = i + 1;
  }
  return result;
}

namespace {

struct Box {
  double x0, y0, x1, y1;
  bool within(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

Box boxOf(const std::vector<Point>& ring) {
  Box b{ring[0].x, ring[0].y, ring[0].x, ring[0].y};
  for (const Point& p : ring) {
    b.x0 = std::min(b.x0, p.x);
    b.x1 = std::max(b.x1, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// Whether loop `inner` lies inside loop `outer`: decided by the first of its vertices that is not
// on the outer boundary, else by the midpoints of its edges.
bool loopInside(const std::vector<Point>& inner, const std::vector<Point>& outer) {
  for (const Point& p : inner) {
    const Containment c = LocatePoint(p, outer);
    if (c != Containment::OnBoundary) return c == Containment::Inside;
  }
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const Point& a = inner[i];
    const Point& b = inner[(i + 1) % inner.size()];
    const Containment c = LocatePoint({(a.x + b.x) / 2, (a.y + b.y) / 2}, outer);
    if (c != Containment::OnBoundary) return c == Containment::Inside;
  }
  return false;  // the same loop written twice: neither holds the other
}

}  // namespace

std::vector<int> LoopNestingDepths(const std::vector<std::vector<Point>>& loops) {
  const std::size_t n = loops.size();
  std::vector<int> depth(n, 0);
  std::vector<Box> boxes(n, Box{0, 0, 0, 0});
  std::vector<std::size_t> order;
  order.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (loops[i].empty()) continue;
    boxes[i] = boxOf(loops[i]);
    order.push_back(i);
  }
  // A loop can only hold another whose box lies within its own, so only loops that overlap
  // horizontally are compared: sweep the loops by their left edge and keep the ones whose
  // right edge the sweep has not yet passed. Loops side by side then cost nothing against
  // each other, however many the outline holds.
  auto left = [&](std::size_t i) {  // a NaN edge sorts first and is never passed
    return std::isnan(boxes[i].x0) ? -std::numeric_limits<double>::infinity() : boxes[i].x0;
  };
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
  auto count = [&](std::size_t inner, std::size_t outer) {
    if (loops[outer].size() >= 3 && boxes[inner].within(boxes[outer]) &&
        loopInside(loops[inner], loops[outer]))
      ++depth[inner];
  };
  std::vector<std::size_t> open;
  for (const std::size_t a : order) {
    for (std::size_t k = 0; k < open.size();) {
      const std::size_t b = open[k];
      if (boxes[b].x1 < boxes[a].x0) {  // passed: no later loop reaches back to it
        open[k] = open.back();
        open.pop_back();
        continue;
      }
      count(a, b);
      count(b, a);
      ++k;
    }
    open.push_back(a);
  }
  return depth;
}

OutlineInput OutlineFromRows(const std::vector<OutlineRow>& rows) {
  OutlineInput in;
  for (const auto& [x, y] : rows) {
    if (x && y)
      in.points.push_back({*x, *y});
    else if (x)
      ++in.xOnlyRows;
    else if (y)
      ++in.yOnlyRows;
  }
  return in;
}

OutlineInput OutlineFromPoints(std::vector<Point> points) {
  OutlineInput in;
  in.points = std::move(points);
  return in;
}

}  // namespace tolvane::geometry
