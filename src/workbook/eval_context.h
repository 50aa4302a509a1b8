#pragma once
// Internal to the evaluator (eval.cpp) and the spreadsheet functions (functions_*.cpp): the
// state of one formula's evaluation, what a node evaluates to, and the argument helpers the
// functions share.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/formula.h"
#include "workbook/text_case.h"
#include "workbook/sheet.h"
#include "workbook/value.h"

namespace tolvane::workbook::eval {

// A formula cell waiting on the evaluation stack.
struct Task {
  const Book* book;
  Sheet* sheet;
  Cell* cell;
  int row, col;
};

struct RangeRef {
  const Book* book = nullptr;
  Sheet* sheet = nullptr;
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  int rows() const { return r2 - r1 + 1; }
  int cols() const { return c2 - c1 + 1; }
};

// What a node evaluates to: a value, or a reference (read by whoever needs its cells).
struct R {
  Value v;
  bool isRef = false;
  RangeRef ref;
  R() = default;
  R(Value val) : v(std::move(val)) {}  // NOLINT(google-explicit-constructor)
  R(ErrorCode e) : v(e) {}             // NOLINT(google-explicit-constructor)
  static R range(const RangeRef& rr) {
    R r;
    r.isRef = true;
    r.ref = rr;
    return r;
  }
};

// One formula's evaluation. `pending` is set when a cell it reads is stale: the cell went on
// `needs`, and the formula is evaluated again once it is current.
struct Ctx {
  const Book* book;
  Sheet* sheet;
  int row, col;
  std::vector<Task>* needs;
  bool pending = false;
  bool cycle = false;
};

// Case-insensitive equality and ordering of texts: workbook::ieq and icmp (text_case.h).
using workbook::icmp;
using workbook::ieq;

// The value of a cell while evaluating: a stale formula cell becomes a need.
Value readCell(Ctx& ctx, const Book* book, Sheet* sheet, int r, int c);
// Demands every stale formula cell of a range at once; false while any is pending.
bool prepare(Ctx& ctx, const RangeRef& rr);

R evalNode(Ctx& ctx, const Node& n);
// A reference used where one value is wanted (see eval.cpp).
Value scalarOf(Ctx& ctx, const R& r);
// The node's value as one value; empty while cells are pending.
Value scalar(Ctx& ctx, const Node& n);

// Conversions of an argument; false with the error to return when it does not convert.
bool toNumber(const Value& v, double& d, ErrorCode& e);
bool toBool(const Value& v, bool& b, ErrorCode& e);
bool toText(const Value& v, std::string& s, ErrorCode& e);

// A computed number: infinities and NaN are #NUM!.
inline Value num(double d) {
  if (!std::isfinite(d)) return ErrorCode::Num;
  return d;
}

// Ordering of spreadsheet comparisons: numbers < texts < Booleans; empty is 0, "" or FALSE.
int compareValues(const Value& a0, const Value& b0);

// The fast path. Most formulas of a report compute numbers from cells that are already
// current: `quick` evaluates such a node in a place where one value is wanted, without
// building Values or references. It returns false, having changed nothing but resolution
// caches, whenever the node needs the general path (a stale cell, an error, a text's
// contents, a range of several values, a function without a fast form); the caller then
// evaluates the node the general way, which gives what the fast path would have.
struct Quick {
  ValueType type = ValueType::Empty;
  double number = 0;  // a Number; a Boolean as 0 or 1; a Text's contents are not carried
};
bool quick(Ctx& ctx, const Node& n, Quick& out);
// On; off only where a test compares the fast path with the general one.
extern bool gQuickEvaluation;
// Cells computed ahead of a demanded one (eval.cpp). On; off only where a test compares the
// evaluation stack alone with it.
extern bool gReadAhead;

// As toNumber and toBool, for values of the fast path (a text is left to the general path).
inline bool quickToNumber(const Quick& q, double& d) {
  if (q.type == ValueType::Number || q.type == ValueType::Boolean) {
    d = q.number;
    return true;
  }
  if (q.type != ValueType::Empty) return false;
  d = 0;
  return true;
}
inline bool quickNumber(Ctx& ctx, const Node& n, double& d) {
  Quick q;
  return quick(ctx, n, q) && quickToNumber(q, d);
}
inline bool quickBool(Ctx& ctx, const Node& n, bool& b) {
  Quick q;
  if (!quick(ctx, n, q)) return false;
  if (q.type == ValueType::Number || q.type == ValueType::Boolean) {
    b = q.number != 0;
    return true;
  }
  if (q.type != ValueType::Empty) return false;
  b = false;
  return true;
}
// The arithmetic operators as the fast path applies them: false for a division by zero, 0 to a
// power of 0 or less, a result that is not finite or an operator that is not arithmetic (the
// general path then gives the result or the error).
inline bool quickArithmetic(BinOp op, double x, double y, double& r) {
  switch (op) {
    case BinOp::Add:
      r = x + y;
      break;
    case BinOp::Sub:
      r = x - y;
      break;
    case BinOp::Mul:
      r = x * y;
      break;
    case BinOp::Div:
      if (y == 0) return false;
      r = x / y;
      break;
    case BinOp::Pow:
      if (x == 0 && y <= 0) return false;
      r = std::pow(x, y);
      break;
    default:
      return false;
  }
  return std::isfinite(r);
}
// A computed number as num() gives it; false where num() gives #NUM!.
inline bool quickResult(double r, Quick& out) {
  if (!std::isfinite(r)) return false;
  out = {ValueType::Number, r};
  return true;
}
inline bool quickBoolean(bool b, Quick& out) {
  out = {ValueType::Boolean, b ? 1.0 : 0.0};
  return true;
}

// A cell's value for the fast path: false when the cell is not current (stale, or being
// evaluated) or holds an error.
inline bool quickValue(std::uint32_t epoch, const Cell& cell, Quick& out) {
  // The stamp first: a current formula's read then needs one comparison.
  if (cell.stamp != epoch && cell.formula) return false;
  const Value& v = cell.value;
  if (v.isNumber()) {  // the common case first, without the switch's table
    out = {ValueType::Number, v.asNumber()};
    return true;
  }
  switch (v.type()) {
    case ValueType::Number:
      out = {ValueType::Number, v.asNumber()};
      return true;
    case ValueType::Boolean:
      return quickBoolean(v.asBoolean(), out);
    case ValueType::Empty:
      out = {};
      return true;
    case ValueType::Text:
      out = {ValueType::Text, 0};
      return true;
    case ValueType::Error:
      return false;
  }
  return false;
}
inline bool quickValue(const Book* book, const Cell& cell, Quick& out) {
  return quickValue(Evaluator::epoch(*book), cell, out);
}

// As resolveRef and quickRange for a cell of the formula's own sheet.
inline bool quickOwnCell(const Ctx& ctx, int r, int c, Quick& out) {
  const auto& cols = ctx.sheet->cols;
  if (static_cast<unsigned>(c - 1) < cols.size()) {
    const auto& col = cols[c - 1];
    if (static_cast<unsigned>(r - 1) < col.size()) return quickValue(ctx.book, col[r - 1], out);
  }
  // No cell stored there: empty inside the sheet, #REF! outside.
  if (r < 1 || c < 1 || r > kMaxRows || c > kMaxCols) return false;
  out = {};
  return true;
}

// As compareValues for values of the fast path without texts.
inline bool quickCompare(Quick a, Quick b, int& result) {
  if (a.type == ValueType::Text || b.type == ValueType::Text) return false;
  if (a.type == ValueType::Empty)
    a = {b.type == ValueType::Boolean ? ValueType::Boolean : ValueType::Number, 0};
  if (b.type == ValueType::Empty)
    b = {a.type == ValueType::Boolean ? ValueType::Boolean : ValueType::Number, 0};
  if (a.type != b.type) {
    result = a.type == ValueType::Number ? -1 : 1;  // numbers before Booleans
    return true;
  }
  if (a.type == ValueType::Number) {
    double x = a.number, y = b.number;
    if (x == y || std::fabs(x - y) <= 1e-15 * std::max(std::fabs(x), std::fabs(y)))
      result = 0;
    else
      result = x < y ? -1 : 1;
    return true;
  }
  result = int(a.number != 0) - int(b.number != 0);
  return true;
}

// A reference other than one cell of the formula's own sheet, a name or an external
// reference, read as the fast path reads it.
bool quickRef(Ctx& ctx, const Node& n, Quick& out);

// Calls f(value) for every value of a function argument: each cell of a range (skipping
// nothing; callers decide), or the single value. Returns false while cells are pending.
template <class F>
bool forEachArg(Ctx& ctx, const Node& arg, F&& f, bool& fromRange) {
  R r = evalNode(ctx, arg);
  if (!r.isRef) {
    if (ctx.pending) return false;
    fromRange = false;
    f(r.v);
    return true;
  }
  if (!prepare(ctx, r.ref)) return false;
  fromRange = true;
  const RangeRef& rr = r.ref;
  int cEnd = std::min<int>(rr.c2, static_cast<int>(rr.sheet->cols.size()));
  for (int c = rr.c1; c <= cEnd; ++c) {
    int rEnd = std::min<int>(rr.r2, static_cast<int>(rr.sheet->cols[c - 1].size()));
    for (int row = rr.r1; row <= rEnd; ++row) {
      Value v = readCell(ctx, rr.book, rr.sheet, row, c);
      if (!f(v)) return true;
    }
  }
  return true;
}

// Arguments of the function node `n` (in scope as `ctx`), each returning from the function
// while cells are pending or, for the typed ones, with the error of a value that does not
// convert.
#define ARG_VALUE(var, node)     \
  Value var = scalar(ctx, node); \
  if (ctx.pending) return {};
#define ARG_NUM(var, node)                 \
  double var;                              \
  {                                        \
    Value v_ = scalar(ctx, node);          \
    if (ctx.pending) return {};            \
    ErrorCode e_;                          \
    if (!toNumber(v_, var, e_)) return e_; \
  }
#define ARG_BOOL(var, node)              \
  bool var;                              \
  {                                      \
    Value v_ = scalar(ctx, node);        \
    if (ctx.pending) return {};          \
    ErrorCode e_;                        \
    if (!toBool(v_, var, e_)) return e_; \
  }
#define ARG_TEXT(var, node)              \
  std::string var;                       \
  {                                      \
    Value v_ = scalar(ctx, node);        \
    if (ctx.pending) return {};          \
    ErrorCode e_;                        \
    if (!toText(v_, var, e_)) return e_; \
  }

}  // namespace tolvane::workbook::eval
