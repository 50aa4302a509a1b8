#include "app/report_area.h"

#include "workbook/book.h"
#include "workbook/view/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace tolvane::app {

ReportArea::ReportArea(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  grid_ = new workbook::view::GridView(this);
  layout->addWidget(grid_, 1);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("ReportTabs");
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  layout->addWidget(tabs_);
  connect(grid_, &workbook::view::GridView::mouseButton, this, &ReportArea::mouseButton);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (!book_ || syncing_ || index < 0 || index + 1 > book_->sheetCount()) return;
    book_->setCurrentSheet(index + 1);
    grid_->refresh();
    emit sheetChanged();
  });
}

void ReportArea::setBook(workbook::Book* book) {
  book_ = book;
  grid_->setBook(book);
  refresh();
}

void ReportArea::showReport(workbook::Book* book, bool fromStart) {
  // A rebuild makes page 1 current; the page on view stays. A page made current from code
  // without a change of the cells (a test, a dialog that turns to it) is the one shown.
  const bool rebuilt = book && book == book_ && book->changeCount() != shownChanges_;
  const int shownPage = rebuilt ? tabs_->currentIndex() + 1 : 0;
  QScrollBar* across = grid_->horizontalScrollBar();
  QScrollBar* down = grid_->verticalScrollBar();
  const int left = across->value(), top = down->value();
  book_ = book;
  grid_->setBook(book);
  if (book && book->sheetCount() > 0) {
    if (fromStart)
      book->setCurrentSheet(1);
    else if (shownPage >= 1 && shownPage <= book->sheetCount())
      book->setCurrentSheet(shownPage);
  }
  refresh();
  across->setValue(fromStart ? across->minimum() : left);
  down->setValue(fromStart ? down->minimum() : top);
  shownChanges_ = book ? book->changeCount() : 0;
}

void ReportArea::refresh() {
  syncing_ = true;
  const int count = book_ ? book_->sheetCount() : 0;
  while (tabs_->count() > count) tabs_->removeTab(tabs_->count() - 1);
  for (int s = 1; s <= count; ++s) {
    const QString name = QString::fromStdString(book_->sheetName(s));
    if (s > tabs_->count())
      tabs_->addTab(name);
    else
      tabs_->setTabText(s - 1, name);
  }
  if (book_) tabs_->setCurrentIndex(book_->currentSheet() - 1);
  syncing_ = false;
  grid_->refresh();
}

void ReportArea::setZoomPercent(int percent) {
  zoom_ = percent;
  grid_->setZoomPercent(percent);
}

bool ReportArea::selectAdjacentSheet(int step) {
  if (!book_) return false;
  const int next = book_->currentSheet() + step;
  if (next < 1 || next > book_->sheetCount()) return false;
  book_->setCurrentSheet(next);
  refresh();
  return true;
}

QString ReportArea::selectionText() const { return grid_->selectionText(); }

void ReportArea::copySelection() { grid_->copySelection(); }

}  // namespace tolvane::app
