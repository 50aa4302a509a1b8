// The coefficient dialogs' form models on the built-in project data: what each box shows, what
// OK stores, the qi pair by enclosure, the slider rule, the checks and the grid helpers.

#include <gtest/gtest.h>

#include <string>

#include "coefficient_project.h"
#include "coefficients/fig610_model.h"
#include "coefficients/fig66_model.h"
#include "coefficients/form_model.h"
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

// Each box loads from its cell with its own pattern: L/B with three decimals, both angles with two
// (23.456 gives "23.46"), h/L with three, the area with two, and z and the parapet elevation as
// plain text.
TEST(Fig66Model, LoadsEveryBoxFromItsCellByItsPattern) {
  Project p;
  SetNamedSingle(*p, "Figure63LB", 2.5f, p.messages);
  SetNamedSingle(*p, "Figure63WinAng", 23.456f, p.messages);
  SetNamedSingle(*p, "Figure63LeeAng", 7.0f, p.messages);
  SetNamedSingle(*p, "Figure63HL", 0.3333f, p.messages);
  SetNamedSingle(*p, "Figure63Area", 150.0f, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 1, p.messages);
  SetNamedSingle(*p, "Fig63Z", 33.5f, p.messages);
  SetNamedInteger(*p, "HasParapet", 1, p.messages);
  SetNamedSingle(*p, "ParapetElevation", 62.4f, p.messages);

  const Fig66State s = LoadFig66(*p, p.messages);
  EXPECT_EQ(s.lb, "2.500");
  EXPECT_EQ(s.windward, "23.46");
  EXPECT_EQ(s.leeward, "7.00");
  EXPECT_EQ(s.hl, "0.333");
  EXPECT_EQ(s.area, "150.00");
  EXPECT_EQ(s.qi, (QiState{true, 1, "33.5"}));
  // zEnabled is true only when qi is available and option 1 is chosen, as the QiPair cases check.
  EXPECT_TRUE(s.qi.zEnabled());
  // 62.4f shows as "62.4", the shortest text that reads back to the same single, rather than a
  // longer float expansion.
  EXPECT_EQ(s.parapet, (ParapetState{true, "62.4"}));  // the plain text of the 32-bit value
  EXPECT_TRUE(p.messages.records.empty());
}

TEST(Fig66Model, StoreWritesEveryCellAndLoadShowsItAgain) {
  Project p;
  // A partially enclosed building, so the qi option and z typed below are stored as chosen and not
  // replaced by qh at the roof height.
  SetNamedInteger(*p, "Table64", 1, p.messages);
  Fig66State s = LoadFig66(*p, p.messages);
  s.lb = "3";
  s.windward = "32.5";
  s.leeward = "12";
  s.hl = "0.75";
  s.area = "400";
  s.qi.option = 1;
  s.qi.z = "35";
  s.parapet = {true, "64.5"};
  ASSERT_EQ(ValidateFig66(s, p.messages), "");
  StoreFig66(s, *p, p.messages);

  struct Cell {
    const char* name;
    float value;
  };
  // Every cell is read back as a single, including the flags Fig63UseQi and HasParapet, so an
  // integer 1 compares equal to 1.0f.
  for (const Cell c :
       {Cell{"Figure63LB", 3}, Cell{"Figure63WinAng", 32.5f}, Cell{"Figure63LeeAng", 12},
        Cell{"Figure63HL", 0.75f}, Cell{"Figure63Area", 400}, Cell{"Fig63UseQi", 1},
        Cell{"Fig63Z", 35}, Cell{"HasParapet", 1}, Cell{"ParapetElevation", 64.5f}})
    EXPECT_EQ(GetNamedSingle(*p, c.name, p.messages), c.value) << c.name;

  const Fig66State again = LoadFig66(*p, p.messages);
  EXPECT_EQ(again.lb, "3.000");
  EXPECT_EQ(again.windward, "32.50");
  EXPECT_EQ(again.leeward, "12.00");
  EXPECT_EQ(again.hl, "0.750");
  EXPECT_EQ(again.area, "400.00");
  // The qi pair and the parapet come back exactly as stored, with z and the elevation in plain
  // text.
  EXPECT_EQ(again.qi, s.qi);
  EXPECT_EQ(again.parapet, s.parapet);
}

TEST(Fig66Model, NumbersAreStoredAsTheirSingleValue) {
  Project p;
  Fig66State s = LoadFig66(*p, p.messages);
  s.lb = "0.1";
  // Exponent notation is accepted: "1e-3" is stored as 0.001f.
  s.hl = "1e-3";
  StoreFig66(s, *p, p.messages);
  EXPECT_EQ(GetNamedSingle(*p, "Figure63LB", p.messages), 0.1f);
  EXPECT_EQ(GetNamedSingle(*p, "Figure63HL", p.messages), 0.001f);
}

// The qi pair for every enclosure: only a partially enclosed building (1) offers the choice;
// any other shows qh, disables both options and the z box, and stores the flag 0 with z = h.
TEST(QiPair, FollowsTheEnclosure) {
  // The first three fields are written into the cells. available, option and shownZ are what the
  // load must show, and the last two are the cells after a store.
  struct Case {
    int enclosure, flag;
    float z;
    bool available;
    int option;
    const char* shownZ;
    int storedFlag;
    float storedZ;
  };
  // Height is 60 throughout, so a z of 0 shows "60". Enclosure 3 shows its stored z "20" yet
  // stores 60, because an unavailable pair always stores the roof height.
  const Case cases[] = {
      {1, 1, 35, true, 1, "35", 1, 35},  {1, 0, 35, true, 0, "35", 0, 35},
      {1, 1, 0, true, 1, "60", 1, 60},   // a z of 0 shows the mean roof height
      {1, 7, 20, true, 0, "20", 0, 20},  // any flag but 1 means qh
      {0, 1, 35, false, 0, "35", 0, 60}, {2, 1, 35, false, 0, "35", 0, 60},
      {2, 0, 0, false, 0, "60", 0, 60},  {3, 1, 20, false, 0, "20", 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("enclosure " + std::to_string(c.enclosure) + " flag " + std::to_string(c.flag));
    Project p;
    SetNamedSingle(*p, "Height", 60, p.messages);
    // The test casts to std::int16_t to match the 16-bit integer that SetNamedInteger takes.
    SetNamedInteger(*p, "Table64", static_cast<std::int16_t>(c.enclosure), p.messages);
    SetNamedInteger(*p, "Fig63UseQi", static_cast<std::int16_t>(c.flag), p.messages);
    SetNamedSingle(*p, "Fig63Z", c.z, p.messages);
    // kFig63Qi picks the Fig63UseQi/Fig63Z cell pair; other pair constants pick other cells.
    const QiState qi = LoadQi(*p, kFig63Qi, p.messages);
    EXPECT_EQ(qi.available, c.available);
    EXPECT_EQ(qi.option, c.option);
    EXPECT_EQ(qi.z, c.shownZ);
    EXPECT_EQ(qi.zEnabled(), c.available && c.option == 1);
    // Loading writes nothing: a Cancel leaves the flag as it was.
    EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), c.flag);
    // Storing the loaded state unchanged is what an OK without edits does.
    StoreQi(qi, *p, kFig63Qi, p.messages);
    EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), c.storedFlag);
    EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), c.storedZ);
  }
}

TEST(QiPair, TheOtherPairsUseTheirOwnCells) {
  Project p;
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "T65UseQi", 1, p.messages);
  SetNamedSingle(*p, "T65Z", 41, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 0, p.messages);
  const QiState qi = LoadQi(*p, kT65Qi, p.messages);
  // kT65Qi reads T65UseQi and T65Z and shows z with two decimals, where the Fig. 6-3 pair shows
  // plain text.
  EXPECT_EQ(qi, (QiState{true, 1, "41.00"}));  // the cladding dialogs show z with two decimals
  StoreQi(QiState{true, 0, "44"}, *p, kT65Qi, p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "T65UseQi", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "T65Z", p.messages), 44);
  // Storing the T65 pair leaves the Fig63 flag untouched.
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 0);
}

// With Table64 = 2 the stored flag 1 and z of 0 are overridden: the box shows Height (45), and the
// store writes flag 0 with z = 45.
TEST(Fig66Model, EnclosedBuildingStoresZAtTheMeanRoofHeight) {
  Project p;
  SetNamedInteger(*p, "Table64", 2, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 1, p.messages);
  SetNamedSingle(*p, "Fig63Z", 0, p.messages);
  SetNamedSingle(*p, "Height", 45, p.messages);
  const Fig66State s = LoadFig66(*p, p.messages);
  EXPECT_FALSE(s.qi.available);
  EXPECT_EQ(s.qi.z, "45");
  StoreFig66(s, *p, p.messages);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), 45);
}

// Positions are truncated, not rounded ("23.7" gives 23), and clamped to the maximum ("95" and
// "1e308" give 90). A negative value keeps the current position, and text without a leading number
// gives 0. "30 deg" reads its leading 30.
TEST(Slider, FollowsTheIntegerPartOfTheBoxAndIgnoresNegatives) {
  struct Case {
    const char* text;
    int current, expected;
  };
  // "-0.5" keeps 12 although its integer part is 0: the sign is tested on the whole value before
  // truncation.
  for (const Case c :
       {Case{"23.7", 5, 23}, Case{"23.6", 5, 23}, Case{"-5", 17, 17}, Case{"0", 17, 0},
        Case{"95", 0, 90}, Case{"abc", 30, 0}, Case{"30 deg", 0, 30}, Case{"1e308", 0, 90},
        Case{"", 12, 0}, Case{"-0.5", 12, 12}})
    EXPECT_EQ(SliderPositionForText(c.text, c.current, 0, 90), c.expected) << '"' << c.text << '"';
  // The upper bound is the caller's: with a maximum of 45, "50" gives 45.
  EXPECT_EQ(SliderPositionForText("50", 0, 0, 45), 45);
  // The reverse direction writes the position with two decimals, matching the angle boxes'
  // pattern.
  EXPECT_EQ(TextForSliderPosition(30), "30.00");
  EXPECT_EQ(TextForSliderPosition(0), "0.00");
}

// Every box on OK, in tab order: the first failure shows its message and names its box.
TEST(Fig66Model, ChecksEveryEnabledBoxOnOk) {
  struct Case {
    const char* what;
    void (*edit)(Fig66State&);
    const char* control;
    const char* message;
    const char* title;
  };
  const char* range = "     Range Error    ";
  // The boxes in tab order are Text1 to Text7. Each case breaks a bound: windward 95 > 90, leeward
  // -1 < 0, area 0.5 < 1 and h/L 1001 > 1000. Non-numbers break the type.
  const Case cases[] = {
      {"windward 95", [](Fig66State& s) { s.windward = "95"; }, "Text2",
       "Valid values are numbers from 0.000 to 90.000", range},
      {"leeward -1", [](Fig66State& s) { s.leeward = "-1"; }, "Text3",
       "Valid values are numbers from 0.000 to 90.000", range},
      {"area 0.5", [](Fig66State& s) { s.area = "0.5"; }, "Text4",
       "Valid values are numbers from 1.000 to 10000.000", range},
      {"L/B text", [](Fig66State& s) { s.lb = "wide"; }, "Text1", "  Type mismatch  ", "Error"},
      {"h/L 1001", [](Fig66State& s) { s.hl = "1001"; }, "Text5",
       "Valid values are numbers from 0.000 to 1000.000", range},
      {"z text with qz",
       [](Fig66State& s) {
         s.qi = {true, 1, "ten"};
       },
       "Text6", "  Type mismatch  ", "Error"},
      {"elevation text with parapet",
       [](Fig66State& s) {
         s.parapet = {true, "x"};
       },
       "Text7", "  Type mismatch  ", "Error"},
      {"first in tab order wins",
       [](Fig66State& s) {
         // Both the area and the windward angle fail, but Text2 comes before Text4 in tab order,
         // so only the windward message is shown.
         s.area = "0";
         s.windward = "91";
       },
       "Text2", "Valid values are numbers from 0.000 to 90.000", range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p;
    Fig66State s = LoadFig66(*p, p.messages);
    c.edit(s);
    EXPECT_EQ(ValidateFig66(s, p.messages), c.control);
    // Exactly one message even when several boxes fail: the check stops at the first failure.
    ASSERT_EQ(p.messages.records.size(), 1u);
    EXPECT_EQ(p.messages.records[0].text, c.message);
    EXPECT_EQ(p.messages.records[0].title, c.title);
    EXPECT_EQ(p.messages.records[0].icon, tolvane::ui::Icon::Critical);
  }
  // Disabled boxes are not checked: z with qh chosen, the elevation without a parapet.
  Project p;
  SetNamedSingle(*p, "Table64", 1, p.messages);
  SetNamedSingle(*p, "Fig63Z", 35, p.messages);
  SetNamedSingle(*p, "ParapetElevation", 62.4f, p.messages);
  Fig66State s = LoadFig66(*p, p.messages);
  // Option 0 disables z and an unticked parapet disables the elevation, so neither text is
  // checked.
  s.qi = {true, 0, "ten"};
  s.parapet = {false, "x"};
  EXPECT_EQ(ValidateFig66(s, p.messages), "");
  // Both bounds are inclusive: windward 90 and area 1 pass.
  s.windward = "90";
  s.area = "1";
  EXPECT_EQ(ValidateFig66(s, p.messages), "");
  EXPECT_TRUE(p.messages.records.empty());
  // ...and what is not a number there is not stored as 0: the cells keep the project's values.
  StoreFig66(s, *p, p.messages);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), 35);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "ParapetElevation", p.messages), 62.4f);
  EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), 0);
  // The enabled windward box stores its checked 90, while the disabled boxes keep their cells.
  EXPECT_EQ(GetNamedSingle(*p, "Figure63WinAng", p.messages), 90);
}

TEST(Fig610Model, LoadStoreAndChecks) {
  Project p;
  SetNamedSingle(*p, "Figure64Angle", 23, p.messages);
  SetNamedInteger(*p, "HasParapet", 0, p.messages);
  SetNamedSingle(*p, "ParapetElevation", 62, p.messages);
  // Fig. 6-10 shows its angle with two decimals and its parapet elevation as plain text ("62").
  Fig610State s = LoadFig610(*p, p.messages);
  EXPECT_EQ(s.angle, "23.00");
  EXPECT_EQ(s.parapet, (ParapetState{false, "62"}));

  // 90 is accepted; a cleared parapet box still stores its elevation.
  s.angle = "90";
  s.parapet.elevation = "70.5";
  // 90 is the inclusive upper bound of the angle.
  EXPECT_EQ(ValidateFig610(s, p.messages), "");
  StoreFig610(s, *p, p.messages);
  EXPECT_EQ(GetNamedSingle(*p, "Figure64Angle", p.messages), 90);
  EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), 0);
  // The elevation is stored even with the parapet unticked; only the HasParapet flag records the
  // tick.
  EXPECT_EQ(GetNamedSingle(*p, "ParapetElevation", p.messages), 70.5f);

  s.parapet.has = true;
  StoreFig610(s, *p, p.messages);
  // A reload after the store gives back the same state, with the angle now shown as "90.00".
  EXPECT_EQ(LoadFig610(*p, p.messages), (Fig610State{"90.00", {true, "70.5"}}));

  s.angle = "90.01";
  EXPECT_EQ(ValidateFig610(s, p.messages), "Text1");
  s.angle = "45";
  // An empty elevation with the parapet ticked is a type mismatch, not a range failure.
  s.parapet.elevation = "";
  EXPECT_EQ(ValidateFig610(s, p.messages), "Text7");
  // Both failing checks ran on the same project, so its recorded messages build up to two.
  ASSERT_EQ(p.messages.records.size(), 2u);
  EXPECT_EQ(p.messages.records[0].text, "Valid values are numbers from 0.000 to 90.000");
  EXPECT_EQ(p.messages.records[1].text, "  Type mismatch  ");
}

TEST(PlainText, ShortestTextOfTheSingleValue) {
  // PlainText gives the shortest text that reads back as the same single, and negative zero gives
  // "0".
  EXPECT_EQ(PlainText(62.0f), "62");
  EXPECT_EQ(PlainText(33.5f), "33.5");
  EXPECT_EQ(PlainText(0.1f), "0.1");
  EXPECT_EQ(PlainText(-0.0f), "0");
  EXPECT_EQ(PlainText(62.4f), "62.4");
  // BoxSingle reads the leading number and ignores trailing text. A value beyond a single's range
  // gives 0.
  EXPECT_EQ(BoxSingle("12.5 ft"), 12.5f);
  EXPECT_EQ(BoxSingle("1e300"), 0.0f);  // beyond a single: only a disabled box can hold it
}

TEST(GridCheck, FindsTheFirstBlankValueCellAndSaysSo) {
  tolvane::ui::RecordingMessages messages;
  tolvane::workbook::Book grid("Grid", false);
  // Columns 1 and 2 hold each row's interval bounds and columns 3 and 4 its values. The check's
  // arguments after the grid are the index 1, the interval count 4, the value columns 3 to 4, and
  // whether blanks are trimmed.
  for (int r = 1; r <= 4; ++r) {
    grid.setNumber(1, r, 1, r * 10.0);
    grid.setNumber(1, r, 2, r * 10.0 + 10);
    grid.setNumber(1, r, 3, 1.2);
    grid.setNumber(1, r, 4, 0.8);
  }
  // A full grid returns no cell and records nothing.
  EXPECT_FALSE(CheckGridNotBlank(grid, 1, 4, 3, 4, false, messages));
  grid.setText(1, 3, 4, "  ");
  // Two gaps are made: row 3 column 4 holds only spaces, and row 4 column 3 is cleared.
  grid.clearRange(1, 4, 3, 4, 3, tolvane::workbook::ClearKind::All);
  // Untrimmed, blanks count as a value; the empty cell below is found.
  auto cell = CheckGridNotBlank(grid, 1, 4, 3, 4, false, messages);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->row, 4);
  EXPECT_EQ(cell->col, 3);
  // Trimmed, the spaces count as blank. The search goes row by row, so row 3 column 4 is found
  // before row 4 column 3.
  cell = CheckGridNotBlank(grid, 1, 4, 3, 4, true, messages);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->row, 3);
  EXPECT_EQ(cell->col, 4);
  // The found cell also becomes the active cell.
  EXPECT_EQ(grid.activeRow(1), 3);
  EXPECT_EQ(grid.activeCol(1), 4);
  // One message per failing call; records[1] belongs to the trimmed run.
  ASSERT_EQ(messages.records.size(), 2u);
  EXPECT_EQ(messages.records[1].text, "  Empty cells are not allowed.  ");
  EXPECT_EQ(messages.records[1].title, "Error");
  EXPECT_EQ(messages.records[1].icon, tolvane::ui::Icon::Critical);
  // Rows past the interval count are not looked at.
  EXPECT_FALSE(CheckGridNotBlank(grid, 1, 2, 3, 4, true, messages));
}

TEST(GridCommands, EditTheSelectionButNeverTheIntervalColumns) {
  tolvane::ui::RecordingMessages messages;
  tolvane::workbook::Book grid("Grid", false);
  for (int r = 1; r <= 3; ++r) {
    grid.setNumber(1, r, 1, r * 10.0);
    grid.setNumber(1, r, 2, r * 10.0 + 10);
    grid.setNumber(1, r, 3, r);
  }
  // Copy down from column A with the interval columns protected: only C is filled.
  grid.setSelection(1, 1, 1, 3, 3);
  // The last argument, 3, keeps columns before C out of the command. The selection starts at
  // column 3, and only column 3 gets row 1's value: row 3 column C becomes 1 while column A keeps
  // 30.
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::CopyDown, messages, 3));
  EXPECT_EQ(grid.value(1, 3, 1).asNumber(), 30);
  EXPECT_EQ(grid.value(1, 3, 3).asNumber(), 1);
  EXPECT_EQ(grid.selection(1).col1, 3);

  grid.setSelection(1, 2, 3, 2, 3);
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::Clear, messages));
  EXPECT_TRUE(grid.value(1, 2, 3).isEmpty());
  grid.setSelection(1, 1, 2, 1, 2);
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::Copy, messages));
  grid.setSelection(1, 2, 3, 2, 3);
  // Copy then Paste carries row 1's column C value (20) into row 2.
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::Paste, messages));
  EXPECT_EQ(grid.value(1, 2, 3).asNumber(), 20);
  grid.setSelection(1, 3, 3, 3, 3);
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::Cut, messages));
  grid.setSelection(1, 1, 3, 1, 3);
  ASSERT_TRUE(RunGridCommand(grid, GridCommand::Paste, messages));
  // Cut then Paste moves the value: row 1 gets 1 and the cut cell is left empty.
  EXPECT_EQ(grid.value(1, 1, 3).asNumber(), 1);
  EXPECT_TRUE(grid.value(1, 3, 3).isEmpty());
  EXPECT_TRUE(messages.records.empty());

  // A failure of the workbook is reported with its code and the grid stays usable.
  tolvane::workbook::clipboardBlock().reset();
  EXPECT_FALSE(RunGridCommand(grid, GridCommand::Paste, messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].title, "Error");
  EXPECT_EQ(messages.records[0].text.rfind("Tolvane error : ", 0), 0u);
}
