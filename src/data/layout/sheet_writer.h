#pragma once
// What the sheets of the built-in data book are written with: a writer of cells and names on one
// sheet, the interpolated look-ups the coefficient blocks are made of, the data files' CSV reader,
// and placeholders for coefficient tables not transcribed yet.

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/wind_data_layout.h"
#include "data/wind_data_tables.h"

namespace tolvane::data::layout {

constexpr int kColA = 1, kColB = 2, kColC = 3, kColD = 4, kColE = 5, kColF = 6, kColG = 7,
              kColH = 8, kColI = 9, kColJ = 10, kColK = 11, kColL = 12, kColM = 13, kColN = 14,
              kColO = 15, kColP = 16, kColR = 18, kColS = 19, kColT = 20, kColU = 21, kColAA = 27,
              kColAE = 31;

// The rows of a data file below resources/ (RFC 4180: fields in double quotes may hold commas,
// quotes doubled).
std::vector<std::vector<std::string>> ReadCsv(const std::string& path);
// A number of a data file; throws std::runtime_error naming `where` when the text is none.
double ParseNumber(const std::string& text, const std::string& where);
// A number as a formula writes it ("%.15g").
std::string Num(double v);
// "$A$1:$B$4".
std::string Range(int r1, int c1, int r2, int c2);

// Appends cells and names of one sheet to the layout.
class Writer {
 public:
  Writer(WindDataLayout& layout, std::string sheet) : L_(layout), sheet_(std::move(sheet)) {}

  void number(int r, int c, double v);
  void text(int r, int c, std::string t);
  void formula(int r, int c, std::string f);  // the leading '=' is added when missing
  void name(const std::string& n, int r, int c, int r2 = 0, int c2 = 0);
  // The inputs of a block, a row each from `firstRow` on: the caption in A, the formula in B.
  void inputs(int firstRow,
              std::initializer_list<std::pair<const char*, const char*>> captionsAndFormulas);

 private:
  WindDataLayout& L_;
  std::string sheet_;
};

// Working cells of a linear (or log-linear) look-up: the input clamped to the keys, the lower
// bracket K (largest key not above the input), the upper bracket K2 and the fraction t.
struct Bracket {
  std::string k, k2, t;
  bool horizontal = false;
};

// Writes the working cells of a look-up of `input` in the keys of `keyRange` (a row when
// `horizontal`) from (row, col) on: the clamped input, K, K2 and t.
Bracket WriteBracket(Writer& w, int row, int col, const std::string& input,
                     const std::string& keyRange, bool horizontal, const std::vector<double>& keys,
                     bool logScale = false);
// The interpolated value of `valueRange` at the bracket.
std::string Interp(const Bracket& b, const std::string& valueRange);

// A two-way table: column keys in `headerRow` from column C, row keys in column B below it,
// interpolated first along each row (working column P), then down the rows. Returns the
// expression of the result; the working cells go on `workRow` from columns AA and AE. A
// non-empty entry of `formulas` stands in place of the table's value.
std::string TwoWay(Writer& w, int headerRow, const KeyedTable& t, const std::string& colInput,
                   const std::string& rowInput, int workRow,
                   const std::vector<std::vector<std::string>>* formulas = nullptr);

// The table `id` of `tables` (the loader makes every table the book reads; an id it does not
// make is a fault of the layout and throws std::logic_error).
const KeyedTable& TableFor(const std::map<std::string, KeyedTable>& tables, const std::string& id);

}  // namespace tolvane::data::layout
