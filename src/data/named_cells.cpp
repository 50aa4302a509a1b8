/*
 * Reads and writes project values named either by a defined name or by a plain cell address. Two
 * paths exist. The Get and Set functions select the cell through CurrentSheetCalls and use the
 * selection's first cell, which changes the current sheet and selection. The Read functions
 * resolve the cell with ResolveNamedCell and leave the selection alone. Numbers are checked as
 * 16-bit integers or singles. Any failure is reported through the ErrorSink as "Invalid defined
 * name" and the function returns 0 or an empty string. AsTyped rounds a single to six significant
 * digits so it reads back as typed.
 */
#include "data/named_cells.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/number_to_text.h"
#include "data/wind_data_layout.h"
#include "workbook/current_sheet_calls.h"

namespace tolvane::data {

namespace {

// "Invalid defined name: " with the name and why: the name is missing, or its value does not
// fit what the caller reads or writes.
void ShowInvalid(ErrorSink& errors, const std::string& name, const std::exception& why,
                 const std::string& unwritten = {}) {
  // For a failed SetNamedInteger the message reads, for example, "Invalid defined name: X (it
  // names no cell; 5 was not written)".
  std::string text = "Invalid defined name: " + name + " (" + why.what();
  if (!unwritten.empty()) text += "; " + unwritten + " was not written";
  errors.error(text + ")", "Error");
}

std::string NumberText(double v) { return MessageNumber(v); }

int FirstSheet(const workbook::Book& book) {
  const int s = book.sheetIndex("Sheet1");
  // An index of 0 from sheetIndex is taken as no Sheet1, and sheet 1 is used instead.
  return s ? s : 1;
}

// Selects the named cell as the component's SelectionText does and returns its row and column
// on the now current sheet. Throws when the name or address is unknown.
void SelectNamed(workbook::Book& book, const std::string& name, int& row, int& col) {
  workbook::CurrentSheetCalls calls(book);
  int r = 0, c = 0;
  // A plain address is taken on Sheet1: that sheet is made current before selecting. A defined
  // name is selected without first changing the sheet.
  if (ParseCellRef(name, r, c)) {
    book.setCurrentSheet(FirstSheet(book));
    calls.SelectionText(name);
  } else {
    if (!book.hasName(name)) throw std::invalid_argument("the project data have no such name");
    calls.SelectionText(name);
  }
  // For a name that covers several cells, only the first cell of the selection is used.
  row = calls.SelStartRow();
  col = calls.SelStartCol();
  if (row < 1 || col < 1) throw std::invalid_argument("it names no cell");
}

// Conversion to a 16-bit integer: nearest, halves to even; out of range is a failure.
std::int16_t ToInteger(double number) {
  // nearbyint in the default rounding mode sends halves to even: 2.5 gives 2 and 3.5 gives 4. NaN
  // fails the comparison and throws, and 32767.5 rounds to 32768 and throws.
  const double v = std::nearbyint(number);
  if (!(v >= -32768.0 && v <= 32767.0))
    throw std::out_of_range("its value " + NumberText(number) +
                            " is not a whole number from -32768 to 32767");
  return static_cast<std::int16_t>(v);
}

float ToSingle(double v) {
  // Infinities pass through unchanged; a finite value beyond the largest float throws.
  if (std::isfinite(v) && std::fabs(v) > 3.4028234663852886e38)
    throw std::out_of_range("its value " + NumberText(v) + " is beyond 3.4E+38");
  return static_cast<float>(v);
}

// The named cell for a reading that leaves the selection alone; throws as SelectNamed does.
void Locate(const workbook::Book& book, const std::string& name, int& sheet, int& row, int& col) {
  if (!ResolveNamedCell(book, name, sheet, row, col))
    throw std::invalid_argument("the project data have no such name");
}

}  // namespace

bool ResolveNamedCell(const workbook::Book& book, const std::string& name, int& sheet, int& row,
                      int& col) {
  int r = 0, c = 0;
  if (ParseCellRef(name, r, c)) {
    sheet = FirstSheet(book);
    row = r;
    col = c;
    return true;
  }
  if (!book.hasName(name)) return false;
  const workbook::CellRange range = book.nameRange(name);
  // A name whose range has sheet 0 is treated as not found.
  if (range.sheet == 0) return false;
  sheet = range.sheet;
  row = range.row1;
  col = range.col1;
  return true;
}

std::string GetNamedText(workbook::Book& book, const std::string& name, ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    return workbook::CurrentSheetCalls(book).TextRC(row, col);
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return "";
  }
}

std::int16_t GetNamedInteger(workbook::Book& book, const std::string& name, ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    // The conversion throws inside the try, so an out-of-range value is reported and 0 is
    // returned.
    return ToInteger(workbook::CurrentSheetCalls(book).NumberRC(row, col));
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return 0;
  }
}

float GetNamedSingle(workbook::Book& book, const std::string& name, ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    return ToSingle(workbook::CurrentSheetCalls(book).NumberRC(row, col));
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return 0.0f;
  }
}

std::string ReadNamedText(const workbook::Book& book, const std::string& name, ErrorSink& errors) {
  try {
    int sheet, row, col;
    Locate(book, name, sheet, row, col);
    // The Read functions leave the current sheet and selection as they were.
    return book.shownText(sheet, row, col);
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return "";
  }
}

std::int16_t ReadNamedInteger(const workbook::Book& book, const std::string& name,
                              ErrorSink& errors) {
  try {
    int sheet, row, col;
    Locate(book, name, sheet, row, col);
    return ToInteger(workbook::NumberSRC(book, sheet, row, col));
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return 0;
  }
}

float ReadNamedSingle(const workbook::Book& book, const std::string& name, ErrorSink& errors) {
  try {
    int sheet, row, col;
    Locate(book, name, sheet, row, col);
    return ToSingle(workbook::NumberSRC(book, sheet, row, col));
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e);
    return 0.0f;
  }
}

void SetNamedText(workbook::Book& book, const std::string& name, const std::string& text,
                  ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    workbook::CurrentSheetCalls(book).TextRC(row, col, text);
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e, "\"" + text + "\"");
  }
}

void SetNamedInteger(workbook::Book& book, const std::string& name, std::int16_t value,
                     ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    workbook::CurrentSheetCalls(book).NumberRC(row, col, value);
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e, std::to_string(value));
  }
}

void SetNamedSingle(workbook::Book& book, const std::string& name, float value, ErrorSink& errors) {
  try {
    int row, col;
    SelectNamed(book, name, row, col);
    // The stored value goes through AsTyped: 12.3f widens to 12.3000001907349, which is stored as
    // 12.3.
    workbook::CurrentSheetCalls(book).NumberRC(row, col, AsTyped(value));
  } catch (const std::exception& e) {
    ShowInvalid(errors, name, e, NumberText(value));
  }
}

double AsTyped(double value) {
  // Whole numbers (codes, most dimensions) are exact in a single up to 2^24: already as typed.
  if (!std::isfinite(value) || (std::nearbyint(value) == value && std::fabs(value) < 16777216.0))
    return value;
  char text[32];
  // Printing with six significant digits and parsing the result back gives the decimal the single
  // most likely stood for.
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  double typed = value;
  std::from_chars(text, written.ptr, typed);
  return typed;
}

void TakeStoredSinglesAsTyped(workbook::Book& book) {
  const int s = book.sheetIndex("Sheet1");
  if (!s) return;
  const int rows = book.lastUsedRow(s), cols = book.lastUsedCol(s);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      if (book.hasFormula(s, r, c)) continue;
      const workbook::Value v = book.value(s, r, c);
      if (!v.isNumber()) continue;
      const double n = v.asNumber();
      const float single = static_cast<float>(n);
      // Only a number exactly equal to a float is rewritten. The float nearest 0.1 becomes 0.1,
      // while a double 0.1 fails this test and is left alone.
      if (static_cast<double>(single) != n) continue;  // not a single: kept as it is
      // A cell is written only when its value changes, so whole numbers and values already as
      // typed cause no write.
      if (const double typed = AsTyped(single); typed != n) book.setNumber(s, r, c, typed);
    }
}

}  // namespace tolvane::data
