/*
 * Shows one sheet of a Book in a scroll area and lets the user select cells and edit them in
 * place. The cells are drawn by drawCells, and the column and row headings, the selection tint and
 * its frame are painted over them. Cell edges are kept in grid_, in points, and rebuilt only when
 * the book's change count, the sheet or the limits change; scroll bar values are those points
 * times pxPerPoint. Scrolling stores the top-left visible cell in the book, and refresh brings a
 * sheet's stored place back when the shown sheet changes. Typed text goes through commitEditor,
 * which runs the entry check, writes the book, refreshes and emits cellEdited.
 */
#include "workbook/view/grid_view.h"

#include "workbook/book.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tolvane::workbook::view {

namespace {
// Both heading sizes are in points and are scaled by pxPerPoint when painted; the heading height
// is multiplied by the caption's line count.
constexpr double kRowHeadingWidth = 34.0;  // points
constexpr double kColumnHeadingHeight = 14.0;
// These are used only when setLimits has set no limit for that direction.
constexpr int kExtraRows = 20;  // blank rows and columns shown past the used range
constexpr int kExtraCols = 3;

// Example: edges {0,20,20,40} and v=20: upper_bound stops at index 3, so i=2, the column after the
// hidden one. Any v before the start gives 0, and any v past the end gives the last cell. An empty
// vector also gives 0.
int findIndex(const std::vector<double>& edges, double v) {
  // Index i with edges[i] <= v < edges[i+1], skipping zero-size entries.
  auto it = std::upper_bound(edges.begin(), edges.end(), v);
  int i = int(it - edges.begin()) - 1;
  return std::clamp(i, 0, std::max(0, int(edges.size()) - 2));
}
}  // namespace

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName("ServerSS");
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(true);
  QPalette pal = viewport()->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::Base, Qt::white);
  viewport()->setPalette(pal);
}

// Resetting the remembered sheet lets refresh treat the book's current sheet as newly turned to,
// unless that sheet is 0.
void GridView::setBook(Book* book) {
  if (book != book_) shownSheet_ = 0;
  book_ = book;
  refresh();
}

int GridView::sheet() const { return book_ ? book_->currentSheet() : 0; }

void GridView::refresh() {
  // No change count matches this value, so the next rebuild() makes the grid again.
  builtFor_ = ~std::uint64_t(0);
  // The ranges are set before scrollToTopLeft, because QScrollBar::setValue clamps to the current
  // range.
  updateScrollBars();
  // Each sheet keeps its own place, as in spreadsheets: a sheet turned to shows the rows it
  // showed when it was left (its top, the first time), not the place of the sheet before it.
  if (book_ && sheet() != shownSheet_) {
    shownSheet_ = sheet();
    scrollToTopLeft(book_->topVisibleRow(shownSheet_), book_->leftVisibleCol(shownSheet_));
  }
  viewport()->update();
}

// Example: row 5 with row1 1 gives ri 4, and the bar goes to y[4]·k, the top of row 5. A row past
// the grid goes to the bottom edge.
void GridView::scrollToTopLeft(int row, int col) {
  rebuild();
  const double k = pxPerPoint();
  const int ri = std::clamp(row - grid_.row1, 0, int(grid_.y.size()) - 1);
  const int ci = std::clamp(col - grid_.col1, 0, int(grid_.x.size()) - 1);
  // Keeps scrollContentsBy from writing back a half-restored place while the two bars move one
  // after the other.
  restoring_ = true;
  verticalScrollBar()->setValue(int(std::lround(grid_.y[ri] * k)));
  horizontalScrollBar()->setValue(int(std::lround(grid_.x[ci] * k)));
  restoring_ = false;
}

void GridView::setZoomPercent(int percent) {
  // The grid stays in points, so only the pixel size of the content changes and a rebuild is not
  // needed.
  zoom_ = std::clamp(percent, 10, 400);
  updateScrollBars();
  viewport()->update();
}

void GridView::setHeadingsVisible(bool on) {
  headings_ = on;
  refresh();
}

void GridView::setGridLinesVisible(bool on) {
  gridLines_ = on;
  viewport()->update();
}

void GridView::setColumnHeadings(const QStringList& captions) {
  columnHeadings_ = captions;
  refresh();
}

double GridView::headingHeight() const {
  int lines = 1;
  // Example: a caption "Net\nsales" has two lines, which gives a heading 28 points high.
  for (const QString& c : columnHeadings_) lines = std::max<int>(lines, c.count('\n') + 1);
  return kColumnHeadingHeight * lines;
}

void GridView::setCellEditable(std::function<bool(int row, int col)> editable) {
  editable_ = std::move(editable);
}

void GridView::setEntryCheck(std::function<bool(int row, int col, const QString& text)> check) {
  entryCheck_ = std::move(check);
}

// A limit of 0 means none; negative limits become 0.
void GridView::setLimits(int maxRow, int maxCol) {
  rowLimit_ = std::max(maxRow, 0);
  colLimit_ = std::max(maxCol, 0);
  refresh();
}

int GridView::maxRow() const { return rowLimit_ > 0 ? std::min(rowLimit_, kMaxRows) : kMaxRows; }

int GridView::maxCol() const { return colLimit_ > 0 ? std::min(colLimit_, kMaxCols) : kMaxCols; }

void GridView::editActiveCell(const QString* initial) {
  if (!book_) return;
  const int s = sheet();
  const int r = book_->activeRow(s), c = book_->activeCol(s);
  if (!editable(r, c)) return;
  closeEditor();
  rebuild();
  const double k = pxPerPoint();
  const QPointF o = cellOrigin();
  // The index is clamped to size-2 so that [ci + 1] is still an edge.
  const int ci = std::clamp(c - grid_.col1, 0, int(grid_.x.size()) - 2);
  const int ri = std::clamp(r - grid_.row1, 0, int(grid_.y.size()) - 2);
  const QRectF cell(QPointF(o.x() + grid_.x[ci] * k, o.y() + grid_.y[ri] * k),
                    QPointF(o.x() + grid_.x[ci + 1] * k, o.y() + grid_.y[ri + 1] * k));
  editor_ = new QLineEdit(viewport());
  editor_->setObjectName("CellEditor");
  editor_->setFrame(false);
  // The 1-pixel inset leaves the cell's grid lines visible around the editor.
  editor_->setGeometry(cell.toAlignedRect().adjusted(1, 1, -1, -1));
  editor_->setText(initial ? *initial : QString::fromStdString(book_->entryText(s, r, c)));
  editRow_ = r;
  editCol_ = c;
  editor_->installEventFilter(this);
  // Return, Tab and the arrows are consumed by eventFilter, so this commits only when focus leaves
  // the editor, for example on a click elsewhere.
  connect(editor_, &QLineEdit::editingFinished, this, [this] {
    if (editor_ && !editor_->hasFocus()) commitEditor(0, 0);
  });
  editor_->show();
  editor_->setFocus();
  // Text started by a typed character is not selected, so further typing appends to it.
  if (!initial) editor_->selectAll();
}

void GridView::commitEditor(int rowStep, int colStep) {
  // The check's message takes the focus from the editor, which asks to commit again.
  if (!editor_ || !book_ || checkingEntry_) return;
  const std::string text = editor_->text().toStdString();
  const int r = editRow_, c = editCol_;
  const int s = sheet();
  // Only a non-empty entry that differs from the stored one is checked.
  if (entryCheck_ && !text.empty() && book_->entryText(s, r, c) != text) {
    checkingEntry_ = true;
    const bool ok = entryCheck_(r, c, editor_->text());
    checkingEntry_ = false;
    if (!ok) {
      // The check may have run code that closed the editor.
      if (editor_) {
        editor_->setFocus();
        editor_->selectAll();
      }
      return;
    }
  }
  // The editor is closed before the book changes, so the refresh and the move below work on the
  // plain view.
  closeEditor();
  if (book_->entryText(s, r, c) != text) {
    // An empty entry clears the cell instead of storing empty text.
    if (text.empty())
      book_->clearCell(s, r, c);
    else
      book_->setEntry(s, r, c, text);
    refresh();
    emit cellEdited(r, c);
  }
  // The step is clamped to the sheet, so Enter on the last row leaves the cursor on that row.
  if (rowStep || colStep)
    select(std::clamp(r + rowStep, 1, maxRow()), std::clamp(c + colStep, 1, maxCol()),
           std::clamp(r + rowStep, 1, maxRow()), std::clamp(c + colStep, 1, maxCol()));
  setFocus();
}

void GridView::closeEditor() {
  if (!editor_) return;
  QLineEdit* e = editor_;
  // editor_ is cleared first, so the editingFinished sent while hiding finds no editor to commit.
  // deleteLater is used because this may run inside the editor's own signal.
  editor_ = nullptr;
  e->removeEventFilter(this);
  e->hide();
  e->deleteLater();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  // Keys handled here are consumed (true is returned) so the line edit never sees them. Escape
  // discards the text.
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        commitEditor(1, 0);
        return true;
      case Qt::Key_Tab:
        commitEditor(0, 1);
        return true;
      case Qt::Key_Escape:
        closeEditor();
        setFocus();
        return true;
      case Qt::Key_Up:
        commitEditor(-1, 0);
        return true;
      case Qt::Key_Down:
        commitEditor(1, 0);
        return true;
      default:
        break;
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  int r, c;
  if (e->button() == Qt::LeftButton && book_ && cellAt(e->position().toPoint(), r, c) &&
      editable(r, c))
    editActiveCell();
  else
    QAbstractScrollArea::mouseDoubleClickEvent(e);
}

double GridView::pxPerPoint() const {
  // Example: 96 dpi at 150% gives 96/72·1.5 = 2 pixels per point. A device reporting no dpi is
  // treated as 96.
  const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  return dpi / 72.0 * zoom_ / 100.0;
}

void GridView::rebuild() const {
  if (!book_) {
    grid_ = CellGrid{};
    return;
  }
  // The cache key is the change count, the sheet and both limits; zoom is not part of it, because
  // the grid is in points.
  if (builtFor_ == book_->changeCount() && builtSheet_ == sheet() && builtMaxRow_ == rowLimit_ &&
      builtMaxCol_ == colLimit_)
    return;
  const int s = sheet();
  // Without a limit the grid reaches 20 rows past the last used one, at least 21 rows. Example:
  // last used row 0 gives max(0,1)+20 = 21.
  const int rows = rowLimit_ > 0 ? maxRow() : std::max(book_->lastUsedRow(s), 1) + kExtraRows;
  const int cols = colLimit_ > 0 ? maxCol() : std::max(book_->lastUsedCol(s), 1) + kExtraCols;
  grid_ = makeGrid(*book_, s, 1, 1, rows, std::min(cols, kMaxCols));
  builtFor_ = book_->changeCount();
  builtSheet_ = s;
  builtMaxRow_ = rowLimit_;
  builtMaxCol_ = colLimit_;
}

QSize GridView::contentSize() const {
  rebuild();
  const double k = pxPerPoint();
  // Rounding up keeps the last fraction of a pixel reachable by scrolling.
  return QSize(int(std::ceil(grid_.width() * k)), int(std::ceil(grid_.height() * k)));
}

QPointF GridView::cellOrigin() const {
  const double k = pxPerPoint();
  const double hx = headings_ ? kRowHeadingWidth * k : 0;
  const double hy = headings_ ? headingHeight() * k : 0;
  // Viewport position of the grid's top-left corner: past the headings and moved back by the
  // scroll.
  return QPointF(hx - horizontalScrollBar()->value(), hy - verticalScrollBar()->value());
}

void GridView::updateScrollBars() {
  rebuild();
  const QSize content = contentSize();
  const double k = pxPerPoint();
  const int hx = headings_ ? int(kRowHeadingWidth * k) : 0;
  const int hy = headings_ ? int(headingHeight() * k) : 0;
  const QSize view = viewport()->size();
  // The headings take part of the view, so the range adds their size to the content.
  horizontalScrollBar()->setRange(0, std::max(0, content.width() + hx - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, content.height() + hy - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setSingleStep(int(20 * k));
  verticalScrollBar()->setSingleStep(int(13 * k));
}

void GridView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  updateScrollBars();
}

void GridView::scrollContentsBy(int, int) {
  // The sheet remembers the first row and column in view.
  if (book_ && !restoring_ && shownSheet_ == sheet() && !grid_.y.empty() && !grid_.x.empty()) {
    const double k = pxPerPoint();
    // The +0.5 takes the cell under the centre of the first pixel.
    const int row = grid_.row1 + findIndex(grid_.y, (verticalScrollBar()->value() + 0.5) / k);
    const int col = grid_.col1 + findIndex(grid_.x, (horizontalScrollBar()->value() + 0.5) / k);
    if (row != book_->topVisibleRow(shownSheet_) || col != book_->leftVisibleCol(shownSheet_))
      book_->setTopLeftVisible(shownSheet_, row, col);
  }
  // The viewport is repainted whole instead of its pixels being moved.
  viewport()->update();
}

void GridView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  if (!book_) return;
  rebuild();
  if (grid_.row2 < grid_.row1) return;
  const double k = pxPerPoint();
  const QPointF o = cellOrigin();
  const QRect view = viewport()->rect();
  // The rows and columns that reach into the viewport.
  const int r0 = findIndex(grid_.y, (view.top() - o.y()) / k);
  const int r1 = findIndex(grid_.y, (view.bottom() - o.y()) / k);
  const int c0 = findIndex(grid_.x, (view.left() - o.x()) / k);
  const int c1 = findIndex(grid_.x, (view.right() - o.x()) / k);
  CellGrid part;
  part.row1 = grid_.row1 + r0;
  part.row2 = grid_.row1 + r1;
  part.col1 = grid_.col1 + c0;
  part.col2 = grid_.col1 + c1;
  part.x.assign(grid_.x.begin() + c0, grid_.x.begin() + c1 + 2);
  part.y.assign(grid_.y.begin() + r0, grid_.y.begin() + r1 + 2);
  const double x0 = part.x.front(), y0 = part.y.front();
  // The edges of the part are rebased to 0 and its offset moves into origin, as drawCells expects.
  for (double& v : part.x) v -= x0;
  for (double& v : part.y) v -= y0;
  const QPointF origin(o.x() + x0 * k, o.y() + y0 * k);
  p.save();
  if (headings_)
    p.setClipRect(QRectF(QPointF(std::max(0.0, o.x() + horizontalScrollBar()->value()),
                                 std::max(0.0, o.y() + verticalScrollBar()->value())),
                         QPointF(view.right() + 1, view.bottom() + 1)));
  CellDrawOptions opt;
  opt.pxPerPoint = k;
  opt.gridLines = gridLines_;
  drawCells(p, *book_, sheet(), part, origin, opt);

  // The selection: a light tint and a frame, the active cell left clear.
  const CellRange sel = book_->selection(sheet());
  if (sel.row1 > 0 && sel.col1 > 0) {
    auto edgeX = [&](int c) {
      // Clamping to size-1 lets a selection past the grid, such as the whole sheet, end at the
      // grid's far edge.
      c = std::clamp(c - grid_.col1, 0, int(grid_.x.size()) - 1);
      return o.x() + grid_.x[c] * k;
    };
    auto edgeY = [&](int r) {
      r = std::clamp(r - grid_.row1, 0, int(grid_.y.size()) - 1);
      return o.y() + grid_.y[r] * k;
    };
    QRectF rect(QPointF(edgeX(sel.col1), edgeY(sel.row1)),
                QPointF(edgeX(sel.col2 + 1), edgeY(sel.row2 + 1)));
    const int ar = book_->activeRow(sheet()), ac = book_->activeCol(sheet());
    QRectF active(QPointF(edgeX(ac), edgeY(ar)), QPointF(edgeX(ac + 1), edgeY(ar + 1)));
    // A single-cell selection gets the frame but no tint.
    if (rect != active) {
      QPainterPath path;
      path.addRect(rect);
      QPainterPath hole;
      hole.addRect(active);
      p.fillPath(path.subtracted(hole), QColor(51, 102, 204, 40));
    }
    QPen pen(QColor(31, 78, 170));
    pen.setWidthF(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
  }
  p.restore();

  // These are painted after restore(), outside the clip, on top of the scrolled cells.
  if (headings_) {
    const double hx = kRowHeadingWidth * k, hy = headingHeight() * k;
    const QColor band(236, 236, 236), line(190, 190, 190);
    p.fillRect(QRectF(0, 0, view.width(), hy), band);
    p.fillRect(QRectF(0, 0, hx, view.height()), band);
    QFont f("Arial");
    f.setPointSizeF(std::max(1.0, 8.0 * zoom_ / 100.0));
    p.setFont(f);
    p.setPen(line);
    for (int c = part.col1; c <= part.col2; ++c) {
      const double l = origin.x() + part.x[c - part.col1] * k;
      const double r = origin.x() + part.x[c - part.col1 + 1] * k;
      // Hidden columns and columns entirely behind the row heading band are skipped.
      if (r <= l || r < hx) continue;
      QRectF box(QPointF(std::max(l, hx), 0), QPointF(r, hy));
      p.setPen(line);
      p.drawLine(QPointF(r, 0), QPointF(r, hy));
      p.setPen(Qt::black);
      // Captions from setColumnHeadings replace the letters for as many columns as they cover.
      const QString caption = c - 1 < columnHeadings_.size()
                                  ? columnHeadings_.at(c - 1)
                                  : QString::fromStdString(Book::columnLetters(c));
      p.drawText(QRectF(QPointF(l, 0), QPointF(r, hy)), Qt::AlignCenter, caption);
    }
    for (int row = part.row1; row <= part.row2; ++row) {
      const double t = origin.y() + part.y[row - part.row1] * k;
      const double b = origin.y() + part.y[row - part.row1 + 1] * k;
      if (b <= t || b < hy) continue;
      p.setPen(line);
      p.drawLine(QPointF(0, b), QPointF(hx, b));
      p.setPen(Qt::black);
      p.drawText(QRectF(QPointF(0, t), QPointF(hx, b)), Qt::AlignCenter, QString::number(row));
    }
    // Painting the corner last covers the captions that scroll under it.
    p.fillRect(QRectF(0, 0, hx, hy), band);
  }
}

bool GridView::cellAt(const QPoint& pos, int& row, int& col) const {
  if (!book_) return false;
  rebuild();
  const double k = pxPerPoint();
  const QPointF o = cellOrigin();
  const double x = (pos.x() - o.x()) / k, y = (pos.y() - o.y()) / k;
  // A point outside the grid, including one over the headings, finds no cell.
  if (x < 0 || y < 0 || x >= grid_.width() || y >= grid_.height()) return false;
  col = grid_.col1 + findIndex(grid_.x, x);
  row = grid_.row1 + findIndex(grid_.y, y);
  return true;
}

void GridView::select(int row1, int col1, int row2, int col2) {
  if (!book_) return;
  const int s = sheet();
  // Corners are put in order, while the active cell and the anchor stay at (row1, col1) as given.
  book_->setSelection(s, std::min(row1, row2), std::min(col1, col2), std::max(row1, row2),
                      std::max(col1, col2));
  book_->setActiveCell(s, row1, col1);
  anchorRow_ = row1;
  anchorCol_ = col1;
  viewport()->update();
  emit selectionChanged();
}

void GridView::mousePressEvent(QMouseEvent* e) {
  // An open edit is committed before the click moves the selection. The mouseButton signal is sent
  // for every button before the checks below.
  if (editor_) commitEditor(0, 0);
  emit mouseButton(e->button(), e->modifiers(), e->globalPosition().toPoint());
  if (e->button() != Qt::LeftButton || !book_) return;
  int r, c;
  if (!cellAt(e->position().toPoint(), r, c)) return;
  // Shift stretches the selection from the anchor and leaves the active cell and the anchor in
  // place.
  if (e->modifiers() & Qt::ShiftModifier) {
    const int s = sheet();
    book_->setSelection(s, std::min(anchorRow_, r), std::min(anchorCol_, c),
                        std::max(anchorRow_, r), std::max(anchorCol_, c));
    viewport()->update();
    emit selectionChanged();
  } else {
    select(r, c, r, c);
  }
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton) || !book_) return;
  int r, c;
  if (!cellAt(e->position().toPoint(), r, c)) return;
  const int s = sheet();
  // A drag extends the selection from the anchor set at the press.
  book_->setSelection(s, std::min(anchorRow_, r), std::min(anchorCol_, c), std::max(anchorRow_, r),
                      std::max(anchorCol_, c));
  viewport()->update();
  emit selectionChanged();
}

void GridView::keyPressEvent(QKeyEvent* e) {
  if (!book_) {
    QAbstractScrollArea::keyPressEvent(e);
    return;
  }
  const int s = sheet();
  const CellRange sel = book_->selection(s);
  int r = book_->activeRow(s), c = book_->activeCol(s);
  // Without an editable callback, these keys fall through to navigation.
  if (editable_) {
    if (e->key() == Qt::Key_F2 || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      editActiveCell();
      return;
    }
    if (e->key() == Qt::Key_Delete) {
      bool cleared = false;
      // Rows are limited to the used range, so a whole-sheet selection does not walk every row of
      // the sheet.
      for (int row = sel.row1; row <= std::min(sel.row2, std::max(book_->lastUsedRow(s), 1)); ++row)
        for (int col = sel.col1; col <= sel.col2 && col <= kMaxCols; ++col)
          if (editable(row, col) && !book_->entryText(s, row, col).empty()) {
            book_->clearCell(s, row, col);
            cleared = true;
          }
      if (cleared) {
        refresh();
        // One signal is sent for the whole clear, naming the top-left cell of the selection.
        emit cellEdited(sel.row1, sel.col1);
      }
      return;
    }
    const QString typed = e->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      editActiveCell(&typed);
      return;
    }
  }
  // With Shift the far corner moves; without it the active cell does.
  const bool extend = e->modifiers() & Qt::ShiftModifier;
  // The far corner is the one away from the anchor. Example: anchor row 5 and selection rows 5–8
  // give row 8; Up makes it rows 5–7.
  int fr = extend ? (sel.row1 == anchorRow_ ? sel.row2 : sel.row1) : r;
  int fc = extend ? (sel.col1 == anchorCol_ ? sel.col2 : sel.col1) : c;
  int dr = 0, dc = 0;
  switch (e->key()) {
    case Qt::Key_Up:
      dr = -1;
      break;
    case Qt::Key_Down:
      dr = 1;
      break;
    case Qt::Key_Left:
      dc = -1;
      break;
    case Qt::Key_Right:
      dc = 1;
      break;
    default:
      QAbstractScrollArea::keyPressEvent(e);
      return;
  }
  // The last row stops the cursor as the last column does.
  fr = std::clamp(fr + dr, 1, maxRow());
  fc = std::clamp(fc + dc, 1, maxCol());
  while (dr != 0 && fr > 1 && fr < maxRow() && book_->rowHidden(s, fr)) fr += dr;
  if (extend) {
    book_->setSelection(s, std::min(anchorRow_, fr), std::min(anchorCol_, fc),
                        std::max(anchorRow_, fr), std::max(anchorCol_, fc));
    viewport()->update();
    emit selectionChanged();
  } else {
    select(fr, fc, fr, fc);
  }
}

QString GridView::selectionText() const {
  if (!book_) return {};
  const int s = sheet();
  const CellRange sel = book_->selection(s);
  if (sel.row1 < 1 || sel.col1 < 1) return {};
  // A whole-sheet selection copies the used range.
  const int r2 = std::min(sel.row2, std::max(book_->lastUsedRow(s), sel.row1));
  const int c2 = std::min(sel.col2, std::max(book_->lastUsedCol(s), sel.col1));
  std::string text = book_->rangeText(s, sel.row1, sel.col1, r2, c2);
  // The text is made to end with CR LF.
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
  return QString::fromStdString(text);
}

void GridView::copySelection() { QApplication::clipboard()->setText(selectionText()); }

}  // namespace tolvane::workbook::view
