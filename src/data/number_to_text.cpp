#include "data/number_to_text.h"

#include <charconv>
#include <cmath>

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

}  // namespace tolvane::data
