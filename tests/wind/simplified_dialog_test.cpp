// Offscreen tests of the simplified-procedure dialog and its effective-area dialog: names and
// captions, the main window's command and toolbar button, the topography hand-off through the
// real design-parameters dialog, and (with TOLVANE_SCREENSHOT_DIR set) pictures of both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../app/gui_app.h"
#include "../app/program_window.h"
#include "app/main_window.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/gui/simplified_dialog.h"
#include "wind/gui/wind_prop_dialog.h"
#include "wind/design_host.h"
#include "wind/wind_prop_texts.h"

namespace tolvane::wind {
namespace {

// The program's project data and report, as start-up binds them.
struct Program : testing::Test {
  ui::RecordingMessages messages;
  // The project and its main window; the books are the project's.
  std::unique_ptr<test::ProgramWindow> program;
  workbook::Book* wind = nullptr;
  workbook::Book* report = nullptr;
  // The project the dialogs report to: the program's state, the messages recorded.
  struct Host : DesignHost {
    explicit Host(ui::RecordingMessages& m) : messages(m) {}
    ui::Services services() const override {
      return {messages, ui::noStatus(), ui::cancelledFileDialogs()};
    }
    data::ProjectSession& projectState() override { return data::projectSession(); }
    ui::RecordingMessages& messages;
  } host{messages};

  void SetUp() override {
    test::guiApp();
    data::ResetProjectGlobals(data::projectSession());
    program = std::make_unique<test::ProgramWindow>(messages);
    wind = &program->wind();
    report = &program->report();
    data::SetNamedSingle(*wind, "Height", 30, messages);
  }
  void TearDown() override {
    delete frmSimplified();
    delete frmWindProp();
    program.reset();
  }
  double number(const char* name) { return data::GetNamedSingle(*wind, name, messages); }
  std::string reportTitle() { return report->value(1, 8, 2).toString(); }

  static void saveShot(QWidget* w, const char* file) {
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("TOLVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      QDir().mkpath(QString::fromLocal8Bit(dir));
      image.save(QString::fromLocal8Bit(dir) + "/" + file);
    }
  }
};

TEST_F(Program, ControlsCarryTheirNamesCaptionsAndRules) {
  data::SetNamedInteger(*wind, "System", 1, messages);
  SimplifiedDialog dialog(*wind, host);
  dialog.load();
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "frmSimplified");
  EXPECT_EQ(dialog.windowTitle(), "Simplified Procedure- Design Parameters");
  const std::pair<const char*, const char*> captions[] = {
      {"System_0", "Main Wind-Force System"},
      {"System_1", "Components And Cladding"},
      {"Option3_0", "I"},
      {"Option3_3", "IV"},
      {"Option4_1", "B"},
      {"Option4_3", "D"},
      {"Check1", "Hurricane Prone Region with V >100"},
      {"Command4", "&View map..."},
      {"AreaButton", "Define Areas..."},
      {"TopographyButton", "Topography..."},
      {"Command1", "OK"},
      {"Command2", "Cancel"},
      {"Command3", "Help"},
      {"SFText", "Effective wind area (sq ft) must be defined for each zone per Figure 6-3"}};
  for (const auto& [name, caption] : captions) {
    auto* w = dialog.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    EXPECT_EQ(text.toStdString(), caption) << name;
  }
  for (SimplifiedBox b : kSimplifiedBoxes)
    EXPECT_EQ(dialog.box(b)->rules().toStdString(), SimplifiedBoxRules(b));
  EXPECT_EQ(dialog.slider()->maximum(), 45);
  // Components and cladding: the area label shows and the button is enabled; MWFRS hides them.
  EXPECT_TRUE(dialog.findChild<QLabel*>("SFText")->isVisible());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("AreaButton")->isEnabled());
  dialog.findChild<QRadioButton*>("System_0")->click();
  EXPECT_FALSE(dialog.findChild<QLabel*>("SFText")->isVisible());
  EXPECT_FALSE(dialog.findChild<QPushButton*>("AreaButton")->isEnabled());
  // The slider writes the box; the box moves the slider.
  dialog.slider()->setValue(33);
  EXPECT_EQ(dialog.box(SimplifiedBox::RoofAngle)->text(), "33.00");
  dialog.box(SimplifiedBox::RoofAngle)->setText("12.5");
  emit dialog.box(SimplifiedBox::RoofAngle)->textEdited("12.5");
  EXPECT_EQ(dialog.slider()->value(), 12);
  dialog.findChild<QRadioButton*>("System_1")->click();
  saveShot(&dialog, "frmSimplified.png");

  WindAreasDialog areas(*wind, host);
  areas.load();
  areas.show();
  EXPECT_EQ(areas.objectName(), "WindAreasFrm");
  EXPECT_EQ(areas.windowTitle(), "Effective Wind Areas");
  for (int zone = 1; zone <= 5; ++zone) {
    ASSERT_NE(areas.box(zone), nullptr);
    EXPECT_EQ(areas.box(zone)->objectName().toStdString(), WindAreasForm::BoxName(zone));
    EXPECT_EQ(areas.box(zone)->rules().toStdString(), WindAreasForm::BoxRules(zone));
  }
  saveShot(&areas, "WindAreasFrm.png");
}

TEST_F(Program, DefineAreasOkStoresAndAWrongAreaKeepsItOpen) {
  data::SetNamedInteger(*wind, "System", 1, messages);
  SimplifiedDialog dialog(*wind, host);
  dialog.load();
  dialog.show();
  int attempts = 0;
  QTimer::singleShot(0, [&] {
    auto* areas = QApplication::activeModalWidget();
    ASSERT_NE(areas, nullptr);
    ASSERT_EQ(areas->objectName(), "WindAreasFrm");
    auto* zone4 = areas->findChild<ui::RuleLineEdit*>("Text4");
    zone4->setText("600");
    emit zone4->textEdited("600");
    areas->findChild<QPushButton*>("Command1")->click();
    ++attempts;
    EXPECT_TRUE(areas->isVisible());  // 600 is beyond the wall table
    EXPECT_TRUE(zone4->hasFocus() || !QApplication::focusWidget());
    zone4->setText("400");
    emit zone4->textEdited("400");
    areas->findChild<QPushButton*>("Command1")->click();
  });
  dialog.findChild<QPushButton*>("AreaButton")->click();
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(number("Zone4Area"), 400);
  ASSERT_EQ(messages.records.size(), 1u);
}

// Topography... hands off to the design-parameters dialog on its Topography tab alone; its OK
// and then this dialog's OK leave the project on the simplified report with the new feature.
TEST_F(Program, TopographyHandOffThroughBothDialogs) {
  app::MainWindow& window = program->window;
  window.hooks().createReport();
  bool stripEnabled = true;
  int tab = -1;
  std::string tag;
  QTimer::singleShot(0, [&] {
    SimplifiedDialog* dialog = frmSimplified();
    ASSERT_NE(dialog, nullptr);
    dialog->box(SimplifiedBox::WindSpeed)->setText("120");
    emit dialog->box(SimplifiedBox::WindSpeed)->textEdited("120");
    QTimer::singleShot(0, [&] {
      WindPropDialog* design = frmWindProp();
      ASSERT_NE(design, nullptr);
      stripEnabled = design->findChild<QTabWidget*>("SStab1")->tabBar()->isEnabled();
      tab = design->findChild<QTabWidget*>("SStab1")->currentIndex();
      tag = design->form().Tag;
      design->findChild<QRadioButton*>("Option6_1")->click();
      design->findChild<QPushButton*>("Command1")->click();
    });
    dialog->findChild<QPushButton*>("TopographyButton")->click();
    EXPECT_EQ(number("B124"), 0);  // the design dialog's OK, not rebuilt yet
    dialog->findChild<QPushButton*>("Command1")->click();
  });
  window.runToolbarButton("Simplified");
  EXPECT_FALSE(stripEnabled);
  EXPECT_EQ(tab, kTabTopography);
  EXPECT_EQ(tag, texts::kHandOffTag);
  EXPECT_EQ(number("HillType"), 1);
  EXPECT_EQ(number("WindSpeed"), 120);
  EXPECT_EQ(number("B124"), 1);
  EXPECT_EQ(reportTitle(), "Simplified Procedure - Main Wind Force Resisting System");
  EXPECT_TRUE(data::projectSession().projectModified);
  EXPECT_TRUE(messages.records.empty()) << messages.records.front().text;
  // The next opening of the design-parameters dialog from the menu is an ordinary one, and its
  // OK brings the analytical report back.
  QTimer::singleShot(0, [&] {
    WindPropDialog* design = frmWindProp();
    stripEnabled = design->findChild<QTabWidget*>("SStab1")->tabBar()->isEnabled();
    tag = design->form().Tag;
    design->findChild<QPushButton*>("Command1")->click();
  });
  window.runCommand("mnuPropertiesEquation");
  EXPECT_TRUE(stripEnabled);
  EXPECT_TRUE(tag.empty());
  EXPECT_EQ(number("B124"), 0);
  EXPECT_EQ(reportTitle().rfind("Simplified", 0), std::string::npos) << reportTitle();
}

// Cancel in the design-parameters dialog of the hand-off, then Cancel here: nothing changed.
TEST_F(Program, HandOffCancelledInBothDialogsChangesNothing) {
  app::MainWindow& window = program->window;
  window.hooks().createReport();
  std::vector<std::string> before;
  for (int row = 1; row <= 220; ++row) before.push_back(wind->entryText(1, row, 2));
  const std::string title = reportTitle();
  QTimer::singleShot(0, [&] {
    SimplifiedDialog* dialog = frmSimplified();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QRadioButton*>("Option4_3")->click();
    EXPECT_EQ(window.statusPanel(4)->text().toStdString(), " Exposure = D");
    QTimer::singleShot(0, [&] {
      frmWindProp()->findChild<QRadioButton*>("Option6_0")->click();
      frmWindProp()->findChild<QPushButton*>("Command2")->click();
    });
    dialog->findChild<QPushButton*>("TopographyButton")->click();
    dialog->findChild<QPushButton*>("Command2")->click();
  });
  window.runCommand("mnuSimplified");
  std::vector<std::string> after;
  for (int row = 1; row <= 220; ++row) after.push_back(wind->entryText(1, row, 2));
  EXPECT_EQ(after, before);
  EXPECT_EQ(reportTitle(), title);
  EXPECT_EQ(window.statusPanel(4)->text().toStdString(), " Exposure = C");
}

// "View map..." opens the wind speed map the main window provides, over this dialog.
TEST_F(Program, ViewMapOpensTheMapViewer) {
  app::MainWindow& window = program->window;
  QString opened;
  QTimer::singleShot(0, [&] {
    SimplifiedDialog* dialog = frmSimplified();
    ASSERT_NE(dialog, nullptr);
    QTimer::singleShot(0, [&] {
      QWidget* map = QApplication::activeModalWidget();
      ASSERT_NE(map, nullptr);
      opened = map->objectName();
      map->close();
    });
    dialog->findChild<QPushButton*>("Command4")->click();
    dialog->findChild<QPushButton*>("Command2")->click();
  });
  window.runCommand("mnuSimplified");
  EXPECT_EQ(opened, "MapFrm");
  EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace tolvane::wind
