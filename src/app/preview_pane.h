#pragma once

#include "app/view_layout.h"

#include <QFrame>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QWheelEvent;
class QPushButton;
class QScrollBar;
class QToolBar;
class QToolButton;
class QFrame;

namespace tolvane::app {

// The page picture: the current report sheet drawn as a printed page.
class PagePicture : public QWidget {
  Q_OBJECT
 public:
  explicit PagePicture(QWidget* parent = nullptr);
  // Draws the page into a rectangle of the picture's size at `percent` of its paper size.
  std::function<void(QPainter&, const QSize&, int percent)> painter;
  int percent = 100;
  int cursorImage = 1;
  void setCursorImage(int image);

 signals:
  void released(Qt::MouseButton button, const QPoint& pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// The area behind the page: draws the page's black frame and shadow.
class PageBackground : public QWidget {
  Q_OBJECT
 public:
  explicit PageBackground(QWidget* parent = nullptr);
  QRect pageRect;  // in pixels; empty draws no frame
 protected:
  void paintEvent(QPaintEvent*) override;
};

// The print preview: the preview bar (toolbar, Close, zoom box), the page area with its
// scroll bars, and the page-turning buttons.
class PreviewPane : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewPane(QWidget* parent = nullptr);

  QString zoomText() const;
  void setZoomText(const QString& text);
  QComboBox* zoomBox() const { return cboPrevZoom_; }
  PagePicture* page() const { return picPage_; }
  PageBackground* background() const { return picBackGround_; }
  QScrollBar* hScroll() const { return hScroll_; }
  QScrollBar* vScroll() const { return vScroll_; }
  QToolBar* toolbar() const { return toolbar2_; }
  QWidget* bar() const { return ssPanel2_; }

  // "Page x of y" in the preview bar.
  void showPageNumber(int page, int count);
  QLabel* pageNumberLabel() const { return lblPage_; }

  // Full screen hides the scroll bars, the corner and the page buttons.
  void setScrollControlsVisible(bool visible);

  // Lays the page out for the zoom text and the area's current size, then redraws it.
  // Returns false when the layout ended early (a zoom of zero or below).
  bool layoutPage();
  const std::optional<PageLayout>& lastLayout() const { return layout_; }
  float lastZoom() const { return zoom_; }
  // Redraws the page without a new layout (scrolling, page turning, a changed report).
  void redrawPage();
  // Scrolls to the page's top left corner (a new report).
  void scrollToStart();

  // Handlers, public for the window's keys and for tests.
  void clickPage(Qt::MouseButton button, const QPoint& pos);
  void zoomPicked();
  void zoomTyped();
  void zoomButton();
  // Twips per pixel of this screen.
  int dpi() const;

 signals:
  void printRequested();
  void fullScreenRequested();
  void closeRequested();
  void pageUpRequested();
  void pageDownRequested();
  void areaResized();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scrolled();
  // The wheel scrolls the page; with Ctrl it zooms in or out a step.
  void wheel(QWheelEvent* e);
  void placePage(int leftTwips, int topTwips);
  static void setRange(QScrollBar* bar, const ScrollRange& r);

  QFrame* ssPanel2_ = nullptr;
  QToolBar* toolbar2_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QComboBox* cboPrevZoom_ = nullptr;
  QLabel* lblPage_ = nullptr;
  PageBackground* picBackGround_ = nullptr;
  PagePicture* picPage_ = nullptr;
  QScrollBar* hScroll_ = nullptr;
  QScrollBar* vScroll_ = nullptr;
  QWidget* cmdCorner_ = nullptr;
  QWidget* picScrollPg_ = nullptr;
  QToolButton* ssPgUp_ = nullptr;
  QToolButton* ssPgDn_ = nullptr;
  std::optional<PageLayout> layout_;
  float zoom_ = 0;
  bool suppressScroll_ = false;
  int pageLeft_ = 0;  // twips
  int pageTop_ = 0;
};

}  // namespace tolvane::app
