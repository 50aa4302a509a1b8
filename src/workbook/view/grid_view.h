#pragma once
// The grid view of a book: the current sheet's cells with their formats, fonts, borders,
// column widths and hidden rows; one sheet at a time; a selection that can be copied as text.
// A view given limits (`setLimits`) shows those rows and columns only; otherwise a few blank ones
// past the used range.

#include "workbook/view/cell_painter.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <cstdint>
#include <functional>

class QLineEdit;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::workbook::view {

class GridView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent = nullptr);

  // The book shown (not owned); its current sheet is the sheet on view.
  void setBook(Book* book);
  Book* book() const { return book_; }
  // Re-reads the book after a change and repaints. When the current sheet is another than the
  // one on view, the view goes to the place that sheet keeps (its top-left visible cell, which
  // the view updates as the user scrolls).
  void refresh();

  void setZoomPercent(int percent);
  int zoomPercent() const { return zoom_; }
  void setHeadingsVisible(bool on);
  void setGridLinesVisible(bool on);
  // Captions of the column headings from column A on, in place of the letters; a caption may
  // hold line breaks, and the heading row grows to the tallest. Columns past the list keep
  // their letters.
  void setColumnHeadings(const QStringList& captions);
  // The last row and column the view shows and the cursor reaches; 0 for no limit (the used
  // range and a few blank ones past it). The view's own setting, whatever book it shows.
  void setLimits(int maxRow, int maxCol);
  int rowLimit() const { return rowLimit_; }
  int columnLimit() const { return colLimit_; }

  // Cells the user may type into: typing, F2, Enter or a double click opens an editor over the
  // active cell; Enter or Tab (and leaving the editor) store its text as the cell's entry,
  // Escape drops it; Delete clears the selected cells that may be edited. No cell may be edited
  // until this is set.
  void setCellEditable(std::function<bool(int row, int col)> editable);
  // Asked before a typed entry is stored (not for an emptied cell): false keeps the editor open
  // on the text, selected, for the user to mend (the check tells the user why).
  void setEntryCheck(std::function<bool(int row, int col, const QString& text)> check);
  // Opens the editor over the active cell (with `initial` in place of the cell's entry).
  void editActiveCell(const QString* initial = nullptr);
  // The editor while it is open, for tests.
  QLineEdit* editor() const { return editor_; }

  // The selected cells' shown texts: TAB between cells, CR LF after every row.
  QString selectionText() const;
  // Puts the selection on the clipboard as text.
  void copySelection();
  // Selects rows row1..row2, columns col1..col2 of the current sheet; the active cell is
  // the first one.
  void select(int row1, int col1, int row2, int col2);

  // Cell under a point of the viewport; false outside the cells.
  bool cellAt(const QPoint& pos, int& row, int& col) const;
  // Device pixels per point of the sheet at the current zoom.
  double pxPerPoint() const;
  // Width and height of the cell block on view, in pixels, for tests and screenshots.
  QSize contentSize() const;

 signals:
  void mouseButton(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                   const QPoint& globalPos);
  void selectionChanged();
  // The user stored an entry into a cell (or cleared cells: then for the first of them).
  void cellEdited(int row, int col);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void rebuild() const;
  void updateScrollBars();
  // Scrolls so that the cell (row, col) stands at the top left of the view.
  void scrollToTopLeft(int row, int col);
  int sheet() const;
  QPointF cellOrigin() const;    // pixels of the block's top left in the viewport
  double headingHeight() const;  // points
  bool editable(int row, int col) const { return editable_ && editable_(row, col); }
  void commitEditor(int rowStep, int colStep);
  void closeEditor();
  // The last row and column the view shows and the cursor reaches: the limits where they are
  // set.
  int maxRow() const;
  int maxCol() const;

  Book* book_ = nullptr;
  int zoom_ = 100;
  bool headings_ = false;
  bool gridLines_ = false;
  int rowLimit_ = 0, colLimit_ = 0;  // 0 = no limit
  int anchorRow_ = 1, anchorCol_ = 1;
  int shownSheet_ = 0;  // the sheet whose place the scroll bars hold
  bool restoring_ = false;
  mutable CellGrid grid_;
  mutable std::uint64_t builtFor_ = ~std::uint64_t(0);
  mutable int builtSheet_ = 0;
  mutable int builtMaxRow_ = 0, builtMaxCol_ = 0;
  QStringList columnHeadings_;
  std::function<bool(int, int)> editable_;
  std::function<bool(int, int, const QString&)> entryCheck_;
  bool checkingEntry_ = false;
  QLineEdit* editor_ = nullptr;
  int editRow_ = 0, editCol_ = 0;
};

}  // namespace tolvane::workbook::view
