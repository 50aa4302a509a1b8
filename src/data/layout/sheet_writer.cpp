/*
 * Builds the formula text of the data book's sheets and records it into the layout, with the CSV
 * reading the data files need. Writer appends each number, text, formula and name in call order
 * and never merges a second write to the same cell. WriteBracket writes four working cells for
 * each look-up: the clamped input, the lower key index from MATCH, the upper index and the
 * fraction. Interp turns those cells into an INDEX expression, and TwoWay chains two brackets:
 * first along each row into column P, then down column P. Every key list must be ascending for
 * MATCH and the clamp to hold.
 */
#include "data/layout/sheet_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tolvane::data::layout {

std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
  const std::string s = ReadResourceText(path);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  // quoted is true between an opening and closing quote; any marks that the line already has
  // content, so a line holding only "" or "," still yields a row.
  bool quoted = false;
  bool any = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if (quoted) {
      if (ch == '"') {
        // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b.
        if (i + 1 < s.size() && s[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          // The closing quote ends quoting but not the field, so anything after it on the line is
          // appended to the same field.
          quoted = false;
        }
      } else {
        // Inside quotes, commas and line feeds are kept as part of the field.
        field += ch;
      }
      continue;
    }
    if (ch == '"') {
      quoted = true;
      any = true;
    } else if (ch == ',') {
      row.push_back(field);
      field.clear();
      any = true;
    } else if (ch == '\r') {
      // CR LF and LF alike
    } else if (ch == '\n') {
      // A blank line yields no row: "a,b\n\nc" gives [["a","b"],["c"]].
      if (any || !field.empty()) {
        row.push_back(field);
        rows.push_back(row);
      }
      row.clear();
      field.clear();
      any = false;
    } else {
      field += ch;
      any = true;
    }
  }
  if (quoted) throw std::runtime_error("unterminated quote in " + path);
  // A last line with no trailing line feed still becomes a row.
  if (any || !field.empty()) {
    row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

double ParseNumber(const std::string& text, const std::string& where) {
  char* end = nullptr;
  // strtod skips leading white space, but the end check rejects any trailing text: "1.5x" and ""
  // both throw.
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size())
    throw std::runtime_error("not a number: '" + text + "' in " + where);
  return v;
}

std::string Num(double v) {
  char buf[64];
  // Fifteen significant digits keep table values as written, so 0.1 prints as "0.1" and not as a
  // long binary expansion.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string Range(int r1, int c1, int r2, int c2) {
  return CellRef(r1, c1, true) + ":" + CellRef(r2, c2, true);
}

// ---------------------------------------------------------------------------------------
// Writer

void Writer::number(int r, int c, double v) {
  LayoutCell cell{sheet_, r, c, LayoutCellKind::Number, v, {}};
  L_.cells.push_back(std::move(cell));
}

void Writer::text(int r, int c, std::string t) {
  LayoutCell cell{sheet_, r, c, LayoutCellKind::Text, 0, std::move(t)};
  L_.cells.push_back(std::move(cell));
}

void Writer::formula(int r, int c, std::string f) {
  // A formula given without its '=' still gets one, and an empty one becomes "=".
  if (f.empty() || f[0] != '=') f = "=" + f;
  LayoutCell cell{sheet_, r, c, LayoutCellKind::Formula, 0, std::move(f)};
  L_.cells.push_back(std::move(cell));
}

void Writer::name(const std::string& n, int r, int c, int r2, int c2) {
  L_.names.push_back({n, sheet_, r, c, r2, c2});
}

void Writer::inputs(
    int firstRow, std::initializer_list<std::pair<const char*, const char*>> captionsAndFormulas) {
  int row = firstRow;
  for (const auto& [caption, f] : captionsAndFormulas) {
    text(row, kColA, caption);
    formula(row, kColB, f);
    ++row;
  }
}

// ---------------------------------------------------------------------------------------
// Look-ups

namespace {

// A horizontal key range is one row, so it needs INDEX(range,1,i); a column range takes
// INDEX(range,i).
std::string Pick(const std::string& range, const std::string& index, bool horizontal) {
  return horizontal ? "INDEX(" + range + ",1," + index + ")" : "INDEX(" + range + "," + index + ")";
}

}  // namespace

Bracket WriteBracket(Writer& w, int row, int col, const std::string& input,
                     const std::string& keyRange, bool horizontal, const std::vector<double>& keys,
                     bool logScale) {
  const std::string x = CellRef(row, col, true);
  const std::string k = CellRef(row, col + 1, true);
  const std::string k2 = CellRef(row, col + 2, true);
  const std::string t = CellRef(row, col + 3, true);
  // The clamp uses the first and last keys as the bounds. With keys {0,0.3,1,2}, an input of 3
  // reads as 2 and -1 reads as 0.
  w.formula(row, col,
            "=MAX(" + Num(keys.front()) + ",MIN(" + Num(keys.back()) + "," + input + "))");
  // Match type 1 returns the position of the largest key not above x. Because x is never below the
  // first key, K is always at least 1.
  w.formula(row, col + 1, "=MATCH(" + x + "," + keyRange + ",1)");
  // K2 is capped at the key count, so at the last key K equals K2, hi equals lo, and the IF yields
  // t = 0 rather than a division by zero.
  w.formula(row, col + 2, "=MIN(" + k + "+1," + std::to_string(keys.size()) + ")");
  const std::string lo = Pick(keyRange, k, horizontal);
  const std::string hi = Pick(keyRange, k2, horizontal);
  // The log form needs every key and the input above 0.
  if (logScale) {
    w.formula(row, col + 3,
              "=IF(" + hi + "=" + lo + ",0,(LN(" + x + ")-LN(" + lo + "))/(LN(" + hi + ")-LN(" +
                  lo + ")))");
  } else {
    // With keys {0,0.3,1,2} and x = 0.65, K = 2 (0.3), K2 = 3 (1.0) and t = 0.35/0.7 = 0.5.
    w.formula(row, col + 3,
              "=IF(" + hi + "=" + lo + ",0,(" + x + "-" + lo + ")/(" + hi + "-" + lo + "))");
  }
  return {k, k2, t, horizontal};
}

std::string Interp(const Bracket& b, const std::string& valueRange) {
  const std::string v1 = Pick(valueRange, b.k, b.horizontal);
  const std::string v2 = Pick(valueRange, b.k2, b.horizontal);
  // Continuing that example with values {1.0,0.9,0.75,0.6}: 0.9 + 0.5*(0.75-0.9) = 0.825.
  return v1 + "+" + b.t + "*(" + v2 + "-" + v1 + ")";
}

std::string TwoWay(Writer& w, int headerRow, const KeyedTable& t, const std::string& colInput,
                   const std::string& rowInput, int workRow,
                   const std::vector<std::vector<std::string>>* formulas) {
  const int nr = static_cast<int>(t.rowKeys.size());
  const int nc = static_cast<int>(t.colKeys.size());
  for (int c = 0; c < nc; ++c) w.number(headerRow, kColC + c, t.colKeys[c]);
  for (int r = 0; r < nr; ++r) {
    w.number(headerRow + 1 + r, kColB, t.rowKeys[r]);
    for (int c = 0; c < nc; ++c) {
      // formulas is indexed [r][c] like t.values and must be at least that size wherever it is
      // given.
      if (formulas && !(*formulas)[r][c].empty())
        w.formula(headerRow + 1 + r, kColC + c, (*formulas)[r][c]);
      else
        w.number(headerRow + 1 + r, kColC + c, t.values[r][c]);
    }
  }
  const std::string colKeys = Range(headerRow, kColC, headerRow, kColC + nc - 1);
  // The column bracket fills AA to AD of workRow and the row bracket AE to AH. The per-row results
  // go to column P, so the value columns C onward must end before P.
  Bracket bx = WriteBracket(w, workRow, kColAA, colInput, colKeys, true, t.colKeys);
  for (int r = 0; r < nr; ++r) {
    const int row = headerRow + 1 + r;
    w.formula(row, kColP, "=" + Interp(bx, Range(row, kColC, row, kColC + nc - 1)));
  }
  const std::string rowKeys = Range(headerRow + 1, kColB, headerRow + nr, kColB);
  Bracket by = WriteBracket(w, workRow, kColAE, rowInput, rowKeys, false, t.rowKeys);
  // The result is an expression, not a cell; the caller writes it wherever the block's result
  // belongs.
  return Interp(by, Range(headerRow + 1, kColP, headerRow + nr, kColP));
}

const KeyedTable& TableFor(const std::map<std::string, KeyedTable>& tables, const std::string& id) {
  const auto it = tables.find(id);
  if (it == tables.end()) throw std::logic_error("the data book reads no coefficient table " + id);
  return it->second;
}

}  // namespace tolvane::data::layout
