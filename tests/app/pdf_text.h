#pragma once
// A printed PDF read back with pdftotext: the text of each page, and the words with their boxes.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble(), page});
  }
  return words;
}

}  // namespace tolvane::test
