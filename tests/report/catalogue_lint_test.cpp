// One lint over the whole catalogue: every template builds, its pages and anchors are as
// catalogued and keep the invariants the builders rely on, every formula parses, every name and
// address read from the project data book exists there, and a report built with the project
// data and the design choices that select the template shows no error values.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "data/project_session.h"
#include "report/dispatch.h"
#include "report/report.h"
#include "report/templates.h"
#include "ui/messages.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane::report;
using tolvane::workbook::Book;
using namespace tolvane::data;
using tolvane::workbook::CellRange;

namespace {

// A name the book lacks comes back with sheet 0, which the anchor check below asserts against.
CellRange RangeOf(const Book& b, const std::string& name) { return b.nameRange(name); }

// All design choices, each with the template it selects.
std::map<std::string, DesignParameters> ChoicesByTemplate() {
  // Keyed by template key; emplace keeps the first combination found for each template and ignores
  // later ones, so the non-simplified choices of the outer loop win over the simplified ones.
  std::map<std::string, DesignParameters> out;
  // 2 x 3 x 3 x 10 x 8 x 4 x 4 = 23040 combinations, each passed through ChooseTemplate.
  for (int simp = 0; simp <= 1; ++simp)
    for (int sys = 0; sys <= 2; ++sys)
      for (int str = 0; str <= 2; ++str)
        for (int fig = 0; fig <= 9; ++fig)
          for (int table = 0; table <= 7; ++table)
            for (int gust = 0; gust <= 3; ++gust)
              for (int roof = 1; roof <= 4; ++roof) {
                DesignParameters d;
                d.system = FromCode<System>(sys), d.structure = FromCode<Structure>(str);
                d.figure = FromCode<Figure>(fig), d.table = FromCode<Table>(table);
                d.gustType = FromCode<GustType>(gust);
                // Height and width are the same for every combination; BuiltInWith writes them
                // into the data book only for OpenOrOther systems.
                d.freeRoofType = roof, d.useSimplified = simp != 0, d.height = 10, d.width = 20;
                // Only a Template outcome names a catalogue entry; every other outcome is skipped.
                const Dispatch r = ChooseTemplate(d);
                if (r.outcome == Dispatch::Outcome::Template) out.emplace(r.entry->key(), d);
              }
  return out;
}

// The built-in project data with the design choice applied.
std::unique_ptr<Book> BuiltInWith(const DesignParameters& d) {
  using namespace tolvane::data;
  // A fresh data book per call, so one template's choices never carry into the next report.
  auto w = BuildWindDataBook(true);
  SetNamedInteger(*w, "System", CodeOf(d.system), tolvane::ui::silentMessages());
  SetNamedInteger(*w, "Structure", CodeOf(d.structure), tolvane::ui::silentMessages());
  // The comma joins two calls; both run, left to right.
  SetNamedInteger(*w, "Figure", CodeOf(d.figure), tolvane::ui::silentMessages()),
      SetNamedInteger(*w, "Table", CodeOf(d.table), tolvane::ui::silentMessages());
  SetNamedInteger(*w, "GustType", CodeOf(d.gustType), tolvane::ui::silentMessages());
  SetNamedInteger(*w, "Table66RoofType", d.freeRoofType, tolvane::ui::silentMessages());
  // The bool is stored as 0 or 1.
  SetNamedInteger(*w, "B124", d.useSimplified, tolvane::ui::silentMessages());
  if (d.system == System::OpenOrOther)
    SetNamedSingle(*w, "Height", d.height, tolvane::ui::silentMessages()),
        SetNamedSingle(*w, "Width", d.width, tolvane::ui::silentMessages());
  SetNamedInteger(*w, "HasParapet", 1,
                  tolvane::ui::silentMessages());  // keeps every page of the cladding books
  return w;
}

}  // namespace

TEST(CatalogueLint, EveryTemplateBuildsWithItsPagesAndAnchors) {
  const auto& cat = Catalogue();
  // Sixty entries; the error-value test below expects 55 of them to be used.
  ASSERT_EQ(cat.size(), 60u);
  std::set<std::string> keys;
  for (const auto& e : cat) {
    SCOPED_TRACE(e.key());
    // set::insert returns false in .second for a key already seen.
    EXPECT_TRUE(keys.insert(e.key()).second) << "catalogued twice";
    std::unique_ptr<Book> book;
    ASSERT_NO_THROW(book = MaterializeTemplate(BuildTemplateDoc(e)));  // every formula parses
    EXPECT_EQ(book->title(), e.title);
    ASSERT_EQ(book->sheetCount(), e.pages);
    // One margin digit per page, so the sizes must match before indexing by page.
    const auto digits = e.marginDigits();
    ASSERT_EQ(static_cast<int>(digits.size()), e.pages);
    for (int s = 1; s <= e.pages; ++s) {
      // Entries that are not used are checked only for page count and margins; names, headings and
      // anchors apply to used entries.
      if (e.used()) {
        EXPECT_EQ(book->sheetName(s), "Page " + std::to_string(s));
      }
      EXPECT_DOUBLE_EQ(book->pageSetup(s).marginLeft, MarginsByDigit(digits[s - 1]).left);
      EXPECT_DOUBLE_EQ(book->pageSetup(s).marginBottom, MarginsByDigit(digits[s - 1]).bottom);
      if (e.used()) {
        EXPECT_FALSE(book->value(s, 1, 1).isEmpty() && book->formulaText(s, 1, 1).empty())
            << "heading of page " << s;
      }
    }
    if (!e.used()) continue;

    // Anchors sit where the catalogue puts them.
    for (const auto& a : e.anchors) {
      const CellRange r = RangeOf(*book, a.name);
      ASSERT_NE(r.sheet, 0) << a.name;
      EXPECT_EQ(r.sheet, a.page) << a.name;
      // An anchor range is either one cell such as "B5" or a span such as "B5:D9"; with no colon,
      // substr(0, npos) is the whole text and p2 repeats p1.
      const auto colon = a.range.find(':');
      const CellPos p1 = ParseA1(a.range.substr(0, colon));
      const CellPos p2 = colon == std::string::npos ? p1 : ParseA1(a.range.substr(colon + 1));
      // Compared as vectors so a failure prints all four coordinates at once.
      EXPECT_EQ((std::vector<int>{r.row1, r.col1, r.row2, r.col2}),
                (std::vector<int>{p1.row, p1.col, p2.row, p2.col}))
          << a.name;
    }
    // Invariants of the per-interval blocks.
    const std::pair<const char*, const char*> pairs[] = {
        {"Start", "TopRow"}, {"Start1", "TopRow1"}, {"Start2", "TopRow2"}, {"Start3", "TopRow3"}};
    for (const auto& [start, top] : pairs) {
      // Each entry anchors only some of the four blocks.
      if (!e.anchor(start)) continue;
      const CellRange s = RangeOf(*book, start), t = RangeOf(*book, top);
      EXPECT_EQ(s.sheet, t.sheet) << start;
      EXPECT_EQ(s.row1, t.row1) << start;
      // TopRow starts two columns right of Start on the same row: Start in B puts TopRow in D, the
      // column the totals sum.
      EXPECT_EQ(s.col1 + 2, t.col1) << start;
      EXPECT_EQ(t.row1, t.row2) << top << " is one row";
      // The row under TopRow must be blank from Start's first column to TopRow's last, since the
      // builders write interval rows there.
      for (int c = s.col1; c <= t.col2; ++c)
        EXPECT_TRUE(book->value(t.sheet, t.row1 + 1, c).isEmpty() &&
                    book->formulaText(t.sheet, t.row1 + 1, c).empty())
            << "row below " << top << " column " << c;
      if (std::string(start) == "Start2" || std::string(start) == "Start3") {
        EXPECT_EQ(s.col1, 2);
        // Open signs and towers carry e and Af between the gross area and p: B to K; the
        // along-wind forces of buildings add the windward, leeward and total columns: B to L.
        const bool solid =
            e.builder == BuilderKind::Figure621 || e.builder == BuilderKind::Figure622;
        const bool alongWind = std::string(start) == "Start2" &&
                               (e.family == Family::Figure66 || e.family == Family::ArchedDomed);
        // Column 12 is L, 11 is K and 9 is I.
        EXPECT_EQ(t.col2, alongWind ? 12 : solid ? 11 : 9) << "forces tables span B to I";
        // Start2 pairs with StartArea and Start3 with StartArea2; either is the single first cell
        // of TopRow.
        const CellRange area =
            RangeOf(*book, std::string(start) == "Start2" ? "StartArea" : "StartArea2");
        EXPECT_EQ(area, (CellRange{t.sheet, t.row1, t.col1, t.row1, t.col1}));
      }
    }
    // The topography label of page 2 with its ten rows, of which nothing but the block.
    if (e.family != Family::Simplified && e.pages >= 2) {
      // The label is searched in column D of rows 1 to 50; label stays 0 if it is missing.
      int label = 0;
      for (int r = 1; r <= 50 && !label; ++r)
        if (book->value(2, r, 4) == tolvane::workbook::Value("Topography")) label = r;
      ASSERT_GT(label, 0) << "page 2 has its topography block";
      for (int r = label + 1; r <= label + 10; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_TRUE(book->value(2, r, c).isEmpty()) << "row " << r;
      EXPECT_TRUE(book->value(2, label + 10, 4).isEmpty());
    }
  }
}

TEST(CatalogueLint, EveryProjectDataReferenceExists) {
  auto windBook = tolvane::data::BuildWindDataBook(true);
  struct {
    Book* book;
  } wind{windBook.get()};
  // Group 1 is the sheet of the data book, group 2 the name or address after the "!"; matching
  // ignores case.
  const std::regex ext(R"(\[WindData\]([A-Za-z0-9]+)!([A-Za-z_][A-Za-z0-9_.]*))",
                       std::regex::icase);
  std::set<std::string> missing;
  for (const auto& e : Catalogue()) {
    const TemplateDoc doc = BuildTemplateDoc(e);
    for (const auto& page : doc.pages)
      for (const auto& [pos, cell] : page.cells) {
        if (cell.kind != CellEntry::Kind::Formula) continue;
        for (std::sregex_iterator it(cell.text.begin(), cell.text.end(), ext), end; it != end;
             ++it) {
          const std::string sheet = (*it)[1], ref = (*it)[2];
          // sheetIndex gives 0 for a sheet the book lacks.
          EXPECT_NE(wind.book->sheetIndex(sheet), 0) << e.key() << ": sheet " << sheet;
          // A reference passes if it is a defined name or a parseable A1 address with a positive
          // row; ParseA1 may throw on other text, which counts as not a cell.
          if (wind.book->hasName(ref)) continue;
          bool isCell = false;
          try {
            isCell = ParseA1(ref).row > 0;
          } catch (...) {
          }
          // The set lists each missing reference once, however many templates use it.
          if (!isCell) missing.insert(ref);
        }
      }
  }
  // The lambda joins the missing references into one space-separated failure message.
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& m : missing) s += m + " ";
    return s;
  }();
}

TEST(CatalogueLint, ReportsOfEveryTemplateShowNoErrorValues) {
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  // Built once for all templates; the search over every combination is the costly part.
  const auto choices = ChoicesByTemplate();
  int built = 0;
  for (const auto& e : Catalogue()) {
    if (!e.used()) continue;
    SCOPED_TRACE(e.key());
    auto it = choices.find(e.key());
    // A used template that no combination selects cannot be built here and stops the test.
    ASSERT_NE(it, choices.end()) << "no design choice selects it";
    // HasParapet is set to 1 in BuiltInWith, so no page is deleted and the sheet count matches the
    // catalogue.
    auto wind = BuiltInWith(it->second);
    Book report("Report", false);
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
    for (const auto& m : messages.records)  // list-length warnings aside
      EXPECT_EQ(m.title, "Warning") << m.text;
    // The recorder is shared across templates, so it is cleared before the next build.
    messages.records.clear();
    ASSERT_EQ(report.sheetCount(), e.pages);
    ++built;
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (int r = 1; r <= report.lastUsedRow(s); ++r)
        for (int c = 1; c <= report.lastUsedCol(s); ++c) {
          const auto v = report.value(s, r, c);
          // The failure names the page, the cell address, the shown error and the formula that
          // produced it.
          EXPECT_FALSE(v.isError()) << report.sheetName(s) << " " << Book::formatRef(r, c) << " = "
                                    << v.toString() << " from " << report.formulaText(s, r, c);
        }
  }
  // Counts the reports actually reached, so an early skip or ASSERT exit shows up as a shortfall.
  EXPECT_EQ(built, 55);
}
