#pragma once
// The velocity pressure qz = Constant · Kz · Kzt · Kd · V² · I (Eq. 6-15) and its factors as
// workbook formulas: the constant from the air density, the importance factor (Table 6-1), the
// exposure constants (Table 6-2), Kz (Eq. C6-4), the topographic factor Kzt (Fig. 6-4) and the
// directionality factor Kd (Table 6-4). Each function returns an expression without the
// leading "=". Several quantities are written in two spellings (a MAX or an IF floor, a
// multiplier's name in another case): the same value, kept as each page has always written it.

#include <string>

namespace tolvane::report::templates {

// The air density at the elevation in cell `meanSeaLevel` (ft), in lb/cu ft (Table C6-13).
std::string AirDensity(const std::string& meanSeaLevel);
// The numerical constant of Eq. 6-15 from the air density in cell `density`:
// 0.5 · (density / 32.2) · (5280/3600)², 0.00256 for standard air.
std::string VelocityConstant(const std::string& density);

// The occupancy category as its numeral (Table 1-1) and the importance factor (Table 6-1), by
// the project's category code 0 to 4.
std::string CategoryNumeral();
std::string ImportanceFactor();

// The exposure's letter, its description and the power-law constants alpha and zg (Table 6-2).
std::string ExposureLetter();
std::string ExposureDescription();
std::string ExposureAlpha();
std::string ExposureZg();

// How Kz floors a height: MWFRS 15 ft; low-rise MWFRS and some cladding 30 ft in exposure B;
// cladding 100 ft in exposure A and 30 ft in exposure B (15 ft otherwise in each).
enum class KzFloor { Mwfrs, ExposureB30, Cladding };

// Kz at the height expression `z`: 2.01 · (z / zg)^(2/alpha) with z floored (Eq. C6-4).
std::string Kz(const std::string& z, KzFloor floor);
// The MWFRS Kz written with MAX(z, 15): the same value as Kz(z, KzFloor::Mwfrs).
std::string KzAtLeast15(const std::string& z);
// Kz of a per-interval table: the cladding floors for components and cladding (System = 1),
// the MWFRS floor otherwise.
std::string KzBySystem(const std::string& z);

// K3 at the height expression `z`: e^(-gamma z / Lh); 1 without a topographic feature.
std::string K3At(const std::string& z);
// Kzt = (1 + K1 K2 K3)² from a K3 expression; 1 without a topographic feature (no division is
// made then) and where the feature does not raise the wind.
std::string KztOfK3(const std::string& k3);
// Kzt at the height expression `z`, K3 decaying with z.
std::string KztAt(const std::string& z);
// K3 and Kzt as the free-roof tables spell them (the multipliers' names in lower case, Kzt
// without the feature test, as K3 is 1 then): the same values as K3At and KztOfK3.
std::string K3AtLowerCase(const std::string& z);
std::string KztOfK3LowerCase(const std::string& k3);

// qz = Constant · Kz · Kzt · Kd · V² · I in the report's pressure unit, from the expressions or
// cells `kz`, `kzt` and `kd`.
std::string VelocityPressure(const std::string& kz, const std::string& kzt,
                             const std::string& kd = "Kd");

// Kd (Table 6-4) when the load combinations take it (the project's choice), else 1: buildings
// and most structures 0.85; chimneys, tanks and similar structures by their cross-section
// (square 0.9, hexagonal and round 0.95); the special case the factor the user typed (1 when
// none).
std::string KdBuildings();
std::string KdChimneys();
std::string KdUserEntered();

}  // namespace tolvane::report::templates
