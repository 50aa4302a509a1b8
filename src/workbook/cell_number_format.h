#pragma once
// Number formats: "General", "0.00", "#,##0.00", "#,###", "0%", "0.00E+00", literal text
// ("0.00 \"psf\"", "0.0\ ft"), up to four sections (positive;negative;zero;text), and dates
// ("ddddd", "m/d/yyyy", "d-mmm-yy", "h:mm AM/PM").

#include <string>
#include <string_view>

#include "workbook/value.h"

namespace tolvane::workbook {

std::string formatValue(const Value& v, std::string_view format);
// The same text appended to `out`.
void appendFormattedValue(const Value& v, std::string_view format, std::string& out);
// Whether the shown text of numbers under `format` keeps its literal text and decimal places
// while its integer digits, thousands separators and minus sign only come (never go) as a
// number moves away from zero on either side: then, of the numbers of one sign, the one
// farthest from zero shows the longest text, under any measure that counts each digit alike.
// True for fixed patterns ("0.00", "#,##0", "0.0 \"ft\"", "0%", "0.00;(0.00)"); false for
// General, dates, optional decimals ("0.0#"), exponents and a section of its own for zero.
bool shownLengthGrowsWithMagnitude(std::string_view format);
// "General" rendering of a number (up to 10 significant digits).
std::string formatGeneral(double d);

// Rounds to `digits` decimals (negative: tens, hundreds...) on the number's shortest decimal
// form, so 2.675 rounds to 2.68 as it reads. mode 0 half away from zero, 1 away from zero,
// -1 toward zero.
double roundDecimal(double x, int digits, int mode = 0);

// Date serials count days from 1899-12-30 (serial 1 = 1899-12-31, 2 = 1900-01-01, ...
// with no phantom leap day), fractions are the time of day.
double dateSerial(int year, int month, int day);
void serialToDate(double serial, int& year, int& month, int& day);
// The current local date and time as a serial.
double nowSerial();

}  // namespace tolvane::workbook
