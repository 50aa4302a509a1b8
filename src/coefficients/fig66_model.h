#pragma once
// The form model of the Fig. 6-6 dialog (external pressure coefficients Cp, MWFRS of buildings
// of all heights): L/B of the leeward wall, the windward and leeward roof angles, h/L, the roof
// area of the reduction factor, the qi height of partially enclosed buildings and the parapet.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

struct Fig66State {
  std::string lb;        // Text1, Figure63LB, "0.000"
  std::string windward;  // Text2, Figure63WinAng, "0.00"
  std::string leeward;   // Text3, Figure63LeeAng, "0.00"
  std::string hl;        // Text5, Figure63HL, "0.000"
  std::string area;      // Text4, Figure63Area, "0.00"
  QiState qi;            // Option1/Option2, Text6 (Fig63UseQi, Fig63Z)
  ParapetState parapet;  // Check1, Text7 (HasParapet, ParapetElevation)

  friend bool operator==(const Fig66State&, const Fig66State&) = default;
};

Fig66State LoadFig66(workbook::Book& wind, ui::MessageService& messages);
// The boxes in tab order, as OK checks them.
std::vector<BoxCheck> Fig66Boxes(const Fig66State& s);
// Empty when OK may store; else the control name of the first failing box (its message shown).
std::string ValidateFig66(const Fig66State& s, ui::MessageService& messages);
void StoreFig66(const Fig66State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
