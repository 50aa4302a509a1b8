// Shown texts of numbers under the format patterns the program uses.

#include <gtest/gtest.h>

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
