// The components-and-cladding dialogs' form models on the built-in project data: load and store
// round trips, the roof types of Fig. 6-11 and the Note 5 decision, the qi pair and the parapet
// of Fig. 6-17, arched and domed roofs with their checks.

#include <gtest/gtest.h>

#include <string>

#include "coefficient_project.h"
#include "coefficients/cladding_curved_models.h"
#include "coefficients/fig611_model.h"
#include "coefficients/fig617_model.h"
#include "data/named_cells.h"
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

TEST(Fig611Model, RoofTypesKeepTheirOwnCellsAndPrimesBelongToMonoslopes) {
  Project p;
  SetNamedSingle(*p, "Figure65BZone1", 11, p.messages),
      SetNamedSingle(*p, "Figure65BAngle", 5, p.messages);
  SetNamedSingle(*p, "Figure67AZone2", 22, tolvane::ui::silentMessages()),
      SetNamedSingle(*p, "Figure67AAngle", 8.5f, p.messages);
  SetNamedSingle(*p, "Figure67AZ2p", 30, p.messages),
      SetNamedSingle(*p, "Figure67AZ3p", 40, p.messages);
  SetNamedSingle(*p, "Figure65AZone4", 50, p.messages);

  Fig611State s = LoadFig611(*p, 5, p.messages);  // monoslope
  EXPECT_EQ(s.roofType, 2);
  EXPECT_TRUE(s.primesEnabled());
  EXPECT_EQ(s.zone2, "22.00");
  EXPECT_EQ(s.angle, "8.50");
  EXPECT_EQ(s.zone2p, "30.00");
  EXPECT_EQ(s.zone3p, "40.00");
  EXPECT_EQ(s.wall4, "50.00");

  // Typed values give way to the stored ones of the type chosen, and back.
  s.zone1 = "99", s.angle = "12";
  ChooseFig611RoofType(s, 0, *p, p.messages);
  EXPECT_EQ(s.zone1, "11.00");
  EXPECT_EQ(s.angle, "5.00");
  EXPECT_FALSE(s.primesEnabled());
  EXPECT_EQ(s.zone2p, "1.00");
  EXPECT_EQ(s.zone3p, "1.00");
  ChooseFig611RoofType(s, 2, *p, p.messages);
  EXPECT_EQ(s.zone2, "22.00");

  // Storing the monoslope type writes its angle, never the gabled one.
  s.angle = "9.00";
  StoreFig611(s, *p, p.messages);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Figure67AAngle", p.messages), 9);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Figure65BAngle", p.messages), 5);
  EXPECT_EQ(LoadFig611(*p, 5, p.messages), s);
  // Each figure code opens on its type.
  for (int code = 3; code <= 6; ++code)
    EXPECT_EQ(LoadFig611(*p, code, p.messages).roofType, code - 3);
}

TEST(Fig611Model, Note5DecidesByParapetAngleAndHeightAboveTheRoof) {
  struct Case {
    bool parapet;
    float angle, elevation;
    bool applies;
  };
  // Mean roof height 30 ft.
  const Case cases[] = {
      {true, 7.0f, 33.0f, true},   {true, 7.01f, 33.0f, false}, {true, 7.0f, 32.99f, false},
      {false, 5.0f, 40.0f, false}, {true, 0.0f, 45.0f, true},   {true, 20.0f, 40.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " deg, elevation " + std::to_string(c.elevation));
    Project p;
    SetNamedSingle(*p, "Height", 30, p.messages);
    SetNamedSingle(*p, "ParapetHeight", 1, p.messages);
    SetNamedSingle(*p, "Fig611BZone4", 1, tolvane::ui::silentMessages()),
        SetNamedSingle(*p, "Fig611BZone5", 1, p.messages);
    Fig611State s = LoadFig611(*p, 3, p.messages);
    s.angle = std::to_string(c.angle);
    s.parapet = {c.parapet, std::to_string(c.elevation)};
    s.wall4 = "200", s.wall5 = "300", s.zone2 = "20", s.zone3 = "50";
    ASSERT_EQ(ValidateFig611(s, p.messages), "");
    StoreFig611(s, *p, p.messages);
    EXPECT_EQ(Fig611Note5Applies(c.parapet, c.angle, c.elevation, 30), c.applies);
    EXPECT_EQ(GetNamedInteger(*p, "Fig611Note5Applies", p.messages), c.applies ? 1 : 0);
    // Under Note 5 the roof zones' areas, not the walls', go to the wall curves.
    EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Fig611BZone4", p.messages), c.applies ? 20 : 1);
    EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Fig611BZone5", p.messages), c.applies ? 50 : 1);
    // The parapet height follows whenever the parapet is ticked, Note 5 or not.
    EXPECT_NEAR(GetNamedSingle(*p, "ParapetHeight", p.messages), c.parapet ? c.elevation - 30 : 1,
                1e-5);
    EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), c.parapet ? 1 : 0);
  }
  // 33.1 over a roof at 30.1 is a 3 ft parapet, though the singles differ by 2.999998.
  Project p;
  SetNamedSingle(*p, "Height", 30.1f, p.messages);
  Fig611State s = LoadFig611(*p, 3, p.messages);
  s.angle = "7", s.parapet = {true, "33.1"};
  s.wall4 = "200", s.wall5 = "300", s.zone2 = "20", s.zone3 = "50";
  ASSERT_EQ(ValidateFig611(s, tolvane::ui::silentMessages()), "");
  StoreFig611(s, *p, tolvane::ui::silentMessages());
  EXPECT_EQ(GetNamedInteger(*p, "Fig611Note5Applies", p.messages), 1);
  EXPECT_EQ(GetNamedSingle(*p, "ParapetHeight", p.messages), 3.0f);
}

TEST(Fig611Model, ChecksEveryEnabledBox) {
  Project p;
  Fig611State s = LoadFig611(*p, 3, p.messages);
  struct Case {
    const char* box;
    std::string Fig611State::*field;
    const char* text;
    bool monoslope;
    const char* failing;
  };
  const Case cases[] = {
      {"angle", &Fig611State::angle, "46", false, "Text6"},
      {"angle", &Fig611State::angle, "-1", false, "Text6"},
      {"area", &Fig611State::zone1, "abc", false, "Text3"},
      {"area", &Fig611State::wall5, "0.5", false, "Text2"},
      {"2'", &Fig611State::zone2p, "1001", true, "Text7"},
      {"2' disabled", &Fig611State::zone2p, "1001", false, ""},
      {"elevation off", &Fig611State::zone3, "10", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Project q;
    Fig611State t = LoadFig611(*q, c.monoslope ? 5 : 3, q.messages);
    t.*c.field = c.text;
    EXPECT_EQ(ValidateFig611(t, q.messages), c.failing);
    EXPECT_EQ(q.messages.records.empty(), std::string(c.failing).empty());
  }
  // A ticked parapet needs a number for its elevation.
  s.parapet = {true, "top"};
  EXPECT_EQ(ValidateFig611(s, p.messages), "Text9");
}

TEST(Fig617Model, LoadStoreQiAndParapet) {
  Project p;
  SetNamedSingle(*p, "Height", 100, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig68UseQi", 1, tolvane::ui::silentMessages()),
      SetNamedSingle(*p, "Fig68Z", 0, p.messages);
  SetNamedSingle(*p, "Figure68Zone3", 75, p.messages),
      SetNamedSingle(*p, "Figure68Angle", 12.5f, p.messages);
  Fig617State s = LoadFig617(*p, p.messages);
  EXPECT_EQ(s.zone3, "75.00");
  EXPECT_EQ(s.angle, "12.50");
  EXPECT_TRUE(s.qi.available);
  EXPECT_EQ(s.qi.option, 1);
  EXPECT_EQ(s.qi.z, "100") << "z of 0 shows the mean roof height";
  s.qi.z = "40";
  s.hasParapet = false, s.elevation = "104", s.parapetHeight = "4", s.internalPressure = 1;
  ASSERT_EQ(ValidateFig617(s, p.messages), "");
  StoreFig617(s, *p, p.messages);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Fig68Z", p.messages), 40);
  EXPECT_EQ(GetNamedInteger(*p, "Fig68UseQi", p.messages), 1);
  // Unticked, the parapet boxes are stored all the same.
  EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), 0);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "ParapetElevation", p.messages), 104);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "ParapetHeight", p.messages), 4);
  EXPECT_EQ(GetNamedInteger(*p, "ParapetGCpi", p.messages), 1);
  // A stored z shows with two decimals, as the dialog's other boxes.
  s.qi.z = "40.00";
  EXPECT_EQ(LoadFig617(*p, p.messages), s);

  // An enclosed building ends with qi = qh and z at the mean roof height, whatever was chosen.
  SetNamedInteger(*p, "Table64", 2, p.messages);
  Fig617State e = LoadFig617(*p, p.messages);
  EXPECT_FALSE(e.qi.available);
  EXPECT_FALSE(e.qi.zEnabled());
  e.qi.option = 1, e.qi.z = "55";
  StoreFig617(e, *p, p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Fig68UseQi", p.messages), 0);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Fig68Z", p.messages), 100);

  // The checks: the angle's range, numbers in the enabled boxes only.
  Fig617State c = LoadFig617(*p, p.messages);
  c.angle = "45.5";
  EXPECT_EQ(ValidateFig617(c, p.messages), "Text6");
  c = LoadFig617(*p, p.messages);
  c.hasParapet = true, c.parapetHeight = "x";
  EXPECT_EQ(ValidateFig617(c, p.messages), "Text9");
  c.hasParapet = false;
  EXPECT_EQ(ValidateFig617(c, p.messages), "");
}
