// "Internal Pressure Coefficients": enclosure classification and the reduction factor Ri of
// large-volume partially enclosed buildings.

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "wind/wind_prop_form.h"

namespace tolvane::wind {

void WindPropForm::EnableRiInputs() {
  c_.riInputsEnabled = true;
  c_.box(Box::OpeningArea).enabled = true;
  c_.box(Box::InternalVolume).enabled = true;
}

void WindPropForm::DisableRiInputs() {
  c_.riInputsEnabled = false;
  c_.box(Box::OpeningArea).enabled = false;
  c_.box(Box::InternalVolume).enabled = false;
}

void WindPropForm::onEnclosureChosen(int index) {
  if (system_ == 2) {
    c_.enclosureEnabled = {false, false, false};
    c_.riMethodEnabled = {false, false};
    DisableRiInputs();
  } else if (index == 1) {
    c_.riMethodEnabled = {true, true};
    if (data::GetNamedInteger(wind_, data::cells::kComputeRi, messages()) == 1) {
      c_.riMethod = 1;
      onRiMethodChosen(1);
    } else {
      chooseRiMethod(0);
    }
  } else {
    c_.riMethodEnabled = {false, false};
    DisableRiInputs();
  }
}

void WindPropForm::onRiMethodChosen(int index) {
  if (index == 1)
    EnableRiInputs();
  else
    DisableRiInputs();
  if (loading_) return;  // showing the project's choice writes nothing
  // The Ri choice is written at once; Cancel puts the loaded one back.
  undo_.remember(data::cells::kComputeRi);
  data::SetNamedInteger(wind_, data::cells::kComputeRi, index == 1 ? 1 : 0, messages());
}

void WindPropForm::onOpeningAreaCaption() { chooseEnclosure(2); }
void WindPropForm::onInternalVolumeCaption() { chooseEnclosure(2); }

void WindPropForm::RefreshInternalPressure() {
  enclosure_ = EnclosureCode();
  if (c_.enclosure == 1) {
    c_.riMethodEnabled = {true, true};
    if (c_.riMethod == 1)
      EnableRiInputs();
    else if (c_.riMethod == 0)
      DisableRiInputs();
  } else {
    c_.riMethodEnabled = {false, false};
    DisableRiInputs();
  }
  if (system_ == 2) {
    // Open structures have no enclosure: "open" is the one choice left (selecting it closes
    // every option, so it is opened again after).
    chooseEnclosure(0);
    c_.enclosureEnabled = {true, false, false};
    c_.riMethodEnabled = {false, false};
    DisableRiInputs();
  } else {
    c_.enclosureEnabled = {true, true, true};
  }
}

}  // namespace tolvane::wind
