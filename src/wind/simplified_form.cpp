#include "wind/simplified_form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "report/report.h"
#include "ui/messages.h"
#include "wind/design_host.h"
#include "workbook/book.h"

namespace tolvane::wind {

namespace {

constexpr const char* kHeightRefused = "Building height must be less than or equal to 60";
constexpr const char* kAreasMissing = "You must enter effective wind areas for each zone";
constexpr float kMaxHeight = 60.0f;

// What storing writes, so that Cancel can put it back.
using namespace data::cells;
constexpr const char* kStoredCells[] = {kSystem,   kWindSpeed,     kSimplifiedAngle, kCategory,
                                        kExposure, kUseSimplified, kHeight};
// Of those, what the design-parameters dialog stores again when it is closed with OK.
constexpr const char* kStoredByDesignParameters[] = {kSystem,   kWindSpeed,     kCategory,
                                                     kExposure, kUseSimplified, kHeight};

std::string AreaName(int zone) { return "Zone" + std::to_string(zone) + "Area"; }

}  // namespace

const char* SimplifiedBoxName(SimplifiedBox box) {
  switch (box) {
    case SimplifiedBox::WindSpeed:
      return "Text1";
    case SimplifiedBox::MeanRoofHeight:
      return "Text2";
    case SimplifiedBox::RoofAngle:
      break;
  }
  return "Text6";
}

const char* SimplifiedBoxRules(SimplifiedBox box) {
  switch (box) {
    case SimplifiedBox::WindSpeed:
      return ">=85.00,<=170.00";
    case SimplifiedBox::MeanRoofHeight:
      // The mean roof height, as the design-parameters dialog takes it (at most 60 ft is
      // checked by OK itself with its own message).
      return ">=1.00,<=2000.00";
    case SimplifiedBox::RoofAngle:
      break;
  }
  return ">=0,<=45";
}

SimplifiedForm::SimplifiedForm(workbook::Book& wind, DesignHost& host)
    : wind_(wind), host_(host), state_(host.projectState()) {}

void SimplifiedForm::Load() {
  outcome_ = Outcome::Open;
  focusRequest_.reset();
  undo_.clear();
  childAccepted_ = false;
  handOff_ = false;

  int system = data::GetNamedInteger(wind_, data::cells::kSystem, messages());
  SelectSystem(std::clamp(system, 0, 1));
  const int category = data::GetNamedInteger(wind_, data::cells::kCategory, messages());
  int exposure = data::GetNamedInteger(wind_, data::cells::kExposure, messages());
  if (exposure == 0) exposure = 1;  // the procedure has no exposure A
  SelectExposure(exposure);
  if (category == 4) {
    SelectCategory(0);
    c_.hurricane = true;
  } else {
    SelectCategory(category);
    c_.hurricane = false;
  }
  SetText(SimplifiedBox::WindSpeed, data::ShortestSingleText(data::GetNamedSingle(
                                        wind_, data::cells::kWindSpeed, messages())));
  const float angle = data::GetNamedSingle(wind_, data::cells::kSimplifiedAngle, messages());
  SetText(SimplifiedBox::RoofAngle, data::ShortestSingleText(angle));
  c_.slider = std::clamp(static_cast<int>(std::nearbyint(angle)), 0, 45);  // ties to even
  SetText(SimplifiedBox::MeanRoofHeight,
          data::ShortestSingleText(data::GetNamedSingle(wind_, data::cells::kHeight, messages())));
}

// ---------------------------------------------------------------- the user's actions

void SimplifiedForm::SelectSystem(int index) {
  if (c_.system == index) return;
  c_.system = index;
  c_.areasShown = index == 1;
  state_.reportOutOfDate = true;
}

void SimplifiedForm::SelectCategory(int index) {
  if (c_.category == index) return;
  c_.category = index;
  state_.reportOutOfDate = true;
}

void SimplifiedForm::SetHurricane(bool checked) { c_.hurricane = checked; }

void SimplifiedForm::SelectExposure(int code) {
  if (c_.exposure == code) return;
  c_.exposure = code;
  static const char* letters[] = {"A", "B", "C", "D"};
  if (code >= 0 && code <= 3) ShowStatus(4, std::string(" Exposure = ") + letters[code]);
}

void SimplifiedForm::SetText(SimplifiedBox box, const std::string& text) {
  if (c_.box(box) == text) return;
  c_.box(box) = text;
  const double n = data::LeadingNumber(text);
  switch (box) {
    case SimplifiedBox::WindSpeed:
      windSpeed_ = n;
      ShowStatus(2, " V = " + data::FormatNumber(static_cast<float>(n), "0.00 mph"));
      break;
    case SimplifiedBox::MeanRoofHeight:
      ShowStatus(5, " Height = " + data::FormatNumber(static_cast<float>(n), "0.00 ft "));
      break;
    case SimplifiedBox::RoofAngle:
      if (n >= 0) c_.slider = static_cast<int>(std::min(45.0, std::floor(n)));
      break;
  }
}

void SimplifiedForm::SliderMoved(int value) {
  c_.slider = std::clamp(value, 0, 45);
  SetText(SimplifiedBox::RoofAngle, data::FormatNumber(c_.slider, "0.00"));
}

void SimplifiedForm::AreaButton_Click() {
  bool accepted = false;
  if (showAreas)
    accepted = showAreas();
  else
    ShowNotAvailable(host_->services().messages(), "The effective wind areas dialog");
  // The system chosen here goes to the project data with the areas.
  undo_.remember(data::cells::kSystem);
  data::SetNamedInteger(wind_, data::cells::kSystem,
                        static_cast<std::int16_t>(std::max(c_.system, 0)), messages());
  if (accepted) {
    childAccepted_ = true;
    state_.projectModified = true;
  }
}

void SimplifiedForm::TopographyButton_Click() {
  // The values go to the project data before the design-parameters dialog reads them: only
  // values OK would accept (the areas aside, which this does not store).
  focusRequest_.reset();
  if (data::LeadingNumber(c_.box(SimplifiedBox::MeanRoofHeight)) > kMaxHeight) {
    host_->services().messages().show(kHeightRefused, "Range Error", ui::Icon::None,
                                      ui::Buttons::Ok);
    focusRequest_ = SimplifiedBox::MeanRoofHeight;
    return;
  }
  if (const auto failed = FailingBox()) {
    focusRequest_ = failed;
    return;
  }
  for (const char* cell : kStoredCells) undo_.remember(cell);
  handOff_ = true;
  Store();
  Outcome shown = Outcome::Cancelled;
  if (showTopography)
    shown = showTopography();
  else
    ShowNotAvailable(host_->services().messages(), "The design-parameters dialog");
  handOff_ = false;
  if (shown == Outcome::Accepted) {
    // What the design-parameters dialog stored is the project's now (B124 = 0 among it: the
    // analytical procedure until this dialog's OK).
    childAccepted_ = true;
    for (const char* cell : kStoredByDesignParameters) undo_.forget(cell);
  }
}

void SimplifiedForm::Command4_Click() { host_->showWindSpeedMap(parentWidget); }

// ---------------------------------------------------------------- OK, Cancel, close box

std::optional<SimplifiedBox> SimplifiedForm::FailingBox() const {
  for (SimplifiedBox box : kSimplifiedBoxes)
    if (!data::CheckValueAgainstRules(SimplifiedBoxRules(box), c_.box(box),
                                      host_->services().messages(), SimplifiedBoxCaption(box)))
      return box;
  return std::nullopt;
}

bool SimplifiedForm::Ok() {
  focusRequest_.reset();
  if (data::LeadingNumber(c_.box(SimplifiedBox::MeanRoofHeight)) > kMaxHeight) {
    host_->services().messages().show(kHeightRefused, "Range Error", ui::Icon::None,
                                      ui::Buttons::Ok);
    focusRequest_ = SimplifiedBox::MeanRoofHeight;
    return false;
  }
  if (c_.system == 1) {
    for (int zone = 1; zone <= 5; ++zone) {
      if (data::GetNamedSingle(wind_, AreaName(zone), messages()) == 0.0f) {
        host_->services().messages().show(kAreasMissing, "Error", ui::Icon::Critical,
                                          ui::Buttons::Ok);
        return false;
      }
    }
  }
  if (const auto failed = FailingBox()) {
    focusRequest_ = failed;
    return false;
  }
  undo_.clear();
  Store();
  state_.projectModified = true;
  outcome_ = Outcome::Accepted;
  return true;
}

void SimplifiedForm::Store() {
  data::SetNamedInteger(wind_, data::cells::kSystem,
                        static_cast<std::int16_t>(std::max(c_.system, 0)), messages());
  const float speed = static_cast<float>(windSpeed_);
  data::SetNamedSingle(wind_, data::cells::kWindSpeed, speed, messages());
  data::SetNamedSingle(wind_, data::cells::kSimplifiedAngle,
                       static_cast<float>(data::LeadingNumber(c_.box(SimplifiedBox::RoofAngle))),
                       messages());
  // Category I in a hurricane-prone region (I = 0.77) holds only for V > 100 mph.
  const int category = std::max(c_.category, 0);
  const bool hurricaneI = category == 0 && c_.hurricane && speed > 100.0f;
  data::SetNamedInteger(wind_, data::cells::kCategory,
                        static_cast<std::int16_t>(hurricaneI ? 4 : category), messages());
  data::SetNamedInteger(wind_, data::cells::kExposure, static_cast<std::int16_t>(c_.exposure),
                        messages());
  data::SetNamedInteger(wind_, data::cells::kUseSimplified, 1, messages());
  data::SetNamedSingle(
      wind_, data::cells::kHeight,
      static_cast<float>(data::LeadingNumber(c_.box(SimplifiedBox::MeanRoofHeight))), messages());
  if (handOff_) return;
  RebuildReport();
  UpdateStatusBarFromProject();
}

void SimplifiedForm::Cancel() {
  EndShowing();
  state_.reportOutOfDate = false;
  outcome_ = Outcome::Cancelled;
}

void SimplifiedForm::CloseBox() {
  const bool outOfDate = state_.reportOutOfDate;
  EndShowing();
  state_.reportOutOfDate = outOfDate;
  outcome_ = Outcome::Closed;
}

void SimplifiedForm::EndShowing() {
  undo_.restore();
  UpdateStatusBarFromProject();
  // An accepted child dialog changed the project: the report follows it.
  if (childAccepted_) RebuildReport();
}

// ---------------------------------------------------------------- helpers

void SimplifiedForm::ShowStatus(int panel, const std::string& text) {
  host_->services().status().setPanelText(panel, text);
}

void SimplifiedForm::UpdateStatusBarFromProject() { host_->refreshStatus(); }

void SimplifiedForm::RebuildReport() { host_->rebuildReport(); }

// ---------------------------------------------------------------- WindAreasFrm

WindAreasForm::WindAreasForm(workbook::Book& wind, data::ProjectSession& state,
                             ui::MessageService& messages)
    : wind_(wind), state_(state), messages_(messages) {}

const char* SimplifiedBoxCaption(SimplifiedBox box) {
  switch (box) {
    case SimplifiedBox::WindSpeed:
      return "Wind Speed (mph)";
    case SimplifiedBox::MeanRoofHeight:
      return "Mean Roof Height (ft)";
    case SimplifiedBox::RoofAngle:
      break;
  }
  return "Roof Angle (degrees)";
}

const char* WindAreasForm::BoxName(int zone) {
  static const char* names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
  return names[std::clamp(zone, 1, 5) - 1];
}

const char* WindAreasForm::BoxRules(int zone) {
  // The ends of the roof (zones 1 to 3) and wall (4, 5) tables of Fig. 6-3.
  return zone <= 3 ? ">=10.00,<=100.00" : ">=10.00,<=500.00";
}

void WindAreasForm::Load() {
  focusRequest_.reset();
  for (int zone = 1; zone <= 5; ++zone) {
    const float area = data::GetNamedSingle(wind_, AreaName(zone), messages_);
    boxes_[zone - 1] = area == 0.0f ? "10" : data::ShortestSingleText(area);
  }
}

bool WindAreasForm::Ok() {
  focusRequest_.reset();
  for (int zone = 1; zone <= 5; ++zone) {
    const std::string caption = "Zone " + std::to_string(zone) + " effective wind area (sq ft)";
    if (!data::CheckValueAgainstRules(BoxRules(zone), boxes_[zone - 1], messages_, caption)) {
      focusRequest_ = zone;
      return false;
    }
  }
  for (int zone = 1; zone <= 5; ++zone)
    data::SetNamedSingle(wind_, AreaName(zone),
                         static_cast<float>(data::LeadingNumber(boxes_[zone - 1])), messages_);
  return true;
}

}  // namespace tolvane::wind
