#include "app/shell.h"

#include <QString>

#include "app/project.h"
#include "data/project_session.h"

namespace tolvane::app {

void SetMainCaption(Project& project, const std::string& name) {
  project.view().showCaption(std::string(" Vorlund Tolvane") + " - [" +
                             QString::fromStdString(name).toUpper().toStdString() + "]");
}

void AddToRecentFiles(Project& project, const std::string& path) {
  project.view().addToRecentFiles(path);
}

void RebuildReport(Project& project) { project.rebuildReport(); }

void ReportChanged(Project& project) { project.view().reportChanged(); }

void ReadNextReportFromStart(Project& project) { project.view().readNextReportFromStart(); }

std::optional<int> AskNewReportType(Project& project) { return project.view().newReportBox(); }

BusyPointer::BusyPointer(Project& project) : project_(project) { project_.view().busy(true); }

BusyPointer::~BusyPointer() { project_.view().busy(false); }

}  // namespace tolvane::app
