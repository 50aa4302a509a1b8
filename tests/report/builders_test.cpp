// The builders' skeleton and edits, CreateReport's finishing steps and its refusals.

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/project_session.h"
#include "report/report.h"
#include "report/report_export.h"
#include "ui/messages.h"
#include "stand_in_data_book.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane::report;
using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

struct Fixture {
  WindFixture wind;
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  void build() {
    messages.records.clear();
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
  }
  int totalsRow(const char* start) const {
    const auto s = report.nameRange(start);
    for (int r = s.row1; r < s.row1 + 5000; ++r)
      if (report.value(s.sheet, r, 2) == Value("Total Area")) return r;
    return 0;
  }
};

void Figure66(WindFixture& w) {
  w.set("System", 0), w.set("Structure", 1), w.set("Figure", 1), w.set("GustType", 0);
}

}  // namespace

TEST(Builders, TotalsSitFourRowsBelowAndTheBaseRowFollowsTheOrder) {
  struct Case {
    int scheme;
    const char* user;
    double height;
    int order;
    int n;
  };
  for (const Case c : {Case{3, "1,", 100, 0, 10}, Case{3, "1,", 100, 1, 10},
                       Case{5, "60,", 60, 0, 1}, Case{5, "60,", 60, 1, 1}}) {
    SCOPED_TRACE("n " + std::to_string(c.n) + " order " + std::to_string(c.order));
    Fixture f;
    Figure66(f.wind);
    f.wind.set("Interval", c.scheme), f.wind.setText("UserIntervals", c.user);
    f.wind.set("Height", c.height), f.wind.set("Order", c.order);
    f.wind.setOutline(50, c.height);
    f.build();
    // The along-wind forces (shear in J, moment in L) and the minimum load case (G, I); both
    // start where their anchors say.
    for (const auto& [start, top] :
         {std::pair{"Start2", "TopRow2"}, std::pair{"Start3", "TopRow3"}}) {
      const auto s = f.report.nameRange(start);
      const auto t = f.report.nameRange(top);
      const int first = s.row1, T = f.totalsRow(start);
      const std::string shear = tolvane::workbook::Book::formatRef(1, t.col2 - 2).substr(0, 1);
      const std::string moment = tolvane::workbook::Book::formatRef(1, t.col2).substr(0, 1);
      EXPECT_EQ(T, first + c.n - 1 + 4);
      EXPECT_EQ(f.report.formulaText(s.sheet, T, 4),
                c.n == 1 ? "SUM(D" + std::to_string(first) + ")"
                         : "SUM(D" + std::to_string(first) + ":D" +
                               std::to_string(first + c.n - 1) + ")");
      const int base = c.order == 0 ? first + c.n - 1 : first;
      EXPECT_EQ(f.report.formulaText(s.sheet, T + 1, 4), "$" + shear + "$" + std::to_string(base));
      EXPECT_EQ(f.report.formulaText(s.sheet, T + 2, 4), "$" + moment + "$" + std::to_string(base));
      EXPECT_EQ(f.report.value(s.sheet, T, 5), Value("(sq ft)"));
      EXPECT_EQ(f.report.value(s.sheet, T + 2, 2), Value("Base Moment"));
      // Three empty rows between the block and its totals, and a thin line under the block.
      for (int r = T - 3; r < T; ++r) EXPECT_TRUE(f.report.value(s.sheet, r, 2).isEmpty()) << r;
      EXPECT_EQ(
          f.report.border(s.sheet, first + c.n - 1, 2, tolvane::workbook::BorderEdge::Bottom).style,
          tolvane::workbook::BorderStyle::Thin);
      EXPECT_DOUBLE_EQ(f.report.value(s.sheet, T, 4).asNumber(), 50 * c.height);
    }
    const auto ww = f.report.nameRange("Start");
    EXPECT_TRUE(f.report.value(ww.sheet, ww.row1 + c.n, 3).isEmpty());
    EXPECT_TRUE(f.report.value(ww.sheet, ww.row1 + c.n - 1, 3).isNumber());
  }
}

TEST(Builders, ZeroTotalsShowZero) {
  Fixture f;
  Figure66(f.wind);
  f.wind.setOutline(0.0001, 0.0001);  // no area in any band
  f.wind.set("Height", 60);
  f.build();
  const auto s = f.report.nameRange("Start2");
  const int T = f.totalsRow("Start2");
  EXPECT_EQ(f.report.shownText(s.sheet, T + 1, 4), "0");
  EXPECT_EQ(f.report.shownText(s.sheet, T + 2, 4), "0");
}

TEST(Builders, ParapetAndSheetEdits) {
  {  // Cladding of buildings with h > 60 ft without parapets: five pages, renamed in order.
    Fixture f;
    f.wind.set("System", 1), f.wind.set("Structure", 1), f.wind.set("HasParapet", 0);
    f.build();
    ASSERT_EQ(f.report.sheetCount(), 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(f.report.sheetName(s), "Page " + std::to_string(s));
    EXPECT_TRUE(f.report.hasName("Start1"));
  }
  {  // Low-rise cladding without a parapet loses its last page.
    Fixture f;
    f.wind.set("System", 1), f.wind.set("Structure", 0), f.wind.set("Figure", 3),
        f.wind.set("HasParapet", 0);
    f.build();
    EXPECT_EQ(f.report.sheetCount(), 3);
    f.wind.set("HasParapet", 1);
    f.build();
    EXPECT_EQ(f.report.sheetCount(), 4);
  }
  {  // Cladding of arched roofs: the system text of the title says so.
    Fixture f;
    f.wind.set("System", 1), f.wind.set("Structure", 2), f.wind.set("Figure", 8);
    f.build();
    EXPECT_EQ(f.report.value(1, 14, 2), Value("Components"));
    EXPECT_EQ(f.report.value(1, 15, 2), Value("and Cladding"));
  }
}

// The export's lines (trailing empty cells dropped) against the report's shown rows: one line per
// row the report shows, an empty line between two pages, nothing of a hidden row.
void ExpectExportHoldsTheShownRows(const Book& report) {
  std::vector<std::string> expected;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    if (report.lastUsedRow(s) == 0) continue;
    if (!expected.empty()) expected.push_back("");
    for (int r = 1; r <= report.lastUsedRow(s); ++r) {
      if (report.rowHidden(s, r)) continue;
      std::string line;
      for (int c = 1; c <= report.lastUsedCol(s); ++c)
        line += (c > 1 ? "\t" : "") + report.shownText(s, r, c);
      expected.push_back(line);
    }
  }
  auto trim = [](std::string l) {
    while (!l.empty() && l.back() == '\t') l.pop_back();
    return l;
  };
  std::vector<std::string> lines;
  const std::string text = tolvane::report::ReportTabText(report);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(trim(text.substr(at, end - at)));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  for (auto& l : expected) l = trim(l);
  // Rows at the end that hold nothing may be written or not.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  while (!expected.empty() && expected.back().empty()) expected.pop_back();
  EXPECT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
    if (lines[i] != expected[i]) {
      ADD_FAILURE() << "line " << i + 1 << ": " << lines[i] << " | expected " << expected[i];
      break;
    }
}

TEST(Builders, HiddenRowsOfSignsAndTheSimplifiedProcedure) {
  struct Case {
    double aspect;
    int gust;
    int sheet;
    bool hidden;
  };
  for (const Case c : {Case{1.5, 2, 4, true}, Case{2, 2, 4, false}, Case{1.5, 0, 3, true},
                       Case{1.99, 1, 4, true}}) {
    Fixture f;
    f.wind.set("System", 2), f.wind.set("Table", 3), f.wind.set("GustType", c.gust);
    f.wind.set("AspectRatio", c.aspect);
    f.build();
    for (int r = 28; r <= 39; ++r)
      EXPECT_EQ(f.report.rowHidden(c.sheet, r), c.hidden) << c.aspect << " row " << r;
    EXPECT_FALSE(f.report.rowHidden(c.sheet, 27));
    EXPECT_FALSE(f.report.rowHidden(c.sheet, 40));
    EXPECT_EQ(f.report.currentSheet(), 1);
    // Case C below B/s = 2 is not part of the report, nor of its export.
    ExpectExportHoldsTheShownRows(f.report);
  }
  for (const double angle : {25.0, 25.5}) {
    Fixture f;
    f.wind.book->setNumber(1, 124, 2, 1);
    f.wind.set("SimplifiedAngle", angle);
    f.build();
    ASSERT_EQ(f.report.sheetCount(), 1);
    EXPECT_EQ(f.report.rowHidden(1, 45), angle <= 25) << angle;
    EXPECT_EQ(f.report.rowHidden(1, 59), angle <= 25) << angle;
    EXPECT_FALSE(f.report.rowHidden(1, 60));
    // Load case 2 at 25 degrees: hidden, and not exported.
    ExpectExportHoldsTheShownRows(f.report);
  }
}

TEST(Builders, ForceMultiplierNoteOfChimneys) {
  for (const double factor : {1.0, 1.2}) {
    Fixture f;
    f.wind.set("System", 2), f.wind.set("Table", 4), f.wind.set("GustType", 0);
    f.wind.book->setNumber(7, 35, 2, factor);
    f.build();
    const auto s = f.report.nameRange("Start2");
    const int T = f.totalsRow("Start2");
    const Value note = f.report.value(s.sheet, T - 2, 2);
    if (factor > 1)
      EXPECT_EQ(note, Value("Note: Forces multiplied by a factor of 1.20 per 6.5.15.1"));
    else
      EXPECT_TRUE(note.isEmpty());
  }
}

TEST(Builders, PerIntervalListsArePaddedOrCutWithAWarning) {
  Fixture f;
  f.wind.set("System", 2), f.wind.set("Table", 6), f.wind.set("GustType", 0);
  f.wind.set("Interval", 3), f.wind.set("Height", 60);  // six intervals
  f.wind.setText("Table610Ratios", ".1,.25");
  f.build();
  const auto r = f.report.nameRange("RatioE");
  const double expect[] = {0.1, 0.25, 0.25, 0.25, 0.25, 0.25};
  for (int i = 0; i < 6; ++i)
    EXPECT_DOUBLE_EQ(f.report.value(r.sheet, r.row1 + i, r.col1).asNumber(), expect[i]);
  EXPECT_TRUE(f.report.value(r.sheet, r.row1 + 6, r.col1).isEmpty());
  ASSERT_EQ(f.messages.records.size(), 1u);
  EXPECT_EQ(f.messages.records[0].title, "Warning");

  // The special case takes its areas from the user's list, not from the outline.
  Fixture g;
  g.wind.set("System", 2), g.wind.set("Table", 7), g.wind.set("GustType", 0);
  g.wind.set("Interval", 3), g.wind.set("Height", 30);  // three intervals
  g.wind.setText("TableSpecialProjAreas", "10;20:30");
  g.wind.setText("TableSpecialCoefficients", "1.5,1.6,1.7,");
  g.wind.setOutline(-5, -5);
  g.build();
  EXPECT_TRUE(g.messages.records.empty());
  const auto a = g.report.nameRange("StartArea");
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(g.report.value(a.sheet, a.row1 + i, a.col1).asNumber(), 10.0 * (i + 1));
  const auto cf = g.report.nameRange("CfFactors");
  EXPECT_DOUBLE_EQ(g.report.value(cf.sheet, cf.row1 + 2, cf.col1).asNumber(), 1.7);
  EXPECT_DOUBLE_EQ(g.report.value(a.sheet, g.totalsRow("Start2"), 4).asNumber(), 60);
}

TEST(CreateReport, RefusalsClearTheReportAndSayWhy) {
  struct Case {
    const char* what;
    std::function<void(WindFixture&)> set;
    std::string title;
  };
  const Case cases[] = {
      {"no template", [](WindFixture& w) { Figure66(w), w.set("GustType", 2); }, "Error"},
      {"ratio",
       [](WindFixture& w) {
         w.set("System", 2), w.set("Table", 1), w.set("Height", 10), w.set("Width", 100);
       },
       "Error"},
      // A code outside its list is refused by its name.
      {"roof type",
       [](WindFixture& w) {
         w.set("System", 2), w.set("Table", 1), w.set("Height", 50), w.set("Width", 100),
             w.set("Table66RoofType", 5);
       },
       "Warning"},
      {"too many intervals",
       [](WindFixture& w) {
         Figure66(w);
         reportServices().intervals = [](const Book&, const ReportContext&) {
           std::string text;
           for (int i = 0; i < kMaxReportIntervals + 1; ++i)
             text += std::to_string(i) + "\t" + std::to_string(i + 1) + "\r\n";
           return IntervalTable{text, kMaxReportIntervals + 1};
         };
       },
       "Error"},
      {"failed build",
       [](WindFixture& w) {
         Figure66(w);
         reportServices().projectedAreas = [](const Book&, const ReportContext&) -> std::string {
           throw std::runtime_error("the outline cannot be read");
         };
       },
       "Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    Figure66(f.wind);
    f.build();  // a good report first
    ASSERT_GT(f.report.sheetCount(), 1);
    const auto saved = reportServices();
    c.set(f.wind);
    f.build();
    reportServices() = saved;
    ASSERT_EQ(f.messages.records.size(), 1u);
    EXPECT_EQ(f.messages.records[0].title, c.title) << f.messages.records[0].text;
    EXPECT_EQ(f.report.sheetCount(), 1);
    EXPECT_EQ(f.report.lastUsedRow(1), 0) << "the previous report is not shown as current";
  }
}

TEST(CreateReport, TwoThousandIntervalsAreAccepted) {
  Fixture f;
  Figure66(f.wind);
  f.wind.set("Height", 2000), f.wind.set("Interval", 1);
  f.wind.setOutline(50, 2000);
  f.build();
  EXPECT_TRUE(f.messages.records.empty());
  const auto s = f.report.nameRange("Start2");
  EXPECT_EQ(f.totalsRow("Start2"), s.row1 + 2000 - 1 + 4);
  EXPECT_DOUBLE_EQ(f.report.value(s.sheet, f.totalsRow("Start2"), 4).asNumber(), 100000);
}

TEST(CreateReport, FinishingStepsAndTopographyRows) {
  Fixture f;
  Figure66(f.wind);
  // The build reaches its finishing steps; the user's page setup that follows them is the
  // project's (tests/app/view_test.cpp).
  EXPECT_EQ(CreateReport(*f.wind, f.report, {f.messages, tolvane::ui::noStatus(), f.state}).end,
            BuildEnd::Finished);
  for (int s = 1; s <= f.report.sheetCount(); ++s) {
    EXPECT_EQ(f.report.pageSetup(s).footer, "&A");
    EXPECT_EQ(f.report.pageSetup(s).header, "");
    EXPECT_FALSE(f.report.pageSetup(s).gridLines);
  }
  EXPECT_TRUE(f.report.iteration());
  EXPECT_EQ(f.report.currentSheet(), 1);
  // No topographic feature: the ten rows below the label are hidden, and shown again with one.
  int label = 0;
  for (int r = 1; r <= 50 && !label; ++r)
    if (f.report.value(2, r, 4) == Value("Topography")) label = r;
  ASSERT_GT(label, 0);
  for (int r = label + 1; r <= label + 10; ++r) EXPECT_TRUE(f.report.rowHidden(2, r)) << r;
  EXPECT_FALSE(f.report.rowHidden(2, label));
  EXPECT_FALSE(f.report.rowHidden(2, label + 11));
  f.wind.topography(0, 0.3, 0.5, 3, 200, 1.1);
  f.build();
  for (int r = label + 1; r <= label + 10; ++r) EXPECT_FALSE(f.report.rowHidden(2, r)) << r;
}

TEST(CreateReport, WorkbookErrorsAreShownExceptSilentCodes) {
  tolvane::ui::RecordingMessages messages;
  Book book("x", false);
  ShowWorkbookError(0, book, messages);
  ShowWorkbookError(23, book, messages);
  EXPECT_TRUE(messages.records.empty());
  ShowWorkbookError(20024, book, messages);
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Tolvane error : \n\r" + tolvane::workbook::ErrorText(20024));
  EXPECT_EQ(messages.records[0].title, "Error");
  EXPECT_EQ(messages.records[0].icon, tolvane::ui::Icon::Critical);
}

// A number too wide for any column (about 1E+190 and up in "0.00") no longer stops the
// finishing steps: its column stays at the widest the engine keeps, where the painter shows #s,
// and the columns of ordinary numbers are widened as before.
TEST(CreateReport, ANumberTooWideForAnyColumnKeepsTheColumnAtItsLimit) {
  Fixture f;
  f.report.clear();
  f.report.setNumberFormat(1, 2, 2, 3, 3, "0.00");
  f.report.setNumber(1, 2, 2, 1e300);
  f.report.setNumber(1, 3, 2, -1e190);
  f.report.setNumber(1, 2, 3, 123456789012.0);
  EXPECT_NO_THROW(FinishReportBook(f.report, *f.wind, tolvane::ui::silentMessages()));
  EXPECT_EQ(f.report.columnWidth(1, 2), Book::kMaxColumnWidth);
  // "123456789012.00": fifteen characters, so wider than the default nine and far below 255.
  EXPECT_GT(f.report.columnWidth(1, 3), Book::kDefaultColumnWidth);
  EXPECT_LT(f.report.columnWidth(1, 3), 30);
}
