// The printed report: a Fig. 6-6 report printed to PDF and read back with pdftotext shows
// every page with its header, its footer and the report's numbers.

#include "app/headings_dialog.h"
#include "app/printing.h"
#include "data/project_session.h"
#include "gui_app.h"
#include "pdf_text.h"
#include "report/headings.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "report_fixture.h"
#include "ui/messages.h"
#include "workbook/view/page_renderer.h"
#include "workbook/view/print_book.h"
#include "ui/services.h"

#include <QDate>
#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using namespace tolvane;

using test::pdfPages;
using test::PdfWord;
using test::pdfWords;

// Shown numbers of a report sheet that a reader checks on paper: every numeric cell of a
// column wide enough to hold a number (a column of a few characters, such as the "=" column,
// shows #s when a template puts a number there, on screen as on paper).
QStringList sheetNumbers(const workbook::Book& book, int sheet, QStringList* narrow) {
  QStringList out;
  for (int r = 1; r <= book.lastUsedRow(sheet); ++r)
    for (int c = 1; c <= book.lastUsedCol(sheet); ++c)
      if (!book.rowHidden(sheet, r) && book.cellType(sheet, r, c) == workbook::ValueType::Number) {
        const QString shown = QString::fromStdString(book.shownText(sheet, r, c));
        if (book.columnWidth(sheet, c) >= 5)
          out << shown;
        else
          *narrow << QString("%1 R%2C%3 %4")
                         .arg(QString::fromStdString(book.sheetName(sheet)))
                         .arg(r)
                         .arg(c)
                         .arg(shown);
      }
  return out;
}

// A printer that writes a PDF into a scratch folder.
struct PdfPrinter {
  explicit PdfPrinter(const QString& name) : pdf(dir.filePath(name)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  QTemporaryDir dir;
  QString pdf;
  QPrinter printer{QPrinter::HighResolution};
};

TEST(PrintedReport, EveryPageCarriesItsHeaderFooterAndNumbers) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& report = *fixture.report;
  ASSERT_GT(report.sheetCount(), 3);

  data::PageSetupBlock block;
  block.pageHeader = "&LWarehouse 12&R&A";
  block.pageFooter = "Sheet &P of &N";
  report::ApplyPageSetupToSheets(report, block, false, true);

  PdfPrinter out("report.pdf");
  const int pages = workbook::view::printBook(out.printer, report);
  // Fit to one page across and down: one printed page per report sheet.
  EXPECT_EQ(pages, report.sheetCount());

  const QStringList text = pdfPages(out.pdf);
  ASSERT_EQ(text.size(), pages) << "pdftotext could not read the file";
  QStringList narrow;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    SCOPED_TRACE(report.sheetName(s));
    const QString& page = text[s - 1];
    EXPECT_TRUE(page.contains("Warehouse 12"));
    EXPECT_TRUE(page.contains(QString::fromStdString(report.sheetName(s))));
    EXPECT_TRUE(page.contains(QString("Sheet %1 of %2").arg(s).arg(pages)));
    const QStringList numbers = sheetNumbers(report, s, &narrow);
    EXPECT_FALSE(numbers.isEmpty());
    for (const QString& n : numbers) EXPECT_TRUE(page.contains(n)) << n.toStdString();
  }
  if (!narrow.isEmpty())
    std::printf("numbers in columns too narrow to show them: %s\n", qPrintable(narrow.join("; ")));
}

TEST(PrintedReport, OnlyThePagesChosenInThePrintDialogArePrinted) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& report = *fixture.report;
  ASSERT_GT(report.sheetCount(), 3);
  data::PageSetupBlock block;
  block.pageFooter = "Sheet &P of &N";
  report::ApplyPageSetupToSheets(report, block, false, true);

  PdfPrinter out("pages.pdf");
  out.printer.setPrintRange(QPrinter::PageRange);
  out.printer.setFromTo(2, 3);
  EXPECT_EQ(workbook::view::printBook(out.printer, report), 2);
  const QStringList text = pdfPages(out.pdf);
  ASSERT_EQ(text.size(), 2);
  // The footers keep the page numbers of the whole report.
  const int total = report.sheetCount();
  EXPECT_TRUE(text[0].contains(QString("Sheet 2 of %1").arg(total))) << text[0].toStdString();
  EXPECT_TRUE(text[1].contains(QString("Sheet 3 of %1").arg(total))) << text[1].toStdString();
}

TEST(PrintedReport, EachSheetKeepsItsOwnPageSetup) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& report = *fixture.report;
  data::PageSetupBlock block;
  block.pageFooter = "&A";
  report::ApplyPageSetupToSheets(report, block, false, true);
  // The second sheet prints at a fixed 300 %, in landscape, over several pages.
  auto& second = report.pageSetup(2);
  second.fitToPages = false;
  second.scale = 300;
  second.footer = "Enlarged &P";
  second.landscape = true;

  PdfPrinter out("report.pdf");
  const int pages = workbook::view::printBook(out.printer, report);
  EXPECT_GT(pages, report.sheetCount());
  const QStringList text = pdfPages(out.pdf);
  ASSERT_EQ(text.size(), pages);
  EXPECT_TRUE(text[0].contains("Page 1"));
  EXPECT_TRUE(text[1].contains("Enlarged 2"));
  EXPECT_TRUE(text[2].contains("Enlarged 3"));
  EXPECT_TRUE(text.last().contains(QString::fromStdString(report.sheetName(report.sheetCount()))));
}

TEST(PrintedReport, OneDateInTheHeadingsDialogOnEveryPageAndOnPaper) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& wind = *fixture.wind;
  // Typed in any form the dialog reads; kept in the project as ISO text.
  report::HeadingsForm form = report::LoadHeadingsForm(wind, tolvane::ui::silentMessages());
  form.date = "Dec 13, 2026";
  report::StoreHeadingsForm(form, wind, tolvane::ui::silentMessages());
  const auto cell = wind.nameRange("Date");
  EXPECT_EQ(wind.value(cell.sheet, cell.row1, cell.col1), workbook::Value("2026-12-13"));
  workbook::Book& report = *fixture.report;
  report::CreateReport(wind, report, {fixture.services, fixture.state});

  // The dialog shows it as the report does.
  app::HeadingsDialog dialog(wind, fixture.state, fixture.services.messages);
  EXPECT_EQ(dialog.text2()->text(), "12/13/2026");
  // Every page's heading.
  auto headingDates = [&] {
    QStringList dates;
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (int r = 1; r <= 8; ++r)
        for (int c = 1; c < report.lastUsedCol(s); ++c)
          if (report.shownText(s, r, c) == "Date :")
            dates << QString::fromStdString(report.shownText(s, r, c + 1));
    return dates;
  };
  const QStringList dates = headingDates();
  ASSERT_EQ(dates.size(), report.sheetCount());
  for (const QString& d : dates) EXPECT_EQ(d, "12/13/2026");

  // On paper, with the print date of the header (&D) in the same format.
  data::PageSetupBlock block;
  block.pageHeader = "&L&D";
  report::ApplyPageSetupToSheets(report, block, false, true);
  PdfPrinter out("dates.pdf");
  workbook::view::printBook(out.printer, report);
  const QStringList text = pdfPages(out.pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the file";
  const QString today = QDate::currentDate().toString("M/d/yyyy");
  for (const QString& page : text) {
    EXPECT_TRUE(page.contains("12/13/2026"));
    EXPECT_TRUE(page.contains(today));
    EXPECT_FALSE(page.contains("2026-12-13"));
  }

  // A project whose date is still the built-in =NOW(): today, the same way everywhere.
  wind.setFormula(cell.sheet, cell.row1, cell.col1, "NOW()");
  report::CreateReport(wind, report, {fixture.services, fixture.state});
  EXPECT_EQ(report::LoadHeadingsForm(wind, tolvane::ui::silentMessages()).date,
            today.toStdString());
  for (const QString& d : headingDates()) EXPECT_EQ(d, today);
}

TEST(PrintedReport, MarginsOfZeroStillPrintInsideThePrintableArea) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& report = *fixture.report;
  // Every margin at 0, as some stored page setups have it; the heading's file number and date
  // stand in the last column.
  data::PageSetupBlock block;
  block.pageHeader = "&LWarehouse 12&R&A";
  block.pageFooter = "Sheet &P of &N";
  block.pageMarginLeft = block.pageMarginRight = block.pageMarginTop = block.pageMarginBottom = 0;
  report::ApplyPageSetupToSheets(report, block, false, true);

  PdfPrinter out("margins.pdf");
  ASSERT_GT(workbook::view::printBook(out.printer, report), 0);
  const auto words = pdfWords(out.pdf);
  ASSERT_FALSE(words.empty()) << "pdftotext could not read the file";
  const double edge = workbook::view::kPrintableMarginInches * 72.0;  // 18 points
  bool sawFileNumber = false;
  for (const PdfWord& w : words) {
    EXPECT_GE(w.xMin, edge - 0.5) << w.text.toStdString();
    EXPECT_LE(w.xMax, 612 - edge + 0.5) << w.text.toStdString();
    EXPECT_GE(w.yMin, edge - 0.5) << w.text.toStdString();
    EXPECT_LE(w.yMax, 792 - edge + 0.5) << w.text.toStdString();
    sawFileNumber = sawFileNumber || w.text == "2026-114";
  }
  EXPECT_TRUE(sawFileNumber) << "the heading's last column was not printed";
  // The sheets keep their own margins of 0.
  EXPECT_EQ(report.pageSetup(1).marginRight, 0.0);
}

TEST(PrintReportBook, ReadsTheBlockFromTheSheetAndPrintsEveryPage) {
  test::guiApp();
  test::Fig66Report fixture;
  workbook::Book& report = *fixture.report;
  data::PageSetupBlock block;
  block.pageHeader = "Calc &P";
  block.pageMarginTop = 1.0;
  report::ApplyPageSetupToSheets(report, block, false, true);
  data::projectSession().pageSetup = data::PageSetupBlock{};

  QTemporaryDir dir;
  QPrinter& printer = app::reportPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("toolbar.pdf"));
  ui::RecordingMessages messages;
  EXPECT_EQ(app::PrintReportBook(report, data::projectSession().pageSetup, messages),
            report.sheetCount());
  EXPECT_TRUE(messages.records.empty());
  EXPECT_EQ(data::projectSession().pageSetup.pageHeader, "Calc &P");
  const QStringList text = pdfPages(dir.filePath("toolbar.pdf"));
  ASSERT_EQ(text.size(), report.sheetCount());
  EXPECT_TRUE(text.last().contains(QString("Calc %1").arg(report.sheetCount())));
  printer.setOutputFileName({});
  printer.setOutputFormat(QPrinter::NativeFormat);
}

TEST(PrintReportBook, NoPrinterIsReportedNotSwallowed) {
  test::guiApp();
  if (workbook::view::printerAvailable()) GTEST_SKIP() << "a printer is installed here";
  test::Fig66Report fixture;
  app::reportPrinter().setOutputFormat(QPrinter::NativeFormat);
  ui::RecordingMessages messages;
  EXPECT_EQ(app::PrintReportBook(*fixture.report, data::projectSession().pageSetup, messages), 0);
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Tolvane error : \n\rNo printer is installed");
  EXPECT_EQ(messages.records[0].icon, ui::Icon::Critical);
}

}  // namespace
