#pragma once
// Calls on a book's current sheet and its selection, by row and column of that sheet: the
// grid-control vocabulary (TextRC, SelectionText, FillDown, CutSelection, ...) in which the
// named-cell access and the dialogs' grids read and edit a book as a user would. A thin adapter
// over Book's own interface: it holds the book and keeps no state of its own.

#include <string>
#include <string_view>

#include "workbook/book.h"

namespace tolvane::workbook {

// A cell's value read as a number: a number as it is, TRUE 1 and FALSE 0, a number text read;
// anything else 0.
double NumberSRC(const Book& book, int sheet, int row, int col);

class CurrentSheetCalls {
 public:
  explicit CurrentSheetCalls(Book& book) : book_(book) {}

  // ---- cells of the current sheet ----
  std::string TextRC(int row, int col) const { return book_.shownText(sheet(), row, col); }
  void TextRC(int row, int col, const std::string& text) { book_.setText(sheet(), row, col, text); }
  double NumberRC(int row, int col) const { return NumberSRC(book_, sheet(), row, col); }
  void NumberRC(int row, int col, double n) { book_.setNumber(sheet(), row, col, n); }

  // ---- the selection ----
  // Setting the selection text to a range ("B3", "A1:B9", "Sheet2!C5") or a defined name
  // selects it and makes its sheet current; an undefined name throws.
  void SelectionText(std::string_view text);
  int SelStartRow() const { return GetSelection().row1; }
  int SelStartCol() const { return GetSelection().col1; }
  CellRange GetSelection() const { return book_.selection(sheet()); }

  // ---- editing the selection ----
  void FillDown();
  void CopySelection() const;  // into the process-wide clipboard of cell blocks
  void CutSelection();
  void PasteToSelection();
  void ClearRange(int kind);  // a ClearKind

 private:
  int sheet() const { return book_.currentSheet(); }

  Book& book_;
};

}  // namespace tolvane::workbook
