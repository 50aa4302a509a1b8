#pragma once
// The form models of the two sign dialogs: Figure620 (solid freestanding walls and solid signs,
// Fig. 6-20: the sign's dimensions, from which the report takes B/s, s/h and Lr/s) and
// Figure621 (open signs and lattice frameworks, Fig. 6-22: member shape, solidity ratio and
// member diameter).

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

inline constexpr const char* kSignHeightMessage =
    "Value too small for height to top - it must be at least as large as Vertical dimension";

struct Figure620State {
  std::string horizontal;  // HorzDimEditBox, SignHorzDim (B), "0.00"
  std::string height;      // HeightEditBox, SignHeight (h)
  std::string vertical;    // VertDimEditBox, SignVertDim (s)
  std::string solidity;    // RatioOfSolidAreaToGrossAreaEditBox, epsilon
  std::string corner;      // HorzDimOfReturnCornerEditBox, Lr

  friend bool operator==(const Figure620State&, const Figure620State&) = default;
};

Figure620State LoadFigure620(workbook::Book& wind, ui::MessageService& messages);
// The boxes in tab order (B, s, h, epsilon, Lr), as OK checks them.
std::vector<BoxCheck> Figure620Boxes(const Figure620State& s);
// The rules, then s <= h; empty when OK may store, else the control name of the failing box.
std::string ValidateFigure620(const Figure620State& s, ui::MessageService& messages);
// The five dimensions; s/h, B/s and Lr/s follow them (formulas of the project data).
void StoreFigure620(const Figure620State& s, workbook::Book& wind, ui::MessageService& messages);

struct OpenSignsState {
  int shape = 0;         // Option1: 0 flat-sided, 1 rounded members (Table69Shape)
  std::string ratio;     // Text1, Table69Ratio, "0.0000"
  std::string diameter;  // Text2, Table69Dia, "0.000"; enabled for rounded members only

  friend bool operator==(const OpenSignsState&, const OpenSignsState&) = default;
};

OpenSignsState LoadOpenSigns(workbook::Book& wind, ui::MessageService& messages);
std::vector<BoxCheck> OpenSignsBoxes(const OpenSignsState& s);
std::string ValidateOpenSigns(const OpenSignsState& s, ui::MessageService& messages);
void StoreOpenSigns(const OpenSignsState& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
