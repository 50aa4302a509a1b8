#pragma once
// A printed PDF read back with pdftotext: the text of each page, and the words with their boxes;
// and its pages as the paper shows them (pdftoppm), to see which words carry ink.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane::test {

// The text of each page of a PDF (pdftotext separates pages by form feeds).
inline QStringList pdfPages(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(30000)) return {};
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Words of a PDF with their boxes in points and their page (from 1); pdftotext -bbox writes
// them as XHTML.
struct PdfWord {
  QString text;
  double xMin, yMin, xMax, yMax;
  int page;
};
inline std::vector<PdfWord> pdfWords(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  if (!p.waitForFinished(30000)) return {};
  std::vector<PdfWord> words;
  const QRegularExpression item(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>");
  int page = 0;
  auto it = item.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
  while (it.hasNext()) {
    const auto m = it.next();
    if (m.captured(0) == "<page ") {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    text.replace("&amp;", "&");
    words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble(), page});
  }
  return words;
}

// Each page of a PDF as a grey image at `dpi` dots per inch (pdftoppm).
inline std::vector<QImage> pdfPageImages(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  QProcess p;
  p.start("pdftoppm", {"-gray", "-r", QString::number(dpi), pdf, dir.filePath("page")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  std::vector<QImage> pages;
  // pdftoppm numbers the pages with as many digits as the last page has: sorted by name, they
  // are in order.
  for (const QString& f : QDir(dir.path()).entryList({"page-*.pgm"}, QDir::Files, QDir::Name))
    pages.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

// Whether a word of the PDF shows on its page: its first and its last character (a share of
// the word's box each) carry ink. Text clipped away (at a neighbour, the print area or the
// paper's edge) stays in the PDF, where pdftotext reads it, but leaves the paper blank.
inline bool pdfWordInked(const PdfWord& w, const QImage& page, int dpi) {
  const double k = dpi / 72.0, share = (w.xMax - w.xMin) / std::max<qsizetype>(1, w.text.size());
  const double h = w.yMax - w.yMin;
  auto inked = [&](double x0, double x1) {
    const int top = int(std::floor((w.yMin + 0.1 * h) * k)),
              bottom = int(std::ceil((w.yMax - 0.1 * h) * k));
    for (int y = std::max(0, top); y < std::min(page.height(), bottom); ++y) {
      const uchar* line = page.constScanLine(y);
      for (int x = std::max(0, int(std::floor(x0 * k)));
           x < std::min(page.width(), int(std::ceil(x1 * k))); ++x)
        if (line[x] < 160) return true;
    }
    return false;
  };
  return inked(w.xMin, w.xMin + share) && inked(w.xMax - share, w.xMax);
}

}  // namespace tolvane::test
