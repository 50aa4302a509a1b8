// "Building or Structures..." and "Gust Factor": dimensions, dynamic properties, the gust effect
// factor method and which inputs each method takes; the zone width of free roofs.

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "wind/wind_formulas.h"
#include "wind/wind_prop_form.h"

namespace tolvane::wind {

void WindPropForm::ApplyGustEnabling() {
  // Width and depth shape the outline and the areas the forces are taken on, not only G: they
  // stay open whatever the method. Only the flexible method takes the dynamic properties.
  c_.box(Box::Width).enabled = true;
  c_.box(Box::Depth).enabled = true;
  if (gustType_ < 0 || gustType_ > 3) return;
  const bool dynamic = gustType_ == 2;
  c_.box(Box::Frequency).enabled = dynamic;
  c_.box(Box::Damping).enabled = dynamic;
  c_.dynamicPropertiesEnabled = dynamic;
}

void WindPropForm::UpdateDimScreen() {
  c_.box(Box::Height).enabled =
      data::GetNamedInteger(wind_, data::cells::kInterval, messages()) != 5;
  ApplyGustEnabling();
  // Free roofs take their height whatever the intervals.
  if (system_ == 2 && (Table == 1 || Table == 2)) c_.box(Box::Height).enabled = true;
}

void WindPropForm::onGustTypeChosen(int index) {
  gustType_ = index;
  ApplyGustEnabling();
}

void WindPropForm::UpdateGustScreen() {
  c_.gustTypeEnabled = {false, false, false, false};
  if (system_ == 0 && structure_ == 0) {
    chooseGustType(3);
    c_.gustTypeEnabled[3] = true;
  } else if ((system_ == 0 && structure_ == 1) || (system_ == 2 && structure_ == 0)) {
    c_.gustTypeEnabled[0] = c_.gustTypeEnabled[1] = true;
    if (c_.gustType != 0 && c_.gustType != 1) {
      chooseGustType(0);
      UpdateDimScreen();
    }
  } else if ((system_ == 0 && structure_ == 2) || (system_ == 2 && structure_ == 1)) {
    chooseGustType(2);
    c_.gustTypeEnabled[2] = true;
  } else if (system_ == 1 && structure_ >= 0 && structure_ <= 2) {
    chooseGustType(3);
    c_.gustTypeEnabled[3] = true;
    UpdateDimScreen();
  }
}

void WindPropForm::ComputeDimensionA() {
  data::SetNamedSingle(wind_, data::cells::kDimensionA,
                       DimensionA(BuildingWidth, BuildingDepth, BuildingHeight), messages());
}

}  // namespace tolvane::wind
