#include "app/startup.h"

#include "app/main_window.h"
#include "app/new_project.h"
#include "app/printing.h"
#include "app/program_version.h"
#include "app/project_files.h"
#include "app/properties_view.h"
#include "app/settings.h"
#include "app/project.h"
#include "app/shell.h"
#include "app/status_bar.h"
#include "app/template_dialog.h"
#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "report/template_files.h"
#include "ui/messages.h"
#include "ui/widgets/guarded_application.h"
#include "ui/widgets/help_window.h"
#include "ui/widgets/qt_file_dialogs.h"
#include "ui/widgets/qt_message_service.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"

#include <clocale>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringList>
#include <QToolBar>

#include <exception>

namespace tolvane::app {

using workbook::Book;

namespace {

std::string& dataFolderOverride() {
  static std::string folder;
  return folder;
}

void progress(Project& project, int percent) { project.view().progress(percent); }

}  // namespace

std::string DataFolder() {
  if (!dataFolderOverride().empty()) return dataFolderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void setDataFolder(const std::string& folder) { dataFolderOverride() = folder; }

std::string DefaultTemplatePath() {
  return QDir(QString::fromStdString(DataFolder())).filePath("NORMAL.VXT").toStdString();
}

std::string CommandLineText(const QStringList& arguments) {
  QStringList rest = arguments.mid(1);
  return rest.join(' ').toStdString();
}

std::string CommandLinePath(const std::string& commandLine) {
  std::string text = QString::fromStdString(commandLine).trimmed().toStdString();
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  return text;
}

void InitializeApplication(Project& project) {
  auto& s = project.state();
  s.appPath = QCoreApplication::applicationDirPath().toStdString();
  s.dataPath = DataFolder();
  s.windBook = &project.windBook();
  s.reportBook = &project.reportBook();
  s.bufferBook = &project.bufferBook();
  project.services().status().setPanelText(1, QString("Please wait...").toUpper().toStdString());
  progress(project, 1);
  progress(project, 10);
  s.projectCounter = 1;
  progress(project, 30);
  s.projectPath = GetNextDefaultProjectName(s);
  progress(project, 40);
  progress(project, 50);
  data::ResetProjectGlobals(s);
  progress(project, 60);
  SetMainCaption(project, s.projectPath);
  try {
    RebuildReport(project);
  } catch (const std::exception& e) {
    project.messages().show(e.what(), "Error", ui::Icon::Critical, ui::Buttons::Ok);
  }
  progress(project, 65);
  project.refreshStatus();
  progress(project, 100);
  progress(project, -1);
}

void LoadStartupSettings(Project& project, const std::string& commandLine) {
  auto& s = project.state();
  auto store = openSettings();
  const StartupSettings settings = ReadStartupSettings(*store);

  // The default template always holds the built-in data as they stand after the first
  // report; it lives in the user's data folder.
  const std::string fallback = DefaultTemplatePath();
  s.templatePath = settings.templatePath.empty() ? fallback : settings.templatePath;
  if (!FileExists(s.templatePath))
    s.templatePath = fallback;
  else
    s.templatePath =
        QFileInfo(QString::fromStdString(s.templatePath)).absoluteFilePath().toStdString();
  try {
    QDir().mkpath(QFileInfo(QString::fromStdString(fallback)).absolutePath());
    DeleteFileIfExists(fallback);
    workbook::WriteFile(*s.windBook, fallback, workbook::kFileTypeOwn);
  } catch (const std::exception&) {
    project.messages().show("Unable to write the default template " + fallback + ".", "Error",
                            ui::Icon::Critical, ui::Buttons::Ok);
  }
  if (s.templatePath != fallback) {
    if (!ReadProjectFile(project, s.templatePath)) {
      // The project data stay the built-in ones, which the default template holds.
      project.messages().show(UnableToOpenText("Unable to Open File : " + s.templatePath), "Error",
                              ui::Icon::Critical, ui::Buttons::Ok);
      s.templatePath = fallback;
    }
  }

  {
    ViewSettings v;
    v.zoom = settings.zoom;
    v.toolbar = settings.toolbar;
    v.statusbar = settings.statusbar;
    v.recentFiles = settings.files;
    project.view().applyViewSettings(v);
  }

  const std::string path = CommandLinePath(commandLine);
  if (path.empty() || !FileExists(path)) return;
  if (!ReadProjectFile(project, path)) {
    // The start goes on with the template's data.
    project.messages().show(UnableToOpenText("Unable to open file : \n" + path), kProductName,
                            ui::Icon::None, ui::Buttons::Ok);
    return;
  }
  // A path relative to the start folder is kept in full, so Save and the recent list find it.
  const std::string full = QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
  SetMainCaption(project, GetFileNameFromPath(full));
  AddToRecentFiles(project, full);
  s.projectPath = full;
  project.refreshStatus();
  try {
    RebuildReport(project);
  } catch (const std::exception& e) {
    project.messages().show(e.what(), "Error", ui::Icon::Critical, ui::Buttons::Ok);
  }
  TakeProjectPageSetup(project);
}

void SaveStartupSettings(Project& project) {
  auto& s = project.state();
  const ViewSettings v = project.view().viewSettings();
  StartupSettings values;
  values.zoom = v.zoom;
  values.toolbar = v.toolbar;
  values.statusbar = v.statusbar;
  values.templatePath = s.templatePath;
  values.files = v.recentFiles;
  auto store = openSettings();
  WriteStartupSettings(*store, values);
}

void DefineStartupNames(Book& wind) {
  for (const auto& n : data::StartupNames()) {
    try {
      wind.defineName(n.name, n.reference);
    } catch (const workbook::WorkbookError&) {
      // A book without the sheet the name points into keeps going without it.
    }
  }
}

void StartApplication(Project& project, MainWindow* window, const std::string& commandLine) {
  auto& s = project.state();
  s.manualPath = QDir(QCoreApplication::applicationDirPath()).filePath("Tolvane.pdf").toStdString();
  ui::SetManualVersion(ProgramVersion());
  data::ResetProjectGlobals(s);
  if (window) project.attachWindow(*window);
  InitializeApplication(project);
  LoadStartupSettings(project, commandLine);
  DefineStartupNames(*s.windBook);
  if (window) window->reportChanged();
}

int Main(int argc, char* argv[], const std::function<void(wind::CoefficientDialogs&)>& addDialogs) {
  ui::GuardedApplication app(argc, argv);
  // Qt hands the user's locale to the C library; numbers in formulas, coefficient tables and
  // project files are read and written with a decimal point whatever that locale says.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName("Tolvane05");
  QApplication::setApplicationName("Tolvane05");
  ui::QtMessageService messages;
  ui::QtFileDialogs dialogs;
  // A failure inside an event is reported on the program's messages.
  app.setMessages(&messages);
  // A coefficient table that cannot be read would leave its values out of every report: the
  // program names the file and the line and does not start.
  try {
    data::LoadBuiltInData();
  } catch (const std::exception& e) {
    messages.show(std::string("A coefficient table of the program cannot be read:\n\n") + e.what() +
                      "\n\nNo report can be built without it. Install the program again.",
                  kProductName, ui::Icon::Critical, ui::Buttons::Ok);
    return 1;
  }
  // The status panels are the main window's, once the project shows it.
  Project project(ui::Services(messages, ui::noStatus(), dialogs));
  if (addDialogs) addDialogs(project.coefficientDialogs());
  MainWindow window(nullptr, &project.state());
  QLabel splash(QString("<h2>%1</h2>Loading...").arg(kProductName));
  splash.setObjectName("frmSplash");
  splash.setWindowFlags(Qt::SplashScreen);
  splash.setMargin(30);
  splash.show();
  splash.repaint();
  app.processEvents();

  StartApplication(project, &window, CommandLineText(app.arguments()));
  splash.close();
  window.show();
  return app.exec();
}

}  // namespace tolvane::app
