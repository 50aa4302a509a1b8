// Offscreen tests of the design-parameters dialog: focus, the failing box of OK, the report
// after OK, and (with TOLVANE_SCREENSHOT_DIR set) a picture of each tab.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QGroupBox>
#include <QAbstractButton>
#include <QImage>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../app/gui_app.h"
#include "../app/program_window.h"
#include "app/main_window.h"
#include "app/project.h"
#include "report/report.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/gui/wind_prop_dialog.h"
#include "wind/wind_prop_texts.h"
#include "wind_form_fixture.h"
#include "ui/services.h"

namespace tolvane::wind {
namespace {

struct AppFirst {
  AppFirst() { test::guiApp(); }
};

struct Dialog : AppFirst, testing::Test {
  void SetUp() override { data::ResetProjectGlobals(data::projectSession()); }

  test::WindFormFixture f;
  WindPropDialog dialog{f.wind(), f};

  QTabWidget* tabs() { return dialog.findChild<QTabWidget*>("SStab1"); }
  QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  void showOn(int tab) {
    dialog.load(tab);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
};

TEST_F(Dialog, ControlsCarryTheirNamesAndCaptions) {
  showOn(0);
  EXPECT_EQ(dialog.windowTitle(), "Design Parameters");
  ASSERT_EQ(tabs()->count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(tabs()->tabText(i).toStdString(), texts::kTabCaptions[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tabs()->widget(i)->objectName(), QString("picTab_%1").arg(i));
  }
  for (int i = 0; i < kBoxCount; ++i) {
    const auto b = static_cast<Box>(i);
    auto* box = dialog.findChild<ui::RuleLineEdit*>(BoxName(b));
    ASSERT_NE(box, nullptr) << BoxName(b);
    // Each box carries the rule its OK check applies now, which its messages state.
    EXPECT_EQ(box->rules().toStdString(), dialog.form().RulesNow(b));
  }
  const char* names[] = {
      "Option1_0", "Option1_2", "Option2_2", "Option3_3",    "Option4_1", "Option4_3", "Option5_3",
      "Option6_4", "Option7_2", "Option8_1", "ChkHurricane", "Check2",    "Command1",  "Command2",
      "Command3",  "Command4",  "Command5",  "Command7",     "Command10", "List1",     "List2",
      "Label1",    "Label3",    "Label10",   "Label14",      "Label17",   "Label18",   "Frame9"};
  for (const char* name : names) EXPECT_NE(dialog.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(dialog.findChild<QRadioButton*>("Option1_1")->text(),
            "Enclosed and Partially Enclosed  Components && Cladding (6.5.12.4)");
  EXPECT_EQ(dialog.findChild<QPushButton*>("Command7")->text(), "&View map...");
  // The internal-pressure tab writes its signs and units as the report does.
  const std::pair<const char*, const char*> captions[] = {
      {"Label21", "+GCpi, -GCpi"}, {"Label15", "Aog (sq ft):"}, {"Label16", "Vi (cu ft):"}};
  for (const auto& [name, text] : captions) {
    auto* label = dialog.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text().toStdString(), text);
  }
}

TEST_F(Dialog, FocusSelectsTheWholeTextAndBringsItsTabForward) {
  showOn(kTabDesignEquation);
  // A box receiving the focus (as OK or an access key gives it) shows its own tab.
  for (Box b : {Box::Height, Box::WindSpeed, Box::HillX, Box::OpeningArea}) {
    tabs()->setCurrentIndex(kTabDesignEquation);
    ui::RuleLineEdit* box = dialog.box(b);
    QFocusEvent in(QEvent::FocusIn, Qt::ShortcutFocusReason);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(tabs()->currentIndex(), BoxTab(b)) << BoxName(b);
    EXPECT_EQ(box->selectedText(), box->text()) << BoxName(b);
  }
  // A click into a box on the tab in view selects its text too.
  tabs()->setCurrentIndex(kTabWindData);
  ui::RuleLineEdit* text7 = dialog.box(Box::Elevation);
  QTest::mouseClick(text7, Qt::LeftButton, {}, text7->rect().center());
  EXPECT_TRUE(text7->hasFocus());
  EXPECT_EQ(text7->selectedText(), "0.00");
}

TEST_F(Dialog, FailedRuleBringsItsTabForwardAndFocusesTheBox) {
  showOn(kTabWindData);
  ui::RuleLineEdit* text6 = dialog.box(Box::WindSpeed);
  text6->setFocus();
  QTest::keyClicks(text6, "600");
  EXPECT_EQ(f.status.panels[2], " V = 600.00 mph");
  tabs()->setCurrentIndex(kTabGustFactor);
  const auto before = f.sheet1();
  QTest::mouseClick(button("Command1"), Qt::LeftButton);
  ASSERT_EQ(f.messages.records.size(), 1u);
  EXPECT_EQ(f.messages.records[0].text,
            "Wind Speed (mph): 600 is out of range.\n"
            "Valid values are numbers greater than 0 and less or equal to 500.00");
  EXPECT_EQ(tabs()->currentIndex(), kTabWindData);
  EXPECT_TRUE(text6->hasFocus());
  EXPECT_EQ(text6->selectedText(), "600");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(f.sheet1(), before);
}

TEST_F(Dialog, OptionsAndListsDriveTheForm) {
  showOn(kTabDesignEquation);
  dialog.findChild<QRadioButton*>("Option1_1")->click();
  EXPECT_EQ(dialog.form().systemChoice(), 1);
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "p = qh[(GCp) - (GCpi)]");
  EXPECT_EQ(dialog.findChild<QRadioButton*>("Option2_0")->text(),
            "Low-Rise Buildings and Buildings with h <= 60 ft");
  tabs()->setCurrentIndex(kTabForceCoefficients);
  auto* list1 = dialog.findChild<QListWidget*>("List1");
  ASSERT_EQ(list1->count(), 4);
  EXPECT_EQ(list1->currentRow(), 0);
  list1->setCurrentRow(2);
  EXPECT_EQ(dialog.form().Figure, 5);
  EXPECT_EQ(dialog.findChild<QLabel*>("Label14")->text().toStdString(),
            "Buildings Components, Monoslope Roofs..., Figure 6-14");
  EXPECT_FALSE(dialog.findChild<QListWidget*>("List2")->isEnabled());
  // Gust options follow: components and cladding leave the combined method alone.
  tabs()->setCurrentIndex(kTabGustFactor);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("Option5_3")->isChecked());
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("Option5_0")->isEnabled());
}

TEST_F(Dialog, CloseBoxAndEscapeLeaveTheProjectAsLoaded) {
  const auto before = f.sheet1();
  showOn(kTabBuilding);
  dialog.box(Box::Height)->setFocus();
  QTest::keyClicks(dialog.box(Box::Height), "75");
  EXPECT_EQ(f.number("Height"), 75);
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.form().outcome(), Outcome::Closed);
  EXPECT_EQ(f.sheet1(), before);

  showOn(kTabBuilding);
  dialog.box(Box::Height)->setFocus();
  QTest::keyClicks(dialog.box(Box::Height), "80");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.form().outcome(), Outcome::Cancelled);
  EXPECT_EQ(f.sheet1(), before);
}

TEST_F(Dialog, HandOffShowsTheTopographyTabAloneAndStoresWithoutRebuilding) {
  f.set("B124", 1);
  bool stripEnabled = true;
  int tab = -1;
  std::string tag;
  int afterCtrlTab = -1;
  QTimer::singleShot(0, [&] {
    stripEnabled = tabs()->tabBar()->isEnabled();
    tab = tabs()->currentIndex();
    tag = dialog.form().Tag;
    // The keyboard cannot leave the one tab either.
    QTest::keyClick(tabs(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(tabs(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(tabs(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    afterCtrlTab = tabs()->currentIndex();
    dialog.findChild<QRadioButton*>("Option6_3")->click();
    button("Command1")->click();
  });
  EXPECT_EQ(dialog.showHandOff(), Outcome::Accepted);
  EXPECT_FALSE(stripEnabled);
  EXPECT_EQ(tab, kTabTopography);
  EXPECT_EQ(afterCtrlTab, kTabTopography);
  EXPECT_EQ(tag, texts::kHandOffTag);
  EXPECT_EQ(f.number("HillType"), 3);
  EXPECT_EQ(f.number("B124"), 0);
  EXPECT_EQ(f.rebuilds, 0);
  EXPECT_TRUE(dialog.form().Tag.empty());
  EXPECT_TRUE(tabs()->tabBar()->isEnabled() || !dialog.isVisible());
  // The next opening is an ordinary one.
  QTimer::singleShot(0, [&] {
    stripEnabled = tabs()->tabBar()->isEnabled();
    button("Command1")->click();
  });
  EXPECT_EQ(dialog.showOn(kTabWindData), Outcome::Accepted);
  EXPECT_TRUE(stripEnabled);
  EXPECT_EQ(f.rebuilds, 1);
}

// The running project the dialog reports its outcome to, with recorded messages and panels, and
// the dialog shown on a tab of it.
struct RunningProject : AppFirst {
  ui::RecordingServices services;
  app::Project project{services};
  workbook::Book* wind = &project.windBook();
  workbook::Book* report = &project.reportBook();
  data::ProjectSession& state = project.state();
  RunningProject() {
    data::ResetProjectGlobals(state);
    state.windBook = wind;
    state.reportBook = report;
  }
  void build() { report::CreateReport(*wind, *report, {project.services(), state}); }
  // The dialog on `tab`, shown and active.
  std::unique_ptr<WindPropDialog> show(int tab) {
    auto dialog = std::make_unique<WindPropDialog>(*wind, project);
    dialog->load(tab);
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
  }
};

// OK through the program's own report building and status bar.
TEST(DialogReport, OkRebuildsTheReportWithTheNewValues) {
  RunningProject running;
  workbook::Book* report = running.report;
  auto& status = running.services.status;
  auto& messages = running.services.messages;
  running.build();

  // The report's own cell of V (its velocity-pressure page).
  auto reportSpeed = [&] {
    const auto r = report->nameRange("WindSpeed");
    return r.sheet ? report->value(r.sheet, r.row1, r.col1) : workbook::Value();
  };
  ASSERT_TRUE(reportSpeed().isNumber());
  EXPECT_EQ(reportSpeed().asNumber(), 90);

  {
    const auto dialog = running.show(kTabWindData);
    ui::RuleLineEdit* text6 = dialog->box(Box::WindSpeed);
    text6->setFocus();
    QTest::keyClicks(text6, "115");
    EXPECT_EQ(status.panels[2], " V = 115.00 mph");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->form().outcome(), Outcome::Accepted);
  }
  EXPECT_TRUE(messages.records.empty());
  EXPECT_EQ(status.panels[2], " V = 115.00 mph ");
  ASSERT_TRUE(reportSpeed().isNumber());
  EXPECT_EQ(reportSpeed().asNumber(), 115);
  EXPECT_TRUE(running.state.projectModified);
}

// Height, Width and Depth shape the outline and the forces' areas whatever the gust method: they
// stay open for each method, and a width typed with G = 0.85 reaches the report's areas (the
// unconfirmed outline is the building's Width x Height rectangle).
TEST(DialogReport, DimensionsStayOpenForEveryGustMethodAndReachTheAreas) {
  RunningProject running;
  workbook::Book* wind = running.wind;
  workbook::Book* report = running.report;
  auto set = [&](const char* name, float v) {
    data::SetNamedSingle(*wind, name, v, tolvane::ui::silentMessages());
  };

  struct Method {
    int system, structure, gust;
  };
  const Method methods[] = {{0, 1, 0}, {0, 1, 1}, {0, 2, 2}, {0, 0, 3}, {1, 0, 3}};
  for (const Method& m : methods) {
    SCOPED_TRACE("gust method " + std::to_string(m.gust));
    set("System", m.system), set("Structure", m.structure), set("GustType", m.gust);
    WindPropDialog dialog(*wind, running.project);
    dialog.load(kTabBuilding);
    ASSERT_EQ(dialog.form().gustType(), m.gust);
    for (Box b : {Box::Height, Box::Width, Box::Depth})
      EXPECT_TRUE(dialog.box(b)->isEnabled()) << BoxName(b);
    EXPECT_EQ(dialog.box(Box::Frequency)->isEnabled(), m.gust == 2);
  }

  // A rigid building by G = 0.85, 60 ft high: 100 ft wide, then 120 ft typed in the dialog.
  set("System", 0), set("Structure", 1), set("GustType", 0);
  set("Height", 60), set("Width", 100), set("Depth", 80);
  running.build();
  auto totalArea = [&] {
    for (int s = 1; s <= report->sheetCount(); ++s)
      for (int r = 1; r <= report->lastUsedRow(s); ++r)
        if (report->value(s, r, 2) == workbook::Value("Total Area"))
          return report->value(s, r, 4).asNumber();
    return 0.0;
  };
  EXPECT_EQ(totalArea(), 6000);
  {
    const auto dialog = running.show(kTabBuilding);
    ui::RuleLineEdit* width = dialog->box(Box::Width);
    ASSERT_TRUE(width->isEnabled());
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "120");
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(dialog->form().outcome(), Outcome::Accepted);
  }
  EXPECT_EQ(data::GetNamedSingle(*wind, "Width", tolvane::ui::silentMessages()), 120.0f);
  EXPECT_EQ(totalArea(), 7200) << "120 ft x 60 ft";
}

// The main window's "Wind Data" command opens the kept dialog on its tab; OK rebuilds the
// report the window shows.
TEST(DialogReport, MainWindowCommandOpensTheDialogOnItsTab) {
  test::guiApp();
  auto& state = data::projectSession();
  data::ResetProjectGlobals(state);
  ui::RecordingMessages messages;
  {
    test::ProgramWindow program(messages, state);
    app::MainWindow& window = program.window;
    workbook::Book* wind = &program.wind();
    workbook::Book* report = &program.report();
    window.hooks().createReport();
    int shownTab = -1;
    QTimer::singleShot(0, [&] {
      WindPropDialog* dialog = frmWindProp();
      ASSERT_NE(dialog, nullptr);
      shownTab = dialog->findChild<QTabWidget*>("SStab1")->currentIndex();
      dialog->box(Box::WindSpeed)->setText("130");
      emit dialog->box(Box::WindSpeed)->textEdited("130");
      dialog->findChild<QPushButton*>("Command1")->click();
    });
    window.runCommand("mnuPropertiesWind");
    EXPECT_EQ(shownTab, kTabWindData);
    EXPECT_EQ(data::GetNamedSingle(*wind, "WindSpeed", messages), 130.0f);
    const auto r = report->nameRange("WindSpeed");
    ASSERT_NE(r.sheet, 0);
    EXPECT_EQ(report->value(r.sheet, r.row1, r.col1).asNumber(), 130);
    EXPECT_EQ(window.statusPanel(2)->text().toStdString(), " V = 130.00 mph ");
  }
  EXPECT_EQ(frmWindProp(), nullptr);  // went with its window
}

// The kept dialog reports each showing to the host that opened it, and holds none between
// showings: the next opener may be another project window, the last one may be gone.
TEST(KeptDialog, EachShowingReportsToItsOpenerAndHoldsNoHostBetween) {
  test::guiApp();
  test::WindFormFixture first;
  // A second opener of the same project.
  struct Opener : DesignHost {
    explicit Opener(data::ProjectSession& s) : state(s) {}
    data::ProjectSession& projectState() override { return state; }
    void rebuildReport() override { ++rebuilds; }
    data::ProjectSession& state;
    int rebuilds = 0;
  } second{first.state};
  auto okWhenShown = [] {
    QTimer::singleShot(0, [] { frmWindProp()->findChild<QPushButton*>("Command1")->click(); });
  };
  okWhenShown();
  EXPECT_EQ(ShowDesignParameters(first.wind(), kTabWindData, nullptr, first), Outcome::Accepted);
  EXPECT_EQ(first.rebuilds, 1);
  WindPropDialog* kept = frmWindProp();
  ASSERT_NE(kept, nullptr);
  EXPECT_THROW(kept->form().host(), std::logic_error);

  okWhenShown();
  EXPECT_EQ(ShowDesignParameters(first.wind(), kTabWindData, nullptr, second), Outcome::Accepted);
  EXPECT_EQ(frmWindProp(), kept);  // the same project data and state: the same dialog
  EXPECT_EQ(second.rebuilds, 1);
  EXPECT_EQ(first.rebuilds, 1);
  EXPECT_THROW(kept->form().host(), std::logic_error);
  delete kept;
}

// Pictures of the seven tabs for a person's eye: TOLVANE_SCREENSHOT_DIR=docs/screenshots.
TEST_F(Dialog, DisabledBoxesKeepTheirValuesLegible) {
  // A rigid building by the simplified gust factor: frequency and damping are disabled but still
  // show the project's values, which must be readable on their grey.
  f.set("System", 0);
  f.set("Structure", 1);
  f.set("GustType", 0);
  f.set("Width", 120);
  f.set("Depth", 80);
  f.set("Frequency", 1.5);
  showOn(kTabBuilding);
  // WCAG contrast ratio of two colours.
  auto luminance = [](QColor c) {
    auto lin = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  auto contrast = [&](QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  for (Box b : {Box::Frequency, Box::Damping}) {
    ui::RuleLineEdit* box = dialog.box(b);
    ASSERT_FALSE(box->isEnabled()) << BoxName(b);
    ASSERT_FALSE(box->text().isEmpty()) << BoxName(b);
    const QPalette& p = box->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0)) << BoxName(b);
    EXPECT_GE(contrast(p.color(QPalette::Disabled, QPalette::Text),
                       p.color(QPalette::Disabled, QPalette::Base)),
              4.5)
        << BoxName(b);
    // As drawn: the glyphs of the value stand out from the box's grey.
    const QImage image = box->grab().toImage();
    const QColor ground = image.pixelColor(image.width() - 6, image.height() / 2);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() / 2; ++x)
        best = std::max(best, contrast(image.pixelColor(x, y), ground));
    EXPECT_GE(best, 4.5) << BoxName(b) << " \"" << box->text().toStdString() << "\"";
  }
  // Enabled again, a box is white.
  f.set("Structure", 2);
  f.set("GustType", 2);
  dialog.load(kTabBuilding);
  EXPECT_TRUE(dialog.box(Box::Frequency)->isEnabled());
  EXPECT_EQ(dialog.box(Box::Frequency)->palette().color(QPalette::Active, QPalette::Base),
            QColor(Qt::white));
}

TEST_F(Dialog, EveryTabHasAnAccessKeyThatNoOtherControlInViewUses) {
  f.set("System", 0);
  f.set("Structure", 2);
  f.set("GustType", 2);
  showOn(kTabDesignEquation);
  // The access key of a caption: the letter after a single '&'.
  auto key = [](const QString& caption) -> QChar {
    for (int i = 0; i + 1 < caption.size(); ++i) {
      if (caption[i] != '&') continue;
      if (caption[i + 1] == '&') {
        ++i;
        continue;
      }
      return caption[i + 1].toLower();
    }
    return {};
  };
  for (int i = 0; i < tabs()->count(); ++i) {
    // The caption reads as before; only its access key is new.
    EXPECT_EQ(tabs()->tabText(i).remove('&').toStdString(),
              QString(texts::kTabCaptions[static_cast<std::size_t>(i)]).remove('&').toStdString());
    EXPECT_FALSE(key(tabs()->tabText(i)).isNull()) << tabs()->tabText(i).toStdString();
  }
  for (int page = 0; page < tabs()->count(); ++page) {
    tabs()->setCurrentIndex(page);
    QApplication::processEvents();
    std::map<QChar, QStringList> users;
    for (int i = 0; i < tabs()->count(); ++i)
      users[key(tabs()->tabText(i))] << "tab " + tabs()->tabText(i);
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&dialog)) continue;
      QString caption;
      if (auto* b = qobject_cast<QAbstractButton*>(w))
        caption = b->text();
      else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
        caption = l->text();
      else if (auto* g = qobject_cast<QGroupBox*>(w))
        caption = g->title();
      const QChar k = key(caption);
      if (!k.isNull()) users[k] << caption;
    }
    // (The internal-pressure page's own "Op&en buildings" and "&Enclosed Buildings" share
    // their 'e', as their captions always did; the tabs' keys must be their own.)
    for (int i = 0; i < tabs()->count(); ++i) {
      const QStringList& list = users[key(tabs()->tabText(i))];
      EXPECT_EQ(list.size(), 1) << "page " << page << ": '"
                                << QString(key(tabs()->tabText(i))).toStdString() << "' used by "
                                << list.join(" / ").toStdString();
    }
  }
  // Alt and the letter bring the tab forward.
  for (int i = tabs()->count() - 1; i >= 0; --i) {
    const QChar k = key(tabs()->tabText(i));
    QTest::keyClick(&dialog, static_cast<Qt::Key>(k.toUpper().unicode()), Qt::AltModifier);
    EXPECT_EQ(tabs()->currentIndex(), i) << "Alt+" << QString(k).toStdString();
  }
}

TEST_F(Dialog, ScreenshotOfEachTab) {
  f.set("System", 0);
  f.set("Structure", 2);
  f.set("GustType", 2);
  f.set("HillType", 0);
  f.set("B148", 1);
  f.setText("Aog", "1000");
  f.setText("Vi", "50000");
  showOn(kTabDesignEquation);
  const QByteArray dir = qgetenv("TOLVANE_SCREENSHOT_DIR");
  for (int i = 0; i < 7; ++i) {
    tabs()->setCurrentIndex(i);
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (!dir.isEmpty()) {
      QDir().mkpath(QString::fromLocal8Bit(dir));
      image.save(QString::fromLocal8Bit(dir) + QString("/frmWindProp_tab%1.png").arg(i));
    }
  }
}

}  // namespace
}  // namespace tolvane::wind
