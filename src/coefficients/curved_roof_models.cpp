/*
 * Loads, checks and stores the MWFRS dialogs of arched roofs (Figure68) and domed roofs
 * (Figure67), each in the Load, Validate, Store order of the other form models. Both dialogs read
 * and write the qi height through kFig63Qi. The arched-roof dialog shares kRoofHeightToLength and
 * kRoofArea with the Fig. 6-6 dialog, and the dome dialog shares the kDome cells with the
 * components-and-cladding dome dialog, so an edit in one dialog shows in the others.
 */
#include "coefficients/curved_roof_models.h"

#include "data/validation.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "ui/messages.h"

namespace tolvane::coefficients {

Figure68State LoadFigure68(workbook::Book& wind, ui::MessageService& messages) {
  Figure68State s;
  // Any condition other than 1 loads as 0, so the two-option group always gets a valid index.
  s.condition = data::GetNamedInteger(wind, data::cells::kArchCondition, messages) == 1 ? 1 : 0;
  s.ratio = CellText(wind, "Table65Ratio", messages, "0.00");
  s.lb = CellText(wind, "Figure68LB", messages);
  s.hl = CellText(wind, data::cells::kRoofHeightToLength, messages, "0.000");
  s.area = CellText(wind, data::cells::kRoofArea, messages, "0.00");
  s.qi = LoadQi(wind, kFig63Qi, messages);
  return s;
}

// These checks run in this order and only the first failure is reported. The ranges are inclusive,
// as written in the rule strings.
std::vector<BoxCheck> Figure68Boxes(const Figure68State& s) {
  return {
      {"Text1", s.ratio, ">=0,<=0.6"},
      {"Text2", s.lb, ">=0,<=1000.0"},
      {"Text3", s.hl, ">=0,<=1000.0"},
      {"Text4", s.area, ">=1,<=10000"},
      // The qi height carries no range; it must still be a number.
      {"Text7", s.qi.z, "", s.qi.zEnabled()},
  };
}

std::string ValidateFigure68(const Figure68State& s, ui::MessageService& messages) {
  return CheckBoxes(Figure68Boxes(s), messages);
}

void StoreFigure68(const Figure68State& s, workbook::Book& wind, ui::MessageService& messages) {
  // The condition is written first. The qi cells are written before the L/B cell, but each cell is
  // independent of the others, so the order has no effect on the stored values.
  data::SetNamedInteger(wind, data::cells::kArchCondition, static_cast<short>(s.condition),
                        messages);
  StoreBox(wind, "Table65Ratio", s.ratio, "0.00", messages);
  StoreQi(s.qi, wind, kFig63Qi, messages);
  // L/B is loaded as plain text, so it is written unconditionally. The other boxes go through
  // StoreBox and are written only if their text differs from the cell's formatted value.
  data::SetNamedSingle(wind, "Figure68LB", BoxSingle(s.lb), messages);
  StoreBox(wind, data::cells::kRoofHeightToLength, s.hl, "0.000", messages);
  StoreBox(wind, data::cells::kRoofArea, s.area, "0.00", messages);
}

Figure67State LoadFigure67(workbook::Book& wind, ui::MessageService& messages) {
  Figure67State s;
  // The dome cells are shared with the Fig. 6-16 dialog, and the qi cells are shared with Figure68
  // and Fig. 6-6.
  s.f = CellText(wind, data::cells::kDomeRise, messages);
  s.hD = CellText(wind, data::cells::kDomeBaseHeight, messages);
  s.d = CellText(wind, data::cells::kDomeDiameter, messages);
  s.qi = LoadQi(wind, kFig63Qi, messages);
  return s;
}

std::string ValidateFigure67(const Figure67State& s, ui::MessageService& messages) {
  const std::vector<BoxCheck> dimensions = {{"Text1", s.f, data::kPositiveDimensionRule},
                                            {"Text2", s.hD, data::kNonNegativeDimensionRule},
                                            {"Text3", s.d, data::kPositiveDimensionRule}};
  // A failing dimension box returns its control before any ratio is formed.
  if (std::string failed = CheckBoxes(dimensions, messages); !failed.empty()) return failed;
  // The ratio of the numbers as typed, as the cells will hold them.
  const double r = data::AsTyped(double(BoxSingle(s.f)) / double(BoxSingle(s.d)));
  // For example, f = 2 and d = 50 give 0.04, which shows the low message. f = 30 and d = 50 give
  // 0.6, which shows the high message. Both ends, 0.05 and 0.5, pass. Either failure focuses
  // Text1.
  if (r < 0.05 || r > 0.5) {
    messages.show(r < 0.05 ? kDomeRatioLowMessage : kDomeRatioHighMessage, "Error",
                  ui::Icon::Critical, ui::Buttons::Ok);
    return "Text1";
  }
  // The qi height is checked only after the dimensions and the ratio have passed, and only while
  // qi.zEnabled() is true.
  return CheckBoxes({{"Text7", s.qi.z, "", s.qi.zEnabled()}}, messages);
}

void StoreFigure67(const Figure67State& s, workbook::Book& wind, ui::MessageService& messages) {
  // All three dome cells are always overwritten with BoxSingle of the box text.
  data::SetNamedSingle(wind, data::cells::kDomeRise, BoxSingle(s.f), messages);
  data::SetNamedSingle(wind, data::cells::kDomeBaseHeight, BoxSingle(s.hD), messages);
  data::SetNamedSingle(wind, data::cells::kDomeDiameter, BoxSingle(s.d), messages);
  StoreQi(s.qi, wind, kFig63Qi, messages);
}

}  // namespace tolvane::coefficients
