// Named-cell accessors and the workbook utilities.
#include <gtest/gtest.h>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "data/workbook_utils.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/current_sheet_calls.h"
#include "ui/services.h"

using namespace tolvane;
using namespace tolvane::data;
using workbook::Book;

namespace {

// The current sheet's selection as the grid shows it: "B3", "A1:B9".
std::string SelectionOf(const Book& book) {
  const workbook::CellRange r = book.selection(book.currentSheet());
  return Book::formatRange(r.row1, r.col1, r.row2, r.col2);
}

}  // namespace

TEST(NamedCells, ReadAndWriteThroughNamesAndSheet1Addresses) {
  ui::RecordingMessages msgs;
  auto book = BuildWindDataBook(false);
  workbook::CurrentSheetCalls calls(*book);
  EXPECT_EQ(GetNamedInteger(*book, "Exposure", msgs), 2);
  EXPECT_EQ(GetNamedInteger(*book, "exposure", msgs), 2);  // any case
  EXPECT_EQ(GetNamedSingle(*book, "Damping", msgs), 0.01f);
  EXPECT_EQ(GetNamedText(*book, "UserIntervals", msgs), "1,");
  // A name on another sheet makes that sheet current and leaves the selection on the cell.
  EXPECT_EQ(GetNamedText(*book, "HillName", msgs), "None");
  EXPECT_EQ(book->currentSheet(), 3);
  EXPECT_EQ(SelectionOf(*book), "D404");

  // Addresses mean Sheet1 whatever sheet is current.
  SetNamedInteger(*book, "B124", 1, msgs);
  EXPECT_EQ(book->value(1, 124, 2).asNumber(), 1);
  book->setCurrentSheet(5);
  SetNamedSingle(*book, "$B$115", 0.9f, msgs);
  EXPECT_EQ(book->value(1, 115, 2).asNumber(), 0.9) << "the single as typed";
  EXPECT_EQ(GetNamedInteger(*book, "B124", msgs), 1);

  // Text replaces a formula; numbers entered as text still count as numbers.
  SetNamedText(*book, "Date", "12/13/2026", msgs);
  EXPECT_FALSE(book->hasFormula(1, 8, 2));
  EXPECT_EQ(GetNamedText(*book, "Date", msgs), "12/13/2026");
  SetNamedText(*book, "Aog", "1000", msgs);
  EXPECT_EQ(GetNamedSingle(*book, "Aog", msgs), 1000.0f);

  // The reading variants give the same values and leave the current sheet and selection.
  book->setCurrentSheet(2);
  calls.SelectionText("C7");
  const Book& same = *book;
  EXPECT_EQ(ReadNamedInteger(same, "exposure", msgs), 2);
  EXPECT_EQ(ReadNamedInteger(same, "B124", msgs), 1);
  EXPECT_EQ(ReadNamedSingle(same, "$B$115", msgs), 0.9f);
  EXPECT_EQ(ReadNamedSingle(same, "Aog", msgs), 1000.0f);
  EXPECT_EQ(ReadNamedText(same, "HillName", msgs), "None");
  EXPECT_EQ(ReadNamedText(same, "Date", msgs), "12/13/2026");
  EXPECT_EQ(book->currentSheet(), 2);
  EXPECT_EQ(SelectionOf(*book), "C7");
  EXPECT_TRUE(msgs.records.empty());
}

TEST(NamedCells, IntegerRoundsHalvesToEvenWithin16Bits) {
  auto book = BuildWindDataBook(false);
  struct Case {
    double stored;
    int expected;
    bool message;
  };
  const Case cases[] = {{2.5, 2, false},  {3.5, 4, false},       {-2.5, -2, false},
                        {2.49, 2, false}, {32767, 32767, false}, {-32768, -32768, false},
                        {40000, 0, true}, {-40000, 0, true}};
  for (const auto& c : cases) {
    ui::RecordingMessages msgs;
    book->setNumber(1, 33, 2, c.stored);
    EXPECT_EQ(GetNamedInteger(*book, "Interval", msgs), c.expected) << c.stored;
    EXPECT_EQ(ReadNamedInteger(*book, "Interval", msgs), c.expected) << c.stored;
    ASSERT_EQ(msgs.records.size(), c.message ? 2u : 0u) << c.stored;
    // The message names the cell and the value that does not fit a 16-bit integer.
    for (const auto& r : msgs.records) {
      EXPECT_EQ(r.text, "Invalid defined name: Interval (its value " +
                            std::to_string(static_cast<int>(c.stored)) +
                            " is not a whole number from -32768 to 32767)");
      EXPECT_EQ(r.title, "Error");
      EXPECT_EQ(r.icon, ui::Icon::Critical);
    }
  }
}

// A value no single holds is named in short form, not in its 309 digits.
TEST(NamedCells, AValueBeyondASingleIsNamedInShortForm) {
  auto book = BuildWindDataBook(false);
  const auto r = book->nameRange("Width");
  book->setNumber(r.sheet, r.row1, r.col1, 1e308);
  ui::RecordingMessages msgs;
  ReadNamedSingle(*book, "Width", msgs);
  ASSERT_EQ(msgs.records.size(), 1u);
  EXPECT_EQ(msgs.records[0].text,
            "Invalid defined name: Width (its value 1E+308 is beyond 3.4E+38)");
}

// A single-precision input is stored and read back as the number typed (six significant digits),
// so that typed 0.7 meets a limit of 0.7; a project written with the singles' own values is read
// the same way, and numbers that are not singles stay as they are.
TEST(NamedCells, SinglesAreKeptAsTyped) {
  struct Case {
    float single;
    double typed;
  };
  const Case cases[] = {{0.7f, 0.7},
                        {0.3f, 0.3},
                        {0.6f, 0.6},
                        {0.70001f, 0.70001},
                        {0.69999f, 0.69999},
                        {1234.56f, 1234.56},
                        {16777215.0f, 16777215},
                        {-0.2f, -0.2},
                        {0.0f, 0.0}};
  for (const auto& c : cases) EXPECT_EQ(AsTyped(c.single), c.typed) << c.single;

  auto book = BuildWindDataBook(false);
  int s, r, c;
  ASSERT_TRUE(ResolveNamedCell(*book, "RatioOfSolidAreaToGrossArea", s, r, c));
  ASSERT_EQ(s, 1);
  book->setNumber(1, r, c, double(0.7f));  // as an earlier build wrote it
  book->setNumber(1, 300, 2, 0.1);         // not a single: kept
  book->setNumber(1, 301, 2, double(0.1f) + 1e-12);
  TakeStoredSinglesAsTyped(*book);
  EXPECT_EQ(book->value(1, r, c).asNumber(), 0.7);
  EXPECT_EQ(book->value(1, 300, 2).asNumber(), 0.1);
  EXPECT_EQ(book->value(1, 301, 2).asNumber(), double(0.1f) + 1e-12);
  EXPECT_TRUE(book->hasFormula(1, 8, 2)) << "formulas untouched";
}

TEST(NamedCells, UnknownNamesShowTheMessageAndChangeNothing) {
  auto book = BuildWindDataBook(false);
  ui::RecordingMessages msgs;
  EXPECT_EQ(GetNamedText(*book, "NoSuchName", msgs), "");
  EXPECT_EQ(GetNamedInteger(*book, "NoSuchName", msgs), 0);
  EXPECT_EQ(GetNamedSingle(*book, "NoSuchName", msgs), 0.0f);
  SetNamedText(*book, "NoSuchName", "x", msgs);
  SetNamedInteger(*book, "NoSuchName", 1, msgs);
  SetNamedSingle(*book, "NoSuchName", 1.0f, msgs);
  EXPECT_EQ(ReadNamedText(*book, "NoSuchName", msgs), "");
  EXPECT_EQ(ReadNamedInteger(*book, "NoSuchName", msgs), 0);
  EXPECT_EQ(ReadNamedSingle(*book, "NoSuchName", msgs), 0.0f);
  ASSERT_EQ(msgs.records.size(), 9u);
  // Each message names the name and why; a write also names the value it did not write.
  const std::string missing =
      "Invalid defined name: NoSuchName (the project data have no such name";
  for (size_t i : {0, 1, 2, 6, 7, 8}) EXPECT_EQ(msgs.records[i].text, missing + ")");
  EXPECT_EQ(msgs.records[3].text, missing + "; \"x\" was not written)");
  EXPECT_EQ(msgs.records[4].text, missing + "; 1 was not written)");
  EXPECT_EQ(msgs.records[5].text, missing + "; 1 was not written)");
  for (const auto& r : msgs.records) {
    EXPECT_EQ(r.title, "Error");
    EXPECT_EQ(r.icon, ui::Icon::Critical);
  }
}

TEST(WorkbookUtils, FindDefinedNameAtCell) {
  auto book = BuildWindDataBook(false);
  book->setCurrentSheet(1);
  EXPECT_EQ(FindDefinedNameAtCell(*book, 24, 2), "Height");
  EXPECT_EQ(FindDefinedNameAtCell(*book, 2, 1), "Headings");
  EXPECT_EQ(FindDefinedNameAtCell(*book, 124, 2), "");
  // D404 of Sheet1 is not HillName (which is D404 of Sheet3).
  EXPECT_EQ(FindDefinedNameAtCell(*book, 404, 4), "");
  EXPECT_EQ(book->currentSheet(), 1);
  EXPECT_EQ(book->activeRow(1), 404);
}

TEST(WorkbookUtils, CopySheetsStacksBlocksWithOneEmptyRowBetween) {
  Book source("S", false);
  source.addSheet();
  source.addSheet();
  const int used[] = {10, 5, 7};
  for (int s = 1; s <= 3; ++s)
    for (int r = 1; r <= used[s - 1]; ++r) source.setNumber(s, r, 1, s * 100 + r);
  source.setFormula(2, 1, 2, "=A1*2");
  source.setFormula(3, 1, 3, "=" + source.sheetName(1) + "!A1");  // no such sheet in dest
  source.setNumberFormat(1, 2, 1, 2, 1, "0.00");
  source.setRowsHidden(2, 3, 3, true);
  source.setCurrentSheet(2);
  Book dest("D", false);
  CopySheetsToBook(source, -1, -1, dest, 1, tolvane::ui::silentMessages());
  EXPECT_EQ(dest.value(1, 18, 3).asNumber(), 101);
  EXPECT_EQ(dest.numberFormat(1, 2, 1), "0.00");
  EXPECT_TRUE(dest.rowHidden(1, 14));
  EXPECT_FALSE(dest.rowHidden(1, 13));
  EXPECT_EQ(dest.value(1, 1, 1).asNumber(), 101);
  EXPECT_EQ(dest.value(1, 12, 1).asNumber(), 201);
  EXPECT_EQ(dest.value(1, 12, 2).asNumber(), 402);  // the formula's value travels
  EXPECT_EQ(dest.value(1, 18, 1).asNumber(), 301);
  EXPECT_TRUE(dest.value(1, 11, 1).isEmpty());
  EXPECT_EQ(dest.lastUsedRow(1), 24);
  EXPECT_EQ(source.currentSheet(), 2);

  Book reversed("R", false);
  CopySheetsToBook(source, 3, 1, reversed, 1, tolvane::ui::silentMessages());
  EXPECT_EQ(reversed.value(1, 1, 1).asNumber(), 301);
  EXPECT_EQ(reversed.value(1, 9, 1).asNumber(), 201);
  EXPECT_EQ(reversed.value(1, 15, 1).asNumber(), 101);

  ui::RecordingMessages msgs;
  CopySheetsToBook(source, 0, 2, dest, 1, msgs);
  ASSERT_EQ(msgs.records.size(), 1u);
  EXPECT_EQ(msgs.records[0].text, "Invalid sheet range while copying workbook.");
  EXPECT_EQ(msgs.records[0].title, "Tolvane");
  EXPECT_EQ(msgs.records[0].icon, ui::Icon::Exclamation);
}

TEST(WorkbookUtils, PrintSettingsOfEverySheet) {
  Book report("R", false);
  report.addSheet();
  workbook::PageSetup& p = report.pageSetup(2);
  p.header = "H";
  p.footer = "F";
  p.marginLeft = 0.5;
  p.landscape = true;
  p.fitToPages = true;
  p.pagesWide = 2;
  p.printArea = "A1:B2";
  auto project = BuildWindDataBook(false);
  project->setCurrentSheet(3);
  report.setCurrentSheet(1);
  CopyAllSheetsPrintSettings(*project, report);
  EXPECT_EQ(project->currentSheet(), 3);
  EXPECT_EQ(report.currentSheet(), 1);
  const workbook::PageSetup& q = project->pageSetup(2);
  EXPECT_EQ(q.header, "H");
  EXPECT_EQ(q.footer, "F");
  EXPECT_EQ(q.marginLeft, 0.5);
  EXPECT_TRUE(q.landscape);
  EXPECT_TRUE(q.fitToPages);
  EXPECT_EQ(q.pagesWide, 2);
  EXPECT_FALSE(q.switch36);
  EXPECT_FALSE(q.switch39);
  EXPECT_EQ(q.printArea, "");
  EXPECT_EQ(project->pageSetup(3).header, "&A");  // beyond the report's sheets: untouched
}

// Every design-parameter name resolves in the built-in project data, and the quiet reading the
// status bar uses gives the book's values, 0 for a book without the names, and no message.
TEST(DesignParameters, NamesResolveAndTheQuietReadingNeverSpeaks) {
  ui::RecordingMessages msgs;
  auto book = BuildWindDataBook(false);
  using namespace cells;
  for (const char* name : {kSystem,       kStructure,     kFigure,          kTable,
                           kGustType,     kUseSimplified, kSimplifiedAngle, kWindSpeed,
                           kCategory,     kExposure,      kMeanSeaLevel,    kKd,
                           kKdApplies,    kHeight,        kWidth,           kDepth,
                           kFrequency,    kDamping,       kInterval,        kHillType,
                           kHillHeight,   kHillLh,        kHillX,           kEnclosure,
                           kComputeRi,    kOpeningArea,   kInternalVolume,  kUseQiAtZ,
                           kQiHeight,     kFreeRoofType,  kNote5Applies,    kDimensionA,
                           kPressureUnit, kForceUnit,     kMomentUnit,      kUseMinWindPressure}) {
    int s = 0, r = 0, c = 0;
    EXPECT_TRUE(ResolveNamedCell(*book, name, s, r, c)) << name;
  }
  SetNamedSingle(*book, kWindSpeed, 115, msgs);
  SetNamedInteger(*book, kUseSimplified, 1, msgs);
  SetNamedInteger(*book, kExposure, 3, msgs);
  const DesignParameters p = ReadDesignParametersQuietly(*book);
  EXPECT_EQ(p.windSpeed, 115.0f);
  EXPECT_TRUE(p.useSimplified);
  EXPECT_EQ(p.exposure, 3);
  EXPECT_EQ(p.category, GetNamedInteger(*book, kCategory, msgs));

  Book empty("Empty", false);
  const DesignParameters none = ReadDesignParametersQuietly(empty);
  EXPECT_EQ(none.windSpeed, 0.0f);
  EXPECT_FALSE(none.useSimplified);
  EXPECT_TRUE(msgs.records.empty());
}
