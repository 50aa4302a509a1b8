// Editing operations: fill down, pasted text, clearing, block copy between books, sheet
// deletion, the clone, selection state, page setup and drop-downs.

#include <gtest/gtest.h>

#include "workbook/book.h"
#include "workbook/current_sheet_calls.h"

using namespace tolvane::workbook;

namespace {

// The current sheet's selection as the grid shows it: "B3", "A1:B9".
std::string SelectionOf(const Book& book) {
  // The range's corners go to formatRange; a single-cell range prints as one reference ("C5") and
  // a larger one as "B2:C4", as the Selection test expects.
  const CellRange r = book.selection(book.currentSheet());
  return Book::formatRange(r.row1, r.col1, r.row2, r.col2);
}

}  // namespace

TEST(FillDown, RelativeReferencesFollowAndFixedPartsStay) {
  Book b("Fill", false);
  CurrentSheetCalls calls(b);
  b.addSheet("Data");
  for (int r = 1; r <= 6; ++r) {
    b.setNumber(1, r, 1, r);
    b.setNumber(2, r, 3, 100 * r);
  }
  b.setNumber(1, 1, 2, 1000);
  b.setFormula(1, 2, 4, "=A1+$B$1+Data!C2+A$1+$A2");
  b.setNumberFormat(1, 2, 4, 2, 4, "0.00");
  // Selects D2:D6 on sheet 1, so FillDown through CurrentSheetCalls copies D2 into D3..D6 from the
  // current sheet's selection.
  b.setSelection(1, 2, 4, 6, 4);
  calls.FillDown();
  // Row 6 is four rows below D2: A1→A5, Data!C2→C6 and $A2→$A6 move, while $B$1 and A$1 keep their
  // fixed rows.
  EXPECT_EQ(b.formulaText(1, 6, 4), "A5+$B$1+Data!C6+A$1+$A6");
  // A5 = 5, $B$1 = 1000, Data!C6 = 100*6 = 600, A$1 = 1 and $A6 = 6, which sum to 1612.
  EXPECT_EQ(b.value(1, 6, 4), Value(5 + 1000 + 600 + 1 + 6.0));
  // The "0.00" format set on D2 is copied with the formula, so 1612 shows as "1612.00".
  EXPECT_EQ(b.shownText(1, 6, 4), "1612.00");
  // A reference filled off the top of the sheet becomes #REF!.
  b.setFormula(1, 1, 5, "=A1");
  b.setFormula(1, 3, 6, "=E1");
  // F3 holds =E1; filled one row down into F4, the reference becomes E2.
  b.fillDown(1, 3, 6, 4, 6);
  EXPECT_EQ(b.formulaText(1, 4, 6), "E2");
  b.setFormula(1, 5, 7, "=G4");
  b.setFormula(1, 1, 7, "=G1048576");
  // G1 holds =G1048576; filling it one row down moves that reference one row past it, and the
  // expected result is #REF! both as text and as value.
  b.fillDown(1, 1, 7, 2, 7);
  EXPECT_EQ(b.formulaText(1, 2, 7), "#REF!");
  EXPECT_EQ(b.value(1, 2, 7), Value(ErrorCode::Ref));
  // Constants and empties are copied too.
  b.setText(1, 10, 1, "x");
  // The block A10:B12 takes row 10's contents: A10's text reaches A12, and the empty B10 is copied
  // as empty.
  b.fillDown(1, 10, 1, 12, 2);
  EXPECT_EQ(b.value(1, 12, 1), Value("x"));
}

TEST(ClipText, TabAndLineSeparatedTextWithNumbers) {
  Book b("Clip", false);
  // Lines split on "\r\n" or "\n" and fields on tabs. " 3 " is read as the number 3, an empty
  // field leaves its cell empty, TRUE becomes a Boolean and "=B2*2" a formula (1*2 = 2). The
  // trailing line break adds no row, so rows 2..5 are used.
  b.pasteText(1, 2, 2, "1\t2.5\r\nabc\t 3 \r\n\tTRUE\n=B2*2\r\n");
  EXPECT_EQ(b.value(1, 2, 2), Value(1.0));
  EXPECT_EQ(b.value(1, 2, 3), Value(2.5));
  EXPECT_EQ(b.value(1, 3, 2), Value("abc"));
  EXPECT_EQ(b.value(1, 3, 3), Value(3.0));
  EXPECT_EQ(b.value(1, 4, 2), Value());
  EXPECT_EQ(b.value(1, 4, 3), Value(true));
  EXPECT_EQ(b.value(1, 5, 2), Value(2.0));
  EXPECT_EQ(b.lastUsedRow(1), 5);
  // Copying back joins fields with tabs and rows with "\r\n", has no line break at the end, and
  // writes the cell's value, so " 3 " comes back as "3".
  EXPECT_EQ(b.rangeText(1, 2, 2, 3, 3), "1\t2.5\r\nabc\t3");
}

TEST(ClearRange, KindsClearWhatTheySay) {
  Book b("Clear", false);
  CurrentSheetCalls calls(b);
  auto fill = [&] {
    b.setNumber(1, 1, 1, 1.5);
    b.setNumberFormat(1, 1, 1, 1, 1, "0.00");
  };
  fill();
  // Values clears only the content: the cell keeps its "0.00" format.
  b.clearRange(1, 1, 1, 1, 1, ClearKind::Values);
  EXPECT_TRUE(b.value(1, 1, 1).isEmpty());
  EXPECT_EQ(b.numberFormat(1, 1, 1), "0.00");
  fill();
  // Formats clears only the format, back to "General", and leaves 1.5 in place.
  b.clearRange(1, 1, 1, 1, 1, ClearKind::Formats);
  EXPECT_EQ(b.value(1, 1, 1), Value(1.5));
  EXPECT_EQ(b.numberFormat(1, 1, 1), "General");
  fill();
  // The selection A1:B1200 reaches well past the used cells; after both ClearRange calls through
  // it, no row is left in use.
  calls.SelectionText("A1:B1200");
  calls.ClearRange(3);
  EXPECT_TRUE(b.value(1, 1, 1).isEmpty());
  calls.ClearRange(1);
  EXPECT_EQ(b.numberFormat(1, 1, 1), "General");
  EXPECT_EQ(b.lastUsedRow(1), 0);
}

TEST(CopyPaste, BlocksMoveBetweenBooksWithTheirFormulas) {
  Book src("CopySrc", false);
  CurrentSheetCalls srcCalls(src);
  src.addSheet("Loads");
  src.setNumber(1, 1, 1, 4);
  src.setFormula(1, 1, 2, "=A1*2");
  src.setFormula(1, 2, 2, "=Loads!A1+$A$1");
  src.setNumberFormat(1, 1, 2, 1, 2, "0.000");
  // The block is A1:B2 on sheet 1, copied from the selection on the next line.
  src.setSelection(1, 1, 1, 2, 2);
  srcCalls.CopySelection();

  Book dst("CopyDst", false);
  CurrentSheetCalls dstCalls(dst);
  dst.setSelection(1, 11, 3, 12, 4);
  // The paste lands at C11, ten rows down and two columns right: B1's =A1*2 becomes D11's =C11*2,
  // which gives 4*2 = 8 with the copied "0.000" format.
  dstCalls.PasteToSelection();
  EXPECT_EQ(dst.formulaText(1, 11, 4), "C11*2");
  EXPECT_EQ(dst.value(1, 11, 4), Value(8.0));
  EXPECT_EQ(dst.shownText(1, 11, 4), "8.000");
  // No sheet "Loads" here: that reference is broken, the absolute one stays.
  EXPECT_EQ(dst.formulaText(1, 12, 4), "#REF!+$A$1");
  // Within a book the trees are shared and references move with the block.
  src.setSelection(1, 5, 1, 5, 1);
  // A single-cell selection at A5 takes the whole block there, so B1's formula lands in B5 four
  // rows down as =A5*2.
  srcCalls.PasteToSelection();
  EXPECT_EQ(src.formulaText(1, 5, 2), "A5*2");
  // A selection twice the block's height repeats it.
  dst.setSelection(1, 21, 1, 24, 2);
  // The selection A21:B24 is four rows high and the block two, so the block is pasted twice; B23
  // starts the second copy and reads A23.
  dstCalls.PasteToSelection();
  EXPECT_EQ(dst.formulaText(1, 23, 2), "A23*2");
}

TEST(CopyPaste, ABlockCopiedBeforeTheContentsWereSwappedKeepsItsSheets) {
  // After the contents are exchanged (a file read in its place), a block copied earlier no
  // longer belongs to this book: its sheet references resolve by name, not by the old sheets.
  Book b("SwapPaste", false);
  b.addSheet("Data");
  b.setNumber(2, 1, 1, 5);
  b.setFormula(1, 1, 1, "=Data!$A$1*2");
  // Copied while b still holds the sheet named Data, whose A1 is 5.
  auto block = b.copyBlock(1, 1, 1, 1, 1);
  Book read("SwapPaste", false);
  read.addSheet("Other");
  read.setNumber(2, 1, 1, 99);
  // After the swap, b holds the contents built in read, where sheet 2 is named Other; read holds
  // the old contents with Data.
  b.swapContents(read);
  b.pasteBlock(1, 3, 1, *block);
  // Pasted into the new contents, Data!$A$1 finds no sheet of that name and becomes #REF!.
  EXPECT_EQ(b.formulaText(1, 3, 1), "#REF!*2");
  EXPECT_EQ(b.value(1, 3, 1), Value(ErrorCode::Ref));
  // The old contents, now in the other book, still paste as the same book.
  read.pasteBlock(1, 3, 1, *block);
  // read now holds the contents the block came from, so Data!$A$1 still resolves: 5*2 = 10.
  EXPECT_EQ(read.value(1, 3, 1), Value(10.0));
}

TEST(CopyPaste, ReferencesMovedOffTheSheetReadAsRefErrors) {
  // Pasted above its rows, a relative reference points before row 1: it shows #REF! (and
  // the formula text parses again), for cells of this book and of another one alike.
  Book b("OffTheSheet", false);
  b.setFormula(1, 5, 2, "=A1*2");
  b.setFormula(1, 5, 3, "=[OffTheSheetData]Sheet1!A1*2");
  b.setFormula(1, 5, 4, "=SUM([OffTheSheetData]Sheet1!A1:A3)");
  auto block = b.copyBlock(1, 5, 2, 5, 4);
  // The block moves from row 5 to row 2, three rows up, so A1 would point at row -2, and the
  // external A1:A3 likewise.
  b.pasteBlock(1, 2, 2, *block);
  for (int c = 2; c <= 4; ++c) {
    const std::string text = b.formulaText(1, 2, c);
    EXPECT_NE(text.find("#REF!"), std::string::npos) << text;
    EXPECT_EQ(b.value(1, 2, c), Value(ErrorCode::Ref)) << text;
    // The #REF! text must be accepted again as a formula without throwing.
    EXPECT_NO_THROW(b.setFormula(1, 3, c, text)) << text;
  }
}

TEST(Sheets, DeleteSheetsBreaksReferencesAndKeepsTheRest) {
  Book b("DelSheets", false);
  b.addSheet("Two");
  b.addSheet("Three");
  b.setNumber(3, 1, 1, 9);
  b.setNumber(1, 1, 1, 1);
  b.setFormula(3, 2, 1, "=Sheet1!A1+A1");
  b.setFormula(1, 2, 1, "=Two!A1+Three!A1");
  b.defineName("OnTwo", 2, 1, 1);
  b.setCurrentSheet(3);
  // Deleting sheet 2 ("Two") leaves Sheet1 and Three; Three moves to index 2, and the current
  // sheet, which was 3, follows it to 2.
  b.deleteSheets(2, 2);
  EXPECT_EQ(b.sheetCount(), 2);
  EXPECT_EQ(b.sheetName(2), "Three");
  EXPECT_EQ(b.currentSheet(), 2);
  // Three!A2 = Sheet1!A1 + Three!A1 = 1 + 9 = 10, unchanged by the deletion.
  EXPECT_EQ(b.value(2, 2, 1), Value(10.0));
  EXPECT_EQ(b.value(1, 2, 1), Value(ErrorCode::Ref));
  EXPECT_EQ(b.formulaText(1, 2, 1), "#REF!+Three!A1");
  // A name defined on the deleted sheet refers to #REF!, and a formula that uses it evaluates to
  // #REF!.
  EXPECT_EQ(b.nameRefText("OnTwo"), "#REF!");
  b.setFormula(1, 3, 1, "=OnTwo");
  EXPECT_EQ(b.value(1, 3, 1), Value(ErrorCode::Ref));
}

TEST(Clone, IsADeepCopy) {
  Book b("CloneMe", false);
  b.setNumber(1, 1, 1, 2);
  b.setFormula(1, 1, 2, "=A1*10");
  b.defineName("Base", 1, 1, 1);
  b.pageSetup(1).header = "Head";
  b.setRowsHidden(1, 3, 4, true);
  b.setColumnWidth(1, 2, 2, 20);
  // The last three values give the linked cell as sheet 1, row 5, column 5, in the same order the
  // DropDowns tests use.
  b.addDropDown({0, "Combo", 1, 0, 0, 10, 10, {"a", "b"}, 1, 1, 5, 5});
  auto c = b.clone();
  // The clone is not registered, while its title is the same as the source's.
  EXPECT_FALSE(c->registered());
  b.setNumber(1, 1, 1, 3);
  b.pageSetup(1).header = "Changed";
  // Changes to b after cloning don't reach c: c keeps A1 = 2, so B1 = 20, while b's B1 becomes
  // 3*10 = 30.
  EXPECT_EQ(c->value(1, 1, 2), Value(20.0));
  EXPECT_EQ(b.value(1, 1, 2), Value(30.0));
  EXPECT_EQ(c->pageSetup(1).header, "Head");
  EXPECT_TRUE(c->rowHidden(1, 4));
  EXPECT_FALSE(c->rowHidden(1, 5));
  EXPECT_EQ(c->columnWidth(1, 2), 20.0);
  EXPECT_EQ(c->columnWidth(1, 3), Book::kDefaultColumnWidth);
  // The name is defined as "Base" and found as "base": name lookup ignores letter case.
  EXPECT_EQ(c->nameRefText("base"), "Sheet1!$A$1");
  EXPECT_EQ(c->dropDowns().size(), 1u);
  EXPECT_EQ(c->title(), "CloneMe");
}

TEST(ClearBook, LeavesOneEmptySheet) {
  Book b("ClearBookTest", false);
  b.addSheet("X");
  b.setNumber(2, 1, 1, 1);
  b.defineName("N", 2, 1, 1);
  // Clearing removes sheets, names and cells but keeps the title, leaving one empty sheet.
  b.clear();
  EXPECT_EQ(b.sheetCount(), 1);
  EXPECT_EQ(b.definedNameCount(), 0);
  EXPECT_EQ(b.lastUsedRow(b.currentSheet()), 0);
  EXPECT_EQ(b.title(), "ClearBookTest");
}

TEST(Selection, IsKeptPerSheet) {
  Book b("Sel", false);
  CurrentSheetCalls calls(b);
  b.addSheet();
  b.setSelection(1, 2, 2, 4, 3);
  b.setCurrentSheet(2);
  // A sheet-qualified reference selects on that sheet and moves the active cell to C5, row 5.
  calls.SelectionText("Sheet2!C5");
  EXPECT_EQ(SelectionOf(b), "C5");
  EXPECT_EQ(b.activeRow(2), 5);
  b.setCurrentSheet(1);
  EXPECT_EQ(SelectionOf(b), "B2:C4");
  // The quoted sheet name is accepted, and selecting on sheet 2 while sheet 1 is current makes
  // sheet 2 current.
  calls.SelectionText("'Sheet2'!A1:B2");
  EXPECT_EQ(b.currentSheet(), 2);
  EXPECT_EQ(b.selection(2).col2, 2);
  // Giving -1 for each bound is expected to stretch the selection down to kMaxRows.
  b.setSelection(2, -1, -1, -1, -1);
  EXPECT_EQ(b.selection(2).row2, kMaxRows);
  EXPECT_THROW(calls.SelectionText("Nope!A1"), WorkbookError);
  // A name whose sheet is gone selects nothing, with or without a sheet qualifier.
  int gone = b.addSheet("Gone");
  b.defineName("OnGone", gone, 1, 1);
  b.deleteSheets(gone, gone);
  for (const char* text : {"OnGone", "Nope!OnGone", "Sheet1!OnGone"}) {
    // Each failed selection throws and leaves the current sheet at 2.
    EXPECT_THROW(calls.SelectionText(text), WorkbookError) << text;
    EXPECT_EQ(b.currentSheet(), 2) << text;
  }
  // Column 28 is AB (26 is Z, 27 AA); passing true makes both parts absolute.
  EXPECT_EQ(Book::formatRef(3, 28, true), "$AB$3");
  EXPECT_EQ(Book::formatRef(3, 28), "AB3");
}

TEST(DropDowns, SelectionWritesTheLinkedCell) {
  Book b("Drop", false);
  // The last three values link the drop-down to sheet 1, row 3, column 2, where each selection is
  // written as a number.
  int id = b.addDropDown({0, "Order", 1, 0, 0, 80, 20, {"Descending", "Ascending"}, 0, 1, 3, 2});
  EXPECT_EQ(b.dropDownIdByName("order"), id);
  b.setDropDownSelection(id, 2);
  EXPECT_EQ(b.value(1, 3, 2), Value(2.0));
  // With two items, 3 is out of range, and an unknown id also throws.
  EXPECT_THROW(b.setDropDownSelection(id, 3), WorkbookError);
  EXPECT_THROW(b.setDropDownSelection(id + 7, 1), WorkbookError);
  // A sheet put in front moves the object and its linked cell with their sheet.
  b.insertSheet(1, "Front");
  EXPECT_EQ(b.dropDown(id)->sheet, 2);
  EXPECT_EQ(b.dropDown(id)->linkSheet, 2);
  EXPECT_EQ(b.dropDown(id)->linkRow, 3);
  EXPECT_EQ(b.dropDown(id)->linkCol, 2);
  b.setDropDownSelection(id, 1);
  EXPECT_EQ(b.value(2, 3, 2), Value(1.0));
  EXPECT_EQ(b.value(1, 3, 2), Value());
}

TEST(Formats, StylesBordersWidthsAndHiddenRows) {
  Book b("Styles", false);
  // An outline around B2:C3 sets only the outer edges: B2's left edge, not C2's inner left edge,
  // and C3's bottom edge.
  b.setBorder(1, 2, 2, 3, 3, BorderEdge::Outline, {BorderStyle::Thin, 0});
  EXPECT_EQ(b.border(1, 2, 2, BorderEdge::Left).style, BorderStyle::Thin);
  EXPECT_EQ(b.border(1, 2, 3, BorderEdge::Left).style, BorderStyle::None);
  EXPECT_EQ(b.border(1, 3, 3, BorderEdge::Bottom).style, BorderStyle::Thin);
  Font f;
  f.bold = true;
  f.size = 12;
  b.setFont(1, 1, 1, 1, 1, f);
  EXPECT_TRUE(b.style(1, 1, 1).font.bold);
  EXPECT_FALSE(b.style(1, 1, 2).font.bold);
  b.setRowsHidden(1, 5, 7, true);
  EXPECT_TRUE(b.rowHidden(1, 6));
  // Showing row 6 alone leaves rows 5 and 7 hidden.
  b.setRowsHidden(1, 6, 6, false);
  EXPECT_FALSE(b.rowHidden(1, 6));
  EXPECT_TRUE(b.rowHidden(1, 7));
  EXPECT_THROW(b.setColumnWidth(1, 1, 1, -1), WorkbookError);
  // Adding a bottom border keeps every other border.
  Border left = b.border(1, 2, 2, BorderEdge::Left);
  b.setBorder(1, 2, 2, 3, 3, BorderEdge::Bottom, {BorderStyle::Thin, 0});
  EXPECT_EQ(b.border(1, 2, 2, BorderEdge::Left), left);
  EXPECT_EQ(b.border(1, 2, 3, BorderEdge::Bottom).style, BorderStyle::Thin);
}

TEST(Formats, AFormatTakenFromACellOfTheSameBookIsSafeToApply) {
  // The style table grows while a range gets its new formats; what the caller handed in may
  // live in that table.
  Book b("SameBookFormats", false);
  // Each row gets its own format, "0.0" up to forty zeros, so the style table gains many entries
  // while the later calls run.
  for (int r = 1; r <= 40; ++r) b.setNumberFormat(1, r, 1, r, 1, "0." + std::string(r, '0'));
  Font big;
  big.name = "Courier New";
  big.size = 14;
  b.setFont(1, 50, 1, 50, 1, big);
  // The font handed in is a reference into the style table, which the same call may grow.
  b.setFont(1, 1, 1, 40, 1, b.style(1, 50, 1).font);
  b.setStyle(1, 1, 2, 40, 2, b.style(1, 50, 1));
  b.setBorder(1, 50, 1, 50, 1, BorderEdge::Top, {BorderStyle::Double, 0xFF0000});
  // The border passed in comes from row 50's style, also in the table being changed.
  b.setBorder(1, 1, 1, 40, 1, BorderEdge::All, b.style(1, 50, 1).top);
  for (int r = 1; r <= 40; ++r) {
    EXPECT_EQ(b.style(1, r, 1).font, big) << r;
    EXPECT_EQ(b.numberFormat(1, r, 1), "0." + std::string(r, '0')) << r;
    EXPECT_EQ(b.border(1, r, 1, BorderEdge::Left).style, BorderStyle::Double) << r;
    EXPECT_EQ(b.style(1, r, 2).font, big) << r;
  }
}

TEST(PageSetup, IsKeptPerSheet) {
  Book b("Pages", false);
  b.addSheet();
  // pageSetup returns a reference, so the assignments below change sheet 1's setup in place.
  PageSetup& first = b.pageSetup(1);
  first.header = "&CWind";
  first.marginLeft = 0.5;
  first.landscape = true;
  first.scale = 80;
  first.fitToPages = true;
  first.pagesWide = 1;
  first.pagesHigh = 3;
  first.printArea = "A1:b109";
  // Sheet 2 keeps a default PageSetup, untouched by sheet 1's changes.
  EXPECT_EQ(b.pageSetup(2).header, "");
  EXPECT_FALSE(b.pageSetup(2).landscape);
  EXPECT_EQ(b.pageSetup(2).scale, PageSetup{}.scale);
  const PageSetup& kept = b.pageSetup(1);
  EXPECT_EQ(kept.scale, 80);
  EXPECT_TRUE(kept.fitToPages);
  EXPECT_EQ(kept.pagesHigh, 3);
  EXPECT_EQ(kept.marginLeft, 0.5);
  // The print area is kept as given, lower-case letters included.
  EXPECT_EQ(kept.printArea, "A1:b109");
}

TEST(DropDowns, KeepTheirOrderLinkAndSelection) {
  Book b("Objects", false);
  int a = b.addDropDown({0, "First", 1, 0, 0, 10, 10, {"x", "y"}, 0, 0, 0, 0});
  int c = b.addDropDown({0, "Second", 1, 0, 0, 10, 10, {"p"}, 0, 0, 0, 0});
  ASSERT_EQ(b.dropDowns().size(), 2u);
  EXPECT_EQ(b.dropDowns()[0].id, a);
  // dropDowns() lists the objects in the order they were added.
  EXPECT_EQ(b.dropDowns()[1].id, c);
  // An unknown id gives nullptr rather than throwing.
  EXPECT_EQ(b.dropDown(99), nullptr);
  DropDown* first = b.dropDown(a);
  ASSERT_NE(first, nullptr);
  // Setting the link through the returned pointer changes the stored object, so the next selection
  // writes to D... cell (row 4, column 2) on sheet 1.
  first->linkSheet = 1;
  first->linkRow = 4;
  first->linkCol = 2;
  b.setDropDownSelection(a, 2);
  EXPECT_EQ(b.dropDown(a)->selection, 2);
  EXPECT_EQ(b.value(1, 4, 2), Value(2.0));
}

TEST(Listeners, HearChangesUntilRemoved) {
  Book b("Listen", false);
  int calls = 0;
  int id = b.addListener([&](const Book&) { ++calls; });
  b.setNumber(1, 1, 1, 1);
  b.setNumberFormat(1, 1, 1, 1, 1, "0.00");
  // A cell value and a number format each count as one change, so the listener hears two.
  EXPECT_EQ(calls, 2);
  b.removeListener(id);
  b.setNumber(1, 1, 1, 2);
  EXPECT_EQ(calls, 2);
  // A listener may remove itself, or add others, while it is told of a change.
  int once = 0, later = 0;
  int self = 0;
  self = b.addListener([&](const Book& book) {
    ++once;
    // Removing itself during its own call must be allowed; it then hears no later change.
    const_cast<Book&>(book).removeListener(self);
    for (int i = 0; i < 20; ++i) const_cast<Book&>(book).addListener([&](const Book&) { ++later; });
  });
  b.setNumber(1, 1, 1, 3);
  b.setNumber(1, 1, 1, 4);
  EXPECT_EQ(once, 1);
  // The twenty listeners added during the first change don't hear that change; each hears only the
  // second, giving 20 rather than 40.
  EXPECT_EQ(later, 20);
}

TEST(EntryRules, RulesAndLockedCells) {
  Book b("Rules", false);
  b.setEntryRule(1, 2, 3, 10, 3, ">0", "Value must be greater than 0.00");
  // Both conditions, split by ";", must hold, so 100 passes and 100.5 fails.
  b.setEntryRule(1, 2, 4, 10, 4, ">=1;<=100", "1 to 100");
  std::string prompt;
  EXPECT_TRUE(b.entryAllowed(1, 2, 3, "0.5"));
  EXPECT_FALSE(b.entryAllowed(1, 2, 3, "0", &prompt));
  EXPECT_EQ(prompt, "Value must be greater than 0.00");
  // Text fails a numeric rule.
  EXPECT_FALSE(b.entryAllowed(1, 2, 3, "abc"));
  EXPECT_TRUE(b.entryAllowed(1, 5, 4, "100"));
  EXPECT_FALSE(b.entryAllowed(1, 5, 4, "100.5"));
  // Column E has no rule, so any entry is allowed there.
  EXPECT_TRUE(b.entryAllowed(1, 5, 5, "anything"));
  // Cells are locked by default; only a protected sheet refuses them.
  b.modifyStyle(1, 2, 3, 10, 4, [](Style& s) { s.locked = false; });
  // Only columns C and D of rows 2..10 were unlocked, so on the protected sheet A5 is refused and
  // C5 is allowed.
  b.setSheetProtected(1, true);
  EXPECT_FALSE(b.entryAllowed(1, 5, 1, "1"));
  EXPECT_TRUE(b.entryAllowed(1, 5, 3, "1"));
  // The clone keeps the protection and the locked cells.
  EXPECT_FALSE(b.clone()->entryAllowed(1, 5, 1, "1"));
}
