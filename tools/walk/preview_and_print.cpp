// The report on screen and on paper: zoom, the grid's page tabs, the print preview (turning
// pages, dialogs and File > New opened from it, full screen) and the print commands.
#include "flows.h"

#include "app/preview_pane.h"
#include "app/report_area.h"
#include "data/project_session.h"
#include "workbook/book.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QtTest/QTest>

#include <cstdio>

namespace tolvane::walk {

namespace {

// The report book's current sheet, printed after steps taken in preview to show which page a
// dialog's OK, a rebuild or New leaves the report on.
int currentSheet() { return data::projectSession().reportBook->currentSheet(); }

// Edit > Headings: the project's name typed in the second box, then OK.
void headingsFromPreview(Walk& w) {
  // Fills Text1_1, the second headings box, where projectFiles fills Text1_0, the first; Command3
  // is pressed here as the accepting button.
  w.withCommand("mnuPropertiesHeadings", [&](QWidget* d) {
    d->findChild<QLineEdit*>("Text1_1")->setText("Warehouse 12");
    click(d, "Command3");
  });
}

// Logs the title and Qt class name of the dialog a print command opened, so the log shows which
// window came up even when no picture of it is saved.
void printOpened(QWidget* dialog) {
  std::printf("  opened '%s' %s\n", qPrintable(dialog->windowTitle()),
              dialog->metaObject()->className());
}

}  // namespace

// Prints the texts of all eight zoom items so the log shows whether item 2, the one chosen, is the
// 150% the heading asks about; then rebuilds through acceptWindSpeed and prints the checked item
// and the area's percent again to see whether the zoom survives.
void zoom(Walk& w) {
  std::printf("== Zoom 150%% (item?) then rebuild\n");
  for (int i = 0; i < 8; ++i)
    std::printf("  zoom item %d '%s'\n", i,
                qPrintable(w.window.action(QString("mnuZoomItem%1").arg(i))->text()));
  w.window.runCommand("mnuZoomItem2");
  std::printf("  checked %d area %d%%\n", w.window.checkedZoomItem(),
              w.window.reportArea()->zoomPercent());
  w.save(&w.window, "zoom_set");
  w.acceptWindSpeed("115");
  std::printf("  after rebuild checked %d area %d%%\n", w.window.checkedZoomItem(),
              w.window.reportArea()->zoomPercent());
  w.save(&w.window, "zoom_after_rebuild");
  // Ends on item 4, so the steps after this run with that zoom rather than item 2.
  w.window.runCommand("mnuZoomItem4");
}

void previewRebuild(Walk& w) {
  std::printf("== Preview page 2, then design parameters V=140 OK from the menu\n");
  w.previewWholePage();
  w.window.turnPage(1);
  // Shows whether the menu bar stays visible in preview, since the next step opens the design
  // dialog from the menu.
  std::printf("  menu bar visible in preview: %d\n", w.window.menuBar()->isVisible());
  w.save(&w.window, "prev_before");
  // The clock is started before acceptWindSpeed, which also receives it, and read after it
  // returns, so the printed milliseconds cover the whole call.
  QElapsedTimer clock;
  clock.start();
  w.acceptWindSpeed("140", &clock);
  std::printf("  rebuild took %lld ms; current sheet %d\n", (long long)clock.elapsed(),
              currentSheet());
  w.save(&w.window, "prev_after_params");
  std::printf("== Headings from preview\n");
  headingsFromPreview(w);
  std::printf("  current sheet %d\n", currentSheet());
  w.save(&w.window, "prev_after_headings");
  std::printf("== New from preview\n");
  // Row 9 of the File > New list; the sheet and sheet count printed next show where the preview
  // stands in the new report.
  w.newProject(9);
  std::printf("  current sheet %d of %d\n", currentSheet(),
              data::projectSession().reportBook->sheetCount());
  w.save(&w.window, "prev_after_new");
  // Five forward turns, then a picture, show which page the preview reaches in the new report.
  for (int i = 0; i < 5; ++i) w.window.turnPage(1);
  w.save(&w.window, "prev_after_new_last");
  // Leaves preview so the next flow starts from the normal view.
  w.window.leavePreview();
}

// Two turns from page 1 reach page 3, hence the picture name prev_headings_p3, so the sheets
// printed after Headings and Page Setup show whether a dialog's OK moves the preview off that
// page.
void previewDialogs(Walk& w) {
  w.previewWholePage();
  w.window.turnPage(1);
  w.window.turnPage(1);
  std::printf("== preview on sheet %d; Headings OK\n", currentSheet());
  headingsFromPreview(w);
  std::printf("  sheet %d\n", currentSheet());
  w.save(&w.window, "prev_headings_p3");
  std::printf("== Page setup in preview: header XYZ\n");
  w.withCommand("mnuFilePageSetup", [&](QWidget* d) {
    setText(d, "Text1", "XYZ");
    click(d, "Command1");
  });
  std::printf("  sheet %d\n", currentSheet());
  w.save(&w.window, "prev_pagesetup");
  std::printf("== Full screen toggle\n");
  // The view mode is printed after the toggle, after Escape and after leavePreview, the last time
  // with the bars' visibility, to show what each of these brings back.
  w.window.runCommand("mnuViewFullScreen");
  w.save(&w.window, "fullscreen");
  std::printf("  viewMode %d\n", static_cast<int>(w.window.view().mode));
  // Escape goes to the focused widget when there is one, as a user's key press would, and to the
  // main window otherwise.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.window,
                  Qt::Key_Escape);
  settle();
  std::printf("  after Esc viewMode %d\n", static_cast<int>(w.window.view().mode));
  w.window.leavePreview();
  std::printf("  after leave viewMode %d menubar %d toolbar %d status %d\n",
              static_cast<int>(w.window.view().mode), w.window.menuBar()->isVisible(),
              w.window.mainToolBar()->isVisible(), w.window.statusBar()->isVisible());
  w.save(&w.window, "after_fullscreen");
}

// For report types 1, 2 and 5 saves one picture per sheet, named type<t>_page<i>, turning forward
// after each, so the last turn comes after the final page's picture.
void previewPages(Walk& w) {
  for (int type : {1, 2, 5}) {
    w.newProject(type);
    w.previewWholePage();
    // Read after New, so each type's own sheet count bounds its loop.
    const int n = data::projectSession().reportBook->sheetCount();
    for (int i = 1; i <= n; ++i) {
      w.save(w.window.preview(), QString("type%1_page%2").arg(type).arg(i));
      w.window.turnPage(1);
    }
    w.window.leavePreview();
  }
}

// Each grid tab of type 2's report is selected and pictured, leaving the last one current; after
// the rebuild the printed sheet and tab index show whether that choice is kept.
void gridPages(Walk& w) {
  w.newProject(2);
  auto* tabs = w.window.reportArea()->tabs();
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    w.save(&w.window, QString("grid_page%1").arg(i + 1));
  }
  std::printf("  current sheet after tabs %d\n", currentSheet());
  w.acceptWindSpeed("101");
  std::printf("  after rebuild: sheet %d tab %d\n", currentSheet(), tabs->currentIndex());
  w.save(&w.window, "grid_after_rebuild");
}

// Toolbar Print runs with no printer; the Print and Print Setup dialogs are closed by invoking
// reject, a QDialog slot, without printing.
void printing(Walk& w) {
  std::printf("== toolbar Print (no printer here)\n");
  w.window.runToolbarButton("Print");
  std::printf("== File > Print... (dialog)\n");
  w.withCommand("mnuFilePrintReport", [&](QWidget* d) {
    printOpened(d);
    w.save(d, "print_dialog");
    QMetaObject::invokeMethod(d, "reject");
  });
  std::printf("== Print Setup\n");
  w.withCommand("mnuFilePrintSetup", [&](QWidget* d) {
    printOpened(d);
    QMetaObject::invokeMethod(d, "reject");
  });
  std::printf("== Preview Print button\n");
  // When the preview has no cmdPrint button, its buttons' names and texts are printed instead, so
  // the log shows what it offers.
  w.window.action("mnuFilePrintPreview")->trigger();
  if (auto* b = w.window.preview()->findChild<QAbstractButton*>("cmdPrint"))
    b->click();
  else
    for (auto* b : w.window.preview()->findChildren<QAbstractButton*>())
      std::printf("   button %s '%s'\n", qPrintable(b->objectName()), qPrintable(b->text()));
  w.window.leavePreview();
}

void preview(Walk& w) {
  std::printf("== Print preview\n");
  w.window.action("mnuFilePrintPreview")->trigger();
  w.save(&w.window, "preview");
  w.window.turnPage(1);
  w.save(&w.window, "preview_page2");
  // Back on page 1 before Whole Page is set; layoutPreviewPage is called before the picture is
  // taken.
  w.window.turnPage(-1);
  if (auto* z = w.window.preview()) z->setZoomText("Whole Page");
  w.window.layoutPreviewPage();
  w.save(&w.window, "preview_whole");
  w.window.leavePreview();
  w.save(&w.window, "back_normal");
}

}  // namespace tolvane::walk
