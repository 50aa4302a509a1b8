/*
 * Checks the projected-area calculation, which splits an outline of solid loops and openings into
 * height bands and returns one two-decimal area per band as space-separated text. An independent
 * oracle clips each loop to each band and applies the shoelace formula, and the product's text is
 * parsed back into numbers for comparison. Other tests cover the messages and status-panel text
 * the calculation produces for faulty outlines, the ignore-areas and order switches, and the
 * net-area, loop-nesting, point-equality and loop-splitting helpers.
 */
#include "geometry/areas.h"
#include "geometry/height_intervals.h"
#include "ui/messages.h"
#include "ui/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tolvane::geometry;
using tolvane::ui::RecordingMessages;

namespace {

// ---- Independent oracle: Sutherland-Hodgman clipping of one polygon against a horizontal band,
// then the shoelace formula. Kept apart from the product's integral-per-edge method.
using Poly = std::vector<Point>;

// Implements Sutherland-Hodgman clipping against one horizontal line. A point lying exactly on the
// line counts as inside for both halves. A crossing point is emitted only when prev and cur fall
// on opposite sides, so their y values differ and t never divides by zero. For example, the edge
// from y 38 to y 42 clipped at level 40 gives t 0.5.
Poly clipHalf(const Poly& in, double level, bool keepAbove) {
  Poly out;
  const std::size_t n = in.size();
  auto inside = [&](const Point& p) { return keepAbove ? p.y >= level : p.y <= level; };
  for (std::size_t i = 0; i < n; ++i) {
    const Point& cur = in[i];
    const Point& prev = in[(i + n - 1) % n];
    const bool ci = inside(cur), pi = inside(prev);
    if (ci != pi) {
      const double t = (level - prev.y) / (cur.y - prev.y);
      out.push_back({prev.x + t * (cur.x - prev.x), level});
    }
    if (ci) out.push_back(cur);
  }
  return out;
}

// Sums the cross terms over the ring, wrapping from the last point back to the first, and takes
// the absolute value. Winding direction therefore never affects the result, which is why each loop
// carries an explicit hole flag.
double shoelace(const Poly& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}

struct Loop {
  Poly ring;  // without its closing point
  bool hole;  // the test states which loops are openings
};

// Bands run from 0 to the first top, then from each top to the next. Each loop is clipped above
// the lower line and below the upper one, and an opening's area is subtracted. Worked example: for
// the 10-wide wall with scheme 0 and height 60, the tops are 15, 20, 25, 30, 40, 50 and 60, giving
// 150, 50, 50, 50, 100, 100 and 100.
std::vector<double> oracle(const std::vector<Loop>& loops, const std::vector<double>& tops) {
  std::vector<double> areas;
  double low = 0;
  for (double top : tops) {
    double a = 0;
    for (const Loop& l : loops) {
      const double part = shoelace(clipHalf(clipHalf(l.ring, low, true), top, false));
      a += l.hole ? -part : part;
    }
    areas.push_back(a);
    low = top;
  }
  return areas;
}

// Outline grid points: the loops one after another, each closed by repeating its first point.
std::vector<Point> outlineOf(const std::vector<Loop>& loops) {
  std::vector<Point> pts;
  for (const Loop& l : loops) {
    pts.insert(pts.end(), l.ring.begin(), l.ring.end());
    pts.push_back(l.ring.front());
  }
  return pts;
}

// Splits on whitespace, so the trailing space after the last area adds no entry.
std::vector<double> parseAreas(const std::string& text) {
  std::vector<double> v;
  std::istringstream in(text);
  for (std::string s; in >> s;) v.push_back(std::stod(s));
  return v;
}

// Builds inputs from the loops written one after another, each closed, and reports status to
// noStatus so that no panel text is recorded.
std::string areasText(tolvane::ui::MessageService& messages, const std::vector<Loop>& loops,
                      double h, int scheme, int order, const std::string& user = "") {
  ProjectedAreaInputs in;
  in.height = h;
  in.scheme = scheme;
  in.order = order;
  in.userIntervals = user;
  in.outline = OutlineFromPoints(outlineOf(loops));
  return CalculateProjectedAreas(in, messages, tolvane::ui::noStatus());
}

// Vertices run counter-clockwise from the bottom-left corner, without the closing point.
Poly rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

struct OracleCase {
  const char* what;
  std::vector<Loop> loops;
  double height;
  int scheme;
  std::string user;
};

std::vector<OracleCase> oracleCases() {
  const Poly wall = rect(0, 0, 10, 60);
  return {
      {"rectangle", {{rect(-3, 0, 7.5, 47.25), false}}, 47.25, 0, ""},
      {"wall with an opening inside one band",
       {{wall, false}, {rect(4, 32, 6, 34), true}},
       60,
       0,
       ""},
      {"opening crossing a band line", {{wall, false}, {rect(4, 38, 6, 42), true}}, 60, 0, ""},
      {"opening crossing several band lines, written clockwise",
       {{wall, false}, {{{2, 12}, {2, 33}, {8, 33}, {8, 12}}, true}},
       60,
       0,
       ""},
      {"two separate solid loops",
       {{rect(0, 0, 4, 60), false}, {rect(6, 10, 9, 45), false}},
       60,
       0,
       ""},
      {"solid inside an opening inside a solid",
       {{wall, false}, {rect(1, 5, 9, 55), true}, {rect(3, 17, 7, 43), false}},
       60,
       2,
       ""},
      {"outline wholly inside one band", {{rect(0, 0, 10, 12), false}}, 12, 0, ""},
      {"vertices exactly on band lines",
       {{{{0, 0}, {20, 0}, {20, 15}, {30, 20}, {20, 25}, {20, 40}, {5, 50}, {0, 60}}, false}},
       60,
       0,
       ""},
      {"slanted edges, user bands",
       {{{{0, 0}, {12, 0}, {9, 30.5}, {4, 33.3}, {1, 30}}, false}},
       33.3,
       5,
       "7.5, 10.3, 5, 10.5"},
      {"far-off coordinates", {{rect(1e6, 0, 1e6 + 10.25, 40), false}}, 40, 3, ""},
  };
}

// Only each band's upper bound is kept. The oracle supplies the lower bound, starting at 0,
// itself.
std::vector<double> bandTops(double h, int scheme, const std::string& user) {
  std::vector<double> tops;
  for (const auto& b : BuildHeightIntervals(h, scheme, user)) tops.push_back(b.high);
  return tops;
}

// The product rounds to two decimals, so an error of up to half a cent is allowed. The extra 1e-9
// covers values that land exactly on a rounding half.
void expectMatchesOracle(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 0.005 + 1e-9) << "band " << i;
}

}  // namespace

// Order 1 lists bands from the ground up and order 0 lists them from the top down. The 2x2 opening
// at 32 to 34 falls wholly inside the 30 to 40 band, so only that band drops from 100 to 96. The
// opening at 38 to 42 straddles the line at 40, so 4 is taken from each of two bands.
TEST(ProjectedAreas, WallOfTheWorkedExample) {
  RecordingMessages msgs;
  const std::vector<Loop> wall = {{rect(0, 0, 10, 60), false}};
  EXPECT_EQ(areasText(msgs, wall, 60, 0, 1), "150.00 50.00 50.00 50.00 100.00 100.00 100.00 ");
  EXPECT_EQ(areasText(msgs, wall, 60, 0, 0), "100.00 100.00 100.00 50.00 50.00 50.00 150.00 ");
  EXPECT_EQ(areasText(msgs, {wall[0], {rect(4, 32, 6, 34), true}}, 60, 0, 1),
            "150.00 50.00 50.00 50.00 96.00 100.00 100.00 ");
  EXPECT_EQ(areasText(msgs, {wall[0], {rect(4, 38, 6, 42), true}}, 60, 0, 1),
            "150.00 50.00 50.00 50.00 96.00 96.00 100.00 ");
  // Wholly inside the one band: a solid outline adds.
  EXPECT_EQ(areasText(msgs, {{rect(0, 0, 10, 12), false}}, 12, 0, 1), "120.00 ");
  EXPECT_TRUE(msgs.records.empty());
}

TEST(ProjectedAreas, AgreeWithClippingOracle) {
  for (const auto& c : oracleCases()) {
    SCOPED_TRACE(c.what);
    RecordingMessages msgs;
    for (int order : {0, 1}) {
      std::vector<double> got =
          parseAreas(areasText(msgs, c.loops, c.height, c.scheme, order, c.user));
      // Order 0 output is top-down, so it is reversed to match the oracle's bottom-up list.
      if (order == 0) std::reverse(got.begin(), got.end());
      expectMatchesOracle(got, oracle(c.loops, bandTops(c.height, c.scheme, c.user)));
    }
    // The writing direction of the loops does not matter.
    auto flipped = c.loops;
    for (auto& l : flipped) std::reverse(l.ring.begin(), l.ring.end());
    expectMatchesOracle(parseAreas(areasText(msgs, flipped, c.height, c.scheme, 1, c.user)),
                        oracle(c.loops, bandTops(c.height, c.scheme, c.user)));
    // Valid outlines must produce no message at all, so any recorded message fails the case.
    for (const auto& r : msgs.records) ADD_FAILURE() << "unexpected message: " << r.text;
  }
}

TEST(ProjectedAreas, TwoThousandFootTowerInOneFootBands) {
  // A tapering lattice-like outline with a many-sided hole that crosses hundreds of bands and a
  // second opening near the top; vertices fall between and on band lines.
  Poly outer;
  // The right side rises through 401 points from y 0 to y 2000, with a wobble so that vertices
  // fall between band lines.
  for (int i = 0; i <= 400; ++i) {
    const double y = 2000.0 * i / 400;
    outer.push_back({60 - 0.02 * y + 0.7 * std::sin(i * 0.9), y});
  }
  for (int i = 400; i >= 0; --i) {
    const double y = 2000.0 * i / 400;
    outer.push_back({-60 + 0.02 * y - 0.5 * std::cos(i * 1.3), y});
  }
  // Drops the left side's last point at y 0, then puts the mid-point (0,0) at the front, so that
  // the closing point that outlineOf appends is that mid-point.
  outer.pop_back();
  outer.insert(outer.begin(), {0.0, 0.0});  // bottom mid-point: start of the loop
  Poly hole;
  // The ellipse has 360 vertices, a half-width of 20 and a vertical spread of 199.5 to 1600.5, so
  // it crosses about 1400 one-foot bands. The rectangle opening starts and ends mid-band, at
  // 1800.25 and 1900.75.
  for (int i = 0; i < 360; ++i) {
    const double t = i * 3.14159265358979 / 180;
    hole.push_back({20 * std::cos(t), 900 + 700.5 * std::sin(t)});
  }
  const std::vector<Loop> loops = {
      {outer, false}, {hole, true}, {rect(-3, 1800.25, 4, 1900.75), true}};

  RecordingMessages msgs;
  const auto got = parseAreas(areasText(msgs, loops, 2000, 1, 1));
  // Scheme 1 with height 2000 must give exactly 2000 bands, matching the test's one-foot bands.
  ASSERT_EQ(got.size(), 2000u);
  expectMatchesOracle(got, oracle(loops, bandTops(2000, 1, "")));
  EXPECT_TRUE(msgs.records.empty());
}

namespace {

// Keeps every panel write in order in history and the latest text per panel in texts. Reading a
// panel that was never written returns an empty string.
class RecordingStatus : public tolvane::ui::StatusSink {
 public:
  void setPanelText(int panel, const std::string& text) override {
    history.push_back(std::to_string(panel) + ":" + text);
    texts[panel] = text;
  }
  std::string panelText(int panel) const override {
    return texts.count(panel) ? texts.at(panel) : "";
  }
  std::map<int, std::string> texts;
  std::vector<std::string> history;
};

struct StatusScope {
  RecordingStatus sink;
};

}  // namespace

// Each case lists the result text and the messages expected in order, each with its title and
// text, all shown with the exclamation icon.
TEST(ProjectedAreas, ChecksMessagesAndResults) {
  const std::string crlf = "\r\n";
  const std::vector<Point> wall = {{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}};
  const std::string wallAreas = "150.00 50.00 50.00 50.00 100.00 100.00 100.00 ";
  const std::string sevenZeros = "0.00 0.00 0.00 0.00 0.00 0.00 0.00 ";
  const std::string tooFew = "At least four (4) X-Y coordinates pairs are" + crlf +
                             "required to define a structure geometry." + crlf + crlf +
                             "Interval areas will be set to 0.0 sq ft";
  struct Case {
    const char* what;
    OutlineInput outline;
    double height;
    std::string result;
    std::vector<std::pair<std::string, std::string>> messages;  // title, text
  };
  // Outline below H: bands 15, 5, 5 and 5 fill normally, the 30 to 40 band holds only 35 minus 30,
  // times 10, which is 50, and the bands above 35 hold 0.
  const std::vector<Case> cases = {
      {"three points",
       OutlineFromPoints({{0, 0}, {10, 0}, {0, 60}}),
       60,
       sevenZeros,
       {{"Warning", tooFew}}},
      {"four X values but three Y values",
       OutlineFromRows(
           {{0.0, 0.0}, {10.0, 0.0}, {10.0, std::nullopt}, {0.0, std::nullopt}, {0.0, 0.0}}),
       60,
       sevenZeros,
       {{"Warning", tooFew}}},
      {"a row with X only and another with Y only",
       OutlineFromRows({{0.0, 0.0},
                        {10.0, 0.0},
                        {10.0, std::nullopt},
                        {std::nullopt, 60.0},
                        {0.0, 60.0},
                        {0.0, 0.0}}),
       60,
       sevenZeros,
       {{"Warning", "Number of X-Y coordinates DO NOT match." + crlf + crlf +
                        "Interval areas will be set to 0.0 sq ft"}}},
      {"empty rows between loops are passed over",
       OutlineFromRows({{0.0, 0.0},
                        {10.0, 0.0},
                        {10.0, 60.0},
                        {0.0, 60.0},
                        {0.0, 0.0},
                        {std::nullopt, std::nullopt},
                        {4.0, 32.0},
                        {6.0, 32.0},
                        {6.0, 34.0},
                        {4.0, 34.0},
                        {4.0, 32.0}}),
       60,
       "150.00 50.00 50.00 50.00 96.00 100.00 100.00 ",
       {}},
      {"outline above H",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 70}, {0, 70}, {0, 0}}),
       60,
       wallAreas,
       {{"Warning", "Geometry max Y-coordinated exceeds structure height." + crlf +
                        "Projected area above structure height will be ignored." + crlf + crlf +
                        "Structure Height   = 60.00" + crlf + "Max Y-Coordinate = 70.00"}}},
      {"outline below H",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 35}, {0, 35}, {0, 0}}),
       60,
       "150.00 50.00 50.00 50.00 50.00 0.00 0.00 ",
       {{"Warning", "Geometry Y-Max coordinate is less than structure height." + crlf +
                        "Projected area above Y-Max will be set to 0.00 sq ft" + crlf + crlf +
                        "Structure Height   = 60.00" + crlf + "Max Y-Coordinate = 35.00"}}},
      {"outline below ground",
       OutlineFromPoints({{0, -5}, {10, -5}, {10, 60}, {0, 60}, {0, -5}}),
       60,
       wallAreas,
       {{"Warning", "Geometry with Y-coordinate less than 0.0" + crlf +
                        "Projected area below 0.0 elevation will be ignored." + crlf + crlf}}},
      {"outline lower than 1 ft",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 0.5}, {0, 0.5}, {0, 0}}),
       1,
       "0.00 ",
       {{"Warning", "Geometry Y-Max coordinate is less than structure height." + crlf +
                        "Projected area above Y-Max will be set to 0.00 sq ft" + crlf + crlf +
                        "Structure Height   = 1.00" + crlf + "Max Y-Coordinate = 0.50"},
        {"Error", "Maximun Y-coordinate must be greater than 1.00 ft." + crlf +
                      "Max Y-Coordinate = 0.50" + crlf + crlf}}},
      {"last point does not repeat the first",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0.5}}),
       60,
       sevenZeros,
       {{"Geometry error", "Broken boundaries are not allowed." + crlf +
                               "Line path must be continuous" + crlf + crlf +
                               "Interval areas will be set to 0.0 sq ft"}}},
      {"second loop left open",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}, {4, 32}, {6, 32}, {6, 34}}),
       60,
       sevenZeros,
       {{"Geometry error", "Broken boundaries are not allowed." + crlf +
                               "Line path must be continuous" + crlf + crlf +
                               "Interval areas will be set to 0.0 sq ft"}}},
      {"a loop of two edges",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}, {1, 1}, {2, 2}, {1, 1}}),
       60,
       sevenZeros,
       {{"Geometry error", "Broken boundaries are not allowed." + crlf +
                               "Line path must be continuous" + crlf + crlf +
                               "Interval areas will be set to 0.0 sq ft"}}},
      {"one stray point after the last loop draws nothing",
       OutlineFromPoints({{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}, {3, 3}}),
       60,
       wallAreas,
       {}},
      {"closing point equal in single precision",
       OutlineFromPoints({{1.5, 0}, {10, 0}, {10, 60}, {1.5, 60}, {1.5000001, 0}}),
       60,
       "127.50 42.50 42.50 42.50 85.00 85.00 85.00 ",
       {}},
      {"an opening reaching out of its outline gives a negative last area",
       OutlineFromPoints({{0, 0},
                          {40, 0},
                          {40, 51},
                          {10, 51},
                          {10, 60},
                          {0, 60},
                          {0, 0},
                          {5, 52},
                          {35, 52},
                          {35, 58},
                          {5, 58},
                          {5, 52}}),
       60,
       "600.00 200.00 200.00 200.00 400.00 400.00 -50.00 ",
       {{"Warning", "Calculated Area is negative. Make sure height" + crlf +
                        "interval is less than structure height or" + crlf +
                        "check for unproperly defined geometry." + crlf}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMessages msgs;
    StatusScope status;
    // Panel 1 is preset so that the test can require the calculation to end with panel 1 showing
    // the text it had before the call, although its first write is "Calculating Area...".
    status.sink.texts[1] = "Creating report...";
    ProjectedAreaInputs in;
    in.height = c.height;
    in.scheme = 0;
    in.order = 1;
    in.outline = c.outline;
    EXPECT_EQ(CalculateProjectedAreas(in, msgs, status.sink), c.result);
    ASSERT_EQ(msgs.records.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(msgs.records[i].title, c.messages[i].first);
      EXPECT_EQ(msgs.records[i].text, c.messages[i].second);
      EXPECT_EQ(msgs.records[i].icon, tolvane::ui::Icon::Exclamation);
    }
    EXPECT_EQ(status.sink.history.front(), "1:Calculating Area...");
    EXPECT_EQ(status.sink.texts[1], "Creating report...");
  }
}

TEST(ProjectedAreas, IgnoreBoxAndRowOrder) {
  RecordingMessages msgs;
  ProjectedAreaInputs in;
  in.height = 60;
  in.order = 1;
  // With the ignore switch set, each of the seven bands reports 1.00 regardless of the missing
  // outline.
  in.ignoreAreas = true;  // no outline at all: no message either
  EXPECT_EQ(CalculateProjectedAreas(in, msgs, tolvane::ui::noStatus()),
            "1.00 1.00 1.00 1.00 1.00 1.00 1.00 ");
  in.ignoreAreas = false;
  in.outline = OutlineFromPoints({{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}});
  // An order value other than 0 or 1 yields empty text and no message.
  in.order = 2;
  EXPECT_EQ(CalculateProjectedAreas(in, msgs, tolvane::ui::noStatus()), "");
  EXPECT_TRUE(msgs.records.empty());
  // The list has as many entries as the interval text has rows, for any inputs.
  for (int scheme : {-1, 0, 1, 2, 3, 4, 5, 9})
    for (double h : {0.0, 0.5, 17.0, 60.0, 2500.0}) {
      in.scheme = scheme;
      in.height = h;
      in.userIntervals = scheme == 5 ? "" : "3,4,";
      in.order = 0;
      EXPECT_EQ(parseAreas(CalculateProjectedAreas(in, msgs, tolvane::ui::noStatus())).size(),
                static_cast<std::size_t>(CountHeightIntervals(h, scheme, in.userIntervals)));
    }
}

// The 10x10 square less the 2x2 square is 96, whichever loop comes first. The separate triangle
// adds 3 times 5 over 2, which is 7.5, giving 107.5. A trailing pair of points that never closes
// is dropped.
TEST(NetArea, SolidsLessOpenings) {
  const std::vector<Point> big = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const std::vector<Point> small = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  const std::vector<Point> apart = {{20, 0}, {23, 0}, {23, 5}, {20, 0}};
  auto join = [](std::vector<std::vector<Point>> parts) {
    std::vector<Point> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  RecordingMessages msgs;
  EXPECT_DOUBLE_EQ(CalculateNetArea(join({big, small}), msgs), 96.0);
  EXPECT_DOUBLE_EQ(CalculateNetArea(join({small, big}), msgs), 96.0);
  EXPECT_DOUBLE_EQ(CalculateNetArea(join({big, apart}), msgs), 107.5);
  EXPECT_DOUBLE_EQ(CalculateNetArea(join({big, {{1, 1}, {2, 2}}}), msgs),
                   100.0);  // two stray points
  EXPECT_TRUE(msgs.records.empty());

  // Three points give "Not enough coordinates" and an unclosed loop gives "Boundaries are
  // incomplete". Both return 0 and use the critical icon, unlike the projected-area warnings.
  EXPECT_EQ(CalculateNetArea({{0, 0}, {1, 0}, {0, 0}}, msgs), 0.0);
  EXPECT_EQ(CalculateNetArea({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}}, msgs), 0.0);
  ASSERT_EQ(msgs.records.size(), 2u);
  EXPECT_EQ(msgs.records[0].text, "Not enough coordinates to start calculations.");
  EXPECT_EQ(msgs.records[1].text, "Boundaries are incomplete.");
  for (const auto& r : msgs.records) {
    EXPECT_EQ(r.title, "Geometry Error");
    EXPECT_EQ(r.icon, tolvane::ui::Icon::Critical);
  }
}

// Each loop's depth is the number of other loops enclosing it, returned in input order. A triangle
// that shares the left edge of the outline still counts as inside it.
TEST(Kernel, LoopNestingDepths) {
  auto box = [](double x0, double y0, double x1, double y1) {
    return std::vector<Point>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  const struct {
    const char* what;
    std::vector<std::vector<Point>> loops;
    std::vector<int> depths;
  } cases[] = {
      {"side by side", {box(0, 0, 1, 1), box(2, 0, 3, 1), box(4, 0, 5, 1)}, {0, 0, 0}},
      {"three deep, innermost first",
       {box(4, 4, 6, 6), box(0, 0, 10, 10), box(2, 2, 8, 8)},
       {2, 0, 1}},
      {"same left edge, the taller holds the shorter", {box(0, 2, 3, 4), box(0, 0, 3, 10)}, {1, 0}},
      {"same left edge, side by side in height", {box(0, 0, 3, 4), box(0, 5, 3, 9)}, {0, 0}},
      {"one box over two",
       {box(0, 0, 20, 10), box(1, 1, 2, 2), box(15, 5, 16, 6), box(30, 0, 31, 1)},
       {0, 1, 1, 0}},
      {"overlapping in x, apart in y", {box(0, 0, 10, 1), box(2, 5, 4, 6)}, {0, 0}},
      {"an opening touching its outline", {box(0, 0, 10, 60), {{0, 0}, {5, 0}, {5, 60}}}, {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(LoopNestingDepths(c.loops), c.depths) << c.what;
}

TEST(Kernel, PointEqualityAndPolygonArea) {
  // Points a difference of 1e-7 apart compare equal and points 1e-5 apart do not, and negative
  // zero equals zero.
  EXPECT_TRUE(PointsEqual({1.5, 1}, {1.5, 1.0000001}));
  EXPECT_FALSE(PointsEqual({1.5, 1}, {1.5, 1.00001}));
  EXPECT_TRUE(CoordEqual(-0.0, 0.0));
  EXPECT_DOUBLE_EQ(CalculatePolygonArea({{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}), 1.0);
  // Terms are taken only between consecutive entries, with no wrap back to the first. For the open
  // square the terms are minus 1, 2 and 2, which sum to 3 and halve to 1.5.
  EXPECT_DOUBLE_EQ(CalculatePolygonArea({{1, 1}, {2, 1}, {2, 2}, {1, 2}}), 1.5);
  const auto split =
      SplitOutlineLoops({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {2, 2}, {3, 2}, {3, 3}, {2, 2}});
  EXPECT_EQ(split.loops.size(), 2u);
  EXPECT_EQ(split.trailingPoints, 0u);
}

TEST(ProjectedAreas, ExtremeCoordinatesGiveTextNotFaults) {
  RecordingMessages msgs;
  ProjectedAreaInputs in;
  in.height = 60;
  in.order = 1;
  for (double big : {1e30, 1e300, -1e300}) {
    in.outline = OutlineFromPoints({{0, 0}, {big, 0}, {big, 60}, {0, 60}, {0, 0}});
    const auto text = CalculateProjectedAreas(in, msgs, tolvane::ui::noStatus());
    // Huge or negative-huge widths must still give seven space-terminated entries, whatever the
    // values in them.
    EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 7) << text;
  }
  // An outline far above H is cut at H, so the result matches the plain 10x60 wall.
  in.outline = OutlineFromPoints({{0, 0}, {10, 0}, {10, 1e300}, {0, 1e300}, {0, 0}});
  EXPECT_EQ(CalculateProjectedAreas(in, msgs, tolvane::ui::noStatus()),
            "150.00 50.00 50.00 50.00 100.00 100.00 100.00 ");
  EXPECT_GE(CountHeightIntervals(10, 5, "1e300, 1e39, -1e300, 5,"), 4);
}

TEST(ProjectedAreas, RandomStarOutlinesWithOpeningsAgreeWithOracle) {
  // Star-shaped loops around a centre are simple; an opening whose radius stays below the
  // outline's smallest radius lies wholly inside it, and a solid island inside the opening
  // likewise. Heights, schemes and vertex counts vary with a fixed seed.
  std::mt19937 rng(20261213);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  auto star = [&](double cx, double cy, double rmin, double rmax, int n) {
    Poly p;
    for (int i = 0; i < n; ++i) {
      const double t = 2 * 3.14159265358979 * (i + 0.5 * u(rng)) / n;
      const double r = rmin + (rmax - rmin) * u(rng);
      p.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return p;
  };
  RecordingMessages msgs;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    // The (trial % 3) * 0.25 term puts H off whole feet in two trials out of three, so the top
    // band often ends mid-foot.
    const double h = 20 + std::floor(u(rng) * 400) + (trial % 3) * 0.25;
    const double cy = h / 2;
    const double R = h / 2;
    std::vector<Loop> loops = {{star(0, cy, 0.6 * R, R, 5 + trial * 7), false},
                               {star(0, cy, 0.3 * R, 0.55 * R, 4 + trial), true},
                               {star(0, cy, 0.05 * R, 0.25 * R, 3 + trial % 5), false}};
    // Every other trial writes the opening clockwise.
    if (trial % 2) std::reverse(loops[1].ring.begin(), loops[1].ring.end());
    // The outline reaches the ground and H at one point each so no height warning shows.
    loops[0].ring.push_back({0, 0});
    loops[0].ring.insert(loops[0].ring.begin() + static_cast<long>(loops[0].ring.size() / 4),
                         {0, h});
    // Sorting by angle around (0, cy) puts the added ground and top points back in star order, so
    // the outline stays simple.
    loops[0].ring = [&] {  // keep the star order: sort by angle around the centre
      Poly p = loops[0].ring;
      std::sort(p.begin(), p.end(), [&](const Point& a, const Point& b) {
        return std::atan2(a.y - cy, a.x) < std::atan2(b.y - cy, b.x);
      });
      return p;
    }();
    const int scheme = trial % 6;
    const std::string user = "3.5, 12, 0.75, 40, 7, 100, 250, 33.3,";
    // The float literal is widened to a double, so for scheme 5 the height is the nearest
    // single-precision value, not exactly 451.55.
    const double height = scheme == 5 ? 451.55f : h;
    const auto got = parseAreas(areasText(msgs, loops, height, scheme, 1, user));
    expectMatchesOracle(got, oracle(loops, bandTops(height, scheme, user)));
  }
  // Warnings are tolerated here, and any message with another title fails the test.
  for (const auto& r : msgs.records)
    if (r.title != "Warning") ADD_FAILURE() << r.text;
}
