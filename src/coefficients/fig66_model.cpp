#include "coefficients/fig66_model.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"

namespace tolvane::coefficients {

Fig66State LoadFig66(workbook::Book& wind) {
  Fig66State s;
  s.lb = CellText(wind, "Figure63LB", "0.000");
  s.windward = CellText(wind, "Figure63WinAng", "0.00");
  s.leeward = CellText(wind, "Figure63LeeAng", "0.00");
  s.hl = CellText(wind, data::cells::kRoofHeightToLength, "0.000");
  s.area = CellText(wind, data::cells::kRoofArea, "0.00");
  s.qi = LoadQi(wind, kFig63Qi);
  s.parapet = LoadParapet(wind);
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

std::string ValidateFig66(const Fig66State& s) { return CheckBoxes(Fig66Boxes(s)); }

void StoreFig66(const Fig66State& s, workbook::Book& wind) {
  data::SetNamedSingle(wind, "Figure63LB", BoxSingle(s.lb));
  data::SetNamedSingle(wind, "Figure63WinAng", BoxSingle(s.windward));
  data::SetNamedSingle(wind, "Figure63LeeAng", BoxSingle(s.leeward));
  data::SetNamedSingle(wind, data::cells::kRoofArea, BoxSingle(s.area));
  data::SetNamedSingle(wind, data::cells::kRoofHeightToLength, BoxSingle(s.hl));
  StoreQi(s.qi, wind, kFig63Qi);
  StoreParapet(s.parapet, wind);
}

}  // namespace tolvane::coefficients
