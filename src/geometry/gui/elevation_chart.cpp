/*
 * Builds the elevation dialog from the outline grid's polylines, one QLineSeries per polyline on
 * two shared value axes, and keeps those axes at equal scale whenever the plot area changes shape.
 * create does the building and returns null, after its message, for an undefined geometry;
 * ViewGeometry runs the result modally and lets it delete itself. The title lives in the session's
 * geometry state, so an edited title is there at the next opening. Printing goes through one
 * static printer and ChartPageRect, which places the chart on the page at its on-screen size.
 */
#include "geometry/gui/elevation_chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/project_session.h"
#include "data/validation.h"
#include "geometry/chart_series.h"
#include "ui/messages.h"

namespace tolvane::geometry {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

// Example: chart 4000 x 3000 on a page 4800 x 6000 with minLeft 416 and margin 291 gives left 400,
// which is below 416 and so becomes 0. Top is 1500. Since 4000 + 291 is not above 4800, the result
// is (0, 1500, 4000, 3000).
QRect ChartPageRect(const QSize& chart, const QSize& page, int minLeft, int margin) {
  int left = (page.width() - chart.width()) / 2;
  // A centred offset that is too small, or negative when the chart is wider than the page, puts
  // the chart at the page's left edge.
  if (left < minLeft) left = 0;
  const int top = std::max(0, (page.height() - chart.height()) / 2);
  if (chart.width() + margin > page.width())
    return QRect(left, top, std::max(1, page.width() - margin), chart.height());
  return QRect(left, top, chart.width(), chart.height());
}

ElevationChart::ElevationChart(data::ProjectSession& state, ui::MessageService& messages,
                               QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("frmViewChart");
  setWindowTitle(tr("View Geometry"));
  chart_ = new QChart;
  chart_->setObjectName("MSChart1");
  chart_->legend()->setVisible(false);
  view_ = new QChartView(chart_, this);
  view_->setObjectName("MSChart1");
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* layout = new QVBoxLayout(this);
  // The chart fills the window with a small border.
  layout->setContentsMargins(7, 7, 7, 7);
  layout->addWidget(view_);

  popup_ = new QMenu(tr("PupUp"), this);
  popup_->setObjectName("mnuPopup");
  QAction* copy = popup_->addAction(tr("&Copy to Clipboard"));
  copy->setObjectName("mnuCopy");
  QAction* print = popup_->addAction(tr("&Print..."));
  print->setObjectName("mnuPrint");
  popup_->addSeparator()->setObjectName("mnuBar2");
  QAction* title = popup_->addAction(tr("Graph Title..."));
  title->setObjectName("mnuTitle");
  popup_->addSeparator()->setObjectName("mnuBar");
  QAction* close = popup_->addAction(tr("Close View"));
  close->setObjectName("mnuClose");
  connect(copy, &QAction::triggered, this, &ElevationChart::copyToClipboard);
  connect(print, &QAction::triggered, this, &ElevationChart::print);
  connect(title, &QAction::triggered, this, &ElevationChart::editTitle);
  connect(close, &QAction::triggered, this, &QDialog::close);
  connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // A selection of a chart element is dropped before the menu opens.
    chart_->setEnabled(false);
    chart_->setEnabled(true);
    popup_->popup(view_->mapToGlobal(pos));
  });
  resize(640, 480);
}

ElevationChart* ElevationChart::create(const workbook::Book& outlineGrid,
                                       data::ProjectSession& state, ui::MessageService& messages,
                                       QWidget* parent) {
  // No series (the sheet holds no outline) ends here: the critical message is shown and no window
  // is built.
  const auto series = BuildChartSeries(outlineGrid);
  if (!series) {
    messages.show(kUndefinedGeometryMessage, "Information", ui::Icon::Critical, ui::Buttons::Ok);
    return nullptr;
  }
  auto* w = new ElevationChart(state, messages, parent);
  // The outline's coordinates are feet, drawn to scale: a foot as long across as up.
  auto* ax = new QValueAxis;
  ax->setTitleText(tr("X-Coordinates (ft)"));
  ax->setObjectName("AxisX");
  auto* ay = new QValueAxis;
  ay->setTitleText(tr("Y-Coordinates (ft)"));
  ay->setObjectName("AxisY");
  for (QValueAxis* a : {ax, ay}) {
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setLabelFormat("%g");
  }
  w->axisX_ = ax;
  w->axisY_ = ay;
  w->chart_->addAxis(ax, Qt::AlignBottom);
  w->chart_->addAxis(ay, Qt::AlignLeft);
  // The extremes start at infinities so that the first numeric point sets them. Afterwards xmin <=
  // xmax holds only if at least one point was drawn.
  double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin, ymin = xmin, ymax = -xmin;
  int index = 0;
  for (const ChartSeries& polyline : *series) {
    auto* line = new QLineSeries;
    // Series are named "Polyline 1", "Polyline 2" and so on in the order BuildChartSeries returns
    // them.
    line->setName(QString("Polyline %1").arg(++index));
    QPen pen = line->pen();
    pen.setWidthF(2.0);
    line->setPen(pen);
    for (const ChartPoint& p : polyline) {
      // A cell that is not a number is left out of the drawing.
      const auto x = data::ParseNumber(p.x), y = data::ParseNumber(p.y);
      if (!x || !y) continue;
      line->append(*x, *y);
      xmin = std::min(xmin, *x), xmax = std::max(xmax, *x);
      ymin = std::min(ymin, *y), ymax = std::max(ymax, *y);
    }
    w->chart_->addSeries(line);
    line->attachAxis(ax);
    line->attachAxis(ay);
  }
  // An outline without a single number shows the square from 0 to 1.
  w->extent_ = xmin <= xmax ? QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax)) : QRectF(0, 0, 1, 1);
  // The plot area follows the window (and the width of the axis labels); the scales are made
  // equal again each time it changes its shape.
  connect(w->chart_, &QChart::plotAreaChanged, w, [w](const QRectF&) { w->scaleAxes(); });
  // The first call covers a plot area that already has a size. A zero-sized one returns at once,
  // and the plotAreaChanged signal sets the ranges once the chart is laid out.
  w->scaleAxes();
  // A blank session title becomes "Elevation View" and is written back to the session. Later
  // openings and editTitle then start from it.
  auto& title = state.geometry.chartTitle;
  if (title.empty()) title = "Elevation View";
  w->setTitle(QString::fromStdString(title));
  return w;
}

void ElevationChart::ViewGeometry(const workbook::Book& outlineGrid, data::ProjectSession& state,
                                  ui::MessageService& messages, QWidget* parent) {
  ElevationChart* w = create(outlineGrid, state, messages, parent);
  if (!w) return;
  // exec blocks until the window closes, and WA_DeleteOnClose then deletes it. Windows from
  // repeated views do not pile up under `parent`.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->exec();
}

void ElevationChart::scaleAxes() {
  // Setting the ranges can change the label widths and with them the plot area, which emits
  // plotAreaChanged inside this call. scaling_ makes that nested call return.
  if (!axisX_ || !axisY_ || scaling_) return;
  const QSizeF plot = chart_->plotArea().size();
  if (plot.width() < 1 || plot.height() < 1) return;
  // New ranges may widen the labels and so narrow the plot a little: a shape within half a
  // percent of the one the ranges were made for keeps them, so the two settle.
  const double aspect = plot.width() / plot.height();
  // Example: ranges made for 600 x 400 (aspect 1.5) are kept at 598 x 400 (1.495, 0.33 % off). At
  // 597 x 400 (0.5 % off) they are made again.
  if (scaledAspect_ > 0 && std::abs(aspect / scaledAspect_ - 1) < 0.005) return;
  scaledAspect_ = aspect;
  scaling_ = true;
  // QRectF grows downward, so top() and bottom() are ymin and ymax. Both axes then get the same
  // tick step.
  const ChartRanges r = EqualScaleRanges(extent_.left(), extent_.right(), extent_.top(),
                                         extent_.bottom(), plot.width(), plot.height());
  axisX_->setTickInterval(r.step);
  axisY_->setTickInterval(r.step);
  axisX_->setRange(r.xMin, r.xMax);
  axisY_->setRange(r.yMin, r.yMax);
  scaling_ = false;
}

void ElevationChart::setTitle(const QString& title) {
  // The font is set again after each title change, so every title shows bold at 12 points.
  chart_->setTitle(title);
  QFont f = chart_->titleFont();
  f.setPointSizeF(12);
  f.setBold(true);
  chart_->setTitleFont(f);
}

// grab draws the view at its present on-screen size, and copyToClipboard puts that same picture on
// the clipboard.
QPixmap ElevationChart::picture() const { return view_->grab(); }

void ElevationChart::copyToClipboard() { QApplication::clipboard()->setPixmap(picture()); }

void ElevationChart::editTitle() {
  auto& title = state_.geometry.chartTitle;
  bool ok = false;
  const QString answer =
      QInputDialog::getText(this, tr("Graph Title"), tr("Enter Title : "), QLineEdit::Normal,
                            QString::fromStdString(title), &ok);
  // Nothing typed (or Cancel) keeps the title.
  if (!ok || answer.isEmpty()) return;
  title = answer.toStdString();
  setTitle(answer);
}

bool ElevationChart::printTo(QPrinter& printer) const {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The chart keeps its size on paper: screen pixels to printer pixels.
  const double screenDpi = view_->logicalDpiX() > 0 ? view_->logicalDpiX() : 96;
  const double scale = printer.resolution() / screenDpi;
  const QSize chart(int(view_->width() * scale), int(view_->height() * scale));
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int dpi = printer.resolution();
  // The minimum left offset is 1000 twips and the right margin 700 twips, turned into printer
  // pixels at 1440 twips per inch. At 600 dpi that is 416 and 291 pixels.
  const QRect target = ChartPageRect(chart, page.size(), int(1000 / kTwipsPerInch * dpi),
                                     int(700 / kTwipsPerInch * dpi));
  // IgnoreAspectRatio lets a target narrowed by ChartPageRect squeeze the chart across rather than
  // crop it.
  view_->render(&painter, QRectF(target), view_->viewport()->rect(), Qt::IgnoreAspectRatio);
  painter.end();
  return true;
}

void ElevationChart::print() {
  // The one static printer keeps the printer and settings chosen in the print dialog from one
  // print to the next for the rest of the run.
  static QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print"));
  if (dialog.exec() != QDialog::Accepted) return;
  // printTo answers false only when the painter cannot begin on the chosen printer.
  if (!printTo(printer))
    messages_.show("Error: No printer detected. check (Windows) Start->Settings->Printers", "Error",
                   ui::Icon::Critical, ui::Buttons::Ok);
}

}  // namespace tolvane::geometry
