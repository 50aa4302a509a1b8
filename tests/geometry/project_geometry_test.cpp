#include "geometry/project_geometry.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "data/wind_data_book.h"
#include "workbook/book.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace tolvane::geometry;
using tolvane::ui::RecordingMessages;
using tolvane::workbook::Book;

namespace {

// A small project book: the four interval inputs on the first sheet, the outline on the second.
struct ProjectBook {
  Book book{"GeometryTestData", false};
  ProjectBook(double height, int scheme, int order, const std::string& user) {
    while (book.sheetCount() < 2) book.addSheet();
    book.setNumber(1, 2, 2, height);
    book.setNumber(1, 3, 2, scheme);
    book.setNumber(1, 4, 2, order);
    book.setText(1, 5, 2, user);
    book.defineName("Height", 1, 2, 2);
    book.defineName("Interval", 1, 3, 2);
    book.defineName("Order", 1, 4, 2);
    book.defineName("UserIntervals", 1, 5, 2);
  }
  void row(int r, const std::string& x, const std::string& y) {
    book.setEntry(2, r, 1, x);
    book.setEntry(2, r, 2, y);
  }
};

}  // namespace

TEST(ProjectGeometry, ReadsNamedCellsAndTheOutlineByRow) {
  ProjectBook p(60, 0, 1, "10,10,5,");
  // The wall of the worked example with its opening, an empty row between the loops as the DXF
  // import leaves it, and a heading row of text above.
  p.row(1, "X", "Y");
  const char* rows[][2] = {{"0", "0"},  {"10", "0"}, {"10", "60"}, {"0", "60"},
                           {"0", "0"},  {"", ""},    {"4", "38"},  {"6", "38"},
                           {"6", "42"}, {"4", "42"}, {"4", "38"}};
  for (int i = 0; i < 11; ++i) p.row(i + 2, rows[i][0], rows[i][1]);

  RecordingMessages msgs;
  EXPECT_EQ(CountHeightIntervals(p.book, msgs), 7);
  EXPECT_EQ(GetHeightIntervalsText(p.book, msgs).substr(0, 11), "0\t15\r\n15.01");
  EXPECT_EQ(CalculateProjectedAreas(p.book, false, msgs, tolvane::ui::noStatus()),
            "150.00 50.00 50.00 50.00 96.00 96.00 100.00 ");
  EXPECT_EQ(CalculateProjectedAreas(p.book, true, msgs, tolvane::ui::noStatus()),
            "1.00 1.00 1.00 1.00 1.00 1.00 1.00 ");
  EXPECT_TRUE(msgs.records.empty());

  p.book.setNumber(1, 3, 2, 5);  // user-defined lengths
  EXPECT_EQ(GetHeightIntervalsText(p.book, msgs), "0\t10\r\n10.01\t20\r\n20.01\t25\r\n");

  // A row with X only puts the columns out of step.
  p.row(14, "7", "");
  p.book.setNumber(1, 3, 2, 0);
  EXPECT_EQ(CalculateProjectedAreas(p.book, false, msgs, tolvane::ui::noStatus()),
            "0.00 0.00 0.00 0.00 0.00 0.00 0.00 ");
  ASSERT_EQ(msgs.records.size(), 1u);
  EXPECT_EQ(msgs.records[0].text.substr(0, 39), "Number of X-Y coordinates DO NOT match.");
}

TEST(ProjectGeometry, MissingNamesAreReportedAndGiveNeutralValues) {
  Book book{"Empty", false};
  RecordingMessages msgs;
  const IntervalInputs in = ReadIntervalInputs(book, msgs);
  EXPECT_EQ(in.height, 0.0);
  EXPECT_EQ(in.scheme, 0);
  EXPECT_EQ(in.userIntervals, "");
  ASSERT_EQ(msgs.records.size(), 4u);
  EXPECT_EQ(msgs.records[0].text.rfind("Invalid defined name: ", 0), 0u) << msgs.records[0].text;
  EXPECT_EQ(msgs.records[3].text,
            "Invalid defined name: UserIntervals (the project data have no such name)");
  EXPECT_EQ(msgs.records[3].title, "Error");
}

TEST(ProjectGeometry, NetAreaOfTheOutlineGrid) {
  Book grid{"Grid", false};
  const double pts[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                           {2, 2}, {4, 2},  {4, 4},   {2, 4},  {2, 2}};
  for (int i = 0; i < 10; ++i) {
    grid.setNumber(1, i + 1, 1, pts[i][0]);
    grid.setNumber(1, i + 1, 2, pts[i][1]);
  }
  RecordingMessages msgs;
  EXPECT_DOUBLE_EQ(CalculateNetArea(grid, msgs), 96.0);
  grid.setNumber(1, 11, 2, 5);
  EXPECT_EQ(CalculateNetArea(grid, msgs), 0.0);
  ASSERT_EQ(msgs.records.size(), 1u);
  EXPECT_EQ(msgs.records[0].title, "Geometry Error");
}

TEST(ProjectGeometry, BuiltInProjectDataBook) {
  RecordingMessages msgs;
  const auto book = tolvane::data::BuildWindDataBook(false);
  const IntervalInputs in = ReadIntervalInputs(*book, msgs);
  const std::string text = GetHeightIntervalsText(*book, msgs);
  const int count = CountHeightIntervals(*book, msgs);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), count);
  EXPECT_EQ(text, GetHeightIntervalsText(in.height, in.scheme, in.order, in.userIntervals));
  const std::string areas = CalculateProjectedAreas(*book, true, msgs, tolvane::ui::noStatus());
  EXPECT_EQ(std::count(areas.begin(), areas.end(), ' '), count);
  // No outline was confirmed: the wall is the building's own 100 ft x 60 ft; standard bands,
  // highest first.
  EXPECT_EQ(CalculateProjectedAreas(*book, false, msgs, tolvane::ui::noStatus()),
            "1000.00 1000.00 1000.00 500.00 500.00 500.00 1500.00 ");
  for (const auto& r : msgs.records) ADD_FAILURE() << r.title << ": " << r.text;
}
