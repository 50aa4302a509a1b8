// The sizes a project takes: at the largest width, depth, outline, areas and dimensions the
// dialogs accept, every report is built with finite numbers a single holds (forces and moments
// of a 10,000 ft by 2,000 ft elevation at 500 mph included); just beyond them the report is
// refused with a message that names the input.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

using Inputs = std::vector<std::pair<const char*, Value>>;

// Each input is written to the top-left cell (sheet, row1, col1) of the range its workbook name
// points at, so later entries in a list overwrite earlier ones that share a name.
void Put(Book& wind, const Inputs& inputs) {
  for (const auto& [name, v] : inputs) {
    // "B124" is written straight to sheet 1, row 124, column 2, the cell the simplified procedure
    // reads; every other name goes through the name lookup.
    if (std::string(name) == "B124") {  // the simplified procedure's switch has no name
      wind.setValue(1, 124, 2, v);
      continue;
    }
    const auto r = wind.nameRange(name);
    // A name with no range reports sheet 0; the assertion then ends Put only, so the remaining
    // inputs in the list are left unwritten while the caller carries on.
    ASSERT_NE(r.sheet, 0) << name;
    wind.setValue(r.sheet, r.row1, r.col1, v);
  }
}

// A confirmed outline: the rectangle from (-5000, 0) to (5000, top), or with one coordinate
// changed.
void PutOutline(Book& wind, double top, double farX = 5000) {
  // Points are stored on Sheet2, one per row from row 1, with X in column 1 and Y in column 2; the
  // fifth point repeats the first to close the rectangle, so top 2000 gives a 10,000 ft by 2,000
  // ft outline.
  const int sheet = wind.sheetIndex("Sheet2");
  ASSERT_NE(sheet, 0);
  const double points[][2] = {{-5000, 0}, {-5000, top}, {farX, top}, {farX, 0}, {-5000, 0}};
  for (int i = 0; i < 5; ++i) {
    wind.setNumber(sheet, i + 1, 1, points[i][0]);
    wind.setNumber(sheet, i + 1, 2, points[i][1]);
  }
  // The outline counts as confirmed only once this flag is set after the points are written.
  Put(wind, {{"OKPressedOnGeometryForm", Value(1.0)}});
}

// The first cell of the report that holds an error value or a number beyond a single's range.
std::string BeyondASingle(const Book& report) {
  // Every sheet is scanned row by row up to its last used row and column, and the scan stops at
  // the first offending cell.
  for (int s = 1; s <= report.sheetCount(); ++s)
    for (int r = 1; r <= report.lastUsedRow(s); ++r)
      for (int c = 1; c <= report.lastUsedCol(s); ++c) {
        const Value v = report.value(s, r, c);
        // The negated comparison also catches NaN, since any comparison with NaN is false, and
        // infinity, which exceeds FLT_MAX, the largest finite single.
        if (v.isError() || (v.isNumber() && !(std::fabs(v.asNumber()) <= FLT_MAX)))
          return report.sheetName(s) + "!" + Book::formatRef(r, c) + " " +
                 report.shownText(s, r, c);
      }
  // An empty result means every cell passed, which is what the test compares against.
  return {};
}

// The design inputs select the report type and the largest inputs push its sizes to their limits;
// both are written after kWide, so they override it (Height 60 replaces 2000 in two cases).
struct Largest {
  const char* what;
  Inputs design;   // the report type
  Inputs largest;  // its sizes at their largest
};

// Width and depth of 5000 ft, height 2000 ft and 500 mph are the shared base of every case;
// exposure, category and the minimum pressure are fixed here too.
const Inputs kWide = {{"Width", Value(5000.0)},  {"Depth", Value(5000.0)},
                      {"Height", Value(2000.0)}, {"WindSpeed", Value(500.0)},
                      {"Exposure", Value(3.0)},  {"Interval", Value(0.0)},
                      {"HillType", Value(4.0)},  {"UseMinWindPressure", Value(1.0)},
                      {"Category", Value(3.0)},  {"MeanSeaLevel", Value(0.0)}};

// Zone areas of 25e6 sq ft equal 5000 ft by 5000 ft; list inputs such as "5000," are
// comma-terminated strings.
const Largest kCases[] = {
    {"Fig. 6-6 rigid",
     {{"System", Value(0.0)}, {"Structure", Value(1.0)}, {"Figure", Value(1.0)}},
     {{"GustType", Value(1.0)}}},
    {"Fig. 6-6 flexible",
     {{"System", Value(0.0)}, {"Structure", Value(2.0)}, {"Figure", Value(1.0)}},
     {{"GustType", Value(2.0)}, {"Frequency", Value(0.3)}, {"Damping", Value(0.01)}}},
    {"Fig. 6-17",
     {{"System", Value(1.0)}, {"Structure", Value(1.0)}},
     {{"Figure68Zone1", Value(25e6)},
      {"Figure68Zone2", Value(25e6)},
      {"Figure68Zone3", Value(25e6)},
      {"Figure68Zone4", Value(25e6)},
      {"Figure68Zone5", Value(25e6)}}},
    {"Fig. 6-11",
     {{"System", Value(1.0)}, {"Structure", Value(0.0)}, {"Figure", Value(3.0)}},
     {{"Height", Value(60.0)},
      {"Figure65AZone4", Value(25e6)},
      {"Figure65AZone5", Value(25e6)},
      {"Fig611Note5Applies", Value(1.0)},
      {"Fig611BZone4", Value(25e6)},
      {"Fig611BZone5", Value(25e6)}}},
    {"simplified cladding",
     {{"System", Value(1.0)}, {"B124", Value(1.0)}},
     {{"Height", Value(60.0)},
      {"WindSpeed", Value(170.0)},
      {"Zone1Area", Value(25e6)},
      {"Zone2Area", Value(25e6)},
      {"Zone3Area", Value(25e6)},
      {"Zone4Area", Value(25e6)},
      {"Zone5Area", Value(25e6)}}},
    {"Fig. 6-19",
     {{"System", Value(2.0)}, {"Table", Value(2.0)}, {"Table66RoofType", Value(2.0)}},
     {{"GustType", Value(0.0)},
      {"Zone1Area", Value(25e6)},
      {"Zone2Area", Value(25e6)},
      {"Zone3Area", Value(25e6)}}},
    {"Fig. 6-20",
     {{"System", Value(2.0)}, {"Table", Value(3.0)}},
     {{"GustType", Value(1.0)},
      {"SignHorzDim", Value(5000.0)},
      {"SignVertDim", Value(2000.0)},
      {"SignHeight", Value(2000.0)},
      {"HorzDimOfReturnCorner", Value(5000.0)}}},
    {"Fig. 6-21",
     {{"System", Value(2.0)}, {"Table", Value(4.0)}},
     {{"GustType", Value(1.0)}, {"Table67Dia", Value(std::string("5000,"))}}},
    {"domed roof",
     {{"System", Value(0.0)}, {"Structure", Value(1.0)}, {"Figure", Value(9.0)}},
     {{"GustType", Value(0.0)},
      {"DomeD", Value(5000.0)},
      {"DomeF", Value(1250.0)},
      {"DomehD", Value(5000.0)}}},
    {"special case",
     {{"System", Value(2.0)}, {"Table", Value(7.0)}},
     {{"GustType", Value(0.0)},
      {"TableSpecialProjAreas", Value(std::string("25000000,"))},
      {"TableSpecialCoefficients", Value(std::string("2,"))}}},
};

// One Build collects the messages and the report for a CreateReport call.
struct Build {
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  Book report{"Report", false};
  tolvane::report::BuildEnd run(Book& wind) {
    // Clearing the records before each run keeps refusal() from finding a message from an earlier
    // build.
    messages.records.clear();
    return tolvane::report::CreateReport(wind, report, {messages, tolvane::ui::noStatus(), state})
        .end;
  }
  // A refusal is recognised by this fixed phrase; an empty string means no such message was
  // recorded.
  std::string refusal() const {
    for (const auto& m : messages.records)
      if (m.text.find("The report has been cleared") != std::string::npos) return m.text;
    return {};
  }
};

}  // namespace

// Each case starts from a fresh data book, so no input carries over from the case before.
TEST(SizeLimits, TheLargestSizesGiveFiniteReports) {
  for (const Largest& c : kCases) {
    SCOPED_TRACE(c.what);
    auto wind = tolvane::data::BuildWindDataBook(true);
    Put(*wind, kWide);
    Put(*wind, c.design);
    Put(*wind, c.largest);
    PutOutline(*wind, 2000);
    Build b;
    // The refusal text is streamed on failure to show which input was turned down.
    ASSERT_EQ(b.run(*wind), tolvane::report::BuildEnd::Finished) << b.refusal();
    EXPECT_EQ(BeyondASingle(b.report), "");
  }
}

// Each case changes one input to just past its limit on a fresh book and leaves every other input
// at the book's built-in value.
TEST(SizeLimits, JustBeyondTheLargestIsRefusedByName) {
  struct Beyond {
    const char* what;
    Inputs design;
    std::pair<const char*, Value> input;
    const char* named;  // what the message says
  };
  const Inputs rigid = {{"System", Value(0.0)},
                        {"Structure", Value(1.0)},
                        {"Figure", Value(1.0)},
                        {"GustType", Value(1.0)}};
  const Inputs cladding617 = {{"System", Value(1.0)}, {"Structure", Value(1.0)}};
  const Inputs sign = {{"System", Value(2.0)}, {"Table", Value(3.0)}, {"GustType", Value(1.0)}};
  // 5000.01 sits just past the 5000 ft limit, 1e308 checks that a huge value is shown as "1E+308",
  // and 25000100 is 100 sq ft past 25e6.
  const Beyond cases[] = {
      {"width", rigid, {"Width", Value(5000.01)}, "Width B (ft) = 5000.01 (must be at least 1"},
      {"depth", rigid, {"Depth", Value(1e308)}, "Depth L (ft) = 1E+308 (must be at least 1"},
      {"zone area", cladding617, {"Figure68Zone3", Value(25000100.0)}, "= 25000100 (must be"},
      {"sign", sign, {"SignHorzDim", Value(5001.0)}, "sign B (ft) = 5001 (must be"},
      {"sign height", sign, {"SignHeight", Value(2001.0)}, "h (ft) = 2001 (must be"},
      {"chimney",
       {{"System", Value(2.0)}, {"Table", Value(4.0)}},
       {"Table67Dia", Value(std::string("10,6000,"))},
       "Diameters D (ft) = \"10,6000,\""},
  };
  for (const Beyond& c : cases) {
    SCOPED_TRACE(c.what);
    auto wind = tolvane::data::BuildWindDataBook(true);
    Put(*wind, c.design);
    Put(*wind, {c.input});
    Build b;
    EXPECT_EQ(b.run(*wind), tolvane::report::BuildEnd::Refused);
    // Only the part of the message that carries the input's label and its value as shown is
    // matched.
    EXPECT_NE(b.refusal().find(c.named), std::string::npos) << b.refusal();
  }
  // An outline point beyond 5,000 ft from the origin.
  auto wind = tolvane::data::BuildWindDataBook(true);
  Put(*wind, rigid);
  // farX 5000.5 moves points 3 and 4 past 5000 ft, and the expected message names point 3.
  PutOutline(*wind, 60, 5000.5);
  Build b;
  EXPECT_EQ(b.run(*wind), tolvane::report::BuildEnd::Refused);
  EXPECT_NE(b.refusal().find("Outline point 3 X (ft) = 5000.5 (must be at least -5000 and at most "
                             "5000)"),
            std::string::npos)
      << b.refusal();
}
