#pragma once
// The form model of the Fig. 6-10 dialog (GCpf, MWFRS of low-rise buildings): the roof angle and
// the parapet.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

struct Fig610State {
  std::string angle;     // Text1, Figure64Angle, "0.00"
  ParapetState parapet;  // Check1, Text7 (HasParapet, ParapetElevation)

  friend bool operator==(const Fig610State&, const Fig610State&) = default;
};

Fig610State LoadFig610(workbook::Book& wind, ui::MessageService& messages);
std::vector<BoxCheck> Fig610Boxes(const Fig610State& s);
std::string ValidateFig610(const Fig610State& s, ui::MessageService& messages);
void StoreFig610(const Fig610State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
