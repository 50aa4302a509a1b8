#include "coefficients/cladding_curved_models.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "ui/messages.h"

namespace tolvane::coefficients {

Figure68CompState LoadFigure68Comp(workbook::Book& wind) {
  Figure68CompState s;
  const int condition = data::GetNamedInteger(wind, data::cells::kArchCondition);
  s.condition = condition == 1 ? 1 : 0;
  s.ratio = CellText(wind, "T65Ratio");
  s.zone1 = CellText(wind, "Figure65BZone1");
  s.zone2 = CellText(wind, "Figure65BZone2");
  s.zone3 = CellText(wind, "Figure65BZone3");
  s.angle = CellText(wind, "Figure65BAngle", "0.00");
  s.qi = LoadQi(wind, kT65Qi);
  return s;
}

std::vector<BoxCheck> Figure68CompBoxes(const Figure68CompState& s) {
  return {
      {"Text1", s.ratio, ">=0,<=0.6"},  {"Text4", s.zone1, ">=1,<=1000"},
      {"Text2", s.zone2, ">=1,<=1000"}, {"Text3", s.zone3, ">=1,<=1000"},
      {"Text6", s.angle, ">=0,<=45"},   {"Text7", s.qi.z, "", s.qi.zEnabled()},
  };
}

std::string ValidateFigure68Comp(const Figure68CompState& s) {
  return CheckBoxes(Figure68CompBoxes(s));
}

void StoreFigure68Comp(const Figure68CompState& s, workbook::Book& wind) {
  using data::SetNamedSingle;
  data::SetNamedInteger(wind, data::cells::kArchCondition, static_cast<std::int16_t>(s.condition));
  SetNamedSingle(wind, "Figure65BAngle", BoxSingle(s.angle));
  SetNamedSingle(wind, "T65Ratio", BoxSingle(s.ratio));
  SetNamedSingle(wind, "Figure65BZone1", BoxSingle(s.zone1));
  SetNamedSingle(wind, "Figure65BZone2", BoxSingle(s.zone2));
  SetNamedSingle(wind, "Figure65BZone3", BoxSingle(s.zone3));
  StoreQi(s.qi, wind, kT65Qi);
}

Fig616State LoadFig616(workbook::Book& wind) {
  return {CellText(wind, data::cells::kDomeRise), CellText(wind, data::cells::kDomeBaseHeight),
          CellText(wind, data::cells::kDomeDiameter)};
}

std::string ValidateFig616(const Fig616State& s) {
  const std::string box =
      CheckBoxes({{"Text1", s.f, ">0"}, {"Text2", s.hD, ""}, {"Text3", s.D, ">0"}});
  if (!box.empty()) return box;
  const double f = data::LeadingNumber(s.f), hD = data::LeadingNumber(s.hD),
               D = data::LeadingNumber(s.D);
  const double fD = data::AsTyped(f / D);
  if (fD > 0.5 || fD < 0.2) {
    ui::showError(kDomeFDMessage, "Error");
    return "Text1";
  }
  const double hDD = data::AsTyped(hD / D);
  if (hDD < 0.0 || hDD > 0.5) {
    ui::showError(kDomeHDMessage, "Error");
    return "Text2";
  }
  return {};
}

void StoreFig616(const Fig616State& s, workbook::Book& wind) {
  data::SetNamedSingle(wind, data::cells::kDomeRise, BoxSingle(s.f));
  data::SetNamedSingle(wind, data::cells::kDomeBaseHeight, BoxSingle(s.hD));
  data::SetNamedSingle(wind, data::cells::kDomeDiameter, BoxSingle(s.D));
}

}  // namespace tolvane::coefficients
