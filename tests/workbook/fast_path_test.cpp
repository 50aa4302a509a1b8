// The evaluator's fast path (numbers and Booleans from current cells, without building
// values) must give exactly what the general path gives: random formulas over cells of every
// kind, read in orders that find their precedents current or stale, against a copy evaluated
// with the fast path off.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "workbook/book.h"
#include "workbook/eval_context.h"

using namespace tolvane::workbook;

namespace {

struct FastPathOff {
  FastPathOff() { eval::gQuickEvaluation = false; }
  ~FastPathOff() { eval::gQuickEvaluation = true; }
};

class FormulaMaker {
 public:
  explicit FormulaMaker(unsigned seed) : rng_(seed) {}
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // An expression for the formula in row `row` of column B (it may read B cells above).
  std::string expr(int depth, int row) {
    if (depth <= 0 || pick(0, 3) == 0) return leaf(row);
    const int d = depth - 1;
    static const char* kOps[] = {"+", "-", "*", "/", "^", "&", "=", "<>", "<", "<=", ">", ">="};
    switch (pick(0, 12)) {
      case 0:
      case 1:
      case 2:
        return expr(d, row) + kOps[pick(0, 11)] + expr(d, row);
      case 3:
        return std::string(pick(0, 1) ? "-" : "+") + expr(d, row);
      case 4:
        return "(" + expr(d, row) + ")" + (pick(0, 3) == 0 ? "%" : "");
      case 5:
        return "IF(" + expr(d, row) + "," + expr(d, row) +
               (pick(0, 2) ? "," + expr(d, row) : std::string()) + ")";
      case 6:
        return "CHOOSE(" + expr(d, row) + "," + expr(d, row) + "," + expr(d, row) + ")";
      case 7: {
        static const char* kOne[] = {"NOT",  "ISTEXT", "ISNUMBER", "ISBLANK", "ISLOGICAL",
                                     "ABS",  "SIGN",   "LN",       "LOG10",   "EXP",
                                     "SQRT", "INT",    "ISERROR",  "LEN"};
        return std::string(kOne[pick(0, 13)]) + "(" + expr(d, row) + ")";
      }
      case 8: {
        static const char* kTwo[] = {"ROUND", "ROUNDUP", "ROUNDDOWN", "MAX", "SUM", "AND"};
        return std::string(kTwo[pick(0, 5)]) + "(" + expr(d, row) + "," + expr(d, row) + ")";
      }
      case 9:
        return pick(0, 1) ? "PI()" : "TRUE()";
      default:
        return expr(d, row) + kOps[pick(0, 4)] + expr(d, row);
    }
  }

 private:
  std::string leaf(int row) {
    static const char* kLiterals[] = {"0",     "1",      "2.5",  "-3",    "1E+308", "0.1",
                                      "\"x\"", "\"12\"", "TRUE", "FALSE", "\"\""};
    switch (pick(0, 6)) {
      case 0:
        return kLiterals[pick(0, 10)];
      case 1:
      case 2:
        return "A" + std::to_string(pick(1, 12));  // constants of every kind, and empty cells
      case 3:
        if (row > 1) return "B" + std::to_string(pick(1, row - 1));
        return "A1";
      case 4:
        return pick(0, 1) ? "Rate" : "Pair";  // one cell; two cells (read in their row)
      case 5:
        return pick(0, 1) ? "$A$1:$A$12" : "Other!A" + std::to_string(pick(1, 3));
      default:
        return std::to_string(pick(0, 9));
    }
  }
  std::mt19937 rng_;
};

}  // namespace

TEST(FastPath, RandomFormulasGiveWhatTheGeneralPathGives) {
  FormulaMaker maker(2024);
  for (int round = 0; round < 300; ++round) {
    Book b("FastPath", false);
    b.addSheet("Other");
    b.setNumber(1, 1, 1, 3);
    b.setNumber(1, 2, 1, 0);
    b.setNumber(1, 3, 1, -2.5);
    b.setText(1, 4, 1, "abc");
    b.setText(1, 5, 1, "12");
    b.setBoolean(1, 6, 1, true);
    b.setBoolean(1, 7, 1, false);
    b.setError(1, 8, 1, ErrorCode::NA);
    b.setNumber(1, 9, 1, 1e300);
    b.setNumber(1, 10, 1, 0.5);  // A11, A12 stay empty
    b.setNumber(2, 1, 1, 7);
    b.setText(2, 2, 1, "TRUE");
    b.defineName("Rate", 1, 1, 1);
    b.defineName("Pair", 1, 2, 1, 20, 1);
    const int rows = 20;
    for (int r = 1; r <= rows; ++r) {
      try {
        b.setFormula(1, r, 2, "=" + maker.expr(3, r));
      } catch (const WorkbookError&) {
        b.setNumber(1, r, 2, r);
      }
    }
    // Read from the bottom up (precedents stale) or from the top down (precedents current).
    std::vector<Value> fast(rows + 1);
    const bool bottomUp = round % 2 == 0;
    for (int k = 0; k < rows; ++k) {
      const int r = bottomUp ? rows - k : k + 1;
      fast[r] = b.value(1, r, 2);
    }
    auto general = b.clone();
    FastPathOff off;
    for (int r = 1; r <= rows; ++r)
      ASSERT_EQ(fast[r], general->value(1, r, 2))
          << "round " << round << ", B" << r << " = " << b.formulaText(1, r, 2);
  }
}

// A change after the first calculation re-evaluates through the fast path what depends on
// it, with the same results as the general path.
TEST(FastPath, RecalculationAfterAChangeMatches) {
  FormulaMaker maker(77);
  Book b("FastPathEdits", false);
  b.addSheet("Other");
  for (int r = 1; r <= 12; ++r) b.setNumber(1, r, 1, r % 5);
  b.defineName("Rate", 1, 1, 1);
  b.defineName("Pair", 1, 2, 1, 20, 1);
  for (int r = 1; r <= 20; ++r) b.setFormula(1, r, 2, "=" + maker.expr(3, r));
  for (int step = 0; step < 40; ++step) {
    for (int r = 1; r <= 20; ++r) (void)b.value(1, r, 2);
    b.setNumber(1, maker.pick(1, 12), 1, maker.pick(-3, 3) * 0.5);
    std::vector<Value> fast;
    for (int r = 1; r <= 20; ++r) fast.push_back(b.value(1, r, 2));
    auto general = b.clone();
    FastPathOff off;
    for (int r = 1; r <= 20; ++r)
      ASSERT_EQ(fast[r - 1], general->value(1, r, 2))
          << "step " << step << ", B" << r << " = " << b.formulaText(1, r, 2);
  }
}
