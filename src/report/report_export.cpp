#include "report/report_export.h"

#include <algorithm>
#include <vector>

#include "data/workbook_utils.h"

#include "workbook/book.h"
#include "ui/messages.h"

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

void StackReportPages(const workbook::Book& report, workbook::Book& buffer,
                      ui::MessageService& messages) {
  buffer.clear();
  if (report.sheetCount() == 0) return;
  bool anyHidden = false;
  for (int s = 1; s <= report.sheetCount(); ++s) anyHidden = anyHidden || report.lastHiddenRow(s);
  if (!anyHidden) {
    data::CopySheetsToBook(report, -1, -1, buffer, 1, messages);
  } else {
    // Rows the report hides (a load case that does not apply, a block without its feature) hold
    // values that are not part of the report: the export leaves them out.
    workbook::Book stacked("Stacked", false);
    data::CopySheetsToBook(report, -1, -1, stacked, 1, messages);
    keepShownRows(stacked, buffer);
  }
  for (int c = 1; c <= std::min(report.lastUsedCol(1), workbook::kMaxCols); ++c)
    if (report.columnHasWidth(1, c)) buffer.setColumnWidth(1, c, c, report.columnWidth(1, c));
  buffer.setCurrentSheet(1);
}

std::string StackedPagesText(const workbook::Book& report) {
  // The buffer holds each page's cells that are not empty (values and formats, which give the
  // same shown texts) in the rows the page shows, an empty row after each page, and its text
  // runs to its last row and
  // column holding a value. So each row's text is written up to its last cell that is not
  // empty, and padded with TABs to the last column of all pages at the end.
  struct Row {
    std::size_t begin, end;
    int last;  // the last column not empty; 0 for none
  };
  std::string cells;
  std::vector<Row> rows;
  int lastCol = 0;
  std::size_t usedRows = 0;
  {
    // Room for the pages' cells at a few characters each, so the text is rarely moved.
    std::size_t cellCount = 0, rowCount = 0;
    for (int s = 1; s <= report.sheetCount(); ++s) {
      const auto pageRows = static_cast<std::size_t>(std::max(report.lastUsedRow(s), 0));
      cellCount += pageRows * static_cast<std::size_t>(std::max(report.lastUsedCol(s), 0));
      rowCount += pageRows + 1;
    }
    cells.reserve(cellCount * 8);
    rows.reserve(rowCount);
  }
  for (int s = 1; s <= report.sheetCount(); ++s) {
    const int pageRows = report.lastUsedRow(s), pageCols = report.lastUsedCol(s);
    if (pageRows <= 0 || pageCols <= 0) continue;
    for (int r = 1; r <= pageRows; ++r) {
      if (report.rowHidden(s, r)) continue;  // the export holds what the report shows
      const std::size_t begin = cells.size();
      std::size_t end = begin;
      int last = 0;
      for (int c = 1; c <= pageCols; ++c) {
        if (c > 1) cells += '\t';
        if (report.appendShownText(s, r, c, cells)) {
          end = cells.size();
          last = c;
        }
      }
      cells.resize(end);
      rows.push_back({begin, end, last});
      if (last > 0) {
        lastCol = std::max(lastCol, last);
        usedRows = rows.size();
      }
    }
    rows.push_back({cells.size(), cells.size(), 0});
  }
  // Its size exactly, with room for the line end the tab text adds after the last row.
  std::size_t size = usedRows * 2;
  for (std::size_t i = 0; i < usedRows; ++i)
    size +=
        rows[i].end - rows[i].begin + static_cast<std::size_t>(lastCol - std::max(rows[i].last, 1));
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < usedRows; ++i) {
    const Row& row = rows[i];
    text.append(cells, row.begin, row.end - row.begin);
    text.append(static_cast<std::size_t>(lastCol - std::max(row.last, 1)), '\t');
    if (i + 1 < usedRows) text += "\r\n";
  }
  return text;
}

}  // namespace tolvane::report
