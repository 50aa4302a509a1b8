#include <gtest/gtest.h>

#include "wind/wind_prop_form.h"
#include "wind/wind_prop_texts.h"
#include "wind_form_fixture.h"
#include "ui/services.h"

namespace tolvane::wind {
namespace {

using test::WindFormFixture;

// A project: rigid building of all heights, Fig. 6-6, partially enclosed with Ri computed.
struct Form : WindFormFixture, testing::Test {
  WindPropForm form{wind(), *this};

  void project() {
    set("System", 0);
    set("Structure", 1);
    set("Figure", 1);
    set("Table", 0);
    set("WindSpeed", 120);
    set("Category", 2);
    set("Exposure", 3);
    set("Kd", 0);
    set("MeanSeaLevel", 1000);
    set("Height", 45.5);
    set("Width", 80);
    set("Depth", 120);
    set("Frequency", 1.25);
    set("Damping", 0.02);
    set("HillType", 1);
    set("HillHeight", 50);
    set("HillLh", 75);
    set("HillX", 20);
    set("GustType", 1);
    set("Table64", 1);
    set("B148", 1);
    setText("Aog", "1000");
    setText("Vi", "50000");
  }
  void load(int tab = 0) {
    form.CurrentTab = tab;
    form.Load();
    messages.records.clear();
  }
  const WindPropControls& c() const { return form.controls(); }
  std::string box(Box b) const { return c().box(b).text; }
};

// ---------------------------------------------------------------- load and store mappings

TEST_F(Form, LoadShowsEveryStoredValueInItsControl) {
  project();
  load(1);
  struct Shown {
    Box box;
    const char* text;
  };
  const Shown shown[] = {
      {Box::WindSpeed, "120"}, {Box::Elevation, "1000.00"}, {Box::Height, "45.50"},
      {Box::Width, "80.00"},   {Box::Depth, "120.00"},      {Box::Frequency, "1.250"},
      {Box::Damping, "2.000"}, {Box::HillHeight, "50.00"},  {Box::HillLh, "75.00"},
      {Box::HillX, "20.00"},   {Box::OpeningArea, "1000"},  {Box::InternalVolume, "50000"},
  };
  for (const auto& s : shown) EXPECT_EQ(box(s.box), s.text) << BoxName(s.box);
  EXPECT_EQ(c().system, 0);
  EXPECT_EQ(c().structure, 1);
  EXPECT_EQ(c().category, 2);
  EXPECT_EQ(c().exposure, 3);
  EXPECT_FALSE(c().kd);
  EXPECT_FALSE(c().hurricane);
  EXPECT_EQ(c().gustType, 1);
  EXPECT_EQ(c().hillType, 1);
  EXPECT_EQ(c().enclosure, 1);
  EXPECT_EQ(c().riMethod, 1);
  EXPECT_EQ(c().airDensity, "Air Density = 0.07420");
  EXPECT_EQ(c().velocityConstant, "Constant    = 0.00248");
  EXPECT_EQ(c().equation, "p = qGCp - qi(GCpi)");
  EXPECT_EQ(c().figureLabel, "Fig. 6-6, 6-7, 6-8");
  EXPECT_EQ(c().tab, 1);
  EXPECT_EQ(form.Figure, 1);
  EXPECT_FLOAT_EQ(form.BuildingHeight, 45.5f);
  EXPECT_FLOAT_EQ(form.damping(), 0.02f);
  EXPECT_FALSE(state.reportOutOfDate);
  EXPECT_TRUE(messages.records.empty());
}

TEST_F(Form, OkStoresEveryControlInItsCell) {
  project();
  load();
  form.SetText(Box::WindSpeed, "135");
  form.chooseCategory(3);
  form.chooseExposure(1);
  form.SetKd(true);
  form.SetText(Box::Elevation, "250");
  form.SetText(Box::Height, "50");
  form.SetText(Box::Width, "90.5");
  form.SetText(Box::Depth, "110");
  form.chooseStructure(2);  // flexible: frequency and damping open
  form.SetText(Box::Frequency, "0.8");
  form.SetText(Box::Damping, "1.5");
  form.chooseHillType(3);
  form.SetText(Box::HillHeight, "60");
  form.SetText(Box::HillLh, "90");
  form.SetText(Box::HillX, "30");
  form.SetText(Box::OpeningArea, "1200");
  form.SetText(Box::InternalVolume, "60000");
  state.freeRoofType = 3;
  state.note5Applies = 1;
  set("B124", 1);
  ASSERT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());

  struct Stored {
    const char* cell;
    const char* entry;
  };
  const Stored stored[] = {
      {"System", "0"},
      {"Structure", "2"},
      {"WindSpeed", "135"},
      {"Category", "3"},
      {"Exposure", "1"},
      {"MeanSeaLevel", "250"},
      {"Kd", "1"},
      {"Height", "50"},
      {"Width", "90.5"},
      {"Depth", "110"},
      {"Frequency", "0.8"},
      {"Damping", "0.015"},
      {"HillType", "3"},
      {"HillHeight", "60"},
      {"HillLh", "90"},
      {"HillX", "30"},
      {"GustType", "2"},
      {"Figure", "1"},
      {"Table64", "1"},
      {"B148", "1"},
      {"Aog", "1200"},
      {"Vi", "60000"},
      {"Table66RoofType", "3"},
      {"Note5Applies", "1"},
      {"B124", "0"},
  };
  for (const auto& s : stored) {
    SCOPED_TRACE(s.cell);
    const double expected = std::stod(s.entry);
    EXPECT_NEAR(number(s.cell), expected, 1e-6 * std::max(1.0, expected)) << text(s.cell);
  }
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(form.outcome(), Outcome::Accepted);
}

TEST_F(Form, BoxesLeftAsLoadedKeepEveryDigitOfTheProject) {
  // Values typed with more digits than the boxes show. Loading writes nothing, and OK stores a
  // box the user did not change (or typed back to what it showed) as the project holds it, never
  // as the rounded text.
  project();
  set("Structure", 2);  // flexible: frequency and damping open
  set("GustType", 2);
  set("Height", 60.123);
  set("Width", 80.456);
  set("Depth", 120.789);
  set("Frequency", 1.23456);
  set("Damping", 0.0123456);
  set("MeanSeaLevel", 1000.126);
  set("HillHeight", 50.555);
  set("HillLh", 75.125);
  set("HillX", 20.004);
  set("WindSpeed", 120.25);
  set("Table64", 1);
  set("B148", 2);  // no option: loading shows "Ri = 1.0" and leaves the cell
  const char* typed[] = {"Height",       "Width",      "Depth",  "Frequency", "Damping",
                         "MeanSeaLevel", "HillHeight", "HillLh", "HillX",     "WindSpeed"};
  std::vector<std::string> entries;
  for (const char* cell : typed) entries.push_back(text(cell));
  const auto before = sheet1();
  load(6);  // the internal-pressure tab refreshes the Ri choice
  EXPECT_EQ(sheet1(), before);
  ASSERT_EQ(box(Box::Height), "60.12");
  form.SetText(Box::Width, "81");
  form.SetText(Box::Width, "80.46");  // typed back to what it showed
  EXPECT_EQ(form.BuildingWidth, 80.456f);
  form.SetText(Box::Height, "61");
  EXPECT_EQ(number("Height"), 61);  // each keystroke reaches the project
  form.SetText(Box::Height, "60.12");
  EXPECT_EQ(text("Height"), "60.123");
  ASSERT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
  for (std::size_t i = 0; i < std::size(typed); ++i) EXPECT_EQ(text(typed[i]), entries[i]);
  EXPECT_EQ(text("Height"), "60.123");
  // A changed box stores what the user typed.
  load();
  form.SetText(Box::Depth, "100.5");
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(text("Depth"), "100.5");
}

TEST_F(Form, EnclosedBuildingTakesInternalPressureAtTheRoofHeight) {
  project();
  set("Fig63UseQi", 1);
  set("Fig63Z", 12);
  load();
  form.chooseEnclosure(2);
  form.SetText(Box::Height, "48");
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(number("Table64"), 2);
  EXPECT_EQ(number("Fig63UseQi"), 0);
  EXPECT_EQ(number("Fig63Z"), 48);
}

TEST_F(Form, CodesWithoutAnOptionAreStoredBack) {
  set("Table64", 3);  // "not listed" of the raw view: GCpi +/-0.18
  set("Exposure", 0);
  set("HillType", 7);
  load(kTabInternalPressure);
  EXPECT_EQ(c().enclosure, -1);
  EXPECT_EQ(c().exposure, -1);
  EXPECT_EQ(c().hillType, -1);
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(number("Table64"), 3);
  EXPECT_EQ(number("Exposure"), 0);
  EXPECT_EQ(number("HillType"), 7);
}

// ---------------------------------------------------------------- category rule

TEST_F(Form, CategoryOfHurricaneRegionsOnlyForCategoryOneAboveOneHundredMph) {
  struct Case {
    int stored;
    const char* speed;
    int option;      // -1: leave as loaded
    int hurricane;   // -1: leave as loaded
    bool loadedBox;  // the box as loading shows it
    int expected;
  };
  const Case cases[] = {
      {4, "120", -1, -1, true, 4},  // loads as I with the box, stores 4 again
      {4, "120", -1, 0, true, 0},   // box cleared
      {4, "120", 1, -1, true, 1},   // II whatever the box
      {0, "120", -1, 1, false, 4},  // I, box ticked
      {2, "120", -1, 1, false, 2},  // III: the box means nothing
      {0, "100", -1, 1, false, 0},  // V <= 100: I keeps 0.87
      {4, "95", -1, -1, true, 0},   // a stored 4 with a low speed becomes 0
      {0, "100.5", -1, 1, false, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << k.stored << " " << k.speed << " " << k.option << " " << k.hurricane);
    WindFormFixture f;
    f.set("Category", k.stored);
    WindPropForm form(f.wind(), f);
    form.Load();
    EXPECT_EQ(form.controls().hurricane, k.loadedBox);
    EXPECT_EQ(form.controls().category, k.stored == 4 ? 0 : k.stored);
    form.SetText(Box::WindSpeed, k.speed);
    if (k.option >= 0) form.chooseCategory(k.option);
    if (k.hurricane >= 0) form.SetHurricane(k.hurricane == 1);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(f.number("Category"), k.expected);
  }
}

TEST_F(Form, StatusBarFollowsTheEditsAndTheProjectAfterCancel) {
  load();
  form.SetText(Box::WindSpeed, "115");
  EXPECT_EQ(status.panels[2], " V = 115.00 mph");
  form.chooseCategory(2);
  EXPECT_EQ(status.panels[3], " I = 1.15");
  form.chooseCategory(0);
  form.SetHurricane(true);
  EXPECT_EQ(status.panels[3], " I = 0.87");
  form.chooseExposure(3);
  EXPECT_EQ(status.panels[4], " Exposure = D");
  form.SetText(Box::Height, "75");
  EXPECT_EQ(status.panels[5], " Height = 75.00 ft ");
  EXPECT_EQ(number("Height"), 75);  // written at once
  EXPECT_TRUE(state.reportOutOfDate);
  form.SetText(Box::Elevation, "5000");
  EXPECT_EQ(c().airDensity, "Air Density = 0.06580");
  EXPECT_EQ(c().velocityConstant, "Constant    = 0.00220");
  form.SetText(Box::Elevation, "abc");
  EXPECT_EQ(c().airDensity, "Air Density = 0.07650");
  form.Cancel();
  EXPECT_EQ(status.panels[2], " V = (project)");
  EXPECT_EQ(number("Height"), 60);
}

// ---------------------------------------------------------------- validation

TEST_F(Form, OkChecksTheBoxesInOrderAndBringsTheFailingTabForward) {
  project();
  load(0);
  // Every box wrong at once; each OK reports the next in the dialog's order.
  form.chooseStructure(2);  // flexible: all building boxes open
  form.SetText(Box::HillX, "0");
  form.SetText(Box::HillLh, "0.5");
  form.SetText(Box::HillHeight, "x");
  form.SetText(Box::Depth, "0");
  form.SetText(Box::Width, "0.9");
  form.SetText(Box::Height, "2000.01");
  form.SetText(Box::Damping, "0");
  form.SetText(Box::Frequency, "101");
  form.SetText(Box::Elevation, "10001");
  form.SetText(Box::WindSpeed, "600");
  form.SetText(Box::OpeningArea, "");
  form.SetText(Box::InternalVolume, "none");
  struct Step {
    Box box;
    const char* fix;
    const char* title;
    const char* message;
  };
  // Each message names its box and says what the box takes.
  const char* range = "     Range Error    ";
  const Step steps[] = {
      {Box::HillX, "10", range,
       "Distance from Crest, x (ft): 0 is out of range.\n"
       "Valid value must be greater or equal to 1"},
      {Box::HillLh, "10", range,
       "Distance Upwind of Crest, Lh (ft): 0.5 is out of range.\n"
       "Valid value must be greater or equal to 1"},
      {Box::HillHeight, "10", "Error",
       "Height of Hill or Escarpment, H (ft): \"x\" is not a number.\n"
       "Valid value must be greater or equal to 1.0."},
      // Width and depth within the sizes the project takes.
      {Box::Depth, "1e308", range,
       "Depth (ft): 0 is out of range.\nValid values are numbers from 1.000 to 5000.000"},
      {Box::Depth, "10", range,
       "Depth (ft): 1e308 is out of range.\nValid values are numbers from 1.000 to 5000.000"},
      {Box::Width, "5000.01", range,
       "Width (ft): 0.9 is out of range.\nValid values are numbers from 1.000 to 5000.000"},
      {Box::Width, "5000", range,
       "Width (ft): 5000.01 is out of range.\nValid values are numbers from 1.000 to 5000.000"},
      {Box::Height, "50", range,
       "Height (ft): 2000.01 is out of range.\nValid values are numbers from 1.000 to 2000.000"},
      {Box::Damping, "2", range,
       "Damping Ratio (%): 0 is out of range.\nValid values are numbers from 0.0001 to 50.000"},
      // A flexible structure's frequency leaves a peak factor gR only above 1/3600 Hz (and a
      // frequency too small for the stored single would be stored as 0): the box says so
      // whatever the value it refuses.
      {Box::Frequency, "1e-50", range,
       "Natural Frequency (Hz): 101 is out of range.\n"
       "Valid values are numbers greater than 0.00027778 and less or equal to 100"},
      {Box::Frequency, "1", range,
       "Natural Frequency (Hz): 1e-50 is out of range.\n"
       "Valid values are numbers greater than 0.00027778 and less or equal to 100"},
      {Box::Elevation, "0", range,
       "Elevation (ft above sea level): 10001 is out of range.\n"
       "Valid values are numbers from 0.000 to 10000.000"},
      // No wind gives no load: the box takes speeds above 0.
      {Box::WindSpeed, "0", range,
       "Wind Speed (mph): 600 is out of range.\n"
       "Valid values are numbers greater than 0 and less or equal to 500.00"},
      {Box::WindSpeed, "1e-46", range,
       "Wind Speed (mph): 0 is out of range.\n"
       "Valid values are numbers greater than 0 and less or equal to 500.00"},
      {Box::WindSpeed, "90", range,
       "Wind Speed (mph): 1e-46 is out of range.\n"
       "Valid values are numbers greater than 0 and less or equal to 500.00"},
      {Box::OpeningArea, "100", "Error",
       "Aog (sq ft): the box is empty.\nValid value must be greater than 0."},
      {Box::InternalVolume, "1000", "Error",
       "Vi (cu ft): \"none\" is not a number.\nValid value must be greater than 0."},
  };
  const auto before = sheet1();
  for (const auto& s : steps) {
    SCOPED_TRACE(BoxName(s.box));
    messages.records.clear();
    EXPECT_FALSE(form.Ok());
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].title, s.title);
    EXPECT_EQ(messages.records[0].text, s.message);
    EXPECT_EQ(form.focusRequest(), s.box);
    EXPECT_EQ(c().tab, BoxTab(s.box));
    EXPECT_EQ(form.outcome(), Outcome::Open);
    form.SetText(s.box, s.fix);
  }
  // Nothing but the height (which follows its box) was written by the refused OKs.
  auto after = sheet1();
  after[23] = before[23];
  EXPECT_EQ(after, before);
  messages.records.clear();
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
}

TEST_F(Form, DisabledBoxesAreNotChecked) {
  project();
  load();
  form.chooseHillType(4);  // no hill: its boxes close
  form.SetText(Box::HillX, "0");
  form.chooseRiMethod(0);  // Ri = 1.0: Aog and Vi close
  form.SetText(Box::OpeningArea, "");
  form.chooseGustType(0);  // simplified gust: frequency and damping close
  form.SetText(Box::Frequency, "200");
  form.SetText(Box::Damping, "0");
  form.SetText(Box::Depth, "95");  // open whatever the gust method
  EXPECT_FALSE(c().box(Box::HillX).enabled);
  EXPECT_FALSE(c().box(Box::OpeningArea).enabled);
  EXPECT_FALSE(c().box(Box::Frequency).enabled);
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
  EXPECT_TRUE(messages.records.empty()) << "a closed box says nothing";
  // What was not checked is not stored unless it is valid: the project keeps its own values.
  EXPECT_EQ(number("HillX"), 20);
  EXPECT_EQ(number("Frequency"), 1.25);
  EXPECT_NEAR(number("Damping"), 0.02, 1e-7);
  EXPECT_EQ(number("Depth"), 95);

  // A height typed for free roofs, closed again by user-defined intervals under another table.
  set("System", 2);
  set("Structure", 0);
  set("Table", 1);
  set("Interval", 5);
  set("Height", 30);
  load(kTabBuilding);
  form.SetText(Box::Height, "abc");
  form.selectTableItem(2);
  form.TabSelect(kTabGustFactor);
  EXPECT_FALSE(c().box(Box::Height).enabled);
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
  EXPECT_TRUE(messages.records.empty()) << "a closed box says nothing";
  EXPECT_EQ(number("Height"), 30);

  // The dimensions of a hill the project does not have are not read for use: whatever they
  // hold (a file may hold 1E+308), loading and OK say nothing of them and leave them as they are.
  project();
  set("HillType", 4);
  const auto hill = wind().nameRange("HillHeight");
  wind().setNumber(hill.sheet, hill.row1, hill.col1, 1e308);
  messages.records.clear();
  form.Load();
  EXPECT_FALSE(c().box(Box::HillHeight).enabled);
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
  EXPECT_TRUE(messages.records.empty()) << testing::PrintToString(messageTexts());
  EXPECT_EQ(number("HillHeight"), 1e308);
}

TEST_F(Form, FlexibleStructureNeedsAFrequency) {
  project();
  load();
  form.chooseStructure(2);
  form.SetText(Box::Frequency, "0");
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(form.focusRequest(), Box::Frequency);
  form.chooseStructure(1);  // rigid: the frequency is not used and its box closes
  EXPECT_TRUE(form.Ok());
}

// A wall or sign may be less than a foot deep (its gust factor takes that depth); every other
// structure keeps the 1 ft floor.
TEST_F(Form, ASignsDepthMayBeBelowOneFoot) {
  project();
  set("System", 2), set("Structure", 1), set("Table", 3);
  load();
  form.SetText(Box::Depth, "0.3");
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
  EXPECT_FLOAT_EQ(static_cast<float>(number("Depth")), 0.3f);
  load();
  form.SetText(Box::Depth, "0");
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(form.focusRequest(), Box::Depth);
  set("Table", 4);
  load();
  form.SetText(Box::Depth, "0.3");
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(form.focusRequest(), Box::Depth);
}

// ---------------------------------------------------------------- Cancel and the close box

TEST_F(Form, CancelAndCloseBoxLeaveTheProjectAsLoaded) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    WindFormFixture f;
    f.set("Height", 60.123);
    f.set("Table64", 2);
    f.set("B148", 1);
    const auto before = f.sheet1();
    WindPropForm form(f.wind(), f);
    form.Load();
    EXPECT_EQ(form.controls().box(Box::Height).text, "60.12");
    EXPECT_EQ(f.sheet1(), before);  // loading writes nothing
    form.SetText(Box::Height, "75");
    form.SetText(Box::WindSpeed, "150");
    form.chooseEnclosure(1);  // partially enclosed, Ri computed from B148
    form.chooseRiMethod(0);   // writes B148 = 0 at once
    EXPECT_EQ(f.number("B148"), 0);
    form.chooseSystem(0);
    form.chooseStructure(1);
    form.selectFigureItem(0);  // Fig. 6-6 writes the enclosure into Table64
    EXPECT_EQ(f.number("Table64"), 1);
    f.state.reportOutOfDate = true;
    if (closeBox)
      form.CloseBox();
    else
      form.Cancel();
    EXPECT_EQ(f.sheet1(), before);
    EXPECT_NEAR(f.number("Height"), 60.123, 1e-5);
    EXPECT_EQ(f.rebuilds, 0);
    EXPECT_FALSE(f.state.projectModified);
    // Cancel withdraws the out-of-date mark; the close box leaves it.
    EXPECT_EQ(f.state.reportOutOfDate, closeBox);
    EXPECT_EQ(form.outcome(), closeBox ? Outcome::Closed : Outcome::Cancelled);
  }
}

TEST_F(Form, CancelKeepsWhatAnAcceptedCoefficientDialogStored) {
  dialogs.add("Fig66", [](CoefficientDialogRequest& r) {
    data::SetNamedSingle(r.wind, "Figure63LB", 2.5f, tolvane::ui::silentMessages());
    return true;
  });
  load();
  form.chooseStructure(1);
  form.chooseEnclosure(2);
  form.SetText(Box::Height, "70");
  EXPECT_TRUE(form.onFigureProperties());
  EXPECT_TRUE(state.reportOutOfDate);
  form.Cancel();
  dialogs.add("Fig66", nullptr);
  EXPECT_EQ(number("Figure63LB"), 2.5);
  EXPECT_EQ(number("Height"), 60);
  EXPECT_EQ(number("Table64"), 1);  // written for the dialog, put back
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(rebuilds, 1);  // the report follows the accepted coefficients

  // An enclosed building made partially enclosed for the dialog, which takes qi = qz there;
  // Cancel makes it enclosed again, and an enclosed building takes qi = qh.
  dialogs.add("Fig66", [](CoefficientDialogRequest& r) {
    EXPECT_EQ(data::GetNamedInteger(r.wind, "Table64", tolvane::ui::silentMessages()), 1);
    data::SetNamedInteger(r.wind, "Fig63UseQi", 1, tolvane::ui::silentMessages());
    data::SetNamedSingle(r.wind, "Fig63Z", 35, tolvane::ui::silentMessages());
    return true;
  });
  set("Table64", 2);
  set("Fig63UseQi", 0);
  load();
  form.chooseStructure(1);
  form.chooseEnclosure(1);
  ASSERT_TRUE(form.onFigureProperties());
  form.Cancel();
  dialogs.add("Fig66", nullptr);
  EXPECT_EQ(number("Table64"), 2);
  EXPECT_EQ(number("Fig63UseQi"), 0);
  EXPECT_EQ(number("Fig63Z"), 60);
}

// ---------------------------------------------------------------- heights of the figures

TEST_F(Form, FigureHeightRangesAtSixtyFeet) {
  struct Case {
    int system, structure, item;
    const char* height;
    const char* title;  // "" when accepted
    const char* text;
    int figure;  // the code after the click
    int shown;   // the list item selected after the click: a refused one is not
  };
  const Case cases[] = {
      {0, 0, 0, "60", "", "", 2, 0},
      {0, 0, 0, "60.01", "Height Range Error", texts::kAtMost60, 2, 0},
      {1, 0, 1, "60", "", "", 4, 1},
      {1, 0, 3, "60.01", "Height Range Error", texts::kAtMost60, 3, 0},
      {1, 1, 0, "60", "Height Range Error", texts::kAbove60, 7, 0},
      {1, 1, 0, "60.01", "", "", 7, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << k.system << "/" << k.structure << " item " << k.item << " h " << k.height);
    WindFormFixture f;
    f.set("Height", 40);
    WindPropForm form(f.wind(), f);
    form.Load();
    form.chooseSystem(k.system);
    form.chooseStructure(k.structure);
    form.SetText(Box::Height, k.height);
    f.messages.records.clear();
    form.selectFigureItem(k.item);
    if (*k.title) {
      ASSERT_EQ(f.messages.records.size(), 1u);
      EXPECT_EQ(f.messages.records[0].title, k.title);
      EXPECT_EQ(f.messages.records[0].text, k.text);
      EXPECT_EQ(f.messages.records[0].icon, ui::Icon::Exclamation);
    } else {
      EXPECT_TRUE(f.messages.records.empty()) << testing::PrintToString(f.messageTexts());
    }
    EXPECT_EQ(form.Figure, k.figure);
    // The list and its label show the figure the report will use.
    EXPECT_EQ(form.controls().figureIndex, k.shown);
    EXPECT_EQ(form.controls().figureItem,
              form.controls().figureItems.at(static_cast<std::size_t>(k.shown)));
  }
}

TEST_F(Form, HeightWarningsOfTheEquationAndTheClose) {
  struct Case {
    int system, structure;
    const char* height;
    std::vector<std::string> messages;  // title: text, in order
  };
  const std::string warn = "Warning: ";
  const Case cases[] = {
      {0, 0, "60", {}},
      // Choosing low-rise at 60.01 ft warns once (the figure list, refilled by the same choice,
      // refuses its item without saying it again); OK warns again.
      {0, 0, "60.01", {warn + texts::kLowRiseWarning, warn + texts::kLowRiseWarning}},
      {1, 0, "60", {}},
      {1, 0, "60.01", {warn + texts::kCandCWarningEquation, warn + texts::kCandCWarningClose}},
      {1, 1, "60", {warn + texts::kHighRiseWarning, warn + texts::kHighRiseWarning}},
      {1, 1, "60.01", {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.system << "/" << k.structure << " h " << k.height);
    WindFormFixture f;
    f.set("System", 2);
    f.set("Structure", 0);
    WindPropForm form(f.wind(), f);
    form.Load();
    form.SetText(Box::Height, k.height);
    f.messages.records.clear();
    form.chooseStructure(k.structure);  // still open structures: no height range
    // The window is brought up to date before the warning about the choice shows.
    int syncedBeforeWarning = 0;
    form.beforeWarning = [&] {
      ++syncedBeforeWarning;
      EXPECT_EQ(form.controls().system, k.system);
    };
    form.chooseSystem(k.system);
    EXPECT_EQ(syncedBeforeWarning, k.messages.empty() ? 0 : 1);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(f.messageTexts(), k.messages);
    EXPECT_EQ(f.rebuilds, 1);  // warnings never stop the close
  }
}

TEST_F(Form, ChangedHeightOfChimneysNeedsNewCoefficients) {
  set("System", 2);
  set("Structure", 0);
  set("Table", 4);
  load();
  form.SetText(Box::Height, "80");
  EXPECT_FALSE(form.Ok());
  ASSERT_EQ(messageTexts(),
            std::vector<std::string>{
                "Warning: Update the Force Pressure Coefficients for the new height"});
  // Typed back to the loaded value: no refusal.
  form.SetText(Box::Height, "60");
  form.SetText(Box::Height, "80");
  // Accepting the chimney coefficients lifts it.
  dialogs.add("Figure619", [this](CoefficientDialogRequest&) {
    state.chimneyValuesStored = true;
    return true;
  });
  form.onTableProperties();
  dialogs.add("Figure619", nullptr);
  EXPECT_TRUE(form.Ok());
  EXPECT_EQ(number("Height"), 80);
}

TEST_F(Form, ChimneyRefusalBelongsToOpenStructuresOnly) {
  set("System", 0);
  set("Structure", 1);
  set("Table", 4);  // left over from an earlier choice
  load();
  form.SetText(Box::Height, "80");
  EXPECT_TRUE(form.Ok()) << testing::PrintToString(messageTexts());
}

// ---------------------------------------------------------------- equation, lists, tables

TEST_F(Form, EquationAndFigureForEverySystemAndStructure) {
  struct Case {
    int system, structure;
    const char* equation;
    const char* label;
    std::vector<std::string> list;
    int figure;  // the code the refill leaves
  };
  const Case cases[] = {
      {0,
       0,
       "p = qh[(GCpf) - (GCpi)]",
       "Fig. 6-10",
       {"Low Rise-Buildings - Gable Roof, Figure 6-10"},
       2},
      {0, 1, "p = qGCp - qi(GCpi)", "Fig. 6-6, 6-7, 6-8", texts::FigureListItems(0, 1), 1},
      {0, 2, "p = qGfCp - qi(GCpi)", "Fig. 6-6, 6-7, 6-8", texts::FigureListItems(0, 1), 1},
      {1, 0, "p = qh[(GCp) - (GCpi)]", "Fig. 6-11 Thru 6-15", texts::FigureListItems(1, 0), 3},
      {1, 1, "p = q(GCp) - qi(GCpi)]", "Fig. 6-17", texts::FigureListItems(1, 1), 7},
      {1, 2, "p = q(GCp) - qi(GCpi)]", "Fig. 6-8, Fig. 6-16", texts::FigureListItems(1, 2), 8},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.system << "/" << k.structure);
    WindFormFixture f;
    f.set("System", k.system);
    f.set("Structure", k.structure);
    f.set("Height", k.structure == 1 && k.system == 1 ? 80 : 40);
    WindPropForm form(f.wind(), f);
    form.Load();
    EXPECT_EQ(form.controls().equation, k.equation);
    EXPECT_EQ(form.controls().figureLabel, k.label);
    EXPECT_EQ(form.controls().figureItems, k.list);
    EXPECT_EQ(form.Figure, k.figure);
    EXPECT_EQ(form.controls().figureItem,
              form.controls().figureItems[static_cast<std::size_t>(form.controls().figureIndex)]);
    EXPECT_TRUE(form.controls().figureListEnabled);
    EXPECT_FALSE(form.controls().tableListEnabled);
  }
  EXPECT_EQ(texts::FigureListItems(0, 1),
            (std::vector<std::string>{"Buildings of all Heights, Figure 6-6",
                                      "Domed Roofs, Figure 6-7", "Arched Roofs, Figure 6-8"}));
}

TEST_F(Form, EveryListItemGivesItsCode) {
  struct Case {
    int system, structure, item, figure;
    const char* dialog;
  };
  const Case cases[] = {
      {0, 0, 0, 2, "Fig610"},   {0, 1, 0, 1, "Fig66"},        {0, 1, 1, 9, "Figure67"},
      {0, 1, 2, 8, "Figure68"}, {0, 2, 2, 8, "Figure68"},     {1, 0, 0, 3, "Fig611"},
      {1, 0, 1, 4, "Fig611"},   {1, 0, 2, 5, "Fig611"},       {1, 0, 3, 6, "Fig611"},
      {1, 1, 0, 7, "Fig617"},   {1, 2, 0, 8, "Figure68comp"}, {1, 2, 1, 9, "Fig616"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.system << "/" << k.structure << " item " << k.item);
    WindFormFixture f;
    f.set("System", k.system);
    f.set("Structure", k.structure);
    f.set("Height", k.system == 1 && k.structure == 1 ? 80 : 40);
    WindPropForm form(f.wind(), f);
    form.Load();
    form.selectFigureItem(k.item);
    EXPECT_EQ(form.Figure, k.figure);
    EXPECT_EQ(FigureDialogName(k.system, form.Figure), k.dialog);
    // The Properties button opens that dialog (with the figure code it selects).
    std::string opened;
    int figureSeen = -1;
    f.dialogs.add(k.dialog, [&](CoefficientDialogRequest& r) {
      opened = k.dialog;
      figureSeen = r.form.Figure;
      return false;
    });
    form.onFigureProperties();
    f.dialogs.add(k.dialog, nullptr);
    EXPECT_EQ(opened, k.dialog);
    EXPECT_EQ(figureSeen, k.figure);
    EXPECT_EQ(form.Figure, k.figure);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(f.number("Figure"), k.figure);
  }
  // The seven tables of open structures.
  for (int item = 0; item < 7; ++item) {
    SCOPED_TRACE(item);
    WindFormFixture f;
    f.set("System", 2);
    f.set("Structure", 0);
    WindPropForm form(f.wind(), f);
    form.Load();
    form.selectTableItem(item);
    EXPECT_EQ(form.Table, item + 1);
    EXPECT_EQ(form.controls().tableItem, texts::kTableItems[static_cast<std::size_t>(item)]);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(f.number("Table"), item + 1);
  }
}

TEST_F(Form, CoefficientDialogsNotBuiltYetSayScAndChangeNothing) {
  set("System", 0);
  set("Structure", 1);
  load();
  ASSERT_FALSE(dialogs.has("Figure67"));
  form.selectFigureItem(1);
  ASSERT_EQ(form.Figure, 9);
  form.selectFigureItem(0);
  EXPECT_FALSE(form.onFigureItemDoubleClicked());
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "The coefficient dialog Fig66 is not available yet.");
  EXPECT_EQ(form.Figure, 1);
  // A refused Properties keeps the code the selection gave.
  dialogs.add("Fig611", [](CoefficientDialogRequest& r) {
    r.form.Figure = 6;  // the dialog may change the roof type
    return true;
  });
  form.chooseSystem(1);
  form.chooseStructure(0);
  form.selectFigureItem(1);
  EXPECT_EQ(form.Figure, 4);
  form.onFigureProperties();
  dialogs.add("Fig611", nullptr);
  EXPECT_EQ(form.Figure, 6);
  EXPECT_TRUE(state.reportOutOfDate);
}

TEST_F(Form, TableCodeSurvivesARoundTripThroughTheBuildingSystems) {
  for (int via : {0, 1}) {
    for (int structure : {0, 2}) {
      SCOPED_TRACE(testing::Message() << "via system " << via << " structure " << structure);
      WindFormFixture f;
      f.set("System", 2);
      f.set("Structure", 0);
      f.set("Table", 5);
      f.set("Height", 40);
      WindPropForm form(f.wind(), f);
      form.Load();
      EXPECT_EQ(form.controls().tableIndex, 4);
      form.chooseSystem(via);
      form.chooseStructure(structure);
      EXPECT_EQ(form.controls().tableIndex, -1);
      form.chooseSystem(2);
      EXPECT_EQ(form.Table, 5);
      EXPECT_EQ(form.controls().tableIndex, 4);
      EXPECT_EQ(form.controls().tableItem, texts::kTableItems[4]);
      EXPECT_EQ(form.structureChoice(), structure == 2 ? 1 : 0);
      ASSERT_TRUE(form.Ok());
      EXPECT_EQ(f.number("Table"), 5);
    }
  }
}

TEST_F(Form, OpenStructuresFromArchedRoofsBecomeFlexibleFreeRoofs) {
  set("System", 1);
  set("Structure", 2);
  set("Table", 0);
  load();
  form.chooseSystem(2);
  EXPECT_EQ(form.structureChoice(), 1);
  EXPECT_EQ(c().structure, 1);
  EXPECT_EQ(c().equation, "p = qzGCn");
  EXPECT_EQ(form.Table, 1);
  EXPECT_FALSE(c().structureThirdVisible);
  EXPECT_EQ(c().gustType, 2);  // flexible structures
}

// ---------------------------------------------------------------- building and gust factor

TEST_F(Form, GustMethodOpensItsInputs) {
  set("System", 0);
  set("Structure", 1);
  load();
  struct Case {
    int gust;
    bool dynamic;
  };
  // Width and depth shape the areas whatever the method: only the dynamic properties follow it.
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.gust);
    form.chooseGustType(k.gust);
    EXPECT_EQ(form.gustType(), k.gust);
    EXPECT_TRUE(c().box(Box::Width).enabled);
    EXPECT_TRUE(c().box(Box::Depth).enabled);
    EXPECT_TRUE(c().box(Box::Height).enabled);
    EXPECT_EQ(c().box(Box::Frequency).enabled, k.dynamic);
    EXPECT_EQ(c().box(Box::Damping).enabled, k.dynamic);
    EXPECT_EQ(c().dynamicPropertiesEnabled, k.dynamic);
  }
  // Rigid buildings with the flexible method chosen fall back to the simplified method.
  form.chooseGustType(2);
  form.chooseStructure(0);
  EXPECT_EQ(c().gustType, 3);
  EXPECT_EQ(c().gustTypeEnabled, (std::array<bool, 4>{false, false, false, true}));
  form.chooseStructure(1);
  EXPECT_EQ(c().gustType, 0);
  EXPECT_EQ(c().gustTypeEnabled, (std::array<bool, 4>{true, true, false, false}));
  form.chooseSystem(1);
  EXPECT_EQ(c().gustType, 3);
  EXPECT_EQ(c().gustTypeEnabled, (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(Form, UserIntervalsCloseTheHeightExceptForFreeRoofs) {
  set("Interval", 5);
  set("System", 2);
  set("Structure", 0);
  set("Table", 3);
  load();
  EXPECT_FALSE(c().box(Box::Height).enabled);
  form.selectTableItem(1);
  form.TabSelect(kTabBuilding);
  EXPECT_TRUE(c().box(Box::Height).enabled);
  EXPECT_TRUE(c().box(Box::Width).enabled);
}

TEST_F(Form, DampingInPercentAndZoneWidthOfFreeRoofs) {
  set("System", 2);
  set("Structure", 0);
  set("Table", 2);
  set("Damping", 0.01);
  load();
  EXPECT_EQ(box(Box::Damping), "1.000");
  form.chooseGustType(2);
  form.SetText(Box::Damping, "2");
  form.SetText(Box::Width, "200");
  form.SetText(Box::Depth, "200");
  form.SetText(Box::Height, "10");
  ASSERT_TRUE(form.Ok());
  EXPECT_FLOAT_EQ(static_cast<float>(number("Damping")), 0.02f);
  EXPECT_EQ(number("Dimension_a"), 8);
  // The report is rebuilt after the zone width and B124 are written.
  ASSERT_EQ(rebuildSnapshots.size(), 1u);
  EXPECT_EQ(rebuildSnapshots[0]["Dimension_a"], "8");
  EXPECT_EQ(rebuildSnapshots[0]["B124"], "0");
}

// ---------------------------------------------------------------- topography and enclosure

TEST_F(Form, TopographyAndInternalPressure) {
  load();
  form.chooseHillType(4);
  EXPECT_FALSE(c().topographyPictureEnabled);
  EXPECT_FALSE(c().box(Box::HillLh).enabled);
  form.chooseHillType(2);
  EXPECT_TRUE(c().topographyPictureEnabled);
  int shown = -1;
  onTopography = [&](QWidget*, int type) { shown = type; };
  form.onViewTopography();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(form.CurrentTab, kTabTopography);

  // Partially enclosed with B148 = 1 selects "Compute Ri".
  set("B148", 1);
  form.chooseEnclosure(2);
  form.chooseEnclosure(1);
  EXPECT_EQ(c().riMethod, 1);
  EXPECT_TRUE(c().box(Box::OpeningArea).enabled);
  form.chooseRiMethod(0);
  EXPECT_EQ(number("B148"), 0);
  EXPECT_FALSE(c().box(Box::InternalVolume).enabled);
  form.onOpeningAreaCaption();
  EXPECT_EQ(c().enclosure, 2);
  EXPECT_EQ(c().riMethodEnabled, (std::array<bool, 2>{false, false}));

  // Open structures: only "open" is left, once the tab is shown.
  form.chooseSystem(2);
  form.TabSelect(kTabInternalPressure);
  EXPECT_EQ(c().enclosure, 0);
  EXPECT_EQ(c().enclosureEnabled, (std::array<bool, 3>{true, false, false}));
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(number("Table64"), 0);
}

// The dialog is kept between openings: a showing starts from the project as it is now, never
// from what an earlier showing (perhaps of another project) left in the controls.
TEST_F(Form, ReusedFormShowsNothingOfAnEarlierShowing) {
  project();  // partially enclosed, Aog 1000, Vi 50000
  set("System", 2);
  set("Structure", 0);
  set("Table", 4);  // chimneys
  load();
  form.Cancel();

  // The next project: enclosed, C&C of arched roofs, its own Aog and Vi texts.
  set("System", 1);
  set("Structure", 2);
  set("Table", 0);
  set("Table64", 2);
  set("B148", 1);
  setText("Aog", "250");
  setText("Vi", "8000");
  load();
  form.chooseEnclosure(1);
  EXPECT_EQ(box(Box::OpeningArea), "250");
  EXPECT_EQ(box(Box::InternalVolume), "8000");
  // Open structures start at free roofs, not at the chimneys of the earlier showing.
  form.chooseSystem(2);
  EXPECT_EQ(form.Table, 1);
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(text("Aog"), "250");
  EXPECT_EQ(number("Table"), 1);
}

// ---------------------------------------------------------------- hand-off and tabs

TEST_F(Form, HandOffFromTheSimplifiedProcedureStoresWithoutRebuildOrWarnings) {
  set("System", 2);
  set("Structure", 0);
  set("Table", 2);
  set("Height", 90);
  set("B124", 1);
  form.Tag = texts::kHandOffTag;
  form.CurrentTab = kTabTopography;
  form.setTabsEnabled(false);
  form.Load();
  EXPECT_EQ(c().tab, kTabTopography);
  form.chooseSystem(1);
  form.chooseStructure(0);  // low-rise C&C at 90 ft: no warning, no refusal
  EXPECT_EQ(form.Figure, 3);
  form.chooseSystem(2);
  form.selectTableItem(1);
  ASSERT_TRUE(form.Ok());
  EXPECT_TRUE(messages.records.empty()) << testing::PrintToString(messageTexts());
  EXPECT_EQ(rebuilds, 0);
  EXPECT_TRUE(form.Tag.empty());
  EXPECT_EQ(number("B124"), 0);
  EXPECT_EQ(number("Dimension_a"), 10);  // 0.1 x 100 < 0.4 x 90
  // The next opening from the main window rebuilds as usual.
  form.Load();
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(Form, HandOffEndedByCancelClearsTheTag) {
  form.Tag = texts::kHandOffTag;
  form.Load();
  form.Cancel();
  EXPECT_TRUE(form.Tag.empty());
}

TEST_F(Form, FocusBringsItsTabForwardAndTabsRefreshTheirPanel) {
  load(0);
  for (Box b : ValidationOrder()) {
    form.TabSelect(kTabDesignEquation);
    form.BoxGotFocus(b);
    EXPECT_EQ(c().tab, BoxTab(b)) << BoxName(b);
  }
  load(5);
  EXPECT_EQ(c().tab, kTabForceCoefficients);
  EXPECT_EQ(c().figureIndex, 0);
  EXPECT_EQ(c().figureItem, "Low Rise-Buildings - Gable Roof, Figure 6-10");
}

}  // namespace
}  // namespace tolvane::wind
