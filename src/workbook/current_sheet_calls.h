#pragma once
// Calls on a book's current sheet and its selection, by row and column of that sheet: the
// grid-control vocabulary (TextRC, SelectionText, FillDown, PrintHeader, ObjectValue, ...) in
// which the named-cell access and the dialogs' grids read and edit a book as a user would. A thin
// adapter over Book's own interface: it holds the book and keeps no state of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  // 0 empty, 1 number, 2 text, 3 Boolean, 4 error.
  int CellTypeRC(int row, int col) const { return int(book_.cellType(sheet(), row, col)); }
  int LastUsedRow() const { return book_.lastUsedRow(sheet()); }
  int LastUsedCol() const { return book_.lastUsedCol(sheet()); }
  // Texts of a range (flag 0: shown texts; 1: unformatted values).
  std::vector<std::vector<std::string>> GetRangeArray(int sheet, int row1, int col1, int row2,
                                                      int col2, int flag = 0) const;

  // ---- the selection ----
  // Selection text: "B3" or "A1:B9" (relative, no sheet). Setting it to a range or a defined
  // name selects it and makes its sheet current; an undefined name throws.
  std::string SelectionText() const;
  void SelectionText(std::string_view text);
  int SelStartRow() const { return GetSelection().row1; }
  int SelStartCol() const { return GetSelection().col1; }
  int SelEndRow() const { return GetSelection().row2; }
  int SelEndCol() const { return GetSelection().col2; }
  CellRange GetSelection() const { return book_.selection(sheet()); }
  // -1 for a row or column means all of them (SetSelection(-1,-1,-1,-1) selects the sheet).
  void SetSelection(int row1, int col1, int row2, int col2) {
    book_.setSelection(sheet(), row1, col1, row2, col2);
  }
  int ActiveRow() const { return book_.activeRow(sheet()); }
  int ActiveCol() const { return book_.activeCol(sheet()); }

  // ---- editing the selection ----
  void FillDown();
  std::string ClipText() const;          // the selection as TAB/CR LF text
  void ClipText(std::string_view text);  // pasted at the selection's first cell
  void CopySelection() const;            // into the process-wide clipboard of cell blocks
  void CutSelection();
  void PasteToSelection();
  void ClearRange(int kind);  // a ClearKind
  // Borders: read at the selection's first cell, set on the whole selection (Outline: its
  // outer edges only).
  Border GetBorder(BorderEdge edge) const {
    return book_.border(sheet(), SelStartRow(), SelStartCol(), edge);
  }
  void SetBorder(BorderEdge edge, BorderStyle style, std::uint32_t color = 0);
  bool RowHidden(int row) const { return book_.rowHidden(sheet(), row); }
  void SetRowsHidden(int row1, int row2, bool hidden) {
    book_.setRowsHidden(sheet(), row1, row2, hidden);
  }

  // ---- page setup of the current sheet ----
  std::string PrintHeader() const { return page().header; }
  void PrintHeader(std::string t) { page().header = std::move(t); }
  void PrintMarginLeft(double v) { page().marginLeft = v; }
  bool PrintLandscape() const { return page().landscape; }
  void PrintLandscape(bool on) { page().landscape = on; }
  std::string PrintAreaText() const { return page().printArea; }
  void PrintAreaText(std::string t) { page().printArea = std::move(t); }
  void GetPrintScale(double& scale, bool& fitToPages, int& pagesWide, int& pagesHigh) const;
  void SetPrintScale(double scale, bool fitToPages, int pagesWide, int pagesHigh);

  // ---- drop-down objects (ids from 1; 0 = none) ----
  int FirstObjectId() const;
  int NextObjectId(int id) const;
  int ObjectType(int id) const;   // 1 for a drop-down list, 0 when there is no such object
  int ObjectValue(int id) const;  // the selected item, from 1; 0 = none
  void ObjectValue(int id, int selection) { book_.setDropDownSelection(id, selection); }
  std::string GetObjectCellLink(int id) const;               // "Sheet1!$B$3"; "" when not linked
  void SetObjectCellLink(int id, std::string_view refText);  // "" unlinks
  void ObjectToFront(int id);

 private:
  int sheet() const { return book_.currentSheet(); }
  PageSetup& page() { return book_.pageSetup(sheet()); }
  const PageSetup& page() const { return book_.pageSetup(sheet()); }

  Book& book_;
};

}  // namespace tolvane::workbook
