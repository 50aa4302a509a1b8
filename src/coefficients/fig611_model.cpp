/*
 * Drives the components-and-cladding dialog for low-rise roofs. Four roof types each own a set of
 * three zone cells and an angle cell, and the kRoofCells table maps the type to its cells.
 * ChooseFig611RoofType fills the boxes from the chosen type's cells, and StoreFig611 writes them
 * back to the same type's cells. Store also updates the parapet height above the roof and decides
 * Note 5. When Note 5 applies, it copies the roof zone 2 and 3 values into Fig611BZone4 and
 * Fig611BZone5 and sets kGabledNote5Applies. Only the monoslope type (index 2) uses the 2' and 3'
 * cells.
 */
#include "coefficients/fig611_model.h"

#include "data/design_parameters.h"
#include "data/named_cells.h"

namespace tolvane::coefficients {

namespace {

struct RoofCells {
  const char* zones[3];
  const char* angle;
};

// The table is indexed by roof type 0 to 3 and must keep the same order as the roof-type options.
const RoofCells kRoofCells[] = {
    {{"Figure65BZone1", "Figure65BZone2", "Figure65BZone3"}, "Figure65BAngle"},
    {{"Figure66Zone1", "Figure66Zone2", "Figure66Zone3"}, "Figure66Angle"},
    {{"Figure67AZone1", "Figure67AZone2", "Figure67AZone3"}, "Figure67AAngle"},
    {{"Figure67BZone1", "Figure67BZone2", "Figure67BZone3"}, "Figure67BAngle"},
};

// Maps any type outside 0 to 3 to 0, so that kRoofCells is never indexed out of bounds.
int ValidRoofType(int t) { return t >= 0 && t <= 3 ? t : 0; }

}  // namespace

void ChooseFig611RoofType(Fig611State& s, int roofType, workbook::Book& wind,
                          ui::MessageService& messages) {
  s.roofType = ValidRoofType(roofType);
  const RoofCells& c = kRoofCells[s.roofType];
  // The wall areas are the same cells for every roof type, but they are re-read here, which
  // replaces any wall text typed before the switch.
  s.wall4 = CellText(wind, "Figure65AZone4", messages, "0.00");
  s.wall5 = CellText(wind, "Figure65AZone5", messages, "0.00");
  s.zone1 = CellText(wind, c.zones[0], messages, "0.00");
  s.zone2 = CellText(wind, c.zones[1], messages, "0.00");
  s.zone3 = CellText(wind, c.zones[2], messages, "0.00");
  s.angle = CellText(wind, c.angle, messages, "0.00");
  // For non-monoslope types the boxes hold "1.00", which passes their disabled checks. StoreFig611
  // never writes these placeholders.
  if (s.primesEnabled()) {
    s.zone2p = CellText(wind, "Figure67AZ2p", messages, "0.00");
    s.zone3p = CellText(wind, "Figure67AZ3p", messages, "0.00");
  } else {
    s.zone2p = s.zone3p = "1.00";
  }
}

Fig611State LoadFig611(workbook::Book& wind, int figureCode, ui::MessageService& messages) {
  Fig611State s;
  // For example, figure code 5 gives roof type 2 (monoslope), and code 7 gives 4, which
  // ValidRoofType turns into 0.
  ChooseFig611RoofType(s, figureCode - kFig611FirstFigure, wind, messages);
  s.parapet = LoadParapet(wind, messages);
  s.internalPressure = LoadParapetGCpi(wind, messages);
  return s;
}

std::vector<BoxCheck> Fig611Boxes(const Fig611State& s) {
  // The parapet elevation must be a number.
  std::vector<BoxCheck> boxes = CladdingAreaChecks(s);
  boxes.insert(boxes.end(), {
                                {"Text7", s.zone2p, ">=1,<=1000", s.primesEnabled()},
                                {"Text8", s.zone3p, ">=1,<=1000", s.primesEnabled()},
                                {"Text6", s.angle, ">=0,<=45"},
                                {"Text9", s.parapet.elevation, "", s.parapet.has},
                            });
  return boxes;
}

std::string ValidateFig611(const Fig611State& s, ui::MessageService& messages) {
  return CheckBoxes(Fig611Boxes(s), messages);
}

namespace {

// The parapet's height above the roof: the difference of the numbers as typed, so that 33.3 and
// 30.3 make a parapet of 3 ft.
double ParapetAboveRoof(float elevation, float height) {
  return data::AsTyped(data::AsTyped(elevation) - data::AsTyped(height));
}

}  // namespace

bool Fig611Note5Applies(bool hasParapet, float angle, float elevation, float height) {
  // For example, a ticked parapet with angle 7, elevation 33.3 and height 30.3 gives 3.0, so the
  // note applies. An angle of 7.5 or a 2.9 ft parapet does not.
  return hasParapet && angle <= 7.0f && ParapetAboveRoof(elevation, height) >= 3.0;
}

void StoreFig611(const Fig611State& s, workbook::Book& wind, ui::MessageService& messages) {
  using data::SetNamedSingle;
  StoreBox(wind, "Figure65AZone4", s.wall4, "0.00", messages);
  StoreBox(wind, "Figure65AZone5", s.wall5, "0.00", messages);

  // The mean roof height comes from the workbook rather than from this dialog. The elevation is
  // the typed text, and BoxSingle gives 0 if that text is not a number.
  const float height = data::GetNamedSingle(wind, data::cells::kHeight, messages);
  const float elevation = BoxSingle(s.parapet.elevation);
  if (s.parapet.has) {
    // The parapet's height above the roof is kept current whenever there is a parapet, so the
    // zone 3 relief never reads a stale height.
    SetNamedSingle(wind, data::cells::kParapetHeight,
                   static_cast<float>(ParapetAboveRoof(elevation, height)), messages);
  }
  // The cells are chosen with ValidRoofType again, so a state built with an out-of-range type
  // writes to the gabled cells.
  const RoofCells& c = kRoofCells[ValidRoofType(s.roofType)];
  if (Fig611Note5Applies(s.parapet.has, BoxSingle(s.angle), elevation, height)) {
    // Zones 2 and 3 take the wall coefficients at their own areas.
    SetNamedSingle(wind, "Fig611BZone4", BoxValue(wind, c.zones[1], s.zone2, "0.00"), messages);
    SetNamedSingle(wind, "Fig611BZone5", BoxValue(wind, c.zones[2], s.zone3, "0.00"), messages);
    data::SetNamedInteger(wind, data::cells::kGabledNote5Applies, 1, messages);
  } else {
    // The flag is cleared whenever the note does not apply, so a stale 1 from an earlier store
    // cannot remain.
    data::SetNamedInteger(wind, data::cells::kGabledNote5Applies, 0, messages);
  }

  StoreBox(wind, c.zones[0], s.zone1, "0.00", messages);
  StoreBox(wind, c.zones[1], s.zone2, "0.00", messages);
  StoreBox(wind, c.zones[2], s.zone3, "0.00", messages);
  StoreBox(wind, c.angle, s.angle, "0.00", messages);
  // Only the monoslope type writes the primes, so the "1.00" placeholders of other types never
  // reach Figure67AZ2p and Figure67AZ3p.
  if (s.primesEnabled()) {
    StoreBox(wind, "Figure67AZ2p", s.zone2p, "0.00", messages);
    StoreBox(wind, "Figure67AZ3p", s.zone3p, "0.00", messages);
  }
  StoreParapet(s.parapet, wind, messages);
  StoreParapetGCpi(s.internalPressure, wind, messages);
}

}  // namespace tolvane::coefficients
