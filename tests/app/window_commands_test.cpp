// File and Edit commands of the started main window, driven through its keys and toolbar:
// Save in place, Print to a file, Repeat Command before any command, the hidden print of the
// project data.

#include "app/main_window.h"
#include "app/printing.h"
#include "app/project_files.h"
#include "modal_driver.h"
#include "pdf_text.h"
#include "printed_texts.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolvane::test {
namespace {

class WindowCommands : public ShellTest {
 protected:
  WindowCommands() {
    window = std::make_unique<app::MainWindow>(nullptr, &data::projectSession());
    app::StartApplication(*project, window.get(), "");
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  ~WindowCommands() override {
    // The printer is the program's one: the next test meets it as the program starts it.
    app::reportPrinter().setOutputFileName(QString());
    app::reportPrinter().setOutputFormat(QPrinter::NativeFormat);
    window.reset();
  }

  double savedNumber(const std::string& file, const std::string& name) {
    workbook::Book saved("", false);
    workbook::ReadFile(saved, file);
    const auto r = saved.nameRange(name);
    return saved.value(r.sheet, r.row1, r.col1).asNumber();
  }

  std::unique_ptr<app::MainWindow> window;
};

// Ctrl+S on a project saved under a name and then edited writes it there at once.
TEST_F(WindowCommands, CtrlSSavesANamedProjectInPlace) {
  answerSave(path("Office.vxp"), 0);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);  // a new project: Save As
  ASSERT_EQ(dialogs.records.size(), 1u);
  ASSERT_EQ(state().projectPath, path("Office.vxp"));

  setNamed("WindSpeed", 120);
  state().projectModified = true;
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.records.size(), 1u) << "no Save As dialog";
  EXPECT_TRUE(messages.records.empty()) << messages.records[0].text;
  EXPECT_FALSE(state().projectModified);
  EXPECT_EQ(savedNumber(path("Office.vxp"), "WindSpeed"), 120);
}

// With a file as the printer, the toolbar's Print asks where to print instead of writing over
// the file printed last.
TEST_F(WindowCommands, ToolbarPrintToAFileOpensThePrintDialog) {
  const QString file = QString::fromStdString(path("report.pdf"));
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the report printed last");
  }
  QPrinter& printer = app::reportPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  QAction* print = window->findChild<QAction*>("Print");
  ASSERT_NE(print, nullptr);

  // Cancel: nothing is written.
  withModal([&] { print->trigger(); },
            [&](QWidget* d) {
              EXPECT_NE(qobject_cast<QPrintDialog*>(d), nullptr) << d->metaObject()->className();
              static_cast<QDialog*>(d)->reject();
            });
  EXPECT_EQ(readText(path("report.pdf")), "the report printed last");

  // OK: the report goes to the file the dialog shows.
  withModal([&] { print->trigger(); }, [&](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
  EXPECT_EQ(readText(path("report.pdf")).substr(0, 5), "%PDF-");
  EXPECT_TRUE(messages.records.empty());
}

// F4 before any command repeats the one item without a caption: the design-parameters dialog on
// its topography tab.
TEST_F(WindowCommands, F4AtStartOpensTheTopographyTab) {
  int tab = -1;
  withModal([&] { QTest::keyClick(window.get(), Qt::Key_F4); },
            [&](QWidget* d) {
              auto* tabs = d->findChild<QTabWidget*>("SStab1");
              ASSERT_NE(tabs, nullptr);
              tab = tabs->currentIndex();
              static_cast<QDialog*>(d)->reject();
            });
  EXPECT_EQ(tab, 4);
}

// Ctrl+Alt+P prints the project data: the first sheet's input table A1:B109, not the whole sheet,
// at a size that reads (the derived tables of thousands of rows once set every sheet at half a
// point), with every label and value whole.
TEST_F(WindowCommands, CtrlAltPPrintsTheInputTableOfTheProjectData) {
  QPrinter& printer = app::reportPrinter();
  const QString file = QString::fromStdString(path("data.pdf"));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  // A file as the printer: the dialog shows where it goes.
  withModal(
      [&] { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier); },
      [&](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
  ASSERT_TRUE(QFile::exists(file));
  const std::string text = pdfPages(file).join("\n").simplified().toStdString();
  workbook::Book& wind = this->wind();
  const int sheet1 = wind.sheetIndex("Sheet1");
  ASSERT_GT(wind.lastUsedRow(sheet1), 109) << "the sheet holds more than its input table";
  // Row 109 is printed, nothing of Sheet1 below it.
  auto label = [&](int r) {
    return QString::fromStdString(wind.shownText(sheet1, r, 1)).simplified().toStdString();
  };
  EXPECT_NE(text.find(label(109)), std::string::npos) << label(109);
  // Labels of the rows below the table that no printed cell holds as well.
  std::string elsewhere;
  for (int s = 1; s <= wind.sheetCount(); ++s)
    for (int r = 1; r <= (s == sheet1 ? 109 : wind.lastUsedRow(s)); ++r)
      for (int c = 1; c <= wind.lastUsedCol(s); ++c) elsewhere += wind.shownText(s, r, c) + "\n";
  int checked = 0;
  for (int r = 110; r <= wind.lastUsedRow(sheet1); ++r) {
    const std::string shown = label(r);
    if (shown.size() < 6 || elsewhere.find(shown) != std::string::npos) continue;
    ++checked;
    EXPECT_EQ(text.find(shown), std::string::npos)
        << "row " << r << ": " << shown
        << " in: " << text.substr(text.find(shown) > 80 ? text.find(shown) - 80 : 0, 200);
  }
  EXPECT_GT(checked, 10);
  // The print area is the print's: the project's page setup is as it was.
  EXPECT_EQ(wind.pageSetup(sheet1).printArea, "");

  // Normal size: the input table at full size (a word of 10 point text stands 11.4 points high
  // in pdftotext's boxes, ascent to descent), no word of any page below the least scale.
  const std::vector<PdfWord> words = pdfWords(file);
  ASSERT_FALSE(words.empty());
  constexpr double kFullHeight = 11.4;
  int tableWords = 0;
  for (const PdfWord& w : words) {
    const double height = w.yMax - w.yMin;
    EXPECT_GE(height, kFullHeight * app::kProjectDataLeastScale - 0.2)
        << "page " << w.page << " '" << w.text.toStdString() << "'";
    if (w.text == "Description" || w.text == "Engineer" || w.text == "UseMinWindPressure" ||
        w.text == "ProjectedAreas") {
      ++tableWords;
      EXPECT_NEAR(height, kFullHeight, 0.4) << w.text.toStdString();
    }
  }
  EXPECT_EQ(tableWords, 3) << "rows 1, 9 and 109 of the input table, nothing below it";
  // Nothing cut: every label and value of every printed page whole on paper.
  const auto print = app::ProjectDataForPrint(wind);
  for (const auto& fault : textsNotWholeOnPaper(*print, file)) ADD_FAILURE() << fault;
  // Nothing else of the project changed: the columns are the project's own.
  EXPECT_EQ(wind.columnWidth(sheet1, 1), 9.0);
}

}  // namespace
}  // namespace tolvane::test
