// The program put together as the user meets it: the started main window, the design-parameters
// dialog, a coefficient dialog opened from it, report building and the status bar, driven through
// the menus and the dialogs' own buttons. Each value checked is worked out by hand from the
// standard, not from the report's formulas.

#include "app/main_window.h"
#include "app/new_project.h"
#include "app/preview_pane.h"
#include "app/project_files.h"
#include "app/report_area.h"
#include "coefficients/gui/registration.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "pdf_text.h"
#include "shell_fixture.h"
#include "wind/design_host.h"
#include "workbook/view/grid_view.h"
#include "workbook/view/page_renderer.h"
#include "workbook/view/print_book.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>
#include "modal_driver.h"

using tolvane::test::press;
using tolvane::test::pressCaption;
using tolvane::test::type;
using tolvane::test::withModal;

namespace tolvane::test {
namespace {

using app::MainWindow;

class Flows : public ShellTest {
 protected:
  Flows() {
    window = std::make_unique<MainWindow>(nullptr, &data::projectSession());
    app::StartApplication(*project, window.get(), "");
  }
  ~Flows() override { window.reset(); }

 public:
  app::Project& projectRef() { return *project; }
  ui::RecordingServices& servicesRef() { return services; }

 protected:
  // The shown texts of the first report row (any page) holding `label`, joined by "|".
  std::string reportRow(const std::string& label, const std::string& also = {}) {
    const workbook::Book& r = *state().reportBook;
    for (int s = 1; s <= r.sheetCount(); ++s)
      for (int row = 1; row <= r.lastUsedRow(s); ++row)
        for (int c = 1; c <= r.lastUsedCol(s); ++c)
          if (r.shownText(s, row, c) == label) {
            std::string line;
            for (int k = 1; k <= r.lastUsedCol(s); ++k)
              if (!r.shownText(s, row, k).empty()) line += r.shownText(s, row, k) + "|";
            if (line.find(also) != std::string::npos) return line;
          }
    return "<no row " + label + ">";
  }
  std::string panel(int i) { return window->statusPanel(i)->text().toStdString(); }

  std::unique_ptr<MainWindow> window;
};

TEST_F(Flows, WindDataOkRebuildsTheReportAndTheStatusBarCancelLeavesThem) {
  // The built-in project: a low-rise building (Fig. 6-10), h = 60 ft, category I (I = 0.87),
  // Kd = 0.85, flat ground, exposure C, 90 mph.
  ASSERT_EQ(panel(2), " V = 90.00 mph ");
  withModal([&] { window->runCommand("mnuPropertiesWind"); },
            [&](QWidget* d) {
              type(d, "Text6", "130");
              press(d, "Option4_3");  // exposure D
              press(d, "Command1");
            });
  EXPECT_EQ(panel(2), " V = 130.00 mph ");
  EXPECT_EQ(panel(4), " Exposure = D");
  EXPECT_TRUE(state().projectModified);
  // Exposure D: alpha = 11.5, zg = 700 ft; Kh = 2.01 (60/700)^(2/11.5) = 1.311;
  // qh = 0.00256 Kh Kzt Kd V^2 I = 0.00256 x 1.311 x 1 x 0.85 x 130^2 x 0.87 = 41.95 psf.
  EXPECT_NE(reportRow("Basic Wind Speed").find("130.00 mph"), std::string::npos)
      << reportRow("Basic Wind Speed");
  EXPECT_NE(reportRow("Kh @ h").find("1.311"), std::string::npos) << reportRow("Kh @ h");
  EXPECT_NE(reportRow("qh", "psf").find("41.95"), std::string::npos) << reportRow("qh", "psf");

  // Cancel after typing: the project, the report and the status bar stay as they were.
  const std::string qhRow = reportRow("qh", "psf");
  withModal([&] { window->runCommand("mnuPropertiesWind"); },
            [&](QWidget* d) {
              type(d, "Text6", "90");
              press(d, "Option4_1");
              press(d, "Command2");
            });
  EXPECT_EQ(data::GetNamedSingle(wind(), "WindSpeed", messages), 130.0f);
  EXPECT_EQ(panel(2), " V = 130.00 mph ");
  EXPECT_EQ(panel(4), " Exposure = D");
  EXPECT_EQ(reportRow("qh", "psf"), qhRow);
}

TEST_F(Flows, ANewReportIsReadFromItsTopARebuildOfTheSameReportKeepsThePlace) {
  window->resize(760, 420);
  window->show();
  QApplication::processEvents();
  app::ReportArea* area = window->reportArea();
  QScrollBar* down = area->grid()->verticalScrollBar();
  const workbook::Book& report = *state().reportBook;
  // On page 3 of a flexible Fig. 6-6 report of 300 ft, scrolled to its foot.
  auto readFurtherDown = [&](int page) {
    area->tabs()->setCurrentIndex(page - 1);
    QApplication::processEvents();
    ASSERT_GT(down->maximum(), 0) << "page " << page << " fits the window";
    down->setValue(down->maximum());
  };
  auto atTopOfPageOne = [&](const char* after) {
    EXPECT_EQ(report.currentSheet(), 1) << after;
    EXPECT_EQ(area->tabs()->currentIndex(), 0) << after;
    EXPECT_EQ(down->value(), 0) << after;
    EXPECT_EQ(area->grid()->horizontalScrollBar()->value(), 0) << after;
  };
  app::WriteReportPreset(wind(), 5, messages);
  setNamed("Height", 300);
  project->rebuildReport();
  ASSERT_GE(report.sheetCount(), 3);
  readFurtherDown(3);
  const int foot = down->value();

  // The same report rebuilt by the design-parameters dialog's OK: page 3, same place.
  withModal([&] { window->runCommand("mnuPropertiesWind"); },
            [&](QWidget* d) {
              type(d, "Text6", "110");
              press(d, "Command1");
            });
  ASSERT_NE(reportRow("Basic Wind Speed").find("110.00 mph"), std::string::npos);
  EXPECT_EQ(report.currentSheet(), 3);
  EXPECT_EQ(area->tabs()->currentIndex(), 2);
  EXPECT_EQ(down->value(), foot);

  // Another report type: its first page from the first row.
  app::WriteReportPreset(wind(), 2, messages);  // rigid Fig. 6-6
  project->rebuildReport();
  atTopOfPageOne("a change of report type");

  // Open, even of a project of the same type, and New start at the top too.
  const std::string file = path("SAME.VXP");
  workbook::WriteFile(wind(), file);
  readFurtherDown(2);
  state().projectModified = false;  // nothing to ask about
  answerOpen(file);
  ASSERT_TRUE(app::OpenProject(*project));
  atTopOfPageOne("Open");

  readFurtherDown(2);
  withModal([&] { app::NewProject(*project); },
            [&](QWidget* d) {
              auto* list = d->findChild<QListWidget*>("List1");
              ASSERT_TRUE(list);
              list->setCurrentRow(2);  // MWFRS Figure 6-6 again
              press(d, "cmdOK");
            });
  atTopOfPageOne("New");
}

TEST_F(Flows, TheDesignDialogsStopCallingAWindowThatIsGone) {
  withModal([&] { window->runCommand("mnuPropertiesWind"); },
            [&](QWidget* d) { press(d, "Command2"); });
  ASSERT_NE(typeid(project->view()), typeid(app::ProjectView));
  window.reset();
  // The project's view is the neutral one again: a rebuild a design dialog reports later
  // repaints no dead window.
  EXPECT_EQ(typeid(project->view()), typeid(app::ProjectView));
  project->rebuildReport();
}

TEST_F(Flows, FigureSixSixPropertiesOkBringsItsCoefficientsIntoTheReport) {
  coefficients::AddCoefficientDialogs(project->coefficientDialogs());
  // File > New, "MWFRS Figure 6-6": a rigid building of all heights; the New dialog answers OK
  // on this type.
  struct NewAnswersFigure66 : app::ProjectView {
    MainWindow* w;
    explicit NewAnswersFigure66(MainWindow* window) : w(window) {}
    std::optional<int> newReportBox() override { return 2; }
    void reportChanged() override { w->reportChanged(); }
  } answers(window.get());
  project->setView(&answers);
  window->runCommand("mnuFileNew");
  ASSERT_NE(reportRow("External Pressure Coefficient, Cp, Figure 6-6").find("Figure 6-6"),
            std::string::npos);

  // Force Pressure Coefficients > Properties...: h/L 0.8, windward slope 30 degrees, 500 sq ft.
  withModal([&] { window->runCommand("mnuPopupForce"); },
            [&](QWidget* d) {
              withModal([&] { press(d, "Command10"); },
                        [&](QWidget* fig) {
                          EXPECT_EQ(fig->objectName().toStdString(), "Fig66");
                          type(fig, "Text5", "0.8");
                          type(fig, "Text2", "30");
                          type(fig, "Text4", "500");
                          pressCaption(fig, "OK");
                        });
              press(d, "Command1");
            });
  // Roof, wind normal to the ridge, 30 degrees: h/L = 0.5 gives -0.2 and 0.2, h/L = 1.0 gives
  // -0.3 and 0.2; at h/L = 0.8: -0.26 and 0.20.
  EXPECT_NE(reportRow("Windward NTR").find("-0.26"), std::string::npos)
      << reportRow("Windward NTR");
  // Parallel to the ridge, 0 to h/2: -0.9 at h/L = 0.5; -1.3 reduced for 500 sq ft
  // (0.9 at 250, 0.8 at 1000: 0.8667) = -1.127 at h/L = 1.0; at h/L = 0.8: -1.04.
  EXPECT_NE(reportRow("(1) PTR or NTR").find("-1.04"), std::string::npos)
      << reportRow("(1) PTR or NTR");
  EXPECT_TRUE(state().projectModified);
}

TEST_F(Flows, AnEditInTheProjectPropertiesViewReachesTheReportAndTheStatusBar) {
  // Ctrl+Shift+P, the basic wind speed (Sheet1 row 17, column B) typed as 120, the view closed.
  withModal([&] { window->hiddenKey(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); },
            [&](QWidget* view) {
              auto* grid = view->findChild<QTableWidget*>();
              ASSERT_TRUE(grid);
              ASSERT_EQ(grid->item(16, 0)->text().toStdString(), "Basic Wind Speed");
              grid->item(16, 1)->setText("120");
              view->close();
            });
  EXPECT_EQ(data::GetNamedSingle(wind(), "WindSpeed", messages), 120.0f);
  EXPECT_NE(reportRow("Basic Wind Speed").find("120.00 mph"), std::string::npos)
      << reportRow("Basic Wind Speed");
  EXPECT_EQ(panel(2), " V = 120.00 mph ");
}

// A project written from the built-in data, opened, previewed and printed: fitted to one page
// wide and one high, each report sheet is one page inside the printable area; with fit turned
// off at 100 % the wider sheets run onto a second page across.
void checkOnePagePerSheet(Flows& t, app::MainWindow& window, const std::string& path,
                          const QString& legendWord) {
  // File > Open, as the user opens it.
  t.servicesRef().fileDialogs.answers.push_back({path, 0});
  ASSERT_TRUE(app::OpenProject(t.projectRef()));
  workbook::Book& report = *data::projectSession().reportBook;
  const int sheets = report.sheetCount();
  ASSERT_GT(sheets, 1);
  auto previewCaption = [&] {
    window.enterPreviewMode(tolvane::app::ViewMode::Preview);
    window.layoutPreviewPage();
    window.preview()->page()->grab();  // the page number is worked out as the page is drawn
    const QString text = window.preview()->pageNumberLabel()->text();
    window.leavePreview();
    return text;
  };
  EXPECT_EQ(previewCaption(), QString("Page 1 of %1").arg(sheets));

  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("report.pdf"));
  EXPECT_EQ(workbook::view::printBook(printer, report), sheets);
  const auto words = pdfWords(dir.filePath("report.pdf"));
  ASSERT_FALSE(words.empty()) << "pdftotext could not read the file";
  const double edge = workbook::view::kPrintableMarginInches * 72.0;
  const QString today = QDate::currentDate().toString("M/d/yyyy");
  bool sawLegend = legendWord.isEmpty(), sawDate = false;
  for (const PdfWord& w : words) {
    EXPECT_GE(w.xMin, edge - 0.5) << w.text.toStdString();
    EXPECT_LE(w.xMax, 612 - edge + 0.5) << w.text.toStdString();
    sawLegend = sawLegend || (w.page == 1 && w.text == legendWord);
    sawDate = sawDate || (w.page == 1 && w.text == today);
  }
  EXPECT_TRUE(sawLegend) << "page 1 lost its legend";
  EXPECT_TRUE(sawDate) << "page 1 lost the heading's date";

  data::projectSession().pageSetup.pageFitToPages = false;
  t.projectRef().rebuildReport();
  const QString unfitted = previewCaption();
  EXPECT_GT(unfitted.section(' ', 3).toInt(), sheets) << unfitted.toStdString();
  EXPECT_FALSE(data::projectSession().reportBook->pageSetup(1).fitToPages);
}

TEST_F(Flows, TheBuiltInLowRiseReportPrintsEachSheetOnOnePage) {
  checkOnePagePerSheet(*this, *window, writeProject("LOWRISE.VXP", {}), "");
}

TEST_F(Flows, AFigureSixSixReportPrintsEachSheetOnOnePage) {
  // The rigid building of the program's own sample.
  std::unique_ptr<workbook::Book> book = data::BuildWindDataBook(false);
  data::SetNamedInteger(*book, "System", 0, messages);
  data::SetNamedInteger(*book, "Structure", 1, messages);
  data::SetNamedInteger(*book, "Figure", 1, messages);
  workbook::WriteFile(*book, path("RIGID.VXP"));
  // Its first page's legend ends "qz for windward wall, qh otherwise".
  checkOnePagePerSheet(*this, *window, path("RIGID.VXP"), "otherwise");
}

// Nothing that fails inside an event ends the program: the program's application object reports
// it, the project stays open and Save still writes it.
TEST_F(Flows, AFailureInAnEventOrACommandIsReportedAndTheProjectCanStillBeSaved) {
  QTimer::singleShot(0, [] { throw std::runtime_error("the test's own failure"); });
  QApplication::processEvents();
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find("could not be completed: the test's own failure"),
            std::string::npos)
      << messages.records[0].text;
  EXPECT_NE(messages.records[0].text.find("can be saved"), std::string::npos);
  EXPECT_EQ(messages.records[0].title, "Error");

  // A command that fails half-way names itself and leaves the project as it was before it.
  messages.records.clear();
  window->hooks().newProject = [this] {
    setNamed("WindSpeed", 150);
    throw std::runtime_error("half-way");
  };
  window->runCommand("mnuFileNew");
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find("\"New...\" could not be completed: half-way"),
            std::string::npos)
      << messages.records[0].text;
  EXPECT_EQ(named("WindSpeed"), 90);
  EXPECT_NE(reportRow("Basic Wind Speed").find("90.00 mph"), std::string::npos);

  answerSave(path("After.vxp"), 0);
  state().projectModified = true;
  window->runCommand("mnuFileSave");
  workbook::Book saved("", false);
  EXPECT_NO_THROW(workbook::ReadFile(saved, path("After.vxp")));
}

// Projects holding a number no dialog takes (1E+308) in an input their report reads, each opened
// in the main window and then the design dialog's OK: the program says which input, shows no
// report built from it and saves the project as it is.
TEST_F(Flows, AProjectHoldingAHugeNumberIsRefusedWithAMessageAndStillSaves) {
  struct Case {
    const char* input;
    std::vector<std::pair<const char*, double>> choice;
    const char* label;  // as the message names the input
  };
  const Case cases[] = {
      {"Table67Dia", {{"System", 2}, {"Table", 4}, {"GustType", 0}}, "Diameters D (ft)"},
      {"Zone1Area", {{"System", 1}}, "Effective area of zone 1"},
      {"HillHeight", {{"HillType", 0}}, "Height of hill or escarpment H"},
      {"Table66Angle",
       {{"System", 2}, {"Table", 1}, {"GustType", 0}, {"Table66RoofType", 1}, {"Note5Applies", 0}},
       "Roof angle (deg)"},
      {"DomeF", {{"System", 0}, {"Structure", 1}, {"Figure", 9}}, "Rise of the dome f"},
      {"Figure65AZone4",
       {{"System", 1}, {"Structure", 0}, {"Figure", 3}},
       "Effective area of wall zone 4"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::unique_ptr<workbook::Book> book = data::BuildWindDataBook(false);
    for (const auto& [name, v] : c.choice)
      data::SetNamedInteger(*book, name, std::int16_t(v), messages);
    if (std::string(c.input) == "Zone1Area") book->setNumber(1, 124, 2, 1);  // simplified
    const auto r = book->nameRange(c.input);
    if (std::string(c.input) == "Table67Dia")
      book->setText(r.sheet, r.row1, r.col1, "1e308,1e308,1e308,1e308,1e308,1e308,1e308,");
    else
      book->setNumber(r.sheet, r.row1, r.col1, 1e308);
    const std::string file = path("HUGE" + std::to_string(++n) + ".VXP");
    workbook::WriteFile(*book, file);

    messages.records.clear();
    answerOpen(file);
    state().projectModified = false;
    window->runCommand("mnuFileOpen");
    auto named = [&](const std::string& label) {
      for (const auto& m : messages.records)
        if (m.text.find(label) != std::string::npos &&
            m.text.find("The report has been cleared") != std::string::npos)
          return true;
      return false;
    };
    EXPECT_TRUE(named(c.label)) << (messages.records.empty() ? "" : messages.records[0].text);
    EXPECT_EQ(state().reportBook->lastUsedRow(1), 0) << "no report built from it";

    messages.records.clear();
    withModal([&] { window->runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                press(d, "Command1");
                // A box of the dialog itself may refuse the value: then Cancel.
                if (d->isVisible()) press(d, "Command2");
              });
    // The design dialog's OK returns to the analytical procedure, whose report (Fig. 6-6 here)
    // does not read the simplified procedure's areas: it is built, clean. The others say why.
    if (std::string(c.input) != "Zone1Area")
      EXPECT_FALSE(messages.records.empty()) << "a message says why";
    const workbook::Book& report = *state().reportBook;
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (int row = 1; row <= report.lastUsedRow(s); ++row)
        for (int col = 1; col <= report.lastUsedCol(s); ++col)
          ASSERT_FALSE(report.value(s, row, col).isError()) << row << "," << col;

    // Save writes the project back to its file, as it is (a heading typed since shows that it
    // was written).
    data::SetNamedText(wind(), "Company", "Saved after the refusal", messages);
    window->runCommand("mnuFileSave");
    workbook::Book back("", false);
    ASSERT_NO_THROW(workbook::ReadFile(back, file));
    const auto company = back.nameRange("Company");
    EXPECT_EQ(back.value(company.sheet, company.row1, company.col1),
              workbook::Value(std::string("Saved after the refusal")));
    const auto b = back.nameRange(c.input);
    EXPECT_EQ(back.value(b.sheet, b.row1, b.col1), book->value(r.sheet, r.row1, r.col1))
        << "the project is saved as it is";
  }
}

}  // namespace
}  // namespace tolvane::test
