// The components-and-cladding dialogs offscreen: what they show, the enabling rules (roof type,
// qi pair, parapet), OK with a failing box, OK storing, Cancel and the close box leaving the
// project as it was, the Fig. 6-16 range tolvane::ui::silentMessages(), and screenshots.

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
#include "program_dialogs_host.h"
#include "coefficients/gui/fig611_dialog.h"
#include "coefficients/gui/fig616_dialog.h"
#include "coefficients/gui/fig617_dialog.h"
#include "coefficients/gui/figure68comp_dialog.h"
#include "coefficients/gui/registration.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "report/report.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "ui/widgets/rule_line_edit.h"
#include "workbook/book.h"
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
using tolvane::test::Text;
using tolvane::test::Type;

// Every cell the cladding dialogs write.
std::string Snapshot(tolvane::workbook::Book& book) {
  std::string s;
  for (const char* name : {"Figure65AZone4",
                           "Figure65AZone5",
                           "Figure65BZone1",
                           "Figure65BZone2",
                           "Figure65BZone3",
                           "Figure65BAngle",
                           "Figure66Zone1",
                           "Figure66Angle",
                           "Figure67AZone1",
                           "Figure67AAngle",
                           "Figure67AZ2p",
                           "Figure67AZ3p",
                           "Figure67BZone1",
                           "Figure67BAngle",
                           "HasParapet",
                           "ParapetElevation",
                           "ParapetHeight",
                           "ParapetGCpi",
                           "Fig611Note5Applies",
                           "Fig611BZone4",
                           "Fig611BZone5",
                           "Figure68Zone1",
                           "Figure68Zone4",
                           "Figure68Angle",
                           "Fig68UseQi",
                           "Fig68Z",
                           "Table65",
                           "T65Ratio",
                           "T65UseQi",
                           "T65Z",
                           "DomeF",
                           "DomehD",
                           "DomeD"})
    s += std::string(name) + "=" +
         std::to_string(GetNamedSingle(book, name, tolvane::ui::silentMessages())) + ";";
  return s;
}

}  // namespace

TEST(Fig611Dialog, RoofTypesPrimesAndParapetEnabling) {
  Project p;
  SetNamedSingle(*p, "Figure67AZ2p", 30, p.messages);
  SetNamedSingle(*p, "Figure65BZone1", 11, p.messages);
  SetNamedInteger(*p, "HasParapet", 0, p.messages);
  Fig611Dialog dialog(*p, p, 5);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "External Pressure Coefficients, GCp, Fig. 6-11 Thru 6-15");
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option1_2")->isChecked());
  EXPECT_TRUE(Child(dialog, "Text7")->isEnabled());
  EXPECT_TRUE(Child(dialog, "Label14")->isEnabled());
  EXPECT_EQ(Text(dialog, "Text7"), "30.00");
  EXPECT_FALSE(Child(dialog, "Text9")->isEnabled());
  Click(dialog, "Check1");
  EXPECT_TRUE(Child(dialog, "Text9")->isEnabled());

  // Choosing the gabled type (also by its "and Stepped" label) shows its stored values.
  Type(dialog, "Text3", "77");
  QTest::mouseClick(Child<QLabel>(dialog, "Label13"), Qt::LeftButton);
  EXPECT_TRUE(Child<QRadioButton>(dialog, "Option1_0")->isChecked());
  EXPECT_EQ(Text(dialog, "Text3"), "11.00");
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Label15")->isEnabled());
  EXPECT_EQ(Text(dialog, "Text7"), "1.00");
  EXPECT_TRUE(Child(dialog, "Text9")->isEnabled()) << "the parapet stays as ticked";
}

TEST(Fig611Dialog, OkChecksThenStoresAndGivesTheFigureCode) {
  Project p;
  SetNamedSingle(*p, "Height", 30, p.messages);
  const std::string before = Snapshot(*p);
  int figure = 3;
  Fig611Dialog dialog(*p, p, figure);
  dialog.load();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  Click(dialog, "Option1_1");  // multispan
  Type(dialog, "Text6", "50");
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, "Text6"));
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(Snapshot(*p), before);

  Type(dialog, "Text6", "15");
  Type(dialog, "Text3", "25");
  Click(dialog, "Check1");
  Type(dialog, "Text9", "34");
  Click(dialog, "Option2_1");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.figureCode(), 4);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Figure66Angle", p.messages), 15);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Figure66Zone1", p.messages), 25);
  EXPECT_EQ(GetNamedInteger(*p, "HasParapet", p.messages), 1);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "ParapetElevation", p.messages), 34);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "ParapetHeight", p.messages), 4);
  EXPECT_EQ(GetNamedInteger(*p, "ParapetGCpi", p.messages), 1);
  EXPECT_EQ(GetNamedInteger(*p, "Fig611Note5Applies", p.messages), 0) << "15 degrees: no Note 5";
}

TEST(Fig617Dialog, QiByEnclosureAndTheParapetBoxes) {
  Project p;
  SetNamedSingle(*p, "Height", 100, p.messages);
  SetNamedInteger(*p, "Table64", 2, p.messages);
  SetNamedInteger(*p, "Fig68UseQi", 1, p.messages);
  SetNamedInteger(*p, "HasParapet", 0, p.messages);
  Fig617Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "External Pressure Coefficients, GCp, Fig. 6-17");
  EXPECT_FALSE(Child(dialog, "Option1_0")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Option2")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Text7")->isEnabled());
  EXPECT_EQ(GetNamedInteger(*p, "Fig68UseQi", p.messages), 1) << "nothing written before OK";
  EXPECT_FALSE(Child(dialog, "Text8")->isEnabled());
  EXPECT_FALSE(Child(dialog, "Text9")->isEnabled());
  Click(dialog, "Check1");
  EXPECT_TRUE(Child(dialog, "Text8")->isEnabled());
  EXPECT_TRUE(Child(dialog, "Text9")->isEnabled());
  Type(dialog, "Text9", "4.5");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(GetNamedInteger(*p, "Fig68UseQi", p.messages), 0);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "Fig68Z", p.messages), 100);
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "ParapetHeight", p.messages), 4.5f);

  // Partially enclosed: qz enables z.
  SetNamedInteger(*p, "Table64", 1, p.messages);
  Fig617Dialog again(*p, p);
  again.load();
  again.show();
  EXPECT_TRUE(Child<QRadioButton>(again, "Option1_0")->isChecked());
  Click(again, "Option2");
  EXPECT_TRUE(Child(again, "Text7")->isEnabled());
}

TEST(Figure68CompDialog, SharesTheGableCellsAndRefusesRatiosBeyond06) {
  Project p;
  SetNamedSingle(*p, "Figure65BZone1", 12, p.messages);
  Figure68CompDialog dialog(*p, p);
  dialog.load();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.windowTitle(), "Figure 6-8 Components and Cladding");
  EXPECT_EQ(Text(dialog, "Text4"), "12");
  Type(dialog, "Text1", "0.7");
  Click(dialog, "Command1");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Child(dialog, "Text1"));
  Type(dialog, "Text1", "0.25");
  Type(dialog, "Text4", "40");
  Click(dialog, "Option3_1");
  Click(dialog, "Command1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FLOAT_EQ(GetNamedSingle(*p, "T65Ratio", p.messages), 0.25f);
  EXPECT_EQ(GetNamedInteger(*p, "Table65", p.messages), 1);
  // The gabled-roof dialog shows the zone 1 area changed here.
  Fig611Dialog gable(*p, p, 3);
  gable.load();
  EXPECT_EQ(Text(gable, "Text3"), "40.00");
}

TEST(Fig616Dialog, RangeMessagesInOrderAndTheEnds) {
  struct Case {
    const char *f, *hD, *D;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"16", "0", "80", ""},
      {"40", "40", "80", ""},
      {"15.2", "10", "80", kDomeFDMessage},
      {"40.8", "10", "80", kDomeFDMessage},
      {"40.8", "60", "80", kDomeFDMessage},  // both out of range: f / D first
      {"20", "40.8", "80", kDomeHDMessage},
      {"20", "10", "0", "Valid"},  // D = 0: refused by its box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.f) + " " + c.hD + " " + c.D);
    Project p;
    const std::string before = Snapshot(*p);
    Fig616Dialog dialog(*p, p);
    dialog.load();
    dialog.show();
    Type(dialog, "Text1", c.f);
    Type(dialog, "Text2", c.hD);
    Type(dialog, "Text3", c.D);
    Click(dialog, "Command1");
    if (std::string(c.message).empty()) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_TRUE(p.messages.records.empty());
      EXPECT_FLOAT_EQ(GetNamedSingle(*p, "DomeD", p.messages), std::stof(c.D));
    } else {
      EXPECT_TRUE(dialog.isVisible());
      ASSERT_EQ(p.messages.records.size(), 1u);
      EXPECT_NE(p.messages.records[0].text.find(c.message), std::string::npos)
          << p.messages.records[0].text;
      if (std::string(c.message) != "Valid") {
        EXPECT_EQ(p.messages.records[0].title, "Error");
      }
      EXPECT_EQ(Snapshot(*p), before);
    }
  }
}

TEST(CladdingDialogs, CancelAndTheCloseBoxStoreNothing) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    Project p;
    SetNamedInteger(*p, "Table64", 2, p.messages);
    SetNamedInteger(*p, "Fig68UseQi", 1, p.messages);
    SetNamedInteger(*p, "T65UseQi", 1, p.messages);
    const std::string before = Snapshot(*p);
    auto finish = [&](QDialog& d) {
      if (closeBox)
        d.close();
      else
        Click(d, "Command2");
      EXPECT_FALSE(d.isVisible());
      EXPECT_NE(d.result(), QDialog::Accepted);
    };
    {
      Fig611Dialog d(*p, p, 3);
      d.load();
      d.show();
      Click(d, "Option1_2");
      Type(d, "Text3", "45");
      Click(d, "Check1");
      finish(d);
    }
    {
      Fig617Dialog d(*p, p);
      d.load();
      d.show();
      Type(d, "Text6", "12");
      finish(d);
    }
    {
      Figure68CompDialog d(*p, p);
      d.load();
      d.show();
      Type(d, "Text1", "0.5");
      finish(d);
    }
    {
      Fig616Dialog d(*p, p);
      d.load();
      d.show();
      Type(d, "Text1", "30");
      finish(d);
    }
    EXPECT_EQ(Snapshot(*p), before);
  }
}

// Pictures of the four dialogs for the documentation; nothing is cut.
TEST(CladdingDialogs, Screenshots) {
  Project p;
  SetNamedInteger(*p, "HasParapet", 1, p.messages);
  SetNamedInteger(*p, "Table64", 1, p.messages);
  Fig611Dialog fig611(*p, p, 5);
  Fig617Dialog fig617(*p, p);
  Figure68CompDialog arched(*p, p);
  Fig616Dialog domed(*p, p);
  const std::pair<CoefficientDialog*, const char*> dialogs[] = {
      {&fig611, "fig611_dialog.png"},
      {&fig617, "fig617_dialog.png"},
      {&arched, "figure68comp_dialog.png"},
      {&domed, "fig616_dialog.png"}};
  for (const auto& [d, file] : dialogs) tolvane::test::Photograph(*d, file);
}

// Reached from the design-parameters dialog's "Properties...": the roof type chosen in Fig611
// becomes the design figure, and the report rebuilt at OK is that figure's.
TEST(CladdingDialogs, Fig611FromPropertiesSetsTheFigureOfTheRoofTypeChosen) {
  tolvane::test::DesignSession s;
  SetNamedInteger(*s.wind, "System", 1, tolvane::ui::silentMessages());
  SetNamedInteger(*s.wind, "Structure", 0, s.messages);
  SetNamedSingle(*s.wind, "Height", 30, s.messages);
  SetNamedInteger(*s.wind, "HasParapet", 0, s.messages);
  const auto form = s.loadForm();
  form->selectFigureItem(1);  // multispan gabled roofs
  ASSERT_EQ(form->Figure, 4);
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<Fig611Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Child<QRadioButton>(*d, "Option1_1")->isChecked());
    Click(*d, "Option1_2");  // monoslope
    Type(*d, "Text6", "5");
    Click(*d, "Command1");
  });
  EXPECT_TRUE(form->onFigureProperties());
  EXPECT_TRUE(s.state.reportOutOfDate);
  EXPECT_EQ(form->Figure, 5);
  EXPECT_FLOAT_EQ(GetNamedSingle(*s.wind, "Figure67AAngle", s.messages), 5);
  ASSERT_TRUE(form->Ok());
  ASSERT_EQ(s.report.sheetCount(), 3)
      << (s.messages.records.empty() ? "" : s.messages.records[0].text);
  EXPECT_EQ(s.report.value(3, 8, 2).toString(), "External Pressure Coefficient, GCp, Figure 6-14");
}
