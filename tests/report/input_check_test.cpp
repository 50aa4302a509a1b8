// One bad input at a time, for every kind of report and every input of the project data: a
// report is either built clean (no error value, no infinite number anywhere on it) or refused
// with the one message that names the input; it never shows an error value as a result, and a
// text in a numeric input is never taken as a number.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/project_session.h"
#include "data/validation.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "report/input_check.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

// Each kind of report, with whatever makes its report read the most inputs: a topographic
// feature, qi = qz at the highest opening, a parapet.
struct Preset {
  const char* name;
  std::vector<std::pair<const char*, double>> values;
};

const std::vector<std::pair<const char*, double>> kEverythingRead = {
    {"HillType", 0}, {"Fig63UseQi", 1}, {"Fig68UseQi", 1}, {"T65UseQi", 1},     {"Fig63Z", 30},
    {"Fig68Z", 30},  {"T65Z", 30},      {"HasParapet", 1}, {"ParapetHeight", 4}};

const Preset kPresets[] = {
    {"low-rise", {{"System", 0}, {"Structure", 0}}},
    {"Fig. 6-6", {{"System", 0}, {"Structure", 1}, {"Figure", 1}, {"GustType", 0}}},
    {"Fig. 6-6 complete", {{"System", 0}, {"Structure", 1}, {"Figure", 1}, {"GustType", 1}}},
    {"Fig. 6-6 flexible", {{"System", 0}, {"Structure", 2}, {"Figure", 1}, {"GustType", 2}}},
    {"domed MWFRS", {{"System", 0}, {"Structure", 1}, {"Figure", 9}, {"GustType", 0}}},
    {"arched MWFRS", {{"System", 0}, {"Structure", 1}, {"Figure", 8}, {"GustType", 0}}},
    {"arched flexible", {{"System", 0}, {"Structure", 2}, {"Figure", 8}, {"GustType", 2}}},
    {"Fig. 6-11", {{"System", 1}, {"Structure", 0}, {"Figure", 3}}},
    {"Fig. 6-13", {{"System", 1}, {"Structure", 0}, {"Figure", 4}}},
    {"Fig. 6-14", {{"System", 1}, {"Structure", 0}, {"Figure", 5}}},
    {"Fig. 6-15", {{"System", 1}, {"Structure", 0}, {"Figure", 6}}},
    {"Fig. 6-17", {{"System", 1}, {"Structure", 1}, {"Height", 70}}},
    {"domed cladding", {{"System", 1}, {"Structure", 2}, {"Figure", 9}}},
    {"arched cladding", {{"System", 1}, {"Structure", 2}, {"Figure", 8}, {"Height", 70}}},
    {"simplified MWFRS", {{"B124", 1}, {"System", 0}}},
    {"simplified cladding", {{"B124", 1}, {"System", 1}}},
    {"Fig. 6-18A",
     {{"System", 2}, {"Table", 1}, {"GustType", 0}, {"Table66RoofType", 1}, {"Note5Applies", 0}}},
    {"Fig. 6-18D flexible",
     {{"System", 2}, {"Table", 1}, {"GustType", 2}, {"Table66RoofType", 4}, {"Note5Applies", 0}}},
    {"Fig. 6-19B", {{"System", 2}, {"Table", 2}, {"GustType", 0}, {"Table66RoofType", 2}}},
    {"Fig. 6-20", {{"System", 2}, {"Table", 3}, {"GustType", 0}}},
    {"Fig. 6-20 flexible", {{"System", 2}, {"Table", 3}, {"GustType", 2}}},
    {"Fig. 6-21", {{"System", 2}, {"Table", 4}, {"GustType", 1}}},
    {"Fig. 6-22", {{"System", 2}, {"Table", 5}, {"GustType", 0}}},
    {"Fig. 6-23 flexible", {{"System", 2}, {"Table", 6}, {"GustType", 2}}},
    {"special case", {{"System", 2}, {"Table", 7}, {"GustType", 0}}},
};

// The bad values: texts that are no numbers (also "NaN" and "inf", which a number conversion
// would take), the engine's own NaN (#NUM!), a number beyond a single, negative, zero and one
// that a single holds as zero.
struct Bad {
  const char* shown;
  Value value;
};
const Bad kBadValues[] = {
    {"\"NaN\"", Value(std::string("NaN"))},
    {"\"inf\"", Value(std::string("inf"))},
    {"#NUM!", Value(tolvane::workbook::ErrorCode::Num)},
    {"1e308", Value(1e308)},
    {"-1", Value(-1.0)},
    {"0", Value(0.0)},
    {"1e-46", Value(1e-46)},
    {"\"abc\"", Value(std::string("abc"))},
};

void Put(Book& wind, const std::string& name, const Value& v) {
  int sheet = 1, row = 0, col = 2;
  if (name == "B124") {
    row = 124;
  } else {
    const auto r = wind.nameRange(name);
    ASSERT_NE(r.sheet, 0) << name;
    sheet = r.sheet, row = r.row1, col = r.col1;
  }
  wind.setValue(sheet, row, col, v);
}

// Error values and infinite numbers anywhere on the report.
std::string ErrorsOn(const Book& report) {
  for (int s = 1; s <= report.sheetCount(); ++s)
    for (int r = 1; r <= report.lastUsedRow(s); ++r)
      for (int c = 1; c <= report.lastUsedCol(s); ++c) {
        const Value v = report.value(s, r, c);
        if (v.isError() || (v.isNumber() && !std::isfinite(v.asNumber())))
          return report.sheetName(s) + "!" + Book::formatRef(r, c) + " " +
                 report.shownText(s, r, c);
      }
  return {};
}

// The inputs of the project data's first sheet that hold a number or a list a report may read:
// not the headings, the design choices that pick the report, nor derived values.
std::vector<std::string> AllInputs() {
  static const std::set<std::string> notInputs = {
      "Company",      "Project",        "Subject",
      "Location",     "Fileno",         "Date",
      "Engineer",     "System",         "Structure",
      "Figure",       "Table",          "Table66RoofType",
      "Note5Applies", "HasParapets",    "Zone1Pos",
      "Zone1Neg",     "Zone2Pos",       "Zone2Neg",
      "Zone3Pos",     "Zone3Neg",       "Zone4Pos",
      "Zone4Neg",     "Zone5Pos",       "Zone5Neg",
      "Zg",           "ClearanceRatio", "AspectRatio",
      "DepthRatio",   "Red_Fact",       "BegPressRoof",
      "BegPressWall", "Trib_Area",      "OKPressedOnGeometryForm"};
  std::vector<std::string> names;
  for (const auto& n : tolvane::data::GetWindDataLayout().names)
    if (n.sheet == "Sheet1" && n.col1 == 2 && !notInputs.count(n.name)) names.push_back(n.name);
  return names;
}

struct Tally {
  int cases = 0, refused = 0, clean = 0, failures = 0;
};

}  // namespace

TEST(InputCheck, OneBadInputNeverPrintsAnErrorValueOrTakesATextAsANumber) {
  tolvane::ui::RecordingMessages messages;
  tolvane::ui::RecordingMessages quiet;  // accessor messages of unreadable inputs
  tolvane::data::ProjectSession state;
  const std::vector<std::string> inputs = AllInputs();
  Tally checked, unchecked;
  for (const Preset& preset : kPresets) {
    SCOPED_TRACE(preset.name);
    auto wind = tolvane::data::BuildWindDataBook(true);
    for (const auto& [name, v] : kEverythingRead) Put(*wind, name, Value(v));
    for (const auto& [name, v] : preset.values) Put(*wind, name, Value(v));
    Book report("Report", false);
    const auto build = [&] {
      messages.records.clear();
      return tolvane::report::CreateReport(*wind, report,
                                           {messages, tolvane::ui::noStatus(), state})
          .end;
    };
    ASSERT_EQ(build(), tolvane::report::BuildEnd::Finished);
    ASSERT_EQ(ErrorsOn(report), "") << "the preset itself";
    const auto read = tolvane::report::CheckedInputs(*wind);
    const std::set<std::string> readSet(read.begin(), read.end());
    for (const std::string& name : inputs) {
      const bool isChecked = readSet.count(name) > 0;
      Tally& tally = isChecked ? checked : unchecked;
      int sheet = 0, row = 0, col = 0;
      {
        const auto r = wind->nameRange(name);
        sheet = r.sheet, row = r.row1, col = r.col1;
      }
      const Value before = wind->value(sheet, row, col);
      const std::string formula = wind->formulaText(sheet, row, col);
      for (const Bad& bad : kBadValues) {
        SCOPED_TRACE(name + " = " + bad.shown);
        wind->setValue(sheet, row, col, bad.value);
        const auto end = build();
        ++tally.cases;
        const bool refused = end == tolvane::report::BuildEnd::Refused;
        if (refused) {
          ++tally.refused;
          bool named = false;
          for (const auto& m : messages.records)
            named = named || m.text.find("The report has been cleared") != std::string::npos;
          EXPECT_TRUE(named) << "refused without the message";
          EXPECT_EQ(report.lastUsedRow(1), 0) << "a refused report is cleared";
        } else {
          const std::string errors = ErrorsOn(report);
          if (errors.empty()) ++tally.clean;
          EXPECT_EQ(errors, "") << "an error value printed as a result";
          if (!errors.empty()) ++tally.failures;
        }
        // A text in an input the report reads is never used as a number.
        if (isChecked && (bad.value.isText() || bad.value.isError())) {
          EXPECT_TRUE(refused) << "a text or error value taken as the input";
          if (!refused) ++tally.failures;
        }
      }
      if (formula.empty())
        wind->setValue(sheet, row, col, before);
      else
        wind->setFormula(sheet, row, col, formula);
    }
  }
  std::fprintf(stderr,
               "inputs the reports read: %d cases, %d refused, %d clean, %d failed\n"
               "inputs no report of the kind reads: %d cases, %d refused, %d clean, %d failed\n",
               checked.cases, checked.refused, checked.clean, checked.failures, unchecked.cases,
               unchecked.refused, unchecked.clean, unchecked.failures);
}

// The values the dialogs accept stay accepted: negative and zero angles, coefficients and
// distances where the standard allows them are not refused.
TEST(InputCheck, ValuesTheStandardAllowsAreNotRefused) {
  tolvane::ui::RecordingMessages messages;
  auto wind = tolvane::data::BuildWindDataBook(true);
  const std::pair<const char*, double> accepted[] = {{"HillX", 0},  // at the crest
                                                     {"Figure63WinAng", 0},
                                                     {"Figure64Angle", 0},
                                                     {"Table66Angle", 0},
                                                     {"Figure63LB", 0},
                                                     {"HorzDimOfReturnCorner", 0},
                                                     {"MeanSeaLevel", 0},
                                                     {"Kd", 1}};
  for (const auto& [name, v] : accepted) {
    const auto r = wind->nameRange(name);
    wind->setNumber(r.sheet, r.row1, r.col1, v);
  }
  EXPECT_TRUE(tolvane::report::InputsOutOfRange(*wind).empty());
}

// The rule check every box, grid cell and the report use: a single's range, and "> 0" refusing
// what a single holds as 0.
TEST(InputCheck, OneRuleCheckForBoxesGridsAndReports) {
  using tolvane::data::NumberMeetsRules;
  EXPECT_TRUE(NumberMeetsRules(">0", 1e-6));
  EXPECT_FALSE(NumberMeetsRules(">0", 1e-46));   // a single holds it as 0
  EXPECT_FALSE(NumberMeetsRules(">0", 1e-320));  // likewise
  EXPECT_TRUE(NumberMeetsRules(">=0", 1e-46));
  EXPECT_FALSE(NumberMeetsRules("", 1e308));
  EXPECT_TRUE(NumberMeetsRules("", -3.4e38));
  EXPECT_FALSE(NumberMeetsRules("", std::nan("")));
  EXPECT_TRUE(NumberMeetsRules(">=0,<=0.6", 0.6));
  EXPECT_FALSE(NumberMeetsRules(">=0,<=0.6", 0.61));
  tolvane::ui::RecordingMessages messages;
  EXPECT_FALSE(tolvane::data::CheckValueAgainstRules(">0", "1e-46", messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Valid value must be greater than 0");
}
