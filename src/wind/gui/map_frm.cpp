#include "wind/gui/map_frm.h"

#include "data/text_utils.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvane::wind {

namespace {

// The drawing's own coordinates: a page of title, map and notes. The map data (the states in
// an equal-area projection, Alaska and Hawaii as insets) is 975 by 610 units.
constexpr double kPageWidth = 975;
constexpr double kMapTop = 46;
constexpr double kMapHeight = 610;
constexpr double kNotesTop = kMapTop + kMapHeight + 8;
constexpr double kPageHeight = kNotesTop + 92;
const QRectF kMapRect(0, kMapTop, kPageWidth, kMapHeight);

const char* const kTitle = "Basic Wind Speed: the states of the United States";
const char* const kSubtitle =
    "Outline map only. Read the basic wind speed V of the site from Fig. 6-1 of ASCE 7-05.";
const char* const kNotes[] = {
    "1. V is the nominal design 3-second gust wind speed in miles per hour at 33 ft above "
    "ground in Exposure C, as Fig. 6-1 of ASCE 7-05 gives it; this program draws none of the "
    "standard's wind speed contours.",
    "2. Special wind regions: the special wind regions marked on Fig. 6-1, mountainous terrain, "
    "gorges and ocean promontories are examined for unusual wind conditions, and the basic wind "
    "speed is increased where records or experience show higher speeds (Section 6.5.4.1).",
    "3. Alaska and Hawaii are drawn as insets at their own scales. Fig. 6-1 also gives the basic "
    "wind speeds of Puerto Rico, Guam, the Virgin Islands and American Samoa.",
};

const char* const kZoomFactors[] = {"200%", "175%", "150%", "125%", "100%",
                                    "75%",  "50%",  "25%",  "10%"};

}  // namespace

// ---- the viewport ----

MapView::MapView(MapZoom& zoom, QWidget* parent)
    : QAbstractScrollArea(parent),
      zoom_(zoom),
      renderer_(std::make_unique<QSvgRenderer>(QStringLiteral(":/maps/us-states.svg"))) {
  setObjectName("SbcEasy1");
  viewport()->setObjectName("Picture1");
  viewport()->setAutoFillBackground(false);
  setFrameShape(QFrame::StyledPanel);
}

MapView::~MapView() = default;

int MapView::marginPx() const { return int(std::lround(250.0 * logicalDpiX() / 1440.0)); }

void MapView::updateExtents() {
  const QSize v = viewport()->size();
  horizontalScrollBar()->setRange(0, zoom_.horizontalExtent(marginPx()));
  verticalScrollBar()->setRange(0, zoom_.verticalExtent(marginPx()));
  horizontalScrollBar()->setPageStep(std::max(1, v.width()));
  verticalScrollBar()->setPageStep(std::max(1, v.height()));
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  viewport()->update();
}

void MapView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  const QSize v = viewport()->size();
  zoom_.fit({double(v.width()), double(v.height())});
  updateExtents();
  emit viewportResized();
}

void MapView::scrollContentsBy(int, int) { viewport()->update(); }

QTransform MapView::pageToViewport() const {
  const MapSize m = zoom_.map();
  const double s = std::min(m.width / kPageWidth, m.height / kPageHeight);
  const double ox = (m.width - kPageWidth * s) / 2 - horizontalScrollBar()->value();
  const double oy = (m.height - kPageHeight * s) / 2 - verticalScrollBar()->value();
  return QTransform(s, 0, 0, s, ox, oy);
}

QRectF MapView::visiblePageRect() const {
  const QRectF page(0, 0, kPageWidth, kPageHeight);
  return pageToViewport().inverted().mapRect(QRectF(viewport()->rect())).intersected(page);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), QColor(0xe6, 0xe6, 0xe6));
  const MapSize m = zoom_.map();
  if (m.width <= 0 || m.height <= 0) return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QTransform t = pageToViewport();
  p.setTransform(t);
  p.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);

  // Only the part of the map in view is handed to the renderer, so the work and the memory of
  // a repaint follow the window's size, not the zoom.
  const QRectF visible = visiblePageRect();
  const QRectF mapPart = visible.intersected(kMapRect);
  p.fillRect(kMapRect, QColor(0xee, 0xf4, 0xfa));
  if (!mapPart.isEmpty() && renderer_->isValid()) {
    renderer_->setViewBox(mapPart.translated(0, -kMapTop));
    renderer_->render(&p, mapPart);
  }
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kMapRect);

  p.setPen(Qt::black);
  QFont title = font();
  title.setPixelSize(18);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRectF(12, 4, kPageWidth - 24, 22), Qt::AlignLeft | Qt::AlignVCenter, kTitle);
  QFont body = font();
  body.setPixelSize(12);
  p.setFont(body);
  p.drawText(QRectF(12, 25, kPageWidth - 24, 18), Qt::AlignLeft | Qt::AlignVCenter, kSubtitle);
  QFont note = font();
  note.setPixelSize(10);
  p.setFont(note);
  double y = kNotesTop;
  for (const char* text : kNotes) {
    const QRectF box(12, y, kPageWidth - 24, 40);
    const QRectF used =
        p.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString(text));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString(text));
    y += used.height() + 4;
  }
}

// ---- the window ----

MapFrm::MapFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("MapFrm");
  // The map window names the program, as the main window does (not the settings' name).
  setWindowTitle(QStringLiteral("Tolvane"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  view_ = new MapView(zoom_, this);
  layout->addWidget(view_, 1);

  panel_ = new QFrame(this);
  panel_->setObjectName("SSPanel1");
  panel_->setFrameShape(QFrame::StyledPanel);
  auto* bar = new QHBoxLayout(panel_);
  bar->setContentsMargins(6, 4, 6, 4);
  combo1_ = new QComboBox(panel_);
  combo1_->setObjectName("Combo1");
  combo1_->setEditable(true);
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* f : kZoomFactors) combo1_->addItem(f);
  combo1_->setCurrentIndex(-1);
  combo1_->setEditText(QString());
  combo1_->setMinimumContentsLength(6);
  combo1_->lineEdit()->installEventFilter(this);
  command1_ = new QPushButton("Zoom in", panel_);
  command1_->setObjectName("Command1");
  command2_ = new QPushButton("Zoom out", panel_);
  command2_->setObjectName("Command2");
  command2_->setEnabled(false);
  command3_ = new QPushButton("Close", panel_);
  command3_->setObjectName("Command3");
  for (QPushButton* b : {command1_, command2_, command3_}) b->setAutoDefault(false);
  bar->addWidget(combo1_);
  bar->addWidget(command1_);
  bar->addWidget(command2_);
  bar->addStretch(1);
  bar->addWidget(command3_);
  layout->addWidget(panel_);

  connect(command1_, &QPushButton::clicked, this, &MapFrm::zoomInClicked);
  connect(command2_, &QPushButton::clicked, this, &MapFrm::zoomOutClicked);
  connect(command3_, &QPushButton::clicked, this, &QDialog::hide);
  connect(combo1_, &QComboBox::textActivated, this, &MapFrm::factorChosen);
  connect(view_, &MapView::viewportResized, this,
          [this] { command1_->setEnabled(zoom_.zoomInEnabled()); });
  resize(900, 680);
}

MapFrm::~MapFrm() = default;

void MapFrm::afterZoom() {
  command1_->setEnabled(zoom_.zoomInEnabled());
  command2_->setEnabled(zoom_.zoomOutEnabled());
  view_->updateExtents();
}

void MapFrm::zoomInClicked() {
  zoom_.zoomIn();
  afterZoom();
}

void MapFrm::zoomOutClicked() {
  zoom_.zoomOut();
  afterZoom();
}

void MapFrm::factorChosen(const QString& text) {
  zoom_.applyPercentText(text.toStdString());
  afterZoom();
}

void MapFrm::factorEntered() {
  const QString text = combo1_->currentText();
  if (zoom_.applyPercentText(text.toStdString())) {
    const double percent = data::LeadingNumber(text.toStdString());
    combo1_->setEditText(QString::number(percent, 'g', 6) + "%");
  }
  afterZoom();
}

bool MapFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo1_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      factorEntered();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {
QPointer<MapFrm>& keptMap() {
  static QPointer<MapFrm> map;
  return map;
}

// The kept window belongs to the outermost window above parent (the main window), so that it
// outlives the dialog that opened it and ends with the program's windows.
QWidget* ownerFor(QWidget* parent) {
  QWidget* w = parent ? parent->window() : nullptr;
  while (w && w->parentWidget()) w = w->parentWidget()->window();
  return w;
}
}  // namespace

MapFrm* mapFrm() { return keptMap().data(); }

void ShowWindSpeedMap(QWidget* parent) {
  if (!keptMap()) keptMap() = new MapFrm(ownerFor(parent));
  keptMap()->exec();
}

}  // namespace tolvane::wind
