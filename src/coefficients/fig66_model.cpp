/*
 * Loads, checks and stores the Fig. 6-6 MWFRS dialog: L/B, the windward and leeward roof angles,
 * h/L, the roof area, the qi height and the parapet. The h/L, area and qi cells are the same ones
 * the arched-roof MWFRS dialog uses. Every number box is stored through StoreBox, so a box left as
 * loaded keeps its cell's full precision.
 */
#include "coefficients/fig66_model.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"

namespace tolvane::coefficients {

Fig66State LoadFig66(workbook::Book& wind, ui::MessageService& messages) {
  Fig66State s;
  // L/B and h/L use three decimals, and the angles and area use two. Store must pass the same
  // pattern for each box, or an untouched box would look edited.
  s.lb = CellText(wind, "Figure63LB", messages, "0.000");
  s.windward = CellText(wind, "Figure63WinAng", messages, "0.00");
  s.leeward = CellText(wind, "Figure63LeeAng", messages, "0.00");
  s.hl = CellText(wind, data::cells::kRoofHeightToLength, messages, "0.000");
  s.area = CellText(wind, data::cells::kRoofArea, messages, "0.00");
  s.qi = LoadQi(wind, kFig63Qi, messages);
  s.parapet = LoadParapet(wind, messages);
  return s;
}

std::vector<BoxCheck> Fig66Boxes(const Fig66State& s) {
  return {
      {"Text1", s.lb, ">=0,<=1000.0"},
      {"Text2", s.windward, ">=0,<=90"},
      {"Text3", s.leeward, ">=0,<=90"},
      {"Text5", s.hl, ">=0,<=1000"},
      {"Text4", s.area, ">=1,<=10000"},
      // The qi height and the parapet elevation carry no range; they must still be numbers.
      {"Text6", s.qi.z, "", s.qi.zEnabled()},
      {"Text7", s.parapet.elevation, "", s.parapet.has},
  };
}

std::string ValidateFig66(const Fig66State& s, ui::MessageService& messages) {
  return CheckBoxes(Fig66Boxes(s), messages);
}

// The order of the writes does not matter, because each box maps to its own cell. The qi and
// parapet helpers follow the box writes.
void StoreFig66(const Fig66State& s, workbook::Book& wind, ui::MessageService& messages) {
  StoreBox(wind, "Figure63LB", s.lb, "0.000", messages);
  StoreBox(wind, "Figure63WinAng", s.windward, "0.00", messages);
  StoreBox(wind, "Figure63LeeAng", s.leeward, "0.00", messages);
  StoreBox(wind, data::cells::kRoofArea, s.area, "0.00", messages);
  StoreBox(wind, data::cells::kRoofHeightToLength, s.hl, "0.000", messages);
  StoreQi(s.qi, wind, kFig63Qi, messages);
  StoreParapet(s.parapet, wind, messages);
}

}  // namespace tolvane::coefficients
