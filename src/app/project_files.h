#pragma once
// Project and template files, the report export and the file commands Open, Save and Save As.
// The commands are plain functions over a project: its state, its books and its message and
// file-dialog services, so that they run in tests.

#include <string>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::app {

class Project;

// File types by extension.
inline constexpr int kTypeNone = 0;
inline constexpr int kTypeText = 3;          // report export, tab-delimited text
inline constexpr int kTypeExcel = 4;         // report export, Excel 5.0
inline constexpr int kTypeProject = 5;       // project (.vxp, .vqz)
inline constexpr int kTypeTemplate = 30001;  // template (.vxt, .vqt), written like a project

// ---- file-name helpers ("/" separates folders; "\" is taken as one too) ----
std::string GetFileNameFromPath(const std::string& path);
// The dot and up to three characters after it, looked for only among the last four characters
// of the name (".VXP" of "a.VXP"); "" when there is no dot there.
std::string GetFileExtension(const std::string& name);
// name without the extension GetFileExtension finds.
std::string RemoveFileExtension(const std::string& name);
bool FileExists(const std::string& path);
void DeleteFileIfExists(const std::string& path);
// path in upper case without folders and extension; "" stays "".
std::string GetUpperBaseName(const std::string& path);
// GetUpperBaseName + ".VXP"; "" stays "".
std::string MakeProjectFileName(const std::string& path);
int GetFileTypeFromExtension(const std::string& extension);
// "PROJECT1.VXP", "PROJECT2.VXP", ...: the state's project counter, then counted on.
std::string GetNextDefaultProjectName(data::ProjectSession& state);

// The file-dialog filters of the commands.
std::string OpenFilter();
std::string SaveAsFilter();
std::string TemplateFilter();

// ---- books ----
// The report export: stacked into the state's bufferBook (report::StackReportPages) and
// written as `type` (3 or 4).
// Throws on failure.
void ExportReport(Project& project, const std::string& path, int type);

// The page setup stored with the project goes onto the report sheets and into the page-setup
// block, so that later rebuilds of the report keep it.
void TakeProjectPageSetup(Project& project);

// ---- commands ----
// File > Open. True when a file was taken in. A failed read leaves the open project as it was.
bool OpenProject(Project& project);
// File > Save. True when the project was written. A project opened from or saved to a file is
// written to that file at once; one that has never been saved under a name the user chose goes
// through Save As.
bool SaveProject(Project& project);
// File > Save As. True when the project data were written (as a project or a template);
// an export writes the report and leaves the project unsaved (false).
bool SaveProjectAs(Project& project);
// Reads a project file into the project data book (swapping only on success); false on
// failure. The recent-file menu uses it.
bool ReadProjectFile(Project& project, const std::string& path);
// `firstLine`, then the reason of the last failed ReadProjectFile on a line of its own (the
// reader's text naming the file and the place, or what a workbook that is not a project lacks).
std::string UnableToOpenText(const std::string& firstLine);
// After a project file was read by the recent-file menu: caption, status bar, page setup.
void AfterProjectOpened(Project& project);

}  // namespace tolvane::app
