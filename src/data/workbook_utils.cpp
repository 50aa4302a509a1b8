#include "data/workbook_utils.h"

#include <algorithm>
#include <string>
#include <vector>

#include "workbook/value.h"

namespace tolvane::data {

using workbook::Book;

std::string FindDefinedNameAtCell(Book& book, int row, int column) {
  std::string found;
  try {
    const int sheet = book.currentSheet();
    for (int i = 1; i <= book.definedNameCount(); ++i) {
      const std::string name = book.definedNameByIndex(i);
      const workbook::CellRange r = book.nameRange(name);
      // Only a name of this very cell: same sheet, one cell.
      if (r.sheet == sheet && r.row1 == row && r.col1 == column && r.row2 == row &&
          r.col2 == column) {
        found = name;
        break;
      }
    }
    book.setActiveCell(sheet, row, column);
  } catch (const std::exception&) {
    return "";
  }
  return found;
}

void CopySheetsToBook(const Book& source, int first, int last, Book& destination,
                      int destinationSheet, ErrorSink& errors) {
  if (first == -1 || last == -1) {
    first = 1;
    last = source.sheetCount();
  }
  if (first < 1 || last < 1) {
    errors.warning("Invalid sheet range while copying workbook.", "Tolvane");
    return;
  }
  destination.setCurrentSheet(destinationSheet);
  const bool sameBook = &source == &destination;
  int start = 1;
  const int step = first > last ? -1 : 1;
  for (int s = first;; s += step) {
    const int rows = source.lastUsedRow(s);
    const int cols = source.lastUsedCol(s);
    if (rows > 0 && cols > 0) {
      // Values and number formats, not formulas: a sheet's references to the other sheets
      // of its book would not survive the move into another book.
      // Formats go on afterwards, one call per run of cells down a column that share one:
      // a report's columns hold thousands of cells under the same few formats.
      std::vector<const std::string*> formats(static_cast<size_t>(rows) * cols);
      for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
          const workbook::Value v = source.value(s, r, c);
          if (v.isEmpty()) continue;
          destination.setValue(destinationSheet, start + r - 1, c, v);
          const std::string& fmt = source.numberFormat(s, r, c);
          if (fmt.empty() || fmt == "General") continue;
          if (sameBook)  // the style table may move under a kept reference
            destination.setNumberFormat(destinationSheet, start + r - 1, c, start + r - 1, c, fmt);
          else
            formats[static_cast<size_t>(c - 1) * rows + (r - 1)] = &fmt;
        }
      }
      for (int c = 1; c <= cols; ++c) {
        const std::string* const* col = &formats[static_cast<size_t>(c - 1) * rows];
        for (int r = 1; r <= rows;) {
          const std::string* fmt = col[r - 1];
          int end = r;
          while (fmt && end < rows && col[end] && *col[end] == *fmt) ++end;
          if (fmt)
            destination.setNumberFormat(destinationSheet, start + r - 1, c, start + end - 1, c,
                                        *fmt);
          r = end + 1;
        }
      }
      for (int r = 1; r <= rows; ++r)
        if (source.rowHidden(s, r))
          destination.setRowsHidden(destinationSheet, start + r - 1, start + r - 1, true);
      start += rows + 1;
    }
    if (s == last) break;
  }
}

void CopyPrintSettings(workbook::PageSetup& to, const workbook::PageSetup& from) {
  to.marginBottom = from.marginBottom;
  to.marginTop = from.marginTop;
  to.marginLeft = from.marginLeft;
  to.marginRight = from.marginRight;
  to.switch60 = false;
  to.switch36 = false;
  to.header = from.header;
  to.footer = from.footer;
  to.centerHoriz = from.centerHoriz;
  to.centerVert = from.centerVert;
  to.gridLines = from.gridLines;
  to.blackAndWhite = from.blackAndWhite;
  to.scale = from.scale;
  to.fitToPages = from.fitToPages;
  to.pagesWide = from.pagesWide;
  to.pagesHigh = from.pagesHigh;
  to.landscape = from.landscape;
  to.switch39 = false;
}

void CopyAllSheetsPrintSettings(Book& destination, const Book& source) {
  const int n = std::min(destination.sheetCount(), source.sheetCount());
  for (int s = 1; s <= n; ++s) CopyPrintSettings(destination.pageSetup(s), source.pageSetup(s));
}

}  // namespace tolvane::data
