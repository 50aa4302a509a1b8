// The arched-roof (Figure68) and domed-roof (Figure67) MWFRS dialogs offscreen: what they show
// and enable, OK refused with its message and the dialog kept open, OK storing, opening from the
// design-parameters dialog, and screenshots.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "../coefficient_project.h"
#include "dialog_driver.h"
#include "coefficients/gui/curved_roof_dialogs.h"
#include "coefficients/gui/registration.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "ui/services.h"
#include "ui/widgets/rule_line_edit.h"
#include "program_dialogs_host.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"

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

TEST(Figure68Dialog, ShowsTheConditionAndStoresTheOneClicked) {
  Project p;
  SetNamedInteger(*p, "Table65", 1, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  SetNamedInteger(*p, "Fig63UseQi", 0, p.messages);
  Figure68Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.windowTitle(),
            " External Pressure Coefficients for Arched Roofs, Cp, Figure 6-8");
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option1_1")->isChecked());
  EXPECT_EQ(Child<RuleLineEdit>(dialog, "Text1")->text(), "0.23");
  // Partially enclosed: both qi options enabled, z only with qz.
  EXPECT_TRUE(Child(dialog, "Option3")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option3")->isChecked());
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());
  Click(dialog, "Option2");
  EXPECT_TRUE(Child(dialog, "Text7")->isEnabled());

  // A ratio beyond the figure keeps the dialog open with the focus in its box.
  Type(dialog, "Text1", "0.65");
  Click(dialog, "Option1_0");
  Type(dialog, "Text7", "35");
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, "Text1"));
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(
      p.messages.records[0].text,
      "Rise to span ratio: 0.65 is out of range.\nValid values are numbers from 0.000 to 0.600");
  EXPECT_EQ(GetNamedInteger(*p, "Table65", p.messages), 1);

  Type(dialog, "Text1", "0.3");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(GetNamedInteger(*p, "Table65", p.messages), 0);
  EXPECT_EQ(GetNamedSingle(*p, "Table65Ratio", p.messages), 0.3f);
  EXPECT_EQ(GetNamedInteger(*p, "Fig63UseQi", p.messages), 1);
  EXPECT_EQ(GetNamedSingle(*p, "Fig63Z", p.messages), 35.0f);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Figure67 opened by the design dialog's "Properties..." for domed roofs: an f/D below the
// figure's range is refused with its message and the dialog stays open; Cancel then stores
// nothing and the figure code stays as it was.
TEST(Figure67Dialog, FromTheDesignDialogRefusesARatioOutOfRange) {
  test::DesignSession s;
  auto& wind = s.wind;
  auto& messages = s.messages;
  SetNamedInteger(*wind, "System", 0, messages);
  SetNamedInteger(*wind, "Structure", 1, messages);
  SetNamedInteger(*wind, "Figure", 9, messages);
  const auto form = s.loadForm();
  bool refused = false, stayedOpen = false;
  QString title;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<Figure67Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    title = d->windowTitle();
    Type(*d, "Text1", "2");
    Click(*d, "Command1");
    refused = !messages.records.empty() &&
              messages.records.back().text == std::string(kDomeRatioLowMessage);
    stayedOpen = d->isVisible();
    Click(*d, "Command2");
  });
  EXPECT_FALSE(form->onFigureProperties());
  EXPECT_EQ(title, "External Pressure Coefficients, Cp, Figure 6-7");
  EXPECT_TRUE(refused);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(GetNamedSingle(*wind, "DomeF", messages), 20.0f);
}

// A dialog opened by a project shows its messages and sets its flags in that project, not in the
// process-wide ones.
TEST(Figure67Dialog, MessagesAndFlagsGoToTheProjectThatOpenedIt) {
  Project p;
  struct OwnProject : wind::DesignHost {
    data::ProjectSession state;
    ui::RecordingServices recorded;
    ui::Services services() const override {
      return const_cast<OwnProject&>(*this).recorded.services();
    }
    data::ProjectSession& projectState() override { return state; }
  } project;
  Figure67Dialog dialog(*p, project);
  dialog.load();
  dialog.show();
  Type(dialog, "Text1", "2");
  Click(dialog, "Command1");
  ASSERT_EQ(project.recorded.messages.records.size(), 1u);
  EXPECT_EQ(project.recorded.messages.records[0].text, kDomeRatioLowMessage);
  Type(dialog, "Text1", "20");
  Click(dialog, "Command1");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(project.state.projectModified);
  EXPECT_TRUE(project.state.reportOutOfDate);
  EXPECT_TRUE(p.messages.records.empty());
  EXPECT_FALSE(data::projectSession().reportOutOfDate);
}

TEST(CurvedRoofDialogs, Screenshots) {
  Project p;
  SetNamedInteger(*p, "Table64", 1, p.messages);
  Figure68Dialog arched(*p, p);
  test::Photograph(arched, "figure68_dialog.png");
  Figure67Dialog dome(*p, p);
  test::Photograph(dome, "figure67_dialog.png");
}
