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

// A value a message names stays short whatever its size: plain up to 15 digits, else in
// scientific form with six significant digits at most.
TEST(NumberFormat, MessagesNameNumbersInShortForm) {
  using tolvane::data::MessageNumber;
  const std::pair<double, const char*> cases[] = {
      {1e308, "1E+308"},   {-3.4028234663852886e38, "-3.40282E+38"},
      {2.5e15, "2.5E+15"}, {123456789012345.0, "123456789012345"},
      {12.5, "12.5"},      {0.00025, "0.00025"},
      {3.5e-7, "3.5E-7"},  {0.0, "0"},
      {2000.0, "2000"},    {std::numeric_limits<double>::infinity(), "Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MessageNumber(value), text) << value;
}
