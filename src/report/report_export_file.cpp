#include <QFileInfo>

#include "report/report_export.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"

namespace tolvane::report {

// The text the tab-text export writes.
std::string ReportTabText(const workbook::Book& report) { return StackedPagesText(report); }

void ExportReport(const workbook::Book& report, const std::string& path,
                  ui::MessageService& messages) {
  workbook::Book buffer("Buffer", false);
  StackReportPages(report, buffer, messages);
  const bool excel =
      QFileInfo(QString::fromStdString(path)).suffix().compare("xls", Qt::CaseInsensitive) == 0;
  workbook::WriteFile(buffer, path, excel ? workbook::kFileTypeExcel5 : workbook::kFileTypeTabText);
}

}  // namespace tolvane::report
