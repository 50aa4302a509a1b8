// Logical functions: IF, IFERROR, AND, OR, NOT, TRUE, FALSE.

#include <optional>

#include "workbook/functions.h"

namespace tolvane::workbook::eval::fn {

namespace {

// AND / OR, stopping at the first argument that decides the result.
R logical(Ctx& ctx, const Node& n, bool isAnd) {
  bool any = false;
  for (const auto& a : n.args) {
    if (a->kind == NodeKind::Missing) continue;
    std::optional<ErrorCode> err;
    bool decided = false;
    bool fromRange = false;
    bool ok = forEachArg(
        ctx, *a,
        [&](const Value& v) -> bool {
          bool b;
          if (v.isError()) {
            err = v.asError();
            return false;
          }
          if (v.isBoolean())
            b = v.asBoolean();
          else if (v.isNumber())
            b = v.asNumber() != 0;
          else if (fromRange || v.isEmpty())
            return true;
          else {
            ErrorCode e;
            if (!toBool(v, b, e)) {
              err = e;
              return false;
            }
          }
          any = true;
          if (b != isAnd) {
            decided = true;
            return false;
          }
          return true;
        },
        fromRange);
    if (!ok) return {};
    if (err) return *err;
    if (decided) return Value(!isAnd);
  }
  if (!any) return ErrorCode::Value;
  return Value(isAnd);
}

}  // namespace

R If(Ctx& ctx, const Node& n) {
  const auto& a = n.args;
  ARG_BOOL(c, *a[0]);
  if (c) {
    if (a.size() < 2) return Value(true);
    return evalNode(ctx, *a[1]);
  }
  if (a.size() < 3) return Value(false);
  return evalNode(ctx, *a[2]);
}

R IfError(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  if (v.isError()) return evalNode(ctx, *n.args[1]);
  return v;
}

R And(Ctx& ctx, const Node& n) { return logical(ctx, n, true); }

R Or(Ctx& ctx, const Node& n) { return logical(ctx, n, false); }

R Not(Ctx& ctx, const Node& n) {
  ARG_BOOL(b, *n.args[0]);
  return Value(!b);
}

R True(Ctx&, const Node&) { return Value(true); }

R False(Ctx&, const Node&) { return Value(false); }

namespace fast {

bool If(Ctx& ctx, const Node& n, Quick& out) {
  const auto& a = n.args;
  bool c;
  if (!quickBool(ctx, *a[0], c)) return false;
  if (c) {
    if (a.size() < 2) return quickBoolean(true, out);
    return quick(ctx, *a[1], out);
  }
  if (a.size() < 3) return quickBoolean(false, out);
  return quick(ctx, *a[2], out);
}

bool Not(Ctx& ctx, const Node& n, Quick& out) {
  bool b;
  return quickBool(ctx, *n.args[0], b) && quickBoolean(!b, out);
}

bool True(Ctx&, const Node&, Quick& out) { return quickBoolean(true, out); }

bool False(Ctx&, const Node&, Quick& out) { return quickBoolean(false, out); }

}  // namespace fast

}  // namespace tolvane::workbook::eval::fn
