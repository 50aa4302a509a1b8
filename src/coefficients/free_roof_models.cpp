#include "coefficients/free_roof_models.h"

#include "data/validation.h"
#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "ui/messages.h"

namespace tolvane::coefficients {

namespace {

// Publishes an accepted roof type (and Note 5) as the project's current free-roof choice.
void StoreRoofType(int roofType, workbook::Book& wind, data::ProjectSession& state,
                   ui::MessageService& messages) {
  if (roofType == 0) return;  // none selected: the project keeps its own
  data::SetNamedInteger(wind, data::cells::kFreeRoofType, static_cast<std::int16_t>(roofType),
                        messages);
  state.freeRoofType = static_cast<std::int16_t>(roofType);
}

}  // namespace

Figure618State LoadFigure618(workbook::Book& wind, ui::MessageService& messages) {
  Figure618State s;
  s.angle = CellText(wind, data::cells::kFreeRoofAngle, messages, "0.00");
  const int type = data::GetNamedInteger(wind, data::cells::kFreeRoofType, messages);
  if (type >= 1 && type <= 4)
    s.roofType = type;
  else
    s.invalidStoredType = true;
  s.note5 = data::GetNamedInteger(wind, data::cells::kNote5Applies, messages) == 1;
  return s;
}

std::string ValidateFigure618(const Figure618State& s, float height, float width,
                              ui::MessageService& messages) {
  const auto Error = [&](const char* text) {
    messages.show(text, "Error", ui::Icon::Exclamation, ui::Buttons::Ok);
  };
  const std::string failed = CheckBoxes({{"RoofAngleEditBox", s.angle, ">=0,<=45"}}, messages);
  if (!failed.empty()) return failed;
  const float theta = BoxSingle(s.angle);
  if (theta < 7.5f && (s.roofType == 2 || s.roofType == 3)) {
    Error(kPitchedAngleMessage);
    return "RoofAngleEditBox";
  }
  if (s.note5Enabled() && s.note5) {
    if (!(theta < 5.0f)) {
      Error(kNote5AngleMessage);
      return "RoofAngleEditBox";
    }
    const double ratio = width != 0.0f ? data::AsTyped(double(height) / width) : -1.0;
    if (!(ratio >= 0.05 && ratio <= 0.25)) {
      Error(kNote5RatioMessage);
      return "Note5CheckBox";
    }
  }
  return {};
}

void StoreFigure618(const Figure618State& s, workbook::Book& wind, data::ProjectSession& state,
                    ui::MessageService& messages) {
  StoreBox(wind, data::cells::kFreeRoofAngle, s.angle, "0.00", messages);
  StoreRoofType(s.roofType, wind, state, messages);
  const std::int16_t note5 = s.note5Enabled() && s.note5 ? 1 : 0;
  data::SetNamedInteger(wind, data::cells::kNote5Applies, note5, messages);
  state.note5Applies = note5;
}

Figure619State LoadFigure619(workbook::Book& wind, float a, ui::MessageService& messages) {
  Figure619State s;
  s.angle = CellText(wind, data::cells::kFreeRoofAngle, messages, "0.00");
  const int type = data::GetNamedInteger(wind, data::cells::kFreeRoofType, messages);
  if (type >= 1 && type <= 3)
    s.roofType = type;
  else if (type == 4)
    s.roofType = 1;
  else
    s.invalidStoredType = true;
  s.a = data::FormatNumber(a, "####.00");
  s.zone1 = CellText(wind, "Zone1Area", messages, "0.00");
  s.zone2 = CellText(wind, "Zone2Area", messages, "0.00");
  s.zone3 = CellText(wind, "Zone3Area", messages, "0.00");
  return s;
}

std::vector<BoxCheck> Figure619Boxes(const Figure619State& s) {
  return {{"RoofAngleEditBox", s.angle, ">=0,<=45"},
          // a is computed, shown in a disabled box and never typed.
          {"Dimension_a_EditBox", s.a, ">=0", false},
          {"Zone1EditBox", s.zone1, data::kEffectiveAreaRule},
          {"Zone2EditBox", s.zone2, data::kEffectiveAreaRule},
          {"Zone3EditBox", s.zone3, data::kEffectiveAreaRule}};
}

std::string ValidateFigure619(const Figure619State& s, ui::MessageService& messages) {
  return CheckBoxes(Figure619Boxes(s), messages);
}

void StoreFigure619(const Figure619State& s, workbook::Book& wind, data::ProjectSession& state,
                    ui::MessageService& messages) {
  StoreBox(wind, data::cells::kFreeRoofAngle, s.angle, "0.00", messages);
  StoreRoofType(s.roofType, wind, state, messages);
  // Note 5 belongs to the free roof of all shapes, which this figure does not offer: a roof
  // type chosen here leaves no Note 5 behind for the MWFRS report.
  if (s.roofType != 0) {
    data::SetNamedInteger(wind, data::cells::kNote5Applies, 0, messages);
    state.note5Applies = 0;
  }
  // a as shown, to two decimals.
  data::SetNamedSingle(wind, data::cells::kDimensionA, BoxSingle(s.a), messages);
  StoreBox(wind, "Zone1Area", s.zone1, "0.00", messages);
  StoreBox(wind, "Zone2Area", s.zone2, "0.00", messages);
  StoreBox(wind, "Zone3Area", s.zone3, "0.00", messages);
}

}  // namespace tolvane::coefficients
