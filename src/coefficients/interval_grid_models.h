#pragma once
// The form models of the three per-interval grid dialogs: Figure619 (chimneys, tanks and
// similar structures, Fig. 6-21: cross-section, the horizontal dimension D of each interval and
// the rooftop factor of section 6.5.15.1), Figure622 (trussed towers, Fig. 6-23: cross-section,
// member shape, wind direction and the solidity ratio of each interval) and TableSpecial (the
// special case: net area Af and force coefficient Cf of each interval, and Kd).
//
// The grid is a book of the model (interval_grid.h); every check runs before anything is stored.

#include <memory>
#include <string>

#include "coefficients/interval_grid.h"

namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::coefficients {

// The grid's control name: a failing grid check names it for the focus.
inline constexpr const char* kGridControl = "F1Book1";

struct ChimneysState {
  int crossSection = 0;        // Option1, Table67 (0..6)
  bool rooftop = false;        // Use_6_5_15_1_CheckBox
  bool rooftopEnabled = true;  // the box is offered for a stored height of 60 ft or less
  std::string afbh;            // AfBhRatioEditBox, AfBhRatio, "0.00"; enabled by the tick
  int rows = 0;                // the number of height intervals in the grid
};

std::unique_ptr<workbook::Book> MakeChimneysGrid();  // "F1Chimney": C "Hrz. Dim." > 0
// A list of another length than the intervals is warned of on `messages`.
ChimneysState LoadChimneys(workbook::Book& wind, workbook::Book& grid,
                           ui::MessageService& messages);
// Grid cells non-blank, then numbers above 0, then the Af/Bh rule when the box is ticked.
// Empty when OK may store; else the control name of what failed (kGridControl for the grid).
std::string ValidateChimneys(const ChimneysState& s, workbook::Book& grid,
                             ui::MessageService& messages);
// Table67, Table67Dia, Use_6_5_15_1, AfBhRatio; sets the session's chimneyValuesStored.
void StoreChimneys(const ChimneysState& s, const workbook::Book& grid, workbook::Book& wind,
                   data::ProjectSession& state, ui::MessageService& messages);

struct TrussedTowersState {
  int crossSection = 0;  // Option1, Table610Cross: 0 square, 1 triangle
  int shape = 0;         // Option2, Table610Shape: 0 flat-sided, 1 round
  int direction = 0;     // Option3, Table610Dir: 0 normal to a face, 1 along the diagonal
  int rows = 0;

  // The wind direction matters for square towers only.
  bool directionEnabled() const { return crossSection == 0; }
};

std::unique_ptr<workbook::Book> MakeTrussedTowersGrid();  // "F1Tower": C "Ratio : e" > 0
TrussedTowersState LoadTrussedTowers(workbook::Book& wind, workbook::Book& grid,
                                     ui::MessageService& messages);
// Grid cells non-blank, then each ratio above 0 and at most 1.
std::string ValidateTrussedTowers(const TrussedTowersState& s, workbook::Book& grid,
                                  ui::MessageService& messages);
// Table610Cross, Table610Dir, Table610Shape, Table610Ratios; sets the session's
// towerValuesStored.
void StoreTrussedTowers(const TrussedTowersState& s, const workbook::Book& grid,
                        workbook::Book& wind, data::ProjectSession& state,
                        ui::MessageService& messages);

struct TableSpecialState {
  std::string kd;  // Text1, cell B115 ("1" when it is empty)
  int rows = 0;
};

std::unique_ptr<workbook::Book> MakeTableSpecialGrid();  // "F1Special": C "Af" > 0, D "Cf"
TableSpecialState LoadTableSpecial(workbook::Book& wind, workbook::Book& grid,
                                   ui::MessageService& messages);
// Columns C then D non-blank (blanks trimmed), areas above 0, coefficients numbers of either
// sign, then 0 < Kd <= 1.
std::string ValidateTableSpecial(const TableSpecialState& s, workbook::Book& grid,
                                 ui::MessageService& messages);
// TableSpecialProjAreas, TableSpecialCoefficients, and Kd into B115.
void StoreTableSpecial(const TableSpecialState& s, const workbook::Book& grid, workbook::Book& wind,
                       ui::MessageService& messages);

}  // namespace tolvane::coefficients
