#pragma once
// A report template described as data: pages with cell entries, number formats, workbook names
// and print margins. Template builders fill one of these; MaterializeTemplate turns it into a
// workbook of the engine. Keeping the description apart from the engine lets the lint test walk
// every entry and name of every template without evaluating anything.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::report {

// Print margins of a page, in inches.
struct Margins {
  double left = 0.5, right = 0, top = 0.75, bottom = 0.5;
};

// The five margin sets of the templates, by their digit in the catalogue (1..5).
Margins MarginsByDigit(int digit);

struct CellEntry {
  enum class Kind { Text, Number, Formula };
  Kind kind = Kind::Text;
  std::string text;  // text or formula ("=..."); for numbers the shortest text of `number`
  double number = 0;
  std::string format;  // number format, empty for the general format
  bool bold = false;
};

// Cell position, 1-based.
struct CellPos {
  int row = 0;
  int col = 0;
  friend bool operator<(const CellPos& a, const CellPos& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  }
  friend bool operator==(const CellPos& a, const CellPos& b) = default;
};

// "B14" -> {14, 2}; throws std::invalid_argument on a malformed address.
CellPos ParseA1(const std::string& a1);
// "B", "AA": the engine's Book::columnLetters, by the name the templates use.
std::string ColumnLetters(int col);

struct TemplatePage {
  std::string name;  // "Page 1", ...
  Margins margins;
  std::map<CellPos, CellEntry> cells;
  std::map<int, double> columnWidths;  // column -> width in characters

  // Entries. A text that starts with "=" is a formula.
  TemplatePage& text(const std::string& a1, std::string value, bool bold = false);
  // A text entry even when it starts with "=" (equation legends such as "= qz.G.Cf").
  TemplatePage& literal(const std::string& a1, std::string value);
  TemplatePage& number(const std::string& a1, double value, std::string format = {});
  TemplatePage& formula(const std::string& a1, std::string f, std::string format = {});
  TemplatePage& format(const std::string& a1, std::string format);
  TemplatePage& bold(const std::string& a1);
  const CellEntry* at(int row, int col) const;
  const CellEntry* at(const std::string& a1) const;

  // A label line of the calculation pages: label in D, "=" in F, value in G, reference in K.
  // A value that starts with "=" is a formula; an empty value leaves G empty.
  TemplatePage& line(int row, const std::string& label, const std::string& value,
                     const std::string& reference = {}, const std::string& format = {});
};

struct TemplateName {
  std::string name;
  int page = 1;       // 1-based page index
  std::string range;  // "B15" or "D15:N15"
};

struct TemplateDoc {
  std::string title;
  std::vector<TemplatePage> pages;
  std::vector<TemplateName> names;

  TemplatePage& page(int index);  // 1-based; adds pages up to it
  void define(const std::string& name, int page, const std::string& range);
  const TemplateName* findName(const std::string& name) const;  // case-insensitive
};

}  // namespace tolvane::report
