/*
 * Loads, checks and stores the fields of two curved-roof dialogs, one for arched roofs and one for
 * domed roofs. Each dialog works in three steps: Load reads the named cells of the wind workbook
 * into a state of box texts, Validate checks those texts and returns the control to focus, and
 * Store writes them back. Store should run only after Validate has returned empty. The arched-roof
 * state reads and writes the Figure65B zone and angle cells, and the dome state reads and writes
 * the kDome cells, so other dialogs that use those cells see the same values.
 */
#include "coefficients/cladding_curved_models.h"

#include "data/validation.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "ui/messages.h"

namespace tolvane::coefficients {

Figure68CompState LoadFigure68Comp(workbook::Book& wind, ui::MessageService& messages) {
  Figure68CompState s;
  // Any stored condition other than 1, including codes outside 0 and 1, loads as option 0, so the
  // option group always receives a valid index.
  const int condition = data::GetNamedInteger(wind, data::cells::kArchCondition, messages);
  s.condition = condition == 1 ? 1 : 0;
  // The ratio and the three zones are read with no pattern, so they show the shortest text that
  // round-trips the float, and StoreFigure68Comp writes them back every time.
  s.ratio = CellText(wind, "T65Ratio", messages);
  s.zone1 = CellText(wind, "Figure65BZone1", messages);
  s.zone2 = CellText(wind, "Figure65BZone2", messages);
  s.zone3 = CellText(wind, "Figure65BZone3", messages);
  // The angle is formatted to two decimals so that StoreBox can tell whether the box was edited.
  // An untouched box keeps the cell's full precision.
  s.angle = CellText(wind, "Figure65BAngle", messages, "0.00");
  s.qi = LoadQi(wind, kT65Qi, messages);
  return s;
}

std::vector<BoxCheck> Figure68CompBoxes(const Figure68CompState& s) {
  // The boxes are checked in this order and CheckBoxes stops at the first failure. Text7 is
  // skipped unless qi.zEnabled() is true.
  return {
      {"Text1", s.ratio, ">=0,<=0.6"},  {"Text4", s.zone1, ">=1,<=1000"},
      {"Text2", s.zone2, ">=1,<=1000"}, {"Text3", s.zone3, ">=1,<=1000"},
      {"Text6", s.angle, ">=0,<=45"},   {"Text7", s.qi.z, "", s.qi.zEnabled()},
  };
}

std::string ValidateFigure68Comp(const Figure68CompState& s, ui::MessageService& messages) {
  return CheckBoxes(Figure68CompBoxes(s), messages);
}

void StoreFigure68Comp(const Figure68CompState& s, workbook::Book& wind,
                       ui::MessageService& messages) {
  using data::SetNamedSingle;
  // The condition is narrowed to a 16-bit integer for the cell. Load has already limited it to 0
  // or 1.
  data::SetNamedInteger(wind, data::cells::kArchCondition, static_cast<std::int16_t>(s.condition),
                        messages);
  StoreBox(wind, "Figure65BAngle", s.angle, "0.00", messages);
  // Unlike the angle, these cells are overwritten even when their box is unchanged, using
  // BoxSingle of the text, which is 0 for text that is not a number.
  SetNamedSingle(wind, "T65Ratio", BoxSingle(s.ratio), messages);
  SetNamedSingle(wind, "Figure65BZone1", BoxSingle(s.zone1), messages);
  SetNamedSingle(wind, "Figure65BZone2", BoxSingle(s.zone2), messages);
  SetNamedSingle(wind, "Figure65BZone3", BoxSingle(s.zone3), messages);
  StoreQi(s.qi, wind, kT65Qi, messages);
}

Fig616State LoadFig616(workbook::Book& wind, ui::MessageService& messages) {
  return {CellText(wind, data::cells::kDomeRise, messages),
          CellText(wind, data::cells::kDomeBaseHeight, messages),
          CellText(wind, data::cells::kDomeDiameter, messages)};
}

std::string ValidateFig616(const Fig616State& s, ui::MessageService& messages) {
  const std::string box = CheckBoxes({{"Text1", s.f, data::kPositiveDimensionRule},
                                      {"Text2", s.hD, data::kNonNegativeDimensionRule},
                                      {"Text3", s.D, data::kPositiveDimensionRule}},
                                     messages);
  // If a box fails, the function returns before the ratios are formed, so the divisions below only
  // see texts that passed their dimension rules.
  if (!box.empty()) return box;
  const double f = data::LeadingNumber(s.f), hD = data::LeadingNumber(s.hD),
               D = data::LeadingNumber(s.D);
  // For example, f = 10 and D = 40 give 0.25, which passes. f = 25 and D = 40 give 0.625, which
  // shows kDomeFDMessage and focuses Text1. Both ends, 0.2 and 0.5, pass.
  const double fD = data::AsTyped(f / D);
  if (fD > 0.5 || fD < 0.2) {
    messages.error(kDomeFDMessage, "Error");
    return "Text1";
  }
  // For example, hD = 30 and D = 40 give 0.75, which fails and focuses Text2. hD = 0 gives 0 and
  // passes.
  const double hDD = data::AsTyped(hD / D);
  if (hDD < 0.0 || hDD > 0.5) {
    messages.error(kDomeHDMessage, "Error");
    return "Text2";
  }
  return {};
}

void StoreFig616(const Fig616State& s, workbook::Book& wind, ui::MessageService& messages) {
  // All three dome cells are always overwritten with BoxSingle of their text. No box here is
  // compared with the cell first.
  data::SetNamedSingle(wind, data::cells::kDomeRise, BoxSingle(s.f), messages);
  data::SetNamedSingle(wind, data::cells::kDomeBaseHeight, BoxSingle(s.hD), messages);
  data::SetNamedSingle(wind, data::cells::kDomeDiameter, BoxSingle(s.D), messages);
}

}  // namespace tolvane::coefficients
