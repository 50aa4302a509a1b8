#include "data/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "workbook/cell_number_format.h"
#include "workbook/value.h"

namespace tolvane::data {

std::string FormatNumber(double value, std::string_view pattern) {
  // A cell never holds an infinity or NaN; a box's computed value can, and shows it by name.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return workbook::formatValue(workbook::Value(value), pattern);
}

std::string ShortestSingleText(float value) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string MessageNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  char buf[48];
  const double size = std::fabs(value);
  if (size >= 1e15 || size < 1e-4) {
    // Six significant digits, trailing zeros of the mantissa and of the exponent dropped.
    std::snprintf(buf, sizeof buf, "%.5E", value);
    std::string text(buf);
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
  }
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace tolvane::data
