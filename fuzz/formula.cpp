// Formula parser and evaluator: any text either fails to parse with a WorkbookError or gives
// a formula whose text reads back to the same text (the same in a book that read other texts
// before as in a new one), and whose evaluation (filled down, read by other cells, in a cycle
// with itself) ends with a value. A second line, when present, is used as a number format for
// the shown text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbook/book.h"
#include "workbook/cell_number_format.h"

using namespace tolvane::workbook;

namespace {

struct Fixture {
  Book data{"FuzzData"};
  Book book{"FuzzBook", false};
  Fixture() {
    data.setNumber(1, 1, 1, 2);
    data.defineName("Exposure", 1, 1, 1);
    book.addSheet("Page 1");
    book.setNumber(1, 1, 1, 3);
    book.setText(1, 2, 1, "abc");
    book.setText(1, 3, 1, "12");
    book.setBoolean(1, 4, 1, true);
    book.setError(1, 5, 1, ErrorCode::NA);
    book.setNumber(2, 1, 1, 10);
    book.setNumber(2, 2, 1, 20);
    book.defineName("Order", 1, 1, 1);
    book.defineName("Table", 2, 1, 1, 2, 2);
  }
};

// Every run of digits one up, as many digits as before ("19" to "20", "99" to "00").
std::string numbersOneUp(std::string_view text) {
  std::string s(text);
  const auto digit = [&](size_t i) { return s[i] >= '0' && s[i] <= '9'; };
  for (size_t i = s.size(); i-- > 0;) {
    if (!digit(i)) continue;
    size_t first = i;  // the run is s[first..i]
    while (first > 0 && digit(first - 1)) --first;
    for (size_t k = i;; --k) {
      if (s[k] != '9') {
        ++s[k];
        break;
      }
      s[k] = '0';
      if (k == first) break;
    }
    i = first;
  }
  return s;
}

// The formula text the book reads in the cell, or "(refused)".
std::string formulaTextIn(Book& book, int row, int col, std::string_view text) {
  try {
    book.setFormula(1, row, col, text);
  } catch (const WorkbookError&) {
    return "(refused)";
  }
  return book.formulaText(1, row, col);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fx;
  Book& b = fx.book;
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view formula = in, format;
  if (size_t nl = in.find('\n'); nl != std::string_view::npos) {
    formula = in.substr(0, nl);
    format = in.substr(nl + 1);
  }
  try {
    b.setFormula(1, 3, 3, formula);
  } catch (const WorkbookError&) {
    return 0;
  }
  // The text read again in another cell of the same book (its relative form may have been
  // read before, by this text or another) must give what it gives in a book that never saw it.
  const int row = 7 + static_cast<int>(size % 7), col = 4 + static_cast<int>(size % 3);
  b.setFormula(1, row, col, formula);
  Book fresh("FuzzFresh", false);
  fresh.addSheet("Page 1");
  fresh.setFormula(1, row, col, formula);
  if (fresh.formulaText(1, row, col) != b.formulaText(1, row, col)) std::abort();
  // The next row of the column gets the text with every number in it one up (its rows moved
  // on, and anything else that holds digits changed): the book compares it with the text it
  // kept for the column instead of reading it again, and must read it as a new book does.
  const std::string next = numbersOneUp(formula);
  Book freshNext("FuzzFresh", false);
  freshNext.addSheet("Page 1");
  if (formulaTextIn(b, row + 1, col, next) != formulaTextIn(freshNext, row + 1, col, next))
    std::abort();
  b.clearRange(1, row, col, row + 1, col, ClearKind::All);
  std::string text = b.formulaText(1, 3, 3);
  b.setFormula(1, 3, 3, text);  // must parse again
  if (b.formulaText(1, 3, 3) != text) std::abort();
  b.setFormula(1, 1, 3, "=C3*2");
  b.fillDown(1, 3, 3, 6, 3);
  for (int r = 1; r <= 6; ++r) {
    Value v = b.value(1, r, 3);
    if (v.isNumber() && !(v.asNumber() == v.asNumber())) std::abort();  // NaN never escapes
    (void)b.shownText(1, r, 3);
  }
  if (!format.empty()) {
    (void)formatValue(b.value(1, 3, 3), format);
    (void)formatValue(Value(-1234.5678), format);
  }
  b.clearRange(1, 1, 3, 6, 3, ClearKind::All);
  return 0;
}
