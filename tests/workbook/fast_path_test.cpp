// The evaluator's fast path (numbers and Booleans from current cells, without building
// values), both as compiled programs and as a walk of the tree, must give exactly what the
// general path gives: random formulas over cells of every kind, read in orders that find their
// precedents current or stale, against a copy evaluated with the fast path off.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "workbook/book.h"
#include "workbook/fast/compiled.h"
#include "workbook/eval_context.h"

using namespace tolvane::workbook;

namespace {

struct FastPathOff {
  FastPathOff() { eval::gQuickEvaluation = false; }
  ~FastPathOff() { eval::gQuickEvaluation = true; }
};

// The fast path as compiled programs (the default) or as a walk of the tree.
struct FastPathForm {
  explicit FastPathForm(bool compiled) { eval::gCompiledEvaluation = compiled; }
  ~FastPathForm() { eval::gCompiledEvaluation = true; }
};

// A registered book the formulas read by title: a name of one cell, a name of two cells, cells.
std::unique_ptr<Book> makeDataBook() {
  auto d = std::make_unique<Book>("FastPathData");
  d->setNumber(1, 1, 1, 4);
  d->setText(1, 2, 1, "7");
  d->setBoolean(1, 3, 1, true);
  d->defineName("Speed", 1, 1, 1);
  d->defineName("Both", 1, 1, 1, 2, 1);
  return d;
}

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
        switch (pick(0, 4)) {
          case 0:
            return "$A$1:$A$12";
          case 1:
            return "[FastPathData]Sheet1!Speed";
          case 2:
            return pick(0, 1) ? "[FastPathData]Sheet1!Both" : "[FastPathData]Sheet1!Nothing";
          case 3:
            return "[FastPathData]Sheet1!A" + std::to_string(pick(1, 4));
          default:
            return "Other!A" + std::to_string(pick(1, 3));
        }
      default:
        return std::to_string(pick(0, 9));
    }
  }
  std::mt19937 rng_;
};

}  // namespace

class FastPathForms : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(CompiledAndTree, FastPathForms, testing::Bool(),
                         [](const auto& info) { return info.param ? "Compiled" : "Tree"; });

TEST_P(FastPathForms, RandomFormulasGiveWhatTheGeneralPathGives) {
  FastPathForm form(GetParam());
  auto data = makeDataBook();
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
TEST_P(FastPathForms, RecalculationAfterAChangeMatches) {
  FastPathForm form(GetParam());
  auto data = makeDataBook();
  FormulaMaker maker(77);
  Book b("FastPathEdits", false);
  b.addSheet("Other");
  for (int r = 1; r <= 12; ++r) b.setNumber(1, r, 1, r % 5);
  b.defineName("Rate", 1, 1, 1);
  b.defineName("Pair", 1, 2, 1, 20, 1);
  for (int r = 1; r <= 20; ++r) b.setFormula(1, r, 2, "=" + maker.expr(3, r));
  for (int step = 0; step < 40; ++step) {
    for (int r = 1; r <= 20; ++r) (void)b.value(1, r, 2);
    if (step % 5 == 4)
      data->setNumber(1, maker.pick(1, 3), 1, maker.pick(-3, 3));
    else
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

// A name's or an external reference's resolution is kept with the shared tree between
// calculations: every change of what it names must be seen at the next read, by each form of
// the evaluator alike.
TEST(FastPath, NamesAndExternalReferencesFollowEveryChangeOfWhatTheyName) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form == 0 ? "compiled" : form == 1 ? "tree" : "general");
    FastPathForm compiled(form == 0);
    std::optional<FastPathOff> off;
    if (form == 2) off.emplace();
    auto data = std::make_unique<Book>("NamedData");
    data->setNumber(1, 1, 1, 10);
    data->setNumber(1, 2, 1, 20);
    data->setNumber(1, 2, 2, 5);
    data->defineName("Speed", 1, 1, 1);
    Book b("NamedReport", false);
    b.setNumber(1, 1, 1, 3);
    b.setNumber(1, 2, 1, 4);
    b.defineName("Rate", 1, 1, 1);
    for (int r = 1; r <= 20; ++r) {  // a filled table: the rows share each tree
      b.setFormula(1, r, 3, "=Rate*2");
      b.setFormula(1, r, 4, "=[NamedData]Sheet1!Speed+1");
      b.setFormula(1, r, 5, "=[NamedData]Sheet1!$B$2*2");
    }
    auto expect = [&](const Value& c, const Value& d, const Value& e, int line) {
      for (int r : {1, 20}) {
        EXPECT_EQ(b.value(1, r, 3), c) << "line " << line << ", row " << r;
        EXPECT_EQ(b.value(1, r, 4), d) << "line " << line << ", row " << r;
        EXPECT_EQ(b.value(1, r, 5), e) << "line " << line << ", row " << r;
      }
    };
    expect(6.0, 11.0, 10.0, __LINE__);
    data->defineName("Speed", 1, 2, 1);  // redefined
    b.defineName("Rate", 1, 2, 1);
    expect(8.0, 21.0, 10.0, __LINE__);
    data->deleteName("Speed");
    b.deleteName("Rate");
    expect(ErrorCode::Name, ErrorCode::Name, 10.0, __LINE__);
    data->defineName("speed", 1, 2, 2);  // defined again, in other letters
    b.defineName("RATE", 1, 1, 1);
    expect(6.0, 6.0, 10.0, __LINE__);
    {
      // A copy shares the trees (and what is kept with them) but has names of its own.
      auto copy = b.clone();
      copy->defineName("Rate", 1, 2, 1);
      for (int k = 0; k < 2; ++k) {
        b.recalcNeeded();  // both evaluated again, in turns
        copy->recalcNeeded();
        for (int r : {1, 20}) {
          EXPECT_EQ(b.value(1, r, 3), Value(6.0)) << "row " << r;
          EXPECT_EQ(copy->value(1, r, 3), Value(8.0)) << "row " << r;
          EXPECT_EQ(copy->value(1, r, 4), Value(6.0)) << "row " << r;
        }
      }
    }
    data->setSheetName(1, "Inputs");  // the cell reference names the sheet, the name does not
    expect(6.0, 6.0, ErrorCode::Ref, __LINE__);
    data->setSheetName(1, "Sheet1");
    data->insertSheet(1, "Before");  // the sheet moves to index 2
    expect(6.0, 6.0, 10.0, __LINE__);
    data->deleteSheets(1, 1);
    data->setTitle("Renamed");  // the title no longer names it
    expect(6.0, ErrorCode::Ref, ErrorCode::Ref, __LINE__);
    data->setTitle("NamedData");
    expect(6.0, 6.0, 10.0, __LINE__);
    {
      Book second("NamedData");  // the newest book of a title is the one read
      second.setNumber(1, 1, 1, 100);
      second.setNumber(1, 2, 2, 50);
      second.defineName("Speed", 1, 1, 1);
      expect(6.0, 101.0, 100.0, __LINE__);
    }  // closed
    expect(6.0, 6.0, 10.0, __LINE__);
    data.reset();  // closed
    expect(6.0, ErrorCode::Ref, ErrorCode::Ref, __LINE__);
    // A book of the same title opened again, most likely at the same address.
    data = std::make_unique<Book>("NamedData");
    data->setNumber(1, 3, 1, 30);
    data->setNumber(1, 2, 2, 7);
    data->defineName("Speed", 1, 3, 1);
    expect(6.0, 31.0, 14.0, __LINE__);
    data->setNumber(1, 3, 1, 40);  // a value read through the name
    expect(6.0, 41.0, 14.0, __LINE__);
  }
}

// A formula nested deeper than a compiled program's stack is walked as a tree instead: around
// that depth both forms give what the general path gives.
TEST_P(FastPathForms, NestingAroundTheProgramsStackLimitMatches) {
  FastPathForm form(GetParam());
  Book b("DeepFormulas", false);
  b.setNumber(1, 1, 1, 2);
  b.setText(1, 2, 1, "x");
  for (int depth = 26; depth <= 40; ++depth) {
    std::string f = depth % 2 ? "A1" : "A2";  // a text at the bottom declines
    for (int k = 0; k < depth; ++k)
      f = std::to_string(k % 5 + 1) + (k % 3 == 0 ? "*(" : k % 3 == 1 ? "+(" : "-(") + f + ")";
    b.setFormula(1, depth, 2, "=" + f);
    b.setFormula(1, depth, 3, "=IF(A1>1," + f + ",0)+CHOOSE(1," + f + ",1)");
  }
  std::vector<Value> fast;
  for (int r = 26; r <= 40; ++r)
    for (int c = 2; c <= 3; ++c) fast.push_back(b.value(1, r, c));
  auto general = b.clone();
  FastPathOff off;
  size_t i = 0;
  for (int r = 26; r <= 40; ++r)
    for (int c = 2; c <= 3; ++c)
      EXPECT_EQ(fast[i++], general->value(1, r, c)) << b.formulaText(1, r, c);
}

// The shapes a table's formulas repeat run as single operations (IF(ISTEXT(x),0,x) on a cell
// above, an operator with a name or another book's name as its right operand, CHOOSE's index
// truncated): over cells of every kind, in both reading orders, both forms give what the
// general path gives.
TEST_P(FastPathForms, TableShapesOverEveryKindOfCellMatch) {
  FastPathForm form(GetParam());
  auto data = std::make_unique<Book>("ShapesData");
  Book b("Shapes", false);
  b.addSheet("Other");
  // Column A: what x reads (a leading ' marks a text); the constants also on the data book.
  const std::vector<std::string> kinds = {
      "3",     "0", "-2.5",   "'abc",      "'12",  "TRUE",   "FALSE",
      "#N/A",  "",  "=\"t\"", "=A2*2",     "=1/0", "1E+308", "0.5",
      "1.999", "2", "2.5",    "3.0000001", "-1",   "=A20+0", "=\"\""};
  const int n = static_cast<int>(kinds.size());
  for (int r = 1; r <= n; ++r) {
    const std::string& k = kinds[r - 1];
    if (k.empty()) continue;
    if (k[0] == '\'') {
      b.setText(1, r, 1, k.substr(1));
      data->setText(1, r, 1, k.substr(1));
    } else {
      b.setEntry(1, r, 1, k);
      if (k[0] != '=') data->setEntry(1, r, 1, k);
    }
  }
  const std::vector<std::string> shapes = {
      "IF(ISTEXT(A#),0,A#)", "5+IF(ISTEXT(A#),0,A#)", "5-IF(ISTEXT(A#),0,A#)",
      "5*IF(ISTEXT(A#),0,A#)", "5/IF(ISTEXT(A#),0,A#)", "5+IF(ISTEXT($A$#),0,$A$#)",
      "IF(ISTEXT($A#),0,$A#)*2", "5+IF(ISTEXT(A#),0,A1)", "5+IF(ISTEXT(A#),1,A#)",
      "5+IF(ISTEXT(A#),0.0,(A#))", "5+IF(ISTEXT(A#),-0,A#)", "5+IF(ISTEXT(Other!A#),0,A#)",
      "5+IF(ISNUMBER(A#),0,A#)", "5+IF(ISTEXT(A#),0)", "A#*Rate", "A#+Rate", "A#-Rate", "A#/Rate",
      "A1/[ShapesData]Sheet1!Speed", "A1-[ShapesData]Sheet1!Speed", "2*[ShapesData]Sheet1!A#",
      "(A1+A2)*[ShapesData]Sheet1!Nothing", "CHOOSE(A#,10,20,30)", "CHOOSE(A#+1,10,20)",
      "CHOOSE(Rate,1,2)+CHOOSE([ShapesData]Sheet1!Speed,3,4,5)", "A#*A1", "A2/A#", "(A#)-A3+A#",
      "IF(A1>0,A#,A2)*A3", "IF(A1>0,A2,A#)+A13", "CHOOSE(IF(A1>0,A#+1,A#+2),1,2,3)",
      "CHOOSE((A#*1)+1,7,8)", "CHOOSE(1+A#,7,8)", "CHOOSE(A#+0.5,7,8)+1", "IF(A#>1,IF(A#>2,1,2),3)",
      "2+IF(A#>1,IF(A#>2,A1,A2),CHOOSE(A#,A3,A#))",
      // MAX and MIN of computed numbers; of a cell, a text or a missing argument (the general
      // path's).
      "MAX(0,A#-0.01)", "MIN(-A#,(A#*2))", "MAX(A#>1,0.5)", "MIN(A#+0,TRUE)", "MAX(A#,1)",
      "MIN(1,A#&\"\")", "MAX(A#+1,)", "MAX(A#*1E+308*10,1)", "MIN(-0,0)+MAX(0,-0)",
      // Sums and products out of range, then what would lose that they are not finite.
      "A#*1E+308*10-A#*1E+308*10", "A13*A#*10>0", "ISNUMBER(A13*A#*10)", "1/(A13*A#*10)",
      "NOT(A13*A#*10)", "IF(A13*A#*10,1,2)", "(A13*A#*10)^0", "1^(A13+A#*1E+308)",
      "CHOOSE(A13*A#*10,1,2)", "-(A13*A#*10)+1", "A13*10/A#"};
  for (int r = 1; r <= n; ++r) {
    // Both names point at this row's kind of cell while the row is read.
    b.defineName("Rate", 1, r, 1);
    data->defineName("Speed", 1, r, 1);
    for (size_t s = 0; s < shapes.size(); ++s) {
      std::string f = shapes[s];
      for (size_t at; (at = f.find('#')) != std::string::npos;) f.replace(at, 1, std::to_string(r));
      b.setFormula(1, r, 3 + static_cast<int>(s), "=" + f);
    }
    for (int order = 0; order < 2; ++order) {
      b.recalcNeeded();
      // The cells of column A computed first, or read stale by the shapes.
      if (order == 1)
        for (int k = 1; k <= n; ++k) (void)b.value(1, k, 1);
      std::vector<Value> fast;
      for (size_t s = 0; s < shapes.size(); ++s)
        fast.push_back(b.value(1, r, 3 + static_cast<int>(s)));
      auto general = b.clone();
      FastPathOff off;
      for (size_t s = 0; s < shapes.size(); ++s)
        EXPECT_EQ(fast[s], general->value(1, r, 3 + static_cast<int>(s)))
            << "x = " << kinds[r - 1] << ": " << b.formulaText(1, r, 3 + static_cast<int>(s));
    }
  }
}
