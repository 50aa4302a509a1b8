// The geometry dialog and the elevation chart offscreen: both tabs loaded from the project, the
// lengths typed into the interval grid and stored by OK, Cancel, the edit menu, a DXF drawing of
// an elevation imported, charted and reported with the areas of an independent clipping, and
// screenshots.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "geometry/gui/geometry_dialog.h"
#include "geometry/chart_series.h"
#include "geometry/gui/elevation_chart.h"
#include "geometry/project_geometry.h"
#include "../project_contents.h"
#include "report/report.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "ui/services.h"

using namespace tolvane::geometry;
using tolvane::data::ReadNamedInteger;
using tolvane::data::ReadNamedSingle;
using tolvane::data::ReadNamedText;
using tolvane::data::SetNamedInteger;
using tolvane::data::SetNamedSingle;
using tolvane::data::SetNamedText;
using tolvane::test::ProjectContents;
using tolvane::workbook::Book;
using tolvane::workbook::view::GridView;

namespace {

struct Project {
  std::unique_ptr<Book> book = tolvane::data::BuildWindDataBook(true);
  tolvane::ui::RecordingMessages messages;
  tolvane::ui::RecordingFileDialogs files;
  int rebuilds = 0;
  GeometryDialogServices services() {
    GeometryDialogServices s;
    s.rebuildReport = [this] { ++rebuilds; };
    s.state = &tolvane::data::projectSession();
    s.uiServices = tolvane::ui::Services(messages, tolvane::ui::noStatus(), files);
    return s;
  }
  Project() {
    auto& state = tolvane::data::projectSession();
    state.reportOutOfDate = false;
    state.projectModified = false;
    state.geometry.ignoreAreas = false;
  }
  Book& operator*() { return *book; }
};

template <class T = QWidget>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

void Click(QWidget& w, const char* button) {
  QTest::mouseClick(Child<QAbstractButton>(w, button), Qt::LeftButton);
}

// Types `text` into a cell of a grid as the user does: select it, type, Enter.
void TypeCell(GridView* grid, int row, int col, const QString& text) {
  grid->setFocus();
  grid->select(row, col, row, col);
  QTest::keyClicks(grid, text.left(1));
  ASSERT_NE(grid->editor(), nullptr);
  QTest::keyClicks(grid->editor(), text.mid(1));
  QTest::keyClick(grid->editor(), Qt::Key_Return);
}

// ---- the elevation of the DXF test ----
// A gable wall 40 ft wide, eaves at 30 ft and ridge at 45 ft, a door 10 ft wide and 12 ft high
// cut into its foot (x 15 to 25), and a 4 ft x 4 ft window (x 5 to 9, y 20 to 24).
struct Line {
  double x1, y1, x2, y2;
};
const std::vector<Line> kWall = {{0, 0, 15, 0},    {15, 12, 15, 0}, {15, 12, 25, 12},
                                 {25, 0, 25, 12},  {25, 0, 40, 0},  {40, 0, 40, 30},
                                 {20, 45, 40, 30}, {20, 45, 0, 30}, {0, 0, 0, 30}};
const std::vector<Line> kWindow = {{5, 20, 9, 20}, {9, 24, 9, 20}, {9, 24, 5, 24}, {5, 20, 5, 24}};

std::string DxfDrawing() {
  std::ostringstream s;
  s << "  0\nSECTION\n  2\nENTITIES\n";
  auto line = [&s](const Line& l) {
    s << "  0\nLINE\n  8\nELEVATION\n 10\n"
      << l.x1 << "\n 20\n"
      << l.y1 << "\n 30\n0.0\n 11\n"
      << l.x2 << "\n 21\n"
      << l.y2 << "\n 31\n0.0\n";
  };
  // Window lines between the wall's, as drawings mix them.
  for (size_t i = 0; i < kWall.size(); ++i) {
    line(kWall[i]);
    if (i < kWindow.size()) line(kWindow[i]);
  }
  s << "  0\nENDSEC\n  0\nEOF\n";
  return s.str();
}

// Width of the solid wall at height y, read off the drawing's dimensions.
double WallWidth(double y) {
  double w = y < 30 ? 40 : 40 * (45 - y) / 15;
  if (y < 12) w -= 10;           // the door
  if (y > 20 && y < 24) w -= 4;  // the window
  return std::max(w, 0.0);
}

// Area of the wall between two heights: the width is linear between the breaks, so the
// trapezoid rule over the pieces between breaks is exact.
double WallArea(double lo, double hi) {
  std::vector<double> cuts = {lo};
  for (double b : {12.0, 20.0, 24.0, 30.0})
    if (b > lo && b < hi) cuts.push_back(b);
  cuts.push_back(hi);
  double a = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double e = 1e-9;
    a += (cuts[i + 1] - cuts[i]) * (WallWidth(cuts[i] + e) + WallWidth(cuts[i + 1] - e)) / 2;
  }
  return a;
}

}  // namespace

TEST(GeometryDialog, OpensOnTheTabAskedAndShowsTheProject) {
  Project p;
  SetNamedSingle(*p, "Width", 80, p.messages);
  SetNamedInteger(*p, "Order", 1, p.messages);
  GeometryDialog d(*p, p.services());
  d.load(1);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Structure");
  EXPECT_EQ(d.tabs()->currentIndex(), 1);
  EXPECT_EQ(d.tabs()->tabText(0), "Intervals");
  EXPECT_EQ(d.tabs()->tabText(1), "Geometry");
  EXPECT_TRUE(Child<QAbstractButton>(d, "Option1_0")->isChecked());
  EXPECT_TRUE(Child<QAbstractButton>(d, "Option2_1")->isChecked());
  // Not user-defined: the interval grid is closed to input.
  EXPECT_FALSE(Child<GridView>(d, "F1Book1")->isEnabled());
  // No outline confirmed yet: the building's own 80 ft x 60 ft.
  EXPECT_EQ(d.outlineGrid().value(1, 3, 1).asNumber(), 80);
  Click(d, "Command6");
  EXPECT_EQ(Child<QLabel>(d, "Label1")->text(), "4,800.00 sq ft");
  d.load(0);
  EXPECT_EQ(d.tabs()->currentIndex(), 0);
  EXPECT_TRUE(p.messages.records.empty());
}

TEST(GeometryDialog, TypedLengthsAreStoredByOkAndTheReportRebuilt) {
  Project p;
  GeometryDialog d(*p, p.services());
  d.load(0);
  d.show();
  Click(d, "Option1_5");
  auto* grid = Child<GridView>(d, "F1Book1");
  ASSERT_TRUE(grid->isEnabled());
  TypeCell(grid, 1, 3, "20");
  // A click far below the lengths lands on the first empty row.
  grid->select(30, 3, 30, 3);
  EXPECT_EQ(d.intervalGrid().activeRow(1), 2);
  TypeCell(grid, 2, 3, "12.5");
  TypeCell(grid, 3, 3, "7.5");
  EXPECT_EQ(d.intervalGrid().shownText(1, 3, 2), "40.00") << "To follows the lengths";
  Click(d, "Option2_1");
  Click(d, "Command1");
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(ReadNamedInteger(*p, "Interval", p.messages), 5);
  EXPECT_EQ(ReadNamedInteger(*p, "Order", p.messages), 1);
  EXPECT_EQ(ReadNamedText(*p, "UserIntervals", p.messages), "20,12.5,7.5,");
  EXPECT_EQ(ReadNamedSingle(*p, "Height", p.messages), 40.0f);
  EXPECT_EQ(ReadNamedInteger(*p, "OKPressedOnGeometryForm", p.messages), 1);
  EXPECT_EQ(p.rebuilds, 1);
  EXPECT_TRUE(tolvane::data::projectSession().projectModified);
  EXPECT_EQ(GetHeightIntervalsText(*p, p.messages), "0\t20\r\n20.01\t32.5\r\n32.51\t40\r\n");
}

TEST(GeometryDialog, OkWithAnEmptyLengthColumnStaysOpen) {
  Project p;
  GeometryDialog d(*p, p.services());
  d.load(0);
  d.show();
  Click(d, "Option1_5");
  d.tabs()->setCurrentIndex(1);
  d.intervalGrid().clearRange(1, 1, 3, 100, 3, tolvane::workbook::ClearKind::All);
  Click(d, "Command1");
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.tabs()->currentIndex(), 0);
  ASSERT_FALSE(p.messages.records.empty());
  EXPECT_EQ(p.messages.records.back().text,
            " Sum of lengths error.\nThe interval lengths add up to 0.00 ft; they must add up to 1 "
            "to 2,000 ft.");
  EXPECT_EQ(p.rebuilds, 0);
}

TEST(GeometryDialog, CancelLeavesTheProjectAsItWas) {
  Project p;
  SetNamedInteger(*p, "System", 2, p.messages);
  SetNamedInteger(*p, "Table", 6, p.messages);
  const std::string before = ProjectContents(*p);
  GeometryDialog d(*p, p.services());
  d.load(0);
  d.show();
  // Yes to editing the ratios now: the scheme is written for that dialog (which is not there).
  p.messages.answers = {tolvane::ui::Answer::Yes};
  Click(d, "Option1_3");
  ASSERT_GE(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].title, "Tolvane");
  EXPECT_EQ(ReadNamedInteger(*p, "Interval", tolvane::ui::silentMessages()), 3);
  Click(d, "Option2_1");
  d.outlineGrid().setNumber(1, 3, 1, 999);
  Child<QAbstractButton>(d, "Check1")->click();
  Click(d, "Command2");
  EXPECT_EQ(ProjectContents(*p), before);
  EXPECT_FALSE(tolvane::data::projectSession().reportOutOfDate);
  EXPECT_FALSE(tolvane::data::projectSession().geometry.ignoreAreas);
  EXPECT_EQ(p.rebuilds, 0);
}

TEST(GeometryDialog, EditMenuWorksOnTheGridUnderThePointer) {
  Project p;
  GeometryDialog d(*p, p.services());
  d.load(1);
  d.show();
  auto* outline = Child<GridView>(d, "F1Book2");
  auto* menu = Child<QMenu>(d, "mnuEdit");
  QStringList captions;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, QStringList({"Cu&t", "&Copy", "&Paste", "Cle&ar", "Copy &Down"}));
  // Copy the first two points down over rows 1 to 4 of the outline: Copy Down.
  outline->select(1, 1, 4, 2);
  emit outline->mouseButton(Qt::RightButton, Qt::NoModifier, outline->mapToGlobal(QPoint(5, 5)));
  menu->hide();
  Child<QAction>(d, "mnuCopyDown")->trigger();
  EXPECT_EQ(d.outlineGrid().value(1, 4, 2).asNumber(), 0);
  EXPECT_EQ(d.outlineGrid().value(1, 2, 2).asNumber(), 0);
  // The interval grid edits only its lengths: Clear over From and To clears the lengths alone.
  Click(d, "Option1_5");
  auto* intervals = Child<GridView>(d, "F1Book1");
  intervals->select(1, 1, 1, 3);
  emit intervals->mouseButton(Qt::RightButton, Qt::NoModifier,
                              intervals->mapToGlobal(QPoint(5, 5)));
  menu->hide();
  intervals->select(1, 1, 1, 3);
  Child<QAction>(d, "mnuClear")->trigger();
  EXPECT_EQ(d.intervalGrid().entryText(1, 1, 3), "");
  EXPECT_EQ(d.intervalGrid().formulaText(1, 1, 2), "C1");
}

// A drawing made here: imported through "Read DXF file...", charted, and reported; the areas
// per band are those of the drawing's own dimensions.
TEST(GeometryDialog, DxfElevationImportedChartedAndReported) {
  Project p;
  QTemporaryDir dir;
  const QString path = dir.filePath("elevation.DXF");
  std::ofstream(path.toStdString()) << DxfDrawing();
  SetNamedInteger(*p, "System", 0, p.messages);
  SetNamedInteger(*p, "Structure", 1, p.messages);
  SetNamedInteger(*p, "Figure", 1, tolvane::ui::silentMessages());
  SetNamedSingle(*p, "Height", 45, tolvane::ui::silentMessages());
  SetNamedSingle(*p, "Width", 40, tolvane::ui::silentMessages());
  GeometryDialog d(*p, p.services());
  d.load(1);
  d.show();
  p.files.answers.push_back({path.toStdString(), 0});
  Click(d, "Command4");
  ASSERT_EQ(p.files.records.size(), 1u);
  EXPECT_EQ(p.files.records[0].request.title, "Read DXF File");
  EXPECT_EQ(p.files.records[0].request.filter, "AutoCad DXF Files (*.DXF)|*.DXF");
  for (const auto& m : p.messages.records) ADD_FAILURE() << m.title << ": " << m.text;
  // Wall of 9 lines and 10 points, an empty row, window of 5 points.
  EXPECT_EQ(d.outlineGrid().lastUsedRow(1), 16);
  EXPECT_EQ(d.outlineGrid().entryText(1, 11, 1), "");
  EXPECT_TRUE(tolvane::data::projectSession().geometry.dxfRead);
  // Net area from the drawing's dimensions: 40 x 30 + 40 x 15 / 2 - 10 x 12 - 4 x 4.
  EXPECT_EQ(Child<QLabel>(d, "Label1")->text(), "1,364.00 sq ft");

  std::unique_ptr<ElevationChart> chart(
      ElevationChart::create(d.outlineGrid(), tolvane::data::projectSession(), p.messages, &d));
  ASSERT_TRUE(chart);
  const auto series = chart->chart()->series();
  ASSERT_EQ(series.size(), 2);
  EXPECT_EQ(static_cast<QLineSeries*>(series[0])->count(), 10);
  EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 5);
  EXPECT_EQ(chart->chart()->title(),
            QString::fromStdString(tolvane::data::projectSession().geometry.chartTitle));

  Click(d, "Command1");
  ASSERT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(ReadNamedInteger(*p, "OKPressedOnGeometryForm", p.messages), 1);
  Book report("Report", false);
  tolvane::report::CreateReport(
      *p, report, {p.messages, tolvane::ui::noStatus(), tolvane::data::projectSession()});
  // The windward forces page: one row per band, highest first, area in column 4.
  const auto start = report.nameRange("Start2");
  ASSERT_GT(start.sheet, 0);
  const double tops[] = {45, 40, 30, 25, 20, 15, 0};
  double total = 0;
  for (int i = 0; i < 6; ++i) {
    const double expected = WallArea(tops[i + 1], tops[i]);
    total += expected;
    EXPECT_NEAR(report.value(start.sheet, start.row1 + i, 4).asNumber(), expected, 0.006)
        << "band " << tops[i + 1] << " to " << tops[i];
  }
  EXPECT_NEAR(total, 1364, 1e-9);
  int row = start.row1;
  while (row < start.row1 + 20 && report.shownText(start.sheet, row, 2) != "Total Area") ++row;
  EXPECT_EQ(report.shownText(start.sheet, row, 4), "1,364");
}

// Pictures of both tabs and of the chart for the documentation, written where
// TOLVANE_SCREENSHOT_DIR says (docs/screenshots/ in the source tree), else into the build folder.
TEST(GeometryDialog, Screenshots) {
  Project p;
  QTemporaryDir tmp;
  const QString path = tmp.filePath("elevation.dxf");
  std::ofstream(path.toStdString()) << DxfDrawing();
  SetNamedSingle(*p, "Height", 45, p.messages);
  SetNamedText(*p, "UserIntervals", "15,15,10,5,", p.messages);
  SetNamedInteger(*p, "Interval", 5, tolvane::ui::silentMessages());
  QString dir = qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR");
  if (dir.isEmpty()) dir = QStringLiteral(TOLVANE_BINARY_DIR "/screenshots");
  QDir().mkpath(dir);
  GeometryDialog d(*p, p.services());
  d.load(0);
  d.show();
  EXPECT_TRUE(d.grab().save(dir + "/Geometry_intervals.png"));
  d.tabs()->setCurrentIndex(1);
  p.files.answers.push_back({path.toStdString(), 0});
  Click(d, "Command4");
  EXPECT_TRUE(d.grab().save(dir + "/Geometry_outline.png"));
  std::unique_ptr<ElevationChart> chart(
      ElevationChart::create(d.outlineGrid(), tolvane::data::projectSession(), p.messages, &d));
  ASSERT_TRUE(chart);
  chart->show();
  EXPECT_TRUE(chart->grab().save(dir + "/frmViewChart.png"));
  // Nothing is cut: every button and label gets at least the size it asks for.
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))) {
      EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
    }
  }
}

// The elevation is drawn to scale: a foot is as long across as up, whatever the window's shape,
// and the axes say the coordinates are feet.
TEST(ElevationChart, DrawsTheOutlineToScaleInFeet) {
  Project p;
  Book grid("Outline", false);
  const double pts[][2] = {{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}};  // a tall, narrow wall
  for (int i = 0; i < 5; ++i)
    grid.setNumber(1, i + 1, 1, pts[i][0]), grid.setNumber(1, i + 1, 2, pts[i][1]);
  std::unique_ptr<ElevationChart> chart(
      ElevationChart::create(grid, tolvane::data::projectSession(), p.messages));
  ASSERT_TRUE(chart);
  chart->show();
  for (const QSize size : {QSize(640, 480), QSize(500, 700), QSize(900, 300)}) {
    chart->resize(size);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_EQ(chart->chart()->axes(Qt::Horizontal).size(), 1);
    ASSERT_EQ(chart->chart()->axes(Qt::Vertical).size(), 1);
    auto* ax = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal)[0]);
    auto* ay = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical)[0]);
    ASSERT_TRUE(ax && ay);
    EXPECT_EQ(ax->titleText(), "X-Coordinates (ft)");
    EXPECT_EQ(ay->titleText(), "Y-Coordinates (ft)");
    const QRectF plot = chart->chart()->plotArea();
    const double feetPerPixelX = (ax->max() - ax->min()) / plot.width();
    const double feetPerPixelY = (ay->max() - ay->min()) / plot.height();
    EXPECT_NEAR(feetPerPixelX / feetPerPixelY, 1.0, 0.01) << size.width() << "x" << size.height();
    // The whole outline in view, and the same tick spacing both ways.
    EXPECT_LE(ax->min(), 0);
    EXPECT_GE(ax->max(), 10);
    EXPECT_LE(ay->min(), 0);
    EXPECT_GE(ay->max(), 60);
    EXPECT_EQ(ax->tickInterval(), ay->tickInterval());
  }
}

TEST(ElevationChart, EqualScaleRangesWidenTheShorterWay) {
  // 100 x 50 ft in a 400 x 400 pixel plot: 110 ft of room across (5 ft each side), and as many
  // feet up, centred on the outline's middle height (25 ft).
  const auto r = tolvane::geometry::EqualScaleRanges(0, 100, 0, 50, 400, 400);
  EXPECT_NEAR(r.xMin, -5, 1e-9);
  EXPECT_NEAR(r.xMax, 105, 1e-9);
  EXPECT_NEAR(r.yMin, 25 - 55, 1e-9);
  EXPECT_NEAR(r.yMax, 25 + 55, 1e-9);
  // Ticks at least 50 pixels apart: 0.275 ft a pixel gives 13.75 ft, rounded up to 20.
  EXPECT_DOUBLE_EQ(r.step, 20);
}

// The chart printed through a PDF printer: one page that holds the title.
TEST(ElevationChart, PrintsOnePageCentredWithItsTitle) {
  Project p;
  Book grid("Outline", false);
  const double pts[][2] = {{0, 0}, {10, 0}, {10, 60}, {0, 60}, {0, 0}};
  for (int i = 0; i < 5; ++i)
    grid.setNumber(1, i + 1, 1, pts[i][0]), grid.setNumber(1, i + 1, 2, pts[i][1]);
  tolvane::data::projectSession().geometry.chartTitle = "North Wall";
  std::unique_ptr<ElevationChart> chart(
      ElevationChart::create(grid, tolvane::data::projectSession(), p.messages));
  ASSERT_TRUE(chart);
  chart->show();
  EXPECT_EQ(chart->chart()->title(), "North Wall");
  QTemporaryDir tmp;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(tmp.filePath("chart.pdf"));
  ASSERT_TRUE(chart->printTo(printer));
  QProcess pdftotext;
  pdftotext.start("pdftotext", {tmp.filePath("chart.pdf"), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(20000));
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(text.contains("North Wall")) << text.toStdString();
  EXPECT_EQ(text.count('\f'), 1) << "one page";
  tolvane::data::projectSession().geometry.chartTitle = "Elevation View";

  // An empty grid: the message and no window.
  Book empty("Empty", false);
  EXPECT_EQ(ElevationChart::create(empty, tolvane::data::projectSession(), p.messages), nullptr);
  ASSERT_EQ(p.messages.records.size(), 1u);
  EXPECT_EQ(p.messages.records[0].text, "Geometry  is undefined!!!\r\nEnter X-Y coordinates.");
  EXPECT_EQ(p.messages.records[0].title, "Information");
}

// Where the chart goes on the page (in twips here): centred when there is room, at the left
// edge when centring leaves less than 1000, narrowed to the page when it is wider than the page
// less 700.
TEST(ElevationChart, PagePlacement) {
  const QSize page(12240, 15840);
  EXPECT_EQ(ChartPageRect(QSize(9240, 6000), page, 1000, 700), QRect(1500, 4920, 9240, 6000));
  EXPECT_EQ(ChartPageRect(QSize(11640, 6000), page, 1000, 700), QRect(0, 4920, 11540, 6000));
}
