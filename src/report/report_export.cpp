#include "report/report_export.h"

#include <QSaveFile>

#include <algorithm>

#include "data/workbook_utils.h"

#include "workbook/book.h"

namespace tolvane::report {

namespace {

// Moves the rows of sheet 1 of `stacked` that are not hidden into `buffer`, one below the other.
void keepShownRows(const workbook::Book& stacked, workbook::Book& buffer) {
  const int rows = stacked.lastUsedRow(1), cols = stacked.lastUsedCol(1);
  int out = 0;
  for (int r = 1; r <= rows; ++r) {
    if (stacked.rowHidden(1, r)) continue;
    ++out;
    for (int c = 1; c <= cols; ++c) {
      const workbook::Value v = stacked.value(1, r, c);
      if (v.isEmpty()) continue;
      buffer.setValue(1, out, c, v);
      const std::string& fmt = stacked.numberFormat(1, r, c);
      if (!fmt.empty() && fmt != "General") buffer.setNumberFormat(1, out, c, out, c, fmt);
    }
  }
}

}  // namespace

void StackReportPages(const workbook::Book& report, workbook::Book& buffer) {
  buffer.clear();
  if (report.sheetCount() == 0) return;
  bool anyHidden = false;
  for (int s = 1; s <= report.sheetCount(); ++s) anyHidden = anyHidden || report.lastHiddenRow(s);
  if (!anyHidden) {
    data::CopySheetsToBook(report, -1, -1, buffer, 1);
  } else {
    // Rows the report hides (a load case that does not apply, a block without its feature) hold
    // values that are not part of the report: the export leaves them out.
    workbook::Book stacked("Stacked", false);
    data::CopySheetsToBook(report, -1, -1, stacked, 1);
    keepShownRows(stacked, buffer);
  }
  for (int c = 1; c <= std::min(report.lastUsedCol(1), workbook::kMaxCols); ++c)
    if (report.columnHasWidth(1, c)) buffer.setColumnWidth(1, c, c, report.columnWidth(1, c));
  buffer.setCurrentSheet(1);
}

#ifndef TOLVANE_WORKBOOK_IO
std::string ReportTabText(const workbook::Book& report) {
  workbook::Book buffer("Buffer", false);
  StackReportPages(report, buffer);
  const int rows = buffer.lastUsedRow(1), cols = buffer.lastUsedCol(1);
  if (rows == 0) return {};
  std::string text = buffer.rangeText(1, 1, 1, rows, cols);
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
  return text;
}
#endif

#ifndef TOLVANE_WORKBOOK_IO
// Without the file-format library only tab text can be written.
void ExportReport(const workbook::Book& report, const std::string& path) {
  const QString qpath = QString::fromStdString(path);
  if (qpath.endsWith(".xls", Qt::CaseInsensitive))
    throw workbook::WorkbookError(workbook::kErrBadArgument,
                                  "Excel files cannot be written by this build");
  QSaveFile file(qpath);
  const std::string text = ReportTabText(report);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
    throw workbook::WorkbookError(workbook::kErrBadArgument, "\"" + path + "\" cannot be written");
}
#endif

}  // namespace tolvane::report
