// The user manual is built beside the program, and Help opens that very file. The manual's
// title page and the About box name the version of the build.
#include "app/main_window.h"
#include "app/program_version.h"
#include "app/template_dialog.h"
#include "data/app_state.h"
#include "gui_app.h"
#include "ui/messages.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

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

TEST(UserManual, HelpContentsAndTheDialogsHelpOpenTheBuiltManual) {
  tolvane::test::guiApp();
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  const QString pdf = BuiltManual();
  {
    tolvane::ui::ScopedRecordingMessages messages;
    tolvane::app::MainWindow w;
    w.hooks().openDocument = nullptr;  // the program's own way: the desktop opens the file
    tolvane::data::appState().ManualPath = w.state().manualPath = pdf.toStdString();
    w.runCommand("mnuHelpContents");
    tolvane::app::OpenUserManual();  // the Help button of the template and page-setup dialogs
    EXPECT_TRUE(messages.records.empty());
  }
  tolvane::data::appState().ManualPath.clear();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(pdf));
  EXPECT_EQ(catcher.urls[1], QUrl::fromLocalFile(pdf));
}

#include "manual_test.moc"
