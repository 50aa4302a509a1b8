#include "data/validation.h"

#include <gtest/gtest.h>

#include "ui/messages.h"

using namespace tolvane::data;
using tolvane::ui::Icon;
using tolvane::ui::RecordingMessages;

namespace {

const std::string kRange = "     Range Error    ";
const std::string kMismatch = "  Type mismatch  ";

struct RuleCase {
  const char* rules;
  std::string text;
  bool ok;
  std::string message;  // empty when no message is expected
  std::string title;
};

}  // namespace

TEST(Validation, CheckValueAgainstRules) {
  const RuleCase cases[] = {
      // Two rules: a closed range shows its bounds with three decimals, unless they would change
      // a bound; other pairs say their operators, so that the message never claims a value the
      // rules refuse.
      {">=0,<=45", "50", false, "Valid values are numbers from 0.000 to 45.000", kRange},
      {">=0,<=45", "-1", false, "Valid values are numbers from 0.000 to 45.000", kRange},
      {">=0,<=45", "45", true, "", ""},
      {">=0,<=45", "0", true, "", ""},
      {">=0.0001,<=50.0", "0", false, "Valid values are numbers from 0.0001 to 50.000", kRange},
      {">0.00027778,<=100", "0.0001", false,
       "Valid values are numbers greater than 0.00027778 and less or equal to 100", kRange},
      {">0,<=5000", "5000.01", false,
       "Valid values are numbers greater than 0 and less or equal to 5000", kRange},
      {">=10.00,<=100.00", "5", false, "Valid values are numbers from 10.000 to 100.000", kRange},
      {"<>1 <>2", "2", false, "Valid values are numbers different than 1 and different than 2",
       kRange},
      {">=0\r\n<=10", "11", false, "Valid values are numbers from 0.000 to 10.000", kRange},
      // One rule: the operator's word and the limit as written.
      {">=1.0", "0.5", false, "Valid value must be greater or equal to 1.0", kRange},
      {">0", "0", false, "Valid value must be greater than 0", kRange},
      {">0", "0.0001", true, "", ""},
      {"<10", "10", false, "Valid value must be less than 10", kRange},
      {"<=45", "45.5", false, "Valid value must be less or equal to 45", kRange},
      {"=3", "3.5", false, "Valid value must be equal to 3", kRange},
      {"=3", "3", true, "", ""},
      {"<>0", "0", false, "Valid value must be different than 0", kRange},
      {"<>0", "-0", false, "Valid value must be different than 0", kRange},
      {">=1.00", "1", true, "", ""},
      {">= 1", "0", false, kMismatch, "Error"},  // the bare operator has no number
      {"<=<=5", "4", true, "", ""},              // every occurrence of the operator goes
      // The text must be a number in the C locale.
      {">=0", "abc", false, kMismatch, "Error"},
      {">=0", "", false, kMismatch, "Error"},
      {"", "", false, kMismatch, "Error"},
      {">=0", "1,5", false, kMismatch, "Error"},
      {">=0", "12abc", false, kMismatch, "Error"},
      {">=0", "inf", false, kMismatch, "Error"},
      {">=0", "1e999", false, kMismatch, "Error"},
      // Inputs are stored as singles: what would become infinite there is refused.
      {">=1", "3.5e38", false, "Valid values are numbers up to 3.4E+38", kRange},
      {">=1", "1e300", false, "Valid values are numbers up to 3.4E+38", kRange},
      {"", "-1e39", false, "Valid values are numbers up to 3.4E+38", kRange},
      {">=1", "3.4e38", true, "", ""},
      // A rule's own limit is reported before the single's range.
      {">=1,<=5000", "1e308", false, "Valid values are numbers from 1.000 to 5000.000", kRange},
      {">=0", " 12 ", true, "", ""},
      {">=0", "+1.5e1", true, "", ""},
      {"", "7", true, "", ""},  // no rule: any number passes
      // Faulty rules.
      {"45", "1", false, "Unable to process rule.", "Logic Error"},
      {">=0,45", "1", false, "Unable to process rule.", "Logic Error"},
      {">=0,<=45,<>3", "1", false, kMismatch, "Error"},  // a third rule
      {">=0,<=45,<>3", "99", false, kMismatch, "Error"},
      {">=abc", "1", false, kMismatch, "Error"},
      {">=0,<=x", "1", false, kMismatch, "Error"},
  };
  for (const auto& c : cases) {
    RecordingMessages messages;
    EXPECT_EQ(CheckValueAgainstRules(c.rules, c.text, messages), c.ok)
        << c.rules << " / " << c.text;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.records.empty()) << c.rules << " / " << c.text;
      continue;
    }
    ASSERT_EQ(messages.records.size(), 1u) << c.rules << " / " << c.text;
    EXPECT_EQ(messages.records[0].text, c.message) << c.rules << " / " << c.text;
    EXPECT_EQ(messages.records[0].title, c.title);
    EXPECT_EQ(messages.records[0].icon, Icon::Critical);
  }
}

// A named box's refusal says which box and what it takes, also for a text that is no number.
TEST(Validation, NamedBoxesSayWhichBoxAndWhatItTakes) {
  const RuleCase cases[] = {
      {">=85.00,<=170.00", "12o", false,
       "Wind Speed (mph): \"12o\" is not a number.\n"
       "Valid values are numbers from 85.000 to 170.000.",
       "Error"},
      {">=85.00,<=170.00", "180", false,
       "Wind Speed (mph): 180 is out of range.\nValid values are numbers from 85.000 to 170.000",
       kRange},
      {">0", " ", false, "Wind Speed (mph): the box is empty.\nValid value must be greater than 0.",
       "Error"},
      {"", "x", false, "Wind Speed (mph): \"x\" is not a number.\nValid values are numbers.",
       "Error"},
      {">=1", "1e300", false, "Wind Speed (mph): Valid values are numbers up to 3.4E+38", kRange},
      {">=85.00,<=170.00", "90", true, "", ""},
      // A number typed with hundreds of digits is named in short form, not run past the box.
      {">=85.00,<=170.00", "1" + std::string(308, '0'), false,
       "Wind Speed (mph): 1E+308 is out of range.\nValid values are numbers from 85.000 to 170.000",
       kRange},
      {">=85.00,<=170.00", "1" + std::string(40, '0') + "x", false,
       "Wind Speed (mph): \"10000000000000000000...\" is not a number.\n"
       "Valid values are numbers from 85.000 to 170.000.",
       "Error"},
  };
  for (const auto& c : cases) {
    RecordingMessages messages;
    EXPECT_EQ(CheckValueAgainstRules(c.rules, c.text, messages, "Wind Speed (mph)"), c.ok)
        << c.rules << " / " << c.text;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.records.empty());
      continue;
    }
    ASSERT_EQ(messages.records.size(), 1u) << c.rules << " / " << c.text;
    EXPECT_EQ(messages.records[0].text, c.message);
    EXPECT_EQ(messages.records[0].title, c.title);
  }
  // The caption of a box as its name: no access keys, no colon.
  EXPECT_EQ(FieldName("&Height :"), "Height");
  EXPECT_EQ(FieldName("W&idth  : "), "Width");
  EXPECT_EQ(FieldName("Wind Speed (mph)"), "Wind Speed (mph)");
  EXPECT_EQ(FieldName("R&&D area:"), "R&D area");
}

TEST(Validation, CheckNumericRangeTakesDigitsAndPointsOnly) {
  const std::string kFormat = "  Numeric format error  ";
  const RuleCase cases[] = {
      {nullptr, "-5", false, kFormat, "Error"},
      {nullptr, "+5", false, kFormat, "Error"},
      {nullptr, "1e2", false, kFormat, "Error"},
      {nullptr, "1,000", false, kFormat, "Error"},
      {nullptr, "", false, kFormat, "Error"},
      {nullptr, "   ", false, kFormat, "Error"},
      {nullptr, ".", false, kFormat, "Error"},
      {nullptr, "1.2.3", false, kFormat, "Error"},
      {nullptr, "abc", false, kFormat, "Error"},
      {nullptr, "50", true, "", ""},
      {nullptr, "0", true, "", ""},
      {nullptr, "100", true, "", ""},
      {nullptr, ".5", true, "", ""},
      {nullptr, "100.001", false,
       "      Value   : 100.00\r\r      Limit1   : 0.000\r      Limit2   : 100.000", kRange},
      {nullptr, "250.456", false,
       "      Value   : 250.46\r\r      Limit1   : 0.000\r      Limit2   : 100.000", kRange},
      {nullptr, "1" + std::string(308, '0'), false,
       "      Value   : 1E+308\r\r      Limit1   : 0.000\r      Limit2   : 100.000", kRange},
  };
  for (const auto& c : cases) {
    RecordingMessages messages;
    std::string text = c.text;
    EXPECT_EQ(CheckNumericRange(0, 100, text, messages), c.ok) << '"' << c.text << '"';
    if (c.message.empty()) {
      EXPECT_TRUE(messages.records.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(messages.records.size(), 1u) << c.text;
    EXPECT_EQ(messages.records[0].text, c.message) << c.text;
    EXPECT_EQ(messages.records[0].title, c.title);
    EXPECT_EQ(messages.records[0].icon, Icon::Critical);
  }
}

TEST(Validation, CheckNumericRangeTrimsTheCallersText) {
  RecordingMessages messages;
  std::string text = "  12.5  ";
  EXPECT_TRUE(CheckNumericRange(10, 20, text, messages));
  EXPECT_EQ(text, "12.5");
}
