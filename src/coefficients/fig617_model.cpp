/*
 * Loads, checks and stores the components-and-cladding dialog for tall buildings. The wall and
 * roof zone areas are kept in the Figure68Zone cells and the roof angle in kTallRoofAngle. The qi
 * height goes through kFig68Qi. The parapet flag, elevation, directly entered height and
 * internal-pressure option use the shared parapet cells. Unlike the low-rise dialog, the parapet
 * height is typed here rather than derived from the elevation.
 */
#include "coefficients/fig617_model.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"

namespace tolvane::coefficients {

Fig617State LoadFig617(workbook::Book& wind, ui::MessageService& messages) {
  Fig617State s;
  s.wall4 = CellText(wind, "Figure68Zone4", messages, "0.00");
  s.wall5 = CellText(wind, "Figure68Zone5", messages, "0.00");
  s.zone1 = CellText(wind, "Figure68Zone1", messages, "0.00");
  s.zone2 = CellText(wind, "Figure68Zone2", messages, "0.00");
  s.zone3 = CellText(wind, "Figure68Zone3", messages, "0.00");
  s.angle = CellText(wind, data::cells::kTallRoofAngle, messages, "0.00");
  s.qi = LoadQi(wind, kFig68Qi, messages);
  // Any stored value other than 1 loads as no parapet.
  s.hasParapet = data::GetNamedInteger(wind, data::cells::kHasParapet, messages) == 1;
  // The parapet height and elevation are loaded as plain text and stored through
  // StoreUncheckedBox, which skips text that is not a number.
  s.parapetHeight = CellText(wind, data::cells::kParapetHeight, messages);
  s.elevation = CellText(wind, data::cells::kParapetElevation, messages);
  s.internalPressure = LoadParapetGCpi(wind, messages);
  return s;
}

std::vector<BoxCheck> Fig617Boxes(const Fig617State& s) {
  // z and the parapet boxes must be numbers.
  std::vector<BoxCheck> boxes = CladdingAreaChecks(s);
  // The angle is limited to 0 to 45. The qi height is checked only while qi.zEnabled() is true,
  // and both parapet boxes only while the parapet is ticked. The first failure in this order stops
  // the check.
  boxes.insert(boxes.end(), {
                                {"Text6", s.angle, ">=0,<=45"},
                                {"Text7", s.qi.z, "", s.qi.zEnabled()},
                                {"Text8", s.elevation, "", s.hasParapet},
                                {"Text9", s.parapetHeight, "", s.hasParapet},
                            });
  return boxes;
}

std::string ValidateFig617(const Fig617State& s, ui::MessageService& messages) {
  return CheckBoxes(Fig617Boxes(s), messages);
}

void StoreFig617(const Fig617State& s, workbook::Book& wind, ui::MessageService& messages) {
  using data::SetNamedSingle;
  // The area and angle boxes are written only when their text differs from the cell's two-decimal
  // text, so untouched cells keep their full precision.
  StoreBox(wind, "Figure68Zone4", s.wall4, "0.00", messages);
  StoreBox(wind, "Figure68Zone5", s.wall5, "0.00", messages);
  StoreBox(wind, "Figure68Zone1", s.zone1, "0.00", messages);
  StoreBox(wind, "Figure68Zone2", s.zone2, "0.00", messages);
  StoreBox(wind, "Figure68Zone3", s.zone3, "0.00", messages);
  StoreBox(wind, data::cells::kTallRoofAngle, s.angle, "0.00", messages);
  StoreQi(s.qi, wind, kFig68Qi, messages);
  data::SetNamedInteger(wind, data::cells::kHasParapet, s.hasParapet ? 1 : 0, messages);
  // The two parapet boxes are stored also when the parapet is unticked (a box that holds no
  // number leaves its cell as it was).
  ParapetState elevation{s.hasParapet, s.elevation};
  StoreParapet(elevation, wind, messages);
  StoreUncheckedBox(wind, "ParapetHeight", s.parapetHeight, messages);
  // The internal-pressure option is written as it stands. LoadParapetGCpi limited it to 0 to 2
  // when it was read.
  StoreParapetGCpi(s.internalPressure, wind, messages);
}

}  // namespace tolvane::coefficients
