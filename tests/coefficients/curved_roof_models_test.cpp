// The form models of the arched-roof (Figure68) and domed-roof (Figure67) MWFRS dialogs on the
// built-in project data: what the boxes show, what OK stores, and the checks on OK.

#include <gtest/gtest.h>

#include <string>

#include "coefficient_project.h"
#include "coefficients/curved_roof_models.h"
#include "data/named_cells.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane::coefficients;
using tolvane::data::GetNamedInteger;
using tolvane::data::GetNamedSingle;
using tolvane::data::SetNamedInteger;
using tolvane::data::SetNamedSingle;

namespace {

using Project = tolvane::test::CoefficientProject;

// The title the range failures' message boxes carry. It is compared exactly with the recorded
// title, so its padding spaces are part of the value.
const char* kRange = "     Range Error    ";

}  // namespace

// Each box keeps its own number pattern. The ratio and area show two decimals (0.234 gives
// "0.23"), h/L shows three (0.3333 gives "0.333"), and L/B shows its plain text ("2.5", and later
// "3" rather than "3.00").
TEST(Figure68Model, LoadsAndStoresEveryCell) {
  Project p;
  SetNamedInteger(*p, "Table65", 1, p.messages);
  SetNamedSingle(*p, "Table65Ratio", 0.234f, p.messages);
  SetNamedSingle(*p, "Figure68LB", 2.5f, p.messages);
  SetNamedSingle(*p, "Figure63HL", 0.3333f, p.messages);
  SetNamedSingle(*p, "Figure63Area", 150.0f, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 1, p.messages);
  SetNamedSingle(*p, "Fig63Z", 33.5f, p.messages);
  // Table64 = 1 is the partially enclosed case, so the qi choice is offered and loads the stored
  // flag 1 with z as plain text.
  Figure68State s = LoadFigure68(*p, p.messages);
  EXPECT_EQ(s.condition, 1);
  EXPECT_EQ(s.ratio, "0.23");
  EXPECT_EQ(s.lb, "2.5");
  EXPECT_EQ(s.hl, "0.333");
  EXPECT_EQ(s.area, "150.00");
  EXPECT_EQ(s.qi, (QiState{true, 1, "33.5"}));

  s.condition = 0;
  s.ratio = "0.3";
  s.lb = "3";
  s.hl = "0.75";
  s.area = "400";
  s.qi.z = "35";
  // The check returns the name of the failing box, or "" when every enabled box passes; only then
  // is the store below meaningful.
  EXPECT_EQ(ValidateFigure68(s, p.messages), "");
  StoreFigure68(s, *p, p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Table65", p.messages), 0);
  // The box text is stored as its single value, so "0.3" reads back as exactly 0.3f and an exact
  // compare holds.
  EXPECT_EQ(GetNamedSingle(*p, "Table65Ratio", p.messages), 0.3f);
  EXPECT_EQ(GetNamedSingle(*p, "Figure68LB", p.messages), 3.0f);
  EXPECT_EQ(GetNamedSingle(*p, "Figure63HL", p.messages), 0.75f);
  EXPECT_EQ(GetNamedSingle(*p, "Figure63Area", p.messages), 400.0f);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 1);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), 35.0f);
  // Reloading the stored cells applies the patterns again: 0.3 shows as "0.30", 0.75 as "0.750"
  // and 400 as "400.00".
  const Figure68State again = LoadFigure68(*p, p.messages);
  EXPECT_EQ(again.ratio, "0.30");
  EXPECT_EQ(again.lb, "3");
  EXPECT_EQ(again.hl, "0.750");
  EXPECT_EQ(again.area, "400.00");

  // An enclosed building takes qi = qh with z at the mean roof height.
  SetNamedInteger(*p, "Table64", 2, p.messages);
  // The state must be reloaded after the enclosure changes, because availability is decided at
  // load and not at store.
  s = LoadFigure68(*p, p.messages);
  EXPECT_FALSE(s.qi.available);
  // Storing an unavailable qi writes flag 0 and z = Height, whatever option and z the state held
  // from the earlier load.
  StoreFigure68(s, *p, p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), GetNamedSingle(*p, "Height", p.messages));
  // None of the sets, loads, checks or stores recorded a message.
  EXPECT_TRUE(p.messages.records.empty());
}

TEST(Figure68Model, ChecksEveryEnabledBoxOnOk) {
  struct Case {
    const char* what;
    void (*edit)(Figure68State&);
    const char* control;  // empty: accepted
    const char* message;
  };
  // Each case edits one box of a freshly loaded state. The limits are inclusive: ratio 0.6 passes
  // and 0.65 fails, and text in a numeric box gives the type mismatch.
  const Case cases[] = {
      {"ratio 0.65", [](Figure68State& s) { s.ratio = "0.65"; }, "Text1",
       "Valid values are numbers from 0.000 to 0.600"},
      {"ratio 0.6", [](Figure68State& s) { s.ratio = "0.6"; }, "", nullptr},
      {"L/B text", [](Figure68State& s) { s.lb = "wide"; }, "Text2", "  Type mismatch  "},
      {"h/L 1001", [](Figure68State& s) { s.hl = "1001"; }, "Text3",
       "Valid values are numbers from 0.000 to 1000.000"},
      {"area 0.5", [](Figure68State& s) { s.area = "0.5"; }, "Text4",
       "Valid values are numbers from 1.000 to 10000.000"},
      {"z text with qz",
       [](Figure68State& s) {
         // Option 1 (qz) enables the z box, so "ten" is checked and Text7 is named.
         s.qi = {true, 1, "ten"};
       },
       "Text7", "  Type mismatch  "},
      {"z text with qh",
       [](Figure68State& s) {
         // Option 0 (qh) disables the z box, so the same text is not checked and OK is accepted.
         s.qi = {true, 0, "ten"};
       },
       "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new project for each case keeps earlier edits and messages from leaking into the next one.
    Project p;
    Figure68State s = LoadFigure68(*p, p.messages);
    c.edit(s);
    EXPECT_EQ(ValidateFigure68(s, p.messages), c.control);
    if (!c.message) {
      EXPECT_TRUE(p.messages.records.empty());
      continue;
    }
    // ASSERT rather than EXPECT, so records[0] is only read when exactly one message exists.
    ASSERT_EQ(p.messages.records.size(), 1u);
    EXPECT_EQ(p.messages.records[0].text, c.message);
  }
}

// The dimensions are checked before their ratio (a zero or missing D makes no ratio), then f/D
// against the range of Fig. 6-7, then the qi height.
TEST(Figure67Model, ChecksTheDimensionsThenTheRatioThenZ) {
  struct Case {
    const char *f, *hD, *d;
    const char* control;  // empty: accepted
    const char* message;
    const char* title;
  };
  // The two ratio messages come from the model's own constants, so the test follows whatever
  // wording those hold.
  const char* low = kDomeRatioLowMessage;
  const char* high = kDomeRatioHighMessage;
  const char* kPositive = "Valid values are numbers greater than 0 and less or equal to 5000";
  // Worked ratios f/D: 20/80 = 0.25 passes, 4/80 = 0.05 and 40/80 = 0.5 are the accepted bounds,
  // 2/80 = 0.025 is low and 45/80 = 0.5625 is high. An f of "0" fails the positivity check before
  // any ratio is formed.
  const Case cases[] = {
      {"20", "40", "80", "", nullptr, nullptr},  // r 0.25
      {"4", "0", "80", "", nullptr, nullptr},    // r 0.05 exactly, hD 0
      {"40", "40", "80", "", nullptr, nullptr},  // r 0.5 exactly
      {"2", "40", "80", "Text1", low, "Error"},
      {"45", "40", "80", "Text1", high, "Error"},
      {"20", "40", "0", "Text3", kPositive, kRange},
      {"20", "40", "-80", "Text3", kPositive, kRange},
      {"0", "40", "80", "Text1", kPositive, kRange},
      // The sizes the project takes: a dome up to 5,000 ft across.
      {"1000", "40", "5000", "", nullptr, nullptr},
      {"20", "40", "5000.5", "Text3", kPositive, kRange},
      {"20", "5001", "80", "Text2", "Valid values are numbers from 0.000 to 5000.000", kRange},
      {"twenty", "40", "80", "Text1", "  Type mismatch  ", "Error"},
      {"20", "", "80", "Text2", "  Type mismatch  ", "Error"},
      {"20", "-1", "80", "Text2", "Valid values are numbers from 0.000 to 5000.000", kRange},
      {"20", "40", "eighty", "Text3", "  Type mismatch  ", "Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.f) + " / " + c.hD + " / " + c.d);
    Project p;
    Figure67State s = LoadFigure67(*p, p.messages);
    // The comma operator assigns all three boxes in one statement.
    s.f = c.f, s.hD = c.hD, s.d = c.d;
    EXPECT_EQ(ValidateFigure67(s, p.messages), c.control);
    if (!c.message) {
      EXPECT_TRUE(p.messages.records.empty());
      continue;
    }
    ASSERT_EQ(p.messages.records.size(), 1u);
    EXPECT_EQ(p.messages.records[0].text, c.message);
    EXPECT_EQ(p.messages.records[0].title, c.title);
    // Every dome failure uses the Critical icon. Range failures carry kRange as their title and
    // type mismatches and ratio failures carry "Error".
    EXPECT_EQ(p.messages.records[0].icon, tolvane::ui::Icon::Critical);
  }
  // The qi height of a partially enclosed building with qz chosen must be a number.
  Project p;
  SetNamedInteger(*p, "Table64", 1, p.messages);
  Figure67State s = LoadFigure67(*p, p.messages);
  // The loaded built-in dimensions pass their checks, so validation reaches z: with option 1 the
  // text "x" names Text7.
  s.qi = {true, 1, "x"};
  EXPECT_EQ(ValidateFigure67(s, p.messages), "Text7");
}

TEST(Figure67Model, LoadsAndStoresTheDimensions) {
  Project p;
  SetNamedSingle(*p, "DomeF", 12.5f, p.messages);
  SetNamedSingle(*p, "DomehD", 0, p.messages);
  SetNamedSingle(*p, "DomeD", 100, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 0, p.messages);
  // With z stored as 0 the load shows the mean roof height, which is 60 in the built-in data,
  // instead of "0".
  SetNamedSingle(*p, "Fig63Z", 0, p.messages);
  Figure67State s = LoadFigure67(*p, p.messages);
  EXPECT_EQ(s.f, "12.5");
  EXPECT_EQ(s.hD, "0");
  EXPECT_EQ(s.d, "100");
  EXPECT_EQ(s.qi, (QiState{true, 0, "60"})) << "a z of 0 shows the mean roof height";
  s.f = "30.1";
  s.hD = "15";
  s.d = "90";
  s.qi = {true, 1, "35"};
  ASSERT_EQ(ValidateFigure67(s, p.messages), "");
  StoreFigure67(s, *p, p.messages);
  EXPECT_EQ(GetNamedSingle(*p, "DomeF", p.messages), 30.1f);
  EXPECT_EQ(GetNamedSingle(*p, "DomehD", p.messages), 15.0f);
  EXPECT_EQ(GetNamedSingle(*p, "DomeD", p.messages), 90.0f);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 1);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), 35.0f);
  // The project data reads Fig. 6-7 at the new f/D and hD/D: zone C at hD/D above 0.
  EXPECT_NEAR(GetNamedSingle(*p, "DomeZoneC", p.messages), -0.5 * (15.0 / 90) / 0.5, 1e-5);
}
