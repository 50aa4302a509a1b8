// The free-roof dialogs' form models on the built-in project data: what they show, the checks of
// OK with their tolvane::ui::silentMessages(), what OK stores and publishes as the current
// free-roof choice.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coefficient_project.h"
#include "coefficients/free_roof_models.h"
#include "data/project_session.h"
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

}  // namespace

TEST(Figure618Model, LoadsTheAngleRoofTypeAndNote5) {
  Project p;
  SetNamedSingle(*p, "Table66Angle", 12.345f, p.messages);
  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  SetNamedInteger(*p, "Note5Applies", 1, p.messages);
  Figure618State s = LoadFigure618(*p, p.messages);
  // The angle shows two decimals (12.345f gives "12.35").
  EXPECT_EQ(s.angle, "12.35");
  EXPECT_EQ(s.roofType, 4);
  EXPECT_TRUE(s.note5 && s.note5Enabled());
  EXPECT_FALSE(s.invalidStoredType);
  // Roof types 0 and 5 are outside what the load takes, so the load marks the stored type invalid
  // and selects no option.
  for (int bad : {0, 5}) {
    SetNamedInteger(*p, "Table66RoofType", static_cast<std::int16_t>(bad), p.messages);
    s = LoadFigure618(*p, p.messages);
    EXPECT_TRUE(s.invalidStoredType) << bad;
    EXPECT_EQ(s.roofType, 0) << "no option selected";
  }
  EXPECT_TRUE(p.messages.records.empty()) << "loading shows nothing itself";
}

// ValidateFigure618 takes h and the width L as numbers, and Note 5 tests h/L: 5/100 = 0.05 and
// 25/100 = 0.25 pass, while 4.9/100 = 0.049 and 25.1/100 = 0.251 fail.
TEST(Figure618Model, OkChecksInOrderWithTheirMessages) {
  const struct {
    const char* angle;
    int type;
    bool note5;
    float h, w;
    const char* failing;  // empty: OK may store
    const char* message;
  } cases[] = {
      {"7.5", 2, false, 30, 60, "", nullptr},
      {"7.49", 2, false, 30, 60, "RoofAngleEditBox", kPitchedAngleMessage},
      {"0", 3, false, 30, 60, "RoofAngleEditBox", kPitchedAngleMessage},
      {"0", 1, false, 30, 60, "", nullptr},
      {"45", 4, false, 30, 60, "", nullptr},
      {"46", 1, false, 30, 60, "RoofAngleEditBox", nullptr},  // the rule's own message
      {"5", 4, true, 10, 100, "RoofAngleEditBox", kNote5AngleMessage},
      {"4.99", 4, true, 10, 100, "", nullptr},
      {"0", 4, true, 5, 100, "", nullptr},   // h/L 0.05
      {"0", 4, true, 25, 100, "", nullptr},  // h/L 0.25
      {"0", 4, true, 4.9f, 100, "Note5CheckBox", kNote5RatioMessage},
      {"0", 4, true, 25.1f, 100, "Note5CheckBox", kNote5RatioMessage},
      // Note 5 ticked under another roof type: no Note 5 check.
      {"30", 1, true, 30, 60, "", nullptr},
      // Free without Note 5: no h/L check here (report creation checks 0.25 to 1).
      {"30", 4, false, 5, 100, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.angle) + " type " + std::to_string(c.type));
    tolvane::ui::RecordingMessages messages;
    Figure618State s{c.angle, c.type, c.note5};
    EXPECT_EQ(ValidateFigure618(s, c.h, c.w, messages), c.failing);
    // A failure records exactly one message and a pass none. A null message, as for 46, leaves the
    // text uncompared.
    EXPECT_EQ(messages.records.size(), std::string(c.failing).empty() ? 0u : 1u);
    if (c.message && !messages.records.empty()) {
      EXPECT_EQ(messages.records[0].text, c.message);
      EXPECT_EQ(messages.records[0].title, "Error");
      // These free-roof checks use the Exclamation icon, where the other dialogs' checks use
      // Critical.
      EXPECT_EQ(messages.records[0].icon, tolvane::ui::Icon::Exclamation);
    }
  }
}

TEST(Figure618Model, OkStoresAndPublishesTheChoice) {
  Project p;
  // OK writes the three cells and also sets the session's freeRoofType and note5Applies.
  StoreFigure618({"3.5", 4, true}, *p, tolvane::data::projectSession(), p.messages);
  EXPECT_EQ(GetNamedSingle(*p, "Table66Angle", p.messages), 3.5f);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 4);
  EXPECT_EQ(GetNamedInteger(*p, "Note5Applies", p.messages), 1);
  EXPECT_EQ(tolvane::data::projectSession().freeRoofType, 4);
  EXPECT_EQ(tolvane::data::projectSession().note5Applies, 1);
  // Note 5 ticked under Free, then Monoslope chosen: Note 5 does not apply.
  StoreFigure618({"3.5", 1, true}, *p, tolvane::data::projectSession(), p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 1);
  EXPECT_EQ(GetNamedInteger(*p, "Note5Applies", p.messages), 0);
  EXPECT_EQ(tolvane::data::projectSession().note5Applies, 0);
  // No roof type selected (the project's was invalid): the project keeps its own.
  SetNamedInteger(*p, "Table66RoofType", 5, p.messages);
  // A roof type of 0 means no option was selected. The stored type 5 is kept, while the angle is
  // still written.
  StoreFigure618({"20", 0, false}, *p, tolvane::data::projectSession(), p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 5);
  EXPECT_EQ(GetNamedSingle(*p, "Table66Angle", p.messages), 20.0f);
}

TEST(Figure619Model, LoadsShowsAAndTakesTheFreeRoofAsMonoslope) {
  Project p;
  SetNamedSingle(*p, "Table66Angle", 30, p.messages);
  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  SetNamedSingle(*p, "Zone1Area", 12.5f, p.messages);
  // The dimension a is passed in, not read from a cell, and shows as "4.80". A stored free roof
  // (4) loads as option 1.
  Figure619State s = LoadFigure619(*p, 4.8f, p.messages);
  EXPECT_EQ(s.angle, "30.00");
  EXPECT_EQ(s.a, "4.80");
  EXPECT_EQ(s.zone1, "12.50");
  // Zone 3 shows the built-in project's area with two decimals.
  EXPECT_EQ(s.zone3, "10.00");
  EXPECT_EQ(s.roofType, 1);
  EXPECT_EQ(LoadFigure619(*p, 30, p.messages).a, "30.00");
  // Loading writes nothing: the project still holds the free roof.
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 4);
  SetNamedInteger(*p, "Table66RoofType", 0, p.messages);
  s = LoadFigure619(*p, 3, p.messages);
  EXPECT_TRUE(s.invalidStoredType);
  EXPECT_EQ(s.roofType, 0);
}

TEST(Figure619Model, OkChecksTheAreasAndAngleThenStoresAsShown) {
  Project p;
  Figure619State s = LoadFigure619(*p, 4.8f, p.messages);
  s.zone2 = "0";
  // A zone area of 0 is rejected, and so is an angle of 46. Once those pass, the disabled a box is
  // not checked.
  EXPECT_EQ(ValidateFigure619(s, p.messages), "Zone2EditBox");
  s.zone2 = "20";
  s.angle = "46";
  EXPECT_EQ(ValidateFigure619(s, p.messages), "RoofAngleEditBox");
  s.angle = "22.5";
  s.a = "not a number";  // the disabled box is not checked
  EXPECT_EQ(ValidateFigure619(s, p.messages), "");

  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  SetNamedInteger(*p, "Note5Applies", 1, p.messages);
  s = LoadFigure619(*p, 4.8f, p.messages);
  s.zone1 = "25", s.zone2 = "25.5", s.zone3 = "100";
  s.roofType = 3;
  // The store writes a as loaded (4.8), the three areas and roof type 3. It clears Note5Applies
  // because the type is not 4, and publishes type 3.
  StoreFigure619(s, *p, tolvane::data::projectSession(), p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 3);
  EXPECT_EQ(GetNamedInteger(*p, "Note5Applies", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "Dimension_a", p.messages), 4.8f);
  EXPECT_EQ(GetNamedSingle(*p, "Zone1Area", p.messages), 25.0f);
  EXPECT_EQ(GetNamedSingle(*p, "Zone2Area", p.messages), 25.5f);
  EXPECT_EQ(GetNamedSingle(*p, "Zone3Area", p.messages), 100.0f);
  EXPECT_EQ(tolvane::data::projectSession().freeRoofType, 3);
}
