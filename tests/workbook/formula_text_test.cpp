// Formulas written as text into many cells: a text whose relative form was parsed before is
// not parsed again, so what a cell reads and shows must be exactly what parsing its text in
// that cell gives, whatever else was written before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "workbook/book.h"

using namespace tolvane::workbook;

namespace {

std::unique_ptr<Book> makeBook() {
  auto b = std::make_unique<Book>("Texts", false);
  b->addSheet("Data");
  b->addSheet("A1");  // sheets named like cells
  b->addSheet("A2");
  b->setNumber(3, 2, 2, 1.5);
  b->setNumber(4, 3, 2, 2.5);
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 4; ++c) {
      b->setNumber(1, r, c, r * 10 + c);
      b->setNumber(2, r, c, -r * 100 - c);
    }
  b->defineName("Order", 1, 1, 1);
  return b;
}

struct Written {
  bool parsed = false;
  std::string text;
  Value value;
};

Written write(Book& b, int row, int col, const std::string& formula) {
  Written w;
  try {
    b.setFormula(1, row, col, formula);
  } catch (const WorkbookError&) {
    return w;
  }
  w.parsed = true;
  w.text = b.formulaText(1, row, col);
  w.value = b.value(1, row, col);
  return w;
}

}  // namespace

// Each text is written into one book at many cells, and into a new book per cell, where it is
// certainly parsed: both must give the same formula text (the same tree) and the same value.
// Then each text as it reads when copied from its first cell to the others (the text a table
// written row by row repeats) is written there: it must read as the copy does. Texts that
// differ only in a $ or a name that looks like a cell would be confused by a careless reading.
TEST(FormulaText, EachCellReadsWhatItsTextSays) {
  const std::vector<std::string> texts = {
      "=A1+B2*2",
      "=$A$1+A$1+$A1",
      "=a1+b$2",
      "=B$3*2",
      "=B4*2",
      "=$C3-1",
      "=D3-1",
      "=SUM(A1:B3)",
      "=A1:A1",
      "=Data!A1+Data!$B$2",
      "='Data'!A1:B2",
      "=Data!A1:Data!B2",
      "=LOG10(A2)",
      "=X1(2)",
      "=\"A1\"&A1",
      "=\"a\"\"A1\"\"\"&B1",
      "=1E5+E5",
      "=1.5E+3*A2",
      "=.5*B1",
      "=2E-1+C3",
      "=#N/A",
      "=IFERROR(A1/0,#DIV/0!)",
      "=A1 + B1",
      "=MAX(A1, B2)",
      "=TRUE+A1",
      "=R1C1+1",
      "=Order+1",
      "=IV1+A1",
      "=IW1",
      "=A1!B2",
      "='It''s'!A1",
      "=A1%",
      "=-A1^2",
      "=A1<>B1",
      "=(A1)",
      "=IF(A1,,B1)",
      "=[Other]Sheet1!A1+[Other]Name",
      "=[Other]Sheet1!A1:B2",
      "=[Other]A1!B2",
      "=A1+",
      "=\"A1",
      "='Data!A1",
      "=SUM(A1:)",
      "=A1:2",
      "=1A1",
      "=#BAD!",
      "=A1\x01",
      // Words the scan must read whole: more than three letters, more than eight digits,
      // a row past the last one, a '.' or '?' inside, and a NUL inside a string or outside.
      "=ABCD1+A1",
      "=A1B2+XFD1+AAAAAAAAA1",
      "=$A$1$+A$$1+$$A1",
      "=Sheet1!A1+B1",
      "=IV3+AB2+ABC1",
      "=A123456789+A12345678",
      "=A1048576+A1048577",
      "=A1.5+A1?",
      "=_A1+\\A1",
      "=$X$1(2)",
      "=X1 (2)",
      "=#REF!+A1",
      "=\"\"\"\"&A2",
      "=\"A1\"\"",
      std::string("=\"a\0b\"&A1", 10),
      std::string("=A1+\0B1", 7),
  };
  const int cells[][2] = {{1, 6}, {2, 6}, {2, 8}, {13, 5}, {20, 2}, {300, 26}, {5000, 4}, {3, 256}};
  auto shared = makeBook();
  for (const auto& text : texts)
    for (const auto& cell : cells) {
      auto fresh = makeBook();
      const Written want = write(*fresh, cell[0], cell[1], text);
      const Written got = write(*shared, cell[0], cell[1], text);
      const std::string where = text + " in " + Book::formatRef(cell[0], cell[1]);
      EXPECT_EQ(got.parsed, want.parsed) << where;
      EXPECT_EQ(got.text, want.text) << where;
      EXPECT_EQ(got.value, want.value) << where;
    }
  auto rows = makeBook();
  for (const auto& text : texts) {
    auto copied = makeBook();
    if (!write(*copied, cells[0][0], cells[0][1], text).parsed) continue;
    auto block = copied->copyBlock(1, cells[0][0], cells[0][1], cells[0][0], cells[0][1]);
    for (const auto& cell : cells) {
      copied->pasteBlock(1, cell[0], cell[1], *block);
      const std::string shifted = "=" + copied->formulaText(1, cell[0], cell[1]);
      if (shifted.find("#REF!") != std::string::npos) continue;  // moved off the sheet
      const Written got = write(*rows, cell[0], cell[1], shifted);
      const std::string where = shifted + " in " + Book::formatRef(cell[0], cell[1]);
      EXPECT_TRUE(got.parsed) << where;
      EXPECT_EQ("=" + got.text, shifted) << where;
      EXPECT_EQ(got.value, copied->value(1, cell[0], cell[1])) << where;
    }
  }
}

// Pairs of texts written one row apart that a careless reading would take for one relative
// formula: a $, or a word that looks like a cell but names a sheet, a function or a book, or
// sits in a string or a number.
TEST(FormulaText, TextsThatOnlyLookAlikeAreReadapart) {
  const char* pairs[][2] = {
      {"=A$2", "=A3"},          {"=X1(2)", "=X2(2)"},         {"=A1!B2", "=A2!B3"},
      {"='A1'!B2", "='A2'!B3"}, {"=\"A1\"&A1", "=\"A2\"&A2"}, {"=[A1]Sheet1!B2", "=[A2]Sheet1!B3"},
      {"=1E1+B2", "=1E2+B3"},   {"=A1B2", "=A2B2"},
  };
  auto shared = makeBook();
  for (const auto& pair : pairs)
    for (int i = 0; i < 2; ++i) {
      auto fresh = makeBook();
      const Written want = write(*fresh, 1 + i, 6, pair[i]);
      const Written got = write(*shared, 1 + i, 6, pair[i]);
      EXPECT_TRUE(want.parsed) << pair[i];
      EXPECT_EQ(got.text, want.text) << pair[i];
      EXPECT_EQ(got.value, want.value) << pair[i];
    }
}

// A column written row by row mostly repeats its last text with the relative rows moved on,
// which is recognised without reading the text again: every text written into a column must
// still read as it does in a new book, whether it is such a repetition or only looks like one
// (a row not moved, moved by another count, or absolute; a digit replaced by another character;
// a row moved past the last; anything else changed; two columns written in turn).
TEST(FormulaText, AColumnWrittenRowByRowReadsEachText) {
  struct Step {
    int row, col;
    const char* text;
  };
  const std::vector<std::vector<Step>> columns = {
      {{1, 6, "=A1+B2*2"},
       {2, 6, "=A2+B3*2"},
       {3, 6, "=A3+B3*2"},
       {4, 6, "=A4+B5*2"},
       {5, 6, "=A5+B6*3"},
       {6, 6, "=C6+B7*3"},
       {7, 6, "=C7+B8*3"}},
      {{8, 7, "=A8+$B$8"}, {9, 7, "=A9+$B$9"}, {10, 7, "=A10+$B$10"}, {11, 7, "=A11+$B$10"}},
      {{8, 7, "=A8+B$8*2"}, {9, 7, "=A9+B$9*2"}, {10, 7, "=A9+B$8*2"}},
      {{1, 8, "=SUM(A1:B2)-C1"},
       {3, 8, "=SUM(A3:B4)-C3"},
       {2, 8, "=SUM(A2:B3)-C2"},
       {2, 8, "=SUM(A2:B3)-C2"},
       {4, 8, "=SUM(A4:B5)-C3"}},
      {{5, 9, "=A05+1+B5"}, {6, 9, "=A06+1+B6"}, {7, 9, "=A0007+1+B7"}, {8, 9, "=A0008+1+B8"}},
      {{12, 10, "=A12*B12+1"},
       {20, 10, "=A20*B1:+1"},
       {21, 10, "=A21*B1%+1"},
       {22, 10, "=A22*B22+1"},
       {23, 10, "=A23*B23 +1"}},
      {{1048575, 11, "=A1048576+B1"}, {1048576, 11, "=A1048577+B2"}},
      {{1048574, 11, "=A1048575+B1"}, {1048575, 11, "=A1048576+B2"}},
      {{2, 12, "=\"A1\"&A2&B2"}, {3, 12, "=\"A2\"&A3&B3"}, {4, 12, "=\"A2\"&A4&B4"}},
      {{2, 13, "=Data!A1+A2"}, {3, 13, "=Data!A2+A3"}, {4, 13, "=Data!A3+A4"}},
      {{2, 14, "=1E1+B2+C2"}, {3, 14, "=1E2+B3+C3"}, {4, 14, "=1E2+B4+C4"}},
      {{9, 15, "=IFERROR(A9/0,#DIV/0!)"},
       {10, 15, "=IFERROR(A10/0,#DIV/0!)"},
       {11, 15, "=IFERROR(A11/0,#DIV/0!)"}},
      {{1, 16, "=A1*2+B1"}, {2, 32, "=A2*2+B2"}, {3, 16, "=A3*2+B3"}, {4, 32, "=A4*2+B4"}},
      {{1, 17, "=A1+B1*2"}, {2, 17, "=A2+B2*2"}, {3, 17, "=A3+B3*2"}},
      {{1, 18, "=MAX(A1,B1)+SUM(C1:D1)*2+E1"}, {2, 18, "=MIN(A2,B2)+SUM(C2:D2)*2+E2"}},
      {{249, 18, "=B5*A249"}, {495, 18, "=B+*A495"}},    // '+' after '0'-'9' reads as 251
      {{12, 19, "=A12+B12*2"}, {13, 19, "=A13+B23*2"}},  // the same last digit
      {{1, 256, "=A1*2+IU1"}, {2, 256, "=A2*2+IU2"}, {3, 256, "=A3*2+IU3"}},
  };
  auto shared = makeBook();
  for (const auto& column : columns)
    for (const Step& step : column) {
      auto fresh = makeBook();
      const Written want = write(*fresh, step.row, step.col, step.text);
      const Written got = write(*shared, step.row, step.col, step.text);
      const std::string where =
          std::string(step.text) + " in " + Book::formatRef(step.row, step.col);
      EXPECT_EQ(got.parsed, want.parsed) << where;
      EXPECT_EQ(got.text, want.text) << where;
      EXPECT_EQ(got.value, want.value) << where;
    }
}

// A text names sheets by name: once the sheets change, the same text is read afresh.
TEST(FormulaText, SheetNamesAreReadAgainAfterTheSheetsChange) {
  Book b("Sheets", false);
  b.setFormula(1, 2, 1, "=Later!A1");
  EXPECT_EQ(b.formulaText(1, 2, 1), "#REF!");
  const int later = b.addSheet("Later");
  b.setNumber(later, 2, 1, 7);
  b.setFormula(1, 3, 1, "=Later!A2");  // the same relative text one row down
  EXPECT_EQ(b.formulaText(1, 3, 1), "Later!A2");
  EXPECT_EQ(b.value(1, 3, 1), Value(7.0));
  b.setSheetName(later, "Renamed");
  b.addSheet("Later");
  b.setFormula(1, 4, 1, "=Later!A3");
  EXPECT_EQ(b.formulaText(1, 4, 1), "Later!A3");
  EXPECT_EQ(b.value(1, 4, 1), Value(0.0));
  EXPECT_EQ(b.formulaText(1, 3, 1), "Renamed!A2");
}

// Rows typed alike share one tree: whatever then happens to one row (edited, its inputs
// changed, a cycle through it broken) must leave the others reading their own text, and what
// the shared tree names (an absolute cell, another sheet, another book, a name) must move for
// every row together when that changes.
TEST(FormulaText, RowsTypedAlikeStayApartWhenOneChanges) {
  Book other("Other");
  other.setNumber(1, 1, 1, 1000);
  Book b("Rows", false);
  const int data = b.addSheet("Data");
  b.defineName("Scale", 1, 1, 2);
  b.setNumber(1, 1, 2, 2);  // B1 = Scale
  for (int r = 2; r <= 5; ++r) {
    b.setNumber(1, r, 1, r);            // A
    b.setNumber(data, r, 1, 10.0 * r);  // Data!A
    const std::string s = std::to_string(r);
    b.setFormula(1, r, 6, "=A" + s + "*Scale+$B$1+Data!A" + s + "+[Other]Sheet1!$A$1");
    b.setFormula(1, r, 7, "=1/(A" + s + "-3)");  // row 3 divides by zero
    b.setFormula(1, r, 8, "=H" + s + "+1");      // every row a cycle of its own
  }
  // 2r + 2 + 10r + 1000
  auto f = [](int r) { return Value(12.0 * r + 1002); };
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(b.value(1, r, 6), f(r)) << r;
    EXPECT_EQ(b.value(1, r, 7), r == 3 ? Value(ErrorCode::Div0) : Value(1.0 / (r - 3))) << r;
    EXPECT_EQ(b.value(1, r, 8), Value(ErrorCode::Ref)) << r;
  }
  b.setFormula(1, 3, 6, "=A3*3");
  b.setNumber(1, 4, 1, 3);  // row 4 now divides by zero, row 3 still does
  b.setNumber(1, 5, 8, 7);  // row 5's cycle broken
  EXPECT_EQ(b.formulaText(1, 2, 6), "A2*Scale+$B$1+Data!A2+[Other]Sheet1!$A$1");
  EXPECT_EQ(b.formulaText(1, 3, 6), "A3*3");
  EXPECT_EQ(b.formulaText(1, 4, 6), "A4*Scale+$B$1+Data!A4+[Other]Sheet1!$A$1");
  EXPECT_EQ(b.value(1, 2, 6), f(2));
  EXPECT_EQ(b.value(1, 3, 6), Value(9.0));
  EXPECT_EQ(b.value(1, 4, 6), Value(2 * 3 + 2 + 40 + 1000.0));
  EXPECT_EQ(b.value(1, 3, 7), Value(ErrorCode::Div0));
  EXPECT_EQ(b.value(1, 4, 7), Value(ErrorCode::Div0));
  EXPECT_EQ(b.value(1, 5, 7), Value(0.5));
  EXPECT_EQ(b.value(1, 4, 8), Value(ErrorCode::Ref));
  EXPECT_EQ(b.value(1, 5, 8), Value(7.0));
  // What the shared tree names changes for every row that shares it.
  b.setNumber(1, 1, 2, 5);
  other.setNumber(1, 1, 1, 2000);
  EXPECT_EQ(b.value(1, 2, 6), Value(2 * 5 + 5 + 20 + 2000.0));
  EXPECT_EQ(b.value(1, 5, 6), Value(5 * 5 + 5 + 50 + 2000.0));
  b.setSheetName(data, "Inputs");
  EXPECT_EQ(b.formulaText(1, 5, 6), "A5*Scale+$B$1+Inputs!A5+[Other]Sheet1!$A$1");
  b.deleteSheets(data, data);
  EXPECT_EQ(b.formulaText(1, 2, 6), "A2*Scale+$B$1+#REF!+[Other]Sheet1!$A$1");
  EXPECT_EQ(b.value(1, 4, 6), Value(ErrorCode::Ref));
  EXPECT_EQ(b.value(1, 3, 6), Value(9.0));
}
