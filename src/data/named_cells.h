#pragma once
// Named-cell access to a workbook, as every dialog, report builder and the geometry code use it.
// `name` is a defined name (any case) or a plain cell address such as "B124" or "$B$115", which
// always means that cell of the sheet "Sheet1". Each call selects the named cell (making its
// sheet current) and leaves the selection there. None of them throws: a failure reports to
// `errors` the critical message "Invalid defined name: ", the name and why (no such name, or the
// value that does not fit, and for a write the value not written), titled "Error", and gives the
// neutral result or writes nothing.

#include <cstdint>
#include <string>

#include "data/error_sink.h"
#include "workbook/book.h"

namespace tolvane::data {

std::string GetNamedText(workbook::Book& book, const std::string& name, ErrorSink& errors);
// The cell's number rounded to the nearest integer, halves to even; 16-bit range.
std::int16_t GetNamedInteger(workbook::Book& book, const std::string& name, ErrorSink& errors);
float GetNamedSingle(workbook::Book& book, const std::string& name, ErrorSink& errors);

// The same readings without touching the selection or the current sheet, for code that only
// reads the project (report building, the geometry): same results, same messages.
std::string ReadNamedText(const workbook::Book& book, const std::string& name, ErrorSink& errors);
std::int16_t ReadNamedInteger(const workbook::Book& book, const std::string& name,
                              ErrorSink& errors);
float ReadNamedSingle(const workbook::Book& book, const std::string& name, ErrorSink& errors);

// The cell's text; a formula in the cell is replaced.
void SetNamedText(workbook::Book& book, const std::string& name, const std::string& text,
                  ErrorSink& errors);
void SetNamedInteger(workbook::Book& book, const std::string& name, std::int16_t value,
                     ErrorSink& errors);
// The cell holds the single as the number the user typed (AsTyped).
void SetNamedSingle(workbook::Book& book, const std::string& name, float value, ErrorSink& errors);

// A single-precision input (or a ratio of such inputs) as the number the user typed: rounded to
// six significant digits. Typed 0.7 is held as the single 0.69999999, which would fall below
// every limit of 0.7 that the coefficient tables and the report compare it with; as typed it
// is 0.7 on both sides.
double AsTyped(double value);

// Project data written by earlier builds holds the singles' own values (0.69999999): every
// plain number of the input sheet that is exactly a single is taken as typed, as a new entry is.
void TakeStoredSinglesAsTyped(workbook::Book& book);

// The cell a name or Sheet1 address stands for (the top-left cell of a range), without touching
// the selection or showing a message; false when there is none.
bool ResolveNamedCell(const workbook::Book& book, const std::string& name, int& sheet, int& row,
                      int& col);

}  // namespace tolvane::data
