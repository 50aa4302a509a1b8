#pragma once
// The project's design parameters under their own names. Every named cell of the project data
// that the design dialogs, report building and the status bar read or write is listed once in
// `cells`, the raw Sheet1 switches ("B124", "B148", ...) under the names of what they hold; the
// DesignParameters snapshot reads the common ones typed, as report building and the status bar
// want them.

#include <cstdint>

#include "data/error_sink.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::data {

namespace cells {
// What the report is for.
inline constexpr const char* kSystem = "System";        // 0 MWFRS, 1 C&C, 2 open/other
inline constexpr const char* kStructure = "Structure";  // structure type under the system
inline constexpr const char* kFigure = "Figure";        // building figure code 0..9
inline constexpr const char* kTable = "Table";          // open-structure table code 1..7
inline constexpr const char* kGustType = "GustType";    // 0 rigid 0.85, 1 complete, 2 flexible
// 1: the report follows the simplified procedure; 0: the analytical procedure.
inline constexpr const char* kUseSimplified = "B124";
inline constexpr const char* kSimplifiedAngle = "SimplifiedAngle";
// Wind data.
inline constexpr const char* kWindSpeed = "WindSpeed";  // V, mph
inline constexpr const char* kCategory = "Category";    // 0 I, 1 II, 2 III, 3 IV, 4 I (hurricane)
inline constexpr const char* kExposure = "Exposure";    // 0 A, 1 B, 2 C, 3 D
inline constexpr const char* kMeanSeaLevel = "MeanSeaLevel";  // ft
inline constexpr const char* kKd = "Kd";                      // 1: Kd of Table 6-4 applies
inline constexpr const char* kKdApplies = "B18";  // the same switch as the templates read it
// Building.
inline constexpr const char* kHeight = "Height";        // mean roof or structure height, ft
inline constexpr const char* kWidth = "Width";          // ft
inline constexpr const char* kDepth = "Depth";          // ft
inline constexpr const char* kFrequency = "Frequency";  // natural frequency, Hz
inline constexpr const char* kDamping = "Damping";      // damping ratio
inline constexpr const char* kInterval = "Interval";    // height-interval method, 5: user list
inline constexpr const char* kIntervalOrder =
    "Order";  // 0 descending (highest band first), 1 ascending
inline constexpr const char* kUserIntervals = "UserIntervals";  // the user's interval lengths, ft
// Roofs and parapets.
inline constexpr const char* kRoofHeightToLength = "Figure63HL";  // h/L of the roof
inline constexpr const char* kRoofArea = "Figure63Area";  // roof area for the reduction, sq ft
inline constexpr const char* kHasParapet = "HasParapet";  // 1: the building has a parapet
inline constexpr const char* kParapetHeight = "ParapetHeight";  // above the roof, ft
inline constexpr const char* kTallRoofAngle = "Figure68Angle";  // roof angle above 60 ft, degrees
inline constexpr const char* kParapetElevation = "ParapetElevation";  // its top above ground, ft
inline constexpr const char* kParapetEnclosure = "ParapetGCpi";  // 0 open, 1 partially, 2 enclosed
inline constexpr const char* kGabledNote5Applies = "Fig611Note5Applies";  // 1: Fig. 6-11B Note 5
inline constexpr const char* kArchCondition = "Table65";  // 0 elevated structure, 1 from ground
inline constexpr const char* kDomeRise = "DomeF";         // f, ft
inline constexpr const char* kDomeBaseHeight = "DomehD";  // hD, ft
inline constexpr const char* kDomeDiameter = "DomeD";     // D, ft
// Topography.
inline constexpr const char* kHillType = "HillType";  // 0..3 a feature, 4 none
inline constexpr const char* kHillHeight = "HillHeight";
inline constexpr const char* kHillLh = "HillLh";
inline constexpr const char* kHillX = "HillX";
// Internal pressure.
inline constexpr const char* kEnclosure =
    "Table64";  // 0 open, 1 partially enclosed, 2 enclosed, 3 not listed
// 1: a partially enclosed building computes the reduction factor Ri from Aog and Vi.
inline constexpr const char* kComputeRi = "B148";
inline constexpr const char* kOpeningArea = "Aog";      // total area of openings, sq ft (as typed)
inline constexpr const char* kInternalVolume = "Vi";    // unpartitioned internal volume, cu ft
inline constexpr const char* kUseQiAtZ = "Fig63UseQi";  // 1: qi = qz at the highest opening
inline constexpr const char* kQiHeight = "Fig63Z";      // z of that opening, ft
// Free roofs.
inline constexpr const char* kFreeRoofType = "Table66RoofType";  // 1 monoslope .. 4 free
inline constexpr const char* kNote5Applies = "Note5Applies";
inline constexpr const char* kDimensionA = "Dimension_a";      // edge-zone width, ft
inline constexpr const char* kFreeRoofAngle = "Table66Angle";  // roof angle, degrees
// Other structures: the per-interval lists (one value per height interval) and their switches.
inline constexpr const char* kChimneyDiameters = "Table67Dia";         // D, ft
inline constexpr const char* kRooftopStructure = "Use_6_5_15_1";       // 1: on a building's roof
inline constexpr const char* kLatticeMemberShape = "Table69Shape";     // 0 flat-sided, 1 round
inline constexpr const char* kTowerSolidityRatios = "Table610Ratios";  // e
inline constexpr const char* kSpecialProjectedAreas = "TableSpecialProjAreas";        // sq ft
inline constexpr const char* kSpecialForceCoefficients = "TableSpecialCoefficients";  // Cf
// Units of the report and the minimum design pressure.
inline constexpr const char* kPressureUnit = "Pressure";                  // 0 psf, 1 ksf
inline constexpr const char* kForceUnit = "Force";                        // 0 pounds, 1 kips
inline constexpr const char* kMomentUnit = "Moment";                      // 0 lb-ft, 1 kip-ft
inline constexpr const char* kUseMinWindPressure = "UseMinWindPressure";  // 1: 10 psf applies
}  // namespace cells

// The design choices, typed. Each enumerator's value is the code the project data store, so a
// file reads and writes the same numbers; a code that no enumerator names (a hand-edited file)
// keeps its value and chooses no report, as every switch over these types falls to its default.

// What the loads are for (cell System).
enum class System : std::int16_t {
  Mwfrs = 0,        // main wind-force resisting system of enclosed and partially enclosed buildings
  Cladding = 1,     // components and cladding of those buildings
  OpenOrOther = 2,  // open buildings and other structures
};

// The structure type (cell Structure); the same code names a different type under each system.
enum class Structure : std::int16_t {
  // Under System::Mwfrs.
  LowRise = 0,           // low-rise buildings, Fig. 6-10
  RigidAllHeights = 1,   // rigid buildings of all heights, Figs. 6-6, 6-7, 6-8
  FlexibleBuilding = 2,  // flexible buildings, the same figures
  // Under System::Cladding.
  CladdingLowRise = 0,  // low-rise buildings and buildings with h <= 60 ft, Figs. 6-11 to 6-15
  CladdingTall = 1,     // walls and roofs with h > 60 ft, Fig. 6-17
  CladdingCurved = 2,   // arched and domed roofs of all heights, Figs. 6-8 and 6-16
  // Under System::OpenOrOther.
  RigidStructure = 0,
  FlexibleStructure = 1,
};

// The building figure (cell Figure).
enum class Figure : std::int16_t {
  AllHeights = 1,      // Fig. 6-6
  LowRise = 2,         // Fig. 6-10
  GableHipped = 3,     // Figs. 6-11B and 6-12
  MultispanGable = 4,  // Fig. 6-13
  Monoslope = 5,       // Fig. 6-14
  Sawtooth = 6,        // Fig. 6-15
  Tall = 7,            // Fig. 6-17, h > 60 ft
  Arched = 8,          // Fig. 6-8
  Domed = 9,           // Fig. 6-7 (MWFRS), Fig. 6-16 (components and cladding)
};

// The kind of open building or other structure (cell Table).
enum class Table : std::int16_t {
  Unset = 0,             // the initial code, taken as FreeRoofMwfrs
  FreeRoofMwfrs = 1,     // Fig. 6-18
  FreeRoofCladding = 2,  // Fig. 6-19
  SolidWallsSigns = 3,   // Fig. 6-20
  ChimneysTanks = 4,     // Fig. 6-21
  OpenSignsLattice = 5,  // Fig. 6-22
  TrussedTowers = 6,     // Fig. 6-23
  SpecialCase = 7,
};

// The gust effect factor method (cell GustType).
enum class GustType : std::int16_t {
  Rigid = 0,          // rigid structure, G = 0.85
  RigidComplete = 1,  // rigid structure, complete analysis
  Flexible = 2,       // flexible or dynamically sensitive structure, Gf
  Combined = 3,       // combined pressure coefficient and gust effect factor
};

// The one conversion between a stored code and its type, both ways.
template <class Choice>
constexpr Choice FromCode(std::int16_t code) {
  return static_cast<Choice>(code);
}
template <class Choice>
constexpr std::int16_t CodeOf(Choice choice) {
  return static_cast<std::int16_t>(choice);
}

// Table::Unset reports as the free roofs of Fig. 6-18.
constexpr bool IsFreeRoofMwfrs(Table table) {
  return table == Table::Unset || table == Table::FreeRoofMwfrs;
}

// The design parameters report building and the status bar read, typed: one reading of the
// project data per report.
struct DesignParameters {
  System system = System::Mwfrs;
  Structure structure = Structure::LowRise;
  Figure figure{};
  Table table = Table::Unset;
  GustType gustType = GustType::Rigid;
  std::int16_t freeRoofType = 0;  // free roofs: 1 monoslope, 2 pitched, 3 troughed, 4 free
  std::int16_t note5Applies = 0;  // non-zero: Note 5 of Fig. 6-18 applies
  bool useSimplified = false;     // the simplified procedure (any non-zero B124)
  float windSpeed = 0;            // mph
  std::int16_t category = 0;      // 0..4
  std::int16_t exposure = 0;      // 0 A .. 3 D
  float height = 0, width = 0;    // ft
};

// Every field, through the named-cell readings of report building: a name the book lacks or a
// value the field cannot hold reports their message to `errors` and reads as 0; the selection
// stays where it is. The lengths are read so only where a report checks them (an open structure
// under the analytical procedure: the free roofs' height-to-width ratio); elsewhere they are read
// quietly.
DesignParameters ReadDesignParameters(const workbook::Book& wind, ErrorSink& errors);
// The same without any message (a name the book lacks, a cell without a number: 0), for the
// status bar.
DesignParameters ReadDesignParametersQuietly(const workbook::Book& wind);

}  // namespace tolvane::data
