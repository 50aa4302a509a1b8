#pragma once
// A workbook: sheets of cells holding numbers, texts, Booleans, errors and formulas, with
// defined names, formats, page setup and drop-down objects. Recalculation is automatic: a
// change invalidates what may depend on it (in this book and in the open books that refer to
// it by title), and values are recomputed on demand when read.
//
// Sheets, rows and columns are numbered from 1. Failing calls throw WorkbookError.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "workbook/drop_down.h"
#include "workbook/error.h"
#include "workbook/page_setup.h"
#include "workbook/style.h"
#include "workbook/value.h"

namespace tolvane::workbook {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 256;  // columns A to IV

struct Sheet;       // internal
struct Formula;     // internal
class FormulaPtr;   // internal
class ColumnTexts;  // internal
struct DepGraph;    // internal
class Evaluator;    // internal
class CellBlock;    // copied cells, see copyBlock()

// A rectangle of cells on one sheet (sheet 0 = not resolved / deleted).
struct CellRange {
  int sheet = 0;
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  friend bool operator==(const CellRange&, const CellRange&) = default;
};

// What clearRange() removes. The numbers are the kinds callers pass.
enum class ClearKind : int { Dialog = 0, All = 1, Formats = 2, Values = 3 };

// The surface, one section per concern: life cycle and copies; title and registry; sheets;
// writing cells; reading cells; cell formats; columns and rows; entry rules and protection;
// names; reference texts; editing ranges; each sheet's place; page setup; drop-down objects;
// calculation; change notices. How a book is shown is its view's (src/workbook/view), and the
// grid-control calls on the current sheet are CurrentSheetCalls' (current_sheet_calls.h).
class Book {
 public:
  // ---- life cycle and copies: making, copying and exchanging whole books ----
  // A new book has one empty sheet "Sheet1". It registers under its title when `registered`.
  explicit Book(std::string title = {}, bool registered = true);
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  // A deep copy (cells, formulas, names, formats, page setup, objects, each sheet's place). It is
  // registered under the same title only when `registerCopy` is true.
  std::unique_ptr<Book> clone(bool registerCopy = false) const;
  // Exchanges the whole contents (sheets, cells, names, formats, page setup, objects,
  // calculation settings, title) with `other`; each object keeps its registration. Books that
  // read either one see the change. Used to put a book read from a file in place at once.
  void swapContents(Book& other);

  // ---- title and registry: how other books' formulas find this one ([Title]Sheet!A1) ----
  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  bool registered() const { return registered_; }
  void setRegistered(bool on);

  // ---- sheets: adding, naming and deleting them, and the current one ----
  int sheetCount() const;
  // Appends a sheet; an empty name gives "SheetN" with the first free N. Returns its index.
  int addSheet(const std::string& name = {});
  // Inserts a sheet before `before` (sheetCount()+1 appends). Returns its index.
  int insertSheet(int before, const std::string& name = {});
  // Deletes sheets first..last; references to them become #REF!. At least one sheet remains.
  void deleteSheets(int first, int last);
  const std::string& sheetName(int sheet) const;
  // Renames; formulas that name the sheet follow. Names are unique (case-insensitive).
  void setSheetName(int sheet, const std::string& name);
  int sheetIndex(std::string_view name) const;  // case-insensitive; 0 when none
  int currentSheet() const { return current_; }
  void setCurrentSheet(int sheet);

  // ---- writing cells: constants, formulas and typed entries ----
  void setNumber(int sheet, int row, int col, double number);
  void setText(int sheet, int row, int col, std::string text);
  void setBoolean(int sheet, int row, int col, bool b);
  void setError(int sheet, int row, int col, ErrorCode e);
  void setValue(int sheet, int row, int col, const Value& v);  // a constant; empty clears
  // A formula, with or without the leading '='; throws kErrBadFormula when it does not parse.
  // Sheets it names must exist when it is set (a sheet name that is not there reads as #REF!);
  // defined names and other books are looked up when it is evaluated.
  void setFormula(int sheet, int row, int col, std::string_view text);
  // A typed entry: "=..." is a formula, a number text becomes a number, TRUE/FALSE Booleans,
  // error texts errors, "" clears, anything else is text.
  void setEntry(int sheet, int row, int col, std::string_view entry);
  void clearCell(int sheet, int row, int col);  // contents only; the format stays
  // Constants from (row, col) on, row by row.
  void setRangeValues(int sheet, int row, int col, const std::vector<std::vector<Value>>& v);

  // ---- reading cells: evaluated values, shown texts, entries and the used range ----
  Value value(int sheet, int row, int col) const;              // evaluated
  std::string shownText(int sheet, int row, int col) const;    // formatted by the number format
  std::string formulaText(int sheet, int row, int col) const;  // without '='; "" when none
  std::string entryText(int sheet, int row, int col) const;    // "=..." or the constant
  bool hasFormula(int sheet, int row, int col) const;
  ValueType cellType(int sheet, int row, int col) const;  // type of the (evaluated) value
  int lastUsedRow(int sheet) const;                       // 0 for an empty sheet
  int lastUsedCol(int sheet) const;
  // The shown text appended to `out`; false (nothing appended) when the cell is empty. A
  // number's text is formatted once and kept while its value and format stay the same.
  bool appendShownText(int sheet, int row, int col, std::string& out) const;
  // The same for a cell holding a number; false (nothing appended) for any other cell.
  bool appendShownNumber(int sheet, int row, int col, std::string& out) const;
  // The number a cell holds (evaluated) and its style, read where they stand; false for a cell
  // holding anything else.
  bool numberAt(int sheet, int row, int col, double& number, const Style*& style) const;

  // Values of a rectangle, row by row.
  std::vector<std::vector<Value>> rangeValues(int sheet, int row1, int col1, int row2,
                                              int col2) const;

  // ---- cell formats: styles, number formats, fonts, alignment and borders ----
  const Style& style(int sheet, int row, int col) const;
  void setStyle(int sheet, int row1, int col1, int row2, int col2, const Style& s);
  void modifyStyle(int sheet, int row1, int col1, int row2, int col2,
                   const std::function<void(Style&)>& change);
  const std::string& numberFormat(int sheet, int row, int col) const;
  void setNumberFormat(int sheet, int row1, int col1, int row2, int col2, std::string_view fmt);
  void setFont(int sheet, int row1, int col1, int row2, int col2, const Font& font);
  void setAlignment(int sheet, int row1, int col1, int row2, int col2, HAlign h,
                    VAlign v = VAlign::Bottom);
  // The border on one edge (Left, Top, Right or Bottom) of a cell.
  Border border(int sheet, int row, int col, BorderEdge edge) const;
  void setBorder(int sheet, int row1, int col1, int row2, int col2, BorderEdge edge,
                 const Border& b);

  // ---- columns and rows: widths and hidden rows ----
  double columnWidth(int sheet, int col) const;  // in characters of the default font
  void setColumnWidth(int sheet, int col1, int col2, double width);
  static constexpr double kDefaultColumnWidth = 9.0;
  static constexpr double kMaxColumnWidth = 255.0;  // setColumnWidth refuses wider
  bool rowHidden(int sheet, int row) const;
  int lastHiddenRow(int sheet) const;  // 0 when no row is hidden (for writers)
  void setRowsHidden(int sheet, int row1, int row2, bool hidden);
  bool columnHasWidth(int sheet, int col) const;  // set explicitly (for writers)

  // ---- entry rules and protection: what a user may type where ----
  void setEntryRule(int sheet, int row1, int col1, int row2, int col2, std::string_view rule,
                    std::string_view prompt);
  // Whether a user may type `entry` into the cell: the cell is not locked on a protected
  // sheet, and the entry meets the cell's rule. `prompt` gets the rule's prompt when not.
  bool entryAllowed(int sheet, int row, int col, std::string_view entry,
                    std::string* prompt = nullptr) const;
  bool sheetProtected(int sheet) const;
  void setSheetProtected(int sheet, bool on);

  // ---- names: book-wide, case-insensitive ----
  void defineName(std::string_view name, int sheet, int row1, int col1, int row2 = 0, int col2 = 0);
  // From a reference text such as "Sheet1!$B$87", "$A$1:$B$4" (current sheet) or "'Page 1'!C3".
  void defineName(std::string_view name, std::string_view refText);
  void deleteName(std::string_view name);
  bool hasName(std::string_view name) const;
  CellRange nameRange(std::string_view name) const;  // sheet 0 when undefined or its sheet is gone
  std::string nameRefText(std::string_view name) const;  // "Sheet1!$B$87"; "" when undefined
  int definedNameCount() const;
  std::string definedNameByIndex(int index) const;  // 1-based, in order of definition

  // ---- reference texts: reading and writing "B3", "$A$1:$C$9", "Sheet2!A1" ----
  // Parses "B3", "$A$1:$C$9", "Sheet2!A1", "'Page 1'!C23", "A:A"? (no), or a defined name;
  // the sheet defaults to `sheet`. Throws kErrBadReference / kErrUndefinedName.
  CellRange parseRange(std::string_view text, int sheet) const;
  static std::string columnLetters(int col);  // 1 -> "A", 27 -> "AA"
  static std::string formatRef(int row, int col, bool absolute = false);
  static std::string formatRange(int row1, int col1, int row2, int col2, bool absolute = false);

  // ---- editing ranges: fill, paste, copy and clear ----
  // Copies the first row of the range into the rows below it; relative references follow.
  void fillDown(int sheet, int row1, int col1, int row2, int col2);
  // Pastes TAB-separated, CR/LF-separated text from (row, col): numbers become numbers.
  void pasteText(int sheet, int row, int col, std::string_view text);
  // The shown texts of a range: TAB between cells, CR LF between rows.
  std::string rangeText(int sheet, int row1, int col1, int row2, int col2) const;
  void clearRange(int sheet, int row1, int col1, int row2, int col2, ClearKind kind);
  void clear();  // ClearBook: one empty "Sheet1", no names, objects or settings
  // Copies cells (values, formulas, formats) for pasting here or into another book.
  std::shared_ptr<CellBlock> copyBlock(int sheet, int row1, int col1, int row2, int col2) const;
  // Pastes at (row, col); relative references move with the block. The block is tiled when
  // the target rectangle (rows x cols, 0 = the block's size) is a multiple of it.
  void pasteBlock(int sheet, int row, int col, const CellBlock& block, int rows = 0, int cols = 0);

  // ---- each sheet's place: selection, active cell, top-left visible cell, and its flag ----
  // Kept with the sheet and saved in its file; the grid-control calls work on the selection.
  // A flagged sheet is one of several chosen together (page setup applies to them all).
  CellRange selection(int sheet) const;
  void setSelection(int sheet, int row1, int col1, int row2, int col2);
  int activeRow(int sheet) const;
  int activeCol(int sheet) const;
  void setActiveCell(int sheet, int row, int col);
  int topVisibleRow(int sheet) const;
  int leftVisibleCol(int sheet) const;
  void setTopLeftVisible(int sheet, int row, int col);
  bool sheetFlagged(int sheet) const;
  void setSheetFlagged(int sheet, bool on);

  // ---- page setup: each sheet's printing ----
  PageSetup& pageSetup(int sheet);
  const PageSetup& pageSetup(int sheet) const;

  // ---- drop-down objects: lists linked to a cell ----
  std::vector<DropDown>& dropDowns() { return dropDowns_; }
  const std::vector<DropDown>& dropDowns() const { return dropDowns_; }
  int addDropDown(DropDown d);  // gives it a new id when d.id is 0; returns the id
  DropDown* dropDown(int id);   // nullptr when none
  int dropDownIdByName(std::string_view name) const;  // 0 when none
  // Selects item `selection` (0 = none) and writes it into the linked cell.
  void setDropDownSelection(int id, int selection);

  // ---- calculation: iteration settings and recalculation ----
  // Steps are taken from 1 to kMaxIterationSteps.
  static constexpr int kMaxIterationSteps = 32767;
  void setIteration(bool on, int maxSteps = 100, double maxChange = 0.001);
  bool iteration() const { return iterate_; }
  int iterationSteps() const { return maxSteps_; }
  double iterationMaxChange() const { return maxChange_; }
  // Drops every cached formula result (they are recomputed when read).
  void recalcNeeded() const;
  // Recalculates every formula cell of the book.
  void recalc();

  // ---- change notices: for views and other watchers of the book ----
  // Incremented by every change of the book's contents; views use it to know when to repaint.
  std::uint64_t changeCount() const { return changes_; }
  // Changes whenever formula results may have changed as a whole: a book this one reads changed
  // (which changeCount does not count), the book was recalculated or a title now resolves
  // elsewhere. What a view measured of the shown texts holds while both numbers stay.
  std::uint32_t resultsEpoch() const { return epoch_; }
  // Called after every change of contents, formats or structure (not for view state).
  // Returns an id for removeListener().
  int addListener(std::function<void(const Book&)> listener);
  void removeListener(int id);

 private:
  friend class Evaluator;
  friend class CellBlock;
  // Throw kErrBadArgument for a sheet or cell that is not there; the checks are inline, as
  // every cell read makes them.
  Sheet& sheetRef(int sheet) const {
    if (sheet < 1 || sheet > static_cast<int>(sheets_.size())) noSheet(sheet);
    return *sheets_[sheet - 1];
  }
  void checkCell(int row, int col) const {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols) noCell(row, col);
  }
  [[noreturn]] static void noSheet(int sheet);
  [[noreturn]] static void noCell(int row, int col);
  void changed();  // contents changed: invalidate caches here and in dependent books
  void notify();   // formats changed: listeners only
  int sheetIndexById(std::uint32_t id) const;
  bool appendShown(int sheet, int row, int col, std::string& out, bool numbersOnly) const;

  struct Name {
    std::string name;  // as defined
    std::uint32_t sheetId = 0;
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  };
  const Name* findName(std::string_view name) const;
  FormulaPtr internFormula(FormulaPtr f);
  // The shared tree of a formula text for the cell (row, col); empty (and `error` set) when
  // the text does not parse.
  FormulaPtr formulaFromText(std::string_view text, int row, int col, std::string* error);
  void placeFormula(Sheet& s, int row, int col, FormulaPtr f);
  void putEntry(Sheet& s, int row, int col, std::string_view entry);  // no change notice
  // Dependency tracking (deps.cpp). While the graph exists, cell writes mark only their
  // dependents stale; without it (before the first evaluation) a write makes everything stale.
  // An evaluation only asks for the graph (graphWanted_): it is built at the first write after
  // it, so a book calculated and never edited (a report) never builds one.
  void ensureGraph() const;
  bool haveGraph() const;  // builds the graph when wanted and missing
  // The edges of the cells of rows row0..row1 of one column, which all hold `f`.
  void addEdges(const Sheet& s, int row0, int row1, int col, const Formula& f) const;
  void afterWrite(Sheet& s, int row, int col);  // a cell's contents were replaced
  void finishWrites();                          // after one or more afterWrite calls
  // afterWrite and finishWrites for one cell. Before the graph is built (a book being filled),
  // with no book reading this one and no listener, that only makes every result stale.
  void wroteOne(Sheet& s, int row, int col) {
    if (graph_ || graphWanted_ || !dependents_.empty() || !listeners_.empty()) {
      afterWrite(s, row, col);
      finishWrites();
      return;
    }
    if (++epoch_ == 0) epoch_ = 1;
    ++changes_;
  }
  void touch(std::uint64_t key) const;  // marks what depends on the cell stale
  void nameChanged(std::string_view name);
  std::uint32_t styleIndex(const Style& s);

  std::string title_;
  bool registered_ = false;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::uint32_t nextSheetId_ = 1;
  int current_ = 1;
  std::vector<Name> names_;
  std::vector<Style> styles_;  // styles_[0] is the default
  std::vector<DropDown> dropDowns_;
  bool iterate_ = false;
  int maxSteps_ = 100;
  double maxChange_ = 0.001;
  std::uint64_t changes_ = 0;
  // Formula caches are valid while a cell's stamp equals epoch_.
  mutable std::uint32_t epoch_ = 1;
  mutable std::vector<Book*> dependents_;  // books whose formulas read this one
  std::uint64_t serial_;                   // unique per live book, for same-book paste
  std::vector<std::pair<int, std::function<void(const Book&)>>> listeners_;
  mutable std::unique_ptr<DepGraph> graph_;
  mutable bool graphWanted_ = false;
  int nextListener_ = 1;
  // Changes when names or sheets change; values are unique across all books, so resolution
  // caches keyed by (book, structGen_) never confuse two books.
  std::uint64_t structGen_ = 0;
  void structureChanged();
  std::unordered_map<std::string, size_t> nameIndex_;  // lower-case name -> names_ index
  // Trees by formulaHash, so equal formulas written into many cells share one tree. Trees no
  // cell holds any more are dropped when the pool has grown to twice what was live.
  std::unordered_multimap<std::size_t, FormulaPtr> formulaPool_;
  std::size_t formulaPoolLimit_ = 256;
  // Trees by relativeTextKey, valid while structGen_ equals textPoolGen_.
  std::unordered_map<std::string, FormulaPtr> textPool_;
  std::uint64_t textPoolGen_ = 0;
  std::unique_ptr<ColumnTexts> columnTexts_;  // made at the first formula text
};

// The in-memory clipboard of cell blocks (CurrentSheetCalls::CopySelection / PasteToSelection).
std::shared_ptr<CellBlock>& clipboardBlock();

}  // namespace tolvane::workbook
