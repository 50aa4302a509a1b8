// tolvane-probe report [--out FILE] [--ignore-areas]: builds the report from the project data
// as the application does after a dialog's OK (height intervals, projected areas unless
// ignored, CreateReport) and prints every report page stacked as the tab-text export writes
// them, or writes FILE as the export does (.txt tab text, .xls Excel 5.0).

#include <ostream>

#include "data/project_session.h"
#include "probe.h"
#include "report/report.h"
#include "report/report_export.h"
#include "workbook/book.h"

namespace tolvane::probe {

int CmdReport(Context& c, const std::vector<std::string>& args) {
  std::string outPath;
  bool ignoreAreas = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size())
      outPath = args[++i];
    else if (args[i] == "--ignore-areas")
      ignoreAreas = true;
    else
      throw ProbeError{"report: unknown argument " + args[i]};
  }
  workbook::Book report("Report", false);
  // The state of this build alone (the area switch): the process state never
  // points at the probe's books, which are gone when the command returns.
  data::ProjectSession state;
  state.windBook = &c.data;
  state.reportBook = &report;
  state.geometry.ignoreAreas = ignoreAreas;
  const report::BuildResult built = report::CreateReport(c.data, report, {c.services, state});
  // What the status bar would show about the outline goes where the messages go.
  if (!built.outlineNote.empty()) c.err << "tolvane-probe: Status:" << built.outlineNote << "\n";
  // A refused or failed build clears the report to one empty sheet after saying why (on the
  // error stream): a script must not take that for a report.
  if (report.sheetCount() == 1 && report.lastUsedRow(1) == 0) {
    c.err << "tolvane-probe: report: no report was built\n";
    return kExitNoReport;
  }
  if (outPath.empty()) {
    c.out << report::ReportTabText(report);
    return kExitOk;
  }
  try {
    report::ExportReport(report, outPath, c.services.messages());
  } catch (const workbook::WorkbookError& e) {
    throw ProbeError{std::string("report: ") + e.what()};
  }
  return kExitOk;
}

}  // namespace tolvane::probe
