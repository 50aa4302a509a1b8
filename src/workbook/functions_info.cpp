// Information functions: ISNUMBER, ISTEXT, ISNA, ISERROR, ISBLANK, ISLOGICAL, NA.

#include "workbook/functions.h"

namespace tolvane::workbook::eval::fn {

R IsNumber(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  return Value(v.isNumber());
}

R IsText(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  return Value(v.isText());
}

R IsNA(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  // TRUE only for the #N/A error; any other error, such as #DIV/0!, gives FALSE, while ISERROR
  // below is TRUE for every error.
  return Value(v.isError() && v.asError() == ErrorCode::NA);
}

R IsError(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  return Value(v.isError());
}

R IsBlank(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  return Value(v.isEmpty());
}

R IsLogical(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  return Value(v.isBoolean());
}

// Takes no argument and returns the #N/A error itself, which ISNA then reports as TRUE.
R NA(Ctx&, const Node&) { return ErrorCode::NA; }

namespace fast {

namespace {

// Shared fast form of the type tests: when quick cannot evaluate the single argument it returns
// false, and the call goes to the general form; otherwise the result is whether the argument's
// quick type equals `type`.
bool isType(Ctx& ctx, const Node& n, ValueType type, Quick& out) {
  Quick q;
  return quick(ctx, *n.args[0], q) && quickBoolean(q.type == type, out);
}

}  // namespace

bool IsNumber(Ctx& ctx, const Node& n, Quick& out) {
  return isType(ctx, n, ValueType::Number, out);
}

bool IsText(Ctx& ctx, const Node& n, Quick& out) { return isType(ctx, n, ValueType::Text, out); }

// TRUE only when the argument's quick type is Empty.
bool IsBlank(Ctx& ctx, const Node& n, Quick& out) { return isType(ctx, n, ValueType::Empty, out); }

bool IsLogical(Ctx& ctx, const Node& n, Quick& out) {
  return isType(ctx, n, ValueType::Boolean, out);
}

}  // namespace fast

}  // namespace tolvane::workbook::eval::fn
