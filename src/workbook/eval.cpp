// Formula evaluation. Cells are evaluated on demand: a formula that reads a cell whose result
// is stale stops, the stale cell goes on an explicit stack and is evaluated first, and the
// formula is evaluated again. Only the references a formula actually follows are demanded
// (an IF or CHOOSE branch not taken is never read), so tables whose rows name both neighbours
// evaluate in either direction, and long chains never deepen the call stack. Ahead of the
// stack, what a stale cell reads is computed by the fast path in the order it is needed (see
// `ahead`), so a chain read from its end costs what reading it in order does. The spreadsheet
// functions are in functions_*.cpp by category, reached through the table in functions.h.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "workbook/book.h"
#include "workbook/calc_monitor.h"
#include "workbook/fast/compiled.h"
#include "workbook/fast/program.h"
#include "workbook/formula.h"
#include "workbook/cell_number_format.h"
#include "workbook/functions.h"
#include "workbook/registry.h"
#include "workbook/sheet.h"

namespace tolvane::workbook {

namespace eval {

bool gQuickEvaluation = true;
bool gReadAhead = true;

// The value of a cell while evaluating: stale formula cells become needs.
Value readCell(Ctx& ctx, const Book* book, Sheet* sheet, int r, int c) {
  Cell* cell = sheet->find(r, c);
  if (!cell) return {};
  if (!cell->formula || cell->stamp == Evaluator::epoch(*book)) return cell->value;
  if (cell->busy) {
    // A true cycle through the references actually taken.
    ctx.cycle = true;
    if (Evaluator::iterate(*book)) {
      // Iterations start from the previous result; an error left from before iterating was
      // switched on starts from zero.
      if (cell->value.isError()) return 0.0;
      return cell->value;
    }
    return ErrorCode::Ref;
  }
  ctx.needs->push_back({book, sheet, cell, r, c});
  ctx.pending = true;
  return {};
}

// Demands every stale formula cell of a range at once; false while any is pending.
bool prepare(Ctx& ctx, const RangeRef& rr) {
  int cEnd = std::min<int>(rr.c2, static_cast<int>(rr.sheet->cols.size()));
  const std::uint32_t ep = Evaluator::epoch(*rr.book);
  for (int c = rr.c1; c <= cEnd; ++c) {
    auto& col = rr.sheet->cols[c - 1];
    int rEnd = std::min<int>(rr.r2, static_cast<int>(col.size()));
    for (int r = rr.r1; r <= rEnd; ++r) {
      Cell& cell = col[r - 1];
      if (cell.formula && cell.stamp != ep && !cell.busy) {
        ctx.needs->push_back({rr.book, rr.sheet, &cell, r, c});
        ctx.pending = true;
      }
    }
  }
  return !ctx.pending;
}

// A reference used where one value is wanted: one cell, or the cell of a one-column range in
// the formula's row (of a one-row range in its column), on whatever sheet the range lies.
Value scalarOf(Ctx& ctx, const R& r) {
  if (!r.isRef) return r.v;
  const RangeRef& rr = r.ref;
  if (rr.r1 == rr.r2 && rr.c1 == rr.c2) return readCell(ctx, rr.book, rr.sheet, rr.r1, rr.c1);
  if (rr.c1 == rr.c2 && ctx.row >= rr.r1 && ctx.row <= rr.r2)
    return readCell(ctx, rr.book, rr.sheet, ctx.row, rr.c1);
  if (rr.r1 == rr.r2 && ctx.col >= rr.c1 && ctx.col <= rr.c2)
    return readCell(ctx, rr.book, rr.sheet, rr.r1, ctx.col);
  return ErrorCode::Value;
}

Value scalar(Ctx& ctx, const Node& n) {
  R r = evalNode(ctx, n);
  // A reference is still read while other cells are pending, so that everything the formula
  // needs is demanded in one pass.
  if (ctx.pending && !r.isRef) return {};
  Value v = scalarOf(ctx, r);
  if (ctx.pending) return {};
  return v;
}

bool toNumber(const Value& v, double& d, ErrorCode& e) {
  switch (v.type()) {
    case ValueType::Number:
      d = v.asNumber();
      return true;
    case ValueType::Boolean:
      d = v.asBoolean() ? 1 : 0;
      return true;
    case ValueType::Empty:
      d = 0;
      return true;
    case ValueType::Text:
      if (parseNumberText(v.asText(), d)) return true;
      e = ErrorCode::Value;
      return false;
    case ValueType::Error:
      e = v.asError();
      return false;
  }
  return false;
}

bool toBool(const Value& v, bool& b, ErrorCode& e) {
  switch (v.type()) {
    case ValueType::Number:
      b = v.asNumber() != 0;
      return true;
    case ValueType::Boolean:
      b = v.asBoolean();
      return true;
    case ValueType::Empty:
      b = false;
      return true;
    case ValueType::Text:
      if (ieq(v.asText(), "TRUE")) {
        b = true;
        return true;
      }
      if (ieq(v.asText(), "FALSE")) {
        b = false;
        return true;
      }
      e = ErrorCode::Value;
      return false;
    case ValueType::Error:
      e = v.asError();
      return false;
  }
  return false;
}

bool toText(const Value& v, std::string& s, ErrorCode& e) {
  switch (v.type()) {
    case ValueType::Number:
      s = formatGeneral(v.asNumber());
      return true;
    case ValueType::Boolean:
      s = v.asBoolean() ? "TRUE" : "FALSE";
      return true;
    case ValueType::Empty:
      s.clear();
      return true;
    case ValueType::Text:
      s = v.asText();
      return true;
    case ValueType::Error:
      e = v.asError();
      return false;
  }
  return false;
}

// Ordering of spreadsheet comparisons: numbers < texts < Booleans; empty is 0, "" or FALSE.
int compareValues(const Value& a0, const Value& b0) {
  Value a = a0, b = b0;
  if (a.isEmpty()) {
    if (b.isText())
      a = std::string();
    else if (b.isBoolean())
      a = false;
    else
      a = 0.0;
  }
  if (b.isEmpty()) {
    if (a.isText())
      b = std::string();
    else if (a.isBoolean())
      b = false;
    else
      b = 0.0;
  }
  auto rank = [](const Value& v) { return v.isNumber() ? 0 : v.isText() ? 1 : 2; };
  int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (a.isNumber()) {
    // Numbers equal to 15 significant digits compare equal, so 0.1+0.2 = 0.3 and a computed
    // 7.000000000000001 is not above 7.
    double x = a.asNumber(), y = b.asNumber();
    if (x == y || std::fabs(x - y) <= 1e-15 * std::max(std::fabs(x), std::fabs(y))) return 0;
    return x < y ? -1 : 1;
  }
  if (a.isText()) return icmp(a.asText(), b.asText());
  return int(a.asBoolean()) - int(b.asBoolean());
}

namespace {

// The corners of a reference node (a cell or a range, relative parts taken from the cell
// being evaluated) into rr, top left first; false when they fall off the sheet.
bool refCorners(const Ctx& ctx, const Node& n, RangeRef& rr) {
  int r1 = n.a.absRow(ctx.row), c1 = n.a.absCol(ctx.col);
  int r2 = r1, c2 = c1;
  if (n.isRange) {
    r2 = n.b.absRow(ctx.row);
    c2 = n.b.absCol(ctx.col);
  }
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (r1 < 1 || c1 < 1 || r2 > kMaxRows || c2 > kMaxCols) return false;
  rr.r1 = r1, rr.c1 = c1, rr.r2 = r2, rr.c2 = c2;
  return true;
}

// Keeps in the node's cache where the defined name `name` of `target` points (sheet -1: no
// such name; 0: its sheet is gone).
void cacheNameTarget(const NodeLink& l, const Book& target, std::string_view name) {
  CellRange cr;
  if (!Evaluator::resolveName(target, name, cr)) {
    l.cacheSheet = -1;
  } else {
    l.cacheSheet = cr.sheet;
    l.cacheRow1 = cr.row1, l.cacheCol1 = cr.col1, l.cacheRow2 = cr.row2, l.cacheCol2 = cr.col2;
  }
}

// The range of the name cached in the node; false with #NAME? (no such name) or #REF! (its
// sheet is gone).
bool cachedNameRange(const NodeLink& l, const Book& target, RangeRef& rr, ErrorCode& e) {
  if (l.cacheSheet < 0) {
    e = ErrorCode::Name;
    return false;
  }
  if (l.cacheSheet == 0) {
    e = ErrorCode::Ref;
    return false;
  }
  rr = RangeRef{&target,     &Evaluator::sheetOf(target, l.cacheSheet),
                l.cacheRow1, l.cacheCol1,
                l.cacheRow2, l.cacheCol2};
  return true;
}

RangeRef resolveRef(const Ctx& ctx, const Node& n, bool& ok) {
  RangeRef rr;
  ok = false;
  rr.book = ctx.book;
  if (n.bad) return rr;
  if (n.sheetId == 0) {
    rr.sheet = ctx.sheet;
  } else {
    int idx = Evaluator::sheetIndexById(*ctx.book, n.sheetId);
    if (!idx) return rr;
    rr.sheet = &Evaluator::sheetOf(*ctx.book, idx);
  }
  ok = refCorners(ctx, n, rr);
  return rr;
}

// Where a defined name of `target` points; false with the error when it points nowhere.
bool nameRange(const Node& n, const Book& target, RangeRef& rr, ErrorCode& e) {
  // Cached per tree node for the book it was last resolved in.
  const NodeLink& l = *n.link;
  std::uint64_t gen = Evaluator::structure(target);
  if (l.cacheBook != &target || l.cacheBookGen != gen || !l.cacheIsName) {
    l.cacheBook = const_cast<Book*>(&target);
    l.cacheBookGen = gen;
    l.cacheIsName = true;
    cacheNameTarget(l, target, n.text);
  }
  return cachedNameRange(l, target, rr, e);
}

// Where an external reference points; false with the error when it points nowhere.
bool externalRange(Ctx& ctx, const Node& n, RangeRef& rr, ErrorCode& e) {
  e = ErrorCode::Ref;
  // The resolution (book, sheet, name target) is cached in the node until the registry or the
  // target book's names and sheets change.
  auto& reg = BookRegistry::instance();
  const NodeLink& l = *n.link;
  Book* target = l.cacheBook;
  if (l.cacheGen != reg.generation() || !target ||
      l.cacheBookGen != Evaluator::structure(*target)) {
    target = reg.find(l.book);
    l.cacheBook = target;
    l.cacheGen = reg.generation();
    if (!target) return false;
    l.cacheBookGen = Evaluator::structure(*target);
    l.cacheIsName = !n.text.empty();
    if (l.cacheIsName) {
      // A name: its sheet qualifier does not matter.
      cacheNameTarget(l, *target, n.text);
    } else {
      l.cacheSheet = l.sheet.empty() ? 1 : target->sheetIndex(l.sheet);
    }
  }
  if (!target) return false;
  if (!Evaluator::isDependent(*target, *ctx.book)) Evaluator::addDependent(*target, *ctx.book);
  if (l.cacheIsName) return cachedNameRange(l, *target, rr, e);
  if (!l.cacheSheet) return false;
  rr.book = target;
  rr.sheet = &Evaluator::sheetOf(*target, l.cacheSheet);
  return refCorners(ctx, n, rr);
}

R evalName(Ctx& ctx, const Node& n, const Book& target) {
  RangeRef rr;
  ErrorCode e;
  if (!nameRange(n, target, rr, e)) return e;
  return R::range(rr);
}

R evalExternal(Ctx& ctx, const Node& n) {
  RangeRef rr;
  ErrorCode e;
  if (!externalRange(ctx, n, rr, e)) return e;
  return R::range(rr);
}

R applyBinary(BinOp op, const Value& a, const Value& b) {
  if (a.isError()) return a;
  if (b.isError()) return b;
  switch (op) {
    case BinOp::Concat: {
      std::string x, y;
      ErrorCode e;
      toText(a, x, e);
      toText(b, y, e);
      return Value(x + y);
    }
    case BinOp::Eq:
      return Value(compareValues(a, b) == 0);
    case BinOp::Ne:
      return Value(compareValues(a, b) != 0);
    case BinOp::Lt:
      return Value(compareValues(a, b) < 0);
    case BinOp::Le:
      return Value(compareValues(a, b) <= 0);
    case BinOp::Gt:
      return Value(compareValues(a, b) > 0);
    case BinOp::Ge:
      return Value(compareValues(a, b) >= 0);
    default:
      break;
  }
  double x, y;
  ErrorCode e;
  if (!toNumber(a, x, e)) return e;
  if (!toNumber(b, y, e)) return e;
  switch (op) {
    case BinOp::Add:
      return num(x + y);
    case BinOp::Sub:
      return num(x - y);
    case BinOp::Mul:
      return num(x * y);
    case BinOp::Div:
      if (y == 0) return ErrorCode::Div0;
      return num(x / y);
    case BinOp::Pow:
      if (x == 0 && y == 0) return ErrorCode::Num;
      if (x == 0 && y < 0) return ErrorCode::Div0;
      return num(std::pow(x, y));
    default:
      return ErrorCode::Value;
  }
}

// Operands left to right, each operator applied to the result so far (left-associative).
R evalBinary(Ctx& ctx, const Node& n) {
  // Every operand is always needed: evaluate the later ones even while an earlier one waits.
  Value acc = scalar(ctx, *n.args[0]);
  for (size_t i = 1; i < n.args.size(); ++i) {
    Value b = scalar(ctx, *n.args[i]);
    if (ctx.pending) continue;
    acc = applyBinary(static_cast<BinOp>(BinaryOpAt(n, i - 1)), acc, b).v;
  }
  if (ctx.pending) return {};
  return acc;
}

// Calls f(value) for every value of a function argument: each cell of a range (skipping

}  // namespace

namespace {

bool quickCell(const Book* book, Sheet* sheet, int r, int c, Quick& out) {
  const Cell* cell = sheet->find(r, c);
  if (!cell) {
    out = {};
    return true;
  }
  return quickValue(book, *cell, out);
}

// As scalarOf for a reference.
bool quickRange(const Ctx& ctx, const RangeRef& rr, Quick& out) {
  if (rr.r1 == rr.r2 && rr.c1 == rr.c2) return quickCell(rr.book, rr.sheet, rr.r1, rr.c1, out);
  if (rr.c1 == rr.c2 && ctx.row >= rr.r1 && ctx.row <= rr.r2)
    return quickCell(rr.book, rr.sheet, ctx.row, rr.c1, out);
  if (rr.r1 == rr.r2 && ctx.col >= rr.c1 && ctx.col <= rr.c2)
    return quickCell(rr.book, rr.sheet, rr.r1, ctx.col, out);
  return false;
}

}  // namespace

// Any other reference, a name, an external reference (kept apart from `quick`, whose frame
// stays small).
[[gnu::noinline]] bool quickRef(Ctx& ctx, const Node& n, Quick& out) {
  RangeRef rr;
  ErrorCode e;
  bool ok = false;
  if (n.kind == NodeKind::Ref)
    rr = resolveRef(ctx, n, ok);
  else if (n.kind == NodeKind::Name)
    ok = nameRange(n, *ctx.book, rr, e);
  else
    ok = externalRange(ctx, n, rr, e);
  return ok && quickRange(ctx, rr, out);
}

namespace {

// An operand: numbers and cells of the formula's own sheet without a call, the rest by quick.
inline bool quickOperand(Ctx& ctx, const Node& n, Quick& out) {
  if (n.kind == NodeKind::Number) {
    out = {ValueType::Number, n.number};
    return true;
  }
  if (n.kind == NodeKind::Ref && !n.isRange && n.sheetId == 0 && !n.bad)
    return quickOwnCell(ctx, n.a.absRow(ctx.row), n.a.absCol(ctx.col), out);
  return quick(ctx, n, out);
}

// As evalBinary and applyBinary: operands left to right, each operator applied to the result
// so far.
[[gnu::noinline]] bool quickBinary(Ctx& ctx, const Node& n, Quick& out) {
  Quick acc;
  if (!quickOperand(ctx, *n.args[0], acc)) return false;
  for (size_t i = 1; i < n.args.size(); ++i) {
    Quick b;
    if (!quickOperand(ctx, *n.args[i], b)) return false;
    const auto op = static_cast<BinOp>(BinaryOpAt(n, i - 1));
    int c;
    switch (op) {
      case BinOp::Eq:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c == 0, acc);
        continue;
      case BinOp::Ne:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c != 0, acc);
        continue;
      case BinOp::Lt:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c < 0, acc);
        continue;
      case BinOp::Le:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c <= 0, acc);
        continue;
      case BinOp::Gt:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c > 0, acc);
        continue;
      case BinOp::Ge:
        if (!quickCompare(acc, b, c)) return false;
        quickBoolean(c >= 0, acc);
        continue;
      default:
        break;
    }
    double x, y, r;
    if (!quickToNumber(acc, x) || !quickToNumber(b, y)) return false;
    if (!quickArithmetic(op, x, y, r)) return false;  // texts joined: the general path
    acc = {ValueType::Number, r};
  }
  out = acc;
  return true;
}

}  // namespace

bool quick(Ctx& ctx, const Node& n0, Quick& out) {
  const Node* p = &n0;
  while (p->kind == NodeKind::Paren) p = p->args[0].get();  // parentheses as written
  const Node& n = *p;
  switch (n.kind) {
    case NodeKind::Number:
      out = {ValueType::Number, n.number};
      return true;
    case NodeKind::Boolean:
      return quickBoolean(n.number != 0, out);
    case NodeKind::Text:
      out = {ValueType::Text, 0};
      return true;
    case NodeKind::Missing:
      out = {};
      return true;
    case NodeKind::Error:
      return false;
    case NodeKind::Paren:
      return quick(ctx, *n.args[0], out);
    case NodeKind::Ref:
      // One cell of the formula's own sheet: the most common node of all.
      if (!n.isRange && n.sheetId == 0 && !n.bad)
        return quickOwnCell(ctx, n.a.absRow(ctx.row), n.a.absCol(ctx.col), out);
      return quickRef(ctx, n, out);
    case NodeKind::Name:
    case NodeKind::ExtRef:
      return quickRef(ctx, n, out);
    case NodeKind::Unary: {
      double d;
      if (!quickNumber(ctx, *n.args[0], d)) return false;
      if (n.op == '-') return quickResult(-d, out);
      if (n.op == '%') return quickResult(d / 100.0, out);
      return quickResult(d, out);
    }
    case NodeKind::Binary:
      return quickBinary(ctx, n, out);
    case NodeKind::Func:
      return quickFunction(ctx, n, out);
  }
  return false;
}

R evalNode(Ctx& ctx, const Node& n) {
  switch (n.kind) {
    case NodeKind::Number:
      return Value(n.number);
    case NodeKind::Text:
      return Value(n.text);
    case NodeKind::Boolean:
      return Value(n.number != 0);
    case NodeKind::Error:
      return Value(static_cast<ErrorCode>(n.op));
    case NodeKind::Missing:
      return Value();
    case NodeKind::Paren:
      return evalNode(ctx, *n.args[0]);
    case NodeKind::Ref: {
      bool ok;
      RangeRef rr = resolveRef(ctx, n, ok);
      if (!ok) return ErrorCode::Ref;
      return R::range(rr);
    }
    case NodeKind::Name:
      return evalName(ctx, n, *ctx.book);
    case NodeKind::ExtRef:
      return evalExternal(ctx, n);
    case NodeKind::Unary: {
      Value v = scalar(ctx, *n.args[0]);
      if (ctx.pending) return {};
      if (v.isError()) return v;
      double d;
      ErrorCode e;
      if (!toNumber(v, d, e)) return e;
      if (n.op == '-') return num(-d);
      if (n.op == '%') return num(d / 100.0);
      return num(d);
    }
    case NodeKind::Binary:
      return evalBinary(ctx, n);
    case NodeKind::Func:
      return callFunction(ctx, n);
  }
  return ErrorCode::Value;
}

}  // namespace eval

namespace {

using eval::Ctx;
using eval::Quick;
using eval::R;
using eval::Task;

// The fast path's result for a formula (the compiled program, or the tree walk where there is
// none); false where it declines.
inline bool runFast(Ctx& ctx, const Formula& f, Quick& q) {
  const eval::Program* program = eval::gCompiledEvaluation ? eval::compiledProgram(f) : nullptr;
  return program ? eval::runProgram(ctx, *program, q) : eval::quick(ctx, *f.root, q);
}

// A fast-path value as a formula's result (a Boolean, 0 for an empty value, #NUM! for a number
// that is not finite); false for a text, which the fast path does not carry.
inline bool formulaResult(const Quick& q, Value& out) {
  if (q.type == ValueType::Text) return false;
  if (q.type == ValueType::Boolean)
    out = q.number != 0;
  else if (q.type == ValueType::Empty)
    out = 0.0;
  else if (!std::isfinite(q.number))
    out = ErrorCode::Num;
  else
    out = q.number;
  return true;
}

// The fast path's result as a formula's result; false where it declines or gives a text.
inline bool quickFormula(Ctx& ctx, const Formula& f, Value& out) {
  if (!eval::gQuickEvaluation) return false;
  Quick q;
  return runFast(ctx, f, q) && formulaResult(q, out);
}

// A formula's result into `out`, or false while cells it needs are pending. The fast path
// first; the general one when it declines.
bool evaluateFormula(Ctx& ctx, const Formula& f, Value& out, bool tryQuick) {
  if (tryQuick && quickFormula(ctx, f, out)) return true;
  R r = evalNode(ctx, *f.root);
  if (ctx.pending) return false;
  Value v = scalarOf(ctx, r);
  if (ctx.pending) return false;
  if (v.isEmpty())
    v = 0.0;
  else if (v.isNumber() && !std::isfinite(v.asNumber()))
    v = ErrorCode::Num;
  out = std::move(v);
  return true;
}

// The work lists of `run`, kept per thread: two vectors per read cost two mallocs a cell.
struct WorkLists {
  std::vector<Task> stack, needs;
  bool inUse = false;
};

// Runs the evaluation stack from `root` until it is current. Returns true when a cycle was
// met; `done` collects the cells evaluated. `rootTried`: the fast path already declined the
// root.
bool run(const Task& root, std::vector<Task>* done, bool rootTried = false) {
  thread_local WorkLists kept;
  WorkLists own;
  WorkLists& lists = kept.inUse ? own : kept;  // a run within a run has its own
  std::vector<Task>& stack = lists.stack;
  std::vector<Task>& needs = lists.needs;
  lists.inUse = true;
  stack.clear();
  stack.push_back(root);
  bool cycle = false;
  // Should anything throw (out of memory), leave no cell marked as being evaluated.
  struct Unwind {
    WorkLists& lists;
    ~Unwind() {
      for (const Task& t : lists.stack) t.cell->busy = 0;
      lists.stack.clear();
      lists.inUse = false;
    }
  } unwind{lists};
  while (!stack.empty()) {
    Task t = stack.back();
    const std::uint32_t ep = Evaluator::epoch(*t.book);
    if (t.cell->stamp == ep) {
      stack.pop_back();
      continue;
    }
    Evaluator::wantGraph(*t.book);
    t.cell->busy = 1;
    needs.clear();
    Ctx ctx{t.book, t.sheet, t.row, t.col, &needs};
    const bool tryQuick = !rootTried || t.cell != root.cell;
    rootTried = false;
    const bool finished = evaluateFormula(ctx, *t.cell->formula, t.cell->value, tryQuick);
    if (ctx.cycle) cycle = true;
    if (!finished) {
      // Evaluate what it needs first; it is evaluated again afterwards.
      for (auto it = needs.rbegin(); it != needs.rend(); ++it) stack.push_back(*it);
      continue;
    }
    t.cell->stamp = ep;
    t.cell->busy = 0;
    stack.pop_back();
    if (done) done->push_back(t);
  }
  return cycle;
}

// A stale cell whose formula the fast path computes from current cells needs no evaluation
// stack (and meets no cycle).
inline bool evaluateAtOnce(const Task& t) {
  Evaluator::wantGraph(*t.book);
  Ctx ctx{t.book, t.sheet, t.row, t.col, nullptr};
  if (!quickFormula(ctx, *t.cell->formula, t.cell->value)) return false;
  t.cell->stamp = Evaluator::epoch(*t.book);
  return true;
}

// Reads ahead of a demanded cell. The evaluation stack descends through what a cell reads, one
// cell at a time, each cell tried before what it reads is current and tried again after: a
// chain down a column (a running sum, each row reading the one above) goes down to its first
// row and back. Ahead of it, the cells it reads are computed by the fast path in the order they
// are needed: where a cell's program declines at a formula cell that is not current, that cell
// is computed first (within a bounded depth), and when it is the cell's neighbour of the same
// formula, the run of such neighbours is computed from its far end. Only results of the fast
// path are kept, which read current cells only and so are what the evaluation stack gives in
// any order (a cell of a cycle is never current before it). Whatever the fast path declines
// is left to the stack.
constexpr int kAheadDepth = 6;   // cells computed first, one within another
constexpr int kAheadTries = 16;  // tries of one cell (each after a cell it read was computed)

// A run of a cell's program ahead of a demand: its result goes into the cell, which is then
// current; false where the fast path declines or gives a text. Where it declines at a formula
// cell that is not current, `notCurrent` is that cell (its cell is null otherwise).
struct AheadRun {
  using Type = bool;
  Ctx ctx;
  Cell& c;
  const eval::Program* program;
  Task& notCurrent;
  AheadRun(const Book* book, Sheet* sheet, Cell* cell, int row, int col, Task* read)
      : ctx{book, sheet, row, col, nullptr},
        c(*cell),
        program(cell->formula->program.get()),
        notCurrent(*read) {}
  bool done(Quick q) const {
    if (q.type == ValueType::Number && std::isfinite(q.number))
      c.value.setNumber(q.number);
    else if (!formulaResult(q, c.value))
      return false;
    c.stamp = Evaluator::epoch(*ctx.book);
    return true;
  }
  bool declined() const { return false; }
  // The operation that declined: a cell it reads that is not current, if any.
  bool declinedAt(const eval::Op& op, const eval::OwnSheet& own) const {
    using eval::Code;
    auto rel = [&](std::int32_t colBytes, std::int32_t rowBytes) {
      return at(ctx.sheet, own.row + rowBytes / static_cast<std::int32_t>(sizeof(Cell)),
                own.col + colBytes / static_cast<std::int32_t>(sizeof(std::vector<Cell>)));
    };
    switch (op.code) {
      case Code::Cell:
      case Code::TextAsZero:
        at(ctx.sheet, (op.flags & 1) ? op.cell.row : own.row + op.cell.row,
           (op.flags & 2) ? op.cell.col : own.col + op.cell.col);
        break;
      case Code::CellAddCell:
      case Code::CellSubCell:
      case Code::CellMulCell:
      case Code::CellDivCell:
        if (!rel(op.rel.colBytes, op.rel.rowBytes)) rel(op.col2, op.target);
        break;
      case Code::CellRel:
      case Code::AddCell:
      case Code::SubCell:
      case Code::MulCell:
      case Code::DivCell:
      case Code::AddTextAsZero:
      case Code::SubTextAsZero:
      case Code::MulTextAsZero:
      case Code::DivTextAsZero:
        rel(op.rel.colBytes, op.rel.rowBytes);
        break;
      case Code::Ref: {
        // One cell of a sheet of the same book.
        const Node& n = *op.node;
        if (n.kind != NodeKind::Ref || n.isRange || n.bad) break;
        Sheet* s = ctx.sheet;
        if (n.sheetId) {
          const int idx = Evaluator::sheetIndexById(*ctx.book, n.sheetId);
          if (!idx) break;
          s = &Evaluator::sheetOf(*ctx.book, idx);
        }
        at(s, n.a.absRow(ctx.row), n.a.absCol(ctx.col));
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  bool at(Sheet* s, int r, int col) const {
    Cell* x = s->find(r, col);
    if (!x || !x->formula || x->stamp == Evaluator::epoch(*ctx.book)) return false;
    notCurrent = {ctx.book, s, x, r, col};
    return true;
  }
};

// t computed by the fast path; where it declines at a formula cell that is not current,
// `notCurrent` is that cell (its cell is null otherwise).
inline bool computeAhead(const Task& t, Task& notCurrent) {
  notCurrent.cell = nullptr;
  if (!eval::gQuickEvaluation) return false;
  if (!eval::gCompiledEvaluation || !eval::compiledProgram(*t.cell->formula))
    return evaluateAtOnce(t);
  Evaluator::wantGraph(*t.book);
  return eval::execute<AheadRun>(t.book, t.sheet, t.cell, t.row, t.col, &notCurrent);
}

bool ahead(const Task& t, int depth, int step = 0, int more = 0, const Task* read = nullptr);

// A cell of a run computed ahead: the fast path at once, the rest of ahead where it declines.
inline bool aheadInRun(const Task& t, std::uint32_t ep, int depth, int step = 0, int more = 0) {
  if (t.cell->stamp == ep) return true;
  Task read;
  return computeAhead(t, read) || ahead(t, depth, step, more, &read);
}

// Computes t by the fast path once what it reads is current (see above); false where it
// declines for another reason, or the depth or the tries run out. `more` rows of t's column
// are computed after t, `step` rows apart (a run from its far end): a cell of another column
// that t reads first is then computed with as many of its column's cells of the same formula
// after it, which those rows most likely read in turn. `read`: the fast path has just declined
// t, at that cell (null when not at a cell that is not current).
bool ahead(const Task& t, int depth, int step, int more, const Task* read) {
  const std::uint32_t ep = Evaluator::epoch(*t.book);
  const Formula* f = t.cell->formula.get();
  Task u{};
  if (read) u = *read;
  for (int tries = 0; tries < kAheadTries; ++tries) {
    if (!read) {
      if (t.cell->stamp == ep) return true;
      if (computeAhead(t, u)) return true;
    }
    read = nullptr;
    if (!u.cell || depth >= kAheadDepth || u.cell == t.cell || u.cell->busy) return false;
    if (u.sheet != t.sheet || u.col != t.col || u.cell->formula.get() != f) {
      if (!aheadInRun(u, ep, depth + 1)) return false;
      // The cells the next rows of t's run read in the same place, while they are alike.
      const Formula* g = u.cell->formula.get();
      for (int k = 1, r = u.row + step; k <= more; ++k, r += step) {
        Cell* c = u.sheet->find(r, u.col);
        if (!c || c->formula.get() != g || c->busy ||
            !aheadInRun({u.book, u.sheet, c, r, u.col}, ep, depth + 1))
          break;
      }
      continue;
    }
    // Its neighbour of the same formula, d rows away: the run of such neighbours that are not
    // current, from its far end back to u.
    const int d = u.row - t.row;
    int end = u.row;
    for (;;) {
      const Cell* c = t.sheet->find(end + d, t.col);
      if (!c || c->formula.get() != f || c->stamp == ep || c->busy) break;
      end += d;
    }
    for (int r = end;; r -= d) {
      if (!aheadInRun({t.book, t.sheet, t.sheet->find(r, t.col), r, t.col}, ep, depth + 1, -d,
                      (r - u.row) / d))
        return false;
      if (r == u.row) break;
    }
  }
  return false;
}

// Evaluates a stale formula cell and what it needs (the fast path has declined it).
[[gnu::noinline]] void demand(const Task& root) {
  std::vector<Task> done;
  bool iterate = Evaluator::iterate(*root.book);
  // Iterated cycles start from the values before: there nothing is computed ahead.
  if (!iterate && eval::gReadAhead && !root.cell->busy && ahead(root, 0)) return;
  bool cycle = run(root, iterate ? &done : nullptr, true);
  if (!cycle || !iterate) return;
  // Iterate the cells of the cycle until they settle, within the work bound; a monitor may stop
  // it sooner.
  const int steps = std::max(1, root.book->iterationSteps());
  const double maxChange = root.book->iterationMaxChange();
  CalcMonitor* monitor = CurrentCalcMonitor();
  struct Watch {
    CalcMonitor* m;
    IterationStop why = IterationStop::None;
    std::int64_t work = 0;
    explicit Watch(CalcMonitor* monitor) : m(monitor) {
      if (m) m->iterationStarted();
    }
    ~Watch() {
      if (why != IterationStop::None) NoteIterationStop(why);
      if (m) m->iterationEnded(why, work);
    }
    bool keepGoing(std::int64_t work) {
      if (!m) return true;
      ++detail::gInsideMonitor;
      const bool go = m->keepGoing(work);
      --detail::gInsideMonitor;
      return go;
    }
  } watch(monitor);
  std::int64_t work = static_cast<std::int64_t>(done.size());
  std::vector<double> before;
  for (int step = 1; step < steps; ++step) {
    watch.work = work;
    if (work + static_cast<std::int64_t>(done.size()) > MaxIterationWork()) {
      watch.why = IterationStop::WorkBound;
      break;
    }
    if (!watch.keepGoing(work)) {
      watch.why = IterationStop::Cancelled;
      break;
    }
    before.clear();
    for (const Task& t : done) {
      before.push_back(t.cell->value.isNumber() ? t.cell->value.asNumber() : NAN);
      t.cell->stamp = 0;
    }
    std::vector<Task> again;
    run(root, &again);
    double change = 0;
    for (size_t i = 0; i < done.size(); ++i) {
      const Value& v = done[i].cell->value;
      if (v.isNumber() && !std::isnan(before[i]))
        change = std::max(change, std::fabs(v.asNumber() - before[i]));
      else if (v.isNumber() != !std::isnan(before[i]))
        change = HUGE_VAL;
    }
    done = std::move(again);
    work += static_cast<std::int64_t>(done.size());
    watch.work = work;
    if (change < maxChange) break;
  }
}

}  // namespace

namespace {
// A stale formula cell's value where the fast path gave no finite number (`quickDone` false:
// it declined): a Boolean, an empty result or a number that is not finite is stored as the
// formula's result, a text or a declined formula is evaluated by the stack.
[[gnu::noinline]] Value otherValue(const Ctx& ctx, Cell& c, Quick q, bool quickDone) {
  if (quickDone && formulaResult(q, c.value))
    c.stamp = Evaluator::epoch(*ctx.book);
  else
    demand({ctx.book, ctx.sheet, &c, ctx.row, ctx.col});
  return c.value;
}

// The run of a stale cell's program from a read (execute makes it from the cell and its
// place, so that Book::value only jumps there): a finite number at the end goes into the cell
// and is returned from registers, without reading the cell back; anything else is
// otherValue's.
struct IntoCell {
  using Type = Value;
  Ctx ctx;
  Cell& c;
  const eval::Program* program;  // null where the tree is walked instead
  IntoCell(const Book* book, Sheet* sheet, Cell* cell, int row, int col)
      : ctx{book, sheet, row, col, nullptr}, c(*cell), program(cell->formula->program.get()) {}
  Value done(Quick q) const {
    if (q.type != ValueType::Number || !std::isfinite(q.number)) return otherValue(ctx, c, q, true);
    c.stamp = Evaluator::epoch(*ctx.book);
    c.value.setNumber(q.number);
    return q.number;
  }
  Value declined() const { return otherValue(ctx, c, {}, false); }
};

// A stale formula cell read from outside an evaluation without its compiled program: the tree
// walk of the fast path, or the general path.
[[gnu::noinline]] Value staleWithoutProgram(const Book& book, Sheet& sheet, Cell& c, int row,
                                            int col) {
  Ctx ctx{&book, &sheet, row, col, nullptr};
  Quick q;
  if (!eval::gQuickEvaluation || !eval::quick(ctx, *c.formula->root, q))
    return otherValue(ctx, c, {}, false);
  return IntoCell(&book, &sheet, &c, row, col).done(q);
}

// The value of a stale formula cell, read from outside an evaluation. The fast path computes it
// at once when everything it reads is current; otherwise the evaluation stack does.
inline Value staleValue(const Book& book, Sheet& sheet, Cell& c, int row, int col) {
  // A window repainted while a calculation reports progress shows what is there.
  if (InsideCalcMonitor()) return c.value;
  Evaluator::wantGraph(book);
  // The program's run ends in the cell's store (the read of every formula of a recalculation).
  if (eval::gQuickEvaluation && eval::gCompiledEvaluation && eval::compiledProgram(*c.formula))
    return eval::execute<IntoCell>(&book, &sheet, &c, row, col);
  return staleWithoutProgram(book, sheet, c, row, col);
}

inline Value readValue(const Book& book, Sheet& sheet, int row, int col) {
  Cell* c = sheet.find(row, col);
  if (!c) return {};
  if (!c->formula || c->stamp == Evaluator::epoch(book)) return c->value;
  return staleValue(book, sheet, *c, row, col);
}
}  // namespace

// Here rather than in book.cpp, so that the read path is one function up to a stale cell.
Value Book::value(int sheet, int row, int col) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  return readValue(*this, s, row, col);
}

void Evaluator::recalcAll(Book& book) {
  for (auto& sp : book.sheets_) {
    Sheet& s = *sp;
    for (size_t ci = 0; ci < s.cols.size(); ++ci) {
      for (size_t ri = 0; ri < s.cols[ci].size(); ++ri) {
        Cell& c = s.cols[ci][ri];
        if (c.formula && c.stamp != book.epoch_) {
          const Task t{&book, &s, &c, static_cast<int>(ri + 1), static_cast<int>(ci + 1)};
          if (!evaluateAtOnce(t)) demand(t);
        }
      }
    }
  }
}

}  // namespace tolvane::workbook
