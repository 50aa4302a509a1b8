// Text functions: CODE, CHAR, CONCATENATE, LEN, LEFT, RIGHT, MID, UPPER, LOWER, TRIM, EXACT,
// VALUE, TEXT. Lengths and positions count UTF-8 code points.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "workbook/functions.h"
#include "workbook/cell_number_format.h"

namespace tolvane::workbook::eval::fn {

namespace {

size_t utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Byte offset of code point `cp` (clamped to the end).
size_t utf8Offset(std::string_view s, size_t cp) {
  size_t i = 0;
  while (i < s.size() && cp > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --cp;
  }
  return i;
}

// LEFT and RIGHT: the first or last k code points (1 when k is omitted).
R leftOrRight(Ctx& ctx, const Node& n, bool left) {
  ARG_TEXT(s, *n.args[0]);
  double k = 1;
  if (n.args.size() > 1) {
    ARG_NUM(kk, *n.args[1]);
    k = std::trunc(kk);
  }
  if (k < 0) return ErrorCode::Value;
  size_t len = utf8Length(s);
  size_t kk2 = static_cast<size_t>(std::min<double>(k, double(len)));
  if (left) return Value(s.substr(0, utf8Offset(s, kk2)));
  return Value(s.substr(utf8Offset(s, len - kk2)));
}

// UPPER and LOWER: ASCII letters only.
R changeCase(Ctx& ctx, const Node& n, bool upper) {
  ARG_TEXT(s, *n.args[0]);
  for (char& c : s)
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
  return Value(s);
}

}  // namespace

R Code(Ctx& ctx, const Node& n) {
  ARG_TEXT(s, *n.args[0]);
  if (s.empty()) return ErrorCode::Value;
  unsigned char c0 = static_cast<unsigned char>(s[0]);
  unsigned cp = c0;
  if (c0 >= 0xC0 && s.size() >= 2) {
    int len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : 2;
    cp = c0 & (0x3F >> (len - 1));
    for (int k = 1; k < len && k < static_cast<int>(s.size()); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  }
  return Value(double(cp));
}

R Char(Ctx& ctx, const Node& n) {
  ARG_NUM(x, *n.args[0]);
  if (!(x >= 1 && x < 256)) return ErrorCode::Value;
  const int c = static_cast<int>(x);
  std::string s;
  if (c < 0x80)
    s += static_cast<char>(c);
  else {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return Value(s);
}

R Concatenate(Ctx& ctx, const Node& n) {
  std::string out;
  for (const auto& arg : n.args) {
    ARG_TEXT(s, *arg);
    out += s;
  }
  return Value(out);
}

R Len(Ctx& ctx, const Node& n) {
  ARG_TEXT(s, *n.args[0]);
  return Value(double(utf8Length(s)));
}

R Left(Ctx& ctx, const Node& n) { return leftOrRight(ctx, n, true); }

R Right(Ctx& ctx, const Node& n) { return leftOrRight(ctx, n, false); }

R Mid(Ctx& ctx, const Node& n) {
  ARG_TEXT(s, *n.args[0]);
  ARG_NUM(st, *n.args[1]);
  ARG_NUM(ln, *n.args[2]);
  if (st < 1 || ln < 0) return ErrorCode::Value;
  size_t len = utf8Length(s);
  double start = std::trunc(st) - 1;
  if (start >= double(len)) return Value(std::string());
  size_t b = utf8Offset(s, static_cast<size_t>(start));
  size_t e =
      utf8Offset(s, static_cast<size_t>(std::min<double>(double(len), start + std::trunc(ln))));
  return Value(s.substr(b, e - b));
}

R Upper(Ctx& ctx, const Node& n) { return changeCase(ctx, n, true); }

R Lower(Ctx& ctx, const Node& n) { return changeCase(ctx, n, false); }

R Trim(Ctx& ctx, const Node& n) {
  ARG_TEXT(s, *n.args[0]);
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return Value(out);
}

R Exact(Ctx& ctx, const Node& n) {
  ARG_TEXT(x, *n.args[0]);
  ARG_TEXT(y, *n.args[1]);
  return Value(x == y);
}

// VALUE: a number, or a text that reads as one.
R ValueFn(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  if (v.isError()) return v;
  if (v.isNumber()) return v;
  if (v.isEmpty()) return Value(0.0);
  double d;
  if (v.isText() && parseNumberText(v.asText(), d)) return Value(d);
  return ErrorCode::Value;
}

// TEXT(value, format): the value as the number format shows it.
R Text(Ctx& ctx, const Node& n) {
  ARG_VALUE(v, *n.args[0]);
  if (v.isError()) return v;
  ARG_TEXT(f, *n.args[1]);
  double d;
  if (v.isText() && parseNumberText(v.asText(), d)) v = d;
  return Value(formatValue(v, f));
}

}  // namespace tolvane::workbook::eval::fn
