#include "workbook/view/print_book.h"

#include "workbook/book.h"
#include "workbook/error.h"
#include "workbook/view/page_renderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane::workbook::view {

bool printerAvailable() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

int printBook(QPrinter& printer, const Book& book, const PrintJob& job) {
  // Without a system printer Qt falls back to PDF output; with no file named there is
  // nowhere to print to.
  const bool toFile =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  if (!toFile && (!printerAvailable() || !printer.isValid()))
    throw PrintError(kErrNoPrinter, ErrorText(kErrNoPrinter));

  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  // Pages stay inside the printer's hardware margins, and never closer to the edge than the
  // renderer's own least margin (a PDF has none of its own, a printer on paper has).
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QMarginsF hardware = layout.minimumMargins();
  const double minMargin =
      std::max({kPrintableMarginInches, hardware.left() / 72.0, hardware.right() / 72.0,
                hardware.top() / 72.0, hardware.bottom() / 72.0});

  const int first = std::max(1, job.firstSheet);
  const int last =
      job.lastSheet > 0 ? std::min(job.lastSheet, book.sheetCount()) : book.sheetCount();
  // Sheets that fit their pages share one scale: the text keeps its size from page to page.
  const std::optional<double> fitScale = commonFitScale(book, first, last, minMargin);
  std::vector<std::unique_ptr<PageRenderer>> sheets;
  std::vector<int> sheetIndex;
  int total = 0;
  for (int s = first; s <= last; ++s) {
    auto r = std::make_unique<PageRenderer>(book, s, std::nullopt, minMargin, fitScale);
    if (r->empty()) continue;
    total += r->pageCount();
    sheets.push_back(std::move(r));
    sheetIndex.push_back(s);
  }
  if (total == 0) return 0;

  // The pages chosen in the print dialog, counted over the whole job as the footers count.
  int from = 1, to = total;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = printer.fromPage();
    to = printer.toPage() > 0 ? std::min(printer.toPage(), total) : total;
  }
  if (from > to) return 0;
  // The sheet whose page is printed first gives the first page its orientation.
  const PageRenderer* firstPrinted = sheets.front().get();
  for (int before = 0; const auto& r : sheets) {
    if (before + r->pageCount() >= from) {
      firstPrinted = r.get();
      break;
    }
    before += r->pageCount();
  }

  auto orient = [](const PageRenderer& r) {
    return r.setup().landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  };
  printer.setPageOrientation(orient(*firstPrinted));
  QPainter painter;
  if (!painter.begin(&printer))
    throw PrintError(kErrBadArgument, "The printer did not accept the report.");
  const double k = printer.resolution() / 72.0;
  int pageNumber = 0, printed = 0;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const PageRenderer& r = *sheets[i];
    for (int page = 0; page < r.pageCount(); ++page) {
      ++pageNumber;
      if (pageNumber < from || pageNumber > to) continue;
      if (printed > 0) {
        printer.setPageOrientation(orient(r));
        if (!printer.newPage()) {
          painter.end();
          throw PrintError(kErrBadArgument, "The printer stopped before the last page.");
        }
      }
      ++printed;
      PageContext ctx;
      ctx.fileName = job.fileName;
      ctx.pageNumber = pageNumber;
      ctx.pageCount = total;
      r.drawPage(painter, page, k, ctx);
    }
  }
  if (!painter.end())
    throw PrintError(kErrBadArgument, "The report could not be finished on the printer.");
  return printed;
}

}  // namespace tolvane::workbook::view
