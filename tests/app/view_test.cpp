// The grid view and the page renderer of the report book, the preview's page turning, and the
// two dialogs of the report's pages.

#include "app/headings_dialog.h"
#include "app/main_window.h"
#include "app/printing.h"
#include "app/project.h"
#include "app/page_setup_dialog.h"
#include "app/preview_pane.h"
#include "app/report_area.h"
#include "data/project_session.h"
#include "gui_app.h"
#include "report/page_setup.h"
#include "report_fixture.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "workbook/view/page_renderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QLineEdit>
#include <QPainter>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace tolvane;
using workbook::Book;
using workbook::view::PageContext;
using workbook::view::PageRenderer;

std::unique_ptr<Book> smallBook() {
  auto b = std::make_unique<Book>("Sample", false);
  b->setSheetName(1, "Page 1");
  b->addSheet("Page 2");
  b->setText(1, 1, 1, "Span");
  b->setNumber(1, 1, 2, 12.5);
  b->setText(1, 2, 1, "x");
  b->setNumber(1, 2, 2, 3);
  b->setText(1, 3, 1, "hidden");
  b->setText(1, 4, 1, "last");
  b->setRowsHidden(1, 3, 3, true);
  b->setText(2, 1, 1, "second");
  return b;
}

TEST(HeaderFooter, CodesAndSections) {
  PageContext ctx;
  ctx.fileName = "PROJECT1.VXP";
  ctx.pageNumber = 3;
  ctx.pageCount = 7;
  ctx.date = "2026-12-13";
  struct Case {
    const char* code;
    const char* left;
    const char* center;
    const char* right;
  };
  const Case cases[] = {
      {"&A", "", "Page 2", ""},
      {"Page &P", "", "Page 3", ""},
      {"&LPage &P of &N&R&F", "Page 3 of 7", "", "PROJECT1.VXP"},
      {"&CR && D&R&D", "", "R & D", "2026-12-13"},
      {"&\"Arial,Bold\"&12Title", "", "Title", ""},
      {"", "", "", ""},
      {"100%&", "", "100%&", ""},
  };
  for (const Case& c : cases) {
    auto t = workbook::view::expandHeaderFooter(c.code, "Page 2", ctx);
    EXPECT_EQ(t.left.toStdString(), c.left) << c.code;
    EXPECT_EQ(t.center.toStdString(), c.center) << c.code;
    EXPECT_EQ(t.right.toStdString(), c.right) << c.code;
  }
}

TEST(PageRenderer, FitScaleAndPageBreaks) {
  test::guiApp();
  Book b("Wide", false);
  // 40 columns of 10 characters (56.25 points each) by 200 rows of 12.75 points.
  b.setColumnWidth(1, 1, 40, 10);
  for (int r = 1; r <= 200; ++r) b.setNumber(1, r, 40, r);
  auto& ps = b.pageSetup(1);
  ps.switch36 = ps.switch39 = false;
  ps.marginLeft = ps.marginRight = 0.5;  // 540 points across
  ps.marginTop = ps.marginBottom = 0.5;  // 720 points down
  ps.fitToPages = false;
  ps.scale = 100;
  // 2250 x 2550 points at 100 %: 9 columns (506.25 points) and 56 rows (714) a page.
  PageRenderer full(b, 1);
  EXPECT_DOUBLE_EQ(full.printScale(), 1.0);
  EXPECT_EQ(full.pageCount(), 5 * 4);
  EXPECT_EQ(full.pageCells(0).col2, 9);
  EXPECT_EQ(full.pageCells(0).row2, 56);
  EXPECT_EQ(full.pageCells(1).row1, 57);  // down first, then across
  EXPECT_EQ(full.pageCells(4).col1, 10);
  ps.scale = 50;
  EXPECT_EQ(PageRenderer(b, 1).pageCount(), 3 * 2);
  ps.fitToPages = true;
  ps.pagesWide = 1;
  ps.pagesHigh = 1;
  PageRenderer fit(b, 1);
  EXPECT_EQ(fit.pageCount(), 1);
  EXPECT_NEAR(fit.printScale(), 540.0 / 2250.0, 1e-9);  // the width decides
  ps.pagesWide = 2;
  PageRenderer tall(b, 1);
  EXPECT_NEAR(tall.printScale(), 720.0 / 2550.0, 1e-9);  // now the height does
  EXPECT_EQ(tall.pageCount(), 2);
  ps.pagesWide = 5;
  ps.pagesHigh = 0;  // no limit down: only the width counts
  PageRenderer wide(b, 1);
  EXPECT_DOUBLE_EQ(wide.printScale(), 1.0);
  EXPECT_EQ(wide.pageCount(), 5 * 4);  // never above 100 %
  ps.landscape = true;
  EXPECT_EQ(PageRenderer(b, 1).paperSize(), QSizeF(792, 612));
  EXPECT_TRUE(PageRenderer(*smallBook(), 2).pageCount() == 1);
  Book empty("Empty", false);
  EXPECT_TRUE(PageRenderer(empty, 1).empty());
}

// Sheets that fit their pages print at one scale, the smallest that fits each of them, so that
// the text keeps its size from page to page; a sheet with a scale of its own keeps it.
TEST(PageRenderer, FitToPagesGivesEverySheetOfABookOneScale) {
  test::guiApp();
  Book b("Three", false);
  b.addSheet("Sheet2");
  b.addSheet("Sheet3");
  // Sheet 1 is 20 columns of 10 characters (1125 points), sheet 2 ten of them, sheet 3 too.
  b.setColumnWidth(1, 1, 20, 10);
  b.setColumnWidth(2, 1, 10, 10);
  b.setColumnWidth(3, 1, 10, 10);
  for (int s = 1; s <= 3; ++s) {
    b.setNumber(s, 1, s == 1 ? 20 : 10, 1);
    auto& ps = b.pageSetup(s);
    ps.switch36 = ps.switch39 = false;
    ps.marginLeft = ps.marginRight = 0.5;  // 540 points across
    ps.fitToPages = true;
  }
  b.pageSetup(3).fitToPages = false;
  b.pageSetup(3).scale = 75;
  const auto common = workbook::view::commonFitScale(b, 1, 0, 0.5);
  ASSERT_TRUE(common);
  EXPECT_NEAR(*common, 540.0 / 1125.0, 1e-9);  // the wider sheet decides
  EXPECT_NEAR(PageRenderer(b, 2, std::nullopt, 0.5).printScale(), 540.0 / 562.5, 1e-9);
  for (int s : {1, 2})
    EXPECT_NEAR(PageRenderer(b, s, std::nullopt, 0.5, common).printScale(), *common, 1e-9) << s;
  EXPECT_DOUBLE_EQ(PageRenderer(b, 3, std::nullopt, 0.5, common).printScale(), 0.75);
  b.pageSetup(1).fitToPages = b.pageSetup(2).fitToPages = false;
  EXPECT_FALSE(workbook::view::commonFitScale(b));
}

// The pages of a book laid out once: each sheet as its own renderer lays it out at the book's
// common fit scale, page breaks included, numbered over the book; the layout knows when the
// book's contents or a page setup changed under it.
TEST(PageRenderer, BookPagesAreTheSheetsPagesAtTheCommonScale) {
  test::guiApp();
  Book b("Pages", false);
  b.addSheet("Sheet2");
  b.addSheet("Sheet3");
  // Sheet 1: 20 columns of 10 characters (1125 points) fitted to one page across, 100 rows;
  // sheet 2: 10 columns by 300 rows of 12.75 points, fitted across with no limit down; sheet 3
  // printed at 100 %.
  b.setColumnWidth(1, 1, 20, 10);
  b.setColumnWidth(2, 1, 10, 10);
  b.setNumber(1, 100, 20, 1);
  b.setNumber(2, 300, 10, 1);
  b.setNumber(3, 80, 1, 1);
  for (int s = 1; s <= 3; ++s) {
    auto& ps = b.pageSetup(s);
    ps.switch36 = ps.switch39 = false;
    ps.marginLeft = ps.marginRight = ps.marginTop = ps.marginBottom = 0.5;  // 540 x 720 points
    ps.fitToPages = s < 3;
    ps.pagesHigh = 0;
  }
  const workbook::view::BookPages pages(b, std::nullopt, 0.5);
  ASSERT_TRUE(pages.fitScale());
  EXPECT_NEAR(*pages.fitScale(), 540.0 / 1125.0, 1e-9);  // the wider sheet decides
  // Sheet 2 alone would print at 540 / 562.5 (six pages of 58 rows); at the common scale it
  // takes three pages of 117 rows (117 * 12.75 * 0.48 = 716 points).
  const int expectedPages[] = {1, 3, 2};
  for (int s = 1; s <= 3; ++s) {
    const PageRenderer alone(b, s, std::nullopt, 0.5, pages.fitScale());
    const PageRenderer& kept = pages.sheet(s);
    EXPECT_EQ(kept.printScale(), alone.printScale()) << s;
    ASSERT_EQ(kept.pageCount(), alone.pageCount()) << s;
    EXPECT_EQ(kept.pageCount(), expectedPages[s - 1]) << s;
    for (int i = 0; i < kept.pageCount(); ++i) {
      EXPECT_EQ(kept.pageCells(i).row1, alone.pageCells(i).row1) << s << " page " << i;
      EXPECT_EQ(kept.pageCells(i).row2, alone.pageCells(i).row2) << s << " page " << i;
      EXPECT_EQ(kept.pageCells(i).col2, alone.pageCells(i).col2) << s << " page " << i;
    }
  }
  EXPECT_EQ(pages.firstPage(1), 1);
  EXPECT_EQ(pages.firstPage(2), 2);
  EXPECT_EQ(pages.firstPage(3), 5);
  EXPECT_EQ(pages.pageCount(), 6);
  EXPECT_DOUBLE_EQ(pages.sheet(3).printScale(), 1.0);

  EXPECT_TRUE(pages.upToDate());
  b.pageSetup(3).scale = 50;
  EXPECT_FALSE(pages.upToDate());
  b.pageSetup(3).scale = 100;
  EXPECT_TRUE(pages.upToDate());
  b.setNumber(3, 81, 1, 2);
  EXPECT_FALSE(pages.upToDate());
  // A text read from another book is measured again when that book changes.
  Book data("PagesData");
  data.setText(1, 1, 1, "short");
  b.setFormula(3, 1, 1, "=[PagesData]Sheet1!A1");
  const workbook::view::BookPages reading(b);
  EXPECT_TRUE(reading.upToDate());
  data.setText(1, 1, 1, "a note that now runs on past the last column of the sheet");
  EXPECT_FALSE(reading.upToDate());
}

TEST(PageRenderer, HiddenRowsTakeNoSpace) {
  test::guiApp();
  auto b = smallBook();
  const auto g = workbook::view::makeGrid(*b, 1, 1, 1, 4, 2);
  EXPECT_DOUBLE_EQ(g.y[3], g.y[2]);  // row 3
  EXPECT_DOUBLE_EQ(g.y[4] - g.y[3], 12.75);
  EXPECT_DOUBLE_EQ(g.x[1], (7 * 9 + 5) * 0.75);
}

TEST(PageRenderer, PreviewCentringIsViewStateOnly) {
  test::guiApp();
  auto b = smallBook();
  b->pageSetup(1).centerHoriz = false;
  PageRenderer centred(*b, 1, true);
  EXPECT_TRUE(centred.setup().centerHoriz);
  EXPECT_FALSE(b->pageSetup(1).centerHoriz);
  QImage image(612, 792, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  centred.drawPage(p, 0, 1.0, {});
  p.end();
  // Something was drawn, and nothing in the left margin of a centred narrow block.
  int dark = 0, leftDark = 0;
  for (int y = 0; y < 792; ++y)
    for (int x = 0; x < 612; ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ++dark;
        leftDark += x < 150;
      }
  EXPECT_GT(dark, 50);
  EXPECT_EQ(leftDark, 0);
}

TEST(GridView, SelectionCopiesAsTabText) {
  test::guiApp();
  auto b = smallBook();
  workbook::view::GridView view;
  view.resize(600, 400);
  view.setBook(b.get());
  view.select(1, 1, 2, 2);
  EXPECT_EQ(view.selectionText().toStdString(), "Span\t12.5\r\nx\t3\r\n");
  view.select(4, 1, 4, 1);
  EXPECT_EQ(view.selectionText().toStdString(), "last\r\n");
  // A click on a cell selects it; a shift-click extends from the active cell.
  view.show();
  int r = 0, c = 0;
  const double k = view.pxPerPoint();
  const QPoint cellB2(int((51 + 10) * k), int((12.75 + 5) * k));
  ASSERT_TRUE(view.cellAt(cellB2, r, c));
  EXPECT_EQ(r, 2);
  EXPECT_EQ(c, 2);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellB2);
  EXPECT_EQ(view.selectionText().toStdString(), "Span\t12.5\r\nx\t3\r\n");
  // The hidden row 3 is not under any point: below row 2 comes row 4.
  ASSERT_TRUE(view.cellAt(QPoint(5, int((2 * 12.75 + 3) * k)), r, c));
  EXPECT_EQ(r, 4);
}

TEST(GridView, ArrowKeysStopAtTheSheetsEdges) {
  test::guiApp();
  auto b = smallBook();
  workbook::view::GridView view;
  view.resize(600, 400);
  view.setBook(b.get());
  const int s = b->currentSheet();
  struct Case {
    int row, col;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {workbook::kMaxRows, 2, Qt::Key_Down, Qt::NoModifier},
      {workbook::kMaxRows, 2, Qt::Key_Down, Qt::ShiftModifier},
      {3, workbook::kMaxCols, Qt::Key_Right, Qt::NoModifier},
      {1, 1, Qt::Key_Up, Qt::NoModifier},
      {1, 1, Qt::Key_Left, Qt::ShiftModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " key " << c.key);
    view.select(c.row, c.col, c.row, c.col);
    EXPECT_NO_THROW(QTest::keyClick(&view, c.key, c.modifiers));
    const workbook::CellRange sel = b->selection(s);
    EXPECT_EQ(sel.row1, c.row);
    EXPECT_EQ(sel.row2, c.row);
    EXPECT_EQ(sel.col1, c.col);
    EXPECT_EQ(sel.col2, c.col);
  }
}

TEST(PreviewPages, PageKeysTurnReportPagesAndBeepAtTheEnds) {
  test::guiApp();
  auto b = smallBook();
  app::MainWindow w;
  w.setReportBook(b.get());
  w.show();
  ui::RecordingMessages messages;
  w.setMessages(&messages);
  // The normal view leaves the keys to the grid.
  QTest::keyClick(w.reportArea()->grid(), Qt::Key_PageDown);
  EXPECT_EQ(b->currentSheet(), 1);
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  QTest::keyClick(w.preview(), Qt::Key_PageDown);
  EXPECT_EQ(b->currentSheet(), 2);
  QTest::keyClick(w.preview(), Qt::Key_PageDown);
  EXPECT_EQ(b->currentSheet(), 2);
  EXPECT_EQ(messages.beeps, 1);
  QTest::keyClick(w.preview(), Qt::Key_PageUp);
  EXPECT_EQ(b->currentSheet(), 1);
  w.turnPage(-1);
  EXPECT_EQ(messages.beeps, 2);
  // The preview's centring and scale never reach the sheets.
  EXPECT_EQ(b->pageSetup(1), workbook::PageSetup{});
}

// The preview keeps the report's pages laid out between paints: a change of the report or of a
// sheet's page setup while it is shown numbers the pages again.
TEST(PreviewPages, PageNumbersFollowTheReportAndItsPageSetup) {
  test::guiApp();
  auto b = smallBook();  // two sheets of one page each
  app::MainWindow w;
  w.setReportBook(b.get());
  w.show();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  auto shown = [&] {
    w.preview()->page()->grab();  // paints the page
    return w.preview()->pageNumberLabel()->text();
  };
  EXPECT_EQ(shown(), "Page 1 of 2");
  // 200 rows on the second sheet at 100 %: 49 rows of 12.75 points a page under the column
  // headings (792 - 2 * 72 - 12.75 points), five pages.
  for (int r = 1; r <= 200; ++r) b->setNumber(2, r, 1, r);
  EXPECT_EQ(shown(), "Page 1 of 6");
  // At 50 % they take two pages.
  b->pageSetup(2).scale = 50;
  EXPECT_EQ(shown(), "Page 1 of 3");
  QTest::keyClick(w.preview(), Qt::Key_PageDown);
  EXPECT_EQ(shown(), "Page 2 of 3");
  // Closed and opened again, the preview draws the page it drew, and a page setup changed in
  // between counts.
  const QImage before = w.preview()->page()->grab().toImage();
  w.leavePreview();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  EXPECT_EQ(w.preview()->page()->grab().toImage(), before);
  w.leavePreview();
  b->pageSetup(2).scale = 100;
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  EXPECT_EQ(shown(), "Page 2 of 6");
}

TEST(PreviewPages, ClickToZoomAndTypedZoom) {
  test::guiApp();
  auto b = smallBook();
  app::MainWindow w;
  w.resize(1000, 800);
  w.setReportBook(b.get());
  w.show();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  auto* pane = w.preview();
  // The first preview shows the page as wide as the area: 400 twips narrower than it.
  EXPECT_EQ(pane->zoomText(), "Page Width");
  ASSERT_TRUE(pane->lastLayout());
  EXPECT_EQ(pane->lastLayout()->pageWidth,
            app::pixelsToTwips(pane->background()->width(), pane->dpi()) - 400);
  pane->setZoomText("Whole Page");
  pane->zoomPicked();
  EXPECT_EQ(pane->page()->cursorImage, 1);
  pane->clickPage(Qt::LeftButton, QPoint(pane->page()->width() / 2, pane->page()->height() / 2));
  EXPECT_EQ(pane->zoomText(), "100%");
  EXPECT_EQ(pane->page()->cursorImage, 2);
  EXPECT_EQ(pane->page()->percent, 100);
  // The click's place is scrolled into view: the middle of a page larger than the area.
  EXPECT_GT(pane->vScroll()->value(), 0);
  pane->clickPage(Qt::RightButton, QPoint(1, 1));  // other buttons do nothing
  EXPECT_EQ(pane->zoomText(), "100%");
  pane->clickPage(Qt::LeftButton, QPoint(1, 1));
  EXPECT_EQ(pane->zoomText(), "Whole Page");
  // Typed zooms, through the keys a user presses on the box: limited to 10 to 200, never
  // completed from the list ("5" is not "50%").
  struct Typed {
    const char* keys;
    const char* shown;
    int percent;
  };
  for (const Typed& t : {Typed{"62.5", "62.5%", 62}, Typed{"250", "200%", 200},
                         Typed{"5", "10%", 10}, Typed{"abc", "10%", 10}, Typed{"75", "75%", 75}}) {
    pane->zoomBox()->setFocus();
    pane->zoomBox()->lineEdit()->selectAll();
    QTest::keyClicks(pane->zoomBox(), t.keys);
    QTest::keyClick(pane->zoomBox(), Qt::Key_Return);
    EXPECT_EQ(pane->zoomText(), t.shown) << t.keys;
    EXPECT_EQ(pane->page()->percent, t.percent) << t.keys;
  }
  // Leaving the preview and coming back keeps the zoom last used.
  w.leavePreview();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  EXPECT_EQ(pane->zoomText(), "75%");
  EXPECT_EQ(pane->page()->percent, 75);
}

TEST(PageSetupDialog, RefusesOutOfRuleBoxesAndAppliesToEveryReportSheet) {
  test::guiApp();
  test::Fig66Report fixture;
  Book& report = *fixture.report;
  data::projectSession().pageSetup = data::PageSetupBlock{};
  report::ApplyPageSetupToSheets(report, data::PageSetupBlock{}, false, true);
  report.setCurrentSheet(3);
  data::projectSession().projectModified = false;
  ui::RecordingMessages messages;
  app::PageSetupDialog dialog(report, data::projectSession(), messages);
  EXPECT_EQ(dialog.box(2)->text(), "&A");
  EXPECT_EQ(dialog.box(3)->text(), "0.75");
  dialog.box(3)->setText("48.5");
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].title, "     Range Error    ");
  dialog.box(3)->setText("1");
  dialog.box(1)->setText("&F");
  dialog.findChild<QCheckBox*>("Check2")->setChecked(false);
  dialog.box(9)->setText("80");
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(data::projectSession().projectModified) << "the setup is saved with the project";
  EXPECT_EQ(report.currentSheet(), 3);
  for (int s = 1; s <= report.sheetCount(); ++s) {
    EXPECT_EQ(report.pageSetup(s).header, "&F") << s;
    EXPECT_DOUBLE_EQ(report.pageSetup(s).marginTop, 1.0) << s;
    EXPECT_FALSE(report.pageSetup(s).fitToPages) << s;
    EXPECT_DOUBLE_EQ(report.pageSetup(s).scale, 80) << s;
  }
  // The next opening shows what was stored, Fit To Pages included.
  app::PageSetupDialog again(report, data::projectSession(), messages);
  EXPECT_FALSE(again.findChild<QCheckBox*>("Check2")->isChecked());
  EXPECT_EQ(again.box(9)->text(), "80");
  // Cancel stores nothing.
  again.box(1)->setText("changed");
  data::projectSession().projectModified = false;
  again.findChild<QPushButton*>("Command2")->click();
  EXPECT_FALSE(data::projectSession().projectModified);
  EXPECT_EQ(report.pageSetup(1).header, "&F");
  EXPECT_EQ(data::projectSession().pageSetup.pageHeader, "&F");
}

// One page setup: margins in inches, the printer's orientation beside them, and File > Print
// Setup opens this dialog, not a second one in millimetres.
TEST(PageSetupDialog, OnePageSetupWithUnitsAndTheOrientation) {
  test::guiApp();
  test::Fig66Report fixture;
  Book& report = *fixture.report;
  report::ApplyPageSetupToSheets(report, data::PageSetupBlock{}, false, true);
  ui::RecordingMessages messages;
  {
    app::PageSetupDialog dialog(report, data::projectSession(), messages);
    int inches = 0;
    for (auto* l : dialog.findChildren<QLabel*>()) inches += l->text() == "in";
    EXPECT_EQ(inches, 4);
    auto* landscape = dialog.findChild<QRadioButton*>("optLandscape");
    ASSERT_NE(landscape, nullptr);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("optPortrait")->isChecked());
    // A refusal names the box and what it takes.
    dialog.box(4)->setText("abc");
    dialog.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text,
              "Bottom margin (in): \"abc\" is not a number.\n"
              "Valid values are numbers from 0.000 to 48.000.");
    dialog.box(4)->setText("0.5");
    landscape->setChecked(true);
    dialog.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  for (int s = 1; s <= report.sheetCount(); ++s) EXPECT_TRUE(report.pageSetup(s).landscape) << s;
  app::PageSetupDialog again(report, data::projectSession(), messages);
  EXPECT_TRUE(again.findChild<QRadioButton*>("optLandscape")->isChecked());
  report::ApplyPageSetupToSheets(report, data::PageSetupBlock{}, false, true);
  app::setPrinterLandscape(false);

  // File > Print Setup opens the same dialog.
  ui::RecordingServices services;
  data::ProjectSession state;
  app::Project project(services, state);
  app::MainWindow w(nullptr, &state);
  project.attachWindow(w);
  bool pageSetupOpened = false;
  w.hooks().pageSetupDialog = [&] { pageSetupOpened = true; };
  w.runCommand("mnuFilePrintSetup");
  EXPECT_TRUE(pageSetupOpened);
}

TEST(PageSetupDialog, TheUsersSetupSurvivesAReportRebuild) {
  test::guiApp();
  test::Fig66Report fixture;
  // The running project rebuilds the report and gives it the user's page setup.
  app::Project project;
  auto& state = project.state();
  state.windBook = &*fixture.wind;
  state.reportBook = fixture.report.get();
  data::PageSetupBlock block;
  block.pageHeader = "Kept &P";
  block.pageMarginLeft = 1.5;
  block.pageScale = 90;
  block.pageFitToPages = false;
  state.pageSetup = block;
  project.rebuildReport();
  for (int s = 1; s <= fixture.report->sheetCount(); ++s) {
    EXPECT_EQ(fixture.report->pageSetup(s).header, "Kept &P");
    EXPECT_DOUBLE_EQ(fixture.report->pageSetup(s).marginLeft, 1.5);
    EXPECT_FALSE(fixture.report->pageSetup(s).fitToPages);
  }
  state.pageSetup = data::PageSetupBlock{};
  state.windBook = nullptr;
  state.reportBook = nullptr;
}

TEST(HeadingsDialog, WarnsOfEmptyBoxesStoresOnOkOnly) {
  test::guiApp();
  test::Fig66Report fixture;
  ui::RecordingMessages messages;
  int rebuilt = 0;
  data::projectSession().projectModified = false;
  {
    app::HeadingsDialog dialog(*fixture.wind, data::projectSession(), messages);
    dialog.rebuildReport = [&] { ++rebuilt; };
    EXPECT_EQ(dialog.text1(0)->text(), "Lakeside Structural");
    EXPECT_TRUE(messages.records.empty());
    dialog.text1(0)->setText("");
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, "Zero length values are not allowed");
    EXPECT_EQ(messages.records[0].title, "Heading Error");
    dialog.text1(1)->setText("Warehouse 14");
    dialog.text2()->setText("Dec 24, 2026");
    dialog.findChild<QPushButton*>("Command2")->click();  // Cancel
  }
  EXPECT_EQ(rebuilt, 0);
  EXPECT_EQ(report::LoadHeadingsForm(*fixture.wind, messages).texts[1], "Warehouse 12");
  EXPECT_FALSE(data::projectSession().projectModified);
  {
    app::HeadingsDialog dialog(*fixture.wind, data::projectSession(), messages);
    dialog.rebuildReport = [&] { ++rebuilt; };
    dialog.text1(1)->setText("Warehouse 14");
    dialog.text2()->setText("Dec 24, 2026");
    dialog.findChild<QPushButton*>("Command3")->click();  // OK
  }
  EXPECT_EQ(rebuilt, 1);
  const report::HeadingsForm stored = report::LoadHeadingsForm(*fixture.wind, messages);
  EXPECT_EQ(stored.texts[1], "Warehouse 14");
  EXPECT_EQ(stored.date, "12/24/2026");
  // The headings are saved with the project: Exit, Open and New ask before losing them.
  EXPECT_TRUE(data::projectSession().projectModified);
  data::projectSession().projectModified = false;
}

}  // namespace

namespace {

TEST(PreviewPages, ScrollBarsMoveALargePageAndParkForASmallOne) {
  tolvane::test::guiApp();
  auto b = smallBook();
  tolvane::app::MainWindow w;
  w.resize(900, 700);
  w.setReportBook(b.get());
  w.show();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  auto* pane = w.preview();
  const int dpi = pane->dpi();
  // A small page first: both bars parked.
  pane->setZoomText("34%");
  pane->zoomPicked();
  pane->setZoomText("200%");
  pane->zoomPicked();
  ASSERT_TRUE(pane->lastLayout());
  EXPECT_FALSE(pane->lastLayout()->horizontal.parked);
  EXPECT_EQ(pane->hScroll()->minimum(), -200);
  pane->hScroll()->setValue(0);
  pane->hScroll()->setValue(pane->hScroll()->minimum());
  EXPECT_EQ(pane->page()->x(), tolvane::app::twipsToPixels(200, dpi));
  // The value a parked bar kept (1000) is not reset by the new range: the page stays at the
  // top until the bar moves.
  EXPECT_EQ(pane->vScroll()->value(), 1000);
  EXPECT_EQ(pane->page()->y(), tolvane::app::twipsToPixels(100, dpi));
  pane->vScroll()->setValue(500);
  EXPECT_EQ(pane->page()->y(), tolvane::app::twipsToPixels(-500, dpi));

  pane->setZoomText("10%");
  pane->zoomPicked();
  const QPoint place = pane->page()->pos();
  EXPECT_TRUE(pane->lastLayout()->horizontal.parked);
  EXPECT_TRUE(pane->lastLayout()->vertical.parked);
  EXPECT_EQ(pane->hScroll()->minimum(), 1000);
  EXPECT_EQ(pane->hScroll()->maximum(), 1000);
  pane->hScroll()->setValue(0);  // held at 1000: the page stays
  EXPECT_EQ(pane->page()->pos(), place);
  // Centred in the area.
  const int areaW = pane->background()->width();
  EXPECT_NEAR(pane->page()->x() * 2 + pane->page()->width(), areaW, 3);
}

}  // namespace
