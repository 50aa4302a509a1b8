#pragma once

#include <string>
#include <string_view>

namespace tolvane::data {

// Formats a number by a pattern such as "0", "0.00", "0.000", "#,##0.00" or "0.0##", always in the
// C locale, exactly as a cell of that number format shows it (workbook::formatValue): the value
// is taken to 15 significant digits, then rounded half away from zero, so that 2.675 shows as
// 2.68; a result that rounds to zero shows no sign; text around the digits is copied
// ("0.00 ft" -> "12.50 ft"). An infinity shows as "Infinity" or "-Infinity", NaN as "NaN".
std::string FormatNumber(double value, std::string_view pattern);

// The shortest text that reads back as the same single-precision value ("0.3" for 0.3f, "90",
// "10"); doubles have workbook::formatNumberShortest.
std::string ShortestSingleText(float value);

// A number as a message names it: plainly up to 15 significant digits ("12.5", "0.00025",
// "2000"), in short scientific form when it is very large or very small ("1E+308", "3.5E-07"
// gives "3.5E-7"), so that no value runs past its message box.
std::string MessageNumber(double value);

}  // namespace tolvane::data
