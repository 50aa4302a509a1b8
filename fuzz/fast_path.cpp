// The evaluator's fast path against its general path: random formulas of the shapes a table's
// formulas repeat (a relative cell with an operator, an operator with a name, IF(ISTEXT(x),0,x),
// CHOOSE(x+k,...), comparisons, IF, the IS functions and the fast functions) over constants of
// every kind (texts, a number held as text, Booleans, errors, empty cells, +-1E+308, 1E-300),
// each written down a column (row by row from its text, or filled down) and read in an order the
// input picks. The compiled programs, the walk of the tree and the general path must give the
// same value in every cell, and a fresh book written from the formula texts the same values and
// the same texts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "workbook/book.h"
#include "workbook/fast/compiled.h"
#include "workbook/eval_context.h"

using namespace tolvane::workbook;

namespace {

// The input read as a stream of choices; zeros once it runs out.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned pick(unsigned n) { return n ? next() % n : 0; }
  bool more() const { return at_ < size_; }

 private:
  unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

constexpr int kRows = 12;
constexpr int kConstCols = 2;    // A and B hold constants
constexpr int kFormulaCols = 4;  // C to F hold one formula each, written down the rows

// What a constant cell holds, as typed (a leading ' marks a text; "" leaves the cell empty).
const char* const kConstants[] = {
    "3",      "0",       "-2.5",   "'abc", "'12",   "'", "TRUE", "FALSE",  "#N/A",  "#DIV/0!", "",
    "1E+308", "-1E+308", "1E-300", "0.5",  "1.999", "2", "-1",   "=\"t\"", "=\"\"", "=1/0",    "1"};
constexpr unsigned kConstantCount = sizeof(kConstants) / sizeof(kConstants[0]);

const char* const kNumbers[] = {"0", "1", "2", "0.5", "-1", "3", "10", "1E+308", "1E-300", "1.5"};
const char* const kOperators[] = {"+", "-", "*", "/", "^", "=", "<>", "<", "<=", ">", ">=", "&"};
const char* const kFunctions1[] = {"ABS",    "INT",     "SQRT",      "SIGN", "ISNUMBER",
                                   "ISTEXT", "ISBLANK", "ISLOGICAL", "NOT",  "LN"};

std::string column(int c) { return std::string(1, static_cast<char>('A' + c - 1)); }

// A formula for column `col`, as a text with '~' and a letter standing for a row relative to
// the one it is written in (see row); it reads constant columns, earlier formula columns and its
// own column above (never a cycle).
class Generator {
 public:
  Generator(Choices& in, int col) : in_(in), col_(col) {}

  std::string formula() { return expression(3); }

 private:
  std::string cell() {
    // A relative row: the same row, the one above or below (rows outside the table read
    // empty cells), or an absolute one.
    int c = 1 + static_cast<int>(in_.pick(static_cast<unsigned>(col_)));  // A .. own column
    int offset = static_cast<int>(in_.pick(5)) - 2;
    if (c == col_) offset = -1 - static_cast<int>(in_.pick(2));  // its own column: above only
    switch (in_.pick(5)) {
      case 0:
        return "$" + column(c) + "$" + std::to_string(1 + in_.pick(kRows));
      case 1:
        return "$" + column(c) + row(offset);
      default:
        return column(c) + row(offset);
    }
  }
  // '~' and a letter: 'c' the row the formula is written in, 'a' two above, 'e' two below.
  static std::string row(int offset) { return {'~', static_cast<char>('c' + offset)}; }
  std::string constant() {
    switch (in_.pick(6)) {
      case 0:
        return "\"abc\"";
      case 1:
        return "\"12\"";
      case 2:
        return in_.pick(2) ? "TRUE" : "FALSE";
      default:
        return kNumbers[in_.pick(sizeof(kNumbers) / sizeof(kNumbers[0]))];
    }
  }
  std::string name() {
    switch (in_.pick(4)) {
      case 0:
        return "Rate";
      case 1:
        return "[FastPathFuzzData]Sheet1!Speed";
      case 2:
        return "[FastPathFuzzData]Sheet1!A" + std::to_string(1 + in_.pick(kRows));
      default:
        return "Nothing";  // an undefined name
    }
  }
  std::string operand(int depth) {
    switch (in_.pick(depth > 0 ? 8 : 4)) {
      case 0:
      case 1:
        return cell();
      case 2:
        return constant();
      case 3:
        return name();
      default:
        return expression(depth - 1);
    }
  }
  std::string expression(int depth) {
    if (depth <= 0) return operand(0);
    switch (in_.pick(12)) {
      case 0: {  // IF(ISTEXT(x),0,x), alone or as an operator's right operand
        const std::string x = cell();
        const std::string shape = "IF(ISTEXT(" + x + "),0," + x + ")";
        if (in_.pick(2)) return shape;
        return operand(depth - 1) + kOperators[in_.pick(4)] + shape;
      }
      case 1:  // CHOOSE(x+k,...)
      case 2: {
        std::string f = "CHOOSE(" + operand(depth - 1);
        if (in_.pick(2)) f += "+" + std::string(kNumbers[in_.pick(3)]);
        const unsigned choices = 1 + in_.pick(3);
        for (unsigned i = 0; i < choices; ++i) f += "," + operand(depth - 1);
        return f + ")";
      }
      case 3:
        return "IF(" + expression(depth - 1) + "," + operand(depth - 1) + "," + operand(depth - 1) +
               ")";
      case 4:
        return std::string(kFunctions1[in_.pick(sizeof(kFunctions1) / sizeof(kFunctions1[0]))]) +
               "(" + operand(depth - 1) + ")";
      case 5:
        return "ROUND(" + operand(depth - 1) + "," + std::to_string(in_.pick(3)) + ")";
      case 6:
        return in_.pick(2) ? "-" + operand(depth - 1) : operand(depth - 1) + "%";
      case 7:
        return "(" + expression(depth - 1) + ")";
      default:  // an operator between two operands, the commonest step
        return operand(depth - 1) +
               kOperators[in_.pick(sizeof(kOperators) / sizeof(kOperators[0]))] +
               operand(depth - 1);
    }
  }

  Choices& in_;
  int col_;
};

// The text for row `r`: '~' and a letter is r and the letter's offset from 'c'. A row before the
// first is written as row 1 (the text then differs from its neighbours').
std::string forRow(const std::string& f, int r) {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '~' || i + 1 == f.size()) {
      out += f[i];
      continue;
    }
    const int row = r + (f[++i] - 'c');
    out += std::to_string(row < 1 ? 1 : row);
  }
  return out;
}

struct Data {
  Book book{"FastPathFuzzData"};
  Data() {
    book.setNumber(1, 1, 1, 2);
    book.setText(1, 2, 1, "abc");
    book.setBoolean(1, 3, 1, true);
    book.setNumber(1, 4, 1, 1E+308);
    book.setError(1, 5, 1, ErrorCode::NA);
    book.defineName("Speed", 1, 1, 1);
  }
};

void setConstant(Book& b, int r, int c, const char* k) {
  if (k[0] == '\'')
    b.setText(1, r, c, k + 1);
  else if (k[0] != '\0')
    b.setEntry(1, r, c, k);
}

std::vector<Value> values(const Book& b, const std::vector<std::pair<int, int>>& order) {
  std::vector<Value> out;
  for (const auto& [r, c] : order) out.push_back(b.value(1, r, c));
  return out;
}

[[noreturn]] void mismatch() { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Data fx;
  Choices in(data, size);
  // The data book's name points at a cell of the kind the input chooses.
  fx.book.defineName("Speed", 1, 1 + static_cast<int>(in.pick(6)), 1);

  Book b("FastPathFuzz", false);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kConstCols; ++c) setConstant(b, r, c, kConstants[in.pick(kConstantCount)]);
  b.defineName("Rate", 1, 1 + static_cast<int>(in.pick(kRows)), 1 + static_cast<int>(in.pick(2)));

  for (int c = kConstCols + 1; c <= kConstCols + kFormulaCols; ++c) {
    Generator gen(in, c);
    const std::string f = gen.formula();
    try {
      if (in.pick(2)) {
        for (int r = 1; r <= kRows; ++r) b.setFormula(1, r, c, forRow(f, r));
      } else {
        b.setFormula(1, 1, c, forRow(f, 1));
        b.fillDown(1, 1, c, kRows, c);
      }
    } catch (const WorkbookError&) {
      b.clearRange(1, 1, c, kRows, c, ClearKind::All);
    }
  }

  // The reading order: down the rows, up them, or the last row of each column first.
  std::vector<std::pair<int, int>> order;
  const unsigned how = in.pick(3);
  for (int c = 1; c <= kConstCols + kFormulaCols; ++c) {
    if (how == 2) order.emplace_back(kRows, c);
    for (int i = 0; i < kRows; ++i) {
      if (how == 1)
        order.emplace_back(kRows - i, c);
      else if (how == 0 || i + 1 < kRows)
        order.emplace_back(1 + i, c);
    }
  }

  const auto compiled = values(b, order);
  std::unique_ptr<Book> tree = b.clone();
  tree->recalcNeeded();
  eval::gCompiledEvaluation = false;
  const auto walked = values(*tree, order);
  eval::gCompiledEvaluation = true;
  std::unique_ptr<Book> general = b.clone();
  general->recalcNeeded();
  eval::gQuickEvaluation = false;
  const auto slow = values(*general, order);
  eval::gQuickEvaluation = true;
  if (compiled != walked || compiled != slow) mismatch();

  // A fresh book written from the formula texts, bottom row first.
  Book fresh("FastPathFuzzFresh", false);
  for (int r = kRows; r >= 1; --r)
    for (int c = 1; c <= kConstCols + kFormulaCols; ++c) {
      if (b.hasFormula(1, r, c))
        fresh.setFormula(1, r, c, b.formulaText(1, r, c));
      else
        fresh.setValue(1, r, c, b.value(1, r, c));
    }
  fresh.defineName("Rate", b.nameRefText("Rate"));
  if (values(fresh, order) != compiled) mismatch();
  for (int r = 1; r <= kRows; ++r)
    for (int c = kConstCols + 1; c <= kConstCols + kFormulaCols; ++c)
      if (fresh.formulaText(1, r, c) != b.formulaText(1, r, c)) mismatch();

  // One constant changed: the recalculation after it agrees with the general path too.
  if (in.more()) {
    const int r = 1 + static_cast<int>(in.pick(kRows)), c = 1 + static_cast<int>(in.pick(2));
    const char* k = kConstants[in.pick(kConstantCount)];
    b.clearCell(1, r, c);
    setConstant(b, r, c, k);
    const auto after = values(b, order);
    std::unique_ptr<Book> check = b.clone();
    check->recalcNeeded();
    eval::gQuickEvaluation = false;
    const auto expected = values(*check, order);
    eval::gQuickEvaluation = true;
    if (after != expected) mismatch();
  }
  return 0;
}
