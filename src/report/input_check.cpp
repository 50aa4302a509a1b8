#include "report/input_check.h"

#include <cfloat>
#include <cmath>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "workbook/book.h"

namespace tolvane::report {

namespace {

struct InputRule {
  const char* name;   // the named cell
  const char* label;  // as the engineer knows it
  double low, high;   // inclusive; infinities for none
  bool lowOpen;       // "greater than" instead of "at least"
};

constexpr double kNone = HUGE_VAL;

// The ranges of the design-parameters dialog's boxes for the inputs every report reads.
constexpr InputRule kRules[] = {
    {"WindSpeed", "Basic wind speed V (mph)", 0, 500, true},
    {"MeanSeaLevel", "Mean sea level (ft)", 0, 10000, false},
    {"Height", "Height h (ft)", 1, 2000, false},
    {"Width", "Width B (ft)", 1, kNone, false},
};
constexpr InputRule kDepth = {"Depth", "Depth L (ft)", 1, kNone, false};
// A freestanding wall or sign may be thinner than a foot: its depth only has to be positive.
constexpr InputRule kSignDepth = {"Depth", "Depth L of the wall or sign (ft)", 0, kNone, true};

// Table codes of other structures.
constexpr int kSolidSigns = 3, kOpenSigns = 5;

std::string Number(double v) { return data::FormatNumber(v, "0.######"); }

// The value of a named cell when it is a single input cell; nullptr-like when the book lacks it.
bool ReadInput(const workbook::Book& wind, const char* name, workbook::Value& out) {
  int sheet, row, col;
  if (!data::ResolveNamedCell(wind, name, sheet, row, col)) return false;
  out = wind.value(sheet, row, col);
  return true;
}

// Adds a line to `problems` when the rule's cell holds no number or one out of its range.
void CheckRange(const workbook::Book& wind, const InputRule& rule,
                std::vector<std::string>& problems) {
  workbook::Value v;
  if (!ReadInput(wind, rule.name, v)) return;  // a missing name is reported where it is read
  const std::string label = std::string(rule.label) + " = ";
  if (!v.isNumber() || !(std::fabs(v.asNumber()) <= FLT_MAX)) {
    problems.push_back(label +
                       (v.isError() ? std::string(workbook::errorText(v.asError()))
                                    : std::string("\"") + v.asText() + "\"") +
                       " (must be a number)");
    return;
  }
  const double x = v.asNumber();
  const bool lowOk = rule.lowOpen ? x > rule.low : x >= rule.low;
  const bool highOk = x <= rule.high;
  if (lowOk && highOk) return;
  std::string must =
      rule.lowOpen ? "greater than " + Number(rule.low) : "at least " + Number(rule.low);
  if (rule.high != kNone) must += " and at most " + Number(rule.high);
  problems.push_back(label + Number(x) + " (must be " + must + ")");
}

// The cell of the rise-to-span ratio r of Fig. 6-8 that the chosen report reads: the MWFRS
// arched-roof reports read Table65Ratio, the cladding one T65Ratio; no other report reads r.
const char* ArchRatioCell(const data::DesignParameters& p) {
  if (p.useSimplified || p.figure != 8) return nullptr;
  if (p.system == 0 && (p.structure == 1 || p.structure == 2)) return "Table65Ratio";
  if (p.system == 1 && p.structure == 2) return "T65Ratio";
  return nullptr;
}

}  // namespace

std::vector<std::string> InputsOutOfRange(const workbook::Book& wind) {
  std::vector<std::string> problems;
  for (const InputRule& rule : kRules) CheckRange(wind, rule, problems);
  const data::DesignParameters design = data::ReadDesignParametersQuietly(wind);
  const bool otherStructure = design.system == 2 && !design.useSimplified;
  CheckRange(wind, otherStructure && design.table == kSolidSigns ? kSignDepth : kDepth, problems);
  // Open signs have openings of at least 30 % of the gross area; a sign of solidity 0.7 or more
  // is a solid sign, whose coefficients are those of solid signs.
  workbook::Value ratio;
  if (otherStructure && design.table == kOpenSigns && ReadInput(wind, "Table69Ratio", ratio) &&
      ratio.isNumber() && data::AsTyped(ratio.asNumber()) >= 0.7)
    problems.push_back("Ratio of solid area to gross area e of the open sign = " +
                       Number(data::AsTyped(ratio.asNumber())) +
                       " (must be less than 0.7; a sign with e of 0.7 or more is a solid sign: "
                       "choose Solid Freestanding Walls & Solid Signs, Figure 6-20)");
  // Fig. 6-8 gives no windward coefficient for r above 0.6 (the report would show Cp 0 there);
  // the arched-roof dialogs accept 0 to 0.6. r is kept as typed, so 0.6 is 0.6.
  if (const char* archRatio = ArchRatioCell(design))
    CheckRange(wind, {archRatio, "Rise to span ratio r of the arched roof", 0, 0.6, false},
               problems);
  // A flexible structure's gust factor divides by its natural frequency.
  workbook::Value gust, frequency;
  if (ReadInput(wind, "GustType", gust) && gust.isNumber() && gust.asNumber() == 2 &&
      ReadInput(wind, "Frequency", frequency) &&
      !(frequency.isNumber() && frequency.asNumber() > 0 && frequency.asNumber() <= FLT_MAX))
    problems.push_back(
        "Natural frequency n1 (Hz) = " +
        (frequency.isNumber() ? Number(frequency.asNumber()) : std::string("not a number")) +
        " (must be greater than 0 for a flexible structure)");
  return problems;
}

std::string InputsOutOfRangeMessage(const std::vector<std::string>& problems) {
  std::string text = "The project holds inputs that this report does not accept:\n";
  for (const auto& p : problems) text += "    " + p + "\n";
  text += "The report has been cleared. Correct these inputs in the Design Parameters dialog.";
  return text;
}

}  // namespace tolvane::report
