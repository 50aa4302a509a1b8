// Editing operations, view state, page setup, drop-downs and the selection-based calls.

#include <algorithm>
#include <cctype>

#include "workbook/book.h"
#include "workbook/text_case.h"
#include "workbook/cell_block.h"
#include "workbook/formula.h"
#include "workbook/cell_number_format.h"
#include "workbook/sheet.h"

namespace tolvane::workbook {

namespace {
void norm(int& r1, int& c1, int& r2, int& c2) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (r1 < 1 || c1 < 1 || r2 > kMaxRows || c2 > kMaxCols)
    throw WorkbookError(kErrBadArgument, "range out of bounds");
}
}  // namespace

std::shared_ptr<CellBlock>& clipboardBlock() {
  static std::shared_ptr<CellBlock> block;
  return block;
}

void Book::putEntry(Sheet& s, int row, int col, std::string_view entry) {
  if (entry.empty()) {
    if (Cell* c = s.find(row, col)) c->value = Value(), c->formula.reset();
    return;
  }
  if (entry[0] == '=' && entry.size() > 1) {
    if (auto f = formulaFromText(entry, row, col, nullptr)) {
      placeFormula(s, row, col, std::move(f));
      return;
    }
  }
  Cell& c = s.at(row, col);
  c.formula.reset();
  double d;
  ErrorCode e;
  if (parseNumberText(entry, d))
    c.value = d;
  else if (ieq(entry, "TRUE") || ieq(entry, "FALSE"))
    c.value = ieq(entry, "TRUE");
  else if (parseErrorText(entry, e))
    c.value = e;
  else
    c.value = std::string(entry);
}

void Book::fillDown(int sheet, int row1, int col1, int row2, int col2) {
  Sheet& s = sheetRef(sheet);
  norm(row1, col1, row2, col2);
  for (int c = col1; c <= col2; ++c) {
    Cell src = s.find(row1, c) ? *s.find(row1, c) : Cell();
    if (src.used() && row2 > row1) s.at(row2, c);  // the column grown once, not row by row
    for (int r = row1 + 1; r <= row2; ++r) {
      if (!src.used() && !s.find(r, c)) continue;
      Cell& d = s.at(r, c);
      d.value = src.formula ? Value() : src.value;
      d.formula = src.formula;  // the relative tree is the same for every row
      d.stamp = 0;
      d.style = src.style;
      afterWrite(s, r, c);
    }
  }
  finishWrites();
}

void Book::pasteText(int sheet, int row, int col, std::string_view text) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  // Lines end in CR LF, LF or CR; a final line end adds no row.
  std::vector<std::string_view> lines;
  size_t b = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(b, i - b));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      b = i + 1;
    }
  }
  if (b < text.size()) lines.push_back(text.substr(b));
  for (size_t li = 0; li < lines.size(); ++li) {
    int r = row + static_cast<int>(li);
    if (r > kMaxRows) break;
    std::string_view line = lines[li];
    size_t cb = 0;
    int c = col;
    for (size_t i = 0; i <= line.size(); ++i) {
      if (i == line.size() || line[i] == '\t') {
        if (c <= kMaxCols) {
          putEntry(s, r, c, line.substr(cb, i - cb));
          afterWrite(s, r, c);
        }
        ++c;
        cb = i + 1;
      }
    }
  }
  finishWrites();
}

std::string Book::rangeText(int sheet, int row1, int col1, int row2, int col2) const {
  norm(row1, col1, row2, col2);
  std::string out;
  for (int r = row1; r <= row2; ++r) {
    for (int c = col1; c <= col2; ++c) {
      appendShownText(sheet, r, c, out);
      if (c < col2) out += '\t';
    }
    if (r < row2) out += "\r\n";
  }
  return out;
}

void Book::clearRange(int sheet, int row1, int col1, int row2, int col2, ClearKind kind) {
  Sheet& s = sheetRef(sheet);
  norm(row1, col1, row2, col2);
  int cEnd = std::min<int>(col2, static_cast<int>(s.cols.size()));
  for (int c = col1; c <= cEnd; ++c) {
    auto& col = s.cols[c - 1];
    int rEnd = std::min<int>(row2, static_cast<int>(col.size()));
    for (int r = row1; r <= rEnd; ++r) {
      Cell& cell = col[r - 1];
      if (kind != ClearKind::Formats && cell.hasContent()) {
        cell.value = Value();
        cell.formula.reset();
        afterWrite(s, r, c);
      }
      if (kind != ClearKind::Values) cell.style = 0;
    }
  }
  finishWrites();
}

void Book::clear() {
  sheets_.clear();
  auto s = std::make_unique<Sheet>();
  s->id = nextSheetId_++;
  s->name = "Sheet1";
  sheets_.push_back(std::move(s));
  current_ = 1;
  names_.clear();
  nameIndex_.clear();
  styles_.assign(1, Style());
  dropDowns_.clear();
  formulaPool_.clear();
  textPool_.clear();
  columnTexts_.reset();
  graph_.reset();
  graphWanted_ = false;
  iterate_ = false;
  structureChanged();
  changed();
}

std::shared_ptr<CellBlock> Book::copyBlock(int sheet, int row1, int col1, int row2,
                                           int col2) const {
  Sheet& s = sheetRef(sheet);
  norm(row1, col1, row2, col2);
  auto b = std::make_shared<CellBlock>();
  b->rows_ = row2 - row1 + 1;
  b->cols_ = col2 - col1 + 1;
  b->srcRow_ = row1;
  b->srcCol_ = col1;
  b->bookSerial_ = serial_;
  b->items_.resize(static_cast<size_t>(b->rows_) * b->cols_);
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c) {
      auto& it = b->items_[static_cast<size_t>((r - row1) * b->cols_ + (c - col1))];
      const Cell* cell = s.find(r, c);
      if (!cell) continue;
      it.style = styles_[cell->style];
      if (cell->formula) {
        it.formula = cell->formula;
        it.formulaText = formulaToText(*this, *cell->formula, r, c);
      } else {
        it.value = cell->value;
      }
    }
  return b;
}

void Book::pasteBlock(int sheet, int row, int col, const CellBlock& block, int rows, int cols) {
  Sheet& s = sheetRef(sheet);
  if (block.rows_ == 0 || block.cols_ == 0) return;
  if (rows <= 0 || rows % block.rows_ != 0) rows = block.rows_;
  if (cols <= 0 || cols % block.cols_ != 0) cols = block.cols_;
  int r2 = row + rows - 1, c2 = col + cols - 1;
  norm(row, col, r2, c2);
  bool sameBook = block.bookSerial_ == serial_;
  // Formulas from another book are read again here from their text, so sheet names resolve in
  // this book; parse each distinct source formula once.
  std::vector<FormulaPtr> local(block.items_.size());
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      int bi = i % block.rows_, bj = j % block.cols_;
      size_t k = static_cast<size_t>(bi * block.cols_ + bj);
      const auto& it = block.items_[k];
      Cell& d = s.at(row + i, col + j);
      d.style = styleIndex(it.style);
      if (it.formula) {
        if (!local[k]) {
          if (sameBook) {
            local[k] = it.formula;
          } else {
            local[k] =
                formulaFromText(it.formulaText, block.srcRow_ + bi, block.srcCol_ + bj, nullptr);
          }
        }
        if (local[k]) {
          placeFormula(s, row + i, col + j, local[k]);
        } else {
          d.formula.reset();
          d.value = ErrorCode::Ref;
        }
      } else {
        d.formula.reset();
        d.value = it.value;
      }
      afterWrite(s, row + i, col + j);
    }
  finishWrites();
}

// ---------------------------------------------------------------- entry rules

void Book::setEntryRule(int sheet, int row1, int col1, int row2, int col2, std::string_view rule,
                        std::string_view prompt) {
  std::string r(rule), p(prompt);
  modifyStyle(sheet, row1, col1, row2, col2, [&](Style& s) {
    s.entryRule = r;
    s.entryPrompt = p;
  });
}

bool Book::sheetProtected(int sheet) const { return sheetRef(sheet).protectedCells; }

void Book::setSheetProtected(int sheet, bool on) {
  sheetRef(sheet).protectedCells = on;
  notify();
}

bool Book::entryAllowed(int sheet, int row, int col, std::string_view entry,
                        std::string* prompt) const {
  const Sheet& sh = sheetRef(sheet);
  const Style& st = style(sheet, row, col);
  auto refuse = [&] {
    if (prompt) *prompt = st.entryPrompt;
    return false;
  };
  if (sh.protectedCells && st.locked) return refuse();
  if (st.entryRule.empty()) return true;
  double x;
  if (!parseNumberText(entry, x)) return refuse();
  std::string_view rule = st.entryRule;
  while (!rule.empty()) {
    size_t semi = rule.find(';');
    std::string_view part = rule.substr(0, semi);
    rule = semi == std::string_view::npos ? std::string_view() : rule.substr(semi + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.empty()) continue;
    std::string_view op;
    for (std::string_view o : {"<=", ">=", "<>", "<", ">", "="})
      if (part.substr(0, o.size()) == o) {
        op = o;
        break;
      }
    double y;
    if (op.empty() || !parseNumberText(part.substr(op.size()), y)) return refuse();
    bool ok = op == "<="   ? x <= y
              : op == ">=" ? x >= y
              : op == "<>" ? x != y
              : op == "<"  ? x < y
              : op == ">"  ? x > y
                           : x == y;
    if (!ok) return refuse();
  }
  return true;
}

// ---------------------------------------------------------------- view state

CellRange Book::selection(int sheet) const {
  const Sheet& s = sheetRef(sheet);
  return {sheet, s.view.row1, s.view.col1, s.view.row2, s.view.col2};
}

void Book::setSelection(int sheet, int row1, int col1, int row2, int col2) {
  Sheet& s = sheetRef(sheet);
  if (row1 <= 0 && row2 <= 0) row1 = 1, row2 = kMaxRows;
  if (col1 <= 0 && col2 <= 0) col1 = 1, col2 = kMaxCols;
  norm(row1, col1, row2, col2);
  s.view.row1 = row1, s.view.col1 = col1, s.view.row2 = row2, s.view.col2 = col2;
  s.view.activeRow = row1;
  s.view.activeCol = col1;
}

int Book::activeRow(int sheet) const { return sheetRef(sheet).view.activeRow; }
int Book::activeCol(int sheet) const { return sheetRef(sheet).view.activeCol; }

void Book::setActiveCell(int sheet, int row, int col) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  s.view.activeRow = row;
  s.view.activeCol = col;
  if (row < s.view.row1 || row > s.view.row2 || col < s.view.col1 || col > s.view.col2) {
    s.view.row1 = s.view.row2 = row;
    s.view.col1 = s.view.col2 = col;
  }
}

int Book::topVisibleRow(int sheet) const { return sheetRef(sheet).view.topRow; }
int Book::leftVisibleCol(int sheet) const { return sheetRef(sheet).view.leftCol; }

void Book::setTopLeftVisible(int sheet, int row, int col) {
  Sheet& s = sheetRef(sheet);
  checkCell(row, col);
  s.view.topRow = row;
  s.view.leftCol = col;
}

bool Book::sheetFlagged(int sheet) const { return sheetRef(sheet).flagged; }
void Book::setSheetFlagged(int sheet, bool on) { sheetRef(sheet).flagged = on; }

// ---------------------------------------------------------------- page setup and objects

PageSetup& Book::pageSetup(int sheet) { return sheetRef(sheet).page; }
const PageSetup& Book::pageSetup(int sheet) const { return sheetRef(sheet).page; }

int Book::addDropDown(DropDown d) {
  if (d.id == 0 || dropDown(d.id)) {
    int id = 1;
    for (const auto& x : dropDowns_) id = std::max(id, x.id + 1);
    d.id = id;
  }
  dropDowns_.push_back(std::move(d));
  changed();
  return dropDowns_.back().id;
}

DropDown* Book::dropDown(int id) {
  for (auto& d : dropDowns_)
    if (d.id == id) return &d;
  return nullptr;
}

int Book::dropDownIdByName(std::string_view name) const {
  for (const auto& d : dropDowns_)
    if (ieq(d.name, name)) return d.id;
  return 0;
}

void Book::setDropDownSelection(int id, int selection) {
  DropDown* d = dropDown(id);
  if (!d) throw WorkbookError(kErrNoObject, std::to_string(id));
  if (selection < 0 || selection > static_cast<int>(d->items.size()))
    throw WorkbookError(kErrBadArgument, "drop-down item");
  d->selection = selection;
  if (d->linkSheet > 0 && d->linkSheet <= sheetCount() && d->linkRow > 0 && d->linkCol > 0)
    setNumber(d->linkSheet, d->linkRow, d->linkCol, selection);
  else
    changed();
}

}  // namespace tolvane::workbook
