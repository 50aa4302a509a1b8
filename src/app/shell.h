#pragma once
// What the file, New and start-up commands ask of the windows, through the project's view (see
// project.h). A project without windows only changes its state and books.

#include <optional>
#include <string>

namespace tolvane::app {

class Project;

// " Vorlund Tolvane - [NAME]" with the name in upper case: the main window's caption.
void SetMainCaption(Project& project, const std::string& name);
void AddToRecentFiles(Project& project, const std::string& path);
// Rebuilds the project's report, then lets the views repaint.
void RebuildReport(Project& project);
// The report book changed: the views repaint.
void ReportChanged(Project& project);
// The next report shown starts at its first page and row (a project opened or begun).
void ReadNextReportFromStart(Project& project);
// The New dialog: the report type chosen with OK, none on Cancel (also without a window).
std::optional<int> AskNewReportType(Project& project);

// Busy pointer of the project's windows for the lifetime of the object.
class BusyPointer {
 public:
  explicit BusyPointer(Project& project);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Project& project_;
};

// Settings of the program's own: product name and the name written into files.
inline constexpr const char* kProductName = "Tolvane";

}  // namespace tolvane::app
