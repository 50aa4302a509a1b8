// The frame of the design-parameters form: boxes, tabs, loading, the checks of OK, storing and
// the ends of a showing. The tabs' own handlers live in one file per tab.

#include "wind/wind_prop_form.h"

#include <charconv>
#include <cmath>

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "wind/wind_formulas.h"
#include "wind/design_host.h"
#include "wind/wind_prop_texts.h"
#include "workbook/book.h"

namespace tolvane::wind {

namespace {

struct BoxInfo {
  const char* name;
  const char* rules;
  int tab;
  const char* caption;  // how messages name the box
};

constexpr BoxInfo kBoxes[kBoxCount] = {
    {"Text1", ">=1.00,<=2000.00", kTabBuilding, "Height (ft)"},
    {"Text2", data::kDimensionRule, kTabBuilding, "Width (ft)"},
    {"Text3", data::kDimensionRule, kTabBuilding, "Depth (ft)"},
    {"Text4", data::kFrequencyRule, kTabBuilding, "Natural Frequency (Hz)"},
    {"Text5", ">=0.0001,<=50.0", kTabBuilding, "Damping Ratio (%)"},
    // No wind gives no load.
    {"Text6", data::kWindSpeedRule, kTabWindData, "Wind Speed (mph)"},
    {"Text7", ">=0.0,<=10000", kTabWindData, "Elevation (ft above sea level)"},
    {"HillHeight", ">=1.0", kTabTopography, "Height of Hill or Escarpment, H (ft)"},
    {"HillLh", ">=1", kTabTopography, "Distance Upwind of Crest, Lh (ft)"},
    {"HillX", ">=1", kTabTopography, "Distance from Crest, x (ft)"},
    // The reduction factor Ri needs openings and a volume.
    {"TextAog", ">0", kTabInternalPressure, "Aog (sq ft)"},
    {"TextVi", ">0", kTabInternalPressure, "Vi (cu ft)"},
};

}  // namespace

const char* BoxName(Box box) { return kBoxes[static_cast<int>(box)].name; }
const char* BoxRules(Box box) { return kBoxes[static_cast<int>(box)].rules; }
int BoxTab(Box box) { return kBoxes[static_cast<int>(box)].tab; }

const std::array<Box, kBoxCount>& ValidationOrder() {
  // The order of the dialog's controls; the Aog and Vi boxes, which carry no rule of their
  // own, come last.
  static const std::array<Box, kBoxCount> order = {
      Box::HillX,     Box::HillLh,    Box::HillHeight,  Box::Depth,
      Box::Width,     Box::Height,    Box::Damping,     Box::Frequency,
      Box::Elevation, Box::WindSpeed, Box::OpeningArea, Box::InternalVolume};
  return order;
}

WindPropForm::WindPropForm(workbook::Book& wind, DesignHost& host)
    : wind_(wind), host_(host), state_(host.projectState()) {}

// ---------------------------------------------------------------- controls set from code

void WindPropForm::chooseSystem(int index) {
  if (index < 0 || index > 2) index = -1;
  if (c_.system == index) return;
  c_.system = index;
  if (index >= 0) onSystemChosen(index);
}

void WindPropForm::chooseStructure(int index) {
  if (index < 0 || index > 2) index = -1;
  if (c_.structure == index) return;
  c_.structure = index;
  if (index >= 0) onStructureChosen(index);
}

void WindPropForm::chooseCategory(int index) {
  if (index < 0 || index > 3) index = -1;
  if (c_.category == index) return;
  c_.category = index;
  if (index >= 0) onCategoryChosen(index);
}

void WindPropForm::chooseExposure(int code) {
  if (code < 1 || code > 3) code = -1;  // exposure A has no option
  if (c_.exposure == code) return;
  c_.exposure = code;
  if (code >= 0) onExposureChosen(code);
}

void WindPropForm::chooseGustType(int index) {
  if (index < 0 || index > 3) index = -1;
  if (c_.gustType == index) return;
  c_.gustType = index;
  if (index >= 0) onGustTypeChosen(index);
}

void WindPropForm::chooseHillType(int index) {
  if (index < 0 || index > 4) index = -1;
  if (c_.hillType == index) return;
  c_.hillType = index;
  if (index >= 0) onHillTypeChosen(index);
}

void WindPropForm::chooseEnclosure(int index) {
  if (index < 0 || index > 2) index = -1;
  if (c_.enclosure == index) return;
  c_.enclosure = index;
  if (index >= 0) onEnclosureChosen(index);
}

void WindPropForm::chooseRiMethod(int index) {
  if (index < 0 || index > 1) index = -1;
  if (c_.riMethod == index) return;
  c_.riMethod = index;
  if (index >= 0) onRiMethodChosen(index);
}

void WindPropForm::SetHurricane(bool checked) { c_.hurricane = checked; }

void WindPropForm::SetKd(bool checked) {
  if (c_.kd == checked) return;
  c_.kd = checked;
  onKdChanged();
}

void WindPropForm::SetText(Box box, const std::string& text) {
  TextBoxState& b = c_.box(box);
  if (b.text == text) return;
  b.text = text;
  TextChanged(box);
}

void WindPropForm::TextChanged(Box box) {
  // A box that shows what loading put into it stands for the project's value, not for the
  // rounded text: 60.123 shown as "60.12" stays 60.123 until the user types another number.
  const auto i = static_cast<std::size_t>(box);
  const bool asLoaded = c_.box(box).text == loadedText_[i];
  const double n = asLoaded ? loadedValue_[i] : data::LeadingNumber(c_.box(box).text);
  switch (box) {
    case Box::Height: {
      BuildingHeight = static_cast<float>(n);
      ShowStatus(5, " Height = " + data::FormatNumber(BuildingHeight, "0.00 ft "));
      if (loading_) break;  // the project holds it already
      // The coefficient dialogs opened from here and the equation tab read the height from
      // the project data, so it follows every keystroke (Cancel puts the loaded one back).
      undo_.remember(data::cells::kHeight);
      if (asLoaded)
        undo_.restore(data::cells::kHeight);
      else
        data::SetNamedSingle(wind_, data::cells::kHeight, BuildingHeight, messages());
      state_.reportOutOfDate = true;
      break;
    }
    case Box::Width:
      BuildingWidth = n;
      break;
    case Box::Depth:
      BuildingDepth = n;
      break;
    case Box::Frequency:
      frequency_ = n;
      break;
    case Box::Damping:
      damping_ = static_cast<float>(asLoaded ? n : n / 100.0);  // the box shows percent
      break;
    case Box::WindSpeed:
      windSpeed_ = n;
      ShowStatus(2, " V = " + data::FormatNumber(static_cast<float>(n), "0.00 mph"));
      break;
    case Box::Elevation:
      elevation_ = n;
      c_.airDensity = std::string(texts::kAirDensityPrefix) +
                      data::FormatNumber(GetAirDensity(static_cast<float>(n)), "0.00000");
      c_.velocityConstant =
          std::string(texts::kConstantPrefix) +
          data::FormatNumber(GetVelocityPressureConstant(static_cast<float>(n)), "0.00000");
      break;
    case Box::HillHeight:
      hillHeight_ = n;
      break;
    case Box::HillLh:
      hillLh_ = n;
      break;
    case Box::HillX:
      hillX_ = n;
      break;
    case Box::OpeningArea:
    case Box::InternalVolume:
      break;  // stored as typed
  }
}

void WindPropForm::LoadBox(Box box, double value, const std::string& text) {
  const auto i = static_cast<std::size_t>(box);
  loadedValue_[i] = value;
  loadedText_[i] = text;
  SetText(box, text);
}

void WindPropForm::BoxGotFocus(Box box) { TabSelect(BoxTab(box)); }

// ---------------------------------------------------------------- tabs

void WindPropForm::TabSelect(int tab) {
  if (tab < 0 || tab > 6) return;
  if (c_.tab != tab) onTabChosen(tab);
}

void WindPropForm::onTabChosen(int tab) {
  c_.tab = tab;
  switch (tab) {
    case kTabBuilding:
      UpdateDimScreen();
      break;
    case kTabGustFactor:
      UpdateDimScreen();
      UpdateGustScreen();
      break;
    case kTabForceCoefficients:
      UpdateForceFactorScreen();
      break;
    case kTabInternalPressure:
      RefreshInternalPressure();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- loading

void WindPropForm::Load() {
  // Loading reads the project and writes nothing to it: only OK stores, and the writes made
  // for the coefficient dialogs come later, from the user's actions.
  loading_ = true;
  cancelled_ = false;
  outcome_ = Outcome::Open;
  focusRequest_.reset();
  childAccepted_ = false;
  undo_.clear();
  // The dialog is kept between openings; the table kept aside for a return to open structures
  // is this project's, never one of an earlier showing.
  rememberedTable_ = 0;

  system_ = data::GetNamedInteger(wind_, data::cells::kSystem, messages());
  structure_ = data::GetNamedInteger(wind_, data::cells::kStructure, messages());

  enclosure_ = data::GetNamedSingle(wind_, data::cells::kEnclosure, messages());
  chooseEnclosure(static_cast<int>(std::lround(enclosure_)));

  chooseSystem(system_);
  chooseStructure(structure_);

  kd_ = data::GetNamedInteger(wind_, data::cells::kKd, messages());
  SetKd(kd_ != 0);

  category_ = data::GetNamedInteger(wind_, data::cells::kCategory, messages());
  exposure_ = data::GetNamedInteger(wind_, data::cells::kExposure, messages());
  const float speed = data::GetNamedSingle(wind_, data::cells::kWindSpeed, messages());
  const float elevation = data::GetNamedSingle(wind_, data::cells::kMeanSeaLevel, messages());
  windSpeed_ = speed;
  elevation_ = elevation;

  c_.airDensity = std::string(texts::kAirDensityPrefix) +
                  data::FormatNumber(GetAirDensity(elevation), "0.00000");
  c_.velocityConstant = std::string(texts::kConstantPrefix) +
                        data::FormatNumber(GetVelocityPressureConstant(elevation), "0.00000");
  LoadBox(Box::Elevation, elevation_, data::FormatNumber(elevation, "0.00"));
  LoadBox(Box::WindSpeed, windSpeed_, data::ShortestSingleText(speed));

  if (category_ == 4) {
    chooseCategory(0);
    c_.hurricane = true;
  } else {
    chooseCategory(category_);
    c_.hurricane = false;
  }
  chooseExposure(exposure_);

  BuildingHeight = data::GetNamedSingle(wind_, data::cells::kHeight, messages());
  loadedHeight_ = BuildingHeight;
  BuildingWidth = data::GetNamedSingle(wind_, data::cells::kWidth, messages());
  BuildingDepth = data::GetNamedSingle(wind_, data::cells::kDepth, messages());
  frequency_ = data::GetNamedSingle(wind_, data::cells::kFrequency, messages());
  damping_ = data::GetNamedSingle(wind_, data::cells::kDamping, messages());

  LoadBox(Box::Height, BuildingHeight, data::FormatNumber(BuildingHeight, "0.00"));
  LoadBox(Box::Width, BuildingWidth, data::FormatNumber(BuildingWidth, "0.00"));
  LoadBox(Box::Depth, BuildingDepth, data::FormatNumber(BuildingDepth, "0.00"));
  LoadBox(Box::Frequency, frequency_, data::FormatNumber(frequency_, "0.000"));
  LoadBox(Box::Damping, damping_, data::FormatNumber(damping_ * 100.0f, "0.000"));

  c_.box(Box::Height).enabled =
      data::GetNamedInteger(wind_, data::cells::kInterval, messages()) != 5;

  hillType_ = data::GetNamedInteger(wind_, data::cells::kHillType, messages());
  // The dimensions of a hill the project does not have are used nowhere: one that no box would
  // take (a file may hold anything) is not worth a message. Its box stays closed, and OK keeps
  // the project's value unless the box holds a valid one.
  ui::MessageService& hillMessages =
      hillType_ >= 0 && hillType_ <= 3 ? messages() : ui::silentMessages();
  hillHeight_ = data::GetNamedSingle(wind_, data::cells::kHillHeight, hillMessages);
  hillLh_ = data::GetNamedSingle(wind_, data::cells::kHillLh, hillMessages);
  hillX_ = data::GetNamedSingle(wind_, data::cells::kHillX, hillMessages);
  chooseHillType(hillType_);
  LoadBox(Box::HillHeight, hillHeight_, data::FormatNumber(hillHeight_, "0.00"));
  LoadBox(Box::HillLh, hillLh_, data::FormatNumber(hillLh_, "0.00"));
  LoadBox(Box::HillX, hillX_, data::FormatNumber(hillX_, "0.00"));

  gustType_ = data::GetNamedInteger(wind_, data::cells::kGustType, messages());
  chooseGustType(gustType_);
  UpdateGustScreen();

  Figure = data::GetNamedInteger(wind_, data::cells::kFigure, messages());
  Table = data::GetNamedInteger(wind_, data::cells::kTable, messages());
  if (Table >= 1 && Table <= 7) rememberedTable_ = Table;
  UpdateForceFactorScreen();

  enclosure_ = data::GetNamedSingle(wind_, data::cells::kEnclosure, messages());
  chooseEnclosure(static_cast<int>(std::lround(enclosure_)));
  if (std::lround(enclosure_) != 1) {
    c_.riMethodEnabled = {false, false};
    DisableRiInputs();
  } else {
    if (data::GetNamedInteger(wind_, data::cells::kComputeRi, messages()) == 1) {
      chooseRiMethod(1);
      EnableRiInputs();
    } else {
      chooseRiMethod(0);
      DisableRiInputs();
    }
  }
  // Filled for every enclosure: choosing "partially enclosed" later in this showing must show
  // this project's texts, not those an earlier showing left in the boxes.
  LoadBox(Box::OpeningArea, 0, data::GetNamedText(wind_, data::cells::kOpeningArea, messages()));
  LoadBox(Box::InternalVolume, 0,
          data::GetNamedText(wind_, data::cells::kInternalVolume, messages()));

  state_.chimneyValuesStored = false;
  state_.towerValuesStored = false;
  TabSelect(CurrentTab);
  state_.reportOutOfDate = false;
  loading_ = false;
}

// ---------------------------------------------------------------- checks and storing

std::string WindPropForm::RulesNow(Box box) const {
  switch (box) {
    case Box::Depth:
      // A freestanding wall or sign may be thinner than a foot: its depth only has to be
      // positive.
      return c_.system == 2 && Table == 3 ? data::kPositiveDimensionRule : BoxRules(box);
    case Box::Frequency:
      // A flexible structure's peak factor gR takes the logarithm of 3600 n1, which must
      // exceed 1.
      return gustType_ == 2 ? data::kFlexibleFrequencyRule : BoxRules(box);
    default:
      return BoxRules(box);
  }
}

bool WindPropForm::BoxPasses(Box box, ui::MessageService& messages) const {
  // The speed and the frequency are stored as singles: a number too small for one would be
  // stored as 0, and the rule check refuses it as 0.
  return data::CheckValueAgainstRules(RulesNow(box), c_.box(box).text, messages,
                                      kBoxes[static_cast<int>(box)].caption);
}

bool WindPropForm::ShowsAsLoaded(Box box) const {
  return c_.box(box).text == loadedText_[static_cast<std::size_t>(box)];
}

bool WindPropForm::KeepsProjectValue(Box box) const {
  if (c_.box(box).enabled) return false;  // checked on OK: it passed
  // A closed box is not checked, so what it holds is stored only when it would pass (asked
  // without a message).
  return !BoxPasses(box, ui::silentMessages());
}

std::optional<Box> WindPropForm::Validate() {
  for (Box box : ValidationOrder()) {
    // What the user cannot change cannot block OK.
    if (c_.box(box).enabled && !BoxPasses(box, host_->services().messages())) return box;
  }
  return std::nullopt;
}

bool WindPropForm::Ok() {
  focusRequest_.reset();
  // The per-interval coefficients of chimneys and towers follow the height intervals; a new
  // height needs them entered again.
  if (system_ == 2 && BuildingHeight != loadedHeight_ &&
      ((Table == 4 && !state_.chimneyValuesStored) || (Table == 6 && !state_.towerValuesStored))) {
    host_->services().messages().show(texts::kUpdateCoefficients, texts::kWarning,
                                      ui::Icon::Exclamation, ui::Buttons::Ok);
    return false;
  }
  if (const auto failed = Validate()) {
    focusRequest_ = failed;
    BoxGotFocus(*failed);
    return false;
  }
  state_.projectModified = true;
  Store();
  outcome_ = Outcome::Accepted;
  return true;
}

void WindPropForm::Store() {
  data::SetNamedInteger(wind_, data::cells::kSystem, static_cast<std::int16_t>(system_),
                        messages());
  data::SetNamedInteger(wind_, data::cells::kStructure, static_cast<std::int16_t>(structure_),
                        messages());
  if (!ShowsAsLoaded(Box::WindSpeed))
    data::SetNamedSingle(wind_, data::cells::kWindSpeed, static_cast<float>(windSpeed_),
                         messages());
  int category = category_;
  if (category == 0 && c_.hurricane)
    category = 4;
  else if (category == 4 && !c_.hurricane)
    category = 0;
  // The lower importance factor of category I in a hurricane-prone region holds only for
  // V > 100 mph.
  if (category == 4 && !(static_cast<float>(windSpeed_) > 100.0f)) category = 0;
  data::SetNamedInteger(wind_, data::cells::kCategory, static_cast<std::int16_t>(category),
                        messages());
  data::SetNamedInteger(wind_, data::cells::kExposure, static_cast<std::int16_t>(exposure_),
                        messages());
  if (!ShowsAsLoaded(Box::Elevation))
    data::SetNamedSingle(wind_, data::cells::kMeanSeaLevel, static_cast<float>(elevation_),
                         messages());
  data::SetNamedInteger(wind_, data::cells::kKd, static_cast<std::int16_t>(kd_), messages());
  // A box the user left as loaded leaves its cell as the project has it (never rounded to the
  // digits the box shows), and so does a closed box holding what OK would refuse.
  const auto storeBox = [this](Box box, const char* cell, float value) {
    if (!ShowsAsLoaded(box) && !KeepsProjectValue(box))
      data::SetNamedSingle(wind_, cell, value, messages());
  };
  if (ShowsAsLoaded(Box::Height) || KeepsProjectValue(Box::Height)) {
    BuildingHeight = loadedHeight_;
    undo_.restore(data::cells::kHeight);  // the keystrokes may have written it
  } else {
    data::SetNamedSingle(wind_, data::cells::kHeight, BuildingHeight, messages());
  }
  storeBox(Box::Width, data::cells::kWidth, static_cast<float>(BuildingWidth));
  storeBox(Box::Depth, data::cells::kDepth, static_cast<float>(BuildingDepth));
  storeBox(Box::Frequency, data::cells::kFrequency, static_cast<float>(frequency_));
  storeBox(Box::Damping, data::cells::kDamping, damping_);
  data::SetNamedInteger(wind_, data::cells::kHillType, static_cast<std::int16_t>(hillType_),
                        messages());
  storeBox(Box::HillHeight, data::cells::kHillHeight, static_cast<float>(hillHeight_));
  storeBox(Box::HillLh, data::cells::kHillLh, static_cast<float>(hillLh_));
  storeBox(Box::HillX, data::cells::kHillX, static_cast<float>(hillX_));
  data::SetNamedInteger(wind_, data::cells::kGustType, static_cast<std::int16_t>(gustType_),
                        messages());
  data::SetNamedInteger(wind_, data::cells::kFigure, static_cast<std::int16_t>(Figure), messages());
  data::SetNamedInteger(wind_, data::cells::kTable, static_cast<std::int16_t>(Table), messages());

  enclosure_ = EnclosureCode();
  data::SetNamedSingle(wind_, data::cells::kEnclosure, enclosure_, messages());
  if (c_.enclosure == 1) {
    if (c_.riMethod != 0) {
      data::SetNamedInteger(wind_, data::cells::kComputeRi, 1, messages());
      data::SetNamedText(wind_, data::cells::kOpeningArea, c_.box(Box::OpeningArea).text,
                         messages());
      data::SetNamedText(wind_, data::cells::kInternalVolume, c_.box(Box::InternalVolume).text,
                         messages());
    } else {
      data::SetNamedInteger(wind_, data::cells::kComputeRi, 0, messages());
    }
  } else {
    TakeQiAtRoofHeight();
  }
  data::SetNamedInteger(wind_, data::cells::kFreeRoofType, state_.freeRoofType, messages());
  data::SetNamedInteger(wind_, data::cells::kNote5Applies, state_.note5Applies, messages());

  if (Tag.empty()) {
    const float h = BuildingHeight;
    const char* warning = nullptr;
    if (system_ == 0 && Figure == 2 && h > 60)
      warning = texts::kLowRiseWarning;
    else if (system_ == 1 && Figure >= 3 && Figure <= 6 && h > 60)
      warning = texts::kCandCWarningClose;
    else if (system_ == 1 && Figure == 7 && h <= 60)
      warning = texts::kHighRiseWarning;
    if (warning)
      host_->services().messages().show(warning, texts::kWarning, ui::Icon::Exclamation,
                                        ui::Buttons::Ok);
  }

  // The project is on the analytical procedure now, and the zone width of free roofs follows
  // the dimensions; both before the report is rebuilt, which reads them.
  data::SetNamedInteger(wind_, data::cells::kUseSimplified, 0, messages());
  if (system_ == 2 && Table == 2) ComputeDimensionA();

  UpdateStatusBarFromProject();
  if (!Tag.empty())
    Tag.clear();
  else
    RebuildReport();
}

void WindPropForm::Cancel() {
  EndShowing(true);
  state_.reportOutOfDate = false;
  outcome_ = Outcome::Cancelled;
}

void WindPropForm::CloseBox() {
  const bool outOfDate = state_.reportOutOfDate;
  EndShowing(true);
  state_.reportOutOfDate = outOfDate;
  outcome_ = Outcome::Closed;
}

void WindPropForm::EndShowing(bool cancelled) {
  cancelled_ = cancelled;
  // Everything the dialog wrote before OK goes back to what it was when the dialog loaded.
  undo_.restore();
  // A coefficient dialog accepted while the building was made partially enclosed for it may
  // have chosen qi = qz; with the enclosure put back that choice does not apply.
  if (childAccepted_ &&
      std::lround(data::GetNamedSingle(wind_, data::cells::kEnclosure, messages())) != 1)
    TakeQiAtRoofHeight();
  UpdateStatusBarFromProject();
  const bool handOff = !Tag.empty();
  Tag.clear();
  // An accepted coefficient dialog changed the project: the report follows it.
  if (childAccepted_ && !handOff) RebuildReport();
}

// ---------------------------------------------------------------- helpers

void WindPropForm::TakeQiAtRoofHeight() {
  // Only a partially enclosed building may take qi = qz; any other takes qh.
  data::SetNamedInteger(wind_, data::cells::kUseQiAtZ, 0, messages());
  data::SetNamedSingle(wind_, data::cells::kQiHeight,
                       data::GetNamedSingle(wind_, data::cells::kHeight, messages()), messages());
}

float WindPropForm::EnclosureCode() const {
  // A stored classification with no option here (the raw view offers "not listed") stays
  // what it is; it is never turned into "open" by having no option selected.
  return c_.enclosure >= 0 ? static_cast<float>(c_.enclosure) : enclosure_;
}

void WindPropForm::WriteTable64FromEnclosure() {
  if (loading_) return;  // the project holds the enclosure the dialog loaded
  undo_.remember(data::cells::kEnclosure);
  data::SetNamedSingle(wind_, data::cells::kEnclosure, EnclosureCode(), messages());
}

bool WindPropForm::RunCoefficientDialog(const std::string& name) {
  std::vector<std::string> before = undo_.entriesNow();
  CoefficientDialogRequest request{wind_, *this, parentWidget, *host_};
  const bool accepted = host_->showCoefficientDialog(name, request);
  if (accepted) {
    childAccepted_ = true;
    state_.projectModified = true;
    undo_.forgetChanged(std::move(before));
  }
  return accepted;
}

void WindPropForm::UpdateStatusBarFromProject() { host_->refreshStatus(); }

void WindPropForm::RebuildReport() { host_->rebuildReport(); }

void WindPropForm::ShowStatus(int panel, const std::string& text) {
  host_->services().status().setPanelText(panel, text);
}

}  // namespace tolvane::wind
