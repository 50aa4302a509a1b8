#pragma once
// External pressure coefficients of buildings that the templates write as formulas or constants:
// the walls of Fig. 6-6, the roof's alternate value, the low-rise end zones of Fig. 6-10, the
// parapet coefficients of section 6.5.12.2.4 and the factors of components and cladding.
// Functions return an expression without the leading "=".

#include <string>

namespace tolvane::report::templates {

// Fig. 6-6, walls: windward 0.8 (with qz), side walls -0.7 (with qh).
inline constexpr double kWindwardWallCp = 0.8;
inline constexpr double kSideWallCp = -0.7;
// How a page writes the products of the leeward-wall line: L/B*0.2 or 0.2*L/B (the same value).
enum class ProductOrder { RatioFirst, FactorFirst };
// Fig. 6-6, leeward wall by L/B in `lb`: -0.5 up to 1, then straight to -0.3 at 2 and to -0.2 at
// 4, -0.2 beyond.
std::string LeewardWallCp(const std::string& lb, ProductOrder order = ProductOrder::RatioFirst);
// Fig. 6-6, roof parallel to the ridge (and normal to it below 10 degrees): the figure's other
// value, -0.18, for each distance.
inline constexpr const char* kAlternateRoofCp = "-0.18";

// Fig. 6-10, building surfaces 5 and 6: GCpf = -0.45.
inline constexpr double kSurfaces5And6GCpf = -0.45;

// Parapets of the MWFRS (Eq. 6-20): GCpn = +1.5 windward, -1.0 leeward.
inline constexpr double kParapetGCpnWindward = 1.5;
inline constexpr double kParapetGCpnLeeward = -1.0;

// Components and cladding, Fig. 6-11A Note 5: the walls' GCp reduced by 10 % on roofs of
// 10 degrees or less (the roof angle in `angle`).
std::string WallReductionFactor(const std::string& angle);
// Fig. 6-11B Note 5: a parapet of 3 ft or more around a roof of 7 degrees or less. A Boolean
// expression.
std::string GabledParapetNote5();
// Fig. 6-17: the zone width a, 10 % of the least horizontal dimension but not less than 3 ft.
std::string TallZoneWidth();
// Fig. 6-17 Note 7: a parapet of 3 ft or more around a roof of 10 degrees or less (`angle`) lets
// zone 3 take zone 2's values. A Boolean expression.
std::string TallParapetRelief(const std::string& angle);
// Fig. 6-8 for components and cladding: GCp = 0.87 Cp of the cell `cp`, empty where it holds no
// number.
std::string ArchedCladdingGCp(const std::string& cp);

}  // namespace tolvane::report::templates
