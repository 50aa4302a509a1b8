// Building a template book: page 1, page 2 and the family's own pages, then column widths and
// margins; the description turned into a workbook; the per-process cache of template books.
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "report/templates.h"
#include "report/templates/families.h"
#include "workbook/book.h"

namespace tolvane::report {

namespace {

// The family's own pages. Each family adds its entry point in families.h and its case here.
void FamilyPages(templates::Context& c, int page2Row) {
  using namespace templates;
  switch (c.e.family) {
    case Family::Figure66:
      return Figure66Pages(c, page2Row);
    case Family::Figure610:
      return Figure610Pages(c, page2Row);
    case Family::ArchedDomed:
      return ArchedDomedPages(c, page2Row);
    case Family::CandC:
      return CladdingPages(c, page2Row);
    case Family::FreeRoof:
      return FreeRoofPages(c, page2Row);
    case Family::OpenStructures:
      return OtherStructuresPages(c, page2Row);
    case Family::Simplified:
    case Family::Unused:
      return;
  }
}

// A number cell of a template: a constant, or a formula given a number format.
bool NumericEntry(const CellEntry& e) {
  return e.kind == CellEntry::Kind::Number ||
         (e.kind == CellEntry::Kind::Formula && !e.format.empty() && e.format != "@");
}

// A heading: a bold text, or a bold formula that makes one ("p (psf)").
bool HeadingEntry(const CellEntry& e) {
  return e.bold && !NumericEntry(e) && !(e.kind == CellEntry::Kind::Text && e.text.empty());
}

// Column headings of numbers and the unit lines under them: a heading in a row of headings
// whose column, a few rows down past units or empty cells, holds a number. Numbers stand at
// the right of their cells, so these are set right as well to stand over their values.
std::vector<CellPos> HeadingsOverNumbers(const TemplatePage& page) {
  std::map<int, int> headings;
  for (const auto& [pos, cell] : page.cells)
    if (HeadingEntry(cell)) ++headings[pos.row];
  // A formula that makes a text ("qi+ = qz *") among the headings of a row is a heading as well,
  // bold or not: left at the left of its cell it would run into the heading before it.
  const auto heading = [&](const CellPos& pos, const CellEntry& cell) {
    return HeadingEntry(cell) ||
           (cell.kind == CellEntry::Kind::Formula && !NumericEntry(cell) && headings[pos.row] >= 2);
  };
  std::vector<CellPos> out;
  for (const auto& [pos, cell] : page.cells) {
    if (!heading(pos, cell) || headings[pos.row] < 2) continue;
    std::vector<CellPos> units;
    for (int r = pos.row + 1; r <= pos.row + 3; ++r) {
      const auto it = page.cells.find(CellPos{r, pos.col});
      if (it == page.cells.end()) continue;
      const CellEntry& below = it->second;
      if (below.kind == CellEntry::Kind::Text && below.text.empty()) continue;
      if (NumericEntry(below)) {
        out.push_back(pos);
        out.insert(out.end(), units.begin(), units.end());
        break;
      }
      // A heading of two lines: the second line, in a row of headings itself, goes on to the
      // number as well.
      if (below.bold && headings[r] < 2) break;
      units.push_back(it->first);
    }
  }
  return out;
}

}  // namespace

std::string MinRule(const std::string& expr, const std::string& minName) {
  return "IF(ABS(" + expr + ")<" + minName + ",SIGN(" + expr + ")*" + minName + "," + expr + ")";
}

TemplateDoc BuildTemplateDoc(const CatalogueEntry& e) {
  TemplateDoc doc;
  doc.title = e.title;
  if (e.family == Family::Unused) {
    for (int i = 1; i <= e.pages; ++i) doc.page(i);
    if (e.control == "F1Book1") doc.pages[0].name = "Gust Factor 6.5.8.1";
    if (e.control == "Report") doc.pages[0].name = "Sheet1";
  } else {
    templates::Context c{e, doc, e.gust()};
    // Low-rise and cladding books take their values at the mean roof height.
    c.singleHeight = e.family == Family::Figure610 || e.family == Family::CandC;
    c.mwfrsBuilding = e.family == Family::Figure66 || e.family == Family::ArchedDomed;
    templates::PageOne(c);
    if (e.family == Family::Simplified)
      templates::SimplifiedPages(c);
    else
      FamilyPages(c, templates::PageTwo(c));
    for (int i = 1; i <= e.pages; ++i) {
      auto& p = doc.page(i);
      if (!p.at(1, 1)) templates::Heading(p);
    }
  }
  // Column widths in characters: labels in B and D, the "=" column F narrow, values in G.
  for (auto& p : doc.pages) {
    const double widths[] = {11, 13, 8, 15, 9, 3, 13, 12, 10, 10, 10, 10, 10, 10, 10};
    // Per-interval and forces pages keep even columns from D on: a page is such a table when
    // it reaches column L, or when column F holds anything but the "=" of a label line (a
    // narrow F would hide its numbers).
    bool table = false;
    for (const auto& [pos, cell] : p.cells) {
      if (pos.row >= 12 && pos.col >= 12) table = true;
      if (pos.row >= 8 && pos.col == 6 &&
          !(cell.kind == CellEntry::Kind::Text && (cell.text.empty() || cell.text == "=")))
        table = true;
    }
    // A width a family page set for its own labels stays.
    for (int c = 1; c <= 15; ++c)
      if (!p.columnWidths.count(c)) p.columnWidths[c] = (table && c >= 4) ? 10 : widths[c - 1];
  }
  const auto digits = e.marginDigits();
  for (size_t i = 0; i < doc.pages.size() && i < digits.size(); ++i)
    doc.pages[i].margins = MarginsByDigit(digits[i]);
  return doc;
}

std::unique_ptr<workbook::Book> MaterializeTemplate(const TemplateDoc& doc) {
  using namespace workbook;
  auto book = std::make_unique<Book>(doc.title, false);
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    const auto& page = doc.pages[i];
    int s = static_cast<int>(i) + 1;
    if (s == 1)
      book->setSheetName(1, page.name);
    else
      book->addSheet(page.name);
    for (const auto& [pos, cell] : page.cells) {
      switch (cell.kind) {
        case CellEntry::Kind::Text:
          if (!cell.text.empty()) book->setText(s, pos.row, pos.col, cell.text);
          break;
        case CellEntry::Kind::Number:
          book->setNumber(s, pos.row, pos.col, cell.number);
          break;
        case CellEntry::Kind::Formula:
          book->setFormula(s, pos.row, pos.col, cell.text);
          break;
      }
      if (!cell.format.empty())
        book->setNumberFormat(s, pos.row, pos.col, pos.row, pos.col, cell.format);
      if (cell.bold)
        book->modifyStyle(s, pos.row, pos.col, pos.row, pos.col,
                          [](Style& st) { st.font.bold = true; });
    }
    std::vector<CellPos> right = HeadingsOverNumbers(page);
    // A value formula stands at the right of its cell also when it shows a text ("-", "N/A"),
    // as the numbers of its column do.
    for (const auto& [pos, cell] : page.cells)
      if (cell.kind == CellEntry::Kind::Formula && NumericEntry(cell)) right.push_back(pos);
    for (const CellPos& pos : right)
      book->modifyStyle(s, pos.row, pos.col, pos.row, pos.col,
                        [](Style& st) { st.hAlign = HAlign::Right; });
    // A short text right after a number or a heading set right ("0.80 qz", "Cp Use with")
    // stands in the middle of its cell, clear of the value before it.
    for (const auto& [pos, cell] : page.cells) {
      if (NumericEntry(cell) || pos.col < 2 ||
          std::find(right.begin(), right.end(), pos) != right.end())
        continue;
      if (cell.kind == CellEntry::Kind::Text && (cell.text.empty() || cell.text.size() > 10))
        continue;
      const CellEntry* before = page.at(pos.row, pos.col - 1);
      if (!before ||
          !(NumericEntry(*before) ||
            std::find(right.begin(), right.end(), CellPos{pos.row, pos.col - 1}) != right.end()))
        continue;
      book->modifyStyle(s, pos.row, pos.col, pos.row, pos.col,
                        [](Style& st) { st.hAlign = HAlign::Center; });
    }
    for (const auto& [col, width] : page.columnWidths) book->setColumnWidth(s, col, col, width);
    auto& ps = book->pageSetup(s);
    ps.marginLeft = page.margins.left;
    ps.marginRight = page.margins.right;
    ps.marginTop = page.margins.top;
    ps.marginBottom = page.margins.bottom;
    ps.footer = "Page &P";
  }
  for (const auto& n : doc.names) {
    const auto colon = n.range.find(':');
    const CellPos a = ParseA1(n.range.substr(0, colon));
    const CellPos b = colon == std::string::npos ? a : ParseA1(n.range.substr(colon + 1));
    book->defineName(n.name, n.page, a.row, a.col, b.row, b.col);
  }
  return book;
}

const workbook::Book& TemplateBook(const CatalogueEntry& entry) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<workbook::Book>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = cache[entry.key()];
  if (!slot) slot = MaterializeTemplate(BuildTemplateDoc(entry));
  return *slot;
}

}  // namespace tolvane::report
