// Books, sheets, cells, names and the basic formula paths.

#include <gtest/gtest.h>

#include "workbook/book.h"
#include "workbook/current_sheet_calls.h"
#include "workbook/registry.h"

using namespace tolvane::workbook;

namespace {

// The current sheet's selection as the grid shows it: "B3", "A1:B9".
std::string SelectionOf(const Book& book) {
  // Book::formatRange writes a single-cell range as one address, so the names test reads "B5"
  // after selecting a named cell.
  const CellRange r = book.selection(book.currentSheet());
  return Book::formatRange(r.row1, r.col1, r.row2, r.col2);
}

}  // namespace

TEST(BookCore, CellsOfEveryKindReadBack) {
  Book b("CoreBook", false);
  b.setNumber(1, 1, 1, 2.5);
  b.setText(1, 1, 2, "wind");
  b.setBoolean(1, 1, 3, true);
  b.setError(1, 1, 4, ErrorCode::NA);
  // setEntry reads text as a user types it: " 1,234.5 " becomes the number 1234.5, "12 ft" stays
  // text, a leading '=' makes a formula and a leading apostrophe keeps "0012" as text without the
  // apostrophe.
  b.setEntry(1, 2, 1, " 1,234.5 ");
  b.setEntry(1, 2, 2, "12 ft");
  b.setEntry(1, 2, 3, "=A1*2");
  b.setEntry(1, 3, 1, "'0012");
  EXPECT_EQ(b.value(1, 1, 1), Value(2.5));
  EXPECT_EQ(b.value(1, 1, 2), Value("wind"));
  EXPECT_EQ(b.value(1, 1, 3), Value(true));
  EXPECT_EQ(b.value(1, 1, 4), Value(ErrorCode::NA));
  EXPECT_EQ(b.value(1, 2, 1), Value(1234.5));
  EXPECT_EQ(b.value(1, 2, 2), Value("12 ft"));
  // A1 holds 2.5, so =A1*2 gives 5.
  EXPECT_EQ(b.value(1, 2, 3), Value(5.0));
  EXPECT_EQ(b.value(1, 3, 1), Value("0012"));
  // formulaText drops the '=' that entryText keeps, and a plain number cell has no formula text.
  EXPECT_EQ(b.formulaText(1, 2, 3), "A1*2");
  EXPECT_EQ(b.entryText(1, 2, 3), "=A1*2");
  EXPECT_EQ(b.formulaText(1, 1, 1), "");
  EXPECT_EQ(b.cellType(1, 1, 2), ValueType::Text);
  EXPECT_EQ(b.cellType(1, 9, 9), ValueType::Empty);
  // The extents come from different cells: row 3 from A3, column 4 from D1.
  EXPECT_EQ(b.lastUsedRow(1), 3);
  EXPECT_EQ(b.lastUsedCol(1), 4);
  // automatic recalculation
  b.setNumber(1, 1, 1, 10);
  // Setting A1 to 10 recalculates C2 to 20 with no explicit call.
  EXPECT_EQ(b.value(1, 2, 3), Value(20.0));
  // Rows are 1-based and only sheet 1 exists, so row 0 and sheet 2 both throw, as does a formula
  // that does not parse.
  EXPECT_THROW(b.setFormula(1, 1, 1, "=1+"), WorkbookError);
  EXPECT_THROW(b.value(1, 0, 1), WorkbookError);
  EXPECT_THROW(b.value(2, 1, 1), WorkbookError);
}

// Values own their texts: copies are independent, a moved value leaves an empty one, and a
// column that grows many times (its cells moved each time) keeps every kind of value.
TEST(BookCore, ValuesKeepTheirKindThroughCopiesMovesAndGrowingColumns) {
  const std::string longText(100, 'w');
  Value a(longText), b = a;
  EXPECT_EQ(a, b);
  b = Value("short");
  EXPECT_EQ(a.asText(), longText);
  Value c = std::move(a);
  EXPECT_TRUE(a.isEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is empty
  EXPECT_EQ(c.asText(), longText);
  // Self-assignment must keep the owned text.
  c = c;  // NOLINT(misc-redundant-expression)
  EXPECT_EQ(c.asText(), longText);
  // Assigning each non-text kind over a text value replaces the text entirely.
  for (const Value& v : {Value(1.5), Value(true), Value(ErrorCode::Div0), Value()}) {
    Value t("text before");
    t = v;
    EXPECT_EQ(t, v);
    EXPECT_NE(t, Value("text before"));
  }
  // Equality compares the kind as well as the content, so 0, false, "" and empty all differ.
  EXPECT_NE(Value(0.0), Value(false));
  EXPECT_NE(Value(0.0), Value());
  EXPECT_NE(Value(""), Value());
  EXPECT_EQ(Value(ErrorCode::NA).asError(), ErrorCode::NA);
  EXPECT_EQ(Value(2.0).asText(), "");

  Book book("GrowingColumn", false);
  const int n = 3000;
  // Five kinds cycle by row; of the text rows, odd ones (1, 11, 21…) carry the 100-character text
  // and even ones don't.
  auto expected = [&](int r) -> Value {
    switch (r % 5) {
      case 0:
        return r * 0.5;
      case 1:
        return "row " + std::to_string(r) + (r % 2 ? longText : "");
      case 2:
        return r % 3 == 0;
      case 3:
        return ErrorCode::Ref;
      default:
        return {};
    }
  };
  for (int r = 1; r <= n; ++r) {
    const Value v = expected(r);
    // The empty kind falls through every branch, so its cell is left unset.
    if (v.isText())
      book.setText(1, r, 1, v.asText());
    else if (v.isNumber())
      book.setNumber(1, r, 1, v.asNumber());
    else if (v.isBoolean())
      book.setBoolean(1, r, 1, v.asBoolean());
    else if (v.isError())
      book.setError(1, r, 1, v.asError());
    book.setFormula(1, r, 2, "=A" + std::to_string(r));
  }
  for (int r = 1; r <= n; ++r) {
    const Value v = expected(r);
    ASSERT_EQ(book.value(1, r, 1), v) << r;
    // A formula that reads an empty cell yields 0, while text, booleans and errors pass through
    // unchanged.
    ASSERT_EQ(book.value(1, r, 2), v.isEmpty() ? Value(0.0) : v) << r;
  }
}

TEST(BookCore, SheetsAddRenameDelete) {
  Book b("Sheets", false);
  EXPECT_EQ(b.sheetCount(), 1);
  EXPECT_EQ(b.addSheet(), 2);
  EXPECT_EQ(b.sheetName(2), "Sheet2");
  b.addSheet("Page 1");
  // Sheet lookup ignores case and gives 0 for an unknown name.
  EXPECT_EQ(b.sheetIndex("page 1"), 3);
  EXPECT_EQ(b.sheetIndex("nope"), 0);
  b.setNumber(3, 23, 3, 7);
  b.setFormula(1, 1, 1, "='Page 1'!C23+1");
  EXPECT_EQ(b.value(1, 1, 1), Value(8.0));
  b.setSheetName(3, "Loads");
  // Renaming the sheet rewrites formulas that point at it, and the new name needs no quotes.
  EXPECT_EQ(b.formulaText(1, 1, 1), "Loads!C23+1");
  EXPECT_EQ(b.value(1, 1, 1), Value(8.0));
  // A name that differs from an existing one only in case is refused.
  EXPECT_THROW(b.setSheetName(2, "loads"), WorkbookError);
  b.deleteSheets(3, 3);
  EXPECT_EQ(b.value(1, 1, 1), Value(ErrorCode::Ref));
  // Deleting the sheet turns the reference into #REF! in both the value and the formula text.
  EXPECT_EQ(b.formulaText(1, 1, 1), "#REF!+1");
  // Sheets 1 and 2 are all that remain, so deleting both throws.
  EXPECT_THROW(b.deleteSheets(1, 2), WorkbookError);
}

TEST(BookCore, NamesAreCaseInsensitiveAndIgnoreSheetQualifier) {
  Book b("Names", false);
  CurrentSheetCalls calls(b);
  b.addSheet();
  b.setNumber(2, 5, 2, 3);
  b.defineName("Exposure", 2, 5, 2);
  b.setFormula(1, 1, 1, "=exposure+1");
  // The Sheet1! qualifier is ignored and the name still resolves to Sheet2!B5, giving 3 × 2 = 6.
  b.setFormula(1, 1, 2, "=Sheet1!EXPOSURE*2");
  b.setFormula(1, 1, 3, "=Undefined+1");
  EXPECT_EQ(b.value(1, 1, 1), Value(4.0));
  EXPECT_EQ(b.value(1, 1, 2), Value(6.0));
  EXPECT_EQ(b.value(1, 1, 3), Value(ErrorCode::Name));
  EXPECT_EQ(b.nameRefText("EXPOSURE"), "Sheet2!$B$5");
  EXPECT_EQ(b.definedNameCount(), 1);
  EXPECT_EQ(b.definedNameByIndex(1), "Exposure");
  // Selecting by name switches the current sheet to the name's sheet and selects its cell.
  calls.SelectionText("exposure");
  EXPECT_EQ(b.currentSheet(), 2);
  EXPECT_EQ(calls.SelStartRow(), 5);
  EXPECT_EQ(calls.SelStartCol(), 2);
  EXPECT_EQ(SelectionOf(b), "B5");
  EXPECT_THROW(calls.SelectionText("NotAName"), WorkbookError);
}

TEST(BookCore, ExternalReferencesFollowTheOtherBook) {
  Book data("WindData");
  data.setNumber(1, 1, 2, 90);
  data.defineName("WindSpeed", 1, 1, 2);
  Book report("Report", false);
  // The book name in brackets matches case-insensitively and is read live: changing WindData's B1
  // changes the report, and unregistering WindData gives #REF!.
  report.setFormula(1, 1, 1, "=[WindData]Sheet1!WindSpeed*2");
  report.setFormula(1, 1, 2, "=[winddata]Sheet1!B1+1");
  EXPECT_EQ(report.value(1, 1, 1), Value(180.0));
  EXPECT_EQ(report.value(1, 1, 2), Value(91.0));
  data.setNumber(1, 1, 2, 100);
  EXPECT_EQ(report.value(1, 1, 1), Value(200.0));
  data.setRegistered(false);
  EXPECT_EQ(report.value(1, 1, 1), Value(ErrorCode::Ref));
}
