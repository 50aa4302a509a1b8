#pragma once

#include <string>
#include <string_view>
#include <vector>

// Number and list texts used by the geometry code. All formatting is locale-independent (the
// C locale's decimal point whatever the process locale is). Numbers are read with the project's
// own readers: data::LeadingNumber (text_utils.h) and data::ParseNumber (validation.h).
namespace tolvane::geometry {

// A double as a 32-bit value; beyond the range of a single it becomes an infinity (the plain
// conversion is undefined there).
float ToSingle(double value);

// General format of a double with up to `digits` significant digits, no trailing zeros, no
// blanks ("15.01", "10.3100001907349", "2000").
std::string FormatGeneral(double value, int digits = 15);

// A 32-bit value in the general format of a single: at most 7 significant digits ("33.5").
std::string FormatSingle(float value);

// Fixed format with two decimals, as the pattern "0.00" shows it everywhere in the program
// (halves rounded away from zero); a value that rounds to zero never shows a minus sign.
std::string FormatFixed2(double value);

// Words of a per-interval list: blanks, commas, TABs, CRs, LFs, semicolons and colons
// separate; empty entries are skipped.
std::vector<std::string_view> SplitListWords(std::string_view text);

}  // namespace tolvane::geometry
