#pragma once
// Internal storage of a sheet: dense columns of cells.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "workbook/book.h"
#include "workbook/formula.h"
#include "workbook/page_setup.h"
#include "workbook/value.h"

namespace tolvane::workbook {

// Kept small: a sheet holds one per row of every used column (32 bytes with a 16-byte Value).
struct Cell {
  Value value;                   // the constant, or the formula's last result
  FormulaPtr formula;            // shared by the copies of a filled formula
  std::uint32_t stamp = 0;       // the result is current when it equals the epoch
  std::uint32_t style : 31 = 0;  // index into the book's style table
  std::uint32_t busy : 1 = 0;    // on the evaluation stack
  bool used() const { return !value.isEmpty() || formula || style != 0; }
  bool hasContent() const { return !value.isEmpty() || formula; }
};
static_assert(sizeof(Cell) == 32, "a cell stays small: the sheets hold one per used row");

// The shown text of a number cell, kept from its last formatting for the next read (a report's
// column widths, its export and its pages read each number's text): valid while the cell holds
// the same number, bit for bit, under the same style. A style of the book's table is never
// changed in place (a changed format is a new entry), so the index names one format for as long
// as the sheet lives.
struct ShownNumber {
  static constexpr std::uint8_t kNone = 0xFF;
  double number = 0;
  std::uint32_t style = 0;
  std::uint8_t size = kNone;  // kNone: nothing kept
  char text[19];
};
static_assert(sizeof(ShownNumber) == 32, "one kept text takes as much as its cell");

struct SheetView {
  int row1 = 1, col1 = 1, row2 = 1, col2 = 1;
  int activeRow = 1, activeCol = 1;
  int topRow = 1, leftCol = 1;
};

// Whether `v` holds an element at `index` (not negative). Compared in bytes: a vector's size
// divides by its element's size, and an empty vector's storage is no array to point into.
template <class T>
inline bool holds(const std::vector<T>& v, std::size_t index) {
  const auto bytes =
      static_cast<std::size_t>(reinterpret_cast<const char*>(std::to_address(v.end())) -
                               reinterpret_cast<const char*>(v.data()));
  return index * sizeof(T) < bytes;
}

struct Sheet {
  std::uint32_t id = 0;
  std::string name;
  std::vector<std::vector<Cell>> cols;  // cols[col - 1][row - 1]
  std::vector<double> widths;           // per column; 0 = default
  std::vector<char> hidden;             // per row
  PageSetup page;
  SheetView view;
  std::vector<std::vector<ShownNumber>> shown;  // shown[col - 1][row - 1], grown as read
  bool flagged = false;
  bool protectedCells = false;

  Cell* find(int row, int col) {
    if (col < 1 || col > kMaxCols || !holds(cols, col - 1)) return nullptr;
    auto& c = cols[col - 1];
    if (row < 1 || row > kMaxRows || !holds(c, row - 1)) return nullptr;
    return c.data() + (row - 1);
  }
  const Cell* find(int row, int col) const { return const_cast<Sheet*>(this)->find(row, col); }
  // The kept text of a stored cell's number (a cell of `cols`).
  ShownNumber& shownAt(int row, int col) {
    if (static_cast<size_t>(col) > shown.size()) shown.resize(static_cast<size_t>(col));
    auto& c = shown[static_cast<size_t>(col - 1)];
    // As long as the column at once: its cells are mostly read one after another.
    if (static_cast<size_t>(row) > c.size())
      c.resize(std::max(static_cast<size_t>(row), cols[static_cast<size_t>(col - 1)].size()));
    return c[static_cast<size_t>(row - 1)];
  }
  Cell& at(int row, int col) {
    if (static_cast<size_t>(col) > cols.size()) cols.resize(col);
    auto& c = cols[col - 1];
    if (static_cast<size_t>(row) > c.size()) {
      if (c.capacity() < static_cast<size_t>(row))
        c.reserve(std::max<size_t>(row, c.capacity() * 2));
      if (static_cast<size_t>(row) == c.size() + 1)
        return c.emplace_back();  // the next row, as a table written row by row asks for
      c.resize(row);
    }
    return c[row - 1];
  }
};

// Static dependencies of a book's formulas, for marking only what a change can affect. A
// precedent cell maps to the formula cells that name it (directly or through a defined
// name); ranges are kept per column. Edges are only added (a replaced formula leaves its old
// edges, which at worst mark a cell stale that did not need it). References to other books
// are tracked per book instead: a change there makes every result here stale.
//
// The build from all formulas at once keeps the dependents of every cell that existed then
// in one array, ordered by sheet, column and row, and a start per cell (no map node or list
// per precedent). Edges added later, and precedents outside those cells, go to `cells`.
struct DepGraph {
  struct RangeDep {
    int row1, row2;
    std::uint64_t dependent;
  };
  // How the build walks the formulas: counting each built cell's dependents, then placing
  // them; afterwards single edges are added to `cells`.
  enum class Pass : std::uint8_t { Count, Fill, Add };
  struct BuiltSheet {
    std::uint32_t id = 0;
    std::vector<std::uint32_t> colStart;  // the slot of each column's row 1; then the end
  };
  Pass pass = Pass::Add;
  std::vector<BuiltSheet> built;
  std::vector<std::uint32_t> first;  // slot i's dependents: dependents[first[i], first[i + 1])
  std::vector<std::uint64_t> dependents;
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> cells;
  std::unordered_map<std::uint64_t, std::vector<RangeDep>> columns;   // key(sheet, 0, col)
  std::unordered_map<std::string, std::vector<std::uint64_t>> names;  // lower-case name
  std::vector<std::uint64_t> volatiles;
  // Edges are never removed one by one: when many more have been added than the graph had
  // when it was built, it is dropped and built again from the formulas as they are.
  std::size_t edges = 0;
  std::size_t builtEdges = 0;
  static std::uint64_t key(std::uint32_t sheetId, int row, int col) {
    return (std::uint64_t(sheetId) << 32) | (std::uint64_t(row) << 9) | std::uint64_t(col);
  }
  // The slot of a cell that existed when the graph was built; -1 for any other.
  std::int64_t slot(std::uint32_t sheetId, int row, int col) const {
    const BuiltSheet* b = lastBuilt < built.size() ? &built[lastBuilt] : nullptr;
    if (!b || b->id != sheetId) {  // mostly the sheet of the last lookup
      b = nullptr;
      for (std::size_t i = 0; i < built.size(); ++i)
        if (built[i].id == sheetId) {
          b = &built[i];
          lastBuilt = i;
          break;
        }
      if (!b) return -1;
    }
    if (col < 1 || static_cast<std::size_t>(col) >= b->colStart.size()) return -1;
    const std::uint32_t begin = b->colStart[col - 1], end = b->colStart[col];
    if (row < 1 || static_cast<std::uint32_t>(row) > end - begin) return -1;
    return std::int64_t{begin} + row - 1;
  }
  // The rows a built column held (0 for any other column).
  std::int64_t colRows(std::uint32_t sheetId, int col) const {
    const std::int64_t first = slot(sheetId, 1, col);
    if (first < 0) return 0;
    return std::int64_t{built[lastBuilt].colStart[col]} - first;
  }
  mutable std::size_t lastBuilt = 0;
};

// Evaluation entry points (eval.cpp).
class Evaluator {
 public:
  // Evaluates every formula cell of the book.
  static void recalcAll(Book& book);
  static Sheet& sheetOf(const Book& b, int index) { return *b.sheets_[index - 1]; }
  static std::uint32_t epoch(const Book& b) { return b.epoch_; }
  static bool iterate(const Book& b) { return b.iterate_; }
  static int sheetCount(const Book& b) { return static_cast<int>(b.sheets_.size()); }
  static int sheetIndexById(const Book& b, std::uint32_t id) { return b.sheetIndexById(id); }
  static const std::string* sheetNameById(const Book& b, std::uint32_t id) {
    int i = b.sheetIndexById(id);
    return i ? &b.sheets_[i - 1]->name : nullptr;
  }
  static std::uint64_t structure(const Book& b) { return b.structGen_; }
  // The range a defined name refers to (sheet 0 when its sheet is gone); false when undefined.
  static bool resolveName(const Book& b, std::string_view name, CellRange& out);
  static void addDependent(const Book& target, const Book& reader);
  // The common case of addDependent's test: the reader was the last one added.
  static bool isDependent(const Book& target, const Book& reader) {
    return !target.dependents_.empty() && target.dependents_.back() == &reader;
  }
  static void wantGraph(const Book& b) { b.graphWanted_ = true; }
};

}  // namespace tolvane::workbook
