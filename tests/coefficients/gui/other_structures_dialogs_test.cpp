// The dialogs of other structures offscreen: the sign dialogs' enabling and checks, the grids of
// the chimney, trussed-tower and special-case dialogs (typing, the failing cell, the edit menu),
// the chimney dialog lifting the design-parameters dialog's refusal of a new height, and
// screenshots.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../coefficient_project.h"
#include "dialog_driver.h"
#include "program_dialogs_host.h"
#include "../../report/asce7.h"
#include "coefficients/gui/interval_grid_dialogs.h"
#include "coefficients/gui/registration.h"
#include "coefficients/gui/signs_dialogs.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "report/report.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "ui/services.h"

using namespace tolvane;
using namespace tolvane::coefficients;
using test::Child;
using test::Click;
using test::Type;
using tolvane::ui::RuleLineEdit;
using tolvane::workbook::view::GridView;

namespace {

struct Project : test::CoefficientProject {
  explicit Project(float height = 60) : CoefficientProject(true) {
    data::SetNamedSingle(*book, "Height", height, tolvane::ui::silentMessages());
    data::SetNamedInteger(*book, "Interval", 4, tolvane::ui::silentMessages());  // 20 ft intervals
  }
};

// Types `values` into rows 1.. of column `col` of the dialog's grid, as the user does.
void TypeColumn(QWidget& dialog, int col, const QStringList& values) {
  auto* view = Child<GridView>(dialog, kGridControl);
  view->setFocus();
  view->select(1, col, 1, col);
  for (const QString& v : values) {
    view->editActiveCell(&v);
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClick(view->editor(), Qt::Key_Return);
  }
}

}  // namespace

TEST(Figure620Dialog, HeightBelowTheSignIsRefusedWithItsTextSelected) {
  Project p;
  Figure620Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Force Coefficients for Solid Walls & Signs, Cf, Figure 6-20");
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "HorzDimEditBox")->text(), "20.00");
  Type(dialog, "VertDimEditBox", "25");
  Click(dialog, "OKButton");
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_FALSE(p.messages.records.empty());
  EXPECT_EQ(p.messages.records.back().text, kSignHeightMessage);
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, "HeightEditBox"));
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "HeightEditBox")->selectedText(), "20.00");
  EXPECT_EQ(data::GetNamedSingle(*p, "SignVertDim", p.messages), 5);
  Type(dialog, "HeightEditBox", "30");
  Click(dialog, "OKButton");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(data::GetNamedSingle(*p, "SignVertDim", p.messages), 25);
  EXPECT_FLOAT_EQ(data::GetNamedSingle(*p, "ClearanceRatio", p.messages), 25.0f / 30.0f);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(OpenSignsDialog, DiameterOpensForRoundedMembersOnly) {
  Project p;
  OpenSignsDialog dialog(*p, p);
  dialog.load();
  dialog.show();
  EXPECT_FALSE(Child(dialog, "Text2")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Label2")->isEnabled());
  Click(dialog, "Option1_1");
  EXPECT_TRUE(Child(dialog, "Text2")->isEnabled());
  Type(dialog, "Text2", "0.5");
  Click(dialog, "Command1");
  EXPECT_EQ(data::GetNamedInteger(*p, "Table69Shape", p.messages), 1);
  EXPECT_FLOAT_EQ(data::GetNamedSingle(*p, "Table69Dia", p.messages), 0.5f);
  // Cancel after a change leaves the ratio as it was.
  dialog.load();
  dialog.show();
  Type(dialog, "Text1", "0.6");
  Click(dialog, "Command2");
  EXPECT_FLOAT_EQ(data::GetNamedSingle(*p, "Table69Ratio", p.messages), 0.2f);
}

TEST(ChimneysDialog, GridRowsTypingTheFailingCellAndTheRooftopBox) {
  Project p(60);
  data::SetNamedText(*p, "Table67Dia", "12,0,1500,", p.messages);
  ChimneysDialog dialog(*p, p);
  dialog.load();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Three intervals: only they show, and the three captioned columns.
  EXPECT_EQ(dialog.gridView()->rowLimit(), 3);
  EXPECT_EQ(dialog.gridView()->columnLimit(), 3);
  EXPECT_TRUE(p.messages.records.empty());
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option1_0")->isChecked());
  // Height 60: the rooftop box is offered; its tick opens Af/Bh.
  EXPECT_TRUE(Child(dialog, "Use_6_5_15_1_CheckBox")->isEnabled());
  EXPECT_FALSE(Child(dialog, "AfBhRatioEditBox")->isEnabled());
  Click(dialog, "Use_6_5_15_1_CheckBox");
  EXPECT_TRUE(Child(dialog, "AfBhRatioEditBox")->isEnabled());

  // The stored 0 of row 2: OK refuses, the grid takes the focus on C2, nothing is stored.
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(p.messages.records.back().text, kValueRangeMessage);
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, kGridControl));
  EXPECT_EQ(dialog.grid().activeRow(1), 2);
  EXPECT_EQ(data::GetNamedText(*p, "Table67Dia", p.messages), "12,0,1500,");

  // Af/Bh out of its range: refused, and the grid is not stored either.
  TypeColumn(dialog, 3, {"12", "6", "1,500"});
  Type(dialog, "AfBhRatioEditBox", "1.5");
  Click(dialog, "Option1_3");
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(data::GetNamedText(*p, "Table67Dia", p.messages), "12,0,1500,");
  Type(dialog, "AfBhRatioEditBox", "0.5");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(data::GetNamedText(*p, "Table67Dia", p.messages), "12,6,1500,");
  EXPECT_EQ(data::GetNamedInteger(*p, "Table67", p.messages), 3);
  EXPECT_EQ(data::GetNamedInteger(*p, "Use_6_5_15_1", p.messages), 1);
  EXPECT_FLOAT_EQ(data::GetNamedSingle(*p, "AfBhRatio", p.messages), 0.5f);
  EXPECT_TRUE(data::projectSession().chimneyValuesStored);
}

TEST(TrussedTowersDialog, TriangleClosesTheWindDirection) {
  Project p(60);
  TrussedTowersDialog dialog(*p, p);
  dialog.load();
  dialog.show();
  EXPECT_TRUE(Child(dialog, "Frame3")->isEnabled());
  Click(dialog, "Option3_1");
  Click(dialog, "Option1_1");
  EXPECT_FALSE(Child(dialog, "Frame3")->isEnabled());
  TypeColumn(dialog, 3, {"0.2", "0.3", "0.4"});
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(data::GetNamedText(*p, "Table610Ratios", p.messages), "0.2,0.3,0.4,");
  EXPECT_EQ(data::GetNamedInteger(*p, "Table610Cross", p.messages), 1);
  EXPECT_EQ(data::GetNamedInteger(*p, "Table610Dir", p.messages), 1);
  EXPECT_TRUE(data::projectSession().towerValuesStored);
}

TEST(TableSpecialDialog, EditMenuSparesTheIntervalsAndCancelStoresNothing) {
  Project p(60);
  TableSpecialDialog dialog(*p, p);
  dialog.load();
  dialog.show();
  auto* view = Child<GridView>(dialog, kGridControl);
  view->select(1, 1, 3, 4);
  QMenu* menu = GridEditMenu(view, GridMenuCaptionsStandard(), 3, p.messages, &dialog);
  menu->actions()[3]->trigger();  // Clear
  EXPECT_EQ(dialog.grid().shownText(1, 1, 1), "40.01");
  EXPECT_EQ(dialog.grid().shownText(1, 2, 4), "");
  // The interval columns take no entry.
  view->select(1, 1, 1, 1);
  const QString five = "5";
  view->editActiveCell(&five);
  EXPECT_EQ(view->editor(), nullptr);
  TypeColumn(dialog, 3, {"10", "20", "30"});
  TypeColumn(dialog, 4, {"1.2", "-0.8", "0.4"});
  Click(dialog, "Command2");
  EXPECT_EQ(data::GetNamedText(*p, "TableSpecialCoefficients", p.messages), "1.00,");
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Typed entries meet their column's rule as they are typed: a refused entry shows the column's
// prompt (a text that is not a number is first named as such) and stays in the editor, the cell
// keeps its value. The grids show the interval rows and
// the captioned columns only, the bounds as plain numbers.
TEST(IntervalGrids, TypedEntriesMeetTheirColumnsRuleAndOnlyTheIntervalsShow) {
  Project p(60);  // three 20 ft intervals, top first
  data::SetNamedText(*p, "TableSpecialProjAreas", "10,20,30,", p.messages);
  data::SetNamedText(*p, "TableSpecialCoefficients", "1.2,1.2,1.2,", p.messages);
  ChimneysDialog chimney(*p, p);
  TrussedTowersDialog tower(*p, p);
  TableSpecialDialog special(*p, p);
  struct Case {
    IntervalGridDialog* dialog;
    int col;
    const char* typed;
    const char* refusal;  // nullptr: taken
  };
  const char* kDiameter = "Value must be greater than 0.00 and at most 5,000.00";
  const char* kArea = "Enter value greater than zero and at most 25,000,000.";
  const Case cases[] = {
      {&chimney, 3, "0", kDiameter},
      {&chimney, 3, "abc",
       "\"abc\" is not a number.\nValue must be greater than 0.00 and at most "
       "5,000.00"},
      {&chimney, 3, "-4", kDiameter},
      {&chimney, 3, "1,500", nullptr},
      // Diameters and areas within the sizes the project takes.
      {&chimney, 3, "5,000", nullptr},
      {&chimney, 3, "5000.01", kDiameter},
      {&chimney, 3, "1e308", kDiameter},
      {&tower, 3, "0", "Enter value greater than zero."},
      {&tower, 3, "0.15", nullptr},
      {&special, 3, "0", kArea},
      {&special, 3, "12345678", nullptr},
      {&special, 3, "25000001", kArea},
      {&special, 4, "x", "\"x\" is not a number."},
      {&special, 4, "-0.8", nullptr},
  };
  for (IntervalGridDialog* d :
       {static_cast<IntervalGridDialog*>(&chimney), static_cast<IntervalGridDialog*>(&tower),
        static_cast<IntervalGridDialog*>(&special)}) {
    d->load();
    d->show();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog->objectName().toStdString()) + " " + c.typed);
    GridView* view = c.dialog->gridView();
    QApplication::setActiveWindow(c.dialog);
    view->setFocus();
    view->select(2, c.col, 2, c.col);
    const std::string before = c.dialog->grid().entryText(1, 2, c.col);
    p.messages.records.clear();
    QTest::keyClick(view, c.typed[0]);  // the first key opens the editor, the others go into it
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClicks(view->editor(), QString(c.typed).mid(1));
    QTest::keyClick(view->editor(), Qt::Key_Return);
    if (c.refusal) {
      ASSERT_EQ(p.messages.records.size(), 1u);
      EXPECT_EQ(p.messages.records[0].text, c.refusal);
      EXPECT_EQ(p.messages.records[0].title, "Tolvane");
      ASSERT_NE(view->editor(), nullptr);
      EXPECT_EQ(view->editor()->text(), c.typed);
      EXPECT_EQ(view->editor()->selectedText(), c.typed);
      EXPECT_EQ(c.dialog->grid().entryText(1, 2, c.col), before);
      QTest::keyClick(view->editor(), Qt::Key_Escape);
    } else {
      EXPECT_TRUE(p.messages.records.empty());
      EXPECT_EQ(view->editor(), nullptr);
      // Thousands separators go: "1,500" is the number 1500.
      EXPECT_EQ(c.dialog->grid().entryText(1, 2, c.col), GridEntry(c.typed));
    }
  }
  // One row per interval and no column past the captioned ones: the cursor stops at C3 (D3 in
  // the special case), and nothing lies below or beside them.
  for (IntervalGridDialog* d :
       {static_cast<IntervalGridDialog*>(&chimney), static_cast<IntervalGridDialog*>(&special)}) {
    GridView* view = d->gridView();
    const int lastCol = d == &special ? 4 : 3;
    view->setFocus();
    view->select(3, lastCol, 3, lastCol);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(d->grid().activeRow(1), 3);
    EXPECT_EQ(d->grid().activeCol(1), lastCol);
    // Every cell in view belongs to an interval row and a captioned column.
    int maxRow = 0, maxCol = 0;
    for (int y = 0; y < view->viewport()->height(); y += 2)
      for (int x = 0; x < view->viewport()->width(); x += 4) {
        int row = 0, col = 0;
        if (!view->cellAt(QPoint(x, y), row, col)) continue;
        maxRow = std::max(maxRow, row);
        maxCol = std::max(maxCol, col);
      }
    EXPECT_EQ(maxRow, 3);
    EXPECT_EQ(maxCol, lastCol);
    // The bounds are plain numbers: "60.00", not "- 60.00".
    EXPECT_EQ(d->grid().shownText(1, 1, 1), "40.01");
    EXPECT_EQ(d->grid().shownText(1, 1, 2), "60.00");
  }
}

// The design-parameters dialog refuses a new height of a chimney until the chimney dialog has
// been accepted; the report rebuilt then shows the diameters typed, with Fig. 6-21's Cf.
TEST(FromDesignParameters, ChimneyDialogLiftsTheRefusalOfANewHeight) {
  // The dialogs report to the program's state, as the design-parameters dialog reads it.
  test::DesignSession s(true);
  auto& wind = s.wind;
  auto& report = s.report;
  auto& state = s.state;
  auto& messages = s.messages;
  state.chimneyValuesStored = false;
  data::SetNamedInteger(*wind, "System", 2, messages);
  data::SetNamedInteger(*wind, "Structure", 0, messages);
  data::SetNamedInteger(*wind, "Table", 4, messages);
  data::SetNamedInteger(*wind, "Category", 1, messages);
  data::SetNamedInteger(*wind, "Interval", 4, messages);
  const auto form = s.loadForm();
  form->SetText(wind::Box::Height, "100");  // five intervals
  EXPECT_FALSE(form->Ok());
  EXPECT_EQ(messages.records.back().text,
            "Update the Force Pressure Coefficients for the new height");

  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<ChimneysDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    TypeColumn(*d, 3, {"100", "20", "4", "4", "4"});  // h/D 1, 5, 25
    QTest::mouseClick(d->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
  });
  EXPECT_TRUE(form->onTableProperties());
  EXPECT_TRUE(state.chimneyValuesStored);
  ASSERT_TRUE(form->Ok());
  ASSERT_GT(report.sheetCount(), 3);
  const auto start = report.nameRange("Start");
  // Fig. 6-21, square normal to the wind: 1.3 at h/D 1, 1.4 at 7 (5 lies between: 1.3667),
  // 2.0 at 25.
  // Cf stands in column K, after the diameter and D sqrt(qz).
  const double cf[] = {1.3, 1.3 + 0.1 * 4 / 6, 2.0};
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(report.value(start.sheet, start.row1 + i, 11).asNumber(), cf[i], 1e-9);
}

// Pictures of the five dialogs for the documentation; nothing is cut.
TEST(OtherStructuresDialogs, Screenshots) {
  Project p(100);
  Figure620Dialog f620(*p, p);
  OpenSignsDialog f621(*p, p);
  ChimneysDialog f619(*p, p);
  TrussedTowersDialog f622(*p, p);
  TableSpecialDialog special(*p, p);
  const std::pair<CoefficientDialog*, const char*> dialogs[] = {
      {&f620, "figure620_dialog.png"},
      {&f621, "figure621_dialog.png"},
      {&f619, "figure619_dialog.png"},
      {&f622, "figure622_dialog.png"},
      {&special, "user_coefficients_dialog.png"}};
  for (const auto& [d, file] : dialogs) test::Photograph(*d, file);
}
