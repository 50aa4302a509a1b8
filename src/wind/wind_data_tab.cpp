// "Wind Data": basic wind speed, exposure, occupancy category, Kd and elevation; the status bar
// follows the edits at once.

#include "data/project_session.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"

namespace tolvane::wind {

void WindPropForm::onCategoryChosen(int index) {
  category_ = index;
  static const char* const factors[] = {" I = 0.87", " I = 1.00", " I = 1.15", " I = 1.15",
                                        " I = 0.77"};
  if (index >= 0 && index <= 4) ShowStatus(3, factors[index]);
}

void WindPropForm::onExposureChosen(int index) {
  exposure_ = index;
  static const char* const letters[] = {"A", "B", "C", "D"};
  if (index >= 0 && index <= 3) ShowStatus(4, std::string(" Exposure = ") + letters[index]);
}

void WindPropForm::onKdChanged() { kd_ = c_.kd ? 1 : 0; }

void WindPropForm::onViewMap() {
  CurrentTab = kTabWindData;
  host_->showWindSpeedMap(parentWidget);
}

}  // namespace tolvane::wind
