/*
 * Keeps a workbook's sheets, defined names, style table, drop-downs and formula pools, and carries
 * out cell writes, shown-text reads, range styling, names and reference text. A write checks the
 * sheet and cell, updates the Cell, then calls wroteOne, or afterWrite for each cell followed by
 * one finishWrites. Structural edits (sheets, names) call structureChanged, which gives the book a
 * new generation that the name and text caches are checked against, and then changed(). changed()
 * bumps the epoch of this book and of every book that reads it, then tells listeners. A formula's
 * result counts as current only while its cell's stamp equals the book's epoch, so readers send
 * stale formulas through value(); text formulas are shared through a column cache, a text pool and
 * a hash pool of interned formulas.
 */
#include "workbook/book.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "workbook/cell_block.h"
#include "workbook/formula.h"
#include "workbook/cell_number_format.h"
#include "workbook/registry.h"
#include "workbook/sheet.h"
#include "workbook/text_case.h"

namespace tolvane::workbook {

namespace {

// Serials start at 1 and rise by one for each book made in the process; swapContents later
// exchanges them between two books.
std::uint64_t nextSerial() {
  static std::uint64_t s = 0;
  return ++s;
}

// Normalises a range in place: a zero end row or column means the start one, so (3,2,0,0) becomes
// (3,2,3,2), and reversed corners are swapped, so (5,4,2,1) becomes (2,1,5,4). Bounds are checked
// only after normalising, and a failure throws kErrBadArgument.
void checkRange(int& r1, int& c1, int& r2, int& c2) {
  if (r2 == 0) r2 = r1;
  if (c2 == 0) c2 = c1;
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (r1 < 1 || c1 < 1 || r2 > kMaxRows || c2 > kMaxCols)
    throw WorkbookError(kErrBadArgument, "range out of bounds");
}

// A name is 1 to 255 bytes and starts with a letter, '_', '\' or a byte of 0x80 and up; later
// bytes may also be digits, '.' or '?'. The casts to unsigned char keep isalpha and isalnum
// defined for those high bytes.
bool validName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  unsigned char c0 = static_cast<unsigned char>(name[0]);
  if (!(std::isalpha(c0) || c0 == '_' || c0 == '\\' || c0 >= 0x80)) return false;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!(std::isalnum(c) || c == '_' || c == '.' || c == '\\' || c == '?' || c >= 0x80))
      return false;
  }
  // Only whether the name parses as a cell address matters, so "A1" is refused; the parsed row,
  // column and absolute flags are thrown away.
  int r, c;
  bool a, b;
  if (parseCellAddress(name, r, c, a, b)) return false;
  // TRUE and FALSE are refused in any letter case, since ieq compares without case.
  if (ieq(name, "TRUE") || ieq(name, "FALSE")) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

Book::Book(std::string title, bool registered) : title_(std::move(title)), serial_(nextSerial()) {
  // Style index 0 is the default: style() returns it for cells that do not exist, and every new
  // cell starts on it.
  styles_.emplace_back();
  structureChanged();
  auto s = std::make_unique<Sheet>();
  s->id = nextSheetId_++;
  s->name = "Sheet1";
  sheets_.push_back(std::move(s));
  // Every book is reported to the registry, but it joins the registered list only when asked.
  BookRegistry::instance().bookCreated(this);
  if (registered) setRegistered(true);
}

// The graph goes first. Then this book is removed from every other book's reader list, so a later
// recalcNeeded there never walks to it.
Book::~Book() {
  graph_.reset();
  for (Book* b : BookRegistry::instance().allBooks())
    if (b != this) std::erase(b->dependents_, this);
  BookRegistry::instance().bookDestroyed(this);
}

std::unique_ptr<Book> Book::clone(bool registerCopy) const {
  // The copy starts unregistered with its own serial and a Sheet1 of its own, which is dropped so
  // only the copied sheets remain.
  auto b = std::make_unique<Book>(title_, false);
  b->sheets_.clear();
  for (const auto& s : sheets_) {
    auto c = std::make_unique<Sheet>(*s);
    for (auto& col : c->cols)
      for (auto& cell : col) {
        // A zero stamp makes each copied formula result stale, so the copy evaluates on its first
        // read; busy is reset as well.
        cell.stamp = 0;
        cell.busy = 0;
      }
    b->sheets_.push_back(std::move(c));
  }
  // The sheet id counter is copied, so sheets added to the copy never reuse an id held by a copied
  // sheet or by its formulas.
  b->nextSheetId_ = nextSheetId_;
  b->current_ = current_;
  b->names_ = names_;
  b->nameIndex_ = nameIndex_;
  b->styles_ = styles_;
  b->dropDowns_ = dropDowns_;
  b->iterate_ = iterate_;
  b->maxSteps_ = maxSteps_;
  b->maxChange_ = maxChange_;
  b->formulaPool_ = formulaPool_;
  // The copy gets its own generation. It has no dependency graph, listeners or readers of its own
  // yet.
  b->structureChanged();
  // It reads the same books this one reads.
  for (Book* other : BookRegistry::instance().allBooks())
    if (std::find(other->dependents_.begin(), other->dependents_.end(), this) !=
        other->dependents_.end())
      other->dependents_.push_back(b.get());
  if (registerCopy) b->setRegistered(true);
  return b;
}

// Exchanges contents while each book keeps its identity: listeners, reader lists and registration
// stay put. The text caches also stay, but they are keyed by the generation that structureChanged
// renews below, so their entries no longer match.
void Book::swapContents(Book& other) {
  if (&other == this) return;
  std::swap(sheets_, other.sheets_);
  std::swap(nextSheetId_, other.nextSheetId_);
  std::swap(current_, other.current_);
  std::swap(names_, other.names_);
  std::swap(nameIndex_, other.nameIndex_);
  std::swap(styles_, other.styles_);
  std::swap(dropDowns_, other.dropDowns_);
  std::swap(formulaPool_, other.formulaPool_);
  std::swap(iterate_, other.iterate_);
  // The serial names the sheet ids a copied block's formulas hold: it goes with the sheets.
  std::swap(serial_, other.serial_);
  std::swap(maxSteps_, other.maxSteps_);
  std::swap(maxChange_, other.maxChange_);
  // The dependency graphs describe the cells that moved: build them again when needed.
  graph_.reset();
  other.graph_.reset();
  graphWanted_ = other.graphWanted_ = false;
  // Results cached under the other book's epoch mean nothing here. A stamp is never above the
  // epoch of the book it was taken in, so both books moving past the larger epoch (changed(),
  // below, takes the step) leaves every moved result stale without visiting the cells: a
  // report built again would otherwise write into every cell of the report it replaces. Near
  // the end of the epochs' range the stamps are cleared one by one.
  const std::uint32_t past = std::max(epoch_, other.epoch_);
  // For example, epochs 10 and 25 both become 25, and changed() then lifts each to at least 26,
  // above every stamp that moved.
  if (past < 0xFFFF0000u) {
    epoch_ = other.epoch_ = past;
  } else {
    for (Book* b : {this, &other})
      for (auto& s : b->sheets_)
        for (auto& col : s->cols)
          for (auto& cell : col) cell.stamp = 0;
  }
  // Titles are exchanged through setTitle so the registry hears of both; a copy is taken first
  // because setTitle moves its argument.
  std::string title = title_;
  setTitle(other.title_);
  other.setTitle(std::move(title));
  // Name resolutions cached for either book are stale.
  structureChanged();
  other.structureChanged();
  changed();
  other.changed();
}

// An unchanged title returns early, so the registry hears only of real changes.
void Book::setTitle(std::string title) {
  if (title == title_) return;
  title_ = std::move(title);
  BookRegistry::instance().titleChanged(this);
}

// Turning registration on or off twice does nothing the second time, so the registry never sees a
// duplicate add or remove.
void Book::setRegistered(bool on) {
  if (on == registered_) return;
  registered_ = on;
  if (on)
    BookRegistry::instance().add(this);
  else
    BookRegistry::instance().remove(this);
}

// ---------------------------------------------------------------- invalidation

void Book::recalcNeeded() const {
  // Epochs skip 0 when they wrap. Stamps are cleared to 0, so a cleared stamp stays below a bumped
  // epoch.
  if (dependents_.empty()) {
    if (++epoch_ == 0) epoch_ = 1;
    return;
  }
  // Bump this book and every book that reads it, transitively.
  std::vector<const Book*> todo{this};
  // The seen list makes each book bump once, even when books read each other or a book reads
  // itself, so the walk always ends.
  std::vector<const Book*> seen;
  while (!todo.empty()) {
    const Book* b = todo.back();
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
    seen.push_back(b);
    ++b->epoch_;
    if (b->epoch_ == 0) b->epoch_ = 1;
    for (Book* d : b->dependents_) todo.push_back(d);
  }
}

void Book::changed() {
  // The epoch goes up before listeners run, so any value they read is evaluated afresh.
  recalcNeeded();
  notify();
}

void Book::notify() {
  // The change count rises even when no one listens.
  ++changes_;
  if (listeners_.empty()) return;
  // A listener may add or remove listeners: those registered when the change happened (and
  // not removed since) are told, each through a copy that survives its own removal.
  std::vector<int> ids;
  // Listener ids are snapshotted first: one added during the calls is not called this time, and a
  // removed one is skipped because its id no longer resolves.
  ids.reserve(listeners_.size());
  for (const auto& l : listeners_) ids.push_back(l.first);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const auto& l) { return l.first == id; });
    if (it == listeners_.end()) continue;
    // The copy keeps the running function alive if the listener removes itself.
    auto listener = it->second;
    listener(*this);
  }
}

void Book::structureChanged() {
  // The counter is shared by all books, so no two books ever hold the same generation; after
  // swapContents, a cache keyed by an old generation cannot match.
  static std::uint64_t counter = 0;
  structGen_ = ++counter;
  BookRegistry::resolutionsChanged();
}

int Book::addListener(std::function<void(const Book&)> listener) {
  // Ids rise from nextListener_ and are what removeListener takes.
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Book::removeListener(int id) {
  // An unknown id removes nothing.
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Evaluator::addDependent(const Book& target, const Book& reader) {
  // A book that reads itself by title is its own dependent: such references are not in the
  // dependency graph, so a change there makes the whole book stale.
  auto& d = target.dependents_;
  // A reader is listed at most once; the const_cast is needed because both books arrive as const.
  if (std::find(d.begin(), d.end(), &reader) == d.end()) d.push_back(const_cast<Book*>(&reader));
}

bool Evaluator::resolveName(const Book& b, std::string_view name, CellRange& out) {
  const Book::Name* n = b.findName(name);
  if (!n) return false;
  // The name's sheet is stored by id, so out.sheet is 0 when that sheet has been deleted; the name
  // still counts as found.
  out.sheet = b.sheetIndexById(n->sheetId);
  out.row1 = n->row1, out.col1 = n->col1, out.row2 = n->row2, out.col2 = n->col2;
  return true;
}

// ---------------------------------------------------------------- sheets

void Book::noSheet(int sheet) {
  // Always throws; the message carries the sheet number asked for.
  throw WorkbookError(kErrBadArgument, "no sheet " + std::to_string(sheet));
}

void Book::noCell(int row, int col) {
  throw WorkbookError(kErrBadArgument,
                      "no cell at row " + std::to_string(row) + ", column " + std::to_string(col));
}

// Returns a 1-based position, or 0 when no sheet has the id. Ids survive renames and moves, and
// positions do not.
int Book::sheetIndexById(std::uint32_t id) const {
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i]->id == id) return static_cast<int>(i + 1);
  return 0;
}

int Book::sheetCount() const { return static_cast<int>(sheets_.size()); }

int Book::addSheet(const std::string& name) { return insertSheet(sheetCount() + 1, name); }

int Book::insertSheet(int before, const std::string& name) {
  // A sheet may go before any sheet or after the last, so before runs from 1 to count + 1.
  if (before < 1 || before > sheetCount() + 1)
    throw WorkbookError(kErrBadArgument, "bad sheet position");
  std::string n = name;
  if (n.empty()) {
    // An empty name takes the first free SheetK: with Sheet1 and Sheet3 present it picks Sheet2.
    // The check ignores case, as sheetIndex does.
    for (int k = 1;; ++k) {
      n = "Sheet" + std::to_string(k);
      if (!sheetIndex(n)) break;
    }
  } else if (sheetIndex(n) || n.size() > 31 || n.find_first_of("[]:*?/\\") != std::string::npos) {
    throw WorkbookError(kErrSheetName, n);
  }
  auto s = std::make_unique<Sheet>();
  s->id = nextSheetId_++;
  s->name = n;
  sheets_.insert(sheets_.begin() + (before - 1), std::move(s));
  // The current sheet moves with its sheet: current 2 with a sheet inserted before 2 becomes 3.
  if (current_ >= before && sheetCount() > 1) ++current_;
  // Objects hold sheet numbers: they stay with their sheets.
  for (DropDown& d : dropDowns_) {
    if (d.sheet >= before) ++d.sheet;
    // A link sheet of 0 means no link and is never shifted, since before is at least 1.
    if (d.linkSheet >= before) ++d.linkSheet;
  }
  structureChanged();
  changed();
  return before;
}

void Book::deleteSheets(int first, int last) {
  if (first > last) std::swap(first, last);
  sheetRef(first);
  sheetRef(last);
  // Both ends are checked by sheetRef, which throws. Deleting as many sheets as the book holds
  // throws kErrLastSheet, so at least one sheet stays.
  if (last - first + 1 >= sheetCount()) throw WorkbookError(kErrLastSheet);
  sheets_.erase(sheets_.begin() + (first - 1), sheets_.begin() + last);
  for (auto it = dropDowns_.begin(); it != dropDowns_.end();) {
    // A drop-down on a deleted sheet goes with it, a link into a deleted sheet is cleared to 0,
    // and later sheet numbers fall by the count removed: deleting 2..3 of 5 moves sheet 5 to 3.
    if (it->sheet >= first && it->sheet <= last) {
      it = dropDowns_.erase(it);
      continue;
    }
    if (it->sheet > last) it->sheet -= last - first + 1;
    if (it->linkSheet >= first && it->linkSheet <= last)
      it->linkSheet = it->linkRow = it->linkCol = 0;
    else if (it->linkSheet > last)
      it->linkSheet -= last - first + 1;
    ++it;
  }
  // A current sheet that was deleted gives way to the sheet now at first, or to the last sheet:
  // with 5 sheets, current 4 and 4..5 deleted, current becomes min(4, 3) = 3.
  if (current_ > last)
    current_ -= last - first + 1;
  else if (current_ >= first)
    current_ = std::min(first, sheetCount());
  structureChanged();
  changed();
}

const std::string& Book::sheetName(int sheet) const { return sheetRef(sheet).name; }

void Book::setSheetName(int sheet, const std::string& name) {
  Sheet& s = sheetRef(sheet);
  int other = sheetIndex(name);
  // Renaming a sheet to itself in another letter case passes, because the match found is the same
  // sheet.
  if (name.empty() || name.size() > 31 || (other && other != sheet) ||
      name.find_first_of("[]:*?/\\") != std::string::npos)
    throw WorkbookError(kErrSheetName, name);
  s.name = name;  // formulas hold the sheet's id, so they follow
  structureChanged();
  changed();
}

// Matches without case and returns a 1-based position, or 0 when no sheet has the name.
int Book::sheetIndex(std::string_view name) const {
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (ieq(sheets_[i]->name, name)) return static_cast<int>(i + 1);
  return 0;
}

void Book::setCurrentSheet(int sheet) {
  // Called for its check alone: a bad number throws before current_ changes.
  sheetRef(sheet);
  current_ = sheet;
}

// ---------------------------------------------------------------- cells

void Book::setValue(int sheet, int row, int col, const Value& v) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  // An empty value clears the cell, so no empty cell is created just to hold nothing.
  if (v.isEmpty()) {
    clearCell(sheet, row, col);
    return;
  }
  Cell& c = s.at(row, col);
  // A constant replaces any formula in the cell.
  c.formula.reset();
  c.value = v;
  wroteOne(s, row, col);
}

void Book::setNumber(int sheet, int row, int col, double number) {
  // NaN and infinities are stored as a #NUM! error, never as numbers.
  if (!std::isfinite(number)) {
    setValue(sheet, row, col, ErrorCode::Num);
    return;
  }
  // As setValue, without a Value to copy: numbers fill most input cells.
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  Cell& c = s.at(row, col);
  c.formula.reset();
  c.value = number;
  wroteOne(s, row, col);
}
void Book::setText(int sheet, int row, int col, std::string text) {
  // Empty text clears the cell instead of storing an empty string.
  if (text.empty()) {
    clearCell(sheet, row, col);
    return;
  }
  setValue(sheet, row, col, Value(std::move(text)));
}
void Book::setBoolean(int sheet, int row, int col, bool b) { setValue(sheet, row, col, Value(b)); }
void Book::setError(int sheet, int row, int col, ErrorCode e) {
  setValue(sheet, row, col, Value(e));
}

FormulaPtr Book::internFormula(FormulaPtr f) {
  // The pool is a multimap from hash to formula; formulas with equal hashes are told apart by
  // sameFormula, and an equal one already pooled is returned so cells share it.
  const std::size_t hash = formulaHash(*f);
  auto [begin, end] = formulaPool_.equal_range(hash);
  FormulaPtr* unused = nullptr;
  for (auto it = begin; it != end; ++it) {
    if (sameFormula(*it->second, *f)) return it->second;
    // An entry whose use count is 1 is held only by the pool, so its slot can take the new formula
    // without growing the pool.
    if (it->second.useCount() == 1) unused = &it->second;  // only the pool holds it
  }
  if (unused) {
    *unused = f;
    return f;
  }
  // At the limit every entry held only by the pool is swept, and the limit becomes twice what
  // remains plus 256: 300 survivors give a limit of 856.
  if (formulaPool_.size() >= formulaPoolLimit_) {
    for (auto i = formulaPool_.begin(); i != formulaPool_.end();)
      i = i->second.useCount() == 1 ? formulaPool_.erase(i) : std::next(i);
    formulaPoolLimit_ = 2 * formulaPool_.size() + 256;
  }
  formulaPool_.emplace(hash, f);
  return f;
}

FormulaPtr Book::formulaFromText(std::string_view text, int row, int col, std::string* error) {
  // A table written row by row repeats a few relative formulas: each is parsed once.
  // Mostly a column's next row repeats its last text with the rows moved on.
  if (!columnTexts_) columnTexts_ = std::make_unique<ColumnTexts>();
  // The column cache is made on first use. Its lookup, and the column entries kept below, are
  // keyed by the current generation.
  if (FormulaPtr f = columnTexts_->find(text, row, col, structGen_)) return f;
  // These thread_local buffers keep their capacity from call to call.
  thread_local std::string key;
  thread_local RelativeRows rows;
  // When relativeTextKey returns false the text bypasses the text pool and is only parsed and
  // interned.
  const bool keyed = relativeTextKey(text, row, col, key, &rows);
  if (keyed) {
    if (textPoolGen_ != structGen_ || textPool_.size() > 4096) {
      textPool_.clear();  // sheet names in the texts may name other sheets now
      textPoolGen_ = structGen_;
    }
    if (auto it = textPool_.find(key); it != textPool_.end()) {
      columnTexts_->keep(text, col, structGen_, rows, it->second);
      return it->second;
    }
  }
  // A failed parse returns null with the message in error and is cached nowhere.
  auto f = parseFormula(*this, text, row, col, error);
  if (!f) return f;
  f = internFormula(std::move(f));
  if (keyed) {
    textPool_.emplace(key, f);
    columnTexts_->keep(text, col, structGen_, rows, f);
  }
  return f;
}

void Book::placeFormula(Sheet& s, int row, int col, FormulaPtr f) {
  Cell& c = s.at(row, col);
  c.formula = std::move(f);
  // The old constant is dropped, and the zero stamp makes the new formula's result stale until it
  // is evaluated.
  if (!c.value.isEmpty()) c.value = Value();
  c.stamp = 0;
}

void Book::setFormula(int sheet, int row, int col, std::string_view text) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  std::string err;
  // The formula is built before the cell is touched, so a parse error throws kErrBadFormula, with
  // the text and the parser's message, and leaves the cell as it was.
  auto f = formulaFromText(text, row, col, &err);
  if (!f) throw WorkbookError(kErrBadFormula, std::string(text) + " (" + err + ")");
  placeFormula(s, row, col, std::move(f));
  wroteOne(s, row, col);
}

void Book::setEntry(int sheet, int row, int col, std::string_view entry) {
  if (entry.empty()) {
    clearCell(sheet, row, col);
    return;
  }
  // Entries are tried in order: formula, apostrophe text, number, boolean, error literal, then
  // plain text. A lone "=" is not a formula and goes on down the list.
  if (entry[0] == '=' && entry.size() > 1) {
    setFormula(sheet, row, col, entry);
    return;
  }
  if (entry[0] == '\'') {  // a leading apostrophe keeps the rest as text
    // "'123" stores the text "123", and a lone apostrophe stores empty text, which clears the
    // cell.
    setText(sheet, row, col, std::string(entry.substr(1)));
    return;
  }
  double d;
  if (parseNumberText(entry, d)) {
    setNumber(sheet, row, col, d);
    return;
  }
  if (ieq(entry, "TRUE") || ieq(entry, "FALSE")) {
    setBoolean(sheet, row, col, ieq(entry, "TRUE"));
    return;
  }
  ErrorCode e;
  if (parseErrorText(entry, e)) {
    setError(sheet, row, col, e);
    return;
  }
  setText(sheet, row, col, std::string(entry));
}

void Book::clearCell(int sheet, int row, int col) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  // Only a cell that exists is touched, but finishWrites runs either way.
  if (Cell* c = s.find(row, col)) {
    c->value = Value();
    c->formula.reset();
    afterWrite(s, row, col);
  }
  finishWrites();
}

std::string Book::shownText(int sheet, int row, int col) const {
  std::string out;
  appendShownText(sheet, row, col, out);
  return out;
}

bool Book::appendShownText(int sheet, int row, int col, std::string& out) const {
  return appendShown(sheet, row, col, out, false);
}

bool Book::appendShownNumber(int sheet, int row, int col, std::string& out) const {
  return appendShown(sheet, row, col, out, true);
}

// Returns false for a missing cell or a value that is not a number; otherwise fills number and the
// cell's style.
bool Book::numberAt(int sheet, int row, int col, double& number, const Style*& style) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  if (!c) return false;
  if (c->formula && c->stamp != epoch_) {
    const Value v = value(sheet, row, col);  // a stale formula is evaluated
    if (!v.isNumber()) return false;
    // The cell is found again after evaluation, because evaluating can grow the sheet's columns
    // and move cells.
    c = s.find(row, col);
    number = v.asNumber();
  } else {
    if (!c->value.isNumber()) return false;
    number = c->value.asNumber();
  }
  style = &styles_[c->style];
  return true;
}

bool Book::appendShown(int sheet, int row, int col, std::string& out, bool numbersOnly) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  if (!c) return false;
  // A constant or a current result is read where it stands; a stale formula is evaluated.
  Value evaluated;
  const bool current = !c->formula || c->stamp == epoch_;
  if (!current) {
    evaluated = value(sheet, row, col);
    c = s.find(row, col);  // the evaluation may have grown the sheet's columns
  }
  const Value& v = current ? c->value : evaluated;
  // A missing or empty cell appends nothing and returns false, as does a value that is not a
  // number when only numbers are wanted.
  if (v.isEmpty() || (numbersOnly && !v.isNumber())) return false;
  const std::uint32_t style = c->style;
  if (!v.isNumber()) {
    // Text, booleans and errors are formatted each time and never cached.
    appendFormattedValue(v, styles_[style].numberFormat, out);
    return true;
  }
  const double x = v.asNumber();
  ShownNumber& kept = s.shownAt(row, col);
  // The shown text of a number is kept per cell, keyed by style and by the number's exact bits:
  // memcmp tells 0.0 from -0.0, as the formatted text may.
  if (kept.size != ShownNumber::kNone && kept.style == style &&
      std::memcmp(&kept.number, &x, sizeof x) == 0) {
    out.append(kept.text, kept.size);
    return true;
  }
  const std::size_t at = out.size();
  appendFormattedValue(v, styles_[style].numberFormat, out);
  const std::size_t size = out.size() - at;
  // Text longer than the cell's fixed buffer is not kept and is formatted again on the next read.
  if (size <= sizeof kept.text) {
    kept.number = x;
    kept.style = style;
    kept.size = static_cast<std::uint8_t>(size);
    std::memcpy(kept.text, out.data() + at, size);
  }
  return true;
}

std::string Book::formulaText(int sheet, int row, int col) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  // Gives the formula without a leading '=', or empty text when the cell holds no formula.
  if (!c || !c->formula) return {};
  return formulaToText(*this, *c->formula, row, col);
}

std::string Book::entryText(int sheet, int row, int col) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  if (!c) return {};
  // A formula comes back with its '=', a number in its shortest form, and any other value as its
  // toString text.
  if (c->formula) return "=" + formulaToText(*this, *c->formula, row, col);
  if (c->value.isNumber()) return formatNumberShortest(c->value.asNumber());
  return c->value.toString();
}

bool Book::hasFormula(int sheet, int row, int col) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  return c && c->formula;
}

ValueType Book::cellType(int sheet, int row, int col) const {
  // The value is evaluated first, so a stale formula reports the type of its new result.
  return value(sheet, row, col).type();
}

int Book::lastUsedRow(int sheet) const {
  const Sheet& s = sheetRef(sheet);
  int last = 0;
  // Each column is scanned from its end down only while rows are above the best found, so a column
  // no taller than the current answer costs nothing. The result is 0 for a sheet with no used
  // cell.
  for (const auto& col : s.cols)
    for (int r = static_cast<int>(col.size()); r > last; --r)
      if (col[r - 1].used()) {
        last = r;
        break;
      }
  return last;
}

int Book::lastUsedCol(int sheet) const {
  const Sheet& s = sheetRef(sheet);
  // Columns are tried from the right, and the first one holding any used cell gives the answer.
  for (int c = static_cast<int>(s.cols.size()); c >= 1; --c)
    for (const Cell& cell : s.cols[c - 1])
      if (cell.used()) return c;
  return 0;
}

std::vector<std::vector<Value>> Book::rangeValues(int sheet, int row1, int col1, int row2,
                                                  int col2) const {
  // After normalising, the rows make the outer list; each value is evaluated through value().
  checkRange(row1, col1, row2, col2);
  std::vector<std::vector<Value>> out;
  for (int r = row1; r <= row2; ++r) {
    out.emplace_back();
    for (int c = col1; c <= col2; ++c) out.back().push_back(value(sheet, r, c));
  }
  return out;
}

void Book::setRangeValues(int sheet, int row, int col, const std::vector<std::vector<Value>>& v) {
  Sheet& s = sheetRef(sheet);
  // Rows of v may differ in length; each is written from col onward, starting at row + i.
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = 0; j < v[i].size(); ++j) {
      int r = row + static_cast<int>(i), c = col + static_cast<int>(j);
      checkCell(r, c);
      // An empty value clears only a cell that already exists, and never creates one.
      if (v[i][j].isEmpty()) {
        if (Cell* cell = s.find(r, c)) cell->value = Value(), cell->formula.reset();
      } else {
        Cell& cell = s.at(r, c);
        cell.formula.reset();
        cell.value = v[i][j];
      }
      afterWrite(s, r, c);
    }
  finishWrites();
}

// ---------------------------------------------------------------- formats

std::uint32_t Book::styleIndex(const Style& st) {
  // Returns the index of an equal style, adding the style to the end if none matches. Styles are
  // never removed here, so indices stay valid.
  for (size_t i = 0; i < styles_.size(); ++i)
    if (styles_[i] == st) return static_cast<std::uint32_t>(i);
  styles_.push_back(st);
  return static_cast<std::uint32_t>(styles_.size() - 1);
}

const Style& Book::style(int sheet, int row, int col) const {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  const Cell* c = s.find(row, col);
  // A missing cell reads the default style at index 0.
  return styles_[c ? c->style : 0];
}

void Book::setStyle(int sheet, int row1, int col1, int row2, int col2, const Style& st) {
  modifyStyle(sheet, row1, col1, row2, col2, [&](Style& s) { s = st; });
}

void Book::modifyStyle(int sheet, int row1, int col1, int row2, int col2,
                       const std::function<void(Style&)>& change) {
  Sheet& s = sheetRef(sheet);
  checkRange(row1, col1, row2, col2);
  // Styles first made here join the table only at the end: `change` may read from the table
  // (a font taken from another cell of this book), so the table must not move while it runs.
  std::vector<Style> added;
  // A new style's index is its place past the end of the table: with 4 styles, the first new one
  // gets 4 and the second 5, which is right once added is appended.
  auto indexOf = [&](const Style& st) {
    auto it = std::find(styles_.begin(), styles_.end(), st);
    if (it != styles_.end()) return static_cast<std::uint32_t>(it - styles_.begin());
    auto at = std::find(added.begin(), added.end(), st);
    if (at == added.end()) at = added.insert(at, st);
    return static_cast<std::uint32_t>(styles_.size() + (at - added.begin()));
  };
  // Most ranges share a handful of styles: map old index -> new index.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> memo;
  try {
    // Every cell in the range is created by at, so styling an empty range makes cells.
    for (int c = col1; c <= col2; ++c)
      for (int r = row1; r <= row2; ++r) {
        Cell& cell = s.at(r, c);
        auto it =
            std::find_if(memo.begin(), memo.end(), [&](auto& p) { return p.first == cell.style; });
        if (it != memo.end()) {
          cell.style = it->second;
          continue;
        }
        Style st = styles_[cell.style];  // each cell is visited once: its style is in the table
        change(st);
        std::uint32_t idx = indexOf(st);
        memo.emplace_back(std::uint32_t{cell.style}, idx);
        cell.style = idx;
      }
  } catch (...) {
    // The new styles are appended even when change throws, so cells already given their indices
    // point at real entries.
    styles_.insert(styles_.end(), added.begin(), added.end());
    throw;
  }
  styles_.insert(styles_.end(), added.begin(), added.end());
  // Styles change no values, so listeners are told without bumping the epoch.
  notify();
}

const std::string& Book::numberFormat(int sheet, int row, int col) const {
  return style(sheet, row, col).numberFormat;
}

void Book::setNumberFormat(int sheet, int row1, int col1, int row2, int col2,
                           std::string_view fmt) {
  // An empty format means "General".
  std::string f(fmt.empty() ? "General" : fmt);
  modifyStyle(sheet, row1, col1, row2, col2, [&](Style& s) { s.numberFormat = f; });
}

void Book::setFont(int sheet, int row1, int col1, int row2, int col2, const Font& font) {
  modifyStyle(sheet, row1, col1, row2, col2, [&](Style& s) { s.font = font; });
}

void Book::setAlignment(int sheet, int row1, int col1, int row2, int col2, HAlign h, VAlign v) {
  modifyStyle(sheet, row1, col1, row2, col2, [&](Style& s) {
    s.hAlign = h;
    s.vAlign = v;
  });
}

Border Book::border(int sheet, int row, int col, BorderEdge edge) const {
  const Style& s = style(sheet, row, col);
  // Only the four single edges can be read from a cell; Outline and All throw here.
  switch (edge) {
    case BorderEdge::Left:
      return s.left;
    case BorderEdge::Top:
      return s.top;
    case BorderEdge::Right:
      return s.right;
    case BorderEdge::Bottom:
      return s.bottom;
    default:
      throw WorkbookError(kErrBadArgument, "border edge");
  }
}

void Book::setBorder(int sheet, int row1, int col1, int row2, int col2, BorderEdge edge,
                     const Border& b) {
  // Normalising first makes col1 the left edge, col2 the right, row1 the top and row2 the bottom.
  checkRange(row1, col1, row2, col2);
  auto each = [&](int r1, int c1, int r2, int c2, Border Style::*m) {
    modifyStyle(sheet, r1, c1, r2, c2, [&](Style& s) { s.*m = b; });
  };
  switch (edge) {
    case BorderEdge::Left:
      each(row1, col1, row2, col2, &Style::left);
      break;
    case BorderEdge::Top:
      each(row1, col1, row2, col2, &Style::top);
      break;
    case BorderEdge::Right:
      each(row1, col1, row2, col2, &Style::right);
      break;
    case BorderEdge::Bottom:
      each(row1, col1, row2, col2, &Style::bottom);
      break;
    case BorderEdge::Outline:
      // Outline sets left on the first column, right on the last, top on the first row and bottom
      // on the last; on a single cell all four land on that cell.
      each(row1, col1, row2, col1, &Style::left);
      each(row1, col2, row2, col2, &Style::right);
      each(row1, col1, row1, col2, &Style::top);
      each(row2, col1, row2, col2, &Style::bottom);
      break;
    case BorderEdge::All:
      modifyStyle(sheet, row1, col1, row2, col2,
                  [&](Style& s) { s.left = s.top = s.right = s.bottom = b; });
      break;
  }
}

double Book::columnWidth(int sheet, int col) const {
  const Sheet& s = sheetRef(sheet);
  checkCell(1, col);
  // A width of 0, or a column past the stored widths, means unset and reads as the default.
  if (static_cast<size_t>(col) <= s.widths.size() && s.widths[col - 1] > 0)
    return s.widths[col - 1];
  return kDefaultColumnWidth;
}

bool Book::columnHasWidth(int sheet, int col) const {
  const Sheet& s = sheetRef(sheet);
  return col >= 1 && static_cast<size_t>(col) <= s.widths.size() && s.widths[col - 1] > 0;
}

void Book::setColumnWidth(int sheet, int col1, int col2, double width) {
  Sheet& s = sheetRef(sheet);
  if (col1 > col2) std::swap(col1, col2);
  checkCell(1, col1);
  checkCell(1, col2);
  // The negated test also refuses NaN, so the width must lie from 0 to kMaxColumnWidth; setting 0
  // returns a column to the default.
  if (!(width >= 0) || width > kMaxColumnWidth)
    throw WorkbookError(kErrBadArgument, "column width");
  // New slots are filled with zero, meaning unset.
  if (s.widths.size() < static_cast<size_t>(col2)) s.widths.resize(col2, 0.0);
  for (int c = col1; c <= col2; ++c) s.widths[c - 1] = width;
  notify();
}

bool Book::rowHidden(int sheet, int row) const {
  const Sheet& s = sheetRef(sheet);
  checkCell(row, 1);
  // The hidden list is only as long as the last row it has reached, and rows past it are visible.
  return static_cast<size_t>(row) <= s.hidden.size() && s.hidden[row - 1];
}

int Book::lastHiddenRow(int sheet) const {
  const Sheet& s = sheetRef(sheet);
  // An empty list never enters the loop, since r starts at 0, and gives 0.
  for (size_t r = s.hidden.size(); r >= 1; --r)
    if (s.hidden[r - 1]) return static_cast<int>(r);
  return 0;
}

void Book::setRowsHidden(int sheet, int row1, int row2, bool hidden) {
  Sheet& s = sheetRef(sheet);
  if (row1 > row2) std::swap(row1, row2);
  checkCell(row1, 1);
  checkCell(row2, 1);
  // The list grows only when hiding; rows past its end are already visible, so showing them needs
  // no slots.
  if (hidden && s.hidden.size() < static_cast<size_t>(row2)) s.hidden.resize(row2, 0);
  for (int r = row1; r <= row2 && static_cast<size_t>(r) <= s.hidden.size(); ++r)
    s.hidden[r - 1] = hidden;
  notify();
}

// ---------------------------------------------------------------- names

const Book::Name* Book::findName(std::string_view name) const {
  // Names are looked up by their lowered form, so they match without case.
  auto it = nameIndex_.find(lowerText(name));
  return it == nameIndex_.end() ? nullptr : &names_[it->second];
}

void Book::defineName(std::string_view name, int sheet, int row1, int col1, int row2, int col2) {
  if (!validName(name)) throw WorkbookError(kErrBadName, std::string(name));
  Sheet& s = sheetRef(sheet);
  checkRange(row1, col1, row2, col2);
  std::string key = lowerText(name);
  auto it = nameIndex_.find(key);
  // The name keeps its given case and records its sheet by id, so it follows renames and moves of
  // the sheet; it resolves to sheet 0 once the sheet is deleted.
  Name n{std::string(name), s.id, row1, col1, row2, col2};
  if (it != nameIndex_.end()) {
    // Redefining an existing name replaces it in place, keeping its index.
    names_[it->second] = n;
  } else {
    nameIndex_.emplace(key, names_.size());
    names_.push_back(n);
  }
  structureChanged();
  nameChanged(name);
}

CellRange Book::parseRange(std::string_view text, int sheet) const {
  std::string t(text);
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t[0] == '=') t.erase(t.begin());
  CellRange out;
  out.sheet = sheet;
  std::string rest = t;
  size_t bang = t.rfind('!');
  if (bang != std::string::npos) {
    std::string sh = t.substr(0, bang);
    if (sh.size() >= 2 && sh.front() == '\'' && sh.back() == '\'') {
      std::string u;
      // Quotes around the sheet name are removed and doubled quotes undone: 'It''s' gives It's.
      for (size_t i = 1; i + 1 < sh.size(); ++i) {
        u += sh[i];
        if (sh[i] == '\'' && sh[i + 1] == '\'') ++i;
      }
      sh = u;
    }
    rest = t.substr(bang + 1);
    out.sheet = sheetIndex(sh);
    if (!out.sheet) {
      // a sheet qualifier on a name does not matter
      if (findName(rest)) {
        CellRange nr = nameRange(rest);
        if (nr.sheet) return nr;
      }
      throw WorkbookError(kErrBadReference, std::string(text));
    }
  }
  size_t colon = rest.find(':');
  int r1, c1, r2, c2;
  bool a, b;
  if (colon == std::string::npos) {
    if (parseCellAddress(rest, r1, c1, a, b)) {
      out.row1 = out.row2 = r1;
      out.col1 = out.col2 = c1;
      return out;
    }
  } else if (parseCellAddress(rest.substr(0, colon), r1, c1, a, b) &&
             parseCellAddress(rest.substr(colon + 1), r2, c2, a, b)) {
    // Reversed corners are ordered, so "'My Sheet'!B2:A1" gives rows 1..2 and columns 1..2 of My
    // Sheet; absolute markers are ignored.
    out.row1 = std::min(r1, r2), out.row2 = std::max(r1, r2);
    out.col1 = std::min(c1, c2), out.col2 = std::max(c1, c2);
    return out;
  }
  // A bare name must be defined, and its sheet must still exist, or this throws.
  if (validName(rest)) {
    if (!findName(rest)) throw WorkbookError(kErrUndefinedName, rest);
    CellRange nr = nameRange(rest);
    if (!nr.sheet) throw WorkbookError(kErrBadReference, rest);
    return nr;
  }
  throw WorkbookError(kErrBadReference, std::string(text));
}

void Book::defineName(std::string_view name, std::string_view refText) {
  // A reference without a sheet is read against the current sheet.
  CellRange r = parseRange(refText, current_);
  if (!r.sheet) throw WorkbookError(kErrBadReference, std::string(refText));
  defineName(name, r.sheet, r.row1, r.col1, r.row2, r.col2);
}

void Book::deleteName(std::string_view name) {
  auto it = nameIndex_.find(lowerText(name));
  if (it == nameIndex_.end()) throw WorkbookError(kErrUndefinedName, std::string(name));
  size_t idx = it->second;
  names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(idx));
  // Names after the removed one move down a place, so the whole index is rebuilt.
  nameIndex_.clear();
  for (size_t i = 0; i < names_.size(); ++i) nameIndex_.emplace(lowerText(names_[i].name), i);
  structureChanged();
  nameChanged(name);
}

bool Book::hasName(std::string_view name) const { return findName(name) != nullptr; }

CellRange Book::nameRange(std::string_view name) const {
  CellRange r;
  const Name* n = findName(name);
  if (!n) return r;
  r.sheet = sheetIndexById(n->sheetId);
  r.row1 = n->row1, r.col1 = n->col1, r.row2 = n->row2, r.col2 = n->col2;
  return r;
}

std::string Book::nameRefText(std::string_view name) const {
  const Name* n = findName(name);
  if (!n) return {};
  int si = sheetIndexById(n->sheetId);
  // The reference is absolute, such as $B$3 or $A$1:$C$4, with the sheet name quoted as needed; a
  // name whose sheet is gone gives "#REF!".
  std::string ref = (n->row1 == n->row2 && n->col1 == n->col2)
                        ? formatRef(n->row1, n->col1, true)
                        : formatRange(n->row1, n->col1, n->row2, n->col2, true);
  if (!si) return "#REF!";
  return quoteSheetName(sheets_[si - 1]->name) + "!" + ref;
}

int Book::definedNameCount() const { return static_cast<int>(names_.size()); }

std::string Book::definedNameByIndex(int index) const {
  // Indices are 1-based, in the order names were first defined.
  if (index < 1 || index > definedNameCount()) throw WorkbookError(kErrBadArgument, "name index");
  return names_[index - 1].name;
}

// ---------------------------------------------------------------- references

std::string Book::columnLetters(int col) {
  // Letters count in base 26 with no zero digit: 1 gives A, 26 gives Z and 28 gives AB (first 27 %
  // 26 = 1 gives B, then 27 / 26 = 1 gives A). A column of 0 or below gives empty text.
  std::string s;
  while (col > 0) {
    int r = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + r));
    col = (col - 1) / 26;
  }
  return s;
}

std::string Book::formatRef(int row, int col, bool absolute) {
  std::string d = absolute ? "$" : "";
  return d + columnLetters(col) + d + std::to_string(row);
}

std::string Book::formatRange(int row1, int col1, int row2, int col2, bool absolute) {
  if (row1 == row2 && col1 == col2) return formatRef(row1, col1, absolute);
  return formatRef(row1, col1, absolute) + ":" + formatRef(row2, col2, absolute);
}

// ---------------------------------------------------------------- calculation

void Book::setIteration(bool on, int maxSteps, double maxChange) {
  iterate_ = on;
  // Steps are clamped to 1..kMaxIterationSteps; changed() makes every result stale under the new
  // settings.
  maxSteps_ = std::clamp(maxSteps, 1, kMaxIterationSteps);
  maxChange_ = maxChange;
  changed();
}

void Book::recalc() {
  // Raising the epoch first makes every formula stale, so recalcAll evaluates them all.
  recalcNeeded();
  Evaluator::recalcAll(*this);
}

}  // namespace tolvane::workbook
