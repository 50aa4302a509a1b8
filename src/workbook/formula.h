#pragma once
// Parsed formulas. A formula is stored relative to the cell that holds it (row and column
// offsets unless the reference is absolute), so the copies of a filled-down formula share one
// immutable tree. Sheets are referred to by their stable id inside the book (0 = the sheet of
// the cell), so renaming a sheet needs no change and a deleted sheet reads as #REF!.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workbook/value.h"

namespace tolvane::workbook {

class Book;

namespace eval {
// A tree compiled to a flat program for the evaluator's fast path (fast/compiled.cpp).
struct Program;
struct ProgramDeleter {
  void operator()(Program* p) const;
};
}  // namespace eval

enum class NodeKind : std::uint8_t {
  Number,
  Text,
  Boolean,
  Error,
  Ref,     // a cell or a range on a sheet of this book
  Name,    // a defined name of this book
  ExtRef,  // [Title]Sheet!A1 or [Title]Sheet!Name, resolved through the registry
  Unary,   // op: '-', '+', '%'
  Binary,  // op: see BinOp
  Func,
  Missing,  // an omitted argument: IF(A1,,2)
  Paren,    // parentheses as written (kept so the text reads back as typed)
};

enum class BinOp : std::uint8_t { Add, Sub, Mul, Div, Pow, Concat, Eq, Ne, Lt, Le, Gt, Ge, Range };

enum class FuncId : std::uint16_t {
  Unknown,
  If,
  And,
  Or,
  Not,
  Choose,
  Index,
  Match,
  VLookup,
  HLookup,
  Abs,
  Sign,
  Ln,
  Log,
  Log10,
  Exp,
  Sqrt,
  Round,
  RoundUp,
  RoundDown,
  Int,
  Trunc,
  Mod,
  Power,
  Pi,
  Max,
  Min,
  Sum,
  Average,
  Count,
  CountA,
  IsNumber,
  IsNA,
  IsText,
  IsError,
  IsBlank,
  IsLogical,
  Code,
  Char,
  Concatenate,
  Len,
  Left,
  Right,
  Mid,
  Upper,
  Lower,
  Trim,
  ValueFn,
  Text,
  Now,
  Today,
  True,
  False,
  NA,
  IfError,
  Sin,
  Cos,
  Tan,
  Atan,
  Asin,
  Acos,
  Atan2,
  Degrees,
  Radians,
  Exact,
};

// One corner of a reference: absolute, or an offset from the formula's cell.
struct RefPart {
  int row = 0, col = 0;
  bool rowAbs = false, colAbs = false;
  int absRow(int anchorRow) const { return rowAbs ? row : anchorRow + row; }
  int absCol(int anchorCol) const { return colAbs ? col : anchorCol + col; }
};

// What a Name or ExtRef node names beyond its text, and where it was last found: the book
// and sheet of an ExtRef, and the resolution cache (the registry's and the target book's
// generation). Kept apart from Node, as most nodes are cells, numbers and operators.
struct NodeLink {
  std::string book, sheet;  // ExtRef: title and sheet name ("" when none)
  mutable Book* cacheBook = nullptr;
  mutable std::uint64_t cacheGen = 0;
  mutable std::uint64_t cacheBookGen = 0;
  mutable int cacheSheet = 0;
  mutable int cacheRow1 = 0, cacheCol1 = 0, cacheRow2 = 0, cacheCol2 = 0;
  mutable bool cacheIsName = false;
};

struct Node {
  NodeKind kind = NodeKind::Number;
  std::uint8_t op = 0;   // BinOp for Binary (the first), the char for Unary, ErrorCode for Error
  bool isRange = false;  // Ref / ExtRef: two corners
  bool bad = false;      // Ref: a reference that is no longer valid (#REF!)
  FuncId func{};
  std::uint32_t sheetId = 0;  // Ref: 0 = own sheet
  double number = 0;
  std::string text;  // Text; Name (as written); ExtRef: name part or ""; Binary: its operators
  RefPart a, b;      // Ref / ExtRef corners
  std::vector<std::unique_ptr<Node>> args;
  std::unique_ptr<NodeLink> link;  // Name and ExtRef nodes only
};

// The operator joining operands i and i + 1 of a Binary node. A run of operators of one
// precedence is one node with an operand each (left to right); its operators are then kept as
// bytes in `text`, the first also in `op`.
inline std::uint8_t BinaryOpAt(const Node& n, size_t i) {
  return n.text.empty() ? n.op : static_cast<std::uint8_t>(n.text[i]);
}

struct Formula {
  std::unique_ptr<Node> root;
  bool volatileFn = false;  // uses NOW()
  // The tree's Ref and Name nodes, gathered when it is parsed: every cell that shares the
  // tree reads them here instead of walking it (the dependency graph).
  std::vector<const Node*> refs;
  // The FormulaPtrs that hold it. Books and their trees are used from one thread (the program
  // starts no other), so the count is a plain one: written per cell, it is on the build's path.
  mutable std::uint32_t uses = 0;
  // The tree compiled for the fast path, made at its first evaluation and shared like the
  // tree (null when it was not compiled, see programTried).
  mutable std::unique_ptr<eval::Program, eval::ProgramDeleter> program;
  mutable bool programTried = false;
};

// A counted reference to an immutable formula tree: every cell that shares the tree holds
// one. Half the size of a shared_ptr, which matters as each cell holds one.
class FormulaPtr {
 public:
  FormulaPtr() = default;
  explicit FormulaPtr(const Formula* f) : p_(f) {
    if (p_) ++p_->uses;
  }
  FormulaPtr(const FormulaPtr& o) : FormulaPtr(o.p_) {}
  FormulaPtr(FormulaPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  FormulaPtr& operator=(FormulaPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~FormulaPtr() { reset(); }
  void reset() {
    if (p_ && --p_->uses == 0) destroy(p_);
    p_ = nullptr;
  }
  const Formula* get() const { return p_; }
  const Formula& operator*() const { return *p_; }
  const Formula* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  std::uint32_t useCount() const { return p_ ? p_->uses : 0; }

 private:
  static void destroy(const Formula* f);  // out of line: the rest is inlined where it is used
  const Formula* p_ = nullptr;
};

// Parses `text` (leading '=' optional) for the cell (sheet, row, col) of `book`. Sheet names
// are resolved against `book`; an unknown sheet gives a #REF! reference. Returns nullptr and
// sets `error` when the text does not parse.
FormulaPtr parseFormula(const Book& book, std::string_view text, int row, int col,
                        std::string* error = nullptr);

// The formula's text (without '=') as seen from the cell (row, col) of `book`.
std::string formulaToText(const Book& book, const Formula& f, int row, int col);

// A key for `text` written in the cell (row, col) that two texts share only when they parse
// into the same relative tree: the text with every cell address in it replaced by its
// relative form ("=B3*2" in C3 and "=B4*2" in C4 share one). False when the text holds
// anything the scan cannot be sure of (a cell-like sheet or function name, an unclosed quote):
// such a text is simply parsed.
//
// `rows`, when given, receives where the text's relative rows stand (see ColumnTexts).
struct RelativeRows {
  static constexpr int kMax = 16;
  struct Run {
    std::uint16_t at = 0;      // the row's first digit in the text
    std::uint16_t digits = 0;  // how many digits it has
    std::int32_t offset = 0;   // its row less the cell's row
  };
  int count = 0;  // more than kMax when the text holds more relative rows than are kept
  std::array<Run, kMax> runs;
};
bool relativeTextKey(std::string_view text, int row, int col, std::string& key,
                     RelativeRows* rows = nullptr);

// The last keyed formula text written in each column, with its tree. A table written
// row by row repeats a column's text with only its relative rows moved on: such a text is
// recognised by comparing it with the last one, without scanning it again.
class ColumnTexts {
 public:
  // The tree of the last text of column `col` when `text` in (row, col) has the same
  // relativeTextKey (a null FormulaPtr otherwise). `gen` is the book's structure generation,
  // which must not have changed since the tree was kept.
  FormulaPtr find(std::string_view text, int row, int col, std::uint64_t gen) const;
  void keep(std::string_view text, int col, std::uint64_t gen, const RelativeRows& rows,
            const FormulaPtr& f);

 private:
  struct Slot {
    int col = 0;  // 0 while empty
    std::uint64_t gen = 0;
    std::string text;        // 8 bytes at least
    std::string same;        // per byte of text: 0xFF where the next text must have the same byte
    struct Row {             // a relative row's digits, read as 8 bytes
      std::uint64_t digits;  // the digits' bytes of the 8
      std::uint64_t zeros;   // '0' in each byte before them
      std::uint32_t from;    // where the 8 start
      std::uint32_t shift;   // moves the digits to the end of the 8
      std::int32_t offset;   // the row less the cell's row
    };
    std::vector<Row> rows;
    FormulaPtr formula;
  };
  std::vector<Slot> slots_;  // by column, up to the last column a text was kept for
};

// A hash of the relative tree, and whether two trees are equal (equal trees hash equal): the
// book shares equal trees.
std::size_t formulaHash(const Formula& f);
bool sameFormula(const Formula& a, const Formula& b);

// The function table.
struct FuncInfo {
  const char* name;
  FuncId id;
  int minArgs, maxArgs;  // maxArgs -1 = any
};
const FuncInfo* findFunction(std::string_view upperName);
const FuncInfo& functionInfo(FuncId id);

// Sheet names in formulas: quoted when they are not plain words.
std::string quoteSheetName(std::string_view name);
// "$B$3" -> row 3, column 2. False when the text is not a cell address.
bool parseCellAddress(std::string_view text, int& row, int& col, bool& rowAbs, bool& colAbs);

}  // namespace tolvane::workbook
