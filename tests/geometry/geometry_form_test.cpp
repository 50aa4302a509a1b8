// The geometry dialog's form model, headless: what it loads into both grids, what OK stores,
// the checks of OK, the interval-change question, Cancel, and the chart's polylines.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "geometry/chart_series.h"
#include "geometry/geometry_form.h"
#include "project_contents.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"

using namespace tolvane::geometry;
using tolvane::data::ReadNamedInteger;
using tolvane::data::ReadNamedSingle;
using tolvane::data::ReadNamedText;
using tolvane::data::SetNamedInteger;
using tolvane::data::SetNamedSingle;
using tolvane::data::SetNamedText;
using tolvane::test::ProjectContents;
using tolvane::ui::RecordingMessages;
using tolvane::workbook::Book;

namespace {

// Holds a project book and the two grid books the dialog edits, with the state LoadGeometryForm
// returns; load and store pass them all together, with silent messages.
struct Form {
  // false is passed to BuildWindDataBook, as in every test of this file.
  std::unique_ptr<Book> project = tolvane::data::BuildWindDataBook(false);
  Book intervals{"Intervals", false};
  Book outline{"Outline", false};
  GeometryFormState state;
  // The grids are prepared once here; each test then loads the form and reads the grid cells.
  Form() {
    PrepareGridBook(intervals);
    PrepareGridBook(outline);
  }
  void load() {
    state = LoadGeometryForm(*project, intervals, outline, false, tolvane::ui::silentMessages());
  }
  void store() {
    StoreGeometryForm(state, intervals, outline, *project, tolvane::ui::silentMessages());
  }
  // Writes rows into columns 1 and 2 of sheet 2 and sets OKPressedOnGeometryForm to 1, so the
  // project holds these rows as a confirmed outline. The clear covers at least row 1 even on an
  // empty sheet, and empty texts are skipped, so a separator row stays blank.
  void confirmOutline(const std::vector<std::pair<std::string, std::string>>& rows) {
    project->clearRange(2, 1, 1, std::max(project->lastUsedRow(2), 1), 2,
                        tolvane::workbook::ClearKind::All);
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].first.empty()) project->setEntry(2, int(i) + 1, 1, rows[i].first);
      if (!rows[i].second.empty()) project->setEntry(2, int(i) + 1, 2, rows[i].second);
    }
    SetNamedInteger(*project, "OKPressedOnGeometryForm", 1, tolvane::ui::silentMessages());
  }
  // shownText is the formatted cell, so lengths read back as "10.30" rather than 10.3.
  std::string cell(const Book& b, int sheet, int row, int col) const {
    return b.shownText(sheet, row, col);
  }
};

}  // namespace

// The project holds the lengths 10, 10.3 and 5 and an outline of two loops; load has to show both,
// and store has to write the edited versions back.
TEST(GeometryForm, LoadsBothGridsAndStoresThemBack) {
  Form f;
  RecordingMessages messages;
  SetNamedInteger(*f.project, "Interval", 5, messages);
  SetNamedText(*f.project, "UserIntervals", "10,10.3,5,", messages);
  f.confirmOutline({{"0", "0"},
                    {"40", "0"},
                    {"40", "30"},
                    {"0", "30"},
                    {"0", "0"},
                    {"", ""},
                    {"5", "20"},
                    {"9", "20"},
                    {"9", "24"},
                    {"5", "24"},
                    {"5", "20"}});
  f.load();
  EXPECT_EQ(f.state.scheme, 5);
  // Lengths one per row; From and To run down from them.
  EXPECT_EQ(f.cell(f.intervals, 1, 2, 3), "10.30");
  // From of row 3 is the To of row 2: 10 + 10.3 = 20.30, and its To adds 5, giving 25.30.
  EXPECT_EQ(f.cell(f.intervals, 1, 3, 1), "20.30");
  EXPECT_EQ(f.cell(f.intervals, 1, 3, 2), "25.30");
  // Only three lengths, so row 4 shows no From.
  EXPECT_EQ(f.cell(f.intervals, 1, 4, 1), "");
  // The outline as stored, with its empty row between the loops.
  EXPECT_EQ(f.outline.lastUsedRow(1), 11);
  EXPECT_EQ(f.outline.entryText(1, 6, 1), "");
  EXPECT_EQ(f.outline.entryText(1, 9, 2), "24");

  // The user types new lengths and a shorter outline.
  f.intervals.setEntry(1, 2, 3, "10");
  // Rows 1 to 11 are cleared before the 5-point outline is written, so nothing of the old one is
  // left in the grid.
  f.outline.clearRange(1, 1, 1, 11, 2, tolvane::workbook::ClearKind::All);
  const double wall[][2] = {{0, 0}, {0, 25}, {12.5, 25}, {12.5, 0}, {0, 0}};
  for (int i = 0; i < 5; ++i) f.outline.setNumber(1, i + 1, 1, wall[i][0]);
  for (int i = 0; i < 5; ++i) f.outline.setNumber(1, i + 1, 2, wall[i][1]);
  f.store();
  // Lengths are stored comma-separated, with a comma after the last one.
  EXPECT_EQ(ReadNamedText(*f.project, "UserIntervals", messages), "10,10,5,");
  // Height comes out as 25, the sum of the lengths 10 + 10 + 5.
  EXPECT_EQ(ReadNamedSingle(*f.project, "Height", messages), 25.0f);
  EXPECT_EQ(ReadNamedInteger(*f.project, "OKPressedOnGeometryForm", messages), 1);
  // The old outline's rows below the new one are gone.
  EXPECT_EQ(f.project->lastUsedRow(2), 5);
  // Row 3 of the stored outline is the point (12.5, 25).
  EXPECT_EQ(f.project->value(2, 3, 1).asNumber(), 12.5);
  EXPECT_TRUE(messages.records.empty());

  // Exact values, whatever the grid shows: 10.125 is stored as typed, not as "10.13".
  f.intervals.setEntry(1, 1, 3, "10.125");
  f.store();
  EXPECT_EQ(ReadNamedText(*f.project, "UserIntervals", messages), "10.125,10,5,");
}

// A text of blanks counts as no lengths; load then shows a single length of 1, whose To is also
// 1.00.
TEST(GeometryForm, OpeningRebuildsTheBandLimitsAndShowsOneLengthWhenThereIsNone) {
  Form f;
  SetNamedText(*f.project, "UserIntervals", "   ", tolvane::ui::silentMessages());
  f.load();
  EXPECT_EQ(f.cell(f.intervals, 1, 1, 3), "1.00");
  EXPECT_EQ(f.cell(f.intervals, 1, 1, 2), "1.00");
  // Whatever happened to the limits in the grid, the next opening writes them again.
  f.intervals.clearRange(1, 1, 1, 101, 2, tolvane::workbook::ClearKind::All);
  f.intervals.setEntry(1, 2, 3, "4");
  f.load();
  // From of row 2 is the To of row 1, and stays empty while C2 holds no number.
  EXPECT_EQ(f.intervals.formulaText(1, 2, 1), "IF(ISNUMBER(C2),B1,\"\")");
  EXPECT_EQ(f.cell(f.intervals, 1, 1, 2), "1.00");
  // The typed 4 never reached the project, so the reload leaves row 2 without a length and its
  // From blank.
  EXPECT_EQ(f.cell(f.intervals, 1, 2, 1), "");  // the 4 typed was not stored
}

// An outline never confirmed opens as the building's rectangle, so that OK keeps what the
// report has been computing.
TEST(GeometryForm, AnUnconfirmedOutlineOpensAsTheBuildingRectangle) {
  // The rectangle uses Width for X and Height for Y: 80 x 45.5 = 3,640 sq ft.
  Form f;
  SetNamedSingle(*f.project, "Width", 80, tolvane::ui::silentMessages());
  SetNamedSingle(*f.project, "Height", 45.5, tolvane::ui::silentMessages());
  f.load();
  ASSERT_EQ(f.outline.lastUsedRow(1), 5);
  const double expected[][2] = {{0, 0}, {0, 45.5}, {80, 45.5}, {80, 0}, {0, 0}};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(f.outline.value(1, r + 1, 1).asNumber(), expected[r][0]) << r;
    EXPECT_EQ(f.outline.value(1, r + 1, 2).asNumber(), expected[r][1]) << r;
  }
  EXPECT_EQ(NetAreaText(f.outline, tolvane::ui::silentMessages()), "3,640.00 sq ft");
}

// The per-interval lists are reversed only when Order changes, and reversing a second time would
// undo the first.
TEST(GeometryForm, ChangingTheOrderReversesThePerIntervalListsOnce) {
  Form f;
  SetNamedInteger(*f.project, "Order", 0, tolvane::ui::silentMessages());
  SetNamedText(*f.project, "Table67Dia", "1,2,3,", tolvane::ui::silentMessages());
  SetNamedText(*f.project, "Table610Ratios", ".1,.2,", tolvane::ui::silentMessages());
  SetNamedText(*f.project, "TableSpecialProjAreas", "5,6,7,8,", tolvane::ui::silentMessages());
  // The list is given with a blank between its values and stored back comma-separated, with a
  // trailing comma.
  SetNamedText(*f.project, "TableSpecialCoefficients", "1.2 1.3", tolvane::ui::silentMessages());
  f.load();
  f.state.order = 1;
  f.store();
  EXPECT_EQ(ReadNamedInteger(*f.project, "Order", tolvane::ui::silentMessages()), 1);
  EXPECT_EQ(ReadNamedText(*f.project, "Table67Dia", tolvane::ui::silentMessages()), "3,2,1,");
  EXPECT_EQ(ReadNamedText(*f.project, "Table610Ratios", tolvane::ui::silentMessages()), ".2,.1,");
  EXPECT_EQ(ReadNamedText(*f.project, "TableSpecialProjAreas", tolvane::ui::silentMessages()),
            "8,7,6,5,");
  EXPECT_EQ(ReadNamedText(*f.project, "TableSpecialCoefficients", tolvane::ui::silentMessages()),
            "1.3,1.2,");
  // The project now holds Order 1, and the reload keeps it, so this store makes no change of
  // order.
  f.load();
  f.store();  // no change of order: the lists stay
  EXPECT_EQ(ReadNamedText(*f.project, "Table67Dia", tolvane::ui::silentMessages()), "3,2,1,");
}

// Each case loads scheme 5 with a length column that breaks one rule, and expects exactly one
// message; activeRow is the row the check should select.
TEST(GeometryForm, OkRefusesUserLengthsThatCannotFormBands) {
  struct Case {
    const char* what;
    std::vector<const char*> lengths;
    const char* lastMessage;
    int activeRow;  // 0: not moved
  };
  const Case cases[] = {
      {"no length at all",
       {},
       " Sum of lengths error.\nThe interval lengths add up to 0.00 ft; "
       "they must add up to 1 to 2,000 ft.",
       0},
      {"a gap", {"10", "", "5"}, "  Empty cells are not allowed.  ", 2},
      {"a word", {"10", "ten"}, "An interval length must be a number greater than 0 ft.", 2},
      {"a zero length",
       {"10", "0", "5"},
       "An interval length must be a number greater than 0 ft.",
       2},
      {"more than 2000 ft",
       {"1500", "600"},
       " Sum of lengths error.\nThe interval lengths add up to 2100.00 ft; they must add up to 1 "
       "to 2,000 ft.",
       0},
      {"a length of hundreds of digits, named in short form",
       {"1e30"},
       " Sum of lengths error.\nThe interval lengths add up to 1E+30 ft; "
       "they must add up to 1 to 2,000 ft.",
       0},
      {"less than 1 ft",
       {"0.5"},
       " Sum of lengths error.\nThe interval lengths add up to 0.50 ft; "
       "they must add up to 1 to 2,000 ft.",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form f;
    f.load();
    f.state.scheme = 5;
    // Column 3 holds the lengths; rows 1 to 100 are cleared so that only the case's entries
    // remain.
    f.intervals.clearRange(1, 1, 3, 100, 3, tolvane::workbook::ClearKind::All);
    for (size_t i = 0; i < c.lengths.size(); ++i)
      if (*c.lengths[i]) f.intervals.setEntry(1, int(i) + 1, 3, c.lengths[i]);
    // The active cell starts at row 1, so a move to row 2 shows the check selected the offending
    // cell.
    f.intervals.setActiveCell(1, 1, 3);
    RecordingMessages messages;
    EXPECT_FALSE(ValidateGeometryForm(f.state, f.intervals, messages));
    ASSERT_EQ(messages.records.size(), 1u) << "one message, naming what is wrong";
    EXPECT_EQ(messages.records.back().text, c.lastMessage);
    if (c.activeRow) {
      EXPECT_EQ(f.intervals.activeRow(1), c.activeRow);
    }
  }
  // Other schemes do not read the grid (it is disabled).
  Form f;
  f.load();
  f.intervals.clearRange(1, 1, 3, 100, 3, tolvane::workbook::ClearKind::All);
  EXPECT_TRUE(ValidateGeometryForm(f.state, f.intervals, tolvane::ui::silentMessages()));
  // With scheme 5, the lengths 10 and 2.5 sum to 12.5 ft, inside 1 to 2,000, and pass.
  f.state.scheme = 5;
  f.intervals.setEntry(1, 1, 3, "10");
  f.intervals.setEntry(1, 2, 3, "2.5");
  EXPECT_TRUE(ValidateGeometryForm(f.state, f.intervals, tolvane::ui::silentMessages()));
}

// The question after a change of scheme follows the structure whose values are kept per
// interval: diameters of chimneys and tanks, ratios of trussed towers, areas and coefficients
// of the special case.
TEST(GeometryForm, IntervalChangeQuestionIsKeyedToThePerIntervalStructures) {
  // System and Table pick the structure; an empty start means a change of scheme asks nothing.
  struct Case {
    int system, table;
    const char* start;  // empty: no question
  };
  const Case cases[] = {
      {2, 4, "Changing Interval makes previously defined DIAMETER values invalid.\nDo you"},
      {2, 6, "Changing Interval makes previously defined RATIOS(e) values invalid.\nDo you"},
      {2, 7, "Changing Interval makes previously defined AREA and PRESSURE COEFFICIENT\nvalues"},
      {2, 5, ""},
      {0, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.table));
    Form f;
    SetNamedInteger(*f.project, "System", short(c.system), tolvane::ui::silentMessages());
    SetNamedInteger(*f.project, "Table", short(c.table), tolvane::ui::silentMessages());
    SetNamedInteger(*f.project, "Interval", 0, tolvane::ui::silentMessages());
    f.load();
    // state.scheme still equals the stored Interval of 0, so no question is asked.
    EXPECT_FALSE(ConfirmIntervalChange(*f.project, f.state, tolvane::ui::silentMessages()))
        << "no change, no question";
    f.state.scheme = 3;
    const auto q = ConfirmIntervalChange(*f.project, f.state, tolvane::ui::silentMessages());
    ASSERT_EQ(bool(q), *c.start != 0);
    if (q) {
      // Only the start of the question is compared, up to the first words after the line break.
      EXPECT_EQ(q->text.substr(0, std::string(c.start).size()), c.start);
      // The question carries the table it is about, passed back unchanged.
      EXPECT_EQ(q->table, c.table);
    }
  }
}

// Cancel after the user agreed to edit the per-interval values: the scheme written for that
// dialog is taken back and the project is as it was when the dialog opened.
TEST(GeometryForm, CancelLeavesTheProjectAsItWas) {
  // Table 4 with System 2 is a case with per-interval values, taken from the question test above.
  Form f;
  SetNamedInteger(*f.project, "System", 2, tolvane::ui::silentMessages());
  SetNamedInteger(*f.project, "Table", 4, tolvane::ui::silentMessages());
  // ProjectContents gives a snapshot of the whole project, which is compared after the revert.
  const std::string before = ProjectContents(*f.project);
  f.load();
  EXPECT_EQ(ProjectContents(*f.project), before) << "loading writes nothing";
  f.state.scheme = 2;
  f.state.order = 1;
  // Writes the form's scheme into the project's Interval, ahead of the dialog for the per-interval
  // values.
  WriteSchemeForChildDialog(*f.project, f.state, tolvane::ui::silentMessages());
  EXPECT_EQ(ReadNamedInteger(*f.project, "Interval", tolvane::ui::silentMessages()), 2);
  // The scheme has already been written, so this change is not asked about a second time.
  EXPECT_FALSE(ConfirmIntervalChange(*f.project, f.state, tolvane::ui::silentMessages()))
      << "asked once per change";
  // Restores Interval and whatever else the form wrote, back to the snapshot taken before load.
  RevertGeometryForm(f.state, *f.project, tolvane::ui::silentMessages());
  EXPECT_EQ(ProjectContents(*f.project), before);
}

// With Interval 4, a Height of 15 is refused and 20.5 is accepted, each under the title "Tolvane".
TEST(GeometryForm, HeightCheckAndTheRowThatTakesTheNextLength) {
  Form f;
  RecordingMessages messages;
  SetNamedInteger(*f.project, "Interval", 4, messages);
  SetNamedSingle(*f.project, "Height", 15, messages);
  EXPECT_FALSE(CheckHeightInterval(*f.project, messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text,
            "Interval Length should be less than total structure height.");
  EXPECT_EQ(messages.records[0].title, "Tolvane");
  SetNamedSingle(*f.project, "Height", 20.5, messages);
  EXPECT_TRUE(CheckHeightInterval(*f.project, messages));

  // Three lengths fill rows 1 to 3 of the interval grid.
  SetNamedText(*f.project, "UserIntervals", "5,5,5,", messages);
  f.load();
  // A request below the lengths lands on row 4, the first empty row; a row inside the filled ones
  // stays as asked.
  EXPECT_EQ(IntervalEntryRow(f.intervals, 30), 4);
  EXPECT_EQ(IntervalEntryRow(f.intervals, 2), 2);
}

// BuildChartSeries returns nothing for an empty grid; otherwise it returns one polyline per block
// of filled rows.
TEST(ChartSeries, PolylinesOfTheOutlineGrid) {
  Book grid("Outline", false);
  EXPECT_FALSE(BuildChartSeries(grid)) << "an empty grid";
  const char* rows[][2] = {{"0", "0"}, {"10", "0"}, {"10", "60"}, {"0", "60"}, {"0", "0"},
                           {"", ""},   {"4", "32"}, {"6", "32"},  {"6", "34"}, {"4", "32"},
                           {"", ""},   {"", ""},    {"99", "99"}, {"98", "98"}};
  // Blank texts are not written, so rows 6, 11 and 12 stay empty.
  for (int i = 0; i < 14; ++i) {
    if (*rows[i][0]) grid.setEntry(1, i + 1, 1, rows[i][0]);
    if (*rows[i][1]) grid.setEntry(1, i + 1, 2, rows[i][1]);
  }
  const auto series = BuildChartSeries(grid);
  ASSERT_TRUE(series);
  // One empty row separates two polylines, but the two empty rows 11 and 12 end the reading, so
  // rows 13 and 14 add nothing.
  ASSERT_EQ(series->size(), 2u) << "nothing below two empty rows";
  EXPECT_EQ((*series)[0].size(), 5u);
  // Points keep the grid's texts: the third point of the first polyline is "10","60".
  EXPECT_EQ((*series)[0][2].x, "10");
  EXPECT_EQ((*series)[0][2].y, "60");
  EXPECT_EQ((*series)[1].size(), 4u);
}

// ValidateOutlineGrid checks only the range of -5000 to 5000 ft; other faults are left to the
// later checks.
TEST(GeometryForm, OutlineCoordinatesBeyondTheLargestAreRefusedAtOk) {
  Form f;
  f.load();
  RecordingMessages messages;
  // The first coordinate out of range is named with its value, in short form, and selected.
  PasteOutlineRows(f.outline,
                   {{"0", "0"}, {"0", "40"}, {"1e308", "40"}, {"1e308", "0"}, {"0", "0"}});
  // 1e308 is named in short form, as 1E+308, and points are counted from 1.
  EXPECT_FALSE(ValidateOutlineGrid(f.outline, messages));
  PasteOutlineRows(f.outline, {{"0", "0"}, {"0", "-5000.01"}, {"10", "0"}, {"0", "0"}});
  // Each paste replaces the grid; the refusal selects the cell, so the active cell ends at row 2,
  // column 2 (Y).
  EXPECT_FALSE(ValidateOutlineGrid(f.outline, messages));
  // One message per refused paste: two in all.
  ASSERT_EQ(messages.records.size(), 2u);
  EXPECT_EQ(messages.records[0].text,
            "X of point 3 of the outline: 1E+308 ft is out of range.\n"
            "Valid values are numbers from -5000.000 to 5000.000 ft.");
  EXPECT_EQ(messages.records[1].text,
            "Y of point 2 of the outline: -5000.01 ft is out of range.\n"
            "Valid values are numbers from -5000.000 to 5000.000 ft.");
  EXPECT_EQ(f.outline.activeRow(1), 2);
  EXPECT_EQ(f.outline.activeCol(1), 2);

  // The largest coordinates, negative values and texts left to the later checks pass here.
  PasteOutlineRows(f.outline, {{"0", "0"}, {"-5000", "40"}, {"5000", "5000"}, {"x", "0"}});
  EXPECT_TRUE(ValidateOutlineGrid(f.outline, tolvane::ui::silentMessages()));
}
