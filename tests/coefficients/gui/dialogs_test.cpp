// The Fig. 6-6 and Fig. 6-10 dialogs offscreen: what they show, the enabling rules, OK with a
// failing box, OK, Cancel and the close box against the project data, the sliders, the "Wall
// Geometry..." button, the grid's edit menu, and screenshots.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../coefficient_project.h"
#include "dialog_driver.h"
#include "coefficients/gui/fig610_dialog.h"
#include "coefficients/gui/fig66_dialog.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "ui/messages.h"
#include "ui/widgets/rule_line_edit.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "ui/services.h"

using namespace tolvane::coefficients;
using tolvane::data::GetNamedInteger;
using tolvane::data::GetNamedSingle;
using tolvane::data::SetNamedInteger;
using tolvane::data::SetNamedSingle;
using tolvane::ui::RuleLineEdit;

namespace {

using Project = tolvane::test::CoefficientProject;
using tolvane::test::Child;
using tolvane::test::Click;
using tolvane::test::Type;

// Reads ten named cells, flags included, as singles and joins them as "name=value;" pairs, so two
// snapshots compare equal only if none of them changed. Reads report to silentMessages rather than
// the project's recorded messages, so taking a snapshot never adds to the records the tests count.
std::string Snapshot(tolvane::workbook::Book& book) {
  std::string s;
  for (const char* name :
       {"Figure63LB", "Figure63WinAng", "Figure63LeeAng", "Figure63HL", "Figure63Area",
        "Fig63UseQi", "Fig63Z", "HasParapet", "ParapetElevation", "Figure64Angle"})
    s += std::string(name) + "=" +
         std::to_string(GetNamedSingle(book, name, tolvane::ui::silentMessages())) + ";";
  return s;
}

}  // namespace

// Table64 2 is the enclosed case and Fig63UseQi 1 the qi choice. The second half switches to
// Table64 1 with the flag 0 to reach the partially enclosed case.
TEST(Fig66Dialog, ShowsTheProjectAndEnablesByEnclosureAndParapet) {
  Project p;
  SetNamedInteger(*p, "Table64", 2, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 1, p.messages);
  SetNamedSingle(*p, "Fig63Z", 0, p.messages);
  SetNamedInteger(*p, "HasParapet", 0, p.messages);
  // The book and the project acting as host are passed separately. load fills the boxes from the
  // book, and nothing is written back until OK.
  Fig66Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "External Pressure Coefficients, Cp, Fig.6-6");
  // Each box formats by its own rule: Text1 shows three decimals, Text2 two. The slider shows the
  // whole-number part of Text2, so "23.00" gives 23.
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text1")->text(), "1.000");
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text2")->text(), "23.00");
  EXPECT_EQ(Child<QSlider>(dialog, "Slider1")->value(), 23);
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text4")->text(), "150.00");
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text5")->text(), "0.000");
  // Enclosed: both options and z disabled, z at the mean roof height; nothing written yet.
  EXPECT_FALSE(Child(dialog, "Option1")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Option2")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Text6")->isEnabled());
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text6")->text(), "60");
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 1);
  // The parapet box enables its elevation box.
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text7")->text(), "62");
  // Ticking twice checks that the elevation box follows the tick both ways, not only on the first
  // change.
  Click(dialog, "Check1");
  EXPECT_TRUE(Child(dialog, "Text7")->isEnabled());
  Click(dialog, "Check1");
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());

  // Partially enclosed: the options work and qz enables z.
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 0, p.messages);
  // Calling load again on the same dialog re-reads the book, so the new Table64 and flag take
  // effect without building a new dialog.
  dialog.load();
  EXPECT_TRUE(Child(dialog, "Option1")->isEnabled());
  // A stored flag of 0 loads as Option1 with z disabled. Option2 enables z and Option1 disables it
  // again.
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option1")->isChecked());
  EXPECT_FALSE(Child(dialog, "Text6")->isEnabled());
  Click(dialog, "Option2");
  EXPECT_TRUE(Child(dialog, "Text6")->isEnabled());
  Click(dialog, "Option1");
  EXPECT_FALSE(Child(dialog, "Text6")->isEnabled());
}

TEST(Fig66Dialog, OkChecksKeepsTheFocusInTheFailingBoxThenStores) {
  Project p;
  Fig66Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  // QApplication::focusWidget reports the focus of the active window only, so the dialog is made
  // active for the focus check below to mean anything.
  QApplication::setActiveWindow(&dialog);
  const std::string before = Snapshot(*p);
  // Text2 is typed before Text1, so the failing box is not the last one touched. The focus check
  // therefore shows that OK moves the focus back to it.
  Type(dialog, "Text2", "95");
  Type(dialog, "Text1", "3");
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  // A result of 0 is neither Accepted nor Rejected: the dialog stays open, waiting for a corrected
  // entry.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, "Text2"));
  // Exactly one message is expected, naming the failing box, its text and the valid range of 0 to
  // 90.
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].text,
            "Windward: 95 is out of range.\nValid values are numbers from 0.000 to 90.000");
  // The valid 3 typed into Text1 is not stored either. While any box fails, OK writes nothing.
  EXPECT_EQ(Snapshot(*p), before);

  // The box selects its whole text on focus; the corrected value is stored at the next OK.
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text2")->selectedText(), "95");
  Type(dialog, "Text2", "32.5");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Exact float comparisons hold here because 32.5 and 3.0 are exactly representable.
  EXPECT_EQ(GetNamedSingle(*p, "Figure63WinAng", p.messages), 32.5f);
  EXPECT_EQ(GetNamedSingle(*p, "Figure63LB", p.messages), 3.0f);
  // projectSession is process-wide state. An accepted OK marks the report out of date and the
  // project modified.
  const auto& state = tolvane::data::projectSession();
  EXPECT_TRUE(state.reportOutOfDate);
  EXPECT_TRUE(state.projectModified);
}

TEST(CoefficientDialogs, CancelAndTheCloseBoxStoreNothing) {
  // The same edits are discarded once through Cancel and once through the close box. SCOPED_TRACE
  // names the pass in any failure.
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    Project p;
    SetNamedInteger(*p, "Table64", 2, p.messages);
    SetNamedInteger(*p, "Fig63UseQi", 1, p.messages);
    const std::string before = Snapshot(*p);
    {
      Fig66Dialog dialog(*p, p);
      dialog.load();
      dialog.show();
      Type(dialog, "Text3", "45");
      Click(dialog, "Check1");
      if (closeBox)
        dialog.close();
      else
        Click(dialog, "Command2");
      EXPECT_FALSE(dialog.isVisible());
      // The close box and Cancel may leave different results, so the test only requires that the
      // result is not Accepted.
      EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    {
      Fig610Dialog dialog(*p, p);
      dialog.load();
      dialog.show();
      Type(dialog, "Text1", "45");
      if (closeBox)
        dialog.close();
      else
        Click(dialog, "Command2");
      EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(tolvane::data::projectSession().reportOutOfDate);
    // Fig66's typed leeward angle and parapet tick, and Fig610's typed angle, all leave the ten
    // cells as they were.
    EXPECT_EQ(Snapshot(*p), before);  // the qi flag loaded as 0 is not written either
  }
}

// ShowFig610 and ShowFig66 run the dialog modally. A zero-delay timer fires inside the modal loop,
// finds the dialog as the active modal widget, drives it and closes it, so the call can return.
// The return value is true only for OK.
TEST(CoefficientDialogs, RunLoadsAfreshEachTimeAndOkAfterCancelStores) {
  Project p;
  SetNamedSingle(*p, "Figure64Angle", 23, p.messages);
  // First opening: typed, then cancelled.
  QTimer::singleShot(0, [] {
    // qobject_cast yields null if the modal widget is not a Fig610Dialog. ASSERT_NE inside a
    // lambda returns only from the lambda.
    auto* d = qobject_cast<Fig610Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Type(*d, "Text1", "40");
    Click(*d, "Command2");
  });
  // The cancelled 40 must leave Figure64Angle at 23.
  EXPECT_FALSE(ShowFig610(*p, nullptr, p));
  EXPECT_EQ(GetNamedSingle(*p, "Figure64Angle", p.messages), 23);
  // Second opening shows the project's value again, and OK stores.
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* d = qobject_cast<Fig610Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // The box text is read before typing, so the test sees what the second load showed: the stored
    // "23.00", not the cancelled "40".
    shown = Child<RuleLineEdit>(*d, "Text1")->text();
    Type(*d, "Text1", "37.5");
    Click(*d, "Command1");
  });
  EXPECT_TRUE(ShowFig610(*p, nullptr, p));
  EXPECT_EQ(shown, "23.00");
  EXPECT_EQ(GetNamedSingle(*p, "Figure64Angle", p.messages), 37.5f);

  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<Fig66Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Type(*d, "Text4", "300");
    Click(*d, "Command1");
  });
  // The same modal path through Fig66 stores Text4 into Figure63Area.
  EXPECT_TRUE(ShowFig66(*p, nullptr, p));
  EXPECT_EQ(GetNamedSingle(*p, "Figure63Area", p.messages), 300);
}

TEST(CoefficientDialogs, SlidersFollowTheirBoxesAndOnlyTheUserMovesTheBox) {
  Project p;
  Fig66Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  auto* leeward = Child<RuleLineEdit>(dialog, "Text3");
  auto* slider = Child<QSlider>(dialog, "Slider2");
  // The slider takes the whole-number part of the box, not the rounded value: 23.6 gives 23, not
  // 24.
  Type(dialog, "Text3", "23.6");
  EXPECT_EQ(slider->value(), 23);
  leeward->setText("-5");  // pasted whole (typed, the lone "-" reads 0 first)
  EXPECT_EQ(slider->value(), 23);
  // The user moving the slider writes "0.00"; the slider set by code leaves the box alone.
  slider->setSliderPosition(30);
  slider->triggerAction(QAbstractSlider::SliderMove);
  EXPECT_EQ(leeward->text(), "30.00");
  slider->setValue(10);
  EXPECT_EQ(leeward->text(), "30.00");

  // A second dialog on the same book checks Fig610's slider. Its maximum of 90 matches the end
  // label "90.0".
  Fig610Dialog low(*p, p);

  low.load();
  low.show();
  Type(low, "Text1", "12.8");
  EXPECT_EQ(Child<QSlider>(low, "Slider1")->value(), 12);
  EXPECT_EQ(Child<QSlider>(low, "Slider1")->maximum(), 90);
  EXPECT_EQ(Child<QLabel>(low, "lblSliderEnd")->text(), "90.0");
}

TEST(Fig610Dialog, ShowsAndStoresTheParapetEvenWhenCleared) {
  Project p;
  SetNamedInteger(*p, "HasParapet", 1, p.messages);
  SetNamedSingle(*p, "ParapetElevation", 62.5f, p.messages);
  Fig610Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "External Pressure Coefficient, GCpf, Fig. 6-10");
  EXPECT_TRUE(Child<QCheckBox>(dialog, "Check1")->isChecked());
  // The parapet elevation is shown with one decimal here, so 62.5 reads "62.5".
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text7")->text(), "62.5");
  Type(dialog, "Text7", "66");
  // The elevation is typed before the tick is removed. OK still stores that 66 while writing
  // HasParapet as 0.
  Click(dialog, "Check1");
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());
  Type(dialog, "Text1", "90");
  Click(dialog, "Command1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "ParapetElevation", p.messages), 66);
  EXPECT_EQ(GetNamedSingle(*p, "Figure64Angle", p.messages), 90);
}

TEST(Fig66Dialog, WallGeometryOpensTheGeometryDialogOverItAndKeepsTheFields) {
  Project p;
  // The project that opens the dialog, with the test project's messages: at first it has no
  // geometry dialog, then it opens one over the dialog.
  struct GeometryHost : tolvane::wind::DesignHost {
    explicit GeometryHost(Project& project) : project(project) {}
    tolvane::ui::Services services() const override { return project.services(); }
    tolvane::data::ProjectSession& projectState() override { return project.projectState(); }
    void showGeometry(QWidget* parent, int t) override {
      if (!opens) return DesignHost::showGeometry(parent, t);
      over = parent, tab = t;
    }
    Project& project;
    bool opens = false;
    int tab = 0;
    QWidget* over = nullptr;
  } host{p};
  Fig66Dialog dialog(*p, host);
  dialog.load();
  dialog.show();
  Type(dialog, "Text1", "2.5");
  // Not there yet: a message says so.
  Click(dialog, "cmdGeometry");
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].text, "The geometry dialog is not available yet.");
  host.opens = true;
  Click(dialog, "cmdGeometry");
  // The button asks for tab 1, with the Fig66 dialog itself as the parent.
  const int tab = host.tab;
  QWidget* over = host.over;
  EXPECT_EQ(tab, 1);
  EXPECT_EQ(over, &dialog);
  // Opening the geometry dialog does not reload this dialog, so the unsaved 2.5 stays in Text1.
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text1")->text(), "2.5");
}

TEST(GridEditMenu, CaptionsAndCommandsOnTheGridSelection) {
  tolvane::ui::RecordingMessages messages;
  tolvane::workbook::Book book("Grid", false);
  // Rows 1 to 3 get 10/20, 20/30 and 30/40 in columns 1 and 2, and 1, 2, 3 in column 3.
  for (int r = 1; r <= 3; ++r) {
    book.setNumber(1, r, 1, r * 10.0);
    book.setNumber(1, r, 2, r * 10.0 + 10);
    book.setNumber(1, r, 3, r);
  }
  tolvane::workbook::view::GridView view;
  view.setBook(&book);
  // The view is given as the last argument, the menu's parent.
  QMenu* menu = GridEditMenu(&view, GridMenuCaptionsStandard(), 3, messages, &view);
  // A separator stands before Copy Down; the grid's keys are shown beside their commands.
  QStringList captions, names, keys;
  for (QAction* a : menu->actions()) {
    captions << (a->isSeparator() ? "-" : a->text());
    names << a->objectName();
    keys << a->shortcut().toString();
  }
  EXPECT_EQ(menu->objectName(), "mnuGrid");
  EXPECT_EQ(captions, (QStringList{"&Cut", "C&opy", "&Paste", "Cle&ar", "-", "Copy &Down"}));
  EXPECT_EQ(names, (QStringList{"mnuGridCut", "mnuGridCopy", "mnuGridPaste", "mnuGridClear", "",
                                "mnuGridFillDown"}));
  EXPECT_EQ(keys, (QStringList{"Ctrl+X", "Ctrl+C", "Ctrl+V", "Del", "", ""}));
  view.select(1, 1, 3, 3);
  // Index 5 is Copy Down because the separator takes index 4. Row 1's value 1 fills column 3 down,
  // so C3 becomes 1, while column 1 keeps its 30.
  menu->actions()[5]->trigger();  // copy down, never into the interval columns
  EXPECT_EQ(book.value(1, 3, 3).asNumber(), 1);
  EXPECT_EQ(book.value(1, 3, 1).asNumber(), 30);
  // The chimney captions give another object name and other captions and names, but the same
  // layout, with the separator again at index 4.
  QMenu* other = GridEditMenu(&view, ChimneysMenuCaptions(), 0, messages, &view);
  EXPECT_EQ(other->objectName(), "mnuEdit");
  EXPECT_EQ(other->actions()[0]->text(), "Cu&t");
  EXPECT_EQ(other->actions()[3]->objectName(), "mnuDelete");
  EXPECT_TRUE(other->actions()[4]->isSeparator());
  EXPECT_EQ(other->actions()[5]->text(), "Copy Do&wn");
  // Neither building the menus nor copying down posted any message.
  EXPECT_TRUE(messages.records.empty());
}

// Pictures of both dialogs for the documentation; nothing is cut.
TEST(CoefficientDialogs, Screenshots) {
  Project p;
  // HasParapet 1 ticks the parapet box in both pictures, so the elevation box shows enabled.
  SetNamedInteger(*p, "HasParapet", 1, p.messages);
  Fig66Dialog fig66(*p, p);
  tolvane::test::Photograph(fig66, "fig66_dialog.png");
  Fig610Dialog fig610(*p, p);
  tolvane::test::Photograph(fig610, "fig610_dialog.png");
}
