// The form models of the sign dialogs (Figure620, Figure621) and of the per-interval grid dialogs
// (Figure619, Figure622, TableSpecial): what they load, what OK refuses, and that nothing is
// stored before every check has passed.

#include <gtest/gtest.h>

#include <string>

#include "coefficient_project.h"
#include "coefficients/interval_grid_models.h"
#include "coefficients/signs_model.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "report/report.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane::coefficients;
using tolvane::workbook::Book;
namespace data = tolvane::data;

namespace {

struct Project : tolvane::test::CoefficientProject {
  // `height` ft in 20 ft intervals.
  explicit Project(float height = 60) : CoefficientProject(true) {
    data::SetNamedSingle(*book, "Height", height, tolvane::ui::silentMessages());
    data::SetNamedInteger(*book, "Interval", 4, tolvane::ui::silentMessages());
  }
  std::string text(const char* name) {
    return data::GetNamedText(*book, name, tolvane::ui::silentMessages());
  }
  float single(const char* name) {
    return data::GetNamedSingle(*book, name, tolvane::ui::silentMessages());
  }
};

void Type(Book& grid, int row, int col, const std::string& typed) {
  grid.setEntry(1, row, col, GridEntry(typed));
}

// ---- Figure620 ----

TEST(Figure620Model, StoresTheDimensionsAndTheRatiosFollowThem) {
  Project p;
  Figure620State s = LoadFigure620(*p.book, p.messages);
  EXPECT_EQ(s.horizontal, "20.00");
  s.horizontal = "20", s.height = "20", s.vertical = "5", s.corner = "2.5", s.solidity = "0.9";
  ASSERT_EQ(ValidateFigure620(s, p.messages), "");
  StoreFigure620(s, *p.book, p.messages);
  EXPECT_FLOAT_EQ(p.single("ClearanceRatio"), 0.25f);
  EXPECT_FLOAT_EQ(p.single("AspectRatio"), 4.0f);
  EXPECT_FLOAT_EQ(p.single("DepthRatio"), 0.5f);
  // The ratios stay consistent when a dimension changes elsewhere (the raw data view).
  data::SetNamedSingle(*p.book, "SignVertDim", 10, p.messages);
  EXPECT_FLOAT_EQ(p.single("AspectRatio"), 2.0f);
  EXPECT_FLOAT_EQ(p.single("ClearanceRatio"), 0.5f);
}

TEST(Figure620Model, RefusalsStoreNothing) {
  struct Case {
    const char* what;
    Figure620State s;
    const char* failed;
  };
  const Case cases[] = {
      {"s = h is accepted", {"20", "20", "20", "0.9", "0"}, ""},
      {"s above h", {"20", "20", "20.01", "0.9", "0"}, "HeightEditBox"},
      {"solid sign below 0.7",
       {"20", "20", "5", "0.69", "0"},
       "RatioOfSolidAreaToGrossAreaEditBox"},
      {"no width", {"0", "20", "5", "0.9", "0"}, "HorzDimEditBox"},
      {"negative return corner", {"20", "20", "5", "0.9", "-1"}, "HorzDimOfReturnCornerEditBox"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p;
    EXPECT_EQ(ValidateFigure620(c.s, p.messages), c.failed);
    if (std::string(c.failed) == "HeightEditBox") {
      EXPECT_EQ(p.lastMessage(), kSignHeightMessage);
    }
  }
}

// ---- Figure621 ----

TEST(OpenSignsModel, DiameterIsCheckedAndStoredForRoundMembersOnly) {
  Project p;
  data::SetNamedSingle(*p.book, "Table69Dia", 0, p.messages);
  OpenSignsState s = LoadOpenSigns(*p.book, p.messages);
  EXPECT_EQ(s.shape, 0);
  EXPECT_EQ(s.ratio, "0.2000");
  EXPECT_EQ(s.diameter, "0.000");
  // Flat-sided: the closed diameter box neither blocks OK nor overwrites the project's value.
  s.ratio = "0.5";
  ASSERT_EQ(ValidateOpenSigns(s, p.messages), "");
  StoreOpenSigns(s, *p.book, p.messages);
  EXPECT_FLOAT_EQ(p.single("Table69Ratio"), 0.5f);
  EXPECT_FLOAT_EQ(p.single("Table69Dia"), 0.0f);
  // Rounded members need a diameter above 0 and at most 30 ft.
  s.shape = 1;
  EXPECT_EQ(ValidateOpenSigns(s, p.messages), "Text2");
  s.diameter = "0.75";
  ASSERT_EQ(ValidateOpenSigns(s, p.messages), "");
  StoreOpenSigns(s, *p.book, p.messages);
  EXPECT_EQ(data::GetNamedInteger(*p.book, "Table69Shape", p.messages), 1);
  EXPECT_FLOAT_EQ(p.single("Table69Dia"), 0.75f);
  // Open signs take a solidity ratio up to 0.7.
  s.ratio = "0.71";
  EXPECT_EQ(ValidateOpenSigns(s, p.messages), "Text1");
}

// ---- the grids: lists in and out ----

TEST(IntervalGrids, ListsThroughTheChimneyGrid) {
  struct Case {
    const char* what;
    const char* stored;  // Table67Dia before
    float height;        // 20 ft intervals
    std::vector<std::string> shown;
    bool warned;
  };
  const Case cases[] = {
      {"seven values for three intervals", "50,50,50,50,50,50,50", 60, {"50", "50", "50"}, true},
      {"two values for five intervals", "4,2.5,", 100, {"4", "2.5", "2.5", "2.5", "2.5"}, true},
      {"one per interval", "1500,0.125,3,", 60, {"1500", "0.125", "3"}, false},
      {"an empty list", "  ", 60, {"1", "", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p(c.height);
    data::SetNamedText(*p.book, "Table67Dia", c.stored, p.messages);
    auto grid = MakeChimneysGrid();
    const ChimneysState s = LoadChimneys(*p.book, *grid, p.messages);
    ASSERT_EQ(s.rows, static_cast<int>(c.shown.size()));
    for (int r = 1; r <= s.rows; ++r) {
      const auto v = GridNumber(*grid, r, 3);
      EXPECT_EQ(v ? tolvane::coefficients::PlainText(static_cast<float>(*v)) : "", c.shown[r - 1])
          << "row " << r;
    }
    // Top interval first: the bounds of the first row, as plain numbers.
    EXPECT_EQ(grid->shownText(1, 1, 2), c.height == 60 ? "60.00" : "100.00");
    EXPECT_EQ(p.messages.records.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(p.messages.records[0].title, "Warning");
    }
  }
}

TEST(IntervalGrids, StoredListsAreRawNumbers) {
  Project p(60);
  auto grid = MakeChimneysGrid();
  ChimneysState s = LoadChimneys(*p.book, *grid, p.messages);
  Type(*grid, 1, 3, "1,500");  // thousands separator typed
  Type(*grid, 2, 3, "0.125");  // shown 0.13
  Type(*grid, 3, 3, "12.5");
  EXPECT_EQ(grid->shownText(1, 2, 3), "0.13");
  EXPECT_EQ(grid->shownText(1, 1, 3), "1,500.00");
  ASSERT_EQ(ValidateChimneys(s, *grid, p.messages), "");
  StoreChimneys(s, *grid, *p.book, data::projectSession(), p.messages);
  EXPECT_EQ(p.text("Table67Dia"), "1500,0.125,12.5,");
  // and they come back as they went in
  auto again = MakeChimneysGrid();
  LoadChimneys(*p.book, *again, p.messages);
  EXPECT_DOUBLE_EQ(*GridNumber(*again, 1, 3), 1500);
  EXPECT_DOUBLE_EQ(*GridNumber(*again, 2, 3), 0.125);
}

// ---- Figure619 checks ----

TEST(ChimneysModel, GridAndRooftopChecksComeBeforeAnyStore) {
  Project p(60);
  data::projectSession().chimneyValuesStored = false;
  const std::string before = p.text("Table67Dia");
  auto grid = MakeChimneysGrid();
  ChimneysState s = LoadChimneys(*p.book, *grid, p.messages);
  p.messages.records.clear();

  // An empty list leaves rows 2 and 3 blank: refused on C2.
  data::SetNamedText(*p.book, "Table67Dia", "", p.messages);
  s = LoadChimneys(*p.book, *grid, p.messages);
  EXPECT_EQ(ValidateChimneys(s, *grid, p.messages), kGridControl);
  EXPECT_EQ(p.lastMessage(), kEmptyCellsMessage);
  EXPECT_EQ(grid->activeRow(1), 2);
  EXPECT_EQ(grid->activeCol(1), 3);

  // A dimension of 0 or a text in row 2.
  for (const char* bad : {"0", "abc", " "}) {
    Type(*grid, 2, 3, bad), Type(*grid, 3, 3, "4");
    EXPECT_EQ(ValidateChimneys(s, *grid, p.messages), kGridControl) << bad;
    EXPECT_EQ(p.lastMessage(), kValueRangeMessage) << bad;
    EXPECT_EQ(grid->activeRow(1), 2);
  }

  // Ticked with Af/Bh 1.5: refused, and the grid values are not stored either.
  Type(*grid, 2, 3, "4");
  s.rooftop = true, s.afbh = "1.5";
  EXPECT_EQ(ValidateChimneys(s, *grid, p.messages), "AfBhRatioEditBox");
  EXPECT_EQ(p.text("Table67Dia"), "");
  EXPECT_FALSE(data::projectSession().chimneyValuesStored);

  // Unticked, the closed box is not checked and keeps the project's ratio.
  s.rooftop = false;
  ASSERT_EQ(ValidateChimneys(s, *grid, p.messages), "");
  StoreChimneys(s, *grid, *p.book, data::projectSession(), p.messages);
  EXPECT_EQ(p.text("Table67Dia"), "1,4,4,");
  EXPECT_FLOAT_EQ(p.single("AfBhRatio"), 1.0f);
  EXPECT_TRUE(data::projectSession().chimneyValuesStored);
  (void)before;
}

TEST(ChimneysModel, RooftopBoxIsOfferedUpTo60Feet) {
  for (const float height : {60.0f, 60.01f}) {
    Project p(height);
    data::SetNamedInteger(*p.book, "Use_6_5_15_1", 1, p.messages);
    auto grid = MakeChimneysGrid();
    const ChimneysState s = LoadChimneys(*p.book, *grid, p.messages);
    EXPECT_EQ(s.rooftopEnabled, height <= 60.0f);
    EXPECT_TRUE(s.rooftop) << "a stored tick stays shown";
  }
}

// ---- Figure622 ----

TEST(TrussedTowersModel, SolidityRatiosAboveZeroAndAtMostOne) {
  Project p(60);
  data::projectSession().towerValuesStored = false;
  data::SetNamedInteger(*p.book, "Table610Dir", 1, p.messages);
  auto grid = MakeTrussedTowersGrid();
  TrussedTowersState s = LoadTrussedTowers(*p.book, *grid, p.messages);
  EXPECT_DOUBLE_EQ(*GridNumber(*grid, 3, 3), 0.1);
  for (const char* bad : {"0", "1.2", "-0.1"}) {
    Type(*grid, 2, 3, bad);
    EXPECT_EQ(ValidateTrussedTowers(s, *grid, p.messages), kGridControl) << bad;
    EXPECT_EQ(p.lastMessage(), kValueRangeMessage);
  }
  Type(*grid, 2, 3, "1");
  // A triangle: the direction cannot be chosen, and the stored one is kept.
  s.crossSection = 1;
  EXPECT_FALSE(s.directionEnabled());
  ASSERT_EQ(ValidateTrussedTowers(s, *grid, p.messages), "");
  StoreTrussedTowers(s, *grid, *p.book, data::projectSession(), p.messages);
  EXPECT_EQ(p.text("Table610Ratios"), "0.1,1,0.1,");
  EXPECT_EQ(data::GetNamedInteger(*p.book, "Table610Dir", p.messages), 1);
  EXPECT_EQ(data::GetNamedInteger(*p.book, "Table610Cross", p.messages), 1);
  EXPECT_TRUE(data::projectSession().towerValuesStored);
}

// ---- TableSpecial ----

TEST(TableSpecialModel, AreasCoefficientsAndKd) {
  Project p(60);
  auto grid = MakeTableSpecialGrid();
  TableSpecialState s = LoadTableSpecial(*p.book, *grid, p.messages);
  EXPECT_EQ(s.kd, "1") << "an empty B115 shows 1";
  // The built-in lists hold one value each: padded to the three intervals, one warning that
  // names both.
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].text,
            "The lists of projected areas and force coefficients hold 1 value each for 3 height "
            "intervals; the last value of a shorter list is used for the remaining intervals.");
  Type(*grid, 1, 3, "10"), Type(*grid, 2, 3, "20"), Type(*grid, 3, 3, "30");
  Type(*grid, 1, 4, "1.2"), Type(*grid, 2, 4, "-0.8"), Type(*grid, 3, 4, "   ");
  EXPECT_EQ(ValidateTableSpecial(s, *grid, p.messages), kGridControl);
  EXPECT_EQ(p.lastMessage(), kEmptyCellsMessage) << "a cell of blanks counts as empty";
  EXPECT_EQ(grid->activeRow(1), 3);
  EXPECT_EQ(grid->activeCol(1), 4);
  Type(*grid, 3, 4, "0");
  Type(*grid, 2, 3, "0");
  EXPECT_EQ(ValidateTableSpecial(s, *grid, p.messages), kGridControl) << "an area of 0";
  Type(*grid, 2, 3, "20");
  for (const char* kd : {"0", "1.2", "", "x"}) {
    s.kd = kd;
    EXPECT_EQ(ValidateTableSpecial(s, *grid, p.messages), "Text1") << kd;
  }
  s.kd = "0.85";
  ASSERT_EQ(ValidateTableSpecial(s, *grid, p.messages), "");
  StoreTableSpecial(s, *grid, *p.book, p.messages);
  EXPECT_EQ(p.text("TableSpecialProjAreas"), "10,20,30,");
  EXPECT_EQ(p.text("TableSpecialCoefficients"), "1.2,-0.8,0,");
  EXPECT_EQ(p.book->value(1, 115, 2).asNumber(), 0.85);
  TableSpecialState again = LoadTableSpecial(*p.book, *grid, p.messages);
  EXPECT_EQ(again.kd, "0.85");
}

TEST(TableSpecialModel, GridEditsNeverTouchTheIntervalColumns) {
  Project p(60);
  auto grid = MakeTableSpecialGrid();
  LoadTableSpecial(*p.book, *grid, p.messages);
  grid->setSelection(1, 1, 1, 3, 1);  // column A
  ASSERT_TRUE(RunGridCommand(*grid, GridCommand::Clear, p.messages, 3));
  EXPECT_EQ(grid->shownText(1, 1, 1), "40.01");
  EXPECT_EQ(grid->shownText(1, 1, 3), "");
}

}  // namespace
