/*
 * Loads, checks and stores the Fig. 6-10 dialog: a roof angle kept in Figure64Angle and the shared
 * parapet cells. The angle must lie between 0 and 90. The parapet elevation is checked only while
 * the parapet is ticked.
 */
#include "coefficients/fig610_model.h"

#include "data/named_cells.h"

namespace tolvane::coefficients {

Fig610State LoadFig610(workbook::Book& wind, ui::MessageService& messages) {
  Fig610State s;
  s.angle = CellText(wind, "Figure64Angle", messages, "0.00");
  s.parapet = LoadParapet(wind, messages);
  return s;
}

std::vector<BoxCheck> Fig610Boxes(const Fig610State& s) {
  return {
      {"Text1", s.angle, ">=0,<=90"},
      {"Text7", s.parapet.elevation, "", s.parapet.has},
  };
}

std::string ValidateFig610(const Fig610State& s, ui::MessageService& messages) {
  return CheckBoxes(Fig610Boxes(s), messages);
}

void StoreFig610(const Fig610State& s, workbook::Book& wind, ui::MessageService& messages) {
  // StoreBox leaves the angle cell alone when the box still shows its two-decimal text, so its
  // full precision survives.
  StoreBox(wind, "Figure64Angle", s.angle, "0.00", messages);
  StoreParapet(s.parapet, wind, messages);
}

}  // namespace tolvane::coefficients
