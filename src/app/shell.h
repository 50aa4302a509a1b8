#pragma once
// What the file, New and start-up commands ask of the windows, through the running project's
// view (see project.h). Without a running project they only change the state and the books.

#include <string>

namespace tolvane::app {

// " Vorlund Tolvane - [NAME]" with the name in upper case; kept in MainCaption and shown.
void SetMainCaption(const std::string& name);
void AddToRecentFiles(const std::string& path);
// Rebuilds the report (the running project's, else the state's books), then lets the views
// repaint.
void RebuildReport();
// The report book changed: the views repaint.
void ReportChanged();
// The next report shown starts at its first page and row (a project opened or begun).
void ReadNextReportFromStart();
// The New dialog: 1 OK (ReportBoxChoice set), 2 Cancel (also without a window).
int AskNewReportType();

// Busy pointer for the lifetime of the object.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// Settings of the program's own: product name and the name written into files.
inline constexpr const char* kProductName = "Tolvane";

}  // namespace tolvane::app
