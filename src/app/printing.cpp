#include "app/printing.h"

#include "app/program_version.h"
#include "app/shell.h"
#include "data/project_session.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/view/cell_painter.h"
#include "workbook/view/page_renderer.h"
#include "workbook/view/print_book.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::app {

namespace {

bool gLandscape = false;

int printOrReport(QPrinter& printer, workbook::Book& book, ui::MessageService& messages) {
  try {
    workbook::view::PrintJob job;
    return workbook::view::printBook(printer, book, job);
  } catch (const workbook::view::PrintError& e) {
    if (e.code() == workbook::kErrNoPrinter)
      report::ShowWorkbookError(e.code(), book, messages);
    else
      messages.show(std::string("Tolvane") + " error : " + "\n\r" + e.what(), "Error",
                    ui::Icon::Critical, ui::Buttons::Ok);
  } catch (const workbook::WorkbookError& e) {
    report::ShowWorkbookError(e.code(), book, messages);
  }
  return 0;
}

}  // namespace

QPrinter& reportPrinter() {
  static std::unique_ptr<QPrinter> printer = [] {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setPageOrientation(QPageLayout::Portrait);
    // A report printed to a file names the program and version that produced it in the file's
    // properties; the printed page itself carries only what the report and page setup hold.
    p->setCreator(QString("%1 %2").arg(kProductName, ProgramVersion()));
    return p;
  }();
  return *printer;
}

bool printerLandscape() { return gLandscape; }

void setPrinterLandscape(bool landscape) {
  gLandscape = landscape;
  reportPrinter().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrintReportBook(workbook::Book& book, data::PageSetupBlock& block,
                    ui::MessageService& messages) {
  setPrinterLandscape(report::ReadPageSetupFromBook(book, block));
  return printOrReport(reportPrinter(), book, messages);
}

namespace {

bool askPrinter(QWidget* parent) {
  QPrintDialog dialog(&reportPrinter(), parent);
  dialog.setObjectName("PrintDialog");
  dialog.setWindowTitle("Print");
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

int PrintReportWithDialog(workbook::Book& book, data::PageSetupBlock& block,
                          ui::MessageService& messages, QWidget* parent) {
  setPrinterLandscape(report::ReadPageSetupFromBook(book, block));
  if (!askPrinter(parent)) return 0;
  return printOrReport(reportPrinter(), book, messages);
}

int PrintWorkbookNoDialog(workbook::Book& book, ui::MessageService& messages) {
  return printOrReport(reportPrinter(), book, messages);
}

bool PrinterWritesFile() {
  const QPrinter& p = reportPrinter();
  // Without a system printer Qt's printer is a PDF one with no file: that prints nowhere (and
  // says so), it overwrites nothing.
  return p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty();
}

int PrintReportQuick(workbook::Book& book, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent) {
  if (PrinterWritesFile()) return PrintReportWithDialog(book, block, messages, parent);
  return PrintReportBook(book, block, messages);
}

namespace {

// The width of a cell's shown text on paper, in points at 100 %, with the painter's padding and
// room for glyphs hinted wider.
double shownTextPoints(const workbook::Book& book, int sheet, int row, int col,
                       const std::string& shown) {
  const workbook::Font& f = book.style(sheet, row, col).font;
  QFont font(QString::fromStdString(f.name));
  font.setPointSizeF(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  const QFontMetricsF metrics(font);
  const double dpi = metrics.fontDpi() > 0 ? metrics.fontDpi() : 96.0;
  return metrics.horizontalAdvance(QString::fromStdString(shown)) * 72.0 / dpi * 1.08 + 3.0 + 1.0;
}

// Widens the columns of rows row1..row2, columns col1..col2 whose texts would be cut by a
// filled cell beside them, or whose numbers would not fit (a number is set smaller or shown as
// #s): the project data's columns are as narrow as the screen has them, where the view widens
// its label column. A left-aligned text runs on over cells that show nothing, past the last
// column into the margin.
void widenForPrint(workbook::Book& book, int sheet, int row1, int col1, int row2, int col2) {
  using workbook::HAlign;
  std::vector<double> extra(std::size_t(col2 - col1 + 1), 0.0);
  auto points = [&](int c) {
    return workbook::view::columnWidthPoints(book.columnWidth(sheet, c));
  };
  for (int r = row1; r <= row2; ++r) {
    if (book.rowHidden(sheet, r)) continue;
    for (int c = col1; c <= col2; ++c) {
      const workbook::ValueType t = book.cellType(sheet, r, c);
      if ((t != workbook::ValueType::Text && t != workbook::ValueType::Number) ||
          book.columnWidth(sheet, c) <= 0)
        continue;
      const std::string shown = book.shownText(sheet, r, c);
      if (shown.empty()) continue;
      const double need = shownTextPoints(book, sheet, r, c, shown);
      double room = points(c);
      if (need <= room) continue;
      const HAlign h = book.style(sheet, r, c).hAlign;
      if (t == workbook::ValueType::Text && (h == HAlign::General || h == HAlign::Left)) {
        int next = c + 1;
        while (room < need && next <= col2 &&
               workbook::view::cellShowsNothing(book, sheet, r, next))
          room += points(next++);
        if (next > col2) continue;  // it runs on into the margin
      }
      if (room < need)
        extra[std::size_t(c - col1)] = std::max(extra[std::size_t(c - col1)], need - room);
    }
  }
  for (int c = col1; c <= col2; ++c) {
    const double more = extra[std::size_t(c - col1)];
    if (more <= 0) continue;
    const double need = points(c) + more;
    // A column of n characters is 7 n + 5 pixels at 96 dpi, as the page renderer lays it out.
    book.setColumnWidth(
        sheet, c, c,
        std::min(workbook::Book::kMaxColumnWidth, std::ceil((need / 0.75 - 5.0) / 7.0)));
  }
}

}  // namespace

std::unique_ptr<workbook::Book> ProjectDataForPrint(const workbook::Book& wind) {
  std::unique_ptr<workbook::Book> copy = wind.clone();
  const int first = copy->sheetIndex("Sheet1") ? copy->sheetIndex("Sheet1") : 1;
  copy->pageSetup(first).printArea = kProjectDataPrintArea;
  for (int s = 1; s <= copy->sheetCount(); ++s) {
    workbook::PageSetup& setup = copy->pageSetup(s);
    int row1 = 1, col1 = 1, row2 = copy->lastUsedRow(s), col2 = copy->lastUsedCol(s);
    if (!setup.printArea.empty()) {
      try {
        const workbook::CellRange area = copy->parseRange(setup.printArea, s);
        row1 = area.row1, col1 = area.col1, row2 = area.row2, col2 = area.col2;
      } catch (const std::exception&) {
        // An unreadable print area prints the used range, as the page renderer does.
      }
    }
    widenForPrint(*copy, s, row1, col1, row2, col2);
    // Fitted to the page width alone, then held at that scale (a sheet of its own size, not
    // the smallest of the book's).
    setup.fitToPages = true;
    setup.pagesWide = 1;
    setup.pagesHigh = 0;
    const workbook::view::PageRenderer fitted(*copy, s);
    setup.fitToPages = false;
    setup.scale =
        100.0 * std::max(kProjectDataLeastScale, fitted.empty() ? 1.0 : fitted.printScale());
  }
  return copy;
}

int PrintProjectData(workbook::Book& wind, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent) {
  report::ApplyPageSetupToSheets(wind, block, printerLandscape(), true);
  if (PrinterWritesFile() && !askPrinter(parent)) return 0;
  // The print's own layout goes on a copy: the project keeps its page setup and columns.
  return PrintWorkbookNoDialog(*ProjectDataForPrint(wind), messages);
}

}  // namespace tolvane::app
