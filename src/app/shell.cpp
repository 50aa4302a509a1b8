#include "app/shell.h"

#include <QString>

#include "app/project.h"
#include "data/app_state.h"
#include "report/report.h"

namespace tolvane::app {

namespace {

ProjectView* view() {
  Project* p = RunningProject();
  return p ? &p->view() : nullptr;
}

}  // namespace

void SetMainCaption(const std::string& name) {
  auto& s = data::appState();
  s.MainCaption = std::string(" Vorlund Tolvane") + " - [" +
                  QString::fromStdString(name).toUpper().toStdString() + "]";
  if (auto* v = view()) v->showCaption(s.MainCaption);
}

void AddToRecentFiles(const std::string& path) {
  if (auto* v = view()) v->addToRecentFiles(path);
}

void RebuildReport() {
  if (Project* p = RunningProject())
    p->rebuildReport();
  else
    report::CreateReport();
}

void ReportChanged() {
  if (auto* v = view()) v->reportChanged();
}

void ReadNextReportFromStart() {
  if (auto* v = view()) v->readNextReportFromStart();
}

int AskNewReportType() {
  auto* v = view();
  return v ? v->newReportBox() : 2;
}

BusyPointer::BusyPointer() {
  if (auto* v = view()) v->busy(true);
}

BusyPointer::~BusyPointer() {
  if (auto* v = view()) v->busy(false);
}

}  // namespace tolvane::app
