#pragma once
// The elevation chart ("View Geometry"): the outline grid drawn as X-Y polylines, one series per
// polyline, with a pop-up menu to copy it as a picture, print it centred on a page, give it a
// title, or close it.

#include <QDialog>
#include <QRectF>

class QMenu;

class QChart;
class QChartView;
class QPrinter;
class QValueAxis;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}
namespace tolvane::ui {
class MessageService;
}

namespace tolvane::geometry {

class ElevationChart : public QDialog {
  Q_OBJECT
 public:
  // Builds the chart from the outline grid's first sheet and shows it modally; an empty sheet
  // gives the message "Geometry  is undefined!!!" and no window. The title is the project's
  // (`state`), its messages go to `messages`.
  static void ViewGeometry(const workbook::Book& outlineGrid, data::ProjectSession& state,
                           ui::MessageService& messages, QWidget* parent = nullptr);

  // The window with its chart, not yet shown (tests); null for an empty sheet (message shown).
  static ElevationChart* create(const workbook::Book& outlineGrid, data::ProjectSession& state,
                                ui::MessageService& messages, QWidget* parent = nullptr);

  QChart* chart() const { return chart_; }
  QChartView* chartView() const { return view_; }
  QMenu* popupMenu() const { return popup_; }

  // The chart as a picture of its size on screen.
  QPixmap picture() const;

 public slots:
  void copyToClipboard();
  // The print dialog, then the chart on one page.
  void print();
  void editTitle();

 public:
  // The chart on one page of `printer`, centred; false when the printer could not start.
  bool printTo(QPrinter& printer) const;

 private:
  ElevationChart(data::ProjectSession& state, ui::MessageService& messages, QWidget* parent);
  void setTitle(const QString& title);
  // Axis ranges with equal scales for the plot area's present size.
  void scaleAxes();

  data::ProjectSession& state_;
  ui::MessageService& messages_;

  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;
  QMenu* popup_ = nullptr;
  QValueAxis* axisX_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  QRectF extent_;            // the outline's coordinates, ft
  double scaledAspect_ = 0;  // width / height of the plot area the ranges were made for
  bool scaling_ = false;
};

// Where the chart goes on a page, in device pixels: centred, at the left edge when centring
// would leave less than `minLeft`, and narrowed to the page (keeping a right margin of `margin`)
// when it is wider than the page less that margin.
QRect ChartPageRect(const QSize& chart, const QSize& page, int minLeft, int margin);

}  // namespace tolvane::geometry
