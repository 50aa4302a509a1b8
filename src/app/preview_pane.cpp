/*
 * Builds the print preview widget: a bar with a toolbar, Close, an editable zoom box and a page
 * label; a grey background holding the page picture; two scroll bars and page-turn buttons. The
 * zoom text in the box drives every layout: layoutPage() converts the background's size to twips,
 * gets the zoom and page layout from previewZoom and layoutPreviewPage, then sizes and places the
 * picture and sets the scroll ranges. The scroll bars count in twips, and each value v is stored
 * negated as the page's offset, which placePage turns back into pixels for the picture and for the
 * background's frame. Clicks, the Zoom button, picking or typing a zoom, and Ctrl with the wheel
 * all rewrite the zoom text first and then lay out again. Printing, closing, page turns and area
 * resizes are only signalled to the owner.
 */
#include "app/preview_pane.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace tolvane::app {

namespace {

// The two cursors of the page: a magnifier with "+" (1) and with "-" (2).
QCursor magnifier(int image) {
  // Draws a lens with its handle toward the bottom right and a horizontal bar; image 1 adds the
  // vertical bar to make a plus, and any other value leaves a minus.
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(9, 9), 7, 7);
  p.drawLine(QPointF(14, 14), QPointF(22, 22));
  p.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
  if (image == 1) p.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
  p.end();
  // The hot spot (9, 9) is the lens centre.
  return QCursor(pm, 9, 9);
}

}  // namespace

PagePicture::PagePicture(QWidget* parent) : QWidget(parent) {
  setObjectName("picPage");
  // paintEvent fills the widget white before drawing, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursorImage(1);
}

void PagePicture::setCursorImage(int image) {
  // The number is kept so callers can read which magnifier is showing.
  cursorImage = image;
  setCursor(magnifier(image));
}

void PagePicture::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Only the part shown is redrawn: with the clip the page's painter leaves out the rows
  // outside it (a page wider or taller than the window shows a part of it).
  p.setClipRect(e->rect());
  // The fill names the whole rectangle, but the clip limits it to the exposed area.
  p.fillRect(rect(), Qt::white);
  // With no painter set the page stays white; percent is set by layoutPage from
  // drawPercent(zoom_).
  if (painter) painter(p, size(), percent);
}

void PagePicture::mouseReleaseEvent(QMouseEvent* e) {
  // Only the release is reported; the pane's clickPage ignores every button except the left one.
  emit released(e->button(), e->position().toPoint());
}

PageBackground::PageBackground(QWidget* parent) : QWidget(parent) {
  setObjectName("picBackGround");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);
}

void PageBackground::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  if (pageRect.isEmpty()) return;
  // A thin black frame round the page and a black shadow to the right and below.
  p.fillRect(pageRect.adjusted(3, 3, 3, 3), Qt::black);
  p.fillRect(pageRect.adjusted(-1, -1, 1, 1), Qt::black);
}

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent) {
  setObjectName("PreviewPane");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  ssPanel2_ = new QFrame(this);
  ssPanel2_->setObjectName("SSPanel2");
  ssPanel2_->setFrameShape(QFrame::StyledPanel);
  auto* barLayout = new QHBoxLayout(ssPanel2_);
  barLayout->setContentsMargins(4, 2, 4, 2);
  toolbar2_ = new QToolBar(ssPanel2_);
  toolbar2_->setObjectName("Toolbar2");
  toolbar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Button {
    const char* key;
    const char* text;
    const char* tip;
  };
  // The actions are told apart by object name in the actionTriggered handler below, so these keys
  // must match those comparisons.
  for (Button b : {Button{"Print", "Print", "Print"}, Button{"Zoom", "Zoom", "Zoom"},
                   Button{"FullScreen", "Full Screen", "Toggle Screen"}}) {
    QAction* a = toolbar2_->addAction(QString::fromUtf8(b.text));
    a->setObjectName(QString::fromUtf8(b.key));
    a->setToolTip(QString::fromUtf8(b.tip));
  }
  connect(toolbar2_, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == "Print")
      emit printRequested();
    else if (a->objectName() == "Zoom")
      zoomButton();
    else if (a->objectName() == "FullScreen")
      emit fullScreenRequested();
  });
  barLayout->addWidget(toolbar2_);
  cmdClose_ = new QPushButton("Close", ssPanel2_);
  cmdClose_->setObjectName("cmdClose");
  connect(cmdClose_, &QPushButton::clicked, this, &PreviewPane::closeRequested);
  barLayout->addWidget(cmdClose_);
  cboPrevZoom_ = new QComboBox(ssPanel2_);
  cboPrevZoom_->setObjectName("cboPrevZoom");
  // The box is editable so a zoom can be typed; NoInsert keeps typed values out of the list.
  cboPrevZoom_->setEditable(true);
  cboPrevZoom_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : kPreviewZoomItems) cboPrevZoom_->addItem(QString::fromUtf8(item));
  cboPrevZoom_->setEditText(QString::fromUtf8(kPreviewZoomStart));
  cboPrevZoom_->setMinimumContentsLength(10);
  // A typed zoom is taken as typed: no completion from the list ("5" is 5 %, not 50 %).
  cboPrevZoom_->setCompleter(nullptr);
  // The box, not its line edit, receives the keys (the line edit hands its focus to the box,
  // which passes the keys on to it directly), so Enter is caught on the box.
  cboPrevZoom_->installEventFilter(this);
  // textActivated fires when an item is chosen from the list; the text is put into the edit first
  // because zoomPicked reads it back through zoomText().
  connect(cboPrevZoom_, &QComboBox::textActivated, this, [this](const QString& text) {
    cboPrevZoom_->setEditText(text);
    zoomPicked();
  });
  barLayout->addWidget(cboPrevZoom_);
  lblPage_ = new QLabel(ssPanel2_);
  lblPage_->setObjectName("lblPage");
  barLayout->addSpacing(12);
  barLayout->addWidget(lblPage_);
  barLayout->addStretch(1);
  grid->addWidget(ssPanel2_, 0, 0, 1, 2);

  picBackGround_ = new PageBackground(this);
  // The filter reports the background's resizes as areaResized and takes the wheel events of both
  // the background and the page.
  picBackGround_->installEventFilter(this);
  // The page is a child of the background, so move() positions it in background pixels and can
  // push it partly out of view.
  picPage_ = new PagePicture(picBackGround_);
  picPage_->installEventFilter(this);
  connect(picPage_, &PagePicture::released, this, &PreviewPane::clickPage);
  grid->addWidget(picBackGround_, 1, 0);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  vScroll_ = new QScrollBar(Qt::Vertical, right);
  vScroll_->setObjectName("VScroll1");
  rightLayout->addWidget(vScroll_, 1);
  picScrollPg_ = new QWidget(right);
  picScrollPg_->setObjectName("picScrollPg");
  auto* pgLayout = new QVBoxLayout(picScrollPg_);
  pgLayout->setContentsMargins(0, 0, 0, 0);
  pgLayout->setSpacing(0);
  ssPgUp_ = new QToolButton(picScrollPg_);
  ssPgUp_->setObjectName("ssPgUp");
  ssPgUp_->setArrowType(Qt::UpArrow);
  ssPgUp_->setToolTip("Previous page");
  ssPgDn_ = new QToolButton(picScrollPg_);
  ssPgDn_->setObjectName("ssPgDn");
  ssPgDn_->setArrowType(Qt::DownArrow);
  ssPgDn_->setToolTip("Next page");
  pgLayout->addWidget(ssPgUp_);
  pgLayout->addWidget(ssPgDn_);
  rightLayout->addWidget(picScrollPg_);
  grid->addWidget(right, 1, 1);
  // Turning a page takes the focus away from its button, so the keys go on working.
  connect(ssPgUp_, &QToolButton::clicked, this, [this] {
    ssPgUp_->clearFocus();
    emit pageUpRequested();
  });
  connect(ssPgDn_, &QToolButton::clicked, this, [this] {
    ssPgDn_->clearFocus();
    emit pageDownRequested();
  });

  hScroll_ = new QScrollBar(Qt::Horizontal, this);
  hScroll_->setObjectName("HScroll1");
  grid->addWidget(hScroll_, 2, 0);
  cmdCorner_ = new QWidget(this);
  cmdCorner_->setObjectName("cmdCorner");
  grid->addWidget(cmdCorner_, 2, 1);
  // The corner and the right-hand column take the scroll bars' natural thickness, so both bars
  // line up with the page area.
  cmdCorner_->setFixedSize(vScroll_->sizeHint().width(), hScroll_->sizeHint().height());
  right->setFixedWidth(vScroll_->sizeHint().width());

  // A horizontal value v puts the page's left edge at -v twips; suppressScroll_ blocks this while
  // layoutPage changes a parked range.
  connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (suppressScroll_) return;
    pageLeft_ = -v;
    scrolled();
  });
  connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (suppressScroll_) return;
    pageTop_ = -v;
    scrolled();
  });
}

int PreviewPane::dpi() const {
  // Falls back to 96 when the screen reports no logical dpi.
  int d = logicalDpiX();
  return d > 0 ? d : 96;
}

QString PreviewPane::zoomText() const { return cboPrevZoom_->currentText(); }

void PreviewPane::setZoomText(const QString& text) { cboPrevZoom_->setEditText(text); }

void PreviewPane::showPageNumber(int page, int count) {
  lblPage_->setText(QString("Page %1 of %2").arg(page).arg(count));
}

void PreviewPane::wheel(QWheelEvent* e) {
  if (e->modifiers() & Qt::ControlModifier) {
    // One wheel notch is 120 units; a finer wheel's smaller delta gives zero steps and is ignored.
    const int steps = e->angleDelta().y() / 120;
    if (steps == 0) return;
    // Each step from the current percent (taken from zoom_, or from 1.0 before any layout)
    // multiplies or divides by 1.25 and rounds: from 100, two steps in give 125 then 156, and one
    // step out gives 80.
    const int now = drawPercent(zoom_ > 0 ? zoom_ : 1.0f);
    int next = now;
    for (int i = 0; i < std::abs(steps); ++i)
      next = steps > 0 ? int(std::lround(next * 1.25)) : int(std::lround(next / 1.25));
    // The new number passes through typedZoom as if it had been typed into the box, then the page
    // is laid out again.
    setZoomText(QString::fromStdString(typedZoom(std::to_string(next))));
    layoutPage();
    return;
  }
  // Vertical turns scroll down and up, Shift or a sideways wheel across; a parked bar (the
  // page fits) moves nothing.
  const bool across = (e->modifiers() & Qt::ShiftModifier) || e->angleDelta().x() != 0;
  QScrollBar* bar = across ? hScroll_ : vScroll_;
  const int delta = across && e->angleDelta().x() != 0 ? e->angleDelta().x() : e->angleDelta().y();
  // Each notch moves a quarter of the bar's page step, at least 1: with a page step of 400 twips a
  // notch moves 100, and a notch away from the user lowers the value. setValue fires valueChanged,
  // which moves the page.
  bar->setValue(bar->value() - delta * std::max(1, bar->pageStep() / 4) / 120);
}

void PreviewPane::setScrollControlsVisible(bool visible) {
  hScroll_->setVisible(visible);
  // The vertical bar's parent is the right-hand column, so the page buttons are hidden along with
  // it.
  vScroll_->parentWidget()->setVisible(visible);
  cmdCorner_->setVisible(visible);
}

void PreviewPane::setRange(QScrollBar* bar, const ScrollRange& r) {
  bar->setRange(r.min, r.max);
  // Both steps are kept at 1 or more, because the range may give 0.
  bar->setPageStep(std::max(1, r.largeChange));
  bar->setSingleStep(std::max(1, r.smallChange));
}

bool PreviewPane::layoutPage() {
  const int d = dpi();
  // The layout works in twips, so the area's pixel size is converted at the screen's dpi.
  const int areaW = pixelsToTwips(picBackGround_->width(), d);
  const int areaH = pixelsToTwips(picBackGround_->height(), d);
  zoom_ = previewZoom(zoomText().toStdString(), areaW, areaH);
  auto l = layoutPreviewPage(zoom_, areaW, areaH, pixelsToTwips(vScroll_->sizeHint().width(), d),
                             pixelsToTwips(hScroll_->sizeHint().height(), d));
  // When the layout fails, the previous layout, percent, picture size and scroll ranges all stay
  // as they were.
  if (!l) return false;
  layout_ = l;
  picPage_->percent = drawPercent(zoom_);
  picPage_->resize(twipsToPixels(l->pageWidth, d), twipsToPixels(l->pageHeight, d));
  placePage(l->left, l->top);
  // A bar whose page fits is parked without moving the page; range changes of the other
  // kind scroll the page as a user's change would.
  for (auto [bar, range] : {std::pair{hScroll_, l->horizontal}, std::pair{vScroll_, l->vertical}}) {
    if (range.parked) {
      // setRange can clamp the value and emit valueChanged; the flag makes the bar handlers ignore
      // that, so the page keeps the place placePage just gave it.
      suppressScroll_ = true;
      setRange(bar, range);
      suppressScroll_ = false;
    } else {
      setRange(bar, range);
    }
  }
  // A click on the track moves a screenful (the bars count in twips of the page), less a
  // little so the reader keeps his place.
  if (!l->horizontal.parked) hScroll_->setPageStep(std::max(1, areaW * 9 / 10));
  if (!l->vertical.parked) vScroll_->setPageStep(std::max(1, areaH * 9 / 10));
  redrawPage();
  return true;
}

void PreviewPane::placePage(int leftTwips, int topTwips) {
  pageLeft_ = leftTwips;
  pageTop_ = topTwips;
  const int d = dpi();
  picPage_->move(twipsToPixels(leftTwips, d), twipsToPixels(topTwips, d));
  // The background's frame follows the picture's pixel geometry, so it is renewed on every move of
  // the page.
  picBackGround_->pageRect = picPage_->geometry();
  picBackGround_->update();
}

void PreviewPane::scrolled() {
  // pageLeft_ and pageTop_ have just been set by a scroll bar's valueChanged handler.
  placePage(pageLeft_, pageTop_);
  redrawPage();
}

void PreviewPane::redrawPage() { picPage_->update(); }

void PreviewPane::scrollToStart() {
  // A parked bar (the page fits that way) keeps its place; the others scroll the page.
  for (QScrollBar* bar : {hScroll_, vScroll_})
    if (bar->minimum() != bar->maximum()) bar->setValue(bar->minimum());
}

void PreviewPane::clickPage(Qt::MouseButton button, const QPoint& pos) {
  if (button != Qt::LeftButton) return;
  // The click is kept as a fraction of the page's size before the zoom changes, so the same point
  // of the paper can be scrolled to after the new layout; a zero-sized picture gives 0.
  const double fx = picPage_->width() > 0 ? double(pos.x()) / picPage_->width() : 0;
  const double fy = picPage_->height() > 0 ? double(pos.y()) / picPage_->height() : 0;
  // clickZoom decides the next zoom text, the cursor to show and whether to scroll to the click.
  ZoomStep step = clickZoom(zoomText().toStdString());
  setZoomText(QString::fromStdString(step.text));
  picPage_->setCursorImage(step.cursor);
  // If the layout fails the bars are left alone; without scrollToClick they keep the values
  // layoutPage left them at.
  if (!layoutPage() || !step.scrollToClick) return;
  hScroll_->setValue(scrollToFraction(layout_->horizontal, fx));
  vScroll_->setValue(scrollToFraction(layout_->vertical, fy));
}

void PreviewPane::zoomPicked() {
  picPage_->setCursorImage(cursorForPickedZoom(zoomText().toStdString()));
  layoutPage();
  // Clearing the focus means key presses no longer go to the zoom box.
  cboPrevZoom_->clearFocus();
}

void PreviewPane::zoomTyped() {
  // The typed text is rewritten by typedZoom before layoutPage reads it back from the box.
  setZoomText(QString::fromStdString(typedZoom(zoomText().toStdString())));
  cboPrevZoom_->clearFocus();
  layoutPage();
}

void PreviewPane::zoomButton() {
  // The qualified name calls the free function of that name, not this member.
  ZoomStep step = tolvane::app::zoomButton(zoomText().toStdString());
  setZoomText(QString::fromStdString(step.text));
  picPage_->setCursorImage(step.cursor);
  layoutPage();
}

// No layout is done here; a resize of the page area is reported as areaResized from the event
// filter.
void PreviewPane::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

bool PreviewPane::eventFilter(QObject* watched, QEvent* event) {
  // The resize is reported but not consumed, so the background still handles it.
  if (watched == picBackGround_ && event->type() == QEvent::Resize) emit areaResized();
  if ((watched == picBackGround_ || watched == picPage_) && event->type() == QEvent::Wheel) {
    wheel(static_cast<QWheelEvent*>(event));
    // Wheel events are consumed here, so they go no further once the page has scrolled or zoomed.
    return true;
  }
  if (watched == cboPrevZoom_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Return or Enter in the box applies the typed zoom and is consumed, so the box does not
    // handle the key as well.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      zoomTyped();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tolvane::app
