#include "wind/units_form.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"

namespace tolvane::wind {

UnitsChoice LoadUnits(workbook::Book& wind, ui::MessageService& messages) {
  return {data::GetNamedInteger(wind, data::cells::kPressureUnit, messages),
          data::GetNamedInteger(wind, data::cells::kForceUnit, messages),
          data::GetNamedInteger(wind, data::cells::kMomentUnit, messages)};
}

void StoreUnits(workbook::Book& wind, const UnitsChoice& units, ui::MessageService& messages) {
  data::SetNamedInteger(wind, data::cells::kPressureUnit, static_cast<std::int16_t>(units.pressure),
                        messages);
  data::SetNamedInteger(wind, data::cells::kForceUnit, static_cast<std::int16_t>(units.force),
                        messages);
  data::SetNamedInteger(wind, data::cells::kMomentUnit, static_cast<std::int16_t>(units.moment),
                        messages);
}

bool LoadUseMinimumPressure(workbook::Book& wind, ui::MessageService& messages) {
  return data::GetNamedInteger(wind, data::cells::kUseMinWindPressure, messages) != 0;
}

void StoreUseMinimumPressure(workbook::Book& wind, bool use, ui::MessageService& messages) {
  data::SetNamedInteger(wind, data::cells::kUseMinWindPressure, use ? 1 : 0, messages);
}

}  // namespace tolvane::wind
