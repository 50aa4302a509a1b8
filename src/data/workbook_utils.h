#pragma once
// Small utilities over any workbook: the defined name of a cell, stacking the sheets of one book
// into another, copying print settings.

#include <string>

#include "data/error_sink.h"
#include "workbook/book.h"

namespace tolvane::data {

// The single-cell defined name that points at (row, column) of the current sheet, or "". The
// current sheet, selection and active cell are left as they were (the active cell is put on
// (row, column)).
std::string FindDefinedNameAtCell(workbook::Book& book, int row, int column);

// Stacks sheets first..last of `source` (-1 for either: the whole book; step -1 when
// first > last) into `destinationSheet` of `destination`, each block's used rows and columns
// from row 1, one empty row between blocks; an empty sheet adds nothing. The cells carry their
// values (a formula's result, not the formula) and number formats; hidden rows stay hidden. A
// range that cannot be copied is reported to `errors`.
void CopySheetsToBook(const workbook::Book& source, int first, int last,
                      workbook::Book& destination, int destinationSheet, ErrorSink& errors);
// Copies the print settings (margins, header and footer, print options, scale and fit, landscape)
// and turns the print switches 36, 39 and 60 off; the print area stays.
void CopyPrintSettings(workbook::PageSetup& to, const workbook::PageSetup& from);
// The same for every sheet position both books have.
void CopyAllSheetsPrintSettings(workbook::Book& destination, const workbook::Book& source);

}  // namespace tolvane::data
