#pragma once
// Drawing of a block of cells, shared by the grid view and the page renderer: fills, grid
// lines, texts with their fonts and alignment (long texts run on into empty neighbours),
// borders. Sizes of the sheet are in points (1/72 inch); the painter works in device pixels.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QPainter;
class QRectF;
class QTextLayout;
class QTextLine;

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

// A cell that a text beside it runs on over: an empty one, or a text that shows nothing (a
// formula giving ""), so that a note beside a blank result reads whole on screen and on paper.
bool cellShowsNothing(const Book& book, int sheet, int row, int col);

// Texts shaped for drawing, kept from one drawing to the next: the pages of a report share most
// of their texts, and a page turned back to is drawn again. The texts are known by their font,
// scale and resolution, so a cache serves any drawing; it holds a bounded number.
class ShapedTextCache {
 public:
  ShapedTextCache();
  ~ShapedTextCache();
  void clear();
  // Drops the shaped texts and keeps the fonts they were shaped in.
  void dropTexts();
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

  // Where draw() puts the line in `rect` on a device of `dpi` dots per inch: its origin, and
  // whether it is clipped to `rect`. Nothing when draw() leaves the text to drawText (line
  // breaks, a decorated font, no room). drawAt() then draws it there.
  struct Placement {
    QPointF origin;
    bool clip = false;
  };
  std::optional<Placement> place(QPainter& p, const QRectF& rect, int flags, int dpi);
  void drawAt(QPainter& p, QPointF origin) const;

 private:
  QString text_;
  bool plainText_ = true;                // no line breaks, tabs or length variants
  std::unique_ptr<QTextLayout> layout_;  // made at the first draw
  QFont layoutFont_;
  int layoutDpi_ = 0;
};

// The advance of a number's shown text summed from the advances of its characters, as Qt's
// shaping gives it when the font neither kerns nor joins them: shaping a text costs far more
// than adding, and the numbers of a table rarely repeat. Characters other than a number's, and
// pairs the font sets closer or apart, are left to shaping (nothing is returned for them).
class CharacterAdvances {
 public:
  explicit CharacterAdvances(QFontMetricsF metrics);
  std::optional<double> advance(std::string_view text);  // UTF-8

 private:
  static constexpr int kChars = 20;  // "0123456789.,-+()%$E#"
  int charAdvance(int i);            // in 1/64 pixel; -1 when not a whole number of those
  bool plainPair(int a, int b);
  QFontMetricsF metrics_;
  std::array<int, kChars> advances_;                // -2 not yet known
  std::array<signed char, kChars * kChars> pairs_;  // 0 not yet known, 1 plain, -1 not
};

// A number's shown text drawn from its characters' glyphs: the glyphs, and the places, that
// ShapedLine gives its laid-out line where the painter's font neither kerns nor joins the
// characters (each character and each pair met is laid out once to see that). Laying out each
// number costs far more, and the numbers of a table rarely repeat. Only for a left-to-right
// painter on a window or an image moved by whole pixels, where Qt keeps a line's origin to
// 1/64 pixel.
class NumberGlyphs {
 public:
  explicit NumberGlyphs(const QFont& font);  // the painter's font
  ~NumberGlyphs();
  NumberGlyphs(const NumberGlyphs&) = delete;
  NumberGlyphs& operator=(const NumberGlyphs&) = delete;
  // The painter's font is still the one this was made for.
  bool madeFor(const QFont& font) const;
  // Where ShapedLine::place puts `text` (UTF-8) in `rect`; nothing for a text of other
  // characters, characters the font kerns or joins, a decorated font or a rectangle with no
  // room. drawAt() then draws it.
  std::optional<ShapedLine::Placement> place(std::string_view text, const QRectF& rect, int flags);
  void drawAt(QPainter& p, QPointF origin);

 private:
  static constexpr int kChars = 20;  // as CharacterAdvances
  static constexpr int kLongest = 64;
  std::optional<QGlyphRun> layOut(const QString& text, QTextLayout& layout, QTextLine& line) const;
  bool plainChar(int i);
  bool plainPair(int a, int b);

  QFont font_;
  QRawFont raw_;
  QGlyphRun run_;
  double ascent_ = -1, descent_ = -1;
  std::array<signed char, kChars> chars_;  // 0 not yet known, 1 drawn from its glyph, -1 not
  std::array<quint32, kChars> glyph_{};
  std::array<int, kChars> advance_{};   // 1/64 pixel
  std::array<double, kChars> width_{};  // natural width, alone
  std::array<signed char, kChars * kChars> pairs_;
  // The text placed last.
  int count_ = 0;
  std::array<quint32, kLongest> glyphs_{};
  std::array<QPointF, kLongest> positions_{};
};

// Draws the block with its top left at `origin` (device pixels).
void drawCells(QPainter& p, const Book& book, int sheet, const CellGrid& grid, QPointF origin,
               const CellDrawOptions& options);

}  // namespace tolvane::workbook::view
