/*
 * Turns formula text into a tree of Nodes, prints a tree back to text, hashes and compares trees,
 * and keys formula text by its relative cell addresses so that copies of one formula down a column
 * can reuse one parsed tree. Parser reads the text by recursive descent with precedence climbing
 * and stores relative references as offsets from the formula's own cell; parseFormula then
 * collects the tree's Ref and Name nodes in source order. Printer walks a tree back to text for a
 * given cell and writes #REF! where a reference cannot be written. relativeTextKey scans text
 * token by token as the parser does, and ColumnTexts keeps one parsed formula per column with a
 * byte mask, so find can accept a text that differs only in its relative row digits without
 * scanning it again.
 */
#include "workbook/formula.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "workbook/book.h"
#include "workbook/sheet.h"

namespace tolvane::workbook {

namespace {

// Each entry gives the upper-case name, its id and the least and most argument counts; -1 as the
// maximum means no limit, so SUM takes one or more. function() checks a call against these counts,
// and findFunction and functionInfo scan the table in order.
const FuncInfo kFunctions[] = {
    {"IF", FuncId::If, 1, 3},
    {"AND", FuncId::And, 1, -1},
    {"OR", FuncId::Or, 1, -1},
    {"NOT", FuncId::Not, 1, 1},
    {"CHOOSE", FuncId::Choose, 2, -1},
    {"INDEX", FuncId::Index, 2, 4},
    {"MATCH", FuncId::Match, 2, 3},
    {"VLOOKUP", FuncId::VLookup, 3, 4},
    {"HLOOKUP", FuncId::HLookup, 3, 4},
    {"ABS", FuncId::Abs, 1, 1},
    {"SIGN", FuncId::Sign, 1, 1},
    {"LN", FuncId::Ln, 1, 1},
    {"LOG", FuncId::Log, 1, 2},
    {"LOG10", FuncId::Log10, 1, 1},
    {"EXP", FuncId::Exp, 1, 1},
    {"SQRT", FuncId::Sqrt, 1, 1},
    {"ROUND", FuncId::Round, 2, 2},
    {"ROUNDUP", FuncId::RoundUp, 2, 2},
    {"ROUNDDOWN", FuncId::RoundDown, 2, 2},
    {"INT", FuncId::Int, 1, 1},
    {"TRUNC", FuncId::Trunc, 1, 2},
    {"MOD", FuncId::Mod, 2, 2},
    {"POWER", FuncId::Power, 2, 2},
    {"PI", FuncId::Pi, 0, 0},
    {"MAX", FuncId::Max, 1, -1},
    {"MIN", FuncId::Min, 1, -1},
    {"SUM", FuncId::Sum, 1, -1},
    {"AVERAGE", FuncId::Average, 1, -1},
    {"COUNT", FuncId::Count, 1, -1},
    {"COUNTA", FuncId::CountA, 1, -1},
    {"ISNUMBER", FuncId::IsNumber, 1, 1},
    {"ISNA", FuncId::IsNA, 1, 1},
    {"ISTEXT", FuncId::IsText, 1, 1},
    {"ISERROR", FuncId::IsError, 1, 1},
    {"ISBLANK", FuncId::IsBlank, 1, 1},
    {"ISLOGICAL", FuncId::IsLogical, 1, 1},
    {"CODE", FuncId::Code, 1, 1},
    {"CHAR", FuncId::Char, 1, 1},
    {"CONCATENATE", FuncId::Concatenate, 1, -1},
    {"LEN", FuncId::Len, 1, 1},
    {"LEFT", FuncId::Left, 1, 2},
    {"RIGHT", FuncId::Right, 1, 2},
    {"MID", FuncId::Mid, 3, 3},
    {"UPPER", FuncId::Upper, 1, 1},
    {"LOWER", FuncId::Lower, 1, 1},
    {"TRIM", FuncId::Trim, 1, 1},
    {"VALUE", FuncId::ValueFn, 1, 1},
    {"TEXT", FuncId::Text, 2, 2},
    {"NOW", FuncId::Now, 0, 0},
    {"TODAY", FuncId::Today, 0, 0},
    {"TRUE", FuncId::True, 0, 0},
    {"FALSE", FuncId::False, 0, 0},
    {"NA", FuncId::NA, 0, 0},
    {"IFERROR", FuncId::IfError, 2, 2},
    {"SIN", FuncId::Sin, 1, 1},
    {"COS", FuncId::Cos, 1, 1},
    {"TAN", FuncId::Tan, 1, 1},
    {"ATAN", FuncId::Atan, 1, 1},
    {"ASIN", FuncId::Asin, 1, 1},
    {"ACOS", FuncId::Acos, 1, 1},
    {"ATAN2", FuncId::Atan2, 2, 2},
    {"DEGREES", FuncId::Degrees, 1, 1},
    {"RADIANS", FuncId::Radians, 1, 1},
    {"EXACT", FuncId::Exact, 2, 2},
};
// Returned by functionInfo for an id absent from kFunctions; its counts of 0 and -1 bound nothing.
const FuncInfo kUnknown{"", FuncId::Unknown, 0, -1};

// As common spreadsheets: a longer formula is refused.
constexpr size_t kMaxFormulaLength = 8192;
// Bounds the recursion of expr, unary and function together: each parenthesis, prefix sign or
// argument list nests one level, and passing the bound fails the parse instead of exhausting the
// stack.
constexpr int kMaxDepth = 200;
// Trees are walked recursively (evaluation, printing, destruction), so their height is
// bounded too: unary operators and "%" nest one level each without nesting in the text (a run
// of binary operators of one precedence is one flat node).
constexpr int kMaxHeight = 500;

// ASCII letters (what isalpha gives in the C locale, without a library call per character).
constexpr bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes at or above 0x80 count as name characters, so multi-byte UTF-8 names pass through without
// decoding; the backslash is accepted too.
constexpr bool isNameStart(char c) {
  return isLetter(c) || c == '_' || c == '\\' || static_cast<unsigned char>(c) >= 0x80;
}
// Dots and question marks may appear inside a name but cannot start one.
constexpr bool isNameChar(char c) { return isNameStart(c) || isDigit(c) || c == '.' || c == '?'; }

// Byte-wise upper-casing through std::toupper; used to match function names and the TRUE/FALSE
// words in any case.
std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// "$AB$12" -> parts. Returns false when [p, end) is not a cell address.
inline bool cellWordAt(const char* p, const char* end, int& row, int& col, bool& rowAbs,
                       bool& colAbs) {
  // Column letters are read in base 26 with A=1, at most three of them: "AB12" gives col 1*26+2 =
  // 28 and row 12, and "$C$3" sets both absolute flags. A fourth letter stops the letter loop and
  // then fails the digit loop, so "ABCD1" is refused; the whole range [p, end) must be consumed.
  colAbs = p < end && *p == '$';
  p += colAbs;
  const char* const ls = p;
  col = 0;
  for (; p < end && p - ls < 3 && isLetter(*p); ++p) col = col * 26 + ((*p | 0x20) - 'a' + 1);
  if (p == ls || col > kMaxCols) return false;
  rowAbs = p < end && *p == '$';
  p += rowAbs;
  // Eight digits at most keep r within a long before the range check; no digits at all, as in "A"
  // or "A$", is not an address.
  if (end - p < 1 || end - p > 8) return false;  // one to eight digits
  long r = 0;
  for (; p < end; ++p) {
    if (!isDigit(*p)) return false;
    r = r * 10 + (*p - '0');
  }
  // Leading zeros are allowed, so "A01" is row 1, but "A0" and "A00" are refused.
  if (r < 1 || r > kMaxRows) return false;
  row = static_cast<int>(r);
  return true;
}
// The view must hold exactly the word, since any trailing character makes it fail.
bool parseCellWord(std::string_view w, int& row, int& col, bool& rowAbs, bool& colAbs) {
  return cellWordAt(w.data(), w.data() + w.size(), row, col, rowAbs, colAbs);
}

// Recursive-descent parser over a string_view that must outlive it. pos_, ok_ and height_ are
// shared by every method: each parse method advances pos_, reports the first failure through
// fail(), and leaves the height of the subtree it returned in height_ for its caller to combine.
class Parser {
 public:
  Parser(const Book& book, std::string_view text, int row, int col)
      : book_(book), s_(text), row_(row), col_(col) {}

  // A leading '=' is optional. A tree that stops before the end of the text is refused: "1 2"
  // reads the 1 and then fails with "unexpected text". The message gets a one-based position: for
  // "=1+" the parser fails at index 3 and reports "missing operand at 4".
  std::unique_ptr<Node> parseAll(Formula& f, std::string* error) {
    f_ = &f;
    if (s_.size() > kMaxFormulaLength) {
      if (error) *error = "formula longer than 8,192 characters";
      return nullptr;
    }
    skip();
    if (pos_ < s_.size() && s_[pos_] == '=') ++pos_;
    auto n = expr(0);
    skip();
    // Only when n is non-null; when parsing already failed, ok_ is false and the first message
    // stays.
    if (n && pos_ != s_.size()) fail("unexpected text");
    if (!ok_) {
      if (error) *error = err_ + " at " + std::to_string(pos_ + 1);
      return nullptr;
    }
    return n;
  }

 private:
  // Keeps only the first message, so "missing operand" failures raised while unwinding do not hide
  // the real cause.
  void fail(const char* what) {
    if (ok_) err_ = what;
    ok_ = false;
  }
  // Whitespace here is space, tab, CR and LF only.
  void skip() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
      ++pos_;
  }
  // Skips whitespace first, so the cursor moves past it even when c is not there.
  bool peek(char c) {
    skip();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  // Higher binds tighter: comparisons 1, & 2, + and - 3, * and / 4, ^ 5. So "1+2&3" joins the sum
  // with 3, and "A1=B1&C1" compares A1 with the joined text.
  static int precedence(BinOp op) {
    switch (op) {
      case BinOp::Eq:
      case BinOp::Ne:
      case BinOp::Lt:
      case BinOp::Le:
      case BinOp::Gt:
      case BinOp::Ge:
        return 1;
      case BinOp::Concat:
        return 2;
      case BinOp::Add:
      case BinOp::Sub:
        return 3;
      case BinOp::Mul:
      case BinOp::Div:
        return 4;
      case BinOp::Pow:
        return 5;
      default:
        return 9;
    }
  }
  // Reads, without consuming, the operator at the cursor and its length; "<>", "<=" and ">=" take
  // two characters. The caller advances pos_ by len only if it accepts the operator's precedence.
  bool binop(BinOp& op, size_t& len) {
    skip();
    if (pos_ >= s_.size()) return false;
    char c = s_[pos_];
    char d = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
    len = 1;
    switch (c) {
      case '+':
        op = BinOp::Add;
        return true;
      case '-':
        op = BinOp::Sub;
        return true;
      case '*':
        op = BinOp::Mul;
        return true;
      case '/':
        op = BinOp::Div;
        return true;
      case '^':
        op = BinOp::Pow;
        return true;
      case '&':
        op = BinOp::Concat;
        return true;
      case '=':
        op = BinOp::Eq;
        return true;
      case '<':
        if (d == '=') {
          op = BinOp::Le;
          len = 2;
        } else if (d == '>') {
          op = BinOp::Ne;
          len = 2;
        } else
          op = BinOp::Lt;
        return true;
      case '>':
        if (d == '=') {
          op = BinOp::Ge;
          len = 2;
        } else
          op = BinOp::Gt;
        return true;
      default:
        return false;
    }
  }

  // Precedence climbing; all binary operators are left-associative.
  std::unique_ptr<Node> expr(int minPrec) {
    // Counts this call toward kMaxDepth; the count is given back at the end, so only nesting uses
    // it up, not length.
    if (++depth_ > kMaxDepth) {
      fail("formula nested too deeply");
      --depth_;
      return nullptr;
    }
    auto left = unary();
    // height starts as the height of the operand unary() just returned; height_ is overwritten by
    // every nested call, so it is read right after each one.
    int height = height_;
    int chainPrec = -1;  // precedence of the chain `left` is, when this loop built it
    int tallest = 0;     // the tallest operand of that chain
    while (ok_ && left) {
      BinOp op;
      size_t len;
      // Anything that is not an operator, such as ')' or ',', ends the expression for the caller
      // to handle.
      if (!binop(op, len)) break;
      int p = precedence(op);
      // An operator looser than this level is left for an outer call: in "1*2+3", the call parsing
      // the right side of * at level 5 stops at +.
      if (p < minPrec) break;
      pos_ += len;
      // Parsing the right side at p + 1 makes it stop at an operator of equal precedence, which is
      // what makes the operators left-associative: "8-3-2" is (8-3)-2 and "2^3^2" is (2^3)^2.
      auto right = expr(p + 1);
      if (!right) {
        fail("missing operand");
        break;
      }
      // Trace of "1-2^3+4": the '-' builds a Binary of 1 and 2^3 with chainPrec 3, then '+' at the
      // same precedence appends 4 to that node, giving one node with three operands. A left
      // operand from unary(), such as a parenthesised group, never joins a chain because chainPrec
      // is still -1.
      if (p == chainPrec) {
        // A run of operators of one precedence is one flat node ((a+b)-c is a+b-c), so a long
        // sum is a wide tree, not a deep one.
        tallest = std::max(tallest, height_);
        height = tallest + 1;
        // Once a chain grows past two operands, text holds one BinOp value per gap between
        // operands, starting with the node's own op.
        if (left->text.empty()) left->text.push_back(static_cast<char>(left->op));
        left->text.push_back(static_cast<char>(op));
        left->args.push_back(std::move(right));
        continue;
      }
      // A new node's height is one more than its taller operand, and the chain's tallest operand
      // restarts from there.
      tallest = std::max(height, height_);
      height = tallest + 1;
      if (tooTall(height)) break;
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Binary;
      n->op = static_cast<std::uint8_t>(op);
      n->args.push_back(std::move(left));
      n->args.push_back(std::move(right));
      left = std::move(n);
      chainPrec = p;
    }
    --depth_;
    // Hands this expression's height to the caller through height_.
    height_ = height;
    return ok_ ? std::move(left) : nullptr;
  }

  // Prefix signs bind tighter than every binary operator, so "-2^2" parses as (-2)^2 and "--1" as
  // two nested Unary nodes. The postfix '%' loop applies only to a primary, so "5%%" nests two
  // percent nodes and "-5%" is the sign applied to 5%.
  std::unique_ptr<Node> unary() {
    skip();
    if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) {
      char c = s_[pos_++];
      if (++depth_ > kMaxDepth) {
        fail("formula nested too deeply");
        return nullptr;
      }
      auto a = unary();
      --depth_;
      if (!a) {
        fail("missing operand");
        return nullptr;
      }
      // height_ still holds the operand's height from the recursive call, so one is added for this
      // node.
      if (tooTall(++height_)) return nullptr;
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Unary;
      n->op = static_cast<std::uint8_t>(c);
      n->args.push_back(std::move(a));
      return n;
    }
    auto p = primary();
    while (p && peek('%')) {
      ++pos_;
      if (tooTall(++height_)) return nullptr;
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Unary;
      n->op = '%';
      n->args.push_back(std::move(p));
      p = std::move(n);
    }
    return p;
  }

  // Dispatches on the first non-blank character: '(' a group, a digit or '.' a number, '"' text,
  // '#' an error literal, a quote a sheet name, '[' an external book, and '$' or a name start a
  // word that may be a reference, function, Boolean or name.
  std::unique_ptr<Node> primary() {
    height_ = 1;  // a leaf; nodes with operands set their own height
    skip();
    if (pos_ >= s_.size()) {
      fail("missing operand");
      return nullptr;
    }
    char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      auto inner = expr(0);
      if (!ok_) return nullptr;
      if (!peek(')')) {
        fail("missing )");
        return nullptr;
      }
      ++pos_;
      // Paren nodes stay in the tree so printing restores the parentheses as written.
      if (tooTall(++height_)) return nullptr;
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Paren;
      n->args.push_back(std::move(inner));
      return n;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
    if (c == '"') return string();
    if (c == '#') return errorLiteral();
    if (c == '\'') {
      std::string sheet;
      if (!quoted(sheet)) return nullptr;
      // The '!' must follow the closing quote directly; "'My Sheet' !A1" is refused.
      if (!peekNoSkip('!')) {
        fail("missing ! after sheet name");
        return nullptr;
      }
      ++pos_;
      return afterSheet(sheet);
    }
    if (c == '[') return external();
    if (c == '$' || isNameStart(c)) {
      std::string_view w = word();
      // A '!' right after the word makes the word a sheet name: "Data!B2" reads B2 on sheet Data.
      if (peekNoSkip('!')) {
        ++pos_;
        return afterSheet(std::string(w));
      }
      // A call may have blanks before its '(', as in "SUM (A1)", but a word holding '$' never
      // names a function; if no call follows, the cursor goes back to the word's end.
      size_t save = pos_;
      skip();
      if (pos_ < s_.size() && s_[pos_] == '(' && w.find('$') == std::string_view::npos)
        return function(w);
      pos_ = save;
      return refOrName(w, std::nullopt);
    }
    fail("unexpected character");
    return nullptr;
  }

  bool peekNoSkip(char c) const { return pos_ < s_.size() && s_[pos_] == c; }

  // Fails the parse when a node would be taller than kMaxHeight; every method that wraps operands
  // in a new node checks here.
  bool tooTall(int height) {
    if (height <= kMaxHeight) return false;
    fail("formula nested too deeply");
    return true;
  }

  // Reads name characters and '$' from the cursor; gives an empty view when none are there.
  std::string_view word() {
    size_t b = pos_;
    while (pos_ < s_.size() && (isNameChar(s_[pos_]) || s_[pos_] == '$')) ++pos_;
    return s_.substr(b, pos_ - b);
  }

  // Reads a single-quoted sheet name into out, a doubled quote standing for one: "'It''s'" yields
  // It's. The cursor ends just past the closing quote.
  bool quoted(std::string& out) {
    ++pos_;  // opening '
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      if (c == '\'') {
        if (peekNoSkip('\'')) {
          out += '\'';
          ++pos_;
          continue;
        }
        return true;
      }
      out += c;
    }
    fail("missing closing quote");
    return false;
  }

  // Accepts digits with an optional fraction and exponent, so "1.", ".5" and "1e5" are numbers. An
  // 'e' without digits after it is left unread: "1e" reads 1 and then fails with "unexpected
  // text". A lone "." is refused, and a value strtod cannot hold finitely, such as 1e999, fails as
  // out of range.
  std::unique_ptr<Node> number() {
    const char* b = s_.data() + pos_;
    size_t i = pos_;
    while (i < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i]))) ++i;
    if (i < s_.size() && s_[i] == '.') {
      ++i;
      while (i < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i]))) ++i;
    }
    if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
      size_t j = i + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
        i = j;
        while (i < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i]))) ++i;
      }
    }
    std::string t(b, i - pos_);
    if (t == ".") {
      fail("bad number");
      return nullptr;
    }
    pos_ = i;
    auto n = std::make_unique<Node>();
    n->kind = NodeKind::Number;
    n->number = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(n->number)) {
      fail("number out of range");
      return nullptr;
    }
    return n;
  }

  // Text between double quotes, with two quotes standing for one; the node keeps the unescaped
  // text, so "say ""hi""" becomes say "hi".
  std::unique_ptr<Node> string() {
    ++pos_;
    std::string out;
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      if (c == '"') {
        if (peekNoSkip('"')) {
          out += '"';
          ++pos_;
          continue;
        }
        auto n = std::make_unique<Node>();
        n->kind = NodeKind::Text;
        n->text = std::move(out);
        return n;
      }
      out += c;
    }
    fail("missing closing quote");
    return nullptr;
  }

  // Tries the longest candidate first, seven characters down to four, and takes the first that
  // parseErrorText accepts; the error code is kept in op.
  std::unique_ptr<Node> errorLiteral() {
    for (int len = 7; len >= 4; --len) {
      if (pos_ + len > s_.size()) continue;
      ErrorCode e;
      if (parseErrorText(s_.substr(pos_, len), e)) {
        pos_ += len;
        auto n = std::make_unique<Node>();
        n->kind = NodeKind::Error;
        n->op = static_cast<std::uint8_t>(e);
        return n;
      }
    }
    fail("bad error literal");
    return nullptr;
  }

  // Unknown names are kept upper-cased in text and accept any argument count; known ones are
  // checked against kFunctions once the list is read. A call to NOW or TODAY marks the whole
  // formula volatile.
  std::unique_ptr<Node> function(std::string_view w) {
    std::string up = upper(w);
    const FuncInfo* fi = findFunction(up);
    auto n = std::make_unique<Node>();
    n->kind = NodeKind::Func;
    n->func = fi ? fi->id : FuncId::Unknown;
    if (!fi) n->text = up;
    if (n->func == FuncId::Now || n->func == FuncId::Today) f_->volatileFn = true;
    ++pos_;  // (
    if (++depth_ > kMaxDepth) {
      fail("formula nested too deeply");
      return nullptr;
    }
    int height = 0;
    if (peek(')')) {
      ++pos_;
    } else {
      for (;;) {
        skip();
        std::unique_ptr<Node> a;
        // An empty slot becomes a Missing node: "IF(A1,,2)" has three arguments with a Missing
        // middle one, "F(,)" has two Missing ones, and "F()" has none.
        if (peek(',') || peek(')')) {
          a = std::make_unique<Node>();
          a->kind = NodeKind::Missing;
          height_ = 1;
        } else {
          a = expr(0);
          if (!a) return nullptr;
        }
        // The call's height is one more than its tallest argument, gathered here because each
        // argument overwrites height_.
        height = std::max(height, height_);
        n->args.push_back(std::move(a));
        if (peek(',')) {
          ++pos_;
          continue;
        }
        if (peek(')')) {
          ++pos_;
          break;
        }
        fail("missing ) after arguments");
        return nullptr;
      }
    }
    --depth_;
    if (tooTall(height_ = height + 1)) return nullptr;
    if (fi) {
      int argc = static_cast<int>(n->args.size());
      if (argc < fi->minArgs || (fi->maxArgs >= 0 && argc > fi->maxArgs)) {
        fail("wrong number of arguments");
        return nullptr;
      }
    }
    return n;
  }

  // After "Sheet!": a cell, a range or a name. The sheet qualifier of a name is ignored.
  std::unique_ptr<Node> afterSheet(const std::string& sheet) {
    // Any character after '!' other than '$' or a name start fails, except '#', which reads an
    // error literal and drops the sheet.
    if (pos_ >= s_.size() || !(s_[pos_] == '$' || isNameStart(s_[pos_]))) {
      if (pos_ < s_.size() && s_[pos_] == '#') {
        // "Sheet!#REF!"
        return errorLiteral();
      }
      fail("missing reference after !");
      return nullptr;
    }
    std::string_view w = word();
    return refOrName(w, sheet);
  }

  std::unique_ptr<Node> refOrName(std::string_view w, std::optional<std::string> sheet) {
    int r, c;
    bool ra, ca;
    // Cell words become Ref nodes whose parts are offsets from the formula's cell, as part()
    // builds them.
    if (parseCellWord(w, r, c, ra, ca)) {
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Ref;
      n->a = part(r, c, ra, ca);
      if (sheet) {
        // A sheet index of 0 from sheetIndex marks the node bad, which the printer writes as
        // #REF!; otherwise the node stores the sheet's id, not its name.
        int idx = book_.sheetIndex(*sheet);
        if (idx == 0)
          n->bad = true;
        else
          n->sheetId = Evaluator::sheetOf(book_, idx).id;
      }
      // A range needs ':' right after the first corner. The second corner may repeat a sheet
      // qualifier, as in "S!A1:S!B2"; that second name is read and skipped, never compared with
      // the first.
      if (peekNoSkip(':')) {
        size_t save = pos_;
        ++pos_;
        // allow a repeated sheet qualifier on the second corner
        std::string_view w2 = word();
        if (peekNoSkip('!')) {
          ++pos_;
          w2 = word();
        }
        int r2, c2;
        bool ra2, ca2;
        if (parseCellWord(w2, r2, c2, ra2, ca2)) {
          n->isRange = true;
          n->b = part(r2, c2, ra2, ca2);
        } else {
          // pos_ goes back to the ':' so the error position points at it.
          pos_ = save;
          fail("bad range");
          return nullptr;
        }
      }
      return n;
    }
    // TRUE and FALSE in any case are Boolean literals when no call follows (primary() sends
    // "TRUE()" to function()); with a sheet qualifier they are refused.
    if (upper(w) == "TRUE" || upper(w) == "FALSE") {
      if (sheet) {
        fail("bad reference");
        return nullptr;
      }
      auto n = std::make_unique<Node>();
      n->kind = NodeKind::Boolean;
      n->number = upper(w) == "TRUE" ? 1 : 0;
      return n;
    }
    // Any other word holding '$' is a bad reference; what remains becomes a Name node with a new
    // NodeLink.
    if (w.find('$') != std::string_view::npos || !isNameStart(w[0])) {
      fail("bad reference");
      return nullptr;
    }
    auto n = std::make_unique<Node>();
    n->kind = NodeKind::Name;
    n->text = std::string(w);
    n->link = std::make_unique<NodeLink>();
    return n;
  }

  // Absolute parts keep the written row or column; relative ones store the difference from the
  // formula's cell: "B3" in a formula at row 5, column 1 becomes row -2, column +1.
  RefPart part(int r, int c, bool ra, bool ca) const {
    RefPart p;
    p.rowAbs = ra;
    p.colAbs = ca;
    p.row = ra ? r : r - row_;
    p.col = ca ? c : c - col_;
    return p;
  }

  // [Title]Sheet!X  or  [Title]X
  std::unique_ptr<Node> external() {
    ++pos_;
    size_t b = pos_;
    while (pos_ < s_.size() && s_[pos_] != ']') ++pos_;
    if (pos_ >= s_.size()) {
      fail("missing ]");
      return nullptr;
    }
    std::string title(s_.substr(b, pos_ - b));
    ++pos_;
    std::string sheet;
    if (peekNoSkip('\'')) {
      if (!quoted(sheet)) return nullptr;
      if (!peekNoSkip('!')) {
        fail("missing !");
        return nullptr;
      }
      ++pos_;
    } else {
      size_t save = pos_;
      std::string_view w = word();
      if (peekNoSkip('!')) {
        sheet = std::string(w);
        ++pos_;
      } else {
        pos_ = save;
      }
    }
    if (pos_ >= s_.size() || !(s_[pos_] == '$' || isNameStart(s_[pos_]))) {
      fail("missing reference");
      return nullptr;
    }
    std::string_view w = word();
    auto n = std::make_unique<Node>();
    n->kind = NodeKind::ExtRef;
    n->link = std::make_unique<NodeLink>();
    n->link->book = title;
    n->link->sheet = sheet;
    int r, c;
    bool ra, ca;
    if (parseCellWord(w, r, c, ra, ca)) {
      n->a = part(r, c, ra, ca);
      if (peekNoSkip(':')) {
        ++pos_;
        std::string_view w2 = word();
        int r2, c2;
        bool ra2, ca2;
        if (!parseCellWord(w2, r2, c2, ra2, ca2)) {
          fail("bad range");
          return nullptr;
        }
        n->isRange = true;
        n->b = part(r2, c2, ra2, ca2);
      }
    } else {
      // A name in another book keeps its text, but one holding '$' is refused.
      if (w.find('$') != std::string_view::npos) {
        fail("bad reference");
        return nullptr;
      }
      n->text = std::string(w);
    }
    return n;
  }

  const Book& book_;
  std::string_view s_;
  // The cell the formula is parsed for; relative parts are offsets from it.
  int row_, col_;
  size_t pos_ = 0;
  bool ok_ = true;
  // The first failure message, set by fail().
  std::string err_;
  int depth_ = 0;
  int height_ = 0;  // height of the tree last parsed by expr(), unary() or primary()
  // The Formula being built; only its volatileFn flag is set while parsing.
  Formula* f_ = nullptr;
};

// A sheet name needs quotes when it is empty, does not start as a name, holds any character other
// than a letter, digit, '_' or high byte (so spaces, dots and '?' do), or reads as a cell address:
// "Q1" is written 'Q1' so it is not taken for the cell.
bool needsQuotes(std::string_view name) {
  if (name.empty()) return true;
  if (!isNameStart(name[0])) return true;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
          static_cast<unsigned char>(c) >= 0x80))
      return true;
  int r, c;
  bool a, b;
  if (parseCellWord(name, r, c, a, b)) return true;
  return false;
}

// Doubles each quote inside the name: It's becomes 'It''s'.
std::string quoteSheet(std::string_view name) {
  if (!needsQuotes(name)) return std::string(name);
  std::string out = "'";
  for (char c : name) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

// Appends a tree's text to out for the cell row_, col_; the caller reads out after node returns.
class Printer {
 public:
  Printer(const Book* book, int row, int col) : book_(book), row_(row), col_(col) {}
  std::string out;

  void node(const Node& n) {
    switch (n.kind) {
      case NodeKind::Number:
        out += formatNumberShortest(n.number);
        break;
      case NodeKind::Text:
        out += '"';
        for (char c : n.text) {
          // Quotes inside text are doubled again, undoing what string() removed.
          if (c == '"') out += '"';
          out += c;
        }
        out += '"';
        break;
      case NodeKind::Boolean:
        out += n.number != 0 ? "TRUE" : "FALSE";
        break;
      case NodeKind::Error:
        out += errorText(static_cast<ErrorCode>(n.op));
        break;
      // A Missing argument prints as nothing, so "IF(A1,,2)" keeps its empty slot.
      case NodeKind::Missing:
        break;
      case NodeKind::Paren:
        out += '(';
        node(*n.args[0]);
        out += ')';
        break;
      case NodeKind::Unary:
        if (n.op == '%') {
          node(*n.args[0]);
          out += '%';
        } else {
          out += static_cast<char>(n.op);
          node(*n.args[0]);
        }
        break;
      case NodeKind::Binary: {
        // A flat chain prints one operator per gap, each from BinaryOpAt, so "1-2+4" stored as one
        // node prints as written.
        static const char* ops[] = {"+",  "-", "*",  "/", "^",  "&", "=",
                                    "<>", "<", "<=", ">", ">=", ":"};
        node(*n.args[0]);
        for (size_t i = 1; i < n.args.size(); ++i) {
          out += ops[BinaryOpAt(n, i - 1)];
          node(*n.args[i]);
        }
        break;
      }
      case NodeKind::Func:
        // Unknown functions print the upper-cased name stored when parsing, so "foo(1)" comes back
        // as "FOO(1)".
        out += n.func == FuncId::Unknown ? n.text : functionInfo(n.func).name;
        out += '(';
        for (size_t i = 0; i < n.args.size(); ++i) {
          if (i) out += ',';
          node(*n.args[i]);
        }
        out += ')';
        break;
      case NodeKind::Name:
        out += n.text;
        break;
      case NodeKind::Ref:
        ref(n);
        break;
      case NodeKind::ExtRef: {
        const size_t mark = out.size();
        out += '[';
        out += n.link->book;
        out += ']';
        if (!n.link->sheet.empty()) {
          out += quoteSheet(n.link->sheet);
          out += '!';
        }
        if (!n.text.empty()) {
          out += n.text;
          break;
        }
        bool ok = corner(n.a);
        if (ok && n.isRange) {
          out += ':';
          ok = corner(n.b);
        }
        if (!ok) {  // moved off the sheet: no cell address can say where
          out.resize(mark);
          out += "#REF!";
        }
        break;
      }
    }
  }

 private:
  // Turns the part into a sheet position with absRow and absCol for the printing cell and writes
  // it with '$' where absolute; a position off the sheet writes nothing and returns false.
  bool corner(const RefPart& p) {
    int r = p.absRow(row_), c = p.absCol(col_);
    if (r < 1 || r > kMaxRows || c < 1 || c > kMaxCols) return false;
    if (p.colAbs) out += '$';
    out += Book::columnLetters(c);
    if (p.rowAbs) out += '$';
    out += std::to_string(r);
    return true;
  }
  // Writes #REF! for a bad node or for a sheet id that sheetNameById finds no name for; otherwise
  // an optional quoted sheet prefix and the corners. If a corner falls off the sheet, only the
  // address after the prefix becomes #REF!.
  void ref(const Node& n) {
    if (n.bad) {
      out += "#REF!";
      return;
    }
    if (n.sheetId != 0) {
      const std::string* name = Evaluator::sheetNameById(*book_, n.sheetId);
      if (!name) {
        out += "#REF!";
        return;
      }
      out += quoteSheet(*name);
      out += '!';
    }
    size_t mark = out.size();
    bool ok = corner(n.a);
    if (ok && n.isRange) {
      out += ':';
      ok = corner(n.b);
    }
    if (!ok) {
      out.resize(mark);
      out += "#REF!";
    }
  }

  const Book* book_;
  int row_, col_;
};

}  // namespace

// Linear scan by exact match; the name must come upper-cased, as function() passes it.
const FuncInfo* findFunction(std::string_view upperName) {
  for (const auto& f : kFunctions)
    if (upperName == f.name) return &f;
  return nullptr;
}

// Reverse lookup for printing; an id absent from the table, FuncId::Unknown among them, gives
// kUnknown.
const FuncInfo& functionInfo(FuncId id) {
  for (const auto& f : kFunctions)
    if (f.id == id) return f;
  return kUnknown;
}

// Gives an owning pointer, empty on failure with the message in *error when error is non-null. On
// success refs lists every Ref and Name node in source order.
FormulaPtr parseFormula(const Book& book, std::string_view text, int row, int col,
                        std::string* error) {
  // The Formula is owned by held at once, so the early return on failure frees it.
  auto* f = new Formula;
  FormulaPtr held(f);
  Parser p(book, text, row, col);
  f->root = p.parseAll(*f, error);
  if (!f->root) return {};
  // An explicit stack walks the tree in preorder; children are pushed last to first so they pop
  // left to right, and "A1+B1*C1" lists A1, B1, C1.
  std::vector<const Node*> todo{f->root.get()};
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    if (n->kind == NodeKind::Ref || n->kind == NodeKind::Name) f->refs.push_back(n);
    for (auto it = n->args.rbegin(); it != n->args.rend(); ++it) todo.push_back(it->get());
  }
  return held;
}

// row and col are the cell the relative parts are resolved against, which may differ from the cell
// the formula was parsed for.
std::string formulaToText(const Book& book, const Formula& f, int row, int col) {
  Printer p(&book, row, col);
  p.node(*f.root);
  return std::move(p.out);
}

namespace {

// Folds v into h; hashNode chains it over every field it reads.
std::size_t mix(std::size_t h, std::uint64_t v) {
  // 64-bit multiply-xorshift step: cheap, and every input bit reaches every output bit.
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h *= 0xff51afd7ed558ccdULL;
  return h ^ (h >> 32);
}
// Packs a part into one word: the row in the high half, the column shifted past the two low bits,
// which hold rowAbs and colAbs.
std::uint64_t partBits(const RefPart& p) {
  return (std::uint64_t(std::uint32_t(p.row)) << 32) ^ (std::uint64_t(std::uint32_t(p.col)) << 2) ^
         (p.rowAbs ? 1u : 0u) ^ (p.colAbs ? 2u : 0u);
}
// The double's exact bit pattern, so 0.0 and -0.0 hash apart, matching sameNode's bitwise compare.
std::uint64_t numberBits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// Hashes the fields sameNode compares, kind and argument count first and children last in order,
// so trees sameNode calls equal hash equal. Paren and Missing add only their kind, and a known
// function's text is skipped just as sameNode skips it.
std::size_t hashNode(const Node& n, std::size_t h) {
  h = mix(h, static_cast<std::uint64_t>(n.kind) | std::uint64_t(n.args.size()) << 8);
  switch (n.kind) {
    case NodeKind::Number:
    case NodeKind::Boolean:
      h = mix(h, numberBits(n.number));
      break;
    case NodeKind::Text:
    case NodeKind::Name:
      h = mix(h, std::hash<std::string>()(n.text));
      break;
    case NodeKind::Error:
    case NodeKind::Unary:
      h = mix(h, n.op);
      break;
    case NodeKind::Binary:
      for (size_t i = 0; i + 1 < n.args.size(); ++i) h = mix(h, BinaryOpAt(n, i));
      break;
    case NodeKind::Func:
      h = mix(h, static_cast<std::uint64_t>(n.func));
      if (n.func == FuncId::Unknown) h = mix(h, std::hash<std::string>()(n.text));
      break;
    case NodeKind::Ref:
      h = mix(h, n.sheetId | std::uint64_t(n.bad) << 32 | std::uint64_t(n.isRange) << 33);
      h = mix(h, partBits(n.a));
      if (n.isRange) h = mix(h, partBits(n.b));
      break;
    case NodeKind::ExtRef:
      h = mix(h, std::hash<std::string>()(n.link->book));
      h = mix(h, std::hash<std::string>()(n.link->sheet));
      h = mix(h, std::hash<std::string>()(n.text));
      h = mix(h, std::uint64_t(n.isRange));
      h = mix(h, partBits(n.a));
      if (n.isRange) h = mix(h, partBits(n.b));
      break;
    case NodeKind::Missing:
    case NodeKind::Paren:
      break;
  }
  for (const auto& a : n.args) h = hashNode(*a, h);
  return h;
}

bool samePart(const RefPart& a, const RefPart& b) {
  return a.row == b.row && a.col == b.col && a.rowAbs == b.rowAbs && a.colAbs == b.colAbs;
}

// Every field that evaluation or printing reads (the ExtRef caches aside).
bool sameNode(const Node& x, const Node& y) {
  // Kind and arity are checked first, so the per-kind checks and the child loop can index both
  // nodes' args alike.
  if (x.kind != y.kind || x.args.size() != y.args.size()) return false;
  switch (x.kind) {
    case NodeKind::Number:
    case NodeKind::Boolean:
      if (numberBits(x.number) != numberBits(y.number)) return false;
      break;
    case NodeKind::Text:
    case NodeKind::Name:
      if (x.text != y.text) return false;
      break;
    case NodeKind::Error:
    case NodeKind::Unary:
      if (x.op != y.op) return false;
      break;
    case NodeKind::Binary:
      for (size_t i = 0; i + 1 < x.args.size(); ++i)
        if (BinaryOpAt(x, i) != BinaryOpAt(y, i)) return false;
      break;
    case NodeKind::Func:
      if (x.func != y.func || (x.func == FuncId::Unknown && x.text != y.text)) return false;
      break;
    case NodeKind::Ref:
      if (x.sheetId != y.sheetId || x.bad != y.bad || x.isRange != y.isRange ||
          !samePart(x.a, y.a) || (x.isRange && !samePart(x.b, y.b)))
        return false;
      break;
    case NodeKind::ExtRef:
      if (x.link->book != y.link->book || x.link->sheet != y.link->sheet || x.text != y.text ||
          x.isRange != y.isRange || !samePart(x.a, y.a) || (x.isRange && !samePart(x.b, y.b)))
        return false;
      break;
    case NodeKind::Missing:
    case NodeKind::Paren:
      break;
  }
  for (size_t i = 0; i < x.args.size(); ++i)
    if (!sameNode(*x.args[i], *y.args[i])) return false;
  return true;
}

}  // namespace

void FormulaPtr::destroy(const Formula* f) { delete f; }

// volatileFn seeds the hash because sameFormula compares it as well.
std::size_t formulaHash(const Formula& f) { return hashNode(*f.root, f.volatileFn ? 1 : 0); }

bool sameFormula(const Formula& a, const Formula& b) {
  return a.volatileFn == b.volatileFn && sameNode(*a.root, *b.root);
}

namespace {

// How the relative-form scan reads a character that starts a token.
enum class Scan : std::uint8_t { Plain, Word, Number, Quote, Book, Error, Marker, End };
// Classifies the first byte of a token for relativeTextKey; bytes not listed stay Plain and are
// skipped as operators or separators. Digits and '.' start numbers and '$' or a name start a word,
// as in Parser::primary.
constexpr std::array<Scan, 256> kScanStart = [] {
  std::array<Scan, 256> t{};
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    if (c == '\0')
      t[i] = Scan::End;  // the scan's end mark, or a plain character inside the text
    else if (c == '\x01')
      t[i] = Scan::Marker;
    else if (c == '"' || c == '\'')
      t[i] = Scan::Quote;
    else if (c == '[')
      t[i] = Scan::Book;
    else if (c == '#')
      t[i] = Scan::Error;
    else if (isDigit(c) || c == '.')
      t[i] = Scan::Number;
    else if (c == '$' || isNameStart(c))
      t[i] = Scan::Word;
  }
  return t;
}();
// The bytes word() reads: name characters and '$'.
constexpr std::array<bool, 256> kWordChar = [] {
  std::array<bool, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = isNameChar(static_cast<char>(i)) || i == '$';
  return t;
}();

}  // namespace

// Copies of one formula at different cells, such as "=B4*2" at row 4 and "=B7*2" at row 7, get
// equal keys, since both addresses become the same relative form. Returns false for text the scan
// cannot key: too long, an unclosed quote or bracket, a bad error literal, a marker byte, or a
// sheet or function named like a cell. rows, when given, records where each relative row's digits
// lie.
bool relativeTextKey(std::string_view s, int row, int col, std::string& key, RelativeRows* rows) {
  // The scan reads the text's tokens as the parser does (strings, quoted sheet names, book
  // titles, error literals and numbers are kept as they are, so no cell address is seen inside
  // them); every word the parser would read as a cell address becomes a marker byte and its
  // fixed-size relative form. The marker never occurs in a key otherwise.
  key.clear();
  // count keeps counting past RelativeRows::kMax although runs holds only kMax entries;
  // ColumnTexts::keep refuses such a set.
  if (rows) rows->count = 0;
  const size_t n = s.size();
  if (n > kMaxFormulaLength) return false;
  // The text is read from a copy ending in a NUL, so the loops stop there without counting.
  // 16 bytes more, so short pieces are copied 16 bytes at a time.
  thread_local std::array<char, kMaxFormulaLength + 1 + 16> text;
  if (n) std::memcpy(text.data(), s.data(), n);
  text[n] = '\0';
  const char* const p = text.data();
  const char* const end = p + n;
  const auto cls = [](const char* q) { return kScanStart[static_cast<unsigned char>(*q)]; };
  // An address has two characters at least and becomes 8 bytes: the key is at most 4 × the
  // text. It is written in place and cut to its length at the end.
  key.resize(4 * n + 8 + 16);
  // Copies in 16-byte blocks, so it may write up to 15 bytes past len; the extra 16 bytes at the
  // end of key and of text cover that.
  const auto copy = [](char* to, const char* from, std::ptrdiff_t len) {
    for (; len > 0; len -= 16, to += 16, from += 16) std::memcpy(to, from, 16);
  };
  char* out = key.data();
  const char* lit = p;  // the text not yet copied to the key starts here
  const char* q = p;
  // Each pass skips Plain bytes and then consumes one token; lit trails behind, and the text
  // between lit and an address is copied only when that address is written.
  for (;;) {
    while (cls(q) == Scan::Plain) ++q;  // operators, spaces, parentheses, commas
    switch (cls(q)) {
      case Scan::Plain:
        break;
      // The terminating NUL at end flushes the rest of the text and cuts key to its length; a NUL
      // inside the text is stepped over as a plain byte.
      case Scan::End:
        if (q == end) {
          std::memcpy(out, lit, static_cast<size_t>(end - lit));
          out += end - lit;
          key.resize(static_cast<size_t>(out - key.data()));
          return true;
        }
        ++q;
        break;
      case Scan::Marker:
        // A marker byte in the text would make keys ambiguous, so such text gets no key.
        return false;
      case Scan::Quote: {  // past the closing quote; doubled quotes are one character
        const char quote = *q;
        for (++q;;) {
          // The byte checked after a closing quote may be the terminating NUL, which ends the
          // loop.
          const void* e = std::memchr(q, quote, static_cast<size_t>(end - q));
          if (!e) return false;
          q = static_cast<const char*>(e) + 1;
          if (*q != quote) break;
          ++q;
        }
        break;
      }
      case Scan::Book: {
        const void* e = std::memchr(q, ']', static_cast<size_t>(end - q));
        if (!e) return false;
        q = static_cast<const char*>(e) + 1;
        break;
      }
      // The same lengths as Parser::errorLiteral, seven down to four; text the parser would refuse
      // gets no key.
      case Scan::Error: {
        const size_t i = static_cast<size_t>(q - p);
        size_t len = 7;
        for (ErrorCode e; len >= 4; --len)
          if (i + len <= n && parseErrorText(s.substr(i, len), e)) break;
        if (len < 4) return false;
        q += len;
        break;
      }
      // Mirrors Parser::number, so the digits of an exponent are never read as a row: "1E5" is one
      // number, not 1 followed by the address E5.
      case Scan::Number:
        while (isDigit(*q)) ++q;
        if (*q == '.') {
          ++q;
          while (isDigit(*q)) ++q;
        }
        if (*q == 'e' || *q == 'E') {
          const char* j = q + 1;
          if (*j == '+' || *j == '-') ++j;
          if (isDigit(*j)) {
            q = j;
            while (isDigit(*q)) ++q;
          }
        }
        break;
      case Scan::Word: {
        // Read as a cell address on the way ($, letters, $, digits), then to the word's end:
        // a word that is not all of that is a name, function or sheet, kept as written.
        const char* const b = q;
        const bool ca = *q == '$';
        q += ca;
        const char* const letters = q;
        unsigned cc = 0;
        for (; isLetter(*q); ++q) cc = cc * 26 + static_cast<unsigned>((*q | 0x20) - 'a' + 1);
        const std::ptrdiff_t nLetters = q - letters;
        const bool ra = *q == '$';
        q += ra;
        const char* const digits = q;
        std::uint64_t r = 0;
        for (; isDigit(*q); ++q) r = r * 10 + static_cast<unsigned>(*q - '0');
        const std::ptrdiff_t nDigits = q - digits;
        const char* const addressEnd = q;
        while (kWordChar[static_cast<unsigned char>(*q)]) ++q;
        // These are cellWordAt's rules; a word that fails them stays literal text because lit does
        // not move, so "SUM" and "A1B" are kept as written.
        if (q != addressEnd || nLetters < 1 || nLetters > 3 || cc > kMaxCols || nDigits < 1 ||
            nDigits > 8 || r < 1 || r > kMaxRows)
          break;
        if (*q == '!') return false;  // a sheet named like a cell
        const char* j = q;
        while (*j == ' ' || *j == '\t' || *j == '\r' || *j == '\n') ++j;
        // Blanks are skipped as Parser::primary skips them before '('; with a '$' in the word the
        // parser never reads a call.
        if (*j == '(' && !ca && !ra) return false;  // a function named like a cell
        copy(out, lit, b - lit);
        out += b - lit;
        const int ar = static_cast<int>(r), ac = static_cast<int>(cc);
        // The same offsets as Parser::part: "B3" in a formula at row 5, column 1 gives rv -2 and
        // cv 1.
        const std::int32_t rv = ra ? ar : ar - row;
        const std::int16_t cv = static_cast<std::int16_t>(ca ? ac : ac - col);
        // Only relative rows are recorded, as the digits ColumnTexts::keep lets differ; the first
        // field is the digits' offset in the text.
        if (rows && !ra) {
          if (rows->count < RelativeRows::kMax)
            rows->runs[static_cast<size_t>(rows->count)] = {
                static_cast<std::uint16_t>(digits - p), static_cast<std::uint16_t>(nDigits), rv};
          ++rows->count;
        }
        // The 8-byte form: the marker, a flag digit '0' to '3' (1 for an absolute row, 2 for an
        // absolute column), then rv and cv in the machine's byte order.
        out[0] = '\x01';
        out[1] = static_cast<char>('0' + (ra ? 1 : 0) + (ca ? 2 : 0));
        std::memcpy(out + 2, &rv, sizeof rv);
        std::memcpy(out + 6, &cv, sizeof cv);
        out += 8;
        lit = q;
        break;
      }
    }
  }
}

namespace {

// Unaligned 8-byte read; callers make sure eight bytes are there.
std::uint64_t load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The number written by eight bytes of a text read in little-endian order, the bytes before
// the number replaced by '0'; -1 when they are not all digits.
std::int64_t digitsValue(std::uint64_t w) {
  constexpr std::uint64_t kZeros = 0x3030303030303030ULL, kHigh = 0xF0F0F0F0F0F0F0F0ULL;
  // Every byte 0x30-0x3F, and still so with 6 added: '0'-'9'.
  if ((w & kHigh) != kZeros || ((w + 0x0606060606060606ULL) & kHigh) != kZeros) return -1;
  // Worked example: "00000012" gives bytes 0,0,0,0,0,0,1,2 after the subtraction, lowest first,
  // the first text byte being the most significant digit; the first step leaves 12 in byte 6, the
  // second in the upper 32-bit half, and the third returns 12.
  w -= kZeros;
  w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFULL;  // pairs of digits
  w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFULL;
  w = (w * 10000 + (w >> 32)) & 0xFFFFFFFFULL;
  return static_cast<std::int64_t>(w);
}

}  // namespace

// Example: a kept "=B4*C4+1" at row 4 records two rows, each at offset 0. "=B7*C7+1" at row 7
// matches: the bytes outside the digits agree and both digits read 7, offset 0. At row 8 the
// offset would be -1, so it misses; "=B10*C10+1" differs in length and misses at once. An empty
// pointer means a miss.
FormulaPtr ColumnTexts::find(std::string_view text, int row, int col, std::uint64_t gen) const {
  // The text may differ from the kept one only inside the digits of the kept relative rows,
  // which must stay digits (as many) giving the same offset from the cell's row. The scan
  // then reads both texts as the same tokens: what steers it is the class of each character
  // and the bytes outside those digits (the only error literal holding a digit, #DIV/0!, has
  // a '/' before it, which never comes before a row's digit), except whether a row is in
  // range, checked here. So the keys are equal: the relative forms of the rows are.
  if (col < 0 || static_cast<size_t>(col) >= slots_.size()) return {};
  const Slot& s = slots_[static_cast<size_t>(col)];
  const size_t n = text.size();
  // A slot answers only for its own column and generation; any other gen makes its formula
  // unusable.
  if (s.col != col || s.gen != gen || s.text.size() != n) return {};
  // Compared 8 bytes at a time (kept texts have 8 at least), the last 8 in part again.
  const char* const a = s.text.data();
  const char* const b = text.data();
  const char* const same = s.same.data();
  // n is at least 8 here, since keep refuses shorter texts and the sizes are equal, so last does
  // not wrap.
  const size_t last = n - 8;
  for (size_t i = 0; i < last; i += 8)
    if ((load8(a + i) ^ load8(b + i)) & load8(same + i)) return {};
  if ((load8(a + last) ^ load8(b + last)) & load8(same + last)) return {};
  // Rows written alike ("F12*(C12+B12)") are read once.
  std::uint64_t lastWord = 0;
  std::int64_t v = 0;
  for (const Slot::Row& r : s.rows) {
    // The 8 bytes that end with the row's digits, the bytes before them as '0'.
    const std::uint64_t word = ((load8(b + r.from) << r.shift) & r.digits) | r.zeros;
    if (word != lastWord) {
      v = digitsValue(word);
      lastWord = word;
    }
    // A row outside the sheet or at a different offset from this cell misses, even when every
    // other byte agreed.
    if (v < 1 || v > kMaxRows || v - row != r.offset) return {};
  }
  return s.formula;
}

// Remembers one text and formula per column, replacing what was there. Texts shorter than 8 bytes,
// columns outside 1..kMaxCols and row sets larger than RelativeRows::kMax are not kept.
void ColumnTexts::keep(std::string_view text, int col, std::uint64_t gen, const RelativeRows& rows,
                       const FormulaPtr& f) {
  if (rows.count > RelativeRows::kMax || text.size() < 8) return;
  if (col < 1 || col > kMaxCols) return;
  if (static_cast<size_t>(col) >= slots_.size()) slots_.resize(static_cast<size_t>(col) + 1);
  Slot& s = slots_[static_cast<size_t>(col)];
  s.col = col;
  s.gen = gen;
  s.text.assign(text);
  // Every byte starts out compared; the bytes of each relative row's digits are then cleared.
  s.same.assign(text.size(), '\xff');
  for (int i = 0; i < rows.count; ++i) {
    const RelativeRows::Run& r = rows.runs[static_cast<size_t>(i)];
    std::memset(s.same.data() + r.at, 0, r.digits);
  }
  s.rows.clear();
  for (int i = 0; i < rows.count; ++i) {
    const RelativeRows::Run& r = rows.runs[static_cast<size_t>(i)];
    // The 8 bytes that end with the row's digits, or the text's first 8, moved so that the
    // digits end the word.
    const std::uint32_t end = std::uint32_t{r.at} + r.digits, from = end >= 8 ? end - 8 : 0;
    // before covers the low 8 - digits bytes, which find overwrites with '0'; with 8 digits
    // nothing is replaced.
    const std::uint64_t before = r.digits >= 8 ? 0 : (std::uint64_t{1} << (8 * (8 - r.digits))) - 1;
    s.rows.push_back(
        {~before, 0x3030303030303030ULL & before, from, 8 * (8 - (end - from)), r.offset});
  }
  s.formula = f;
}

std::string quoteSheetName(std::string_view name) { return quoteSheet(name); }

// Accepts only a whole cell address, as cellWordAt does.
bool parseCellAddress(std::string_view w, int& row, int& col, bool& rowAbs, bool& colAbs) {
  return parseCellWord(w, row, col, rowAbs, colAbs);
}

}  // namespace tolvane::workbook
