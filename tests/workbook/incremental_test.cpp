// Incremental recalculation: a change marks only what depends on it, and the results always
// equal a full recalculation of the same book.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "workbook/book.h"

using namespace tolvane::workbook;

TEST(Incremental, RangesNamesAndBranchesFollowChanges) {
  Book b("Inc", false);
  for (int r = 1; r <= 10; ++r) b.setNumber(1, r, 1, r);
  b.setFormula(1, 1, 2, "=SUM(A1:A10)");
  b.setNumber(1, 1, 3, 2);
  b.defineName("Rate", 1, 1, 3);
  b.setFormula(1, 2, 2, "=Rate*B1");
  EXPECT_EQ(b.value(1, 2, 2), Value(110.0));
  b.setNumber(1, 5, 1, 105);
  EXPECT_EQ(b.value(1, 1, 2), Value(155.0));
  EXPECT_EQ(b.value(1, 2, 2), Value(310.0));
  b.setNumber(1, 1, 3, 3);
  EXPECT_EQ(b.value(1, 2, 2), Value(465.0));
  // Redefining the name moves the dependency.
  b.setNumber(1, 1, 4, 10);
  b.defineName("rate", 1, 1, 4);
  EXPECT_EQ(b.value(1, 2, 2), Value(1550.0));
  b.setNumber(1, 1, 4, 1);
  EXPECT_EQ(b.value(1, 2, 2), Value(155.0));
  b.deleteName("Rate");
  EXPECT_EQ(b.value(1, 2, 2), Value(ErrorCode::Name));
  b.defineName("Rate", 1, 1, 3);
  EXPECT_EQ(b.value(1, 2, 2), Value(465.0));

  // A branch first not taken, then taken, then left again.
  b.setNumber(1, 5, 5, 0);
  b.setFormula(1, 1, 5, "=IF(E5=1,E2,5)");
  b.setFormula(1, 2, 5, "=E3*2");
  b.setNumber(1, 3, 5, 4);
  EXPECT_EQ(b.value(1, 1, 5), Value(5.0));
  b.setNumber(1, 5, 5, 1);
  EXPECT_EQ(b.value(1, 1, 5), Value(8.0));
  b.setNumber(1, 3, 5, 6);
  EXPECT_EQ(b.value(1, 1, 5), Value(12.0));
  b.setNumber(1, 5, 5, 0);
  EXPECT_EQ(b.value(1, 1, 5), Value(5.0));
  b.setNumber(1, 3, 5, 7);
  b.setNumber(1, 5, 5, 1);
  EXPECT_EQ(b.value(1, 1, 5), Value(14.0));

  // Filled formulas and a constant turned into a formula.
  b.setFormula(1, 1, 6, "=A1*2");
  EXPECT_EQ(b.value(1, 1, 6), Value(2.0));
  b.fillDown(1, 1, 6, 10, 6);
  EXPECT_EQ(b.value(1, 10, 6), Value(20.0));
  b.setFormula(1, 10, 1, "=A9+100");
  EXPECT_EQ(b.value(1, 10, 6), Value(218.0));
  b.setNumber(1, 9, 1, 0);
  EXPECT_EQ(b.value(1, 10, 6), Value(200.0));
  EXPECT_EQ(b.value(1, 1, 2), Value(100.0 + 1 + 2 + 3 + 4 + 105 + 6 + 7 + 8 + 0));
}

// Random edits on a book whose formulas only read rows above them (no cycles); after each
// step some cells are read (so caches are partly fresh), and every few steps all values are
// compared with a fresh copy that evaluates everything from scratch.
TEST(Incremental, RandomEditsMatchAFullRecalculation) {
  std::mt19937 rng(12345);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int rows = 12, cols = 6;
  Book b("RandomInc", false);
  b.addSheet("Other");
  auto cell = [&](int r, int c) { return Book::formatRef(r, c); };
  auto formulaFor = [&](int r) -> std::string {
    if (r == 1) return "=" + std::to_string(pick(1, 9));
    int r1 = pick(1, r - 1), r2 = pick(1, r - 1), c1 = pick(1, cols), c2 = pick(1, cols);
    switch (pick(0, 7)) {
      case 0:
        return "=" + cell(r1, c1) + "+" + cell(r2, c2);
      case 1:
        return "=SUM(" + cell(std::min(r1, r2), 1) + ":" + cell(std::max(r1, r2), cols) + ")";
      case 2:
        return "=IF(" + cell(r1, c1) + ">5," + cell(r2, c2) + ",Rate)";
      case 3:
        return "=CHOOSE(MOD(" + cell(r1, c1) + ",2)+1," + cell(r2, c2) + ",Other!A" +
               std::to_string(r1) + ")";
      case 4:
        return "=Rate*" + cell(r1, c1);
      case 5:
        return "=VLOOKUP(" + cell(r1, c1) + ",A1:C" + std::to_string(r - 1) + ",2)";
      case 6:
        return "=MAX(" + cell(r1, c1) + ",Spot)-1";
      default:
        return "=" + cell(r1, c1) + "*2";
    }
  };
  for (int r = 1; r <= rows; ++r) {
    b.setNumber(2, r, 1, r);
    for (int c = 1; c <= cols; ++c) b.setNumber(1, r, c, pick(0, 9));
  }
  // Names only point at row 1, which holds constants or formulas without references.
  b.defineName("Rate", 1, 1, 1);
  b.defineName("Spot", 1, 1, 2);
  for (int step = 0; step < 600; ++step) {
    int r = pick(1, rows), c = pick(1, cols);
    switch (pick(0, 7)) {
      case 0:
      case 1:
        b.setNumber(1, r, c, pick(0, 12));
        break;
      case 2:
      case 3:
        b.setFormula(1, r, c, formulaFor(r));
        break;
      case 4: {
        int r2 = std::min(rows, r + pick(0, 3));
        if (r > 1) b.fillDown(1, r, c, r2, c);  // filled copies still only read rows above
        break;
      }
      case 5:
        b.setNumber(2, pick(1, rows), 1, pick(0, 9));
        break;
      case 6:
        b.defineName(pick(0, 1) ? "Rate" : "Spot", 1, 1, pick(1, cols));
        break;
      case 7:
        b.clearRange(1, r, c, r, std::min(cols, c + 1), ClearKind::Values);
        break;
    }
    for (int k = 0; k < 3; ++k) (void)b.value(1, pick(1, rows), pick(1, cols));
    if (step % 10 == 9) {
      auto fresh = b.clone();
      for (int rr = 1; rr <= rows; ++rr)
        for (int cc = 1; cc <= cols; ++cc)
          ASSERT_EQ(b.value(1, rr, cc), fresh->value(1, rr, cc))
              << "step " << step << " at " << cell(rr, cc) << " = " << b.formulaText(1, rr, cc);
    }
  }
}

TEST(Incremental, SwappedContentsKeepTracking) {
  Book live("SwapLive", false);
  live.setNumber(1, 1, 1, 1);
  live.setFormula(1, 1, 2, "=A1*2");
  EXPECT_EQ(live.value(1, 1, 2), Value(2.0));
  Book staged("SwapStaged", false);
  staged.setNumber(1, 3, 3, 5);
  staged.setFormula(1, 4, 3, "=C3+1");
  EXPECT_EQ(staged.value(1, 4, 3), Value(6.0));
  live.swapContents(staged);
  EXPECT_EQ(live.value(1, 4, 3), Value(6.0));
  live.setNumber(1, 3, 3, 10);
  EXPECT_EQ(live.value(1, 4, 3), Value(11.0));
  staged.setNumber(1, 1, 1, 4);
  EXPECT_EQ(staged.value(1, 1, 2), Value(8.0));
}

// A result cached before an exchange of contents follows the changes made after it, whatever
// either book's count of changes before it.
TEST(Incremental, SwappedResultsFollowLaterChanges) {
  for (int writes = 0; writes < 24; ++writes)
    for (const bool intoFirst : {true, false}) {
      Book a("SwapLaterA", false), b("SwapLaterB", false);
      for (int k = 0; k < writes; ++k) a.setNumber(1, 5, 5, k);
      a.setNumber(1, 1, 1, 1);
      a.setFormula(1, 1, 2, "=A1*10");
      ASSERT_EQ(a.value(1, 1, 2), Value(10.0));
      b.setNumber(1, 1, 1, 2);
      (intoFirst ? b : a).swapContents(intoFirst ? a : b);
      for (int v = 3; v < 6; ++v) {
        b.setNumber(1, 1, 1, v);
        EXPECT_EQ(b.value(1, 1, 2), Value(v * 10.0)) << writes << " writes";
      }
    }
}

TEST(Incremental, ABookReadingItselfByTitleFollowsItsChanges) {
  Book b("SelfReader");
  b.setNumber(1, 1, 1, 5);
  b.defineName("Exposure", 1, 1, 1);
  b.addSheet("Sheet6");
  b.setFormula(2, 3, 4, "=CHOOSE([SelfReader]Sheet1!Exposure+1,5,7,9.5,11.5)");
  b.setFormula(2, 4, 4, "=[SelfReader]Sheet1!A1*2");
  b.setNumber(1, 1, 1, 2);
  EXPECT_EQ(b.value(2, 3, 4), Value(9.5));
  EXPECT_EQ(b.value(2, 4, 4), Value(4.0));
  b.setNumber(1, 1, 1, 3);
  EXPECT_EQ(b.value(2, 3, 4), Value(11.5));
  EXPECT_EQ(b.value(2, 4, 4), Value(6.0));
}

TEST(Incremental, BooksReadingEachOtherFollowChanges) {
  Book a("MutualA"), c("MutualC");
  a.setNumber(1, 1, 1, 1);
  c.setFormula(1, 1, 1, "=[MutualA]Sheet1!A1*10");
  a.setFormula(1, 2, 1, "=[MutualC]Sheet1!A1+1");
  EXPECT_EQ(a.value(1, 2, 1), Value(11.0));
  a.setNumber(1, 1, 1, 2);
  EXPECT_EQ(a.value(1, 2, 1), Value(21.0));
}

// Two books, the report reading the data book by title and the data book reading itself by
// title, under random edits of many kinds; the values read between edits must equal what a
// full recalculation of both books gives.
TEST(Incremental, RandomEditsAcrossBooksMatchAFullRecalculation) {
  std::mt19937 rng(777);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int rows = 10, cols = 5;
  Book data("RandData");
  Book report("RandReport", false);
  data.addSheet("Derived");
  auto ref = [&](int r, int c) { return Book::formatRef(r, c); };
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      data.setNumber(1, r, c, pick(0, 9));
      report.setNumber(1, r, c, pick(0, 9));
    }
  data.defineName("Speed", 1, 1, 1);
  data.defineName("Order", 1, 2, 1);
  auto dataFormula = [&](int r) -> std::string {
    switch (pick(0, 3)) {
      case 0:
        return "=Sheet1!" + ref(pick(1, rows), pick(1, cols)) + "*2";
      case 1:
        return "=[RandData]Sheet1!Speed+" + ref(std::max(1, r - 1), 1);
      case 2:
        return "=CHOOSE(MOD([RandData]Sheet1!Order,2)+1,Sheet1!A" + std::to_string(r) +
               ",Sheet1!B" + std::to_string(r) + ")";
      default:
        return "=SUM(Sheet1!A1:E" + std::to_string(pick(1, rows)) + ")";
    }
  };
  auto reportFormula = [&](int r) -> std::string {
    int r1 = pick(1, std::max(1, r - 1));
    switch (pick(0, 4)) {
      case 0:
        return "=[RandData]Derived!" + ref(pick(1, rows), 1) + "+" + ref(r1, pick(1, cols));
      case 1:
        return "=[RandData]Sheet1!Speed*" + ref(r1, pick(1, cols));
      case 2:
        return "=IF([RandData]Sheet1!Order>4,[RandData]Derived!A" + std::to_string(pick(1, rows)) +
               "," + ref(r1, 2) + ")";
      case 3:
        return "=SUM(" + ref(1, 1) + ":" + ref(r1, cols) + ")";
      default:
        return "=" + ref(r1, 1) + "-1";
    }
  };
  for (int r = 1; r <= rows; ++r) data.setFormula(2, r, 1, dataFormula(r));
  for (int r = 2; r <= rows; ++r) report.setFormula(1, r, cols + 1, reportFormula(r));
  for (int step = 0; step < 400; ++step) {
    int r = pick(1, rows), c = pick(1, cols);
    switch (pick(0, 9)) {
      case 0:
        data.setNumber(1, r, c, pick(0, 9));
        break;
      case 1:
        data.setEntry(1, r, c, std::to_string(pick(0, 9)));
        break;
      case 2:
        data.setFormula(2, r, 1, dataFormula(r));
        break;
      case 3:
        data.defineName(pick(0, 1) ? "Speed" : "Order", 1, pick(1, rows), pick(1, cols));
        break;
      case 4:
        if (r > 1) report.setFormula(1, r, cols + 1, reportFormula(r));
        break;
      case 5:
        report.setNumber(1, r, c, pick(0, 9));
        break;
      case 6:
        data.pasteText(1, r, c, std::to_string(pick(0, 9)) + "\t" + std::to_string(pick(0, 9)));
        break;
      case 7:
        report.clearRange(1, r, c, r, c, ClearKind::Values);
        break;
      case 8:
        if (r > 1) report.fillDown(1, r, cols + 1, std::min(rows, r + 2), cols + 1);
        break;
      case 9: {
        auto block = data.copyBlock(1, r, 1, r, cols);
        data.pasteBlock(1, pick(1, rows), 1, *block);
        break;
      }
    }
    for (int k = 0; k < 4; ++k) {
      (void)report.value(1, pick(1, rows), cols + 1);
      (void)data.value(2, pick(1, rows), 1);
    }
    if (step % 8 == 7) {
      std::vector<Value> seen;
      for (int rr = 1; rr <= rows; ++rr) {
        seen.push_back(data.value(2, rr, 1));
        seen.push_back(report.value(1, rr, cols + 1));
      }
      data.recalc();
      report.recalc();
      for (int rr = 1; rr <= rows; ++rr) {
        ASSERT_EQ(seen[2 * (rr - 1)], data.value(2, rr, 1))
            << "step " << step << " data row " << rr << " " << data.formulaText(2, rr, 1);
        ASSERT_EQ(seen[2 * (rr - 1) + 1], report.value(1, rr, cols + 1))
            << "step " << step << " report row " << rr << " "
            << report.formulaText(1, rr, cols + 1);
      }
    }
  }
}

// The graph is built at the first edit after a calculation, a filled column's run of cells at
// a time: relative and absolute rows, other sheets, ranges, names, cells past the end of their
// column or in an empty one, runs broken by other formulas. Random edits after that must give
// what a full recalculation gives.
TEST(Incremental, GraphBuiltFromFilledColumnsFollowsEdits) {
  std::mt19937 rng(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int rows = 30;
  for (int round = 0; round < 4; ++round) {
    Book b("FilledRuns", false);
    b.addSheet("Other");
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= 3; ++c) b.setNumber(1, r, c, pick(0, 9));
      b.setNumber(2, r, 1, pick(0, 9));
    }
    b.defineName("Rate", 1, 1, 2);
    const char* firstRow[] = {"=A2+B1*2",   "=$A$1*C2+Other!A3", "=SUM(A$1:A2)+Rate",
                              "=D2+Z5+A40", "=IF(E2>5,F3,G1)",   "=Other!$A2-D1",
                              "=MAX(B1:C3)"};
    for (int c = 0; c < 7; ++c) b.setFormula(1, 2, 4 + c, firstRow[c]);
    b.fillDown(1, 2, 4, rows, 10);
    b.setFormula(1, 10 + round, 5, "=B9*3");  // a run broken by another formula
    b.setNumber(1, 20 + round, 7, 4);         // and by a constant
    for (int r = 1; r <= rows; ++r) (void)b.value(1, r, 4 + r % 7);
    for (int step = 0; step < 60; ++step) {
      switch (pick(0, 5)) {
        case 0:
        case 1:
          b.setNumber(1, pick(1, rows), pick(1, 3), pick(0, 12));
          break;
        case 2:
          b.setNumber(2, pick(1, rows), 1, pick(0, 9));
          break;
        case 3:
          b.setNumber(1, pick(0, 1) ? 5 : 40, pick(0, 1) ? 26 : 1, pick(0, 9));  // Z5, A40
          break;
        case 4:
          b.defineName("Rate", 1, pick(1, rows), 2);
          break;
        default:
          b.setNumber(1, pick(1, rows), pick(4, 10), pick(0, 9));
          break;
      }
      auto fresh = b.clone();
      for (int r = 1; r <= rows; ++r)
        for (int c = 4; c <= 10; ++c)
          ASSERT_EQ(b.value(1, r, c), fresh->value(1, r, c))
              << "round " << round << " step " << step << " at " << Book::formatRef(r, c);
    }
  }
}
