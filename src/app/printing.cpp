#include "app/printing.h"

#include "app/program_version.h"
#include "app/shell.h"
#include "data/project_session.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/view/print_book.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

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

int PrintProjectData(workbook::Book& wind, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent) {
  report::ApplyPageSetupToSheets(wind, block, printerLandscape(), true);
  if (PrinterWritesFile() && !askPrinter(parent)) return 0;
  // The first sheet prints its input table only; the area is the print's, not the project's.
  const int first = wind.sheetIndex("Sheet1") ? wind.sheetIndex("Sheet1") : 1;
  const std::string before = wind.pageSetup(first).printArea;
  wind.pageSetup(first).printArea = kProjectDataPrintArea;
  const int pages = PrintWorkbookNoDialog(wind, messages);
  wind.pageSetup(first).printArea = before;
  return pages;
}

}  // namespace tolvane::app
