#pragma once

// Range rules of numeric input boxes.
//
// A rule string lists at most two rules, separated as the values of a list are (blanks, commas,
// TABs, CRs, LFs); a rule is an operator ("<=", ">=", "<>", "=", "<", ">") directly followed by a
// number, e.g. ">=0,<=45". All rules must hold. An empty rule string only asks for a number.

#include <optional>
#include <string>
#include <string_view>

#include "data/error_sink.h"

namespace tolvane::data {

// The title of the range messages (five blanks before, four after).
inline constexpr const char* kRangeErrorTitle = "     Range Error    ";

// The whole text as a number, in the C locale: optional blanks, an optional sign, digits with an
// optional decimal point and exponent, optional blanks. Anything else (the empty text, "inf",
// "1,000", a number beyond the range of a double) is not a number.
std::optional<double> ParseNumber(std::string_view text);

// Whether a number meets a rule string as every numeric box, grid cell and the report's input
// check judge it: a number (not NaN), within a single's range (|x| <= 3.4E+38, for the project
// stores inputs as singles), meeting every rule; a number so small that a single holds it as 0
// meets the rules only where 0 does. A rule string that cannot be read is not met.
bool NumberMeetsRules(std::string_view rules, double value);

// Checks text against rules and shows on `messages` the message of the first problem (a range
// message, a rule that cannot be read, or a text or limit that is not a number). True when all
// rules hold.
bool CheckValueAgainstRules(std::string_view rules, std::string_view text, ErrorSink& messages);
// The same for a named box: every message begins with `field` (the box's caption, "Wind Speed
// (mph)") and says what the box accepts, also when the text is not a number. An empty field
// gives the messages above.
bool CheckValueAgainstRules(std::string_view rules, std::string_view text, ErrorSink& messages,
                            std::string_view field);
// A caption as a message names its box: access-key ampersands dropped ("&&" stays one "&"),
// blanks and a trailing colon trimmed ("&Height :" gives "Height").
std::string FieldName(std::string_view caption);

// Checks a plain decimal (digits and points only: no sign, exponent or separators) against the
// closed range [limit1, limit2] and shows the message of a failure on `messages`. text is
// trimmed in place.
bool CheckNumericRange(double limit1, double limit2, std::string& text, ErrorSink& messages);

}  // namespace tolvane::data
