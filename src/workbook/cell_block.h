#pragma once
// A copied rectangle of cells, for pasting into the same or another book.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workbook/formula.h"
#include "workbook/style.h"
#include "workbook/value.h"

namespace tolvane::workbook {

class CellBlock {
 public:
  struct Item {
    Value value;
    FormulaPtr formula;       // valid in the source book
    std::string formulaText;  // as seen from the source cell
    Style style;
  };
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  const Item& at(int r, int c) const { return items_[static_cast<size_t>(r * cols_ + c)]; }

 private:
  friend class Book;
  int rows_ = 0, cols_ = 0;
  int srcRow_ = 1, srcCol_ = 1;
  std::uint64_t bookSerial_ = 0;
  std::vector<Item> items_;
};

}  // namespace tolvane::workbook
