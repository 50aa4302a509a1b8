#include "data/wind_data_book.h"

#include <stdexcept>

#include "data/wind_data_layout.h"

namespace tolvane::data {

namespace {

int SheetIndex(const workbook::Book& book, const std::string& name) {
  const int s = book.sheetIndex(name);
  if (s == 0) throw std::runtime_error("built-in book: no sheet " + name);
  return s;
}

}  // namespace

void FillWindDataBook(workbook::Book& book) {
  const WindDataLayout& L = GetWindDataLayout();
  book.clear();
  book.setTitle(L.title);
  book.setSheetName(1, L.sheets.front());
  for (size_t i = 1; i < L.sheets.size(); ++i) book.addSheet(L.sheets[i]);
  for (size_t i = 0; i < L.pageSetups.size(); ++i) {
    workbook::PageSetup& p = book.pageSetup(static_cast<int>(i) + 1);
    const LayoutPageSetup& q = L.pageSetups[i];
    p.header = q.header;
    p.footer = q.footer;
    p.marginLeft = q.marginLeft;
    p.marginRight = q.marginRight;
    p.marginTop = q.marginTop;
    p.marginBottom = q.marginBottom;
    p.fitToPages = q.fitToPages;
    p.pagesWide = q.pagesWide;
    p.pagesHigh = q.pagesHigh;
  }
  // Names first, so that formulas naming them parse as references.
  for (const auto& n : L.names)
    book.defineName(n.name, SheetIndex(book, n.sheet), n.row1, n.col1, n.row2, n.col2);
  for (const auto& c : L.cells) {
    const int s = SheetIndex(book, c.sheet);
    switch (c.kind) {
      case LayoutCellKind::Number:
        book.setNumber(s, c.row, c.col, c.number);
        break;
      case LayoutCellKind::Text:
        book.setText(s, c.row, c.col, c.text);
        break;
      case LayoutCellKind::Formula:
        book.setFormula(s, c.row, c.col, c.text);
        break;
    }
  }
  for (const auto& f : L.formats) {
    const int s = SheetIndex(book, f.sheet);
    book.setNumberFormat(s, f.row, f.col, f.row, f.col, f.format);
  }
  // Drop-down lists of the raw view over column B of their linked cells; item k stands for
  // code k, so the selected item is the cell's code + 1.
  constexpr double kRowHeight = 17, kColumnA = 200, kColumnB = 96;
  for (const auto& d : L.dropDowns) {
    workbook::DropDown dd;
    dd.name = d.name;
    dd.sheet = 1;
    dd.items = d.items;
    dd.linkSheet = 1;
    dd.linkRow = d.row;
    dd.linkCol = 2;
    dd.x1 = kColumnA;
    dd.x2 = kColumnA + kColumnB;
    dd.y1 = kRowHeight * d.row;
    dd.y2 = dd.y1 + kRowHeight;
    const workbook::Value v = book.value(1, d.row, 2);
    if (v.isNumber() && v.asNumber() >= 0 && v.asNumber() < double(d.items.size()))
      dd.selection = static_cast<int>(v.asNumber()) + 1;
    book.addDropDown(std::move(dd));
  }
  book.setCurrentSheet(1);
}

std::unique_ptr<workbook::Book> BuildWindDataBook(bool registered) {
  auto book = std::make_unique<workbook::Book>(GetWindDataLayout().title, registered);
  FillWindDataBook(*book);
  return book;
}

}  // namespace tolvane::data
