#include "data/workbook_utils.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/messages.h"
#include "workbook/current_sheet_calls.h"
#include "workbook/value.h"

namespace tolvane::data {

using workbook::Book;

void ReadNumericColumn(Book& book, int sheet, int column, std::vector<double>& values) {
  book.setCurrentSheet(sheet);
  const workbook::CurrentSheetCalls calls(book);
  values.clear();
  const int last = calls.LastUsedRow();
  for (int row = 1; row <= last; ++row) {
    double d;
    if (workbook::parseNumberText(calls.TextRC(row, column), d))
      values.push_back(calls.NumberRC(row, column));
  }
  if (values.empty()) values.push_back(0.0);
}

float SumColumn(Book& book, int sheet, int column) {
  const int last = GetLastUsedRowInColumn(book, sheet, column);
  float sum = 0.0f;
  const workbook::CurrentSheetCalls calls(book);
  for (int row = 1; row <= last; ++row) sum += static_cast<float>(calls.NumberRC(row, column));
  return sum;
}

int GetLastUsedRowInColumn(Book& book, int sheet, int column) {
  book.setCurrentSheet(sheet);
  const workbook::CurrentSheetCalls calls(book);
  for (int row = calls.LastUsedRow(); row >= 1; --row)
    if (calls.CellTypeRC(row, column) != 0) return row;
  return 1;
}

std::string GetCellNumberText(Book& book, int row, int column) {
  try {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g",
                  workbook::CurrentSheetCalls(book).NumberRC(row, column));
    return buf;
  } catch (const std::exception&) {
    ui::showError("Invalid location ", "Error");
    return "";
  }
}

std::string GetCellText(Book& book, int row, int column) {
  try {
    return workbook::CurrentSheetCalls(book).TextRC(row, column);
  } catch (const std::exception&) {
    ui::showError("Invalid location ", "Error");
    return "";
  }
}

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

void SelectEntireSheet(Book& book) {
  workbook::CurrentSheetCalls(book).SetSelection(-1, -1, -1, -1);
}

std::string GetSelectionAsText(Book& book, bool flag) {
  try {
    const workbook::CurrentSheetCalls calls(book);
    int r1 = calls.SelStartRow(), c1 = calls.SelStartCol();
    int r2 = calls.SelEndRow(), c2 = calls.SelEndCol();
    // A whole-sheet (or whole-row / whole-column) selection stands for its used cells.
    if (r2 >= workbook::kMaxRows) r2 = std::max(r1, calls.LastUsedRow());
    if (c2 >= workbook::kMaxCols) c2 = std::max(c1, calls.LastUsedCol());
    const int rows = std::max(1, r2 - r1 + 1), cols = std::max(1, c2 - c1 + 1);
    const auto cells = calls.GetRangeArray(book.currentSheet(), r1, c1, r1 + rows - 1,
                                           c1 + cols - 1, flag ? 1 : 0);
    std::string out;
    for (const auto& line : cells) {
      for (size_t c = 0; c < line.size(); ++c) {
        out += line[c];
        out += c + 1 < line.size() ? '\t' : '\r';
      }
    }
    return out;
  } catch (const std::exception&) {
    return "";
  }
}

void CopySheetsToBook(const Book& source, int first, int last, Book& destination,
                      int destinationSheet) {
  if (first == -1 || last == -1) {
    first = 1;
    last = source.sheetCount();
  }
  if (first < 1 || last < 1) {
    ui::messages().show("Invalid sheet range while copying workbook.", "Tolvane",
                        ui::Icon::Exclamation, ui::Buttons::Ok);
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

void CopySheetPrintSettings(Book& destination, const Book& source) {
  CopyPrintSettings(destination.pageSetup(destination.currentSheet()),
                    source.pageSetup(source.currentSheet()));
}

void CopyAllSheetsPrintSettings(Book& destination, Book& source) {
  const int destCurrent = destination.currentSheet();
  const int sourceCurrent = source.currentSheet();
  const int n = std::min(destination.sheetCount(), source.sheetCount());
  for (int s = 1; s <= n; ++s) {
    destination.setCurrentSheet(s);
    source.setCurrentSheet(s);
    CopySheetPrintSettings(destination, source);
  }
  destination.setCurrentSheet(destCurrent);
  source.setCurrentSheet(sourceCurrent);
}

void SelectNextSheet(Book& book) {
  if (book.currentSheet() < book.sheetCount())
    book.setCurrentSheet(book.currentSheet() + 1);
  else
    ui::messages().beep();
}

void SelectPreviousSheet(Book& book) {
  if (book.currentSheet() > 1)
    book.setCurrentSheet(book.currentSheet() - 1);
  else
    ui::messages().beep();
}

int EnableIterationAndRecalc(Book& book, const std::function<void(int, const Book&)>& onError) {
  int code = 0;
  try {
    book.setIteration(true, 100, 0.001);
    book.setCurrentSheet(book.currentSheet());
    book.recalc();
  } catch (const workbook::WorkbookError& e) {
    code = e.code();
  } catch (const std::exception&) {
    code = workbook::kErrBadArgument;
  }
  if (code != 0 && code != workbook::kErrSilent) {
    if (onError)
      onError(code, book);
    else
      ui::showError(workbook::ErrorText(code), "Error");
  }
  return code;
}

}  // namespace tolvane::data
