/*
 * Converts doubles to singles with an explicit infinity beyond a single's range, writes
 * general-format numbers with std::to_chars so the process locale never changes the decimal point,
 * and splits per-interval list texts into words. FormatSingle and FormatFixed2 both fall back on
 * FormatGeneral.
 */
#include "geometry/geometry_text.h"

#include "data/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tolvane::geometry {

namespace {

// std::to_chars writes the exponent with a lowercase e; this turns "1.5e+20" into "1.5E+20".
std::string upperExponent(std::string s) {
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

}  // namespace

float ToSingle(double value) {
  constexpr double kMax = 3.4028235677973366e38;  // largest double that rounds to FLT_MAX
  if (value >= kMax) return std::numeric_limits<float>::infinity();
  if (value <= -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);  // NaN stays NaN
}

std::string FormatGeneral(double value, int digits) {
  // Zero, -0.0 included, gives "0" with no sign; NaN and the infinities get fixed words rather
  // than what to_chars would write.
  if (value == 0.0 || !std::isfinite(value))
    return value == 0.0 ? "0" : (std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf"));
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  return upperExponent(std::string(buf, res.ptr));
}

std::string FormatSingle(float value) { return FormatGeneral(static_cast<double>(value), 7); }

std::string FormatFixed2(double value) {
  if (!std::isfinite(value)) return FormatGeneral(value);
  return data::FormatNumber(value, "0.00");
}

// Each pass skips a run of separators and then takes the run up to the next one, so "1.5, 2;;3"
// gives "1.5", "2" and "3". The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitListWords(std::string_view text) {
  static constexpr std::string_view separators = " ,\t\r\n;:";
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && separators.find(text[i]) != std::string_view::npos) ++i;
    std::size_t start = i;
    while (i < text.size() && separators.find(text[i]) == std::string_view::npos) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace tolvane::geometry
