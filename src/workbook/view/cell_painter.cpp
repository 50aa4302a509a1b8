#include "workbook/view/cell_painter.h"

#include "workbook/book.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace tolvane::workbook::view {

namespace {

// The texts a cache keeps before it drops them: about three pages of 2,000 rows.
constexpr std::size_t kMostKeptTexts = 60000;
// The fonts set smaller for numbers to fit their cells that a cache keeps past that (each number
// without room may have a size of its own).
constexpr std::size_t kMostKeptSmallerFonts = 256;

// The characters numbers are shown with (and the #s of a number with no room).
constexpr char16_t kNumberChars[] = u"0123456789.,-+()%$E#";
int numberChar(char u) {
  if (u >= '0' && u <= '9') return u - '0';
  for (int i = 10; kNumberChars[i]; ++i)
    if (kNumberChars[i] == char16_t(u)) return i;
  return -1;
}

// Where QTextLine::draw puts a line of `height` (ascent and descent), `width` (its natural
// width) and `advance` drawn as QPainter::drawText(rect, flags) draws it: the box of the line
// aligned in the rectangle, clipped to the rectangle when the box does not fit; then the
// line's advance aligned across.
ShapedLine::Placement placeLine(const QRectF& r, int flags, double height, double width,
                                double advance) {
  double yoff = 0, xoff = 0;
  if (flags & Qt::AlignBottom)
    yoff = r.height() - height;
  else if (flags & Qt::AlignVCenter)
    yoff = (r.height() - height) / 2;
  if (flags & Qt::AlignRight)
    xoff = r.width() - width;
  else if (flags & Qt::AlignHCenter)
    xoff = (r.width() - width) / 2;
  const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
  xoff = 0;
  if (flags & Qt::AlignRight)
    xoff = r.width() - advance;
  else if (flags & Qt::AlignHCenter)
    xoff = (r.width() - advance) / 2;
  return {QPointF(r.x() + xoff, r.y() + yoff), clip};
}

QColor rgb(std::uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A font of the sheet at the painter's scale: the point size is set so that the device's own
// point-to-pixel conversion gives size x pxPerPoint pixels.
QFont deviceFont(const Font& f, double pxPerPoint, const QPaintDevice* device) {
  QFont q(QString::fromStdString(f.name));
  q.setStyleHint(QFont::SansSerif);
  const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
  q.setPointSizeF(std::max(0.5, f.size * pxPerPoint * 72.0 / dpi));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

double borderWidthPoints(BorderStyle s) {
  switch (s) {
    case BorderStyle::Medium:
    case BorderStyle::Double:
      return 1.5;
    case BorderStyle::Thick:
      return 2.25;
    default:
      return 0.75;
  }
}

void drawEdge(QPainter& p, const Border& b, QPointF a, QPointF z, const CellDrawOptions& o) {
  if (b.style == BorderStyle::None) return;
  QPen pen(o.blackAndWhite ? QColor(Qt::black) : rgb(b.color));
  double w = std::max(1.0, borderWidthPoints(b.style) * o.pxPerPoint);
  if (b.style == BorderStyle::Thin || b.style == BorderStyle::Hair)
    w = std::max(1.0, std::min(w, 0.75 * o.pxPerPoint));
  pen.setWidthF(b.style == BorderStyle::Double ? std::max(1.0, w / 3) : w);
  pen.setCapStyle(Qt::SquareCap);
  if (b.style == BorderStyle::Dashed)
    pen.setStyle(Qt::DashLine);
  else if (b.style == BorderStyle::Dotted || b.style == BorderStyle::Hair)
    pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  if (b.style == BorderStyle::Double) {
    const bool horizontal = a.y() == z.y();
    const double d = std::max(1.0, w / 2);
    QPointF off = horizontal ? QPointF(0, d) : QPointF(d, 0);
    p.drawLine(a - off, z - off);
    p.drawLine(a + off, z + off);
  } else {
    p.drawLine(a, z);
  }
}

}  // namespace

// Texts shaped once per font. Shaping a text (finding its glyphs and their advances) costs
// far more than drawing it, and a tall table repeats many texts: the fonts, their metrics, each
// text's width and its laid-out line are kept for the drawing, or between drawings in a cache.
class ShapedTextCache::Texts {
 public:
  struct Text {
    ShapedLine line;
    std::optional<double> advance;
  };
  // A font as drawn: a font of the sheet, or one set smaller for a number to fit its cell.
  struct FontEntry {
    QFont qfont;
    QFontMetricsF metrics;
    CharacterAdvances characters;
    std::unordered_map<std::string, Text> texts;
    FontEntry(const QFont& q, const QPaintDevice* device)
        : qfont(q), metrics(q, device), characters(metrics) {}
    Text& text(const std::string& shown) {
      auto it = texts.find(shown);
      if (it == texts.end())
        it = texts.emplace(shown, Text{ShapedLine(QString::fromStdString(shown)), {}}).first;
      return it->second;
    }
    // The advance of `shown`: added up from its characters, else measured once and kept.
    double advance(const std::string& shown) {
      if (const std::optional<double> sum = characters.advance(shown)) return *sum;
      Text& t = text(shown);
      if (!t.advance) t.advance = metrics.horizontalAdvance(t.line.text());
      return *t.advance;
    }
    double hashAdvance() {
      if (!hashAdvance_) hashAdvance_ = metrics.horizontalAdvance(QChar('#'));
      return *hashAdvance_;
    }

    // Numbers drawn from their characters' glyphs in `painterFont`, the painter's font.
    NumberGlyphs& numbers(const QFont& painterFont) {
      if (!numbers_ || !numbers_->madeFor(painterFont))
        numbers_ = std::make_unique<NumberGlyphs>(painterFont);
      return *numbers_;
    }

   private:
    std::optional<double> hashAdvance_;
    std::unique_ptr<NumberGlyphs> numbers_;
  };

  // `dpiX` and `dpiY` are the device's resolution (0 without a device).
  FontEntry& font(const Font& f, double pxPerPoint, const QPaintDevice* device, int dpiX,
                  int dpiY) {
    auto same = [&](const BaseFont& b) {
      return b.pxPerPoint == pxPerPoint && b.dpiX == dpiX && b.dpiY == dpiY && b.font == f;
    };
    if (last_ && same(*last_)) return *last_->entry;
    for (auto& b : fonts_)
      if (same(b)) return *(last_ = &b)->entry;
    fonts_.push_back({f, pxPerPoint, dpiX, dpiY,
                      std::make_unique<FontEntry>(deviceFont(f, pxPerPoint, device), device)});
    last_ = nullptr;  // the vector may have moved
    return *(last_ = &fonts_.back())->entry;
  }
  // `base` set in `pointSize`.
  FontEntry& smaller(FontEntry& base, double pointSize, const QPaintDevice* device) {
    auto& entry = smaller_[{&base, pointSize}];
    if (!entry) {
      QFont q = base.qfont;
      q.setPointSizeF(pointSize);
      entry = std::make_unique<FontEntry>(q, device);
    }
    return *entry;
  }

  // Drops the shaped texts and keeps the fonts: a font's metrics and the glyphs its numbers are
  // drawn from cost far more to make (the font engine is loaded) than a text's shaping, and a
  // report has few fonts.
  void dropTexts() {
    for (auto& b : fonts_) b.entry->texts.clear();
    if (smaller_.size() > kMostKeptSmallerFonts)
      smaller_.clear();
    else
      for (auto& e : smaller_) e.second->texts.clear();
  }

  // How many texts are kept.
  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& b : fonts_) n += b.entry->texts.size();
    for (const auto& e : smaller_) n += e.second->texts.size();
    return n;
  }

 private:
  // A font of the sheet as drawn at one scale on one resolution.
  struct BaseFont {
    Font font;
    double pxPerPoint;
    int dpiX, dpiY;
    std::unique_ptr<FontEntry> entry;
  };
  std::vector<BaseFont> fonts_;
  BaseFont* last_ = nullptr;
  std::map<std::pair<const FontEntry*, double>, std::unique_ptr<FontEntry>> smaller_;
};

ShapedTextCache::ShapedTextCache() : texts_(std::make_unique<Texts>()) {}
ShapedTextCache::~ShapedTextCache() = default;
void ShapedTextCache::clear() { texts_ = std::make_unique<Texts>(); }
void ShapedTextCache::dropTexts() { texts_->dropTexts(); }

ShapedLine::ShapedLine(QString text) : text_(std::move(text)) {
  for (QChar ch : text_)
    if (ch == u'\r' || ch == u'\n' || ch == u'\t' || ch == QChar(0x9c) ||
        ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
      plainText_ = false;
}

ShapedLine::~ShapedLine() = default;
ShapedLine::ShapedLine(ShapedLine&&) noexcept = default;
ShapedLine& ShapedLine::operator=(ShapedLine&&) noexcept = default;

void ShapedLine::draw(QPainter& p, const QRectF& r, int flags) {
  const int dpi = p.device() ? p.device()->logicalDpiY() : 0;
  const std::optional<Placement> at = place(p, r, flags, dpi);
  if (!at) {
    p.drawText(r, flags, text_);
    return;
  }
  if (at->clip) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
  }
  drawAt(p, at->origin);
  if (at->clip) p.restore();
}

std::optional<ShapedLine::Placement> ShapedLine::place(QPainter& p, const QRectF& r, int flags,
                                                       int dpi) {
  const QFont& font = p.font();
  // Line breaks, tabs and length variants are turned into something else by drawText, and a
  // decorated font's lines are drawn from the text it is given; a right-to-left painter or
  // a rectangle with no room are rare: those are drawn by drawText itself.
  if (!plainText_ || r.isEmpty() || p.layoutDirection() != Qt::LeftToRight || font.underline() ||
      font.strikeOut() || font.overline())
    return std::nullopt;
  if (!layout_ || layoutFont_ != font || layoutFont_.resolveMask() != font.resolveMask() ||
      layoutDpi_ != dpi) {
    // The layout drawText makes: left aligned in a line too wide to break, at the top.
    layout_ = std::make_unique<QTextLayout>(text_, font);
    layoutFont_ = font;
    layoutDpi_ = dpi;
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
      line.setLineWidth(0x01000000);
      line.setPosition(QPointF(0, 0));
    }
    layout_->endLayout();
  }
  if (layout_->lineCount() != 1) return std::nullopt;
  const QTextLine line = layout_->lineAt(0);
  return placeLine(r, flags, line.ascent() + line.descent(), line.naturalTextWidth(),
                   line.horizontalAdvance());
}

void ShapedLine::drawAt(QPainter& p, QPointF origin) const { layout_->lineAt(0).draw(&p, origin); }

CharacterAdvances::CharacterAdvances(QFontMetricsF metrics) : metrics_(std::move(metrics)) {
  advances_.fill(-2);
  pairs_.fill(0);
}

int CharacterAdvances::charAdvance(int i) {
  if (advances_[i] == -2) {
    // Qt keeps advances in 1/64 pixel; anything else would not add up as Qt adds them.
    const double a = metrics_.horizontalAdvance(QChar(kNumberChars[i])) * 64;
    advances_[i] = a >= 0 && a == std::floor(a) && a < 1e6 ? int(a) : -1;
  }
  return advances_[i];
}

bool CharacterAdvances::plainPair(int a, int b) {
  signed char& known = pairs_[a * kChars + b];
  if (known == 0) {
    const QString pair = QString(QChar(kNumberChars[a])) + QChar(kNumberChars[b]);
    known =
        metrics_.horizontalAdvance(pair) * 64 == double(charAdvance(a) + charAdvance(b)) ? 1 : -1;
  }
  return known == 1;
}

std::optional<double> CharacterAdvances::advance(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int sum = 0, before = -1;
  for (char ch : text) {
    const int i = numberChar(ch);
    if (i < 0 || charAdvance(i) < 0 || (before >= 0 && !plainPair(before, i))) return std::nullopt;
    sum += charAdvance(i);
    before = i;
  }
  return sum / 64.0;
}

NumberGlyphs::NumberGlyphs(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {
  static_assert(kChars == std::size(kNumberChars) - 1);
  chars_.fill(0);
  pairs_.fill(0);
}

NumberGlyphs::~NumberGlyphs() = default;

bool NumberGlyphs::madeFor(const QFont& font) const {
  return font_ == font && font_.resolveMask() == font.resolveMask();
}

std::optional<ShapedLine::Placement> NumberGlyphs::place(std::string_view text, const QRectF& r,
                                                         int flags) {
  // A decorated font's lines are drawn by drawText from the text it is given.
  if (text.empty() || text.size() > std::size_t(kLongest) || r.isEmpty() || !raw_.isValid() ||
      font_.underline() || font_.strikeOut() || font_.overline())
    return std::nullopt;
  int sum = 0, before = -1;
  double width = 0;
  count_ = 0;
  for (char ch : text) {
    const int i = numberChar(ch);
    if (i < 0 || !plainChar(i) || (before >= 0 && !plainPair(before, i))) return std::nullopt;
    glyphs_[count_] = glyph_[i];
    positions_[count_] = QPointF(sum / 64.0, 0);
    ++count_;
    // The natural width: the advance, and the last glyph's ink past it.
    width = sum / 64.0 + width_[i];
    sum += advance_[i];
    before = i;
  }
  return placeLine(r, flags, ascent_ + descent_, width, sum / 64.0);
}

void NumberGlyphs::drawAt(QPainter& p, QPointF origin) {
  run_.setRawFont(raw_);
  run_.setRawData(glyphs_.data(), positions_.data(), count_);
  // QTextLine::draw keeps its origin in 1/64 pixel, cut toward zero.
  auto fixed = [](double v) { return double(int(v * 64)) / 64; };
  p.drawGlyphRun(QPointF(fixed(origin.x()), fixed(origin.y()) + ascent_), run_);
}

std::optional<QGlyphRun> NumberGlyphs::layOut(const QString& text, QTextLayout& layout,
                                              QTextLine& lineOut) const {
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return std::nullopt;
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  if (layout.lineCount() != 1) return std::nullopt;
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs[0].rawFont() != raw_ ||
      runs[0].flags() != QGlyphRun::GlyphRunFlags())
    return std::nullopt;
  lineOut = line;
  return runs[0];
}

bool NumberGlyphs::plainChar(int i) {
  if (chars_[i] == 0) {
    chars_[i] = -1;
    const QString text{QChar(kNumberChars[i])};
    QTextLayout layout(text, font_);
    QTextLine line;
    const std::optional<QGlyphRun> run = layOut(text, layout, line);
    const double a = line.isValid() ? line.horizontalAdvance() * 64 : -1;
    // A run's glyphs stand on the line's baseline.
    if (run && run->glyphIndexes().size() == 1 &&
        run->positions().value(0) == QPointF(0, line.ascent()) && a >= 0 && a == std::floor(a) &&
        a < 1e6 && (ascent_ < 0 || (line.ascent() == ascent_ && line.descent() == descent_))) {
      ascent_ = line.ascent();
      descent_ = line.descent();
      glyph_[i] = run->glyphIndexes()[0];
      advance_[i] = int(a);
      width_[i] = line.naturalTextWidth();
      chars_[i] = 1;
    }
  }
  return chars_[i] == 1;
}

bool NumberGlyphs::plainPair(int a, int b) {
  signed char& known = pairs_[a * kChars + b];
  if (known == 0) {
    known = -1;
    const QString text = QString(QChar(kNumberChars[a])) + QChar(kNumberChars[b]);
    QTextLayout layout(text, font_);
    QTextLine line;
    const std::optional<QGlyphRun> run = layOut(text, layout, line);
    if (run && run->glyphIndexes() == QList<quint32>{glyph_[a], glyph_[b]} &&
        run->positions() ==
            QList<QPointF>{QPointF(0, ascent_), QPointF(advance_[a] / 64.0, ascent_)} &&
        line.horizontalAdvance() == (advance_[a] + advance_[b]) / 64.0 &&
        line.naturalTextWidth() == advance_[a] / 64.0 + width_[b] && line.ascent() == ascent_ &&
        line.descent() == descent_)
      known = 1;
  }
  return known == 1;
}

double columnWidthPoints(double characters) {
  if (characters <= 0) return 0;
  // Seven pixels per character of the default font plus five of padding, at 96 dpi.
  return (7.0 * characters + 5.0) * 0.75;
}

double rowHeightPoints(const Book& book, int sheet, int row, int lastCol) {
  if (book.rowHidden(sheet, row)) return 0;
  double size = 10.0;
  for (int c = 1; c <= lastCol; ++c) {
    const Style& s = book.style(sheet, row, c);
    size = std::max(size, s.font.size);
  }
  return std::round(size * 1.275 * 4) / 4;  // 12.75 for 10 pt, as spreadsheets show it
}

bool cellShowsNothing(const Book& book, int sheet, int row, int col) {
  const ValueType t = book.cellType(sheet, row, col);
  return t == ValueType::Empty || (t == ValueType::Text && book.shownText(sheet, row, col).empty());
}

CellGrid makeGrid(const Book& book, int sheet, int row1, int col1, int row2, int col2) {
  CellGrid g;
  g.row1 = row1;
  g.col1 = col1;
  g.row2 = row2;
  g.col2 = col2;
  const int lastCol = std::max(book.lastUsedCol(sheet), col2);
  g.x.push_back(0);
  for (int c = col1; c <= col2; ++c)
    g.x.push_back(g.x.back() + columnWidthPoints(book.columnWidth(sheet, c)));
  g.y.push_back(0);
  for (int r = row1; r <= row2; ++r)
    g.y.push_back(g.y.back() + rowHeightPoints(book, sheet, r, lastCol));
  return g;
}

void drawCells(QPainter& p, const Book& book, int sheet, const CellGrid& g, QPointF origin,
               const CellDrawOptions& o) {
  if (g.row2 < g.row1 || g.col2 < g.col1) return;
  const double k = o.pxPerPoint;
  auto X = [&](int c) { return origin.x() + g.x[c - g.col1] * k; };
  auto Y = [&](int r) { return origin.y() + g.y[r - g.row1] * k; };
  auto hiddenRow = [&](int r) { return g.y[r - g.row1 + 1] == g.y[r - g.row1]; };
  auto hiddenCol = [&](int c) { return g.x[c - g.col1 + 1] == g.x[c - g.col1]; };

  // Rows wholly outside the painter's clip (the part of a window a paint event redraws, a
  // page) would change no pixel: they are left out. A row's texts are clipped to the row; its
  // borders reach past it by half their width, a double border a little further.
  int rowFrom = g.row1, rowTo = g.row2;
  if (p.hasClipping()) {
    const QRectF clip = p.clipBoundingRect();
    const double reach = 3 * 2.25 * k + 4;
    while (rowFrom <= rowTo && Y(rowFrom + 1) < clip.top() - reach) ++rowFrom;
    while (rowTo >= rowFrom && Y(rowTo) > clip.bottom() + reach) --rowTo;
  }

  p.save();
  // Fills.
  if (!o.blackAndWhite) {
    for (int r = rowFrom; r <= rowTo; ++r) {
      if (hiddenRow(r)) continue;
      for (int c = g.col1; c <= g.col2; ++c) {
        const Style& s = book.style(sheet, r, c);
        if (s.fill != 0xFFFFFF && !hiddenCol(c))
          p.fillRect(QRectF(QPointF(X(c), Y(r)), QPointF(X(c + 1), Y(r + 1))), rgb(s.fill));
      }
    }
  }
  // Grid lines.
  if (o.gridLines) {
    QPen pen(o.blackAndWhite ? QColor(Qt::black) : o.gridColor);
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    p.setPen(pen);
    for (int c = g.col1; c <= g.col2 + 1; ++c)
      p.drawLine(QPointF(X(c), Y(g.row1)), QPointF(X(c), Y(g.row2 + 1)));
    for (int r = g.row1; r <= g.row2 + 1; ++r)
      p.drawLine(QPointF(X(g.col1), Y(r)), QPointF(X(g.col2 + 1), Y(r)));
  }
  // Texts.
  // A drawing without a cache keeps its texts to itself; a cache holds a bounded number.
  std::unique_ptr<ShapedTextCache::Texts> ownTexts;
  if (o.texts && o.texts->texts().size() > kMostKeptTexts) o.texts->texts().dropTexts();
  if (!o.texts) ownTexts = std::make_unique<ShapedTextCache::Texts>();
  ShapedTextCache::Texts& texts = o.texts ? o.texts->texts() : *ownTexts;
  const ShapedTextCache::Texts::FontEntry* currentFont =
      nullptr;  // the painter's font, when one of these
  std::optional<QColor> currentPen;
  const double pad = 2.0 * 0.75 * k;
  // The device's resolution, asked once: a widget answers through its screen.
  const QPaintDevice* device = p.device();
  const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
  // A window or an image clips to whole pixels: a clip holds the pixels whose centres lie in
  // it, so a text clipped to a row or a cell around no pixel centre (a page fitted to its paper
  // has rows under a pixel high) shows nothing and is left out there. A printer draws it.
  const QTransform toDevice = p.deviceTransform();
  const bool wholePixels = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                           toDevice.type() <= QTransform::TxTranslate &&
                           toDevice.dx() == std::floor(toDevice.dx()) &&
                           toDevice.dy() == std::floor(toDevice.dy());
  auto noPixelCentre = [](double from, double to) {
    constexpr double kRoundingSlack = 1e-6;
    return std::floor(to + 0.5 + kRoundingSlack) <= from + 0.5 - kRoundingSlack;
  };
  auto showsNothing = [&](const QRectF& clip) {
    return wholePixels &&
           (noPixelCentre(clip.left() + toDevice.dx(), clip.right() + toDevice.dx()) ||
            noPixelCentre(clip.top() + toDevice.dy(), clip.bottom() + toDevice.dy()));
  };
  auto emptyCell = [&](int r, int c) { return view::cellShowsNothing(book, sheet, r, c); };
  for (int r = rowFrom; r <= rowTo; ++r) {
    if (hiddenRow(r)) continue;
    if (wholePixels && noPixelCentre(Y(r) + toDevice.dy(), Y(r + 1) + toDevice.dy())) continue;
    for (int c = g.col1; c <= g.col2; ++c) {
      if (hiddenCol(c)) continue;
      const ValueType type = book.cellType(sheet, r, c);
      if (type == ValueType::Empty) continue;
      const std::string shown = book.shownText(sheet, r, c);
      if (shown.empty()) continue;
      const Style& s = book.style(sheet, r, c);
      ShapedTextCache::Texts::FontEntry& fontEntry = texts.font(s.font, k, device, dpiX, dpiY);
      const double advance = fontEntry.advance(shown);
      ShapedTextCache::Texts::FontEntry* drawFont = &fontEntry;
      // The text drawn when not the cell's own: #s for a number with no room; and its laid-out
      // line (found when it is drawn, a number in the cell's font only where not drawn from
      // its characters).
      std::string hashes;
      ShapedTextCache::Texts::Text* drawText = nullptr;
      const QFont& font = fontEntry.qfont;
      HAlign h = s.hAlign;
      if (h == HAlign::General || h == HAlign::Fill || h == HAlign::Justify)
        h = type == ValueType::Number ? HAlign::Right
            : type == ValueType::Text ? HAlign::Left
                                      : HAlign::Center;
      double left = X(c), right = X(c + 1);
      const double textWidth = advance + 2 * pad;
      if (textWidth > right - left && (type == ValueType::Text || type == ValueType::Number)) {
        // A shown text runs on into empty neighbours on the side it is aligned away
        // from, so the sheet reads as it was laid out; past the block's last column it
        // may run into the margin.
        auto extendRight = [&]() {
          int c2 = c;
          while (c2 < g.col2 && right - left < textWidth && emptyCell(r, c2 + 1))
            right = X(++c2 + 1);
          if (c2 == g.col2 && right - left < textWidth)
            right += std::min(textWidth - (right - left), o.overflowRightPx);
        };
        auto extendLeft = [&]() {
          int c1 = c;
          while (c1 > g.col1 && right - left < textWidth && emptyCell(r, c1 - 1)) left = X(--c1);
        };
        if (h == HAlign::Left || h == HAlign::Center) extendRight();
        if (h == HAlign::Right || h == HAlign::Center) extendLeft();
        if (right - left < textWidth && h != HAlign::Left) {
          // No room on the aligned side: the text starts at its own cell instead.
          left = X(c);
          extendRight();
          h = HAlign::Left;
        }
        if (type == ValueType::Number && right - left < textWidth) {
          // A number is never shown cut. Without room beside it, it is set in a
          // smaller size that fits its cell (down to 60 %); only below that the
          // cell shows #s.
          left = X(c);
          right = X(c + 1);
          h = s.hAlign == HAlign::General ? HAlign::Right : s.hAlign;
          const double room = right - left - 2 * pad;
          const double ratio = room / advance;
          if (ratio >= 0.6) {
            drawFont = &texts.smaller(fontEntry, font.pointSizeF() * ratio * 0.98, p.device());
            drawText = &drawFont->text(shown);
          } else {
            const double hashW = fontEntry.hashAdvance();
            int n = hashW > 0 ? int(room / hashW) : 0;
            hashes.assign(std::max(n, 1), '#');
          }
        }
      }
      const double top = Y(r), bottom = Y(r + 1);
      QRectF box(QPointF(left + pad, top), QPointF(right - pad, bottom));
      int flags = Qt::TextSingleLine;
      flags |= h == HAlign::Right    ? Qt::AlignRight
               : h == HAlign::Center ? Qt::AlignHCenter
                                     : Qt::AlignLeft;
      flags |= s.vAlign == VAlign::Top      ? Qt::AlignTop
               : s.vAlign == VAlign::Center ? Qt::AlignVCenter
                                            : Qt::AlignBottom;
      if (currentFont != drawFont) {
        p.setFont(drawFont->qfont);
        currentFont = drawFont;
      }
      const QColor pen = o.blackAndWhite ? QColor(Qt::black) : rgb(s.font.color);
      if (currentPen != pen) {
        p.setPen(pen);
        currentPen = pen;
      }
      // Each text is clipped to its cell, and to its box when it does not fit that.
      const QRectF cellClip(QPointF(left, top), QPointF(right, bottom));
      const QRectF textBox = box.adjusted(0, 0, 0, -0.5 * k);
      if (showsNothing(cellClip)) continue;
      if ((!drawText || drawFont != &fontEntry) && wholePixels &&
          p.layoutDirection() == Qt::LeftToRight) {
        NumberGlyphs& numbers = drawFont->numbers(p.font());
        if (const std::optional<ShapedLine::Placement> at =
                numbers.place(hashes.empty() ? shown : hashes, textBox, flags)) {
          const QRectF& clip = at->clip ? textBox : cellClip;
          if (showsNothing(clip)) continue;
          p.save();
          p.setClipRect(clip, Qt::IntersectClip);
          numbers.drawAt(p, at->origin);
          p.restore();
          continue;
        }
      }
      if (!drawText) drawText = &fontEntry.text(hashes.empty() ? shown : hashes);
      if (!wholePixels) {
        p.save();
        p.setClipRect(cellClip, Qt::IntersectClip);
        drawText->line.draw(p, textBox, flags);
        p.restore();
        continue;
      }
      // On whole pixels the box's clip, inside the cell, is the one set.
      const std::optional<ShapedLine::Placement> at = drawText->line.place(p, textBox, flags, dpiY);
      const QRectF& clip = at && at->clip ? textBox : cellClip;
      if (at && showsNothing(clip)) continue;
      p.save();
      p.setClipRect(clip, Qt::IntersectClip);
      if (at)
        drawText->line.drawAt(p, at->origin);
      else
        p.drawText(textBox, flags, drawText->line.text());
      p.restore();
    }
  }
  // Borders last, over fills and texts.
  for (int r = rowFrom; r <= rowTo; ++r) {
    if (hiddenRow(r)) continue;
    for (int c = g.col1; c <= g.col2; ++c) {
      if (hiddenCol(c)) continue;
      const Style& s = book.style(sheet, r, c);
      const QPointF tl(X(c), Y(r)), tr(X(c + 1), Y(r)), bl(X(c), Y(r + 1)), br(X(c + 1), Y(r + 1));
      drawEdge(p, s.top, tl, tr, o);
      drawEdge(p, s.bottom, bl, br, o);
      drawEdge(p, s.left, tl, bl, o);
      drawEdge(p, s.right, tr, br, o);
    }
  }
  p.restore();
}

}  // namespace tolvane::workbook::view
