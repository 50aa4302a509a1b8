// Shown texts of numbers under the format patterns the program uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/cell_number_format.h"

using namespace tolvane::workbook;

TEST(NumberFormat, Patterns) {
  struct Case {
    double v;
    const char* fmt;
    const char* shown;
  } cases[] = {
      {3.14159, "0.00", "3.14"},
      {2.675, "0.00", "2.68"},
      {-0.004, "0.00", "0.00"},
      {-1.5, "0.00", "-1.50"},
      {12.3456, "0.000", "12.346"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.5, "#,##0.00", "0.50"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {1234.6, "#,###", "1,235"},
      {0, "#,###", ""},
      {999, "#,###", "999"},
      {12.5, "0", "13"},
      {42.25, "0.00 \"psf\"", "42.25 psf"},
      {42.25, "0.0000\\ \"lb/cu ft\"", "42.2500 lb/cu ft"},
      {1500.5, "#,##0.00 sq. ft.", "1,500.50 sq. ft."},
      {12.3, "####.00", "12.30"},
      {0.5, "####.00", ".50"},
      {1234, "\\-\\ #,##0.00", "- 1,234.00"},
      {0.25, "0%", "25%"},
      {-5, "0.00;(0.00)", "(5.00)"},
      {0, "0.00;-0.00;\"zero\"", "zero"},
      {123456, "0.00E+00", "1.23E+05"},
      {9.999, "0.00E+00", "1.00E+01"},
      {0.000125, "0.0E+00", "1.3E-04"},
      {0.1 + 0.2, "General", "0.3"},
      {1.0 / 3.0, "General", "0.3333333333"},
      {1e12, "General", "1E+12"},
      {dateSerial(2026, 7, 4), "ddddd", "7/4/2026"},
      {dateSerial(2026, 7, 4), "mm/dd/yy", "07/04/26"},
      {dateSerial(2026, 7, 4), "d-mmm-yyyy", "4-Jul-2026"},
      {dateSerial(2026, 7, 4) + 0.75, "h:mm AM/PM", "6:00 PM"},
      // The patterns of the dialogs' boxes and messages (data::FormatNumber shows numbers
      // through this formatter).
      {45, "0.000", "45.000"},
      {0, "0.000", "0.000"},
      {1.0005, "0.000", "1.001"},  // half away from zero
      {-1.0005, "0.000", "-1.001"},
      {1.005, "0.00", "1.01"},
      {0.125, "0.00", "0.13"},
      {-0.001, "0.00", "0.00"},  // no negative zero
      {-0.0, "0.00", "0.00"},
      {9.999, "0.00", "10.00"},
      {99.5, "0", "100"},
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {0.4, "0", "0"},
      {999.999, "#,##0.00", "1,000.00"},
      {12, "#,##0", "12"},
      {0.25, "0.0##", "0.25"},
      {0.2, "0.0##", "0.2"},
      {3, "0.##", "3"},
      {0.5, "#.##", ".5"},
      {12.5, "0.00 ft", "12.50 ft"},
      {12.5, "\"Value \"0.0", "Value 12.5"},
      {1e20, "0", "100000000000000000000"},
      {1e-20, "0.000", "0.000"},
      {123456789012345678.0, "0", "123456789012346000"},  // 15 significant digits
      {7, "00", "07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatValue(Value(c.v), c.fmt), c.shown) << c.fmt << " " << c.v;
  EXPECT_EQ(formatValue(Value("text"), "0.00"), "text");
  EXPECT_EQ(formatValue(Value(ErrorCode::Div0), "0.00"), "#DIV/0!");
  EXPECT_EQ(formatValue(Value(true), "0.00"), "TRUE");
  EXPECT_EQ(formatValue(Value(), "0.00"), "");
}

TEST(NumberFormat, DateSerials) {
  EXPECT_EQ(dateSerial(1899, 12, 30), 0);
  EXPECT_EQ(dateSerial(1900, 3, 1), 61);
  EXPECT_EQ(dateSerial(2000, 1, 1), 36526);
  int y, m, d;
  serialToDate(45000.9, y, m, d);
  EXPECT_EQ(y, 2023);
  EXPECT_EQ(m, 3);
  EXPECT_EQ(d, 15);
}

TEST(NumberText, ReadsWhatAUserTypes) {
  double d = 0;
  EXPECT_TRUE(parseNumberText(" -1.5e3 ", d));
  EXPECT_EQ(d, -1500);
  EXPECT_TRUE(parseNumberText("1,234,567.5", d));
  EXPECT_EQ(d, 1234567.5);
  EXPECT_TRUE(parseNumberText("50%", d));
  EXPECT_EQ(d, 0.5);
  EXPECT_TRUE(parseNumberText(".5", d));
  for (const char* bad :
       {"", " ", "1,23", "12ft", "1e", "--1", "1.2.3", "%", "e5", "1e999", "0x10"})
    EXPECT_FALSE(parseNumberText(bad, d)) << bad;
  EXPECT_EQ(formatNumberShortest(0.1), "0.1");
  EXPECT_EQ(formatNumberShortest(-3), "-3");
}

TEST(NumberFormat, OutOfRangeDatesAndLongPatterns) {
  EXPECT_EQ(formatValue(Value(7.8e21), "ddddd"), "########");
  EXPECT_EQ(formatValue(Value(-1.0), "ddddd"), "########");
  EXPECT_EQ(formatValue(Value(1.5), std::string(60, '0') + "." + std::string(60, '0')).size(),
            60u + 1 + 30);
}

// The columns' patterns against their rule, over many numbers of every size a report shows:
// the number rounded half away from zero at the last decimal place (as it reads, roundDecimal),
// its digits grouped in threes where the pattern groups, optional decimals trimmed, a lone 0
// only under a zero placeholder, and no minus on a number that rounds to zero unless the
// negative section writes one. Numbers a hair from a half, and halves, take the same rule.
TEST(NumberFormat, ColumnPatternsFollowTheirRule) {
  struct Pattern {
    const char* fmt;
    int decimals, required;  // decimal places, and those a 0 placeholder keeps
    bool zero, thousands, negativeSection;
  } patterns[] = {
      {"0.00", 2, 2, true, false, false},      {"#,##0.00", 2, 2, true, true, false},
      {"0.000", 3, 3, true, false, false},     {"#,##0", 0, 0, true, true, false},
      {"0", 0, 0, true, false, false},         {"0.0", 1, 1, true, false, false},
      {"#,##0.0000", 4, 4, true, true, false}, {"0.00;-0.00", 2, 2, true, false, true},
      {"#.##", 2, 0, false, false, false},     {"0.0##", 3, 1, true, false, false},
      {"#,###", 0, 0, false, true, false},     {"0.000000000", 9, 9, true, false, false},
  };
  const auto expected = [](double x, const Pattern& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", p.decimals, std::fabs(roundDecimal(x, p.decimals)));
    std::string s = buf, ip = s.substr(0, s.find('.')),
                dp = p.decimals > 0 ? s.substr(s.find('.') + 1) : "";
    while (static_cast<int>(dp.size()) > p.required && dp.back() == '0') dp.pop_back();
    const bool zero = ip.find_first_not_of('0') == std::string::npos &&
                      dp.find_first_not_of('0') == std::string::npos;
    if (ip == "0" && !p.zero) ip.clear();
    std::string grouped;
    for (std::size_t i = 0; i < ip.size(); ++i) {
      if (p.thousands && i > 0 && (ip.size() - i) % 3 == 0) grouped += ',';
      grouped += ip[i];
    }
    const bool point = std::string_view(p.fmt).find('.') != std::string_view::npos &&
                       (!dp.empty() || p.decimals == 0);
    const bool minus = x < 0 && (p.negativeSection || !zero);
    return (minus ? "-" : "") + grouped + (point ? "." + dp : "");
  };
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> numbers = {0.0,    -0.0,    0.5,    0.005,   0.0049999, 1.0005, 2.675,
                                 -2.675, 999.995, -0.004, 99999.5, 0.125,     1e-9};
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, -4 + 14 * unit(random));
    numbers.push_back((i % 3 == 0 ? -1 : 1) * magnitude * unit(random));
  }
  for (int whole = 0; whole < 2000; ++whole)  // halves and their neighbours at two places
    for (const double off : {0.0, 1e-9, -1e-9, 0.004, -0.004})
      numbers.push_back(whole * 7.31 + 0.005 + off);
  for (const auto& p : patterns)
    for (const double x : numbers) {
      if (std::fabs(x) * std::pow(10.0, p.decimals) >= 1e12) continue;  // beyond 15 digits
      EXPECT_EQ(formatValue(Value(x), p.fmt), expected(x, p)) << p.fmt << " " << x;
    }
}

// Column widths are taken from each style's largest and smallest number where a pattern's text
// only grows away from zero: check that claim, digit for digit, over numbers of every size.
TEST(NumberFormat, FixedPatternsGrowAwayFromZero) {
  for (const char* fmt : {"0.00", "#,##0.00", "#,##0", "0", "0.000", "0.0 \"ft\"", "0%",
                          "0.00;(0.00)", "0.00;-0.00", "00.0", "#,###"})
    EXPECT_TRUE(shownLengthGrowsWithMagnitude(fmt)) << fmt;
  for (const char* fmt :
       {"General", "", "0.0#", "#.##", "0.00E+00", "ddddd", "0.00;-0.00;\"zero\"", "h:mm AM/PM"})
    EXPECT_FALSE(shownLengthGrowsWithMagnitude(fmt)) << fmt;
  const auto shape = [](const std::string& s) {  // digits, separators, minus signs, others
    std::array<int, 4> n{};
    for (const char ch : s)
      ++n[ch >= '0' && ch <= '9' ? 0 : ch == ',' || ch == '.' ? 1 : ch == '-' ? 2 : 3];
    return n;
  };
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> numbers = {0, 0.004, 0.005, 0.5, 9.995, 99.5, 999.995, 1e12, 1e15};
  for (int i = 0; i < 4000; ++i) numbers.push_back(std::pow(10.0, -4 + 20 * unit(random)));
  std::sort(numbers.begin(), numbers.end());
  for (const char* fmt :
       {"0.00", "#,##0.00", "#,##0", "0", "0.0 \"ft\"", "0%", "0.00;(0.00)", "#,###"})
    for (const double sign : {1.0, -1.0})
      for (std::size_t i = 1; i < numbers.size(); ++i) {
        const auto nearer = shape(formatValue(Value(sign * numbers[i - 1]), fmt)),
                   farther = shape(formatValue(Value(sign * numbers[i]), fmt));
        for (int k = 0; k < 4; ++k)
          ASSERT_LE(nearer[k], farther[k])
              << fmt << " " << sign * numbers[i - 1] << " then " << sign * numbers[i];
      }
}
