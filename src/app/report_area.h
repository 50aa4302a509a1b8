#pragma once

#include <QWidget>

#include <cstdint>

class QTabBar;

namespace tolvane::workbook {
class Book;
namespace view {
class GridView;
}
}  // namespace tolvane::workbook

namespace tolvane::app {

// The report in the normal view: the grid of the current report page and the page tabs.
class ReportArea : public QWidget {
  Q_OBJECT
 public:
  explicit ReportArea(QWidget* parent = nullptr);

  void setBook(workbook::Book* book);
  workbook::Book* book() const { return book_; }
  // Shows the book after the report changed. From its start: its first page from the first row
  // and column (a new report). Otherwise the page and the place on it that were on view stay,
  // as far as the new report reaches (a rebuild of the same report).
  void showReport(workbook::Book* book, bool fromStart);
  // Re-reads the sheets (names, current sheet) and repaints.
  void refresh();
  void setZoomPercent(int percent);
  int zoomPercent() const { return zoom_; }
  // The selection as text: TAB between cells, CR LF after each row.
  QString selectionText() const;
  // Puts the selection on the clipboard as text.
  void copySelection();
  // Makes the next (step +1) or previous (-1) sheet current; false at either end.
  bool selectAdjacentSheet(int step);
  workbook::view::GridView* grid() const { return grid_; }
  QTabBar* tabs() const { return tabs_; }

 signals:
  void mouseButton(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   const QPoint& globalPos);
  void sheetChanged();

 private:
  workbook::Book* book_ = nullptr;
  workbook::view::GridView* grid_ = nullptr;
  QTabBar* tabs_ = nullptr;
  int zoom_ = 100;
  bool syncing_ = false;
  std::uint64_t shownChanges_ = 0;  // the book's change count when it was last shown
};

}  // namespace tolvane::app
