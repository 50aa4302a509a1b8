#include "coefficients/interval_grid_models.h"

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"

namespace tolvane::coefficients {

namespace {

constexpr int kValueCol = 3;
constexpr const char* kKdCell = "$B$115";

int OptionOf(workbook::Book& wind, const char* name, int count, ui::MessageService& messages) {
  const int v = data::GetNamedInteger(wind, name, messages);
  return v >= 0 && v < count ? v : 0;
}

}  // namespace

// ---- chimneys and tanks ----

std::unique_ptr<workbook::Book> MakeChimneysGrid() {
  return MakeIntervalGrid("F1Chimney", {{"#,##0.00", data::kPositiveDimensionRule,
                                         "Value must be greater than 0.00 and at most 5,000.00"}});
}

ChimneysState LoadChimneys(workbook::Book& wind, workbook::Book& grid,
                           ui::MessageService& messages) {
  ChimneysState s;
  s.crossSection = OptionOf(wind, "Table67", 7, messages);
  s.rows = LoadIntervalGrid(
      grid, wind,
      {{data::GetNamedText(wind, data::cells::kChimneyDiameters, messages), "diameters"}},
      messages);
  s.rooftopEnabled = data::GetNamedSingle(wind, data::cells::kHeight, messages) <= 60.0f;
  s.rooftop = data::GetNamedInteger(wind, data::cells::kRooftopStructure, messages) == 1;
  s.afbh = CellText(wind, "AfBhRatio", messages, "0.00");
  return s;
}

std::string ValidateChimneys(const ChimneysState& s, workbook::Book& grid,
                             ui::MessageService& messages) {
  if (CheckGridNotBlank(grid, 1, s.rows, kValueCol, kValueCol, false, messages))
    return kGridControl;
  if (CheckGridNumbers(
          grid, s.rows, kValueCol,
          [](double d) { return data::NumberMeetsRules(data::kPositiveDimensionRule, d); },
          messages))
    return kGridControl;
  // The Af/Bh box is open only while the box is ticked.
  return CheckBoxes({{"AfBhRatioEditBox", s.afbh, ">=0.0,<=1.0", s.rooftop}}, messages);
}

void StoreChimneys(const ChimneysState& s, const workbook::Book& grid, workbook::Book& wind,
                   data::ProjectSession& state, ui::MessageService& messages) {
  data::SetNamedInteger(wind, "Table67", static_cast<std::int16_t>(s.crossSection), messages);
  data::SetNamedText(wind, data::cells::kChimneyDiameters, GridColumnList(grid, s.rows, kValueCol),
                     messages);
  data::SetNamedInteger(wind, data::cells::kRooftopStructure, s.rooftop ? 1 : 0, messages);
  // A closed Af/Bh box that would fail its rule (checked without a message) leaves the project's
  // ratio as it is.
  bool keep = false;
  if (!s.rooftop) keep = !data::CheckValueAgainstRules(">=0.0,<=1.0", s.afbh, ui::silentMessages());
  if (!keep) StoreBox(wind, "AfBhRatio", s.afbh, "0.00", messages);
  state.chimneyValuesStored = true;
}

// ---- trussed towers ----

std::unique_ptr<workbook::Book> MakeTrussedTowersGrid() {
  return MakeIntervalGrid("F1Tower", {{"#,##0.00", ">0", "Enter value greater than zero."}});
}

TrussedTowersState LoadTrussedTowers(workbook::Book& wind, workbook::Book& grid,
                                     ui::MessageService& messages) {
  TrussedTowersState s;
  s.crossSection = OptionOf(wind, "Table610Cross", 2, messages);
  s.shape = OptionOf(wind, "Table610Shape", 2, messages);
  s.direction = OptionOf(wind, "Table610Dir", 2, messages);
  s.rows = LoadIntervalGrid(
      grid, wind,
      {{data::GetNamedText(wind, data::cells::kTowerSolidityRatios, messages), "solidity ratios"}},
      messages);
  return s;
}

std::string ValidateTrussedTowers(const TrussedTowersState& s, workbook::Book& grid,
                                  ui::MessageService& messages) {
  if (CheckGridNotBlank(grid, 1, s.rows, kValueCol, kValueCol, false, messages))
    return kGridControl;
  if (CheckGridNumbers(
          grid, s.rows, kValueCol, [](double e) { return data::NumberMeetsRules(">0,<=1", e); },
          messages))
    return kGridControl;
  return {};
}

void StoreTrussedTowers(const TrussedTowersState& s, const workbook::Book& grid,
                        workbook::Book& wind, data::ProjectSession& state,
                        ui::MessageService& messages) {
  data::SetNamedInteger(wind, "Table610Cross", static_cast<std::int16_t>(s.crossSection), messages);
  data::SetNamedInteger(wind, "Table610Dir", static_cast<std::int16_t>(s.direction), messages);
  data::SetNamedInteger(wind, "Table610Shape", static_cast<std::int16_t>(s.shape), messages);
  data::SetNamedText(wind, data::cells::kTowerSolidityRatios,
                     GridColumnList(grid, s.rows, kValueCol), messages);
  state.towerValuesStored = true;
}

// ---- the special case ----

std::unique_ptr<workbook::Book> MakeTableSpecialGrid() {
  return MakeIntervalGrid("F1Special", {{"#,##0.00", data::kProjectedAreaRule,
                                         "Enter value greater than zero and at most 25,000,000."},
                                        {"0.00", "", ""}});
}

TableSpecialState LoadTableSpecial(workbook::Book& wind, workbook::Book& grid,
                                   ui::MessageService& messages) {
  TableSpecialState s;
  s.rows = LoadIntervalGrid(
      grid, wind,
      {{data::GetNamedText(wind, data::cells::kSpecialProjectedAreas, messages), "projected areas"},
       {data::GetNamedText(wind, data::cells::kSpecialForceCoefficients, messages),
        "force coefficients"}},
      messages);
  s.kd = std::string(data::TrimBlanks(data::GetNamedText(wind, kKdCell, messages)));
  if (s.kd.empty()) s.kd.push_back('1');  // "1" (assigning a literal draws a false -Wrestrict)
  return s;
}

std::string ValidateTableSpecial(const TableSpecialState& s, workbook::Book& grid,
                                 ui::MessageService& messages) {
  for (int col : {kValueCol, kValueCol + 1})
    if (CheckGridNotBlank(grid, 1, s.rows, col, col, true, messages)) return kGridControl;
  if (CheckGridNumbers(
          grid, s.rows, kValueCol,
          [](double a) { return data::NumberMeetsRules(data::kProjectedAreaRule, a); }, messages))
    return kGridControl;
  if (CheckGridNumbers(
          grid, s.rows, kValueCol + 1, [](double cf) { return data::NumberMeetsRules("", cf); },
          messages))
    return kGridControl;
  // Kd scales every pressure: a directionality factor lies above 0 and at most 1.
  return CheckBoxes({{"Text1", s.kd, ">0,<=1"}}, messages);
}

void StoreTableSpecial(const TableSpecialState& s, const workbook::Book& grid, workbook::Book& wind,
                       ui::MessageService& messages) {
  data::SetNamedText(wind, data::cells::kSpecialProjectedAreas,
                     GridColumnList(grid, s.rows, kValueCol), messages);
  data::SetNamedText(wind, data::cells::kSpecialForceCoefficients,
                     GridColumnList(grid, s.rows, kValueCol + 1), messages);
  // Kd is kept as the number typed (0.85, not its nearest single).
  int sheet = 0, row = 0, col = 0;
  const auto kd = data::ParseNumber(data::TrimBlanks(s.kd));
  if (kd && data::ResolveNamedCell(wind, kKdCell, sheet, row, col))
    wind.setNumber(sheet, row, col, *kd);
}

}  // namespace tolvane::coefficients
