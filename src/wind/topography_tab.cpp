// "Topography": the kind of hill or escarpment and its dimensions.

#include "data/project_session.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"

namespace tolvane::wind {

void WindPropForm::onHillTypeChosen(int index) {
  hillType_ = index;
  const bool feature = index >= 0 && index <= 3;
  c_.topographyPictureEnabled = feature;
  c_.hillDimensionsEnabled = feature;
  c_.box(Box::HillHeight).enabled = feature;
  c_.box(Box::HillLh).enabled = feature;
  c_.box(Box::HillX).enabled = feature;
}

void WindPropForm::onViewTopography() {
  CurrentTab = kTabTopography;
  // Ridge and hill share one picture, both escarpments the other; no feature, no picture.
  if (hillType_ < 0 || hillType_ > 3) return;
  host_->showTopography(parentWidget, hillType_);
}

}  // namespace tolvane::wind
