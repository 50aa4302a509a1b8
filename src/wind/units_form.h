#pragma once
// The report's units and the minimum design pressure as the project stores them: three codes
// (pressure 0 psf / 1 ksf, force 0 pounds / 1 kips, moment 0 lb-ft / 1 kip-ft) and the switch of
// the 10 psf minimum. The project data's unit factors and labels follow the codes by formula.

#include "ui/messages.h"
#include "workbook/book.h"

namespace tolvane::wind {

struct UnitsChoice {
  int pressure = 0;  // `Pressure`
  int force = 0;     // `Force`
  int moment = 0;    // `Moment`
  friend bool operator==(const UnitsChoice&, const UnitsChoice&) = default;
};

UnitsChoice LoadUnits(workbook::Book& wind, ui::MessageService& messages);
void StoreUnits(workbook::Book& wind, const UnitsChoice& units, ui::MessageService& messages);

// `UseMinWindPressure`: true when the 10 psf minimum applies.
bool LoadUseMinimumPressure(workbook::Book& wind, ui::MessageService& messages);
void StoreUseMinimumPressure(workbook::Book& wind, bool use, ui::MessageService& messages);

}  // namespace tolvane::wind
