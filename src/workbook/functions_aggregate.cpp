// Aggregates: SUM, AVERAGE, MAX, MIN, COUNT, COUNTA. One pass over the arguments: numbers in
// ranges; numbers, Booleans and number texts given directly. MAX and MIN have fast forms for
// numbers computed in the formula itself (MAX(0,B20-0.01)).

#include <algorithm>
#include <cmath>
#include <optional>

#include "workbook/functions.h"

namespace tolvane::workbook::eval::fn {

namespace {

R aggregate(Ctx& ctx, const Node& n) {
  double sum = 0, mx = -HUGE_VAL, mn = HUGE_VAL;
  long count = 0, counta = 0;
  std::optional<ErrorCode> err;
  FuncId id = n.func;
  for (const auto& a : n.args) {
    if (a->kind == NodeKind::Missing) {
      if (id != FuncId::Count && id != FuncId::CountA)
        ++count, mx = std::max(mx, 0.0), mn = std::min(mn, 0.0);
      continue;
    }
    bool fromRange = false;
    bool done = forEachArg(
        ctx, *a,
        [&](const Value& v) -> bool {
          if (!v.isEmpty()) ++counta;
          if (v.isError()) {
            if (id != FuncId::Count && id != FuncId::CountA && !err) err = v.asError();
            return true;
          }
          double d;
          if (v.isNumber())
            d = v.asNumber();
          else if (fromRange)
            return true;
          else {
            ErrorCode e;
            if (!toNumber(v, d, e)) {
              if (id != FuncId::Count && id != FuncId::CountA && !err) err = e;
              return true;
            }
          }
          ++count;
          sum += d;
          mx = std::max(mx, d);
          mn = std::min(mn, d);
          return true;
        },
        fromRange);
    // Every argument is needed: go on collecting what is pending.
    if (!done) continue;
    if (err && !ctx.pending) return *err;
  }
  if (ctx.pending) return {};
  if (err) return *err;
  switch (id) {
    case FuncId::Sum:
      return num(sum);
    case FuncId::Max:
      return count ? num(mx) : Value(0.0);
    case FuncId::Min:
      return count ? num(mn) : Value(0.0);
    case FuncId::Average:
      return count ? num(sum / count) : Value(ErrorCode::Div0);
    case FuncId::Count:
      return Value(double(count));
    case FuncId::CountA:
      return Value(double(counta));
    default:
      return ErrorCode::Value;
  }
}

}  // namespace

R Sum(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }
R Average(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }
R Max(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }
R Min(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }
R Count(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }
R CountA(Ctx& ctx, const Node& n) { return aggregate(ctx, n); }

namespace fast {

namespace {

// MAX or MIN where every argument is a number, a Boolean or an operator's result, which the
// general form takes directly (as a number, a Boolean as 0 or 1). A reference, a name or a
// function's result (which may be a range, whose texts, Booleans and empty cells the general
// form skips), a missing argument and a text are left to the general path.
bool extreme(Ctx& ctx, const Node& n, bool max, Quick& out) {
  if (n.args.empty()) return false;
  double r = max ? -HUGE_VAL : HUGE_VAL;
  for (const auto& a : n.args) {
    const Node* p = a.get();
    while (p->kind == NodeKind::Paren) p = p->args[0].get();
    if (p->kind != NodeKind::Number && p->kind != NodeKind::Boolean && p->kind != NodeKind::Unary &&
        p->kind != NodeKind::Binary)
      return false;
    Quick q;
    if (!quick(ctx, *p, q) || (q.type != ValueType::Number && q.type != ValueType::Boolean))
      return false;
    r = max ? std::max(r, q.number) : std::min(r, q.number);
  }
  return quickResult(r, out);
}

}  // namespace

bool Max(Ctx& ctx, const Node& n, Quick& out) { return extreme(ctx, n, true, out); }
bool Min(Ctx& ctx, const Node& n, Quick& out) { return extreme(ctx, n, false, out); }

}  // namespace fast

}  // namespace tolvane::workbook::eval::fn
