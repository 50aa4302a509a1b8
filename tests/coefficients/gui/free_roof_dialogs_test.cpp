// The free-roof dialogs offscreen: what they show and enable, OK refused with its message, Cancel
// storing nothing and publishing nothing (a cancelled roof-type click never reaches the project),
// Fig619 on a free roof of all shapes, the zone width from the design dialog's typed dimensions,
// and screenshots.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../coefficient_project.h"
#include "dialog_driver.h"
#include "coefficients/gui/free_roof_dialogs.h"
#include "coefficients/gui/registration.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "ui/widgets/rule_line_edit.h"
#include "report/report.h"
#include "program_dialogs_host.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane;
using namespace tolvane::coefficients;
using data::GetNamedInteger;
using data::GetNamedSingle;
using data::SetNamedInteger;
using data::SetNamedSingle;
using ui::RuleLineEdit;

using Project = test::CoefficientProject;
using test::Child;
using test::Click;
using test::Type;

// Roof type 4 loads as the free roof, the only choice that enables the Note 5 box.
TEST(Figure618Dialog, ShowsTheProjectAndEnablesNote5OnlyForTheFreeRoof) {
  Project p;
  SetNamedSingle(*p, "Table66Angle", 12.8f, p.messages);
  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  SetNamedInteger(*p, "Note5Applies", 1, p.messages);
  Figure618Dialog dialog(*p, p, 10, 100);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(),
            "Net Pressure Coefficients for Free Roofs..., Cn, Figures 6-18A-D");
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "RoofAngleEditBox")->text(), "12.80");
  // The slider takes the whole-number part of 12.80.
  EXPECT_EQ(Child<QSlider>(dialog, "RoofAngleSlider")->value(), 12);
  EXPECT_TRUE(Child<QRadioButton>(dialog, "FreeRadioButton")->isChecked());
  auto* note5 = Child<QCheckBox>(dialog, "Note5CheckBox");
  EXPECT_TRUE(note5->isEnabled());
  EXPECT_TRUE(note5->isChecked());
  Click(dialog, "PitchedRadioButton");
  EXPECT_FALSE(note5->isEnabled());
  EXPECT_TRUE(note5->isChecked()) << "disabling keeps the tick";
  // Nothing reaches the project or the program's free-roof choice before OK.
  EXPECT_EQ(data::projectSession().freeRoofType, 1);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 4);
  // Each button is looked up by name.
  for (const char* name : {"OKButton", "CancelButton", "HelpButton"}) Child(dialog, name);
}

TEST(Figure618Dialog, OkRefusedStaysOpenThenCancelStoresAndPublishesNothing) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    Project p;
    SetNamedInteger(*p, "Table66RoofType", 1, p.messages);
    Figure618Dialog dialog(*p, p, 30, 60);
    dialog.load();
    dialog.show();
    // An angle of 5 with the troughed roof is refused with kPitchedAngleMessage, and the dialog
    // stays open.
    Type(dialog, "RoofAngleEditBox", "5");
    Click(dialog, "TroughedRadioButton");
    Click(dialog, "OKButton");
    ASSERT_EQ(p.messages.records.size(), 1u);
    EXPECT_EQ(p.messages.records[0].text, kPitchedAngleMessage);
    EXPECT_TRUE(dialog.isVisible());
    if (closeBox)
      dialog.close();
    else
      Click(dialog, "CancelButton");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(data::projectSession().freeRoofType, 1);
    EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 1);
    // Neither the refused OK nor the cancel writes: the angle keeps the 10 the project held before
    // the dialog.
    EXPECT_EQ(GetNamedSingle(*p, "Table66Angle", p.messages), 10.0f);
  }
  // OK with a valid choice stores and publishes it.
  Project p;
  Figure618Dialog dialog(*p, p, 30, 60);
  dialog.load();
  dialog.show();
  Type(dialog, "RoofAngleEditBox", "15");
  Click(dialog, "TroughedRadioButton");
  Click(dialog, "OKButton");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The troughed choice is stored as 3, both in the project cell and in the session.
  EXPECT_EQ(data::projectSession().freeRoofType, 3);
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 3);
  EXPECT_EQ(GetNamedSingle(*p, "Table66Angle", p.messages), 15.0f);
}

TEST(Figure619Dialog, AFreeRoofShowsAsMonoslopeAndStaysFreeUnlessAccepted) {
  Project p;
  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  data::projectSession().freeRoofType = 4;
  {
    // The 4.8 passed in is shown as dimension a, disabled. The stored free roof, type 4, is shown
    // as monoslope.
    Figure619Dialog dialog(*p, p, 4.8f);
    dialog.load();
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(),
              "Net Pressure Coefficients for Free Roofs..., Cn, Figures 6-19A-C");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "MonoslopeRadioButton")->isChecked());
    auto* a = Child<RuleLineEdit>(dialog, "Dimension_a_EditBox");
    EXPECT_EQ(a->text(), "4.80");
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(Child<QLabel>(dialog, "RoofAngleUpperValueStaticText")->text(), "45");
    Type(dialog, "Zone1EditBox", "0");
    Click(dialog, "OKButton");
    // A zone area of 0 is refused, and Cancel then drops the typed 50, so Zone1Area keeps 10.
    EXPECT_TRUE(dialog.isVisible()) << "a zone area of 0 keeps the dialog open";
    Type(dialog, "Zone1EditBox", "50");
    Click(dialog, "CancelButton");
  }
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 4);
  EXPECT_EQ(data::projectSession().freeRoofType, 4);
  EXPECT_EQ(GetNamedSingle(*p, "Zone1Area", p.messages), 10.0f);
  // Accepted, the monoslope choice is the project's.
  Figure619Dialog dialog(*p, p, 4.8f);
  dialog.load();
  dialog.show();
  // Accepting without any click stores the monoslope choice as 1 in both places, and stores
  // dimension a as 4.8.
  Click(dialog, "OKButton");
  EXPECT_EQ(GetNamedInteger(*p, "Table66RoofType", p.messages), 1);
  EXPECT_EQ(data::projectSession().freeRoofType, 1);
  EXPECT_EQ(GetNamedSingle(*p, "Dimension_a", p.messages), 4.8f);
}

// From the design dialog: Fig619 takes a from the width, depth and height as typed there, and a
// roof-type click in a cancelled Figure618 is not written back by the design dialog's OK.
TEST(Figure619Dialog, FromTheDesignDialogWithTheTypedDimensions) {
  test::DesignSession s;
  auto& wind = s.wind;
  auto& global = data::projectSession();
  // The process-wide session and the design session's state both start at roof type 1, so a change
  // in either would show.
  global.freeRoofType = s.state.freeRoofType = 1;
  SetNamedInteger(*wind, "System", 2, tolvane::ui::silentMessages());
  SetNamedInteger(*wind, "Table", 2, s.messages);
  SetNamedSingle(*wind, "Height", 12, s.messages);
  // Width and depth are typed into the form but not stored, so Fig619 must take a from the form's
  // boxes.
  const auto form = s.loadForm();
  form->SetText(wind::Box::Width, "100");
  form->SetText(wind::Box::Depth, "60");
  form->selectTableItem(1);
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* d = qobject_cast<Figure619Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shown = d->findChild<RuleLineEdit*>("Dimension_a_EditBox")->text();
    Click(*d, "PitchedRadioButton");
    Click(*d, "CancelButton");
  });
  // onTableProperties opens Figure619 modally, and the timer above drives it.
  form->onTableProperties();
  // W = 100, D = 60, h = 12: min(6, 4.8) = 4.8, above 2.4 and 3.
  EXPECT_EQ(shown, "4.80");
  // The Pitched click was cancelled, so the session keeps 1, and the design OK writes 1 back.
  EXPECT_EQ(global.freeRoofType, 1);
  ASSERT_TRUE(form->Ok());
  EXPECT_EQ(GetNamedInteger(*wind, "Table66RoofType", s.messages), 1);
}

TEST(FreeRoofDialogs, Screenshots) {
  Project p;
  SetNamedInteger(*p, "Table66RoofType", 4, p.messages);
  SetNamedInteger(*p, "Note5Applies", 1, p.messages);
  SetNamedSingle(*p, "Table66Angle", 3, p.messages);
  // Roof type 4 with Note 5 ticked shows the note box enabled and ticked in the Figure618 picture.
  Figure618Dialog fig618(*p, p, 10, 100);
  test::Photograph(fig618, "figure618_dialog.png");
  Figure619Dialog fig619(*p, p, 4.8f);
  test::Photograph(fig619, "fig619_dialog.png");
}
