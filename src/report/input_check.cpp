#include "report/input_check.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "report/catalogue.h"
#include "workbook/book.h"

namespace tolvane::report {

namespace {

// ---- the kinds of report, as the design choices select them ----

constexpr std::uint32_t kLowRise = 1u << 0;      // MWFRS, low-rise buildings (Fig. 6-10)
constexpr std::uint32_t kAllHeights = 1u << 1;   // MWFRS, buildings of all heights (Fig. 6-6)
constexpr std::uint32_t kArchedMwfrs = 1u << 2;  // MWFRS, arched roofs
constexpr std::uint32_t kDomedMwfrs = 1u << 3;   // MWFRS, domed roofs
constexpr std::uint32_t kCladding611 = 1u << 4;  // cladding, Figs. 6-11 and 6-12
constexpr std::uint32_t kCladding613 = 1u << 5;  // cladding, Fig. 6-13
constexpr std::uint32_t kCladding614 = 1u << 6;  // cladding, Fig. 6-14
constexpr std::uint32_t kCladding615 = 1u << 7;  // cladding, Fig. 6-15
constexpr std::uint32_t kCladding617 = 1u << 8;  // cladding, h > 60 ft (Fig. 6-17)
constexpr std::uint32_t kArchedCladding = 1u << 9;
constexpr std::uint32_t kDomedCladding = 1u << 10;
constexpr std::uint32_t kSimplifiedMwfrs = 1u << 11;
constexpr std::uint32_t kSimplifiedCladding = 1u << 12;
constexpr std::uint32_t kFreeRoofMwfrs = 1u << 13;     // Fig. 6-18
constexpr std::uint32_t kFreeRoofCladding = 1u << 14;  // Fig. 6-19
constexpr std::uint32_t kSigns = 1u << 15;             // Fig. 6-20
constexpr std::uint32_t kChimneys = 1u << 16;          // Fig. 6-21
constexpr std::uint32_t kLattice = 1u << 17;           // Fig. 6-22
constexpr std::uint32_t kTowers = 1u << 18;            // Fig. 6-23
constexpr std::uint32_t kSpecial = 1u << 19;           // the special case

constexpr std::uint32_t kSimplified = kSimplifiedMwfrs | kSimplifiedCladding;
constexpr std::uint32_t kAll = (1u << 20) - 1;
constexpr std::uint32_t kAnalytical = kAll & ~kSimplified;
constexpr std::uint32_t kBuildingMwfrs = kLowRise | kAllHeights | kArchedMwfrs | kDomedMwfrs;
constexpr std::uint32_t kRoofCladding = kCladding611 | kCladding613 | kCladding614 | kCladding615;
constexpr std::uint32_t kBuildingCladding =
    kRoofCladding | kCladding617 | kArchedCladding | kDomedCladding;
constexpr std::uint32_t kBuildings = kBuildingMwfrs | kBuildingCladding;
constexpr std::uint32_t kFreeRoofs = kFreeRoofMwfrs | kFreeRoofCladding;
constexpr std::uint32_t kArched = kArchedMwfrs | kArchedCladding;
constexpr std::uint32_t kDomed = kDomedMwfrs | kDomedCladding;
// Not a report: the design inputs the dispatch reads to choose one. Such a row is checked
// whenever the dispatch consulted its input, before the choice made from it is trusted (an
// error value would otherwise choose a report as if it were 0).
constexpr std::uint32_t kChoosing = 1u << 20;

// Which function bits the report named by its template reads: the template (with its builder)
// the dispatch chose, so that the check follows the very choice that builds the report.
std::uint32_t KindOf(const CatalogueEntry& e) {
  const auto is = [&](const char* figure) { return e.title.rfind(figure, 0) == 0; };
  switch (e.builder) {
    case BuilderKind::Figure610:
      return kLowRise;
    case BuilderKind::Figure66:
      return is("Figure66") ? kAllHeights : is("Figure68") ? kArchedMwfrs : kDomedMwfrs;
    case BuilderKind::Figure611:
      return is("Figure611")   ? kCladding611
             : is("Figure613") ? kCladding613
             : is("Figure614") ? kCladding614
                               : kCladding615;
    case BuilderKind::Figure617:
      return kCladding617;
    case BuilderKind::PlainFigure:
      return is("Figure618")   ? kFreeRoofMwfrs
             : is("Figure619") ? kFreeRoofCladding
             : is("Figure68")  ? kArchedCladding
                               : kDomedCladding;
    case BuilderKind::SimplifiedMwfrs:
      return kSimplifiedMwfrs;
    case BuilderKind::SimplifiedCandC:
      return kSimplifiedCladding;
    case BuilderKind::Fig620:
      return kSigns;
    case BuilderKind::Figure619:
      return kChimneys;
    case BuilderKind::Figure621:
      return kLattice;
    case BuilderKind::Figure622:
      return kTowers;
    case BuilderKind::TableSpecial:
      return kSpecial;
    case BuilderKind::None:
      break;
  }
  return 0;
}

// ---- the rules ----

// When a rule applies within the reports that read the input.
enum class When {
  Always,
  Hill,      // a topographic feature is chosen (the hill's dimensions are read)
  Flexible,  // the gust factor of a flexible structure (natural frequency, damping)
  Fig63Qi,   // qi = qz at the height of the highest opening, per figure family
  Fig68Qi,
  T65Qi,
  Parapet,         // the project has a parapet
  UserIntervals,   // the user's own interval lengths
  Note5,           // note 5 of Fig. 6-11 (the walls' own effective areas)
  SpecialKd,       // the special case's own Kd, once one is typed
  FourRoofTypes,   // the free roofs of Fig. 6-18 (monoslope, pitched, troughed, free)
  ThreeRoofTypes,  // those of Fig. 6-19 (no free roof)
  AllShapes,       // Fig. 6-18's free roof of all shapes, the one Note 5 applies to
  ShapedRoof,      // Fig. 6-18's monoslope, pitched and troughed roofs
  ComputedRi       // a partially enclosed building's reduction factor Ri from Aog and Vi
};

enum class Shape {
  Number,  // one number, checked against the rule string
  Typed,   // one number kept as the text typed, checked against the rule string
  Code,    // a whole number from `low` to `high`
  List,    // a per-interval list: every value checked against the rule string
};

struct InputRule {
  const char* name;   // the named cell
  const char* label;  // as the engineer knows it
  std::uint32_t kinds;
  Shape shape;
  const char* rules;  // the dialogs' rule string (Number, List)
  int low, high;      // the codes a dialog offers (Code)
  When when;
  const char* hint = nullptr;  // what to do instead, after the rule
};

constexpr InputRule N(const char* name, const char* label, std::uint32_t kinds, const char* rules,
                      When when = When::Always) {
  return {name, label, kinds, Shape::Number, rules, 0, 0, when};
}
constexpr InputRule C(const char* name, const char* label, std::uint32_t kinds, int low, int high,
                      When when = When::Always) {
  return {name, label, kinds, Shape::Code, "", low, high, when};
}
constexpr InputRule L(const char* name, const char* label, std::uint32_t kinds, const char* rules,
                      When when = When::Always) {
  return {name, label, kinds, Shape::List, rules, 0, 0, when};
}

// Every input a report reads, the reports that read it and what the dialogs accept for it: the
// dialogs' own rule strings, tightened where a value they let through breaks a formula (a
// natural frequency of 1/3600 Hz or less leaves no peak factor gR; an effective area below
// 1 sq ft has no coefficient). Angles, coefficients and other inputs where the standard allows
// negative values or 0 keep them.
constexpr InputRule kRules[] = {
    // The design choice: what the report is for, in the order the dispatch reads it.
    // Any whole non-zero value chooses the simplified procedure (-1 as 1), as it always has.
    {"B124", "Simplified procedure switch", kAll | kChoosing, Shape::Code, "", -32768, 32767,
     When::Always, "0 for the analytical procedure, any other for the simplified one"},
    C("System", "Design system code", kAll | kChoosing, 0, 2),
    C("Structure", "Structure type code", kChoosing, 0, 2),
    C("Figure", "Figure code", kAllHeights | kChoosing, 0, 9),
    C("Table", "Structure type code of open buildings and other structures", kChoosing, 0, 7),
    C("Note5Applies", "Note 5 switch of the free roof", kFreeRoofMwfrs | kChoosing, 0, 1,
      When::AllShapes),
    // Note 5 (h/L from 0.05 to 0.25) holds for the free roof of all shapes alone; the other
    // roofs' coefficients hold for h/L from 0.25 to 1.
    {"Note5Applies", "Note 5 switch of the free roof", kFreeRoofMwfrs | kChoosing, Shape::Code, "",
     0, 0, When::ShapedRoof, "Note 5 applies to the free roof of all shapes (roof type code 4)"},
    C("Table66RoofType", "Free roof type code", kFreeRoofs | kChoosing, 1, 4, When::FourRoofTypes),
    C("Table66RoofType", "Free roof type code", kFreeRoofs | kChoosing, 1, 3, When::ThreeRoofTypes),
    // Wind data.
    N("WindSpeed", "Basic wind speed V (mph)", kAnalytical, data::kWindSpeedRule),
    N("WindSpeed", "Basic wind speed V (mph)", kSimplified, ">=85,<=170"),
    N("MeanSeaLevel", "Mean sea level (ft)", kAnalytical, ">=0,<=10000"),
    C("Category", "Occupancy category code", kAll, 0, 4),
    C("Exposure", "Exposure code", kAll, 0, 3),
    // Kd switch: 1 applies the directionality factor of the structure's kind, 0 takes 1.
    C("Kd", "Directionality factor switch", kAnalytical, 0, 1),
    // The special case keeps its own Kd beside its lists (none typed means 1).
    N("B115", "Directionality factor Kd of the special case", kSpecial, ">0,<=1", When::SpecialKd),
    C("UseMinWindPressure", "Minimum design pressure switch", kAll, 0, 1),
    C("Pressure", "Pressure unit code", kAll, 0, 1),
    C("Force", "Force unit code", kAll, 0, 1),
    C("Moment", "Moment unit code", kAll, 0, 1),
    // Topography.
    C("HillType", "Topographic feature code", kAll, 0, 4),
    N("HillHeight", "Height of hill or escarpment H (ft)", kAll, ">=1", When::Hill),
    N("HillLh", "Distance upwind of crest Lh (ft)", kAll, ">=1", When::Hill),
    N("HillX", "Distance from crest x (ft)", kAll, ">=0", When::Hill),
    // The structure.
    N("Height", "Height h (ft)", kAll | kChoosing, ">=1,<=2000"),
    N("Width", "Width B (ft)", kAnalytical | kChoosing, data::kDimensionRule),
    C("OKPressedOnGeometryForm", "Outline confirmed switch", kAnalytical, 0, 1),
    N("Depth", "Depth L (ft)", kAnalytical & ~kSigns, data::kDimensionRule),
    // A sign's or wall's depth may be below 1 ft.
    N("Depth", "Depth L of the wall or sign (ft)", kSigns, data::kPositiveDimensionRule),
    C("GustType", "Gust effect factor method code", kAll | kChoosing, 0, 3),
    // gR = sqrt(2 ln(3600 n1)) + 0.577 / sqrt(2 ln(3600 n1)) needs 3600 n1 > 1.
    N("Frequency", "Natural frequency n1 (Hz)", kAnalytical, data::kFlexibleFrequencyRule,
      When::Flexible),
    N("Damping", "Damping ratio", kAnalytical, ">=0.000001,<=0.5", When::Flexible),
    C("Interval", "Height interval scheme code", kAll, 0, 5),
    C("Order", "Height interval order code", kAll, 0, 1),
    L("UserIntervals", "Height interval lengths (ft)", kAll, data::kIntervalLengthRule,
      When::UserIntervals),
    // Internal pressure.
    C("Table64", "Enclosure classification code", kBuildings | kSimplified, 0, 3),
    C("Table64Exp", "Exposure B siting code", kBuildings | kSimplified, 0, 1),
    C("B148", "Reduction factor Ri switch", kBuildings, 0, 1),
    {"Aog", "Total area of openings Aog (sq ft)", kBuildings, Shape::Typed, ">0", 0, 0,
     When::ComputedRi},
    {"Vi", "Unpartitioned internal volume Vi (cu ft)", kBuildings, Shape::Typed, ">0", 0, 0,
     When::ComputedRi},
    C("Fig63UseQi", "qi = qz switch", kAllHeights | kArchedMwfrs | kDomedMwfrs, 0, 1),
    N("Fig63Z", "Height of the highest opening z (ft)", kAllHeights | kArchedMwfrs | kDomedMwfrs,
      ">=0,<=2000", When::Fig63Qi),
    C("Fig68UseQi", "qi = qz switch", kCladding617, 0, 1),
    N("Fig68Z", "Height of the highest opening z (ft)", kCladding617, ">=0,<=2000", When::Fig68Qi),
    C("T65UseQi", "qi = qz switch", kArchedCladding, 0, 1),
    N("T65Z", "Height of the highest opening z (ft)", kArchedCladding, ">=0,<=2000", When::T65Qi),
    // Fig. 6-6 and the walls of arched and domed roofs.
    N("Figure63LB", "L/B of the leeward wall", kAllHeights, ">=0,<=1000"),
    N("Figure63WinAng", "Windward roof angle (deg)", kAllHeights, ">=0,<=90"),
    N("Figure63LeeAng", "Leeward roof angle (deg)", kAllHeights, ">=0,<=90"),
    N("Figure63Area", "Roof area (sq ft)", kAllHeights | kArchedMwfrs | kDomedMwfrs, ">=1,<=10000"),
    N("Figure63HL", "h/L of the roof", kAllHeights | kArchedMwfrs, ">=0,<=1000"),
    N("Figure68LB", "L/B of the leeward wall", kArchedMwfrs | kDomedMwfrs, ">=0,<=1000"),
    // Fig. 6-10.
    N("Figure64Angle", "Roof angle (deg)", kLowRise, ">=0,<=90"),
    // Cladding of buildings: wall zones, then the roofs of each figure.
    N("Figure65AZone4", "Effective area of wall zone 4 (sq ft)", kRoofCladding,
      data::kEffectiveAreaRule),
    N("Figure65AZone5", "Effective area of wall zone 5 (sq ft)", kRoofCladding,
      data::kEffectiveAreaRule),
    N("Figure65BZone1", "Effective area of roof zone 1 (sq ft)", kCladding611 | kArchedCladding,
      ">=1,<=1000"),
    N("Figure65BZone2", "Effective area of roof zone 2 (sq ft)", kCladding611 | kArchedCladding,
      ">=1,<=1000"),
    N("Figure65BZone3", "Effective area of roof zone 3 (sq ft)", kCladding611 | kArchedCladding,
      ">=1,<=1000"),
    N("Figure65BAngle", "Roof angle (deg)", kCladding611 | kArchedCladding, ">=0,<=45"),
    C("Fig611Note5Applies", "Note 5 switch", kCladding611, 0, 1),
    N("Fig611BZone4", "Effective area of wall zone 4, note 5 (sq ft)", kCladding611,
      data::kEffectiveAreaRule, When::Note5),
    N("Fig611BZone5", "Effective area of wall zone 5, note 5 (sq ft)", kCladding611,
      data::kEffectiveAreaRule, When::Note5),
    N("Figure66Angle", "Roof angle (deg)", kCladding613, ">=0,<=45"),
    N("Figure66Zone1", "Effective area of roof zone 1 (sq ft)", kCladding613, ">=1,<=1000"),
    N("Figure66Zone2", "Effective area of roof zone 2 (sq ft)", kCladding613, ">=1,<=1000"),
    N("Figure66Zone3", "Effective area of roof zone 3 (sq ft)", kCladding613, ">=1,<=1000"),
    N("Figure67AAngle", "Roof angle (deg)", kCladding614, ">=0,<=45"),
    N("Figure67AZone1", "Effective area of roof zone 1 (sq ft)", kCladding614, ">=1,<=1000"),
    N("Figure67AZone2", "Effective area of roof zone 2 (sq ft)", kCladding614, ">=1,<=1000"),
    N("Figure67AZone3", "Effective area of roof zone 3 (sq ft)", kCladding614, ">=1,<=1000"),
    N("Figure67AZ2p", "Effective area of roof zone 2' (sq ft)", kCladding614, ">=1,<=1000"),
    N("Figure67AZ3p", "Effective area of roof zone 3' (sq ft)", kCladding614, ">=1,<=1000"),
    N("Figure67BAngle", "Roof angle (deg)", kCladding615, ">=0,<=45"),
    N("Figure67BZone1", "Effective area of roof zone 1 (sq ft)", kCladding615, ">=1,<=1000"),
    N("Figure67BZone2", "Effective area of roof zone 2 (sq ft)", kCladding615, ">=1,<=1000"),
    N("Figure67BZone3", "Effective area of roof zone 3 (sq ft)", kCladding615, ">=1,<=1000"),
    N("Figure68Angle", "Roof angle (deg)", kCladding617, ">=0,<=45"),
    N("Figure68Zone1", "Effective area of zone 1 (sq ft)", kCladding617, data::kEffectiveAreaRule),
    N("Figure68Zone2", "Effective area of zone 2 (sq ft)", kCladding617, data::kEffectiveAreaRule),
    N("Figure68Zone3", "Effective area of zone 3 (sq ft)", kCladding617, data::kEffectiveAreaRule),
    N("Figure68Zone4", "Effective area of zone 4 (sq ft)", kCladding617, data::kEffectiveAreaRule),
    N("Figure68Zone5", "Effective area of zone 5 (sq ft)", kCladding617, data::kEffectiveAreaRule),
    // Parapets.
    C("HasParapet", "Parapet switch", kLowRise | kAllHeights | kBuildingCladding, 0, 1),
    N("ParapetHeight", "Parapet height (ft)", kLowRise | kAllHeights | kBuildingCladding,
      ">=0,<=2000", When::Parapet),
    N("ParapetElevation", "Parapet elevation (ft)", kLowRise | kAllHeights | kBuildingCladding,
      ">=0,<=2000", When::Parapet),
    C("ParapetGCpi", "Parapet enclosure code", kBuildingCladding, 0, 2),
    // Arched roofs.
    C("Table65", "Arched roof condition code", kArched, 0, 1),
    N("Table65Ratio", "Rise to span ratio r of the arched roof", kArchedMwfrs, ">=0,<=0.6"),
    N("T65Ratio", "Rise to span ratio r of the arched roof", kArchedCladding, ">=0,<=0.6"),
    // Domed roofs: a rise f and a diameter D above 0.
    N("DomeF", "Rise of the dome f (ft)", kDomed, data::kPositiveDimensionRule),
    N("DomehD", "Height of the dome's base hD (ft)", kDomed, data::kNonNegativeDimensionRule),
    N("DomeD", "Diameter of the dome D (ft)", kDomed, data::kPositiveDimensionRule),
    // Simplified procedure.
    N("SimplifiedAngle", "Roof angle (deg)", kSimplified, ">=0,<=45"),
    C("EncClassSim", "Enclosure classification code", kSimplified, 0, 1),
    N("Zone1Area", "Effective area of zone 1 (sq ft)", kSimplifiedCladding | kFreeRoofCladding,
      data::kEffectiveAreaRule),
    N("Zone2Area", "Effective area of zone 2 (sq ft)", kSimplifiedCladding | kFreeRoofCladding,
      data::kEffectiveAreaRule),
    N("Zone3Area", "Effective area of zone 3 (sq ft)", kSimplifiedCladding | kFreeRoofCladding,
      data::kEffectiveAreaRule),
    N("Zone4Area", "Effective area of zone 4 (sq ft)", kSimplifiedCladding,
      data::kEffectiveAreaRule),
    N("Zone5Area", "Effective area of zone 5 (sq ft)", kSimplifiedCladding,
      data::kEffectiveAreaRule),
    // Free roofs.
    N("Table66Angle", "Roof angle (deg)", kFreeRoofs, ">=0,<=45"),
    N("Dimension_a", "Zone dimension a (ft)", kFreeRoofCladding, ">0"),
    // Walls and signs.
    N("SignHorzDim", "Horizontal dimension of the sign B (ft)", kSigns,
      data::kPositiveDimensionRule),
    N("SignHeight", "Height to top of the sign h (ft)", kSigns, data::kPositiveHeightRule),
    N("SignVertDim", "Vertical dimension of the sign s (ft)", kSigns, data::kPositiveDimensionRule),
    N("RatioOfSolidAreaToGrossArea", "Solidity ratio of the sign", kSigns, ">0,<=1"),
    N("HorzDimOfReturnCorner", "Return corner Lr (ft)", kSigns, data::kNonNegativeDimensionRule),
    // Chimneys and tanks.
    C("Table67", "Cross-section code", kChimneys, 0, 6),
    L("Table67Dia", "Diameters D (ft)", kChimneys, data::kPositiveDimensionRule),
    C("Use_6_5_15_1", "Rooftop structure switch", kChimneys, 0, 1),
    N("AfBhRatio", "Af/Bh ratio", kChimneys, ">=0,<=1"),
    // Open signs and lattice frameworks; trussed towers.
    // Open signs have openings of at least 30 % of the gross area; a sign of solidity 0.7 or
    // more is a solid sign, whose coefficients are those of solid signs.
    {"Table69Ratio", "Ratio of solid area to gross area e of the open sign", kLattice,
     Shape::Number, ">0,<0.7", 0, 0, When::Always,
     "a sign with e of 0.7 or more is a solid sign: choose Solid Freestanding Walls & Solid "
     "Signs, Figure 6-20"},
    C("Table69Shape", "Member shape code", kLattice, 0, 1),
    N("Table69Dia", "Member diameter D (ft)", kLattice, ">0,<=30"),
    C("Table610Cross", "Tower cross-section code", kTowers, 0, 1),
    C("Table610Shape", "Member shape code", kTowers, 0, 1),
    C("Table610Dir", "Wind direction code", kTowers, 0, 1),
    L("Table610Ratios", "Solidity ratios e", kTowers, ">0,<=1"),
    // The special case: any force coefficient, positive areas.
    L("TableSpecialProjAreas", "Projected areas (sq ft)", kSpecial, data::kProjectedAreaRule),
    L("TableSpecialCoefficients", "Force coefficients Cf", kSpecial, ""),
};

std::string Number(double v) { return data::MessageNumber(v); }

// The named input cell; false when the book lacks the name.
bool ReadInput(const workbook::Book& wind, const char* name, workbook::Value& out) {
  int sheet, row, col;
  if (!data::ResolveNamedCell(wind, name, sheet, row, col)) return false;
  out = wind.value(sheet, row, col);
  return true;
}

// The number of an input for a condition; 0 when it holds none.
double InputNumber(const workbook::Book& wind, const char* name) {
  workbook::Value v;
  return ReadInput(wind, name, v) && v.isNumber() ? v.asNumber() : 0.0;
}

// The build's design choice: the one reading of the design parameters, the template chosen from
// it (nullptr for none) and the project data.
struct Choice {
  const workbook::Book& wind;
  const data::DesignParameters& design;
  const Dispatch& dispatch;
  const CatalogueEntry* entry;
};

bool Applies(When when, const Choice& c) {
  const workbook::Book& wind = c.wind;
  switch (when) {
    case When::Always:
      return true;
    case When::Hill:
      return InputNumber(wind, data::cells::kHillType) != 4;
    case When::Flexible:
      // Whatever the gust method says, a template that computes Gf reads n1 and the damping.
      return c.entry && c.entry->gust() == GustKind::Flexible;
    case When::Fig63Qi:
      return InputNumber(wind, data::cells::kUseQiAtZ) != 0;
    case When::Fig68Qi:
      return InputNumber(wind, "Fig68UseQi") != 0;
    case When::T65Qi:
      return InputNumber(wind, "T65UseQi") != 0;
    case When::Parapet:
      return InputNumber(wind, data::cells::kHasParapet) != 0;
    case When::UserIntervals:
      return InputNumber(wind, data::cells::kInterval) == 5;
    case When::Note5:
      return InputNumber(wind, data::cells::kGabledNote5Applies) != 0;
    case When::SpecialKd: {
      workbook::Value kd;
      return InputNumber(wind, "Kd") == 1 && ReadInput(wind, "B115", kd) &&
             !(kd.isEmpty() || (kd.isText() && kd.asText().empty()));
    }
    case When::FourRoofTypes:
      return data::IsFreeRoofMwfrs(c.design.table);
    case When::ThreeRoofTypes:
      return c.design.table == data::Table::FreeRoofCladding;
    case When::AllShapes:
      return data::IsFreeRoofMwfrs(c.design.table) && c.design.freeRoofType == 4;
    case When::ShapedRoof:
      return data::IsFreeRoofMwfrs(c.design.table) && c.design.freeRoofType != 4;
    case When::ComputedRi:
      return InputNumber(wind, data::cells::kEnclosure) == 1 &&
             InputNumber(wind, data::cells::kComputeRi) == 1;
  }
  return true;
}

// Whether the row is asked for: a design input the dispatch consulted, or an input of the
// chosen report, under its condition.
bool Asked(const InputRule& rule, const Choice& c, std::uint32_t kind) {
  bool asked = rule.kinds & kind;
  if (!asked && (rule.kinds & kChoosing))
    for (const char* name : c.dispatch.read) asked = asked || std::string_view(name) == rule.name;
  return asked && Applies(rule.when, c);
}

// "greater than 0 and at most 500" for ">0,<=500"; "a number" for no rule.
std::string RuleWords(const char* rules) {
  std::string words;
  for (const auto& token : data::TokenizeToCollection(rules)) {
    const std::string op = data::GetRuleOperator(token);
    const std::string limit = token.substr(op.size());
    const char* word = op == ">"    ? "greater than "
                       : op == ">=" ? "at least "
                       : op == "<"  ? "less than "
                       : op == "<=" ? "at most "
                       : op == "="  ? "equal to "
                                    : "different from ";
    words += (words.empty() ? "" : " and ") + std::string(word) + limit;
  }
  return words.empty() ? "a number up to 3.4E+38 in size" : words;
}

// What a cell holds, for the message: the number, the text in quotes or the error value.
std::string Shown(const workbook::Value& v) {
  if (v.isNumber()) return Number(data::AsTyped(v.asNumber()));
  if (v.isError()) return std::string(workbook::errorText(v.asError()));
  if (v.isText()) return "\"" + v.asText() + "\"";
  if (v.isBoolean()) return v.asBoolean() ? "TRUE" : "FALSE";
  return "empty";
}

// The problem with one input, or "" when it is acceptable.
std::string Problem(const InputRule& rule, const workbook::Value& v) {
  const std::string label = std::string(rule.label) + " = ";
  if (rule.shape == Shape::List) {
    const std::string text = v.isText() ? v.asText() : v.isNumber() ? Number(v.asNumber()) : "";
    const auto values = data::TokenizeToCollection(data::FormatTokenList(text, 0));
    if (values.empty())
      return label + "no values (must list numbers " + RuleWords(rule.rules) + ")";
    for (const auto& item : values) {
      const auto x = data::ParseNumber(item);
      if (!x || !data::NumberMeetsRules(rule.rules, *x))
        return label + "\"" + text + "\" (" + item + ": each value must be " +
               RuleWords(rule.rules) + ")";
    }
    return {};
  }
  // An empty cell reads as 0 in every formula.
  const bool number = v.isNumber() || v.isEmpty();
  const double x = v.isNumber() ? v.asNumber() : 0.0;
  const std::string hint = rule.hint ? std::string("; ") + rule.hint : std::string();
  if (rule.shape == Shape::Code) {
    if (number && x == std::floor(x) && x >= rule.low && x <= rule.high) return {};
    return label + Shown(v) +
           (rule.low == rule.high ? " (must be " + std::to_string(rule.low)
                                  : " (must be one of the codes " + std::to_string(rule.low) +
                                        " to " + std::to_string(rule.high)) +
           hint + ")";
  }
  if (rule.shape == Shape::Typed && v.isText()) {
    // The text as typed is the number the formulas take.
    const auto typed = data::ParseNumber(v.asText());
    if (typed && data::NumberMeetsRules(rule.rules, *typed)) return {};
    return label + Shown(v) + " (must be " + RuleWords(rule.rules) + hint + ")";
  }
  // A stored single is compared with the limits as the number typed (0.6 typed is 0.6).
  if (number && data::NumberMeetsRules(rule.rules, data::AsTyped(x))) return {};
  return label + Shown(v) + " (must be " + RuleWords(rule.rules) + hint + ")";
}

}  // namespace

std::vector<InputProblem> InputsOutOfRange(const workbook::Book& wind,
                                           const data::DesignParameters& design,
                                           const Dispatch& chosen) {
  std::vector<InputProblem> problems;
  const Choice c{wind, design, chosen,
                 chosen.outcome == Dispatch::Outcome::Template ? chosen.entry : nullptr};
  const std::uint32_t kind = c.entry ? KindOf(*c.entry) : 0;
  const auto named = [&](const char* name) {
    for (const auto& p : problems)
      if (p.name == name) return true;
    return false;
  };
  for (const InputRule& rule : kRules) {
    if (!Asked(rule, c, kind) || named(rule.name)) continue;
    workbook::Value v;
    if (!ReadInput(wind, rule.name, v)) continue;  // a missing name is reported where it is read
    if (std::string p = Problem(rule, v); !p.empty()) problems.push_back({rule.name, std::move(p)});
  }
  // The structure's outline, where a confirmed one gives the areas: coordinates within the
  // sizes the project takes.
  const int outline = wind.sheetIndex("Sheet2");
  if ((kind & kAnalytical) && outline && InputNumber(wind, "OKPressedOnGeometryForm") != 0) {
    for (int r = 1; r <= wind.lastUsedRow(outline); ++r)
      for (int col = 1; col <= 2; ++col) {
        const workbook::Value v = wind.value(outline, r, col);
        if (v.isError() ||
            (v.isNumber() && !data::NumberMeetsRules(data::kCoordinateRule, v.asNumber()))) {
          problems.push_back({"Sheet2", "Outline point " + std::to_string(r) +
                                            (col == 1 ? " X" : " Y") + " (ft) = " + Shown(v) +
                                            " (must be " + RuleWords(data::kCoordinateRule) + ")"});
          return problems;
        }
      }
  }
  return problems;
}

std::vector<std::string> CheckedInputs(const workbook::Book& wind,
                                       const data::DesignParameters& design,
                                       const Dispatch& chosen) {
  std::vector<std::string> names;
  const Choice c{wind, design, chosen,
                 chosen.outcome == Dispatch::Outcome::Template ? chosen.entry : nullptr};
  const std::uint32_t kind = c.entry ? KindOf(*c.entry) : 0;
  for (const InputRule& rule : kRules)
    if (Asked(rule, c, kind) && std::find(names.begin(), names.end(), rule.name) == names.end())
      names.emplace_back(rule.name);
  return names;
}

std::string InputsOutOfRangeMessage(const std::vector<InputProblem>& problems) {
  std::string text = "The project holds inputs that this report does not accept:\n";
  for (const auto& p : problems) text += "    " + p.text + "\n";
  text += "The report has been cleared. Correct these inputs in the dialogs that set them.";
  return text;
}

}  // namespace tolvane::report
