// One bad input at a time, for every report the design choices reach and every input of the
// project data: a report is either built clean (no error value, no infinite number anywhere on
// it) or refused with the message that names the input; it never shows an error value as a
// result, and a text or an error value in an input it reads is never taken as a number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/project_session.h"
#include "data/validation.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "report/dispatch.h"
#include "report/input_check.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

namespace data = tolvane::data;
namespace report = tolvane::report;

// The switches that make a report read the most inputs: a topographic feature, qi = qz at the
// highest opening, a parapet, the reduction factor Ri computed, the user's own intervals, the
// walls' own areas of note 5, the special case's own Kd. And the same switches off, the report
// reading the fewest inputs.
const std::vector<std::pair<const char*, double>> kSwitchesOn = {
    {"HillType", 0}, {"Fig63UseQi", 1}, {"Fig68UseQi", 1},
    {"T65UseQi", 1}, {"Fig63Z", 30},    {"Fig68Z", 30},
    {"T65Z", 30},    {"HasParapet", 1}, {"ParapetHeight", 4},
    {"Table64", 1},  {"B148", 1},       {"Aog", 20},
    {"Vi", 30000},   {"Interval", 5},   {"Fig611Note5Applies", 1},
    {"B115", 0.85}};
const std::vector<std::pair<const char*, double>> kSwitchesOff = {
    {"HillType", 4}, {"Fig63UseQi", 0}, {"Fig68UseQi", 0},
    {"T65UseQi", 0}, {"HasParapet", 0}, {"Table64", 2},
    {"B148", 0},     {"Interval", 0},   {"Fig611Note5Applies", 0}};

// One reachable design choice with its switches: the inputs to write and a name for the test's
// output.
struct Combination {
  std::string name;
  std::vector<std::pair<const char*, double>> cells;
};

void PrintTo(const Combination& c, std::ostream* os) { *os << c.name; }

// The figure a project of that system and structure holds where the dispatch does not read it.
int UsualFigure(int system, int structure) {
  if (system == 0 && structure == 0) return 2;
  if (system == 1 && structure == 1) return 7;
  if (system == 1 && structure == 2) return 9;
  return 1;
}

// Every combination of system, structure, figure, table, roof type, Note 5 and gust method for
// which the dispatch chooses a template, once per template, gust method and Note 5 (the values
// the dispatch does not read take the first of their list, the figure the usual one).
std::vector<Combination> ReachableCombinations() {
  std::vector<Combination> all;
  std::set<std::string> seen;
  for (int simplified = 0; simplified <= 1; ++simplified)
    for (int system = 0; system <= 2; ++system)
      for (int structure = 0; structure <= 2; ++structure)
        for (int f = 0; f < 9; ++f)
          for (int table = 0; table <= 7; ++table)
            for (int roof = 1; roof <= 4; ++roof)
              for (int note5 = 0; note5 <= (roof == 4 ? 1 : 0); ++note5)
                for (int gust = 0; gust <= 3; ++gust) {
                  const int usual = UsualFigure(system, structure);
                  const int figure = f == 0 ? usual : f < usual ? f : f + 1;
                  data::DesignParameters d;
                  d.useSimplified = simplified != 0;
                  d.system = data::FromCode<data::System>(system);
                  d.structure = data::FromCode<data::Structure>(structure);
                  d.figure = data::FromCode<data::Figure>(figure);
                  d.table = data::FromCode<data::Table>(table);
                  d.freeRoofType = roof, d.note5Applies = note5;
                  d.gustType = data::FromCode<data::GustType>(gust);
                  // Free roofs: a height-to-width ratio the Note 5 choice accepts.
                  d.height = note5 ? 10 : 30, d.width = note5 ? 10 / 0.1f : 60;
                  const report::Dispatch chosen = report::ChooseTemplate(d);
                  if (chosen.outcome != report::Dispatch::Outcome::Template) continue;
                  bool readsNote5 = false;
                  for (const char* n : chosen.read)
                    readsNote5 = readsNote5 || std::string(n) == "Note5Applies";
                  std::string name = chosen.entry->key() + "_GT" + std::to_string(gust);
                  if (readsNote5 && note5) name += "_Note5";
                  for (char& ch : name)
                    if (ch == '.') ch = '_';
                  if (!seen.insert(name).second) continue;
                  Combination c{name,
                                {{"B124", simplified},
                                 {"System", system},
                                 {"Structure", structure},
                                 {"Figure", figure},
                                 {"Table", table},
                                 {"Table66RoofType", roof},
                                 {"Note5Applies", note5},
                                 {"GustType", gust},
                                 {"Width", d.width},
                                 {"Height", d.height}}};
                  // Cladding of tall buildings and of arched roofs over 60 ft.
                  if (system == 1 && structure >= 1 && !simplified) c.cells.back().second = 70;
                  // Note 5 holds for roofs below 5 degrees.
                  if (readsNote5 && note5) c.cells.push_back({"Table66Angle", 4});
                  for (const bool on : {true, false}) {
                    Combination s = c;
                    s.name += on ? "_SwitchesOn" : "_SwitchesOff";
                    const auto& switches = on ? kSwitchesOn : kSwitchesOff;
                    s.cells.insert(s.cells.begin(), switches.begin(), switches.end());
                    all.push_back(std::move(s));
                  }
                }
  return all;
}

// The bad values: texts that are no numbers (also "NaN" and "inf", which a number conversion
// would take), error values typed and computed, the engine's own NaN (#NUM!), a number beyond a
// single, negative, zero and one that a single holds as zero.
struct Bad {
  const char* shown;
  Value value;
  const char* formula = nullptr;
};
const Bad kBadValues[] = {
    {"\"NaN\"", Value(std::string("NaN"))},
    {"\"inf\"", Value(std::string("inf"))},
    {"#NUM!", Value(tolvane::workbook::ErrorCode::Num)},
    {"=1/0", Value(), "=1/0"},
    {"=NA()", Value(), "=NA()"},
    {"1E+308", Value(1e308)},
    {"-1", Value(-1.0)},
    {"0", Value(0.0)},
    {"1e-46", Value(1e-46)},
    {"\"abc\"", Value(std::string("abc"))},
};
// An input the check leaves alone must leave the report as it is, and unnamed: an error value
// and a number no input takes show whether the report reads it.
const Bad kChanges[] = {{"=NA()", Value(), "=NA()"}, {"1E+308", Value(1e308)}};

struct Cell {
  int sheet = 0, row = 0, col = 0;
};

Cell Where(const Book& wind, const std::string& name) {
  int sheet = 0, row = 0, col = 0;
  data::ResolveNamedCell(wind, name, sheet, row, col);
  return {sheet, row, col};
}

void Put(Book& wind, const std::string& name, double v) {
  const Cell c = Where(wind, name);
  ASSERT_NE(c.sheet, 0) << name;
  wind.setValue(c.sheet, c.row, c.col, Value(v));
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

// Every cell's value of the report, sheet by sheet.
std::vector<Value> Cells(const Book& report) {
  std::vector<Value> all;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    all.emplace_back(static_cast<double>(report.lastUsedRow(s)));
    for (int r = 1; r <= report.lastUsedRow(s); ++r)
      for (int c = 1; c <= report.lastUsedCol(s); ++c) all.push_back(report.value(s, r, c));
  }
  return all;
}

// Every input of the project data's first sheet that holds a number, a code or a list a report
// may read, the design choices included (the unnamed switches by their cells): not the
// headings, nor derived values.
std::vector<std::string> AllInputs() {
  static const std::set<std::string> notInputs = {
      "Company",      "Project",        "Subject",     "Location",   "Fileno",   "Date",
      "Engineer",     "Zone1Pos",       "Zone1Neg",    "Zone2Pos",   "Zone2Neg", "Zone3Pos",
      "Zone3Neg",     "Zone4Pos",       "Zone4Neg",    "Zone5Pos",   "Zone5Neg", "Zg",
      "HasParapets",  "ClearanceRatio", "AspectRatio", "DepthRatio", "Red_Fact", "BegPressRoof",
      "BegPressWall", "Trib_Area"};
  std::vector<std::string> names = {"B124", "B148", "B115"};
  for (const auto& n : data::GetWindDataLayout().names)
    if (n.sheet == "Sheet1" && n.col1 == 2 && !notInputs.count(n.name)) names.push_back(n.name);
  return names;
}

class EveryReport : public ::testing::TestWithParam<Combination> {};

}  // namespace

TEST_P(EveryReport, OneBadInputIsRefusedByNameOrPrintsNoErrorValue) {
  const Combination& combination = GetParam();
  tolvane::ui::RecordingMessages messages;
  data::ProjectSession state;
  auto wind = data::BuildWindDataBook(true);
  for (const auto& [name, v] : combination.cells) Put(*wind, name, v);
  Put(*wind, "Date", 46000);  // not the time of each build
  Book built("Report", false);
  const auto build = [&] {
    messages.records.clear();
    return report::CreateReport(*wind, built, {messages, tolvane::ui::noStatus(), state}).end;
  };
  ASSERT_EQ(build(), report::BuildEnd::Finished);
  ASSERT_GT(built.lastUsedRow(1), 0) << "the combination builds a report";
  ASSERT_EQ(ErrorsOn(built), "") << "the combination itself";
  const std::vector<Value> asBuilt = Cells(built);
  const auto check = [&] {
    const data::DesignParameters design = data::ReadDesignParametersQuietly(*wind);
    return std::make_pair(design, report::ChooseTemplate(design));
  };
  const auto [design, chosen] = check();
  const auto checked = report::CheckedInputs(*wind, design, chosen);
  const std::set<std::string> checkedSet(checked.begin(), checked.end());

  for (const std::string& name : AllInputs()) {
    const Cell cell = Where(*wind, name);
    ASSERT_NE(cell.sheet, 0) << name;
    const Value before = wind->value(cell.sheet, cell.row, cell.col);
    const std::string formula = wind->formulaText(cell.sheet, cell.row, cell.col);
    // One fault of an input at a time: its first bad value that shows it.
    const bool isChecked = checkedSet.count(name) > 0;
    for (const Bad& bad :
         isChecked ? std::span<const Bad>(kBadValues) : std::span<const Bad>(kChanges)) {
      SCOPED_TRACE(name + " = " + bad.shown);
      if (bad.formula)
        wind->setFormula(cell.sheet, cell.row, cell.col, bad.formula);
      else
        wind->setValue(cell.sheet, cell.row, cell.col, bad.value);
      std::string fault;
      if (build() == report::BuildEnd::Refused) {
        // The message names this input, and the report is cleared.
        const auto [d, c] = check();
        std::string named;
        for (const auto& p : report::InputsOutOfRange(*wind, d, c))
          if (p.name == name) named = p.text;
        bool shown = false;
        for (const auto& m : messages.records)
          shown = shown || (!named.empty() && m.text.find(named) != std::string::npos &&
                            m.text.find("The report has been cleared") != std::string::npos);
        if (!shown)
          fault = "refused without a message naming the input: " +
                  (messages.records.empty() ? std::string() : messages.records[0].text);
        else if (built.lastUsedRow(1) != 0)
          fault = "a refused report is not cleared";
      } else if (const std::string errors = ErrorsOn(built); !errors.empty()) {
        fault = "an error value printed as a result: " + errors;
      } else if (const std::string invalid = "Invalid defined name: " + name + " (";
                 std::any_of(messages.records.begin(), messages.records.end(),
                             [&](const auto& m) { return m.text.find(invalid) == 0; })) {
        fault = "built, yet the input is named as an invalid defined name";
      } else if (isChecked && (bad.formula || !bad.value.isNumber())) {
        fault = "a text or error value taken as the input";
      } else if (!isChecked && Cells(built) != asBuilt) {
        // An input the check leaves alone is one the report does not read.
        fault = "the report reads an input the check leaves alone";
      }
      if (!fault.empty()) {
        ADD_FAILURE() << fault;
        break;
      }
    }
    if (formula.empty())
      wind->setValue(cell.sheet, cell.row, cell.col, before);
    else
      wind->setFormula(cell.sheet, cell.row, cell.col, formula);
  }
}

INSTANTIATE_TEST_SUITE_P(Combinations, EveryReport, ::testing::ValuesIn(ReachableCombinations()),
                         [](const auto& info) { return info.param.name; });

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
  // Any whole non-zero simplified switch chooses the simplified procedure, -1 as 1.
  wind->setNumber(1, 124, 2, -1);
  const data::DesignParameters design = data::ReadDesignParametersQuietly(*wind);
  EXPECT_TRUE(design.useSimplified);
  EXPECT_TRUE(report::InputsOutOfRange(*wind, design, report::ChooseTemplate(design)).empty());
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
