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

// ---- the sizes the project takes ----
//
// No structure is higher than 2,000 ft, nor wider, deeper or further from its origin than
// 5,000 ft, and no effective or projected area is larger than the largest square those sizes
// allow (5,000 ft by 5,000 ft). Within them every area, force and moment a report computes
// stays many orders of magnitude inside the range of a single (3.4E+38) that the project keeps.
// Each rule string below is the one rule a box, a grid, the DXF reader and the report's input
// check all apply to the value it names.
inline constexpr double kMaxHeightFt = 2000;
inline constexpr double kMaxDimensionFt = 5000;
inline constexpr double kMaxAreaSqFt = 25000000;

// Width and depth of a building or structure.
inline constexpr const char* kDimensionRule = ">=1,<=5000";
// A size that only has to be positive (a wall's or sign's depth, a sign's dimensions, a dome's
// rise and diameter, a chimney's diameter).
inline constexpr const char* kPositiveDimensionRule = ">0,<=5000";
// A size that may be 0 (a sign's return corner).
inline constexpr const char* kNonNegativeDimensionRule = ">=0,<=5000";
// A height above ground within the structure's height range (a sign's top).
inline constexpr const char* kPositiveHeightRule = ">0,<=2000";
// One length of the user's own height intervals (their sum is the height).
inline constexpr const char* kIntervalLengthRule = ">0,<=2000";
// A coordinate of the structure's outline, X or Y (ft).
inline constexpr const char* kCoordinateRule = ">=-5000,<=5000";
// An effective wind area of a zone (sq ft).
inline constexpr const char* kEffectiveAreaRule = ">=1,<=25000000";
// A projected area of one height interval (sq ft).
inline constexpr const char* kProjectedAreaRule = ">0,<=25000000";
// The natural frequency of a flexible structure (Hz): its peak factor gR takes the logarithm of
// 3600 n1, which must exceed 1. Of a rigid one, which the report does not read.
inline constexpr const char* kFlexibleFrequencyRule = ">0.00027778,<=100";
inline constexpr const char* kFrequencyRule = ">=0,<=100.00";
// The basic wind speed of the analytical procedure (mph): without wind there is no load.
inline constexpr const char* kWindSpeedRule = ">0,<=500.00";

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
// What a rule string accepts, as the range messages say it: "Valid values are numbers from
// 0.000 to 45.000" for a closed range, "Valid values are numbers greater than 0.00027778 and
// less or equal to 100" for any other pair, "Valid value must be greater than 0" for one rule;
// empty when the rules cannot be read.
std::string RulesText(std::string_view rules);

// A typed text as a message quotes it: as typed, or, when that would run past the message box,
// a number in short form (1E+308) and any other text cut short ("1000000000000000000x..." gives
// its first 20 characters and "...").
std::string ShownEntry(std::string_view typed);

// A caption as a message names its box: access-key ampersands dropped ("&&" stays one "&"),
// blanks and a trailing colon trimmed ("&Height :" gives "Height").
std::string FieldName(std::string_view caption);

// Checks a plain decimal (digits and points only: no sign, exponent or separators) against the
// closed range [limit1, limit2] and shows the message of a failure on `messages`. text is
// trimmed in place.
bool CheckNumericRange(double limit1, double limit2, std::string& text, ErrorSink& messages);

}  // namespace tolvane::data
