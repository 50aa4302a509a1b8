// A number's shown text is kept from its formatting for the next read, and follows every change
// of the number or of its format: a constant written again, a formula's precedent changed, a
// format changed on the cell or on a range around it, the book cleared, a copy changed apart
// from the book it was copied from.

#include <gtest/gtest.h>

#include <memory>

#include "workbook/book.h"

using namespace tolvane::workbook;

TEST(ShownTextKept, FollowsValueAndFormat) {
  Book b("Kept", false);
  b.setNumber(1, 1, 1, 2.5);
  b.setFormula(1, 2, 1, "=A1*2");
  b.setNumberFormat(1, 1, 1, 2, 1, "0.00");
  EXPECT_EQ(b.shownText(1, 1, 1), "2.50");
  EXPECT_EQ(b.shownText(1, 2, 1), "5.00");
  EXPECT_EQ(b.shownText(1, 2, 1), "5.00");  // from the kept text
  b.setNumber(1, 1, 1, 1.125);
  EXPECT_EQ(b.shownText(1, 1, 1), "1.13");
  EXPECT_EQ(b.shownText(1, 2, 1), "2.25");
  b.setNumberFormat(1, 2, 1, 2, 1, "#,##0.000");
  EXPECT_EQ(b.shownText(1, 2, 1), "2.250");
  b.setNumberFormat(1, 1, 1, 2, 1, "0.00");  // back to a format the table already holds
  EXPECT_EQ(b.shownText(1, 2, 1), "2.25");
  // The same number under another cell's format, and -0 beside 0.
  b.setNumber(1, 1, 1, 0.0);
  b.setNumber(1, 3, 1, -0.0);
  EXPECT_EQ(b.shownText(1, 1, 1), "0.00");
  EXPECT_EQ(b.shownText(1, 3, 1), "0");
  // A text, an error and an empty cell where a number was.
  b.setText(1, 1, 1, "abc");
  EXPECT_EQ(b.shownText(1, 1, 1), "abc");
  EXPECT_EQ(b.shownText(1, 2, 1), "#VALUE!");
  b.clearCell(1, 1, 1);
  EXPECT_EQ(b.shownText(1, 1, 1), "");
  EXPECT_EQ(b.shownText(1, 2, 1), "0.00");
  // A copy keeps the texts it was made with but follows its own changes.
  b.setNumber(1, 1, 1, 7);
  EXPECT_EQ(b.shownText(1, 2, 1), "14.00");
  auto copy = b.clone();
  copy->setNumber(1, 1, 1, 8);
  EXPECT_EQ(copy->shownText(1, 2, 1), "16.00");
  EXPECT_EQ(b.shownText(1, 2, 1), "14.00");
  // A cleared book starts its style table again: index 1 is a new format there.
  b.clear();
  b.setNumber(1, 2, 1, 14);
  b.setNumberFormat(1, 2, 1, 2, 1, "0.0");
  EXPECT_EQ(b.shownText(1, 2, 1), "14.0");
  // Texts too long to keep are formatted at each read.
  b.setNumber(1, 2, 1, 123456789012345.0);
  b.setNumberFormat(1, 2, 1, 2, 1, "#,##0.000000");
  EXPECT_EQ(b.shownText(1, 2, 1), "123,456,789,012,345.000000");
  EXPECT_EQ(b.shownText(1, 2, 1), "123,456,789,012,345.000000");
  std::string range;
  EXPECT_TRUE(b.appendShownText(1, 2, 1, range));
  EXPECT_FALSE(b.appendShownText(1, 1, 1, range));
  EXPECT_EQ(range, "123,456,789,012,345.000000");
}
