/*
 * Lays out a sheet's printed pages on Letter paper and draws them, with headers, footers and
 * headings. The PageRenderer constructor takes the sheet's page setup with its margins raised to a
 * minimum, finds the print range (the print area or the used range), measures column widths, row
 * heights and the texts that run on past the last column, then calls layOutPages, which picks a
 * scale and splits rows and columns into bands that each fill one page. BookPages builds a
 * renderer for every sheet, caps the sheets fitted to their pages at the smallest of their fit
 * scales so they print alike, and numbers their pages through the book; upToDate tells when the
 * book has changed since. drawPage paints one page, expanding the header and footer codes with
 * expandHeaderFooter.
 */
#include "workbook/view/page_renderer.h"

#include "workbook/book.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane::workbook::view {

namespace {

// Letter paper in points: 8.5 by 11 inches at 72 points an inch.
constexpr double kLetterWidth = 612.0;  // points
constexpr double kLetterHeight = 792.0;
constexpr double kRowHeadingWidth = 30.0;
constexpr double kColumnHeadingHeight = 12.75;
// Slack so a band whose sizes add up to exactly the room is not split by rounding.
constexpr double kEps = 1e-6;

// Returns a font whose point size makes `size` sheet points come out as size * pxPerPoint device
// pixels: point size = pixels * 72 / dpi. For example, size 10, pxPerPoint 2 and 96 dpi give 15
// points. Without a device, or with no dpi, 96 dpi is assumed.
QFont headerFont(double pxPerPoint, const QPaintDevice* device, double size = 10.0) {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
  f.setPointSizeF(std::max(0.5, size * pxPerPoint * 72.0 / dpi));
  return f;
}

// Splits sizes (points at 100 %) into bands that fit `avail` once scaled by f.
std::vector<std::pair<int, int>> bands(const std::vector<double>& sizes, int first, double f,
                                       double avail) {
  // Greedy: each band takes sizes until the next one would overflow. A band always holds at least
  // one size, so a single size wider than `avail` still gets its own band. For example, sizes 50,
  // 50, 50 with f 1 and avail 120 give (first, first+1) and (first+2, first+2); no sizes give no
  // bands.
  std::vector<std::pair<int, int>> out;
  if (sizes.empty()) return out;
  int start = 0;
  double acc = 0;
  for (int i = 0; i < int(sizes.size()); ++i) {
    const double s = sizes[i] * f;
    if (i > start && acc + s > avail + kEps) {
      out.emplace_back(first + start, first + i - 1);
      start = i;
      acc = 0;
    }
    acc += s;
  }
  // Closes the band still open when the sizes run out.
  out.emplace_back(first + start, first + int(sizes.size()) - 1);
  return out;
}

}  // namespace

// Text before any &L, &C or &R goes to the centre section, and a lone & at the end is kept as it
// stands. For example, "&LPage &P of &N" on page 2 of 5 gives a left section of "Page 2 of 5".
HeaderFooterText expandHeaderFooter(const std::string& code, const std::string& sheetName,
                                    const PageContext& context) {
  HeaderFooterText out;
  QString* section = &out.center;
  const QString text = QString::fromStdString(code);
  for (int i = 0; i < text.size(); ++i) {
    QChar ch = text[i];
    if (ch != '&' || i + 1 >= text.size()) {
      section->append(ch);
      continue;
    }
    // The code letter is matched in either case, and i moves past it, so the letter itself is not
    // appended.
    const QChar k = text[++i].toUpper();
    if (k == 'L')
      section = &out.left;
    else if (k == 'C')
      section = &out.center;
    else if (k == 'R')
      section = &out.right;
    else if (k == 'A')
      section->append(QString::fromStdString(sheetName));
    else if (k == 'P')
      section->append(QString::number(context.pageNumber));
    else if (k == 'N')
      section->append(QString::number(context.pageCount));
    else if (k == 'F')
      section->append(QString::fromStdString(context.fileName));
    else if (k == 'D')
      // The date in the format the report's headings show theirs (m/d/yyyy).
      section->append(context.date.isEmpty() ? QDate::currentDate().toString("M/d/yyyy")
                                             : context.date);
    else if (k == 'T')
      section->append(context.time.isEmpty() ? QTime::currentTime().toString("HH:mm")
                                             : context.time);
    else if (k == '&')
      section->append('&');
    else if (k == '"') {
      // A font name in quotes: skipped.
      int close = text.indexOf('"', i + 1);
      // A quote that is never closed skips the rest of the code.
      i = close < 0 ? text.size() : close;
    } else if (k.isDigit()) {
      while (i + 1 < text.size() && text[i + 1].isDigit()) ++i;  // a font size: skipped
    }
    // &B, &I, &U and unknown codes change nothing here.
  }
  return out;
}

// A lastSheet of 0 or less means through the last sheet. The result is empty when no fit-to-pages
// sheet in the range has anything to print; otherwise it is the smallest of their print scales.
std::optional<double> commonFitScale(const Book& book, int firstSheet, int lastSheet,
                                     double minMarginInches) {
  const int last = lastSheet > 0 ? std::min(lastSheet, book.sheetCount()) : book.sheetCount();
  std::optional<double> scale;
  for (int s = std::max(1, firstSheet); s <= last; ++s) {
    if (!book.pageSetup(s).fitToPages) continue;
    const PageRenderer r(book, s, std::nullopt, minMarginInches);
    if (!r.empty()) scale = std::min(scale.value_or(r.printScale()), r.printScale());
  }
  return scale;
}

PageRenderer::PageRenderer(const Book& book, int sheet, std::optional<bool> centerHorizOverride,
                           double minMarginInches, std::optional<double> fitScale)
    : book_(book), sheet_(sheet), setup_(book.pageSetup(sheet)), minMargin_(minMarginInches) {
  if (centerHorizOverride) setup_.centerHoriz = *centerHorizOverride;
  // Every margin (in inches) is raised to at least minMarginInches.
  for (double* m :
       {&setup_.marginLeft, &setup_.marginRight, &setup_.marginTop, &setup_.marginBottom})
    *m = std::max(*m, minMargin_);
  int row1 = 1, col1 = 1;
  firstCol_ = 1;
  lastRow_ = book.lastUsedRow(sheet);
  lastCol_ = book.lastUsedCol(sheet);
  // A readable print area replaces the used range. If parsing throws, rows and columns keep
  // starting at 1.
  if (!setup_.printArea.empty()) {
    try {
      CellRange r = book.parseRange(setup_.printArea, sheet);
      row1 = r.row1;
      col1 = r.col1;
      firstCol_ = r.col1;
      lastRow_ = r.row2;
      lastCol_ = r.col2;
    } catch (const std::exception&) {
      // An unreadable print area prints the used range.
    }
  }
  // Nothing to print: no pages are laid out and widths_ and heights_ stay empty, so capFitScale
  // later does nothing for this sheet.
  if (lastRow_ < row1 || lastCol_ < col1) return;
  headingWidth_ = setup_.switch36 ? kRowHeadingWidth : 0;
  headingHeight_ = setup_.switch39 ? kColumnHeadingHeight : 0;

  std::vector<double> widths, heights;
  const int usedCols = std::max(book.lastUsedCol(sheet), lastCol_);
  for (int c = col1; c <= lastCol_; ++c)
    widths.push_back(columnWidthPoints(book.columnWidth(sheet, c)));
  for (int r = row1; r <= lastRow_; ++r)
    heights.push_back(rowHeightPoints(book, sheet, r, usedCols));
  double contentW = headingWidth_, contentH = headingHeight_;
  for (double w : widths) contentW += w;
  // A text in a row's last filled cell may run on past the last column; fitting the sheet
  // to its pages takes that in, so no printed text is cut at the paper's edge.
  {
    std::vector<std::pair<Font, QFontMetricsF>> metrics;
    // Builds QFontMetricsF once per distinct Font, found by a linear search.
    auto metricsOf = [&metrics](const Font& f) -> const QFontMetricsF& {
      for (const auto& m : metrics)
        if (m.first == f) return m.second;
      QFont font(QString::fromStdString(f.name));
      font.setPointSizeF(f.size);
      font.setBold(f.bold);
      font.setItalic(f.italic);
      metrics.emplace_back(f, QFontMetricsF(font));
      return metrics.back().second;
    };
    // left[i] is the left edge, in points, of column col1 + i measured from the first printed
    // column, and left.back() is the right edge of them all. For example, widths 48 and 60 give
    // left 0, 48, 108.
    std::vector<double> left(widths.size() + 1, 0.0);
    for (std::size_t i = 0; i < widths.size(); ++i) left[i + 1] = left[i] + widths[i];
    const double colsRight = left.back();
    for (int r = row1; r <= lastRow_; ++r) {
      if (book.rowHidden(sheet, r)) continue;
      // Scans each row from the right; the first cell that shows anything is the row's last filled
      // cell, and the break after it means only that cell is checked, whatever its type.
      for (int c = lastCol_; c >= col1; --c) {
        const ValueType t = book.cellType(sheet, r, c);
        if (cellShowsNothing(book, sheet, r, c)) continue;
        // Only texts run on to the right (a number stays in its cell or beside it).
        if (t == ValueType::Text) {
          const Style& st = book.style(sheet, r, c);
          const QFontMetricsF& fm = metricsOf(st.font);
          const double dpi = fm.fontDpi() > 0 ? fm.fontDpi() : 96.0;
          // A text too short to reach past the last column needs no measuring
          // (its format may add a few characters of its own).
          const std::size_t length = book.value(sheet, r, c).asText().size() + 12;
          // A generous bound on the text's width: every character counted at 1.2 times the font
          // size, with 12 characters and 6 points to spare. For example, a 10-character text in
          // 10-point type gives (10 + 12) * 10 * 1.2 + 6 = 270 points; it is measured only if its
          // left edge plus 270 passes the last column's right edge.
          const double most = double(length) * st.font.size * 1.2 + 6.0;
          if (left[c - col1] + most > colsRight) {
            const std::string shown = book.shownText(sheet, r, c);
            // The measured width is turned from pixels into points (72 / dpi), then widened by 4 %
            // and 6 points.
            const double textW =
                fm.horizontalAdvance(QString::fromStdString(shown)) * 72.0 / dpi * 1.04 +
                6.0;  // room for other sizes
            inkRight_ = std::max(inkRight_, left[c - col1] + textW);
          }
        }
        break;
      }
    }
    // The content grows only by how far the ink passes the columns; inkRight_ is then at least the
    // columns' right edge, which drawPage uses as the right edge of the last band across.
    if (inkRight_ > colsRight) contentW += inkRight_ - colsRight;
    inkRight_ = std::max(inkRight_, colsRight);
  }
  for (double h : heights) contentH += h;
  // Kept for laying the pages out again at another fit scale.
  row1_ = row1;
  col1_ = col1;
  widths_ = std::move(widths);
  heights_ = std::move(heights);
  contentW_ = contentW;
  contentH_ = contentH;
  layOutPages(fitScale);
}

void PageRenderer::capFitScale(double fitScale) {
  // Only fit-to-pages sheets that have cells to print are laid out again, now under the cap.
  if (setup_.fitToPages && !widths_.empty() && !heights_.empty()) layOutPages(fitScale);
}

void PageRenderer::layOutPages(std::optional<double> fitScale) {
  pages_.clear();
  const QSizeF paper = paperSize();
  // Margins are in inches; times 72 gives points.
  const double availW = paper.width() - (setup_.marginLeft + setup_.marginRight) * 72.0;
  const double availH = paper.height() - (setup_.marginTop + setup_.marginBottom) * 72.0;
  // A fit never enlarges: f starts at 1 and takes the smaller ratio for width and height. For
  // example, content 1000 points wide in 540 points of room, one page wide, gives f 0.54. The
  // scale never goes below 0.01.
  if (setup_.fitToPages) {
    double f = 1.0;
    if (contentW_ > 0 && setup_.pagesWide > 0)
      f = std::min(f, availW * setup_.pagesWide / contentW_);
    if (contentH_ > 0 && setup_.pagesHigh > 0)
      f = std::min(f, availH * setup_.pagesHigh / contentH_);
    if (fitScale) f = std::min(f, *fitScale);
    scale_ = std::max(f, 0.01);
  } else {
    // A fixed scale is a percentage, held to 10..400.
    scale_ = std::clamp(setup_.scale, 10.0, 400.0) / 100.0;
  }
  // The headings print on every page, so their scaled size comes off the room for cells.
  const auto colBands = bands(widths_, col1_, scale_, availW - headingWidth_ * scale_);
  const auto rowBands = bands(heights_, row1_, scale_, availH - headingHeight_ * scale_);
  // Down, then over (or over, then down when the sheet asks for it).
  if (setup_.switch60) {
    for (auto rb : rowBands)
      for (auto cb : colBands) pages_.push_back({rb.first, cb.first, rb.second, cb.second});
  } else {
    for (auto cb : colBands)
      for (auto rb : rowBands) pages_.push_back({rb.first, cb.first, rb.second, cb.second});
  }
}

// Two passes are needed: the first finds the common fit scale from every sheet, the second caps
// each sheet at it and only then counts its pages. firstPages_ holds each sheet's first page
// number from 1: sheets of 3 and 2 pages give 1 and 4, with pageCount_ 5.
BookPages::BookPages(const Book& book, std::optional<bool> centerHorizOverride,
                     double minMarginInches)
    : book_(book), changes_(book.changeCount()), results_(book.resultsEpoch()) {
  const int count = book.sheetCount();
  setups_.reserve(count);
  sheets_.reserve(count);
  for (int s = 1; s <= count; ++s) {
    setups_.push_back(book.pageSetup(s));
    sheets_.emplace_back(book, s, centerHorizOverride, minMarginInches);
    const PageRenderer& r = sheets_.back();
    if (setups_.back().fitToPages && !r.empty())
      fitScale_ = std::min(fitScale_.value_or(r.printScale()), r.printScale());
  }
  firstPages_.reserve(count);
  for (PageRenderer& r : sheets_) {
    if (fitScale_) r.capFitScale(*fitScale_);
    firstPages_.push_back(pageCount_ + 1);
    pageCount_ += r.pageCount();
  }
}

// The pages are stale once the book's change count, results epoch, sheet count or any sheet's page
// setup differs from what was captured when they were laid out.
bool BookPages::upToDate() const {
  if (book_.changeCount() != changes_ || book_.resultsEpoch() != results_ ||
      book_.sheetCount() != int(setups_.size()))
    return false;
  for (int s = 1; s <= book_.sheetCount(); ++s)
    if (!(book_.pageSetup(s) == setups_[s - 1])) return false;
  return true;
}

QSizeF PageRenderer::paperSize() const {
  // Landscape swaps the width and height.
  return setup_.landscape ? QSizeF(kLetterHeight, kLetterWidth)
                          : QSizeF(kLetterWidth, kLetterHeight);
}

// k is device pixels per point of paper. The clip keeps everything inside the paper, and the
// header and footer are drawn even for an index that has no page.
void PageRenderer::drawPage(QPainter& p, int index, double k, const PageContext& context,
                            ShapedTextCache* texts) const {
  const QSizeF paper = paperSize();
  p.save();
  p.setClipRect(QRectF(0, 0, paper.width() * k, paper.height() * k), Qt::IntersectClip);

  // Header and footer, kept at least half an inch from the paper's sides.
  PageContext ctx = context;
  // With no file name given, the book's title takes its place.
  if (ctx.fileName.empty()) ctx.fileName = book_.title();
  const std::string& sheetName = book_.sheetName(sheet_);
  const double sideL = std::max(setup_.marginLeft, 0.5) * 72.0;
  const double sideR = paper.width() - std::max(setup_.marginRight, 0.5) * 72.0;
  p.setFont(headerFont(k, p.device()));
  p.setPen(Qt::black);
  // Each band is 16 points tall around centreY; the three sections share one rectangle, each with
  // its own alignment.
  auto drawBand = [&](const HeaderFooterText& t, double centreY) {
    QRectF band(QPointF(sideL * k, (centreY - 8) * k), QPointF(sideR * k, (centreY + 8) * k));
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, t.left);
    p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, t.center);
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, t.right);
  };
  // The bands stay inside the printable area: their centre at least 8 points inside it.
  const double bandInset = minMargin_ * 72.0 + 8.0;
  // The header's centre sits at half the top margin, but no nearer the edge than bandInset. For
  // example, a top margin of 0.75 inch gives 27 points, and a minimum margin of 0.25 inch gives
  // 26, so the centre is at 27.
  drawBand(expandHeaderFooter(setup_.header, sheetName, ctx),
           std::max(setup_.marginTop * 72.0 / 2, bandInset));
  drawBand(expandHeaderFooter(setup_.footer, sheetName, ctx),
           paper.height() - std::max(setup_.marginBottom * 72.0 / 2, bandInset));

  if (index < 0 || index >= int(pages_.size())) {
    p.restore();
    return;
  }
  const PageCells pc = pages_[index];
  const CellGrid grid = makeGrid(book_, sheet_, pc.row1, pc.col1, pc.row2, pc.col2);
  const double f = scale_;
  // The last band across carries the texts that run on past the last column.
  double inkW = grid.width();
  // bandLeft is the width of the columns before this band, which turns inkRight_ (measured from
  // the first printed column) into a width from this band's left edge.
  if (pc.col2 == lastCol_) {
    double bandLeft = 0;
    for (int c = firstCol_; c < pc.col1; ++c)
      bandLeft += columnWidthPoints(book_.columnWidth(sheet_, c));
    inkW = std::max(inkW, inkRight_ - bandLeft);
  }
  const double bandW = (inkW + headingWidth_) * f;
  const double bandH = (grid.height() + headingHeight_) * f;
  const double availW = paper.width() - (setup_.marginLeft + setup_.marginRight) * 72.0;
  const double availH = paper.height() - (setup_.marginTop + setup_.marginBottom) * 72.0;
  double x0 = setup_.marginLeft * 72.0;
  double y0 = setup_.marginTop * 72.0;
  // Centring takes place only when the band is smaller than the room, so a wider band starts at
  // the margin.
  if (setup_.centerHoriz && availW > bandW) x0 += (availW - bandW) / 2;
  if (setup_.centerVert && availH > bandH) y0 += (availH - bandH) / 2;

  const double cellX = x0 + headingWidth_ * f;
  const double cellY = y0 + headingHeight_ * f;
  if (headingWidth_ > 0 || headingHeight_ > 0) {
    QPen pen(Qt::black);
    // The pen is at least one device pixel wide at any scale.
    pen.setWidthF(std::max(1.0, 0.5 * k));
    p.setPen(pen);
    // Headings are 9-point type, scaled by both the paper scale and the print scale.
    p.setFont(headerFont(k * f, p.device(), 9.0));
    if (headingHeight_ > 0) {
      for (int c = pc.col1; c <= pc.col2; ++c) {
        const double l = cellX + grid.x[c - pc.col1] * f;
        const double r = cellX + grid.x[c - pc.col1 + 1] * f;
        // A column of no width gets no heading box.
        if (r <= l) continue;
        QRectF box(QPointF(l * k, y0 * k), QPointF(r * k, cellY * k));
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, QString::fromStdString(Book::columnLetters(c)));
      }
    }
    if (headingWidth_ > 0) {
      for (int r = pc.row1; r <= pc.row2; ++r) {
        const double t = cellY + grid.y[r - pc.row1] * f;
        const double b = cellY + grid.y[r - pc.row1 + 1] * f;
        if (b <= t) continue;
        QRectF box(QPointF(x0 * k, t * k), QPointF(cellX * k, b * k));
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, QString::number(r));
      }
    }
  }
  CellDrawOptions o;
  o.pxPerPoint = k * f;
  o.gridLines = setup_.gridLines;
  o.blackAndWhite = setup_.blackAndWhite;
  o.texts = texts;
  // Texts of the last column may run on into the right margin, not past the printable area.
  o.overflowRightPx =
      std::max(0.0, (paper.width() - minMargin_ * 72.0) * k - (cellX + grid.width() * f) * k);
  drawCells(p, book_, sheet_, grid, QPointF(cellX * k, cellY * k), o);
  p.restore();
}

}  // namespace tolvane::workbook::view
