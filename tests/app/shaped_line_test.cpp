// A cell's text is shaped once and drawn from its laid-out line: every pixel must be the one
// QPainter::drawText gives for the same rectangle, flags and font, whatever the alignment, the
// room, the size (down to the 0.5 pt a page fitted to its paper uses) or the resolution.

#include "gui_app.h"
#include "workbook/book.h"
#include "workbook/view/cell_painter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::test {
namespace {

using workbook::view::ShapedLine;

QImage blank(int dotsPerInch) {
  QImage image(160, 40, QImage::Format_RGB32);
  image.setDotsPerMeterX(int(dotsPerInch / 0.0254 + 0.5));
  image.setDotsPerMeterY(int(dotsPerInch / 0.0254 + 0.5));
  image.fill(Qt::white);
  return image;
}

struct Case {
  QRectF rect;
  int flags;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  const std::vector<QRectF> rects = {
      {10.25, 5.5, 120.0, 20.0},   // room to spare
      {20.6, 8.3, 17.4, 9.7},      // narrower and lower than most texts: clipped
      {3.0, 2.0, 0.4, 0.45},       // a cell of a page fitted to its paper
      {40.0, 10.0, 30.0, 0.0},     // no room at all
      {-5.5, 30.75, 60.0, 14.25},  // partly off the picture
  };
  for (const QRectF& r : rects)
    for (int h : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter})
      for (int v : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom})
        out.push_back({r, Qt::TextSingleLine | h | v});
  return out;
}

std::vector<QFont> fonts() {
  std::vector<QFont> out;
  for (double size : {10.0, 0.5, 7.25}) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(size);
    out.push_back(f);
  }
  out[2].setBold(true);
  out[2].setItalic(true);
  QFont underlined = out[0];
  underlined.setUnderline(true);
  out.push_back(underlined);
  return out;
}

// Draws each case once with drawText and once with one ShapedLine kept across the cases;
// returns the cases whose pixels differ.
std::vector<std::string> differences(const QString& text, const QFont& font, int dotsPerInch,
                                     Qt::LayoutDirection direction, ShapedLine& line) {
  std::vector<std::string> out;
  for (const Case& c : cases()) {
    QImage expected = blank(dotsPerInch), shaped = blank(dotsPerInch);
    for (QImage* image : {&expected, &shaped}) {
      QPainter p(image);
      p.setLayoutDirection(direction);
      p.setFont(font);
      p.setPen(Qt::black);
      // The cell's own clip, as the sheet painter sets it.
      p.setClipRect(c.rect.adjusted(-2, -1, 2, 1), Qt::IntersectClip);
      if (image == &expected)
        p.drawText(c.rect, c.flags, text);
      else
        line.draw(p, c.rect, c.flags);
    }
    if (expected != shaped) {
      const QString where = QString("'%1' %2 pt at %3 dpi, rect %4,%5 %6x%7, flags %8")
                                .arg(text)
                                .arg(font.pointSizeF())
                                .arg(dotsPerInch)
                                .arg(c.rect.x())
                                .arg(c.rect.y())
                                .arg(c.rect.width())
                                .arg(c.rect.height())
                                .arg(c.flags, 0, 16);
      out.push_back(where.toStdString());
    }
  }
  return out;
}

TEST(ShapedLine, DrawsThePixelsOfDrawTextForEveryAlignmentRoomSizeAndResolution) {
  guiApp();
  const std::vector<QString> texts = {"1,234.56",
                                      "-0.0025",
                                      "Windward wall",
                                      "AV Wa 11",
                                      "12.5 ",
                                      "  7",
                                      "ffi fl",
                                      "a\tb",
                                      "two\nlines",
                                      "#####",
                                      QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 3")};
  for (const QString& text : texts)
    for (const QFont& font : fonts()) {
      ShapedLine line(text);
      // The same line drawn on the screen's resolution and a printer's: shaped again for the
      // printer, and again when it comes back.
      for (int dpi : {96, 600, 96})
        EXPECT_EQ(differences(text, font, dpi, Qt::LeftToRight, line), std::vector<std::string>{});
      EXPECT_EQ(differences(text, font, 96, Qt::RightToLeft, line), std::vector<std::string>{});
    }
}

TEST(ShapedLine, IsShapedAgainInANewFont) {
  guiApp();
  ShapedLine line("1,234.56");
  const std::vector<QFont> all = fonts();
  EXPECT_EQ(differences(line.text(), all[0], 96, Qt::LeftToRight, line),
            std::vector<std::string>{});
  EXPECT_EQ(differences(line.text(), all[2], 96, Qt::LeftToRight, line),
            std::vector<std::string>{});
}

// A painter with a clip (the part of a window a paint event redraws) leaves out the rows
// outside it, and a cache keeps the shaped texts for the next drawing: inside the clip every
// pixel is the one the whole block drawn without either gives.
TEST(ShapedLine, ACellBlockDrawnInPartsAndFromACacheKeepsItsPixels) {
  guiApp();
  workbook::Book book("Block", false);
  const int sheet = book.addSheet("S");
  for (int r = 1; r <= 120; ++r) {
    book.setNumber(sheet, r, 1, r * 1.25);
    book.setText(sheet, r, 2, r % 3 ? "Windward wall" : "Leeward");
    book.setNumber(sheet, r, 3, 123456.789 / r);
  }
  book.setBorder(sheet, 1, 1, 120, 3, workbook::BorderEdge::All,
                 workbook::Border{workbook::BorderStyle::Thick, 0});
  book.setBorder(sheet, 40, 1, 41, 3, workbook::BorderEdge::Outline,
                 workbook::Border{workbook::BorderStyle::Double, 0});
  const workbook::view::CellGrid grid = workbook::view::makeGrid(book, sheet, 1, 1, 120, 3);
  workbook::view::ShapedTextCache cache;
  for (double k : {1.3333, 0.35, 0.05}) {
    auto draw = [&](const QRect& clip, workbook::view::ShapedTextCache* texts) {
      QImage image(300, 2200, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter p(&image);
      if (!clip.isNull()) p.setClipRect(clip);
      workbook::view::CellDrawOptions o;
      o.pxPerPoint = k;
      o.texts = texts;
      workbook::view::drawCells(p, book, sheet, grid, QPointF(5.5, 3.25), o);
      return image;
    };
    const QImage whole = draw({}, nullptr);
    for (const QRect& band : {QRect(0, 37, 300, 50), QRect(0, 301, 300, 1), QRect(20, 0, 80, 9)})
      for (workbook::view::ShapedTextCache* texts : {&cache, &cache, (decltype(&cache))nullptr})
        EXPECT_EQ(draw(band, texts).copy(band), whole.copy(band))
            << k << " px a point, band at " << band.y();
  }
}

// A number's advance added up from its characters is the one Qt's shaping measures, to the last
// bit, in every font and size (kerned pairs such as "11" in some of them are left to shaping);
// other texts are left to shaping.
TEST(CharacterAdvances, AddUpAsQtMeasuresNumbers) {
  guiApp();
  const QImage device = blank(96);
  std::vector<std::string> texts = {"0",      "11",       "1,111.11", "-0.0025", "(7)",
                                    "12.5%",  "$1,234",   "1.5E+03",  "#####",   "987654321",
                                    "-(1)+1", "1.11E-11", "2000.00"};
  for (int i = 0; i < 200; ++i)  // a spread of the numbers a forces table shows
    texts.push_back(QString::number(i * 37.1234567 - 1500.0, 'f', i % 4).toStdString());
  int added = 0, measured = 0;
  for (QFont font : fonts()) {
    for (const char* family : {"Arial", "Times New Roman", "Courier New"}) {
      font.setFamily(family);
      const QFontMetricsF metrics(font, &device);
      workbook::view::CharacterAdvances characters(metrics);
      measured += int(texts.size());
      for (const std::string& text : texts)
        if (const std::optional<double> sum = characters.advance(text)) {
          ++added;
          EXPECT_EQ(*sum, metrics.horizontalAdvance(QString::fromStdString(text)))
              << text << " in " << family << " " << font.pointSizeF() << " pt";
        }
      for (const char* other : {"Windward wall", "2000.00 ft", "7 ", "", "\xc2\xb0"})
        EXPECT_FALSE(characters.advance(other)) << other;
    }
  }
  EXPECT_GT(added, measured / 2);  // most numbers are added up
}

// A number drawn from its characters' glyphs has every pixel of its laid-out line drawn in the
// same rectangle, whatever the alignment, room, size and place on the pixels; texts the font
// kerns or joins, and decorated fonts, are left to the laid-out line.
TEST(NumberGlyphs, DrawThePixelsOfTheLaidOutLine) {
  guiApp();
  const std::vector<std::string> texts = {"1,234.56", "-0.0025", "#####", "(7)",      "12.5%",
                                          "1.5E+03",  "11",      "0",     "$1,111.11"};
  std::vector<QFont> all = fonts();
  for (double size : {0.34, 0.41}) {  // the smaller sizes a number is set in to fit its cell
    all.push_back(all[1]);
    all.back().setPointSizeF(size);
  }
  int placed = 0, drawn = 0;
  for (const QFont& font : all)
    for (const std::string& text : texts)
      for (const Case& c : cases())
        for (QPointF shift : {QPointF(0, 0), QPointF(0.3, 0.77), QPointF(0.015625, 0.49)}) {
          QImage expected = blank(96), composed = blank(96);
          for (QImage* image : {&expected, &composed}) {
            QPainter p(image);
            p.translate(2, 1);  // as a widget's painter is moved to its place in the window
            p.setFont(font);
            p.setPen(Qt::black);
            const QRectF rect = c.rect.translated(shift);
            p.setClipRect(rect.adjusted(-2, -1, 2, 1), Qt::IntersectClip);
            if (image == &expected) {
              ShapedLine(QString::fromStdString(text)).draw(p, rect, c.flags);
              continue;
            }
            workbook::view::NumberGlyphs numbers(p.font());
            const std::optional<ShapedLine::Placement> at = numbers.place(text, rect, c.flags);
            ++drawn;
            if (!at) {
              ShapedLine(QString::fromStdString(text)).draw(p, rect, c.flags);
              continue;
            }
            ++placed;
            if (at->clip) p.setClipRect(rect, Qt::IntersectClip);
            numbers.drawAt(p, at->origin);
          }
          EXPECT_EQ(expected, composed) << text << " " << font.pointSizeF() << " pt, rect "
                                        << c.rect.x() << "," << c.rect.y() << " flags " << c.flags;
        }
  EXPECT_GT(placed, drawn / 2);  // most are drawn from their characters
}

}  // namespace
}  // namespace tolvane::test
