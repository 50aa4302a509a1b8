#include "app/project_files.h"

#include "app/printing.h"
#include "app/project.h"
#include "app/shell.h"
#include "app/status_bar.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/project_check.h"
#include "data/workbook_utils.h"
#include "report/page_setup.h"
#include "report/report_export.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <exception>

namespace tolvane::app {

using workbook::Book;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string upper(const std::string& s) { return q(s).toUpper().toStdString(); }

// Copies the report's page setup into the project before it is written; a missing printer
// does not stop the save.
void carryPageSetupIntoProject(Project& project) {
  auto& s = project.state();
  if (!s.windBook || !s.reportBook) return;
  try {
    data::CopyAllSheetsPrintSettings(*s.windBook, *s.reportBook);
  } catch (const workbook::WorkbookError& e) {
    if (e.code() != workbook::kErrNoPrinter) throw;
  }
}

void writeProjectData(Project& project, const std::string& path) {
  auto& s = project.state();
  if (!s.windBook) throw workbook::WorkbookError(workbook::kErrBadArgument, "no project data");
  workbook::PrepareToSave(*s.windBook);
  carryPageSetupIntoProject(project);
  workbook::WriteFile(*s.windBook, path, workbook::kFileTypeOwn);
}

// A digest of a file's bytes; empty when it cannot be read.
std::string FileDigest(const std::string& path) {
  QFile file(q(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex().toStdString();
}

// Remembers the file as this program last saw it (read or written).
void RememberProjectFile(data::ProjectSession& s, const std::string& path) {
  s.projectFileSeen = QFileInfo(q(path)).absoluteFilePath().toStdString();
  s.projectFileDigest = FileDigest(path);
}

// Whether the project's file changed on disk since this program last read or wrote it.
bool ChangedOnDisk(const data::ProjectSession& s) {
  if (s.projectFileDigest.empty() ||
      s.projectFileSeen != QFileInfo(q(s.projectPath)).absoluteFilePath().toStdString())
    return false;
  return FileDigest(s.projectPath) != s.projectFileDigest;
}

// The first line as it always read; then the file and the system's reason.
void showSaveFailure(Project& project, const std::exception& e) {
  project.messages().show(std::string("Unable to save project. \n") + e.what(), "Error",
                          ui::Icon::Critical, ui::Buttons::Ok);
}

// The project data as tab text beside the project file: the input table of the first sheet.
void writePropertiesText(Project& project, const std::string& projectPath) {
  auto& s = project.state();
  const QString folder = QFileInfo(q(projectPath)).absolutePath();
  const std::string target = QDir(folder).filePath("Properties.txt").toStdString();
  Book& wind = *s.windBook;
  const int current = wind.currentSheet();
  wind.setCurrentSheet(1);
  try {
    workbook::WriteFile(wind, target, workbook::kFileTypeTabText);
  } catch (...) {
    wind.setCurrentSheet(current);
    throw;
  }
  wind.setCurrentSheet(current);
}

}  // namespace

void TakeProjectPageSetup(Project& project) {
  auto& s = project.state();
  if (!s.reportBook || !s.windBook) return;
  data::CopyAllSheetsPrintSettings(*s.reportBook, *s.windBook);
  const int current = s.windBook->currentSheet();
  s.windBook->setCurrentSheet(1);
  setPrinterLandscape(report::ReadPageSetupFromBook(*s.windBook, s.pageSetup));
  s.windBook->setCurrentSheet(current);
}

// ---------------------------------------------------------------- file names

std::string GetFileNameFromPath(const std::string& path) {
  const auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string GetFileExtension(const std::string& name) {
  const std::size_t start = name.size() >= 4 ? name.size() - 4 : 0;
  const auto dot = name.find('.', start);
  return dot == std::string::npos ? std::string() : name.substr(dot, 4);
}

std::string RemoveFileExtension(const std::string& name) {
  const std::size_t start = name.size() >= 4 ? name.size() - 4 : 0;
  const auto dot = name.find('.', start);
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool FileExists(const std::string& path) { return !path.empty() && QFileInfo(q(path)).isFile(); }

void DeleteFileIfExists(const std::string& path) {
  if (FileExists(path)) QFile::remove(q(path));
}

std::string GetUpperBaseName(const std::string& path) {
  if (path.empty()) return {};
  return upper(RemoveFileExtension(GetFileNameFromPath(path)));
}

std::string MakeProjectFileName(const std::string& path) {
  if (path.empty()) return {};
  return GetUpperBaseName(path) + ".VXP";
}

int GetFileTypeFromExtension(const std::string& extension) {
  const std::string e = q(extension).toLower().toStdString();
  if (e == ".vxp" || e == ".vqz") return kTypeProject;
  if (e == ".vxt" || e == ".vqt") return kTypeTemplate;
  if (e == ".xls") return kTypeExcel;
  if (e == ".txt") return kTypeText;
  return kTypeNone;
}

std::string GetNextDefaultProjectName(data::ProjectSession& s) {
  const std::string name = upper("Project" + std::to_string(s.projectCounter) + ".VXP");
  ++s.projectCounter;
  return name;
}

std::string OpenFilter() {
  // Files of the older extensions open too, so the dialog lists them with the current ones.
  return std::string(kProductName) + " Files (*" + ".VXP" + ")|*" + ".VXP" + ";*.VQZ" +
         "|Template (*" + ".VXT" + ")|*" + ".VXT" + ";*.VQT";
}

std::string SaveAsFilter() {
  return std::string(kProductName) + " File (*" + ".VXP" + ")|*" + ".VXP" +
         "|Report As Text Tab Delimited (*.TXT)|*.TXT" +
         "|Report As Microsoft Excel 5.0 (*.XLS)|*.XLS" + "|Template (*" + ".VXT" + ")|*" + ".VXT";
}

std::string TemplateFilter() { return std::string("Template (*") + ".VXT" + ")|*" + ".VXT"; }

// ---------------------------------------------------------------- books

void ExportReport(Project& project, const std::string& path, int type) {
  auto& s = project.state();
  if (!s.reportBook || !s.bufferBook)
    throw workbook::WorkbookError(workbook::kErrBadArgument, "no report");
  report::StackReportPages(*s.reportBook, *s.bufferBook, project.messages());
  workbook::WriteFile(*s.bufferBook, path, type);
}

// ---------------------------------------------------------------- commands

namespace {
std::string lastReadProblem;
}  // namespace

bool ReadProjectFile(Project& project, const std::string& path) {
  auto& s = project.state();
  lastReadProblem.clear();
  if (!s.windBook) return false;
  // The whole file is read and checked before it replaces the project data.
  Book scratch(s.windBook->title(), false);
  try {
    workbook::ReadFile(scratch, path, workbook::kFileTypeOwn);
  } catch (const std::exception& e) {
    lastReadProblem = e.what();
    return false;
  }
  lastReadProblem = data::ProjectBookProblem(scratch);
  if (!lastReadProblem.empty()) return false;
  data::TakeStoredSinglesAsTyped(scratch);
  // Whatever the file calls itself, the reports find the project data by the title they know.
  const std::string title = s.windBook->title();
  s.windBook->swapContents(scratch);
  s.windBook->setTitle(title);
  RememberProjectFile(s, path);
  return true;
}

std::string UnableToOpenText(const std::string& firstLine) {
  return lastReadProblem.empty() ? firstLine : firstLine + "\n" + lastReadProblem;
}

void AfterProjectOpened(Project& project) {
  auto& s = project.state();
  SetMainCaption(project, GetFileNameFromPath(s.projectPath));
  project.refreshStatus();
  TakeProjectPageSetup(project);
}

bool OpenProject(Project& project) {
  auto& s = project.state();
  if (s.projectModified) {
    const ui::Answer a = project.messages().show("Save " + s.projectPath + "?", "Save",
                                                 ui::Icon::Exclamation, ui::Buttons::YesNoCancel);
    if (a == ui::Answer::Cancel) return false;
    // Changes are not thrown away because their save did not happen.
    if (a == ui::Answer::Yes && !SaveProject(project)) return false;
  }
  ui::FileDialogRequest request;
  request.title = "Open Project";
  request.filter = OpenFilter();
  const ui::FileDialogResult chosen = project.services().fileDialogs().open(request);
  if (chosen.cancelled()) return false;
  const std::string& path = chosen.path;

  BusyPointer busy(project);
  const int type = GetFileTypeFromExtension(GetFileExtension(path));
  const bool read =
      (type == kTypeProject || type == kTypeTemplate) && ReadProjectFile(project, path);
  if (!read) {
    // The open project stays as it was.
    if (!(type == kTypeProject || type == kTypeTemplate)) lastReadProblem.clear();
    project.messages().show(UnableToOpenText("Unable to Open File : " + path), "Error",
                            ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  if (type == kTypeProject) {
    SetMainCaption(project, GetFileNameFromPath(path));
    AddToRecentFiles(project, path);
    s.projectPath = path;
  } else {
    // A template opens as a new, unsaved project named after it; the active template stays.
    s.projectPath = GetUpperBaseName(path) + ".VXP";
    SetMainCaption(project, GetFileNameFromPath(path));
  }
  s.projectModified = false;
  project.refreshStatus();
  ReadNextReportFromStart(project);
  RebuildReport(project);
  TakeProjectPageSetup(project);
  ReportChanged(project);
  return true;
}

bool SaveProject(Project& project) {
  auto& s = project.state();
  // A project opened from or saved to a file goes back to that file at once (the write replaces
  // it atomically). A name the user never chose (a default name, or one taken from a template,
  // without a folder): the user picks the file.
  if (!QFileInfo(q(s.projectPath)).isAbsolute()) return SaveProjectAs(project);
  if (ChangedOnDisk(s)) {
    // Another program or instance wrote the file since: either version can be kept.
    const ui::Answer a = project.messages().show(
        s.projectPath +
            "\nThis file has been changed on disk (by another program or another copy of " +
            kProductName +
            ") since it was opened or saved here.\n\nYes: replace it with the project open "
            "here.\nNo: keep the file on disk and save the project open here under another "
            "name.\nCancel: save nothing.",
        "Save Project", ui::Icon::Exclamation, ui::Buttons::YesNoCancel);
    if (a == ui::Answer::No) return SaveProjectAs(project);
    if (a != ui::Answer::Yes) return false;
  }
  BusyPointer busy(project);
  try {
    writeProjectData(project, s.projectPath);
  } catch (const std::exception& e) {
    showSaveFailure(project, e);
    return false;
  }
  s.projectModified = false;
  RememberProjectFile(s, s.projectPath);
  try {
    writePropertiesText(project, s.projectPath);
  } catch (const std::exception&) {
    // The project itself is on disk; say that the companion text is not.
    project.messages().show("Unable to write Properties.txt beside " + s.projectPath + ".", "Error",
                            ui::Icon::Critical, ui::Buttons::Ok);
  }
  return true;
}

bool SaveProjectAs(Project& project) {
  auto& s = project.state();
  ui::FileDialogRequest request;
  request.title = "Save As";
  request.filter = SaveAsFilter();
  request.confirmOverwrite = true;
  const ui::FileDialogResult chosen = project.services().fileDialogs().save(request);
  ReportChanged(project);
  if (chosen.cancelled()) return false;
  std::string path = chosen.path;
  const auto filters = ui::parseFileFilter(request.filter);
  if (chosen.filterIndex >= 0 && chosen.filterIndex < static_cast<int>(filters.size()))
    path = ui::withDefaultExtension(path, filters[static_cast<std::size_t>(chosen.filterIndex)]);

  const int type = GetFileTypeFromExtension(GetFileExtension(path));
  BusyPointer busy(project);
  try {
    switch (type) {
      case kTypeProject:
        writeProjectData(project, path);
        s.projectPath = path;
        RememberProjectFile(s, path);
        SetMainCaption(project, GetFileNameFromPath(path));
        s.projectModified = false;
        return true;
      case kTypeTemplate:
        writeProjectData(project, path);
        // The project keeps its data under the template's name as a project file still to be
        // saved; the caption names the file just written, as it does after a template is opened.
        s.projectPath = GetUpperBaseName(path) + ".VXP";
        SetMainCaption(project, GetFileNameFromPath(path));
        s.projectModified = false;
        return true;
      case kTypeText:
      case kTypeExcel:
        // The report goes out; the project itself is still unsaved.
        ExportReport(project, path, type);
        return false;
      default:
        return false;
    }
  } catch (const std::exception& e) {
    showSaveFailure(project, e);
    return false;
  }
}

}  // namespace tolvane::app
