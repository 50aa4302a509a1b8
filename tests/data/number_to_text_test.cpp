#include "data/number_to_text.h"

#include <gtest/gtest.h>

#include <limits>

using tolvane::data::FormatNumber;
using tolvane::data::ShortestSingleText;

// The patterns themselves are tested with the workbook's formatter, which FormatNumber uses.
TEST(NumberFormat, BoxesShowNumbersByPatternAndNonFiniteValuesByName) {
  EXPECT_EQ(FormatNumber(12.5, "0.00 ft"), "12.50 ft");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.00"), "Infinity");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.00"), "-Infinity");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
}

TEST(NumberFormat, ShortestSingleTextReadsBackAsTheSameSingle) {
  EXPECT_EQ(ShortestSingleText(0.3f), "0.3");  // not the widened 0.30000001192...
  EXPECT_EQ(ShortestSingleText(90.0f), "90");
  EXPECT_EQ(ShortestSingleText(10.0f), "10");  // never "1e+01"
  EXPECT_EQ(ShortestSingleText(0.0f), "0");
}
