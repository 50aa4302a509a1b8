// Mathematical and trigonometric functions: ABS, SIGN, LN, LOG, LOG10, EXP, SQRT, ROUND,
// ROUNDUP, ROUNDDOWN, INT, TRUNC, MOD, POWER, PI, SIN, COS, TAN, ASIN, ACOS, ATAN, ATAN2,
// DEGREES, RADIANS. (SUM is with the aggregates.)

#include <algorithm>
#include <cmath>

#include "workbook/functions.h"
#include "workbook/cell_number_format.h"

namespace tolvane::workbook::eval::fn {

namespace {

// ROUND (mode 0), ROUNDUP (1), ROUNDDOWN (-1): on the number's decimal form.
R roundTo(Ctx& ctx, const Node& n, int mode) {
  ARG_NUM(x, *n.args[0]);
  ARG_NUM(d, *n.args[1]);
  double dt = std::trunc(d);
  if (dt > 400) dt = 400;
  if (dt < -400) dt = -400;
  return num(roundDecimal(x, static_cast<int>(dt), mode));
}

}  // namespace

R Abs(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::fabs(x));
}

R Sign(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return Value(double(x > 0 ? 1 : (x < 0 ? -1 : 0)));
}

R Ln(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (x <= 0) return ErrorCode::Num;
  return num(std::log(x));
}

R Log10(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (x <= 0) return ErrorCode::Num;
  return num(std::log10(x));
}

R Log(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  double base = 10;
  if (n.args.size() > 1) {
    ARG_NUM(b, *n.args[1]);
    base = b;
  }
  if (x <= 0 || base <= 0) return ErrorCode::Num;
  if (base == 1) return ErrorCode::Div0;
  return num(std::log(x) / std::log(base));
}

R Exp(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::exp(x));
}

R Sqrt(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (x < 0) return ErrorCode::Num;
  return num(std::sqrt(x));
}

R Round(Ctx& ctx, const Node& n) { return roundTo(ctx, n, 0); }

R RoundUp(Ctx& ctx, const Node& n) { return roundTo(ctx, n, 1); }

R RoundDown(Ctx& ctx, const Node& n) { return roundTo(ctx, n, -1); }

R Int(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::floor(x));
}

R Trunc(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  double d = 0;
  if (n.args.size() > 1) {
    ARG_NUM(dd, *n.args[1]);
    d = std::clamp(std::trunc(dd), -400.0, 400.0);
  }
  return num(roundDecimal(x, static_cast<int>(d), -1));
}

R Mod(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  ARG_NUM(y, *n.args[1]);
  if (y == 0) return ErrorCode::Div0;
  return num(x - y * std::floor(x / y));
}

R Power(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  ARG_NUM(y, *n.args[1]);
  if (x == 0 && y == 0) return ErrorCode::Num;
  if (x == 0 && y < 0) return ErrorCode::Div0;
  return num(std::pow(x, y));
}

R Pi(Ctx&, const Node&) { return Value(M_PI); }

R Sin(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::sin(x));
}

R Cos(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::cos(x));
}

R Tan(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::tan(x));
}

R Asin(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (x < -1 || x > 1) return ErrorCode::Num;
  return num(std::asin(x));
}

R Acos(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (x < -1 || x > 1) return ErrorCode::Num;
  return num(std::acos(x));
}

R Atan(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(std::atan(x));
}

// ATAN2(x, y): the angle of the point (x, y).
R Atan2(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  ARG_NUM(y, *n.args[1]);
  if (x == 0 && y == 0) return ErrorCode::Div0;
  return num(std::atan2(y, x));
}

R Degrees(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(x * 180.0 / M_PI);
}

R Radians(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  return num(x * M_PI / 180.0);
}

namespace fast {

namespace {

bool roundTo(Ctx& ctx, const Node& n, int mode, Quick& out) {
  double x, d;
  if (!quickNumber(ctx, *n.args[0], x) || !quickNumber(ctx, *n.args[1], d)) return false;
  double dt = std::trunc(d);
  if (dt > 400) dt = 400;
  if (dt < -400) dt = -400;
  return quickResult(roundDecimal(x, static_cast<int>(dt), mode), out);
}

}  // namespace

bool Abs(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && quickResult(std::fabs(x), out);
}

bool Sign(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  if (!quickNumber(ctx, *n.args[0], x)) return false;
  out = {ValueType::Number, double(x > 0 ? 1 : (x < 0 ? -1 : 0))};
  return true;
}

bool Ln(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && x > 0 && quickResult(std::log(x), out);
}

bool Log10(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && x > 0 && quickResult(std::log10(x), out);
}

bool Exp(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && quickResult(std::exp(x), out);
}

bool Sqrt(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && x >= 0 && quickResult(std::sqrt(x), out);
}

bool Round(Ctx& ctx, const Node& n, Quick& out) { return roundTo(ctx, n, 0, out); }

bool RoundUp(Ctx& ctx, const Node& n, Quick& out) { return roundTo(ctx, n, 1, out); }

bool RoundDown(Ctx& ctx, const Node& n, Quick& out) { return roundTo(ctx, n, -1, out); }

bool Int(Ctx& ctx, const Node& n, Quick& out) {
  double x;
  return quickNumber(ctx, *n.args[0], x) && quickResult(std::floor(x), out);
}

bool Pi(Ctx&, const Node&, Quick& out) {
  out = {ValueType::Number, M_PI};
  return true;
}

}  // namespace fast

}  // namespace tolvane::workbook::eval::fn
