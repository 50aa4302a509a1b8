#include "report/template_doc.h"

#include "workbook/book.h"
#include "workbook/text_case.h"
#include "workbook/value.h"

#include <cctype>
#include <stdexcept>

namespace tolvane::report {

Margins MarginsByDigit(int digit) {
  switch (digit) {
    case 1:
      return {0.5, 0, 0.75, 0.5};
    case 2:
      return {0.5, 0, 0.75, 1.0};
    case 3:
      return {0.75, 0.75, 1.0, 1.0};
    case 4:
      return {0.375, 0, 0.75, 0.5};
    case 5:
      return {0, 0, 0.5, 0.5};
    default:
      throw std::invalid_argument("margin digit " + std::to_string(digit));
  }
}

CellPos ParseA1(const std::string& a1) {
  size_t i = 0;
  int col = 0;
  while (i < a1.size() && std::isalpha(static_cast<unsigned char>(a1[i]))) {
    col = col * 26 + (std::toupper(static_cast<unsigned char>(a1[i])) - 'A' + 1);
    ++i;
  }
  int row = 0;
  size_t digits = 0;
  while (i < a1.size() && std::isdigit(static_cast<unsigned char>(a1[i]))) {
    row = row * 10 + (a1[i] - '0');
    ++i;
    ++digits;
  }
  if (col == 0 || digits == 0 || i != a1.size() || row == 0)
    throw std::invalid_argument("bad cell address: " + a1);
  return {row, col};
}

std::string ColumnLetters(int col) { return workbook::Book::columnLetters(col); }

TemplatePage& TemplatePage::text(const std::string& a1, std::string value, bool isBold) {
  CellEntry e;
  if (!value.empty() && value[0] == '=') {
    e.kind = CellEntry::Kind::Formula;
  } else {
    e.kind = CellEntry::Kind::Text;
  }
  e.text = std::move(value);
  e.bold = isBold;
  auto& slot = cells[ParseA1(a1)];
  e.format = slot.format;
  slot = std::move(e);
  return *this;
}

TemplatePage& TemplatePage::literal(const std::string& a1, std::string value) {
  text(a1, std::move(value));
  cells[ParseA1(a1)].kind = CellEntry::Kind::Text;
  return *this;
}

TemplatePage& TemplatePage::number(const std::string& a1, double value, std::string fmt) {
  CellEntry e;
  e.kind = CellEntry::Kind::Number;
  e.number = value;
  e.text = workbook::formatNumberShortest(value);
  e.format = std::move(fmt);
  cells[ParseA1(a1)] = std::move(e);
  return *this;
}

TemplatePage& TemplatePage::formula(const std::string& a1, std::string f, std::string fmt) {
  if (f.empty() || f[0] != '=') f.insert(f.begin(), '=');
  CellEntry e;
  e.kind = CellEntry::Kind::Formula;
  e.text = std::move(f);
  e.format = std::move(fmt);
  cells[ParseA1(a1)] = std::move(e);
  return *this;
}

TemplatePage& TemplatePage::format(const std::string& a1, std::string fmt) {
  cells[ParseA1(a1)].format = std::move(fmt);
  return *this;
}

TemplatePage& TemplatePage::bold(const std::string& a1) {
  cells[ParseA1(a1)].bold = true;
  return *this;
}

const CellEntry* TemplatePage::at(int row, int col) const {
  auto it = cells.find({row, col});
  return it == cells.end() ? nullptr : &it->second;
}

const CellEntry* TemplatePage::at(const std::string& a1) const {
  auto p = ParseA1(a1);
  return at(p.row, p.col);
}

TemplatePage& TemplatePage::line(int row, const std::string& label, const std::string& value,
                                 const std::string& reference, const std::string& fmt) {
  const std::string r = std::to_string(row);
  if (!label.empty()) text("D" + r, label);
  text("F" + r, "=");
  // A lone "=" is a text here, not a formula.
  cells[{row, 6}].kind = CellEntry::Kind::Text;
  if (!value.empty()) {
    if (value[0] == '=') {
      formula("G" + r, value, fmt);
    } else {
      text("G" + r, value);
      if (!fmt.empty()) format("G" + r, fmt);
    }
  }
  if (!reference.empty()) text("K" + r, reference);
  return *this;
}

TemplatePage& TemplateDoc::page(int index) {
  while (static_cast<int>(pages.size()) < index) {
    TemplatePage p;
    p.name = "Page " + std::to_string(pages.size() + 1);
    pages.push_back(std::move(p));
  }
  return pages[index - 1];
}

void TemplateDoc::define(const std::string& name, int pageIndex, const std::string& range) {
  for (auto& n : names) {
    if (n.name == name) {
      n.page = pageIndex;
      n.range = range;
      return;
    }
  }
  names.push_back({name, pageIndex, range});
}

const TemplateName* TemplateDoc::findName(const std::string& name) const {
  for (const auto& n : names)
    if (workbook::ieq(n.name, name)) return &n;
  return nullptr;
}

}  // namespace tolvane::report
