#include "workbook/cell_number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolvane::workbook {

namespace {

long daysFromCivil(long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

const long kEpoch = daysFromCivil(1899, 12, 30);

// The 15 significant digits of v > 0 (finite) as "%.14e" writes them, and the decimal exponent.
// They come from the shortest form that reads back as v (s, at most 17 digits): with at most 15
// digits, those are the digits (v lies within half a unit of the last binary place of s, less
// than half a step of the 15-digit grid, so rounding v to 15 digits gives s back). With more, s
// rounded at its 15th digit is v rounded there, as no midpoint of the 15-digit grid lies between
// v and s: such a midpoint has 16 digits and would read back as v too, so the shortest form
// would be no longer than it and nearer v than s. The one case left is s itself such a
// midpoint (16 digits, the last a 5), where the side of v decides: to_chars with the precision
// gives the same correctly rounded digits as printf.
int scientificDigits(double v, char (&mant)[16]) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const char* e = std::find(buf, r.ptr, 'e');
  const int digits = static_cast<int>(e - buf) - (e - buf > 1 ? 1 : 0);
  int carry = 0;
  if (digits <= 15) {
    mant[0] = buf[0];
    if (digits > 1) std::memcpy(mant + 1, buf + 2, static_cast<size_t>(digits - 1));
    std::memset(mant + digits, '0', static_cast<size_t>(15 - digits));
  } else if (digits == 17 || buf[16] != '5') {
    // buf: d.dddddddddddddd|dd: the 15 digits, then the 16th at buf[16].
    mant[0] = buf[0];
    std::memcpy(mant + 1, buf + 2, 14);
    if (buf[16] >= '5') {
      int i = 14;
      while (i >= 0 && mant[i] == '9') mant[i--] = '0';
      if (i < 0) {
        mant[0] = '1';  // 9.99...9|5 -> 1.00...0, one place up
        carry = 1;
      } else {
        ++mant[i];
      }
    }
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    e = buf + 16;  // "d.dddddddddddddde"
    mant[0] = buf[0];
    std::memcpy(mant + 1, buf + 2, 14);
  }
  mant[15] = '\0';
  int x = 0;
  const char* p = e + 1;
  const bool neg = *p == '-';
  for (++p; p < r.ptr; ++p) x = x * 10 + (*p - '0');
  return (neg ? -x : x) + carry;
}

// Rounds the 15 digits `mant` of a number 10^exp10 at `keep` significant digits (0 < keep < 15),
// half away from zero or, with up = false in mode -1, toward zero; mode 1 rounds anything below
// the kept place up. The digits stay padded with zeros to 15; returns the new exponent.
int roundDigits(char (&mant)[16], int exp10, int keep, int mode) {
  bool up;
  if (mode == 0)
    up = mant[keep] >= '5';
  else if (mode == 1)
    up = std::string_view(mant + keep, 15 - keep).find_first_not_of('0') != std::string_view::npos;
  else
    up = false;
  std::memset(mant + keep, '0', static_cast<size_t>(15 - keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && mant[i] == '9') mant[i--] = '0';
    if (i < 0) {
      mant[0] = '1';  // 999.5 -> 1000: the zeros follow, one more place before the point
      ++exp10;
    } else {
      ++mant[i];
    }
  }
  return exp10;
}

// "%.*f" of v (finite) appended to out.
void appendFixed(std::string& out, double v, int decimals) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  out.append(buf, r.ptr);
}

// Splits a format into its ';' sections, honouring quotes and backslashes.
std::vector<std::string> sections(std::string_view f) {
  std::vector<std::string> out(1);
  bool q = false;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '"') q = !q;
    if (c == '\\' && i + 1 < f.size() && !q) {
      out.back() += c;
      out.back() += f[++i];
      continue;
    }
    if (c == ';' && !q) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

bool isDateFormat(std::string_view s) {
  bool q = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"')
      q = !q;
    else if (c == '\\')
      ++i;
    else if (!q) {
      char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (l == '0' || l == '#' || l == '?') return false;
      if (l == 'd' || l == 'y' || l == 'h' || l == 's' || l == 'm') return true;
    }
  }
  return false;
}

const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                       "Thursday", "Friday", "Saturday"};

std::string formatDate(double serial, std::string_view f) {
  // Dates run from 1899-12-30 to 9999-12-31; anything else cannot be shown as one.
  if (!(serial >= 0 && serial < 2958466.0)) return "########";
  int y, m, d;
  serialToDate(serial, y, m, d);
  double frac = serial - std::floor(serial);
  long secs = std::lround(frac * 86400.0);
  if (secs >= 86400) secs = 86399;
  int hh = static_cast<int>(secs / 3600), mi = static_cast<int>(secs / 60 % 60),
      ss = static_cast<int>(secs % 60);
  long days = static_cast<long>(std::floor(serial)) + kEpoch;
  int wd = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  bool ampm = false;
  {
    std::string up;
    for (char c : f) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ampm = up.find("AM/PM") != std::string::npos;
  }
  std::string out;
  bool lastWasHour = false;
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t run = 1;
    while (i + run < f.size() && std::tolower(static_cast<unsigned char>(f[i + run])) == l) ++run;
    char buf[32];
    if (c == '"') {
      size_t e = f.find('"', i + 1);
      if (e == std::string_view::npos) e = f.size();
      out.append(f.substr(i + 1, e - i - 1));
      i = e + 1;
      continue;
    }
    if (c == '\\' && i + 1 < f.size()) {
      out += f[i + 1];
      i += 2;
      continue;
    }
    if (l == 'd') {
      if (run >= 5)
        std::snprintf(buf, sizeof buf, "%d/%d/%04d", m, d, y);
      else if (run == 4)
        std::snprintf(buf, sizeof buf, "%s", kDays[wd]);
      else if (run == 3)
        std::snprintf(buf, sizeof buf, "%.3s", kDays[wd]);
      else if (run == 2)
        std::snprintf(buf, sizeof buf, "%02d", d);
      else
        std::snprintf(buf, sizeof buf, "%d", d);
      out += buf;
      lastWasHour = false;
    } else if (l == 'y') {
      if (run >= 3)
        std::snprintf(buf, sizeof buf, "%04d", y);
      else
        std::snprintf(buf, sizeof buf, "%02d", y % 100);
      out += buf;
    } else if (l == 'm') {
      // minutes right after hours or right before seconds
      size_t j = i + run;
      while (j < f.size() && !std::isalpha(static_cast<unsigned char>(f[j]))) ++j;
      bool minutes =
          lastWasHour || (j < f.size() && std::tolower(static_cast<unsigned char>(f[j])) == 's');
      if (minutes && run <= 2)
        std::snprintf(buf, sizeof buf, run == 2 ? "%02d" : "%d", mi);
      else if (run >= 4)
        std::snprintf(buf, sizeof buf, "%s", kMonths[m - 1]);
      else if (run == 3)
        std::snprintf(buf, sizeof buf, "%.3s", kMonths[m - 1]);
      else
        std::snprintf(buf, sizeof buf, run == 2 ? "%02d" : "%d", m);
      out += buf;
      lastWasHour = false;
    } else if (l == 'h') {
      int h = hh;
      if (ampm) h = h % 12 == 0 ? 12 : h % 12;
      std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", h);
      out += buf;
      lastWasHour = true;
    } else if (l == 's') {
      std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", ss);
      out += buf;
    } else if (l == 'a' && f.substr(i).size() >= 5 &&
               (f.substr(i, 5) == "AM/PM" || f.substr(i, 5) == "am/pm")) {
      out += hh < 12 ? "AM" : "PM";
      i += 5;
      continue;
    } else {
      out.append(f.substr(i, run));
    }
    i += run;
  }
  return out;
}

// The integer and decimal digits of a number given by its 15 digits and exponent, to `decimals`
// places (the digits already rounded there), as a spreadsheet shows them: 123456789012345678
// under "0" shows as 123456789012346000, not the binary value's tail.
void digitsToFixed(const char (&mant)[16], int exp10, int decimals, std::string& ip,
                   std::string& dp) {
  const int point = exp10 + 1;  // digits before the point
  // Digit i is mant[i] for 0 <= i < 15 and 0 elsewhere.
  ip.clear();
  dp.clear();
  if (point <= 0) {
    ip = "0";
  } else {
    const int have = std::min(point, 15);
    ip.assign(mant, static_cast<size_t>(have));
    ip.append(static_cast<size_t>(point - have), '0');
  }
  if (decimals <= 0) return;
  dp.append(static_cast<size_t>(std::clamp(-point, 0, decimals)), '0');
  const int begin = std::max(point, 0), end = std::min(15, point + decimals);
  if (end > begin) dp.append(mant + begin, static_cast<size_t>(end - begin));
  dp.append(static_cast<size_t>(decimals) - dp.size(), '0');
}

// The digits of v >= 0, already rounded to `decimals`.
void fixedDigits(double v, int decimals, std::string& ip, std::string& dp) {
  if (v == 0 || !std::isfinite(v)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 30), v);
    const std::string s = buf;
    ip = s.substr(0, s.find('.'));
    dp.clear();
    if (s.find('.') != std::string::npos) dp = s.substr(s.find('.') + 1);
    return;
  }
  char mant[16];
  const int exp10 = scientificDigits(v, mant);
  digitsToFixed(mant, exp10, decimals, ip, dp);
}

// The digits of a moderate v > 0 with a few decimals, rounded half away from zero to `decimals`
// places, written to `buf` (ip and dp view them); false for any other number. Then v scaled by
// 10^decimals (t, below 1e12, so within 1.1e-4 of its exact value) rounds to the whole number
// whose digits these are, unless t lies near a half. The 15-digit form the general way rounds
// (roundedFixedDigits) moves t by at most 5e-3, and the product's error is smaller still, so
// outside 0.01 of a half both round alike.
bool scaledDigits(double v, int decimals, char (&buf)[32], std::string_view& ip,
                  std::string_view& dp) {
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  static constexpr std::uint64_t kWhole[] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
  if (!(decimals >= 0 && decimals <= 9 && v > 0 && v < 1e12)) return false;
  const double t = v * kScale[decimals];
  const double whole = std::floor(t), part = t - whole;
  if (!(t < 1e12 && std::fabs(part - 0.5) > 0.01)) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (part > 0.5 ? 1 : 0);
  const std::uint64_t scale = kWhole[decimals];
  // buf[0, 16): the integer digits; buf[16, 16 + decimals): the decimals, with leading zeros.
  const char* end = std::to_chars(buf, buf + 16, n / scale).ptr;
  ip = std::string_view(buf, static_cast<std::size_t>(end - buf));
  char* const d = buf + 16;
  std::uint64_t rest = n % scale;
  for (int i = decimals - 1; i >= 0; --i) {
    d[i] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  dp = std::string_view(d, static_cast<std::size_t>(decimals));
  return true;
}

// The digits of v >= 0 rounded half away from zero to `decimals` places: what
// fixedDigits(roundDecimal(v, decimals), decimals) gives, from one conversion. The rounded
// number has at most 15 significant digits, so its own 15 digits are the rounded ones.
void roundedFixedDigits(double v, int decimals, std::string& ip, std::string& dp) {
  if (v == 0 || !std::isfinite(v) || decimals > 15) {
    fixedDigits(std::fabs(roundDecimal(v, decimals, 0)), decimals, ip, dp);
    return;
  }
  char mant[16];
  int exp10 = scientificDigits(v, mant);
  const int keep = exp10 + 1 + decimals;
  if (keep <= 0) {  // rounds to nothing or to one unit of the last place
    fixedDigits(std::fabs(roundDecimal(v, decimals, 0)), decimals, ip, dp);
    return;
  }
  if (keep < 15) exp10 = roundDigits(mant, exp10, keep, 0);
  digitsToFixed(mant, exp10, decimals, ip, dp);
}

// One numeric section's pattern, read once per format: placeholders 0 # ?, '.', ',', '%',
// E+00, literals.
struct NumberPattern {
  std::string prefix, suffix;
  int intZeros = 0, intPlaces = 0, decZeros = 0, decPlaces = 0, expDigits = 0;
  bool dot = false, thousands = false, percent = false, sawDigit = false, expo = false,
       expPlus = false;
  int scaleCommas = 0;
  // Digits with at most one zero before the point and up to nine decimals, unscaled: the
  // patterns of a report's columns, which take appendPlainNumber's short way.
  bool plain = false;
};

NumberPattern parseNumberSection(std::string_view f) {
  NumberPattern p;
  std::string* lit = &p.prefix;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '"') {
      size_t e = f.find('"', i + 1);
      if (e == std::string_view::npos) e = f.size();
      lit->append(f.substr(i + 1, e - i - 1));
      i = e;
    } else if (c == '\\' && i + 1 < f.size()) {
      *lit += f[++i];
    } else if (c == '_' && i + 1 < f.size()) {
      *lit += ' ';
      ++i;
    } else if (c == '*' && i + 1 < f.size()) {
      ++i;  // fill character: nothing in plain text
    } else if (p.expo) {
      if (c == '0' || c == '#')
        ++p.expDigits;
      else
        *lit += c;
    } else if (c == '0' || c == '#' || c == '?') {
      p.sawDigit = true;
      lit = &p.suffix;
      if (p.dot) {
        ++p.decPlaces;
        if (c != '#') p.decZeros = p.decPlaces;
      } else {
        ++p.intPlaces;
        if (c != '#') ++p.intZeros;
        p.scaleCommas = 0;
      }
    } else if (c == '.' && !p.dot &&
               (p.sawDigit || (i + 1 < f.size() && (f[i + 1] == '0' || f[i + 1] == '#')))) {
      p.dot = true;
      p.sawDigit = true;
      lit = &p.suffix;
    } else if (c == ',' && p.sawDigit && !p.dot) {
      // a comma between digit placeholders groups thousands; trailing commas scale
      if (i + 1 < f.size() && (f[i + 1] == '0' || f[i + 1] == '#' || f[i + 1] == '?'))
        p.thousands = true;
      else
        ++p.scaleCommas;
    } else if (c == '%') {
      p.percent = true;
      *lit += '%';
    } else if ((c == 'E' || c == 'e') && p.sawDigit && i + 1 < f.size() &&
               (f[i + 1] == '+' || f[i + 1] == '-')) {
      p.expo = true;
      p.expPlus = f[i + 1] == '+';
      ++i;
      lit = &p.suffix;
    } else {
      *lit += c;
    }
  }
  p.plain = p.sawDigit && !p.expo && !p.percent && p.scaleCommas == 0 && p.intZeros <= 1 &&
            p.decPlaces <= 9;
  return p;
}

// The shown text of x under a plain pattern (NumberPattern::plain), appended to `out`; false
// (nothing appended) unless |x| is below 1e12 and its scaled value lies clear of a half, where
// it rounds as scaledDigits says. Written from the rounded whole number of the last decimal
// place, the same text appendNumberSection writes from its digits.
bool appendPlainNumber(double x, const NumberPattern& p, bool showMinus, std::string& out) {
  static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  static constexpr std::uint64_t kWhole[] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
  const double v = std::fabs(x);
  const int decPlaces = p.decPlaces;
  if (!(v < 1e12)) return false;
  const double t = v * kScale[decPlaces];
  const double whole = std::floor(t), part = t - whole;
  if (!(t < 1e12 && std::fabs(part - 0.5) > 0.01)) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (part > 0.5 ? 1 : 0);
  std::uint64_t integer = n / kWhole[decPlaces], decimals = n % kWhole[decPlaces];
  // Optional decimals are trimmed.
  int shown = decPlaces;
  while (shown > p.decZeros && decimals % 10 == 0) {
    decimals /= 10;
    --shown;
  }
  // A whole number under optional decimals shows no point: "0.##" of 3 is "3".
  const bool point = p.dot && (shown > 0 || decPlaces == 0);
  // Negative zero after rounding shows no sign.
  const bool minus = showMinus && x < 0 && (integer != 0 || decimals != 0);
  // The number from its last digit back: decimals, point, integer digits in groups of three
  // (a lone 0 only where the pattern has a zero before the point).
  char body[40];
  char* const end = body + sizeof body;
  char* w = end;
  for (int i = 0; i < shown; ++i) {
    *--w = static_cast<char>('0' + decimals % 10);
    decimals /= 10;
  }
  if (point) *--w = '.';
  if (integer != 0 || p.intZeros > 0) {
    for (int digits = 0;; ++digits) {
      if (p.thousands && digits > 0 && digits % 3 == 0) *--w = ',';
      *--w = static_cast<char>('0' + integer % 10);
      integer /= 10;
      if (integer == 0) break;
    }
  }
  if (p.prefix.empty()) {
    if (minus) *--w = '-';
  } else {
    if (minus) out += '-';
    out += p.prefix;
  }
  out.append(w, end);
  if (!p.suffix.empty()) out += p.suffix;
  return true;
}

// The shown text of x under one numeric section, appended to `out`.
void appendNumberSection(double x, const NumberPattern& p, bool showMinus, std::string& out) {
  if (!p.sawDigit) {
    if (showMinus && x < 0) out += '-';
    out += p.prefix;
    out += p.suffix;
    return;
  }
  if (p.plain && appendPlainNumber(x, p, showMinus, out)) return;
  double v = std::fabs(x);
  if (p.percent) v *= 100;
  for (int k = 0; k < p.scaleCommas; ++k) v /= 1000;
  const int decPlaces = std::min(p.decPlaces, 30);
  const int decZeros = std::min(p.decZeros, 30);
  if (p.expo) {
    std::string body;
    int e = 0;
    if (v != 0) {
      e = static_cast<int>(std::floor(std::log10(v)));
      int intDigits = std::max(1, p.intPlaces);
      e -= intDigits - 1;
    }
    double mant = v / std::pow(10.0, e);
    if (v != 0 && roundDecimal(mant, decPlaces) >= std::pow(10.0, std::max(1, p.intPlaces))) {
      mant /= 10;  // 9.999 shown with two decimals is 1.00E+01, not 10.00E+00
      ++e;
    }
    appendFixed(body, roundDecimal(mant, decPlaces), decPlaces);
    char eb[16];
    std::snprintf(eb, sizeof eb, "%0*d", std::clamp(p.expDigits, 1, 5), std::abs(e) % 100000);
    body += 'E';
    body += e < 0 ? "-" : (p.expPlus ? "+" : "");
    body += eb;
    if (showMinus && x < 0) out += '-';
    out += p.prefix;
    out += body;
    out += p.suffix;
    return;
  }
  // The rounded digits: most shown numbers are moderate, with a few decimals, and take the short
  // way without a string.
  char buf[32];
  std::string_view ip, dp;
  std::string ipText, dpText;
  if (!scaledDigits(v, decPlaces, buf, ip, dp)) {
    roundedFixedDigits(v, decPlaces, ipText, dpText);
    ip = ipText;
    dp = dpText;
  }
  // Optional decimals are trimmed; a lone 0 before the point goes under optional places.
  while (static_cast<int>(dp.size()) > decZeros && dp.back() == '0') dp.remove_suffix(1);
  if (ip == "0" && p.intZeros == 0) ip = {};
  const std::size_t pad =
      ip.size() < static_cast<std::size_t>(p.intZeros) ? p.intZeros - ip.size() : 0;
  const std::size_t intDigits = pad + ip.size();
  const std::size_t commas = p.thousands && intDigits > 0 ? (intDigits - 1) / 3 : 0;
  // A whole number under optional decimals shows no point: "0.##" of 3 is "3".
  const bool point = p.dot && (!dp.empty() || decPlaces == 0);
  // Negative zero after rounding shows no sign.
  const auto zeros = [](std::string_view d) { return d.find_first_not_of('0') == d.npos; };
  const bool minus = showMinus && x < 0 && !(zeros(ip) && zeros(dp));
  const std::size_t size = (minus ? 1 : 0) + p.prefix.size() + intDigits + commas +
                           (point ? 1 + dp.size() : 0) + p.suffix.size();
  // Written in place, then appended at once.
  char local[64];
  std::string longer;
  if (size > sizeof local) longer.resize(size);
  char* const start = size > sizeof local ? longer.data() : local;
  char* w = start;
  if (minus) *w++ = '-';
  w = std::copy(p.prefix.begin(), p.prefix.end(), w);
  // The integer digits after the zeros the pattern asks for, in groups of three.
  const auto digit = [&](std::size_t i) { return i < pad ? '0' : ip[i - pad]; };
  std::size_t group = commas > 0 ? (intDigits - 1) % 3 + 1 : intDigits;
  for (std::size_t i = 0; i < intDigits; group = 3) {
    if (i != 0) *w++ = ',';
    for (const std::size_t end = i + group; i < end; ++i) *w++ = digit(i);
  }
  if (point) {
    *w++ = '.';
    w = std::copy(dp.begin(), dp.end(), w);
  }
  std::copy(p.suffix.begin(), p.suffix.end(), w);
  out.append(start, size);
}

bool isGeneralName(std::string_view f) {
  return f.size() == 7 && (f[0] == 'G' || f[0] == 'g') && f.substr(1) == "eneral";
}

// A format read once: its sections and, for each, how a number is shown under it. Formats are
// few (one per column or label kind) and cells many, so the parsed forms are kept per thread.
struct ParsedFormat {
  enum class Kind : std::uint8_t { General, Date, Number };
  std::vector<std::string> sections;
  std::vector<Kind> kinds;
  std::vector<NumberPattern> patterns;
};

struct FormatHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const ParsedFormat& parsedFormat(std::string_view f) {
  thread_local std::unordered_map<std::string, ParsedFormat, FormatHash, std::equal_to<>> cache;
  // Cells are mostly read down a column, under one format: the last one found is asked first.
  thread_local const std::pair<const std::string, ParsedFormat>* last = nullptr;
  if (last && last->first == f) return last->second;
  if (auto it = cache.find(f); it != cache.end()) {
    last = &*it;
    return it->second;
  }
  if (cache.size() >= 1024) cache.clear();  // a bound for programs that make up many formats
  ParsedFormat p;
  p.sections = sections(f);
  for (const auto& s : p.sections) {
    if (s == "General" || s == "general") {
      p.kinds.push_back(ParsedFormat::Kind::General);
      p.patterns.emplace_back();
    } else if (isDateFormat(s)) {
      p.kinds.push_back(ParsedFormat::Kind::Date);
      p.patterns.emplace_back();
    } else {
      p.kinds.push_back(ParsedFormat::Kind::Number);
      p.patterns.push_back(parseNumberSection(s));
    }
  }
  last = &*cache.emplace(std::string(f), std::move(p)).first;
  return last->second;
}

}  // namespace

// Decimal rounding, half away from zero, on the number's shortest decimal form so that
// 2.675 rounds to 2.68 as it is read.
double roundDecimal(double x, int digits, int mode) {
  if (!std::isfinite(x) || x == 0) return x;
  if (digits > 15) return x;
  if (digits < -308) return 0;
  char mant[16];  // d dddddddddddddd of d.dddddddddddddde±XX
  int exp10 = scientificDigits(std::fabs(x), mant);
  // Keep (exp10 + 1 + digits) significant digits.
  const int keep = exp10 + 1 + digits;
  if (keep <= 0) {
    if (mode == 1 && keep <= 0) {
      // rounding up anything non-zero below the kept place gives one unit of the place
      return std::copysign(std::pow(10.0, -digits), x);
    }
    if (mode == 0 && keep == 0 && mant[0] >= '5') return std::copysign(std::pow(10.0, -digits), x);
    return 0.0 * x;
  }
  if (keep >= 15) return x;
  exp10 = roundDigits(mant, exp10, keep, mode);
  // The rounded digits as a whole number D, then D e(exp10 - 14) read back.
  char text[40];
  std::memcpy(text, mant, 15);
  text[15] = 'e';
  const auto end = std::to_chars(text + 16, text + sizeof text, exp10 - 14).ptr;
  double r = 0;
  std::from_chars(text, end, r);
  return std::copysign(r, x);
}

double dateSerial(int year, int month, int day) {
  return static_cast<double>(
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch);
}

void serialToDate(double serial, int& year, int& month, int& day) {
  if (!(serial > -1e7 && serial < 1e7)) serial = 0;
  civilFromDays(static_cast<long>(std::floor(serial)) + kEpoch, year, month, day);
}

double nowSerial() {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  return dateSerial(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
         (lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) / 86400.0;
}

std::string formatGeneral(double d) {
  if (d == 0) return "0";
  if (!std::isfinite(d)) return "#NUM!";
  char buf[400];
  double a = std::fabs(d);
  if (a >= 1e11 || a < 1e-9) {
    // "%.5E" without trailing zeros: 1.23450E+11 -> 1.2345E+11
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 5);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = s.find('e');
    std::string m(s.substr(0, e)), x(s.substr(e));
    x[0] = 'E';
    while (m.back() == '0') m.pop_back();
    if (m.back() == '.') m.pop_back();
    return m + x;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 10);  // "%.10g"
  if (std::find(buf, r.ptr, 'e') == r.ptr) return std::string(buf, r.ptr);
  r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 10);  // "%.10f"
  std::string s(buf, r.ptr);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

void appendFormattedValue(const Value& v, std::string_view format, std::string& out) {
  std::string_view f = format;
  const bool general = f.empty() || isGeneralName(f);
  switch (v.type()) {
    case ValueType::Empty:
      return;
    case ValueType::Boolean:
      out += v.asBoolean() ? "TRUE" : "FALSE";
      return;
    case ValueType::Error:
      out += errorText(v.asError());
      return;
    case ValueType::Text: {
      if (general) {
        out += v.asText();
        return;
      }
      const auto& sec = parsedFormat(f).sections;
      if (sec.size() < 4) {
        out += v.asText();
        return;
      }
      const std::string& s = sec[3];
      for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '@')
          out += v.asText();
        else if (s[i] == '"') {
          size_t e = s.find('"', i + 1);
          if (e == std::string::npos) e = s.size();
          out += s.substr(i + 1, e - i - 1);
          i = e;
        } else if (s[i] == '\\' && i + 1 < s.size())
          out += s[++i];
        else
          out += s[i];
      }
      return;
    }
    case ValueType::Number:
      break;
  }
  double x = v.asNumber();
  if (general) {
    out += formatGeneral(x);
    return;
  }
  const ParsedFormat& p = parsedFormat(f);
  size_t k = 0;
  bool showMinus = true;
  if (x < 0 && p.sections.size() >= 2) {
    k = 1;
    showMinus = false;
  } else if (x == 0 && p.sections.size() >= 3) {
    k = 2;
  }
  switch (p.kinds[k]) {
    case ParsedFormat::Kind::General:
      out += formatGeneral(showMinus ? x : std::fabs(x));
      return;
    case ParsedFormat::Kind::Date:
      out += formatDate(x, p.sections[k]);
      return;
    case ParsedFormat::Kind::Number:
      break;
  }
  appendNumberSection(x, p.patterns[k], showMinus, out);
}

bool shownLengthGrowsWithMagnitude(std::string_view format) {
  if (format.empty() || isGeneralName(format)) return false;
  const ParsedFormat& p = parsedFormat(format);
  // Two sections at most: a third shows zero its own way, a fourth is for texts.
  if (p.sections.size() > 2) return false;
  for (std::size_t k = 0; k < p.sections.size(); ++k) {
    if (p.kinds[k] != ParsedFormat::Kind::Number) return false;
    const NumberPattern& n = p.patterns[k];
    // Optional decimals come and go with the digits; an exponent's mantissa wraps around.
    if (n.sawDigit && (n.expo || n.decZeros != n.decPlaces)) return false;
  }
  return true;
}

std::string formatValue(const Value& v, std::string_view format) {
  std::string out;
  appendFormattedValue(v, format, out);
  return out;
}

}  // namespace tolvane::workbook
