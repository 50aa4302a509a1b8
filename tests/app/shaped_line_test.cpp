// A cell's text is shaped once and drawn from its laid-out line: every pixel must be the one
// QPainter::drawText gives for the same rectangle, flags and font, whatever the alignment, the
// room, the size (down to the 0.5 pt a page fitted to its paper uses) or the resolution.

#include "gui_app.h"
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

}  // namespace
}  // namespace tolvane::test
