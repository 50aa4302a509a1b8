#pragma once
// A book checked on paper: printed to PDF, every text of its cells that the pages hold must be
// on its page whole (pdftotext reads it), and every word the pages carry must show its ink
// (nothing cut away at a neighbour, the print area or the paper's edge).

#include "pdf_text.h"
#include "workbook/book.h"
#include "workbook/view/page_renderer.h"
#include "workbook/view/print_book.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace tolvane::test {

// A text as compared on paper: without its blanks (pdftotext reads a narrow gap between two
// words as none, "A&B"), and characters it may spell otherwise (a ligature, a superscript) in
// their plain form.
inline QString paperText(const QString& text) {
  QString plain = text.normalized(QString::NormalizationForm_KC);
  plain.remove(QRegularExpression("\\s"));
  return plain;
}

// What of `book`, printed into `pdf` (as the program prints it: every sheet with its own page
// setup), did not reach the paper whole: "Page 2!R45C4 'Ri = 1.0: ...' not on its page",
// "Page 2: 'buildings' cut away". Empty when everything printed reads whole.
inline std::vector<std::string> textsNotWholeOnPaper(const workbook::Book& book,
                                                     const QString& pdf) {
  std::vector<std::string> faults;
  constexpr int kDpi = 150;
  const QStringList pages = pdfPages(pdf);
  const std::vector<PdfWord> words = pdfWords(pdf);
  const std::vector<QImage> images = pdfPageImages(pdf, kDpi);
  const int printed = int(pages.size());
  if (printed == 0 || int(images.size()) != printed) {
    faults.push_back("the PDF could not be read back");
    return faults;
  }
  // The pages of each sheet, laid out as printBook lays them out (a PDF has no hardware
  // margins of its own).
  const std::optional<double> fit = workbook::view::commonFitScale(book);
  int firstPage = 0;
  for (int s = 1; s <= book.sheetCount(); ++s) {
    const workbook::view::PageRenderer r(book, s, std::nullopt,
                                         workbook::view::kPrintableMarginInches, fit);
    QString onPaper;
    for (int i = 0; i < r.pageCount(); ++i) onPaper += " " + pages.value(firstPage + i);
    onPaper = paperText(onPaper);
    for (int i = 0; i < r.pageCount(); ++i) {
      const auto cells = r.pageCells(i);
      for (int row = cells.row1; row <= cells.row2; ++row) {
        if (book.rowHidden(s, row)) continue;
        for (int col = cells.col1; col <= cells.col2; ++col) {
          if (book.cellType(s, row, col) != workbook::ValueType::Text ||
              book.columnWidth(s, col) <= 0)
            continue;
          const QString shown = paperText(QString::fromStdString(book.shownText(s, row, col)));
          if (!shown.isEmpty() && !onPaper.contains(shown))
            faults.push_back(book.sheetName(s) + "!R" + std::to_string(row) + "C" +
                             std::to_string(col) + " '" + shown.toStdString() +
                             "' not on its page");
        }
      }
    }
    for (const PdfWord& w : words)
      if (w.page > firstPage && w.page <= firstPage + r.pageCount() &&
          !pdfWordInked(w, images[std::size_t(w.page - 1)], kDpi))
        faults.push_back(book.sheetName(s) + ": '" + w.text.toStdString() + "' cut away");
    firstPage += r.pageCount();
  }
  if (firstPage != printed) faults.push_back("the pages printed are not the sheets' pages");
  return faults;
}

// The same for `book` printed to a PDF here.
inline std::vector<std::string> textsNotPrintedWhole(const workbook::Book& book) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("book.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  if (workbook::view::printBook(printer, book) == 0) return {"nothing was printed"};
  return textsNotWholeOnPaper(book, pdf);
}

}  // namespace tolvane::test
