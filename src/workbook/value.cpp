#include "workbook/value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace tolvane::workbook {

namespace {
const std::string kEmpty;
constexpr std::string_view kErrorTexts[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                            "#NAME?", "#NUM!",   "#N/A"};
}  // namespace

std::string_view errorText(ErrorCode code) {
  auto i = static_cast<size_t>(code);
  return i < std::size(kErrorTexts) ? kErrorTexts[i] : "#N/A";
}

bool parseErrorText(std::string_view text, ErrorCode& code) {
  for (size_t i = 0; i < std::size(kErrorTexts); ++i) {
    auto e = kErrorTexts[i];
    if (e.size() != text.size()) continue;
    bool same = true;
    for (size_t k = 0; k < e.size() && same; ++k)
      same = std::toupper(static_cast<unsigned char>(text[k])) == e[k];
    if (same) {
      code = static_cast<ErrorCode>(i);
      return true;
    }
  }
  return false;
}

const std::string& Value::asText() const { return isText() ? *u_.text : kEmpty; }

bool operator==(const Value& a, const Value& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case ValueType::Empty:
      return true;
    case ValueType::Number:
      return a.u_.number == b.u_.number;
    case ValueType::Text:
      return *a.u_.text == *b.u_.text;
    case ValueType::Boolean:
      return a.u_.boolean == b.u_.boolean;
    case ValueType::Error:
      return a.u_.error == b.u_.error;
  }
  return false;
}

std::string Value::toString() const {
  switch (type()) {
    case ValueType::Empty:
      return {};
    case ValueType::Number:
      return formatNumberShortest(asNumber());
    case ValueType::Text:
      return asText();
    case ValueType::Boolean:
      return asBoolean() ? "TRUE" : "FALSE";
    case ValueType::Error:
      return std::string(errorText(asError()));
  }
  return {};
}

std::ostream& operator<<(std::ostream& os, const Value& v) {
  if (v.isText()) return os << '"' << v.asText() << '"';
  if (v.isEmpty()) return os << "(empty)";
  return os << v.toString();
}

std::string formatNumberShortest(double d) {
  if (d == 0) return "0";
  if (!std::isfinite(d)) return "#NUM!";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

bool parseNumberText(std::string_view text, double& out) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return false;
  // The number without its thousands separators, its '+' and its '%': a pasted table's numbers
  // are short and fit the buffer.
  char buf[64];
  std::string longer;
  char* s = buf;
  if (e - b >= sizeof buf) {
    longer.resize(e - b);
    s = longer.data();
  }
  std::size_t n = 0;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  bool percent = false;
  bool sawDigit = false, sawDot = false, sawExp = false;
  size_t i = b;
  if (text[i] == '+')
    ++i;
  else if (text[i] == '-')
    s[n++] = text[i++];
  for (; i < e; ++i) {
    char c = text[i];
    if (digit(c)) {
      s[n++] = c;
      sawDigit = true;
    } else if (c == ',' && !sawDot && !sawExp && sawDigit) {
      // thousands separator: must be followed by exactly three digits
      for (int k = 1; k <= 3; ++k)
        if (i + k >= e || !digit(text[i + k])) return false;
      if (i + 4 < e && digit(text[i + 4])) return false;
    } else if (c == '.' && !sawDot && !sawExp) {
      s[n++] = c;
      sawDot = true;
    } else if ((c == 'e' || c == 'E') && sawDigit && !sawExp) {
      s[n++] = 'e';
      sawExp = true;
      if (i + 1 < e && (text[i + 1] == '+' || text[i + 1] == '-')) s[n++] = text[++i];
      if (i + 1 >= e || !digit(text[i + 1])) return false;
    } else if (c == '%' && i == e - 1 && sawDigit) {
      percent = true;
    } else {
      return false;
    }
  }
  if (!sawDigit) return false;
  // from_chars rounds as strtod does; what it leaves (a number beyond the range of a double,
  // or below its smallest) strtod decides.
  double v = 0;
  const auto r = std::from_chars(s, s + n, v);
  if (r.ec != std::errc() || r.ptr != s + n) {
    const std::string text0(s, n);
    char* end = nullptr;
    v = std::strtod(text0.c_str(), &end);
    if (end != text0.c_str() + n) return false;
  }
  if (!std::isfinite(v)) return false;
  out = percent ? v / 100.0 : v;
  return true;
}

}  // namespace tolvane::workbook
