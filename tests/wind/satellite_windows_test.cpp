// Offscreen tests of the small windows around the design parameters: units and minimum
// pressure through the main window's commands (the report rebuilt in place), the topography
// sketches, the basic wind speed map and the gust effect factor calculator; with
// TOLVANE_SCREENSHOT_DIR set, a picture of each.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "../app/gui_app.h"
#include "../app/program_window.h"
#include "app/main_window.h"
#include "app/report_area.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "ui/widgets/option_group.h"
#include "wind/gui/gust_calc_dialog.h"
#include "wind/gui/map_frm.h"
#include "wind/gui/units_dialogs.h"
#include "wind/design_host.h"
#include "workbook/view/grid_view.h"
#include "ui/services.h"

namespace tolvane::wind {
namespace {

void Save(QWidget* w, const char* name) {
  const QImage image = w->grab().toImage();
  EXPECT_FALSE(image.isNull()) << name;
  const QByteArray dir = qgetenv("TOLVANE_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  image.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// The whole text of the report, to look for unit labels.
std::string ReportText(const workbook::Book& report) {
  std::string all;
  for (int s = 1; s <= report.sheetCount(); ++s)
    all += report.rangeText(s, 1, 1, report.lastUsedRow(s), report.lastUsedCol(s));
  return all;
}

// A main window showing the report of a rigid building (Fig. 6-6) on the program's state.
struct MainWindowReport : testing::Test {
  MainWindowReport() { test::guiApp(); }
  void SetUp() override {
    data::ResetProjectGlobals(state);
    program = std::make_unique<test::ProgramWindow>(messages, state);
    window = &program->window;
    wind = &program->wind();
    report = &program->report();
    data::SetNamedSingle(*wind, "System", 0, messages);
    data::SetNamedSingle(*wind, "Structure", 1, messages);
    window->hooks().createReport();
    window->reportChanged();
    window->resize(900, 600);
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override { program.reset(); }
  QScrollBar* vertical() { return window->reportArea()->grid()->verticalScrollBar(); }
  // Runs a menu command whose modal dialog `act` handles.
  template <class Dialog>
  void run(const char* command, const char* dialogName, std::function<void(Dialog&)> act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->objectName(), dialogName);
      seen = true;
      act(*dialog);
    });
    window->runCommand(command);
    EXPECT_TRUE(seen) << command;
  }

  data::ProjectSession& state = data::projectSession();
  ui::RecordingMessages messages;
  // The project and its main window; the books are the project's.
  std::unique_ptr<test::ProgramWindow> program;
  app::MainWindow* window = nullptr;
  workbook::Book* wind = nullptr;
  workbook::Book* report = nullptr;
};

TEST_F(MainWindowReport, UnitsOkRebuildsInKsfAndKeepsThePlaceCancelStoresNothing) {
  // A later page, scrolled down: the place the user reads.
  report->setCurrentSheet(3);
  window->reportChanged();
  QApplication::processEvents();
  ASSERT_GT(vertical()->maximum(), 40);
  vertical()->setValue(40);

  run<UnitsDialog>("mnuPropertiesUnits", "Units", [&](UnitsDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Units");
    EXPECT_EQ(d.pressure()->value(), 0);
    Save(&d, "Units");
    d.findChild<QRadioButton*>("Option1_1")->click();
    d.findChild<QRadioButton*>("Option2_1")->click();
    d.okButton()->click();
  });
  EXPECT_EQ(data::GetNamedInteger(*wind, "Pressure", messages), 1);
  EXPECT_EQ(data::GetNamedInteger(*wind, "Force", messages), 1);
  EXPECT_EQ(data::GetNamedInteger(*wind, "Moment", messages), 0);
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(report->currentSheet(), 3);
  EXPECT_EQ(vertical()->value(), 40);
  const std::string text = ReportText(*report);
  EXPECT_NE(text.find("(ksf)"), std::string::npos);
  EXPECT_NE(text.find("(kips)"), std::string::npos);
  EXPECT_EQ(text.find("(psf)"), std::string::npos);
  EXPECT_EQ(window->view().lastCmd, "&Units...");

  // Cancel: the stored codes show again, and nothing is stored or rebuilt.
  state.projectModified = false;
  run<UnitsDialog>("mnuPropertiesUnits", "Units", [&](UnitsDialog& d) {
    EXPECT_EQ(d.pressure()->value(), 1);
    EXPECT_EQ(d.force()->value(), 1);
    d.findChild<QRadioButton*>("Option1_0")->click();
    d.cancelButton()->click();
  });
  EXPECT_EQ(data::GetNamedInteger(*wind, "Pressure", messages), 1);
  EXPECT_FALSE(state.projectModified);
  // The close box is a Cancel too.
  run<UnitsDialog>("mnuPropertiesUnits", "Units", [&](UnitsDialog& d) {
    d.findChild<QRadioButton*>("Option1_0")->click();
    d.close();
  });
  EXPECT_EQ(data::GetNamedInteger(*wind, "Pressure", messages), 1);
  EXPECT_FALSE(state.projectModified);
}

TEST_F(MainWindowReport, MinimumPressureOkStoresRebuildsAndMarksTheProject) {
  const auto minimum = [&] {
    const auto r = report->nameRange("MinP");
    return r.sheet ? report->value(r.sheet, r.row1, r.col1).asNumber() : -1.0;
  };
  ASSERT_EQ(minimum(), 10.0);
  run<MinPressureDialog>("mnuMinPressure", "frmMinPressure", [&](MinPressureDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Minimum Pressure");
    EXPECT_TRUE(d.checkBox()->isChecked());
    Save(&d, "frmMinPressure");
    d.checkBox()->click();
    d.cancelButton()->click();
  });
  EXPECT_EQ(data::GetNamedInteger(*wind, "UseMinWindPressure", messages), 1);
  EXPECT_FALSE(state.projectModified);

  run<MinPressureDialog>("mnuMinPressure", "frmMinPressure", [&](MinPressureDialog& d) {
    d.checkBox()->click();
    d.okButton()->click();
  });
  EXPECT_EQ(data::GetNamedInteger(*wind, "UseMinWindPressure", messages), 0);
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(minimum(), 0.0) << "the report shows the change at once";
}

TEST(TopographyPictures, OneSketchPerHillTypeAndNoneForNoFeature) {
  test::guiApp();
  TopographyWindow window;
  EXPECT_EQ(window.windowTitle(), "View Topography");
  const struct {
    int hillType;
    bool shown, ridge, escarpment;
  } cases[] = {{0, true, true, false}, {1, true, false, true},   {2, true, false, true},
               {3, true, true, false}, {4, false, false, false}, {-1, false, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(window.showHillType(c.hillType), c.shown) << c.hillType;
    EXPECT_EQ(window.image1()->isVisibleTo(&window), c.ridge) << c.hillType;
    EXPECT_EQ(window.image2()->isVisibleTo(&window), c.escarpment) << c.hillType;
  }
  EXPECT_TRUE(window.image1()->renderer()->isValid());
  EXPECT_TRUE(window.image2()->renderer()->isValid());
  window.showHillType(0);
  window.show();
  Save(&window, "Topography_ridge");
  window.showHillType(1);
  window.adjustSize();
  Save(&window, "Topography_escarpment");
  // Hill type 4 opens nothing: the opener returns without a modal loop.
  ShowTopography(nullptr, 4);
}

TEST(WindSpeedMap, ZoomButtonsTypedFactorAndTheKeptWindow) {
  test::guiApp();
  QWidget owner;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    MapFrm* map = mapFrm();
    ASSERT_NE(map, nullptr);
    seen = true;
    EXPECT_EQ(map->windowTitle(), "Tolvane");  // the program's name, not the settings' one
    EXPECT_TRUE(map->view()->renderer()->isValid());
    EXPECT_FALSE(map->zoomOutButton()->isEnabled());
    const double fitted = map->zoom().map().width;
    EXPECT_EQ(fitted, map->view()->viewport()->width());
    Save(map, "MapFrm");
    map->zoomInButton()->click();
    EXPECT_TRUE(map->zoomOutButton()->isEnabled());
    // Typed "130" and Enter: applied to the current size and shown with the percent sign.
    map->zoomBox()->setEditText("130");
    QTest::keyClick(map->zoomBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(map->zoomBox()->currentText(), "130%");
    EXPECT_NEAR(map->zoom().scale(), 1.2 * 1.3, 1e-9);
    // The scroll range is the map beyond the viewport plus the margin.
    QScrollBar* h = map->view()->horizontalScrollBar();
    EXPECT_EQ(h->maximum(),
              int(std::lround(map->zoom().map().width - fitted)) + map->view()->marginPx());
    // Only the part in view is drawn: at 1.56 times, about 1/1.56 of the page each way.
    const QRectF visible = map->view()->visiblePageRect();
    EXPECT_LT(visible.width(), 975 / 1.5);
    h->setValue(h->maximum() / 2);
    Save(map, "MapFrm_zoomed");
    // A list item far past the upper limit changes nothing.
    map->factorChosen("200%");
    map->factorChosen("200%");
    map->factorChosen("200%");
    map->factorChosen("200%");
    EXPECT_LE(map->zoom().scale(), MapZoom::kMaxScale);
    map->closeButton()->click();
  });
  ShowWindSpeedMap(&owner);
  ASSERT_TRUE(seen);
  // Kept, hidden, with its zoom for the next opening, and owned by the window above.
  ASSERT_NE(mapFrm(), nullptr);
  EXPECT_FALSE(mapFrm()->isVisible());
  EXPECT_GT(mapFrm()->zoom().scale(), 1.5);
  EXPECT_EQ(mapFrm()->parent(), &owner);
}

TEST(GustCalculator, LabelFollowsTheBoxesAndTheWorkbookViewReturns) {
  test::guiApp();
  GustCalcDialog dialog(tolvane::ui::silentMessages());
  EXPECT_EQ(dialog.windowTitle(), "Gust Factor Calculator");
  dialog.show();
  EXPECT_EQ(dialog.resultLabel()->text(), " G = 1.9232");
  EXPECT_TRUE(dialog.timer()->isActive());
  EXPECT_EQ(dialog.timer()->interval(), 100);
  Save(&dialog, "frmGustCalc");

  // The timer picks up what is typed.
  dialog.exposureBox()->setCurrentIndex(2);
  dialog.windSpeedBox()->setText("90");
  dialog.heightBox()->setText("100");
  dialog.widthBox()->setText("50");
  dialog.depthBox()->setText("50ft");  // the leading number
  QTest::qWait(250);
  EXPECT_EQ(dialog.resultLabel()->text(), " G = 0.9838");
  dialog.dampingBox()->setText("0");
  dialog.calculate();
  EXPECT_EQ(dialog.resultLabel()->text(), " G = #DIV/0!");
  dialog.dampingBox()->setText("1");

  // The calculator view keeps its size.
  const QSize size = dialog.size();
  dialog.resize(size.width() + 200, size.height() + 100);
  EXPECT_EQ(dialog.size(), size);

  int printed = 0;
  dialog.print = [&](workbook::Book& book) {
    EXPECT_EQ(book.title(), "GustCalc");
    ++printed;
  };
  dialog.printButton()->click();
  EXPECT_EQ(printed, 1);

  dialog.viewButton()->click();
  EXPECT_EQ(dialog.viewMark(), 1);
  EXPECT_FALSE(dialog.timer()->isActive());
  EXPECT_TRUE(dialog.workbookView()->isVisible());
  dialog.resize(900, 640);
  EXPECT_EQ(dialog.size(), QSize(900, 640));
  EXPECT_EQ(dialog.book().value(1, 19, 7).asNumber(), 0.01) << "the boxes as they stand";
  Save(&dialog, "frmGustCalc_workbook");
  dialog.pageTabs()->setCurrentIndex(1);
  EXPECT_EQ(dialog.book().currentSheet(), 2);
  Save(&dialog, "frmGustCalc_workbook2");

  // The workbook's menu: its items, and "Return to Calculator".
  std::unique_ptr<QMenu> menu(dialog.makeWorkbookMenu());
  QStringList items;
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items,
            QStringList({"&Copy", "Select &All", "-", "&Print...", "-", "Return to Calculator"}));
  menu->actions().last()->trigger();
  EXPECT_EQ(dialog.viewMark(), 0);
  EXPECT_TRUE(dialog.timer()->isActive());
  EXPECT_EQ(dialog.size(), size);

  // The close box in the workbook view returns to the calculator; in the calculator it closes.
  dialog.viewButton()->click();
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.viewMark(), 0);
  EXPECT_TRUE(dialog.timer()->isActive());
  dialog.closeButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.timer()->isActive());
}

TEST(GustCalculator, OpenedByTheToolsCommandWhileTheMenuStaysHidden) {
  test::guiApp();
  ui::RecordingMessages messages;
  data::ProjectSession state;
  test::ProgramWindow program(messages, state);
  app::MainWindow& window = program.window;
  EXPECT_FALSE(window.menu("mnuTools")->menuAction()->isVisible());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<GustCalcDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    dialog->closeButton()->click();
  });
  window.runCommand("mnuToolsGustCalc");
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace tolvane::wind
