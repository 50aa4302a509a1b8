#pragma once
// Drawing of a block of cells, shared by the grid view and the page renderer: fills, grid
// lines, texts with their fonts and alignment (long texts run on into empty neighbours),
// borders. Sizes of the sheet are in points (1/72 inch); the painter works in device pixels.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRectF;
class QTextLayout;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::workbook::view {

// Width of a column in points from its width in characters of the default font; 0 for a
// hidden (zero-width) column.
double columnWidthPoints(double characters);
// Height of a row in points: the tallest font used in its cells; 0 for a hidden row.
double rowHeightPoints(const Book& book, int sheet, int row, int lastCol);

// The geometry of a block of rows and columns: edges in points from the block's top left.
struct CellGrid {
  int row1 = 1, col1 = 1, row2 = 0, col2 = 0;
  std::vector<double> x;  // x[i] = left edge of column col1 + i; one more for the right end
  std::vector<double> y;  // likewise for rows
  double width() const { return x.empty() ? 0 : x.back(); }
  double height() const { return y.empty() ? 0 : y.back(); }
};
CellGrid makeGrid(const Book& book, int sheet, int row1, int col1, int row2, int col2);

// Texts shaped for drawing, kept from one drawing to the next: the pages of a report share most
// of their texts, and a page turned back to is drawn again. The texts are known by their font,
// scale and resolution, so a cache serves any drawing; it holds a bounded number.
class ShapedTextCache {
 public:
  ShapedTextCache();
  ~ShapedTextCache();
  void clear();
  class Texts;  // the painter's own
  Texts& texts() { return *texts_; }

 private:
  std::unique_ptr<Texts> texts_;
};

struct CellDrawOptions {
  double pxPerPoint = 1.0;  // device pixels per point of the sheet, zoom included
  bool gridLines = false;
  bool blackAndWhite = false;
  // How far (pixels) a text in the block's last column may run on past its right edge.
  double overflowRightPx = 0;
  QColor gridColor = QColor(192, 192, 192);
  // Where shaped texts are kept between drawings; none keeps them for this drawing only.
  ShapedTextCache* texts = nullptr;
};

// A text shaped once and drawn as QPainter::drawText(rect, flags, text) draws it on one line
// (Qt::TextSingleLine with an alignment), the same pixels wherever it is drawn: shaping a text
// (its glyphs and their advances) costs far more than drawing it, and a table repeats texts.
// It is shaped again when the painter's font or the resolution of its device changes.
class ShapedLine {
 public:
  explicit ShapedLine(QString text);
  ~ShapedLine();
  ShapedLine(ShapedLine&&) noexcept;
  ShapedLine& operator=(ShapedLine&&) noexcept;
  const QString& text() const { return text_; }
  void draw(QPainter& p, const QRectF& rect, int flags);

 private:
  QString text_;
  bool plainText_ = true;                // no line breaks, tabs or length variants
  std::unique_ptr<QTextLayout> layout_;  // made at the first draw
  QFont layoutFont_;
  int layoutDpi_ = 0;
};

// Draws the block with its top left at `origin` (device pixels).
void drawCells(QPainter& p, const Book& book, int sheet, const CellGrid& grid, QPointF origin,
               const CellDrawOptions& options);

}  // namespace tolvane::workbook::view
