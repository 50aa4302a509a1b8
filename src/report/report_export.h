#pragma once
// The report as the export writes it: every report page stacked on one sheet, one empty row
// between two pages, cells carrying their values and number formats, the column widths of the
// first page. Rows the report hides are left out: the export holds what the report shows.

#include <string>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::ui {
class MessageService;
}

namespace tolvane::report {

// Replaces the content of `buffer` by the stacked pages of `report` (values, not formulas); a
// sheet range that cannot be stacked is reported on `messages`.
void StackReportPages(const workbook::Book& report, workbook::Book& buffer,
                      ui::MessageService& messages);

// The stacked pages' tab text as the buffer gives it (its used range: shown texts, TAB between
// cells, CR LF between rows), read from the report's own cells and their kept shown texts.
std::string StackedPagesText(const workbook::Book& report);

// The stacked pages as tab text: shown texts, TAB between cells, CR LF after every row.
std::string ReportTabText(const workbook::Book& report);

// Writes the stacked pages to `path`: ".xls" as an Excel 5.0 workbook, anything else as tab
// text. Throws WorkbookError when the file cannot be written.
void ExportReport(const workbook::Book& report, const std::string& path,
                  ui::MessageService& messages);

}  // namespace tolvane::report
