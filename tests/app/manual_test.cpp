// The user manual is built beside the program, and Help opens that very file. The manual's
// title page and the About box name the version of the build.
#include "app/main_window.h"
#include "app/program_version.h"
#include "app/template_dialog.h"
#include "data/project_session.h"
#include "app/new_project.h"
#include "app/printing.h"
#include "coefficients/gui/registration.h"
#include "gui_app.h"
#include "modal_driver.h"
#include "screenshot/worked_examples.h"
#include "shell_fixture.h"
#include "ui/messages.h"
#include "ui/widgets/help_window.h"
#include "workbook/book.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

using tolvane::test::press;
using tolvane::test::pressCaption;
using tolvane::test::type;
using tolvane::test::withModal;

namespace {

// Catches what would be handed to the desktop's PDF viewer.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

QString BuiltManual() {
  // The program's own folder: startup looks for the manual beside the executable.
  return QDir(QStringLiteral(TOLVANE_BINARY_DIR)).filePath(QStringLiteral("src/app/Tolvane.pdf"));
}

// The text of the built manual's pages first to last (pdftotext's own page range).
QString ManualText(int first = 0, int last = 0) {
  QStringList args;
  if (first > 0) args << QStringLiteral("-f") << QString::number(first);
  if (last > 0) args << QStringLiteral("-l") << QString::number(last);
  args << BuiltManual() << QStringLiteral("-");
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), args);
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// True when the text names a commit that exists in the source tree's repository.
bool IsCommitOfTheSources(const QString& commit) {
  QProcess git;
  git.start(QStringLiteral("git"),
            {QStringLiteral("-C"), QStringLiteral(TOLVANE_SOURCE_DIR), QStringLiteral("cat-file"),
             QStringLiteral("-e"), commit + QStringLiteral("^{commit}")});
  return git.waitForFinished(30000) && git.exitStatus() == QProcess::NormalExit &&
         git.exitCode() == 0;
}

// The build's version starts with the project version CMake was given and, in a git
// checkout, names a commit of the sources.
void ExpectVersionOfThisBuild(const QString& version) {
  EXPECT_TRUE(version.startsWith(QStringLiteral(TOLVANE_PROJECT_VERSION))) << version.toStdString();
  const QRegularExpression commit(QStringLiteral("\\(commit ([0-9a-f]{7,})(, modified)?\\)$"));
  const QRegularExpressionMatch m = commit.match(version);
  if (QFileInfo::exists(QStringLiteral(TOLVANE_SOURCE_DIR "/.git"))) {
    ASSERT_TRUE(m.hasMatch()) << version.toStdString();
    EXPECT_TRUE(IsCommitOfTheSources(m.captured(1))) << version.toStdString();
  } else {
    EXPECT_EQ(version, QStringLiteral(TOLVANE_PROJECT_VERSION));
  }
}

}  // namespace

TEST(ProgramVersion, AboutBoxNamesTheProgramAndTheVersionOfTheBuild) {
  tolvane::test::guiApp();
  const QString version = QString::fromUtf8(tolvane::app::ProgramVersion());
  ExpectVersionOfThisBuild(version);
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblTitle")))
      shown = dialog->windowTitle() + QLatin1Char('\n') + label->text();
    dialog->accept();
  });
  tolvane::app::ShowAboutDialog();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("About Tolvane\n"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("Version ") + version.toHtmlEscaped()))
      << shown.toStdString();
}

TEST(ProgramVersion, ManualTitlePageNamesTheVersionOfTheBuild) {
  const QString titlePage = ManualText(1, 1).simplified();
  const QString version = QString::fromUtf8(tolvane::app::ProgramVersion());
  EXPECT_TRUE(titlePage.contains(QStringLiteral("Tolvane User Manual")));
  EXPECT_TRUE(titlePage.contains(QStringLiteral("Tolvane version ") + version))
      << titlePage.toStdString();
  // The title page stands alone; the chapters begin on the next page.
  EXPECT_FALSE(titlePage.contains(QStringLiteral("What the program computes")));
}

TEST(UserManual, IsBuiltBesideTheProgramAsAReadablePdf) {
  const QString pdf = BuiltManual();
  ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
  // Lines wrap anywhere in the body; the title and headings each sit on a line of their own.
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
  for (const char* expected :
       {"Tolvane User Manual", "What the program computes", "Starting a project",
        "The design-parameters dialog", "The coefficient dialogs", "Reading the report",
        "Saving and opening projects", "Exporting the report", "Limits",
        "What the engineer must still check"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
}

// The open help window, wherever its owner put it.
tolvane::ui::HelpWindow* OpenHelpWindow() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* help = qobject_cast<tolvane::ui::HelpWindow*>(w); help && help->isVisible())
      return help;
  return nullptr;
}

// Help > Contents shows the manual inside the program: no outside viewer is asked for.
TEST(UserManual, HelpContentsShowsTheManualWithContentsSearchAndPictures) {
  tolvane::test::guiApp();
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  const QString pdf = BuiltManual();
  tolvane::ui::RecordingMessages messages;
  tolvane::app::MainWindow w;
  w.hooks().openDocument = nullptr;  // the program's own way
  tolvane::data::projectSession().manualPath = w.state().manualPath = pdf.toStdString();
  w.show();
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, Qt::Key_F1);
  tolvane::ui::HelpWindow* help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->objectName(), "frmHelp");
  EXPECT_TRUE(catcher.urls.isEmpty());
  EXPECT_TRUE(messages.records.empty());

  // The contents: every chapter in order, sections beneath their chapter; the title page's
  // version filled in.
  QStringList chapters;
  for (int i = 0; i < help->contents()->topLevelItemCount(); ++i)
    chapters << help->contents()->topLevelItem(i)->text(0);
  ASSERT_GE(chapters.size(), 12);
  EXPECT_EQ(chapters.first(), "1. What the program computes");
  EXPECT_TRUE(chapters.last().endsWith("What the engineer must still check"))
      << chapters.last().toStdString();
  EXPECT_GE(help->contents()->topLevelItem(2)->childCount(), 9);  // 3.1 to 3.9
  EXPECT_FALSE(help->browser()->toPlainText().contains("@PROGRAM_VERSION@"));
  EXPECT_TRUE(help->showSection("4.12"));
  EXPECT_GT(help->browser()->verticalScrollBar()->value(), 0);

  // Search: a word of the manual is found, with the sections that hold it; an unknown one not.
  const int places = help->search("trussed");
  EXPECT_GT(places, 1);
  ASSERT_GT(help->results()->count(), 0);
  bool towers = false;
  for (int i = 0; i < help->results()->count(); ++i)
    towers = towers || help->results()->item(i)->text().startsWith("4.13 Trussed towers");
  EXPECT_TRUE(towers);
  EXPECT_EQ(help->browser()->textCursor().selectedText().toLower(), "trussed");
  // Typed into the box, Enter searches (and only searches: no button takes it).
  auto* find = help->findChild<QLineEdit*>("txtFind");
  ASSERT_NE(find, nullptr);
  find->clear();
  QTest::keyClicks(find, "Cf");
  QTest::keyClick(find, Qt::Key_Return);
  EXPECT_GT(help->results()->count(), 3);
  EXPECT_TRUE(catcher.urls.isEmpty());
  EXPECT_TRUE(messages.records.empty());
  EXPECT_EQ(help->search("zyzzyva"), 0);
  EXPECT_EQ(help->results()->count(), 0);

  // Every picture of the manual is found among the program's resources.
  int pictures = 0;
  QTextDocument* doc = help->browser()->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      const QString name = f.toImageFormat().name();
      // As the window draws it: the document asks the browser, relative to the manual's folder.
      const QVariant image = doc->resource(QTextDocument::ImageResource, QUrl(name));
      EXPECT_TRUE(image.isValid() &&
                  (!image.value<QImage>().isNull() || !image.value<QPixmap>().isNull()))
          << name.toStdString();
      ++pictures;
    }
  EXPECT_GE(pictures, 10);

  // The printable manual is the PDF beside the program.
  QTest::mouseClick(help->findChild<QAbstractButton*>("cmdPrint"), Qt::LeftButton);
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(pdf));
  help->close();

  // The Help button of a dialog opens the same window.
  tolvane::app::OpenUserManual(tolvane::data::projectSession(), messages);
  EXPECT_NE(OpenHelpWindow(), nullptr);
  if (auto* again = OpenHelpWindow()) again->close();
  EXPECT_TRUE(messages.records.empty());
  tolvane::data::projectSession().manualPath.clear();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The manual's own list of contents names every chapter and section, each linked to it.
TEST(UserManual, ContentsListLinksEveryHeading) {
  QFile source(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/manual/manual.html"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(source.readAll());
  QStringList headings, links;
  const QRegularExpression heading(
      QStringLiteral("<h[23]><a name=\"([^\"]+)\"></a>([^<]+)</h[23]>"));
  for (auto it = heading.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    headings << m.captured(1) + " " + m.captured(2).simplified();
  }
  const QRegularExpression link(QStringLiteral("<a href=\"#([^\"]+)\">([^<]+)</a>"));
  for (auto it = link.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    links << m.captured(1) + " " + m.captured(2).simplified();
  }
  EXPECT_GE(headings.size(), 40);
  EXPECT_EQ(links, headings);
  // Every family of report types is named in chapter 1.
  const qsizetype from = html.indexOf("<a name=\"sec-1\">");
  const QString chapter1 = html.mid(from, html.indexOf("<a name=\"sec-2\">", from) - from);
  for (const char* family : {"6-6", "6-10", "6-7", "6-8", "Simplified procedure", "Free roofs",
                             "6-17", "6-16", "6-20", "6-21", "6-22", "6-23", "special case"})
    EXPECT_TRUE(chapter1.contains(QLatin1String(family))) << family;
}

// ---------------------------------------------------------------- the worked example

namespace {

// The values the manual states, by anchor name: <a name="ex66-qh">27.48</a>.
std::map<std::string, std::string> StatedValues(const std::string& prefix) {
  QFile source(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/manual/manual.html"));
  if (!source.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(source.readAll());
  const QRegularExpression anchor(
      QStringLiteral("<a name=\"(%1-[a-z0-9-]+)\">([^<]*)</a>")
          .arg(QRegularExpression::escape(QString::fromStdString(prefix))));
  std::map<std::string, std::string> stated;
  for (auto it = anchor.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    stated[m.captured(1).toStdString()] = m.captured(2).trimmed().toStdString();
  }
  return stated;
}

double Number(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  return std::stod(digits);
}

// One unit of the last digit shown: "27.48" -> 0.01, "47,028" -> 1.
double LastDigit(const std::string& text) {
  const auto dot = text.find('.');
  return dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<int>(text.size() - dot - 1));
}

// Where a stated value stands in the report: the page that holds `page` in one of its cells,
// the row whose first texts are `lead`, and the index among that row's texts.
struct ReportPlace {
  const char* key;
  const char* page;
  std::vector<std::string> lead;
  size_t index;
};

// The shown texts of each row of the report sheet that holds `title`, blanks left out.
std::vector<std::vector<std::string>> PageRows(const tolvane::workbook::Book& report,
                                               const std::string& title) {
  for (int s = 1; s <= report.sheetCount(); ++s) {
    std::vector<std::vector<std::string>> rows;
    bool holdsTitle = false;
    for (int r = 1; r <= report.lastUsedRow(s); ++r) {
      std::vector<std::string> texts;
      for (int c = 1; c <= report.lastUsedCol(s); ++c) {
        std::string t = report.shownText(s, r, c);
        const auto first = t.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        t = t.substr(first, t.find_last_not_of(' ') - first + 1);
        holdsTitle = holdsTitle || t == title;
        texts.push_back(t);
      }
      rows.push_back(texts);
    }
    if (holdsTitle) return rows;
  }
  return {};
}

std::string ReportText(const tolvane::workbook::Book& report, const ReportPlace& place) {
  for (const auto& row : PageRows(report, place.page)) {
    if (row.size() <= place.index || row.size() < place.lead.size()) continue;
    if (std::equal(place.lead.begin(), place.lead.end(), row.begin())) return row[place.index];
  }
  return "(not in the report)";
}

// Each place's value as the manual states it equals the report's shown text; the manual's hand
// figure beside it (KEY-hand) agrees to the last digit the report shows; the inputs the manual
// names (PREFIX-in-NAME) are the job's; and the manual states nothing that goes unchecked.
void ExpectManualStates(const std::string& prefix, const std::vector<ReportPlace>& places,
                        const std::vector<tolvane::manual::ExampleInput>& inputs,
                        const tolvane::workbook::Book& report) {
  const std::map<std::string, std::string> stated = StatedValues(prefix);
  std::set<std::string> checked;
  for (const ReportPlace& place : places) {
    SCOPED_TRACE(place.key);
    const auto it = stated.find(place.key);
    ASSERT_NE(it, stated.end()) << "the manual no longer states " << place.key;
    const std::string shown = ReportText(report, place);
    EXPECT_EQ(it->second, shown);
    checked.insert(place.key);
    const auto hand = stated.find(std::string(place.key) + "-hand");
    if (hand != stated.end()) {
      checked.insert(hand->first);
      EXPECT_NEAR(Number(hand->second), Number(shown), LastDigit(shown) * 1.01) << hand->second;
    }
  }
  for (const auto& input : inputs) {
    const auto it = stated.find(prefix + "-in-" + input.name);
    if (it == stated.end()) continue;
    checked.insert(it->first);
    EXPECT_EQ(Number(it->second), input.number) << input.name;
  }
  for (const auto& [key, text] : stated) EXPECT_TRUE(checked.count(key)) << key << " unchecked";
}

class WorkedExample : public tolvane::test::ShellTest {
 protected:
  // The job built as the program builds it: File > New with the report type of list row
  // `reportType`, the inputs the dialogs store, the rebuild.
  const tolvane::workbook::Book& build(int reportType,
                                       const std::vector<tolvane::manual::ExampleInput>& inputs) {
    start();
    newChoice = reportType;
    EXPECT_TRUE(tolvane::app::NewProject(*project));
    tolvane::manual::ApplyExampleInputs(wind(), inputs, messages);
    tolvane::app::RebuildReport(*project);
    return *state().reportBook;
  }
};

}  // namespace

// The worked example of the manual: the job built as the program builds it (File > New, the
// inputs the dialogs store, the rebuild), each value the manual states compared with the
// report, and the manual's hand calculation with the report to the last digit shown.
TEST_F(WorkedExample, OfficeBuildingFig66StatesWhatTheProgramBuilds) {
  using tolvane::manual::OfficeBuildingMwfrs;
  const tolvane::workbook::Book& report = build(2, OfficeBuildingMwfrs());  // "MWFRS Figure 6-6"

  const char* factors = "Gust Effect Factor, G";
  const char* cp = "External Pressure Coefficient, Cp, Figure 6-6";
  const char* surfaces = "Design Wind Pressure, p, Equation 6-17";
  const char* windward = "Design Windward Wall Wind Pressures, p, Equation 6-17";
  const char* forces = "Design Wind Forces, Along-Wind: Windward and Leeward Walls";
  const std::vector<std::string> top = {"30.0", "40.0"}, bottom = {"0.0", "15.0"};
  const std::vector<ReportPlace> places = {
      {"ex66-kzt", factors, {"Kzt @ h"}, 2},
      {"ex66-g", factors, {"G"}, 2},
      {"ex66-gcpi", factors, {"GCpi+"}, 2},
      {"ex66-qh", factors, {"qh"}, 2},
      {"ex66-kd", windward, top, 4},
      {"ex66-kz-40", windward, top, 2},
      {"ex66-kz-30", windward, {"25.0", "30.0"}, 2},
      {"ex66-kz-25", windward, {"20.0", "25.0"}, 2},
      {"ex66-kz-20", windward, {"15.0", "20.0"}, 2},
      {"ex66-kz-15", windward, bottom, 2},
      {"ex66-qz-40", windward, top, 5},
      {"ex66-qz-30", windward, {"25.0", "30.0"}, 5},
      {"ex66-qz-25", windward, {"20.0", "25.0"}, 5},
      {"ex66-qz-20", windward, {"15.0", "20.0"}, 5},
      {"ex66-qz-15", windward, bottom, 5},
      {"ex66-cp-windward", cp, {"Windward Wall"}, 2},
      {"ex66-cp-leeward", surfaces, {"Leeward wall"}, 1},
      {"ex66-cp-side", surfaces, {"Side wall"}, 1},
      {"ex66-cp-roof1", surfaces, {"(1) PTR or NTR"}, 1},
      {"ex66-pw-plus-40", windward, top, 11},
      {"ex66-pw-minus-40", windward, top, 12},
      {"ex66-pw-plus-15", windward, bottom, 11},
      {"ex66-pw-minus-15", windward, bottom, 12},
      {"ex66-pl-plus", surfaces, {"Leeward wall"}, 8},
      {"ex66-pl-minus", surfaces, {"Leeward wall"}, 9},
      {"ex66-ps-plus", surfaces, {"Side wall"}, 8},
      {"ex66-ps-minus", surfaces, {"Side wall"}, 9},
      {"ex66-pr1-plus", surfaces, {"(1) PTR or NTR"}, 8},
      {"ex66-pr1-minus", surfaces, {"(1) PTR or NTR"}, 9},
      // Heights, area, windward p and force, leeward p and force, total force.
      {"ex66-area-40", forces, top, 2},
      {"ex66-force-40", forces, top, 4},
      {"ex66-leeward-40", forces, top, 6},
      {"ex66-total-40", forces, top, 7},
      {"ex66-total-15", forces, bottom, 7},
      {"ex66-base-shear", forces, {"Base Shear"}, 1},
      {"ex66-base-moment", forces, {"Base Moment"}, 1},
      {"ex66-min-shear", forces, {"Minimum load case"}, 1},
      {"ex66-min-moment", forces, {"Minimum load case"}, 3},
  };

  ExpectManualStates("ex66", places, OfficeBuildingMwfrs(), report);
  EXPECT_TRUE(messages.records.empty());
}

// A report printed to a PDF file names the program and its version in the file's properties.
TEST_F(WorkedExample, PrintedReportFileNamesTheProgramVersion) {
  build(2, tolvane::manual::OfficeBuildingMwfrs());
  tolvane::workbook::Book& report = *state().reportBook;
  QTemporaryDir dir;
  QPrinter& printer = tolvane::app::reportPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("report.pdf"));
  EXPECT_EQ(tolvane::app::PrintReportBook(report, state().pageSetup, messages),
            report.sheetCount());
  printer.setOutputFileName({});
  printer.setOutputFormat(QPrinter::NativeFormat);
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {dir.filePath("report.pdf")});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000));
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  EXPECT_TRUE(
      info.contains(QStringLiteral("Tolvane ") + QString::fromUtf8(tolvane::app::ProgramVersion())))
      << info.toStdString();
}

// The components and cladding of the same building (section 10.4).
TEST_F(WorkedExample, OfficeBuildingFig611StatesWhatTheProgramBuilds) {
  using tolvane::manual::OfficeBuildingCladding;
  const tolvane::workbook::Book& report = build(8, OfficeBuildingCladding());  // "CLADDING 6-11"
  const char* page = "External Pressure Coefficient, GCp, Figure 6-11 and Figure 6-12";
  const std::vector<ReportPlace> places = {
      {"ex611-qh", page, {"3", "27.48"}, 1},         {"ex611-f-walls", page, {"f (walls) ="}, 1},
      {"ex611-gcp1-plus", page, {"1", "20.00"}, 3},  {"ex611-gcp1-minus", page, {"1", "20.00"}, 4},
      {"ex611-gcp2-minus", page, {"2", "20.00"}, 4}, {"ex611-gcp3-minus", page, {"3", "20.00"}, 4},
      {"ex611-gcp4-plus", page, {"4", "50.00"}, 3},  {"ex611-gcp4-minus", page, {"4", "50.00"}, 4},
      {"ex611-gcp5-minus", page, {"5", "50.00"}, 4}, {"ex611-p1-p1plus", page, {"1", "27.48"}, 6},
      {"ex611-p1-p1minus", page, {"1", "27.48"}, 8}, {"ex611-p3-p1minus", page, {"3", "27.48"}, 8},
      {"ex611-p3-p2minus", page, {"3", "27.48"}, 9}, {"ex611-p4-p2plus", page, {"4", "27.48"}, 7},
      {"ex611-p5-p1minus", page, {"5", "27.48"}, 8},
  };
  ExpectManualStates("ex611", places, OfficeBuildingCladding(), report);
  EXPECT_TRUE(messages.records.empty());
}

// The manual's steps, typed into the real windows (section 10.2), give the job's inputs: the
// instructions themselves cannot go stale, down to typing Width and Depth with gust category II.
class WorkedExampleTyped : public tolvane::test::ShellTest {
 protected:
  WorkedExampleTyped() {
    window = std::make_unique<tolvane::app::MainWindow>(nullptr, &tolvane::data::projectSession());
    tolvane::coefficients::AddCoefficientDialogs(project->coefficientDialogs());
    tolvane::app::StartApplication(*project, window.get(), "");
  }
  ~WorkedExampleTyped() override { window.reset(); }

  std::unique_ptr<tolvane::app::MainWindow> window;
};

TEST_F(WorkedExampleTyped, OfficeBuildingFig66StepsGiveTheJobsInputs) {
  // 1. File > New, "MWFRS Figure 6-6".
  withModal([&] { window->runCommand("mnuFileNew"); },
            [&](QWidget* d) {
              auto* list = d->findChild<QListWidget*>("List1");
              ASSERT_TRUE(list);
              const auto found = list->findItems("MWFRS Figure 6-6", Qt::MatchEndsWith);
              ASSERT_FALSE(found.isEmpty());
              list->setCurrentItem(found.first());
              press(d, "cmdOK");
            });
  // 2 to 7. Parameters > Analytical Procedure.
  withModal([&] { window->runCommand("mnuPropertiesEquation"); },
            [&](QWidget* d) {
              press(d, "Option1_0");  // Enclosed and Partially Enclosed MWFRS
              press(d, "Option2_1");  // Rigid Buildings of all Heights
              type(d, "Text6", "110");
              press(d, "Option4_2");  // exposure C
              press(d, "Option3_1");  // category II
              auto* kd = d->findChild<QCheckBox*>("Check2");
              ASSERT_TRUE(kd);
              if (!kd->isChecked()) kd->click();
              type(d, "Text7", "0");
              type(d, "Text1", "40");
              // Width and Depth open with gust category II; then back to G = 0.85.
              press(d, "Option5_1");
              type(d, "Text2", "100");
              type(d, "Text3", "80");
              press(d, "Option5_0");
              press(d, "Option6_4");  // no topography
              withModal([&] { press(d, "Command10"); },
                        [&](QWidget* fig) {
                          type(fig, "Text1", "0.8");
                          type(fig, "Text2", "0");
                          type(fig, "Text3", "0");
                          type(fig, "Text5", "0.5");
                          type(fig, "Text4", "8000");
                          pressCaption(fig, "OK");
                        });
              press(d, "Option7_2");  // enclosed
              press(d, "Option8_0");  // Ri = 1.0
              press(d, "Command1");
            });
  // 8. Parameters > Height Intervals: Standard, Descending.
  withModal([&] { window->runCommand("mnuPropertiesIntervals"); },
            [&](QWidget* d) {
              press(d, "Option1_0");
              press(d, "Option2_0");
              press(d, "Command1");
            });
  for (const auto& input : tolvane::manual::OfficeBuildingMwfrs()) {
    if (input.text) continue;  // the page headings are the manual's own business
    EXPECT_FLOAT_EQ(tolvane::data::GetNamedSingle(wind(), input.name, messages),
                    static_cast<float>(input.number))
        << input.name;
  }
  for (const auto& record : messages.records) ADD_FAILURE() << "message: " << record.text;
}

// Section 10.4 typed: the cladding job of the same building.
TEST_F(WorkedExampleTyped, OfficeBuildingFig611StepsGiveTheJobsInputs) {
  withModal([&] { window->runCommand("mnuFileNew"); },
            [&](QWidget* d) {
              auto* list = d->findChild<QListWidget*>("List1");
              ASSERT_TRUE(list);
              const auto found = list->findItems("CLADDING Figure 6-11", Qt::MatchEndsWith);
              ASSERT_FALSE(found.isEmpty());
              list->setCurrentItem(found.first());
              press(d, "cmdOK");
            });
  withModal([&] { window->runCommand("mnuPropertiesEquation"); },
            [&](QWidget* d) {
              type(d, "Text6", "110");
              press(d, "Option4_2");
              press(d, "Option3_1");
              auto* kd = d->findChild<QCheckBox*>("Check2");
              ASSERT_TRUE(kd);
              if (!kd->isChecked()) kd->click();
              type(d, "Text7", "0");
              type(d, "Text1", "40");
              press(d, "Option6_4");
              press(d, "Option7_2");
              press(d, "Option8_0");
              withModal([&] { press(d, "Command10"); },
                        [&](QWidget* fig) {
                          press(fig, "Option1_0");  // Gabled and Hipped (Fig. 6-11)
                          type(fig, "Text1", "50");
                          type(fig, "Text2", "50");
                          type(fig, "Text3", "20");
                          type(fig, "Text4", "20");
                          type(fig, "Text5", "20");
                          type(fig, "Text6", "0");
                          auto* parapet = fig->findChild<QCheckBox*>("Check1");
                          ASSERT_TRUE(parapet);
                          if (parapet->isChecked()) parapet->click();
                          pressCaption(fig, "OK");
                        });
              press(d, "Command1");
            });
  for (const auto& input : tolvane::manual::OfficeBuildingCladding()) {
    // The page headings are the manual's own business; Width and Depth are the MWFRS job's
    // (section 10.2), which this run did not type.
    const std::string name = input.name;
    if (input.text || name == "Width" || name == "Depth") continue;
    EXPECT_FLOAT_EQ(tolvane::data::GetNamedSingle(wind(), input.name, messages),
                    static_cast<float>(input.number))
        << input.name;
  }
  for (const auto& record : messages.records) ADD_FAILURE() << "message: " << record.text;
}

#include "manual_test.moc"
