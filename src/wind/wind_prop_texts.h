#pragma once
// Captions, list items and messages of the design-parameters dialog, shared by the form model
// and the Qt dialog. A single ampersand marks an access key, a doubled one stands for "&".

#include <array>
#include <string>
#include <vector>

namespace tolvane::wind::texts {

inline constexpr const char* kCaption = "Design Parameters";
inline constexpr const char* kHandOffTag = "Invoked by Topography button on Simplified form";

// Each tab has an access key (Alt+letter) that no control of any page uses: the letters of the
// pages' own captions are a, c, e, f, h, i, n, p, r, u and v.
inline const std::array<const char*, 7> kTabCaptions = {"&Design Equation",
                                                        "&Wind Data",
                                                        "&Building or Structures...",
                                                        "&Gust Factor",
                                                        "&Topography",
                                                        "F&orce Pressure Coefficients",
                                                        "Interna&l Pressure Coefficients"};

// Design equation.
inline const std::array<const char*, 3> kSystemCaptions = {
    "Enclosed and Partially Enclosed MWFRS (6.5.12.2-3)",
    "Enclosed and Partially Enclosed  Components && Cladding (6.5.12.4)",
    "Open Buildings and Other Structures (6.5.13-15)"};

struct EquationRow {
  const char* structure;  // caption of the structure option
  const char* equation;
  const char* figureLabel;
  int figure;  // figure code set by the choice; -1 leaves it
};
// [system][structure]; system 2 has two structure types (the third caption is empty).
extern const EquationRow kEquations[3][3];

// Force pressure coefficients.
inline constexpr const char* kLabel13 = "&Pressure Coefficients, Cp";
inline constexpr const char* kLabel12 = "Force &Coefficients, Cf";
inline constexpr const char* kProperties = "Properties...";
// Items of the building figure list for a system (0, 1) and structure (0..2).
const std::vector<std::string>& FigureListItems(int system, int structure);
// Items of the open-structure table list; item k gives table code k + 1.
extern const std::array<const char*, 7> kTableItems;

// Wind data.
inline constexpr const char* kWindSpeedLabel = "Wind Speed (mph)";
inline constexpr const char* kViewMap = "&View map...";
inline constexpr const char* kExposureFrame = "Exposure Category";
inline constexpr const char* kImportanceFrame = "Importance Factor, I";
inline constexpr const char* kHurricane = "Hurricane Prone Region with V > 100";
inline constexpr const char* kKd = "Include Wind Directionality Factor (Kd)";
inline constexpr const char* kConstantFrame = "Velocity Pressure Constant";
inline constexpr const char* kElevationLabel = "&Elevation :";
inline constexpr const char* kElevationUnit = "ft above sea level";
inline constexpr const char* kFeet = "ft";
inline constexpr const char* kAirDensityPrefix = "Air Density = ";
inline constexpr const char* kConstantPrefix = "Constant    = ";
inline const std::array<const char*, 4> kCategoryCaptions = {"I", "II", "III", "IV"};
inline const std::array<const char*, 3> kExposureCaptions = {"B", "C", "D"};  // codes 1..3

// Building and gust factor.
inline constexpr const char* kDimensionsFrame = "Dimensions (Ft)";
inline constexpr const char* kHeightLabel = "&Height :";
inline constexpr const char* kWidthLabel = "W&idth  : ";
inline constexpr const char* kDepthLabel = "D&epth  :";
inline constexpr const char* kDynamicFrame = "Dynamic Properties";
inline constexpr const char* kFrequencyLabel = "Natural &Frequency (Hz) :";
inline constexpr const char* kDampingLabel = "Damping &Ratio (%) :";
inline constexpr const char* kGustFrame = "Gust Effect Factor Category";
inline const std::array<const char*, 4> kGustCaptions = {
    "   I : Rigid Structure - Simplified Method", "  II : Rigid Structures - Complete Analysis",
    " III : Flexible or Dynamically Sensitive Structure",
    " Combined Pressure Coefficient and Gust Effect Factor"};

// Topography.
inline constexpr const char* kHillFrame = "Hill or Escarpment Type";
inline const std::array<const char*, 5> kHillCaptions = {"2-D &Ridge", "2-D &Escarpment (Downwind)",
                                                         "2-D Escar&pment (Upwind)",
                                                         "3-D &Axisym. Hill", "&None"};
inline constexpr const char* kViewTopography = "View Topography...";
inline constexpr const char* kHillDimensionsFrame = "Dimensions";
inline const std::array<const char*, 3> kHillLabels = {
    "&Height of Hill or Escarpment (H)", "Distance &Upwind of Crest (Lh)",
    "D&istance Upwind or Downwind from Crest (X)"};

// Internal pressure.
inline constexpr const char* kEnclosureFrame = "Enclosure Classification";
inline constexpr const char* kGCpiColumn = "+GCpi, -GCpi";
extern const std::array<std::string, 3> kEnclosureCaptions;
inline constexpr const char* kRiFrame = "Reduction Factor for Large Volume Buildings, Ri";
inline const std::array<const char*, 2> kRiCaptions = {"Ri =1.0 ", "Compute Ri "};

// Messages.
inline constexpr const char* kWarning = "Warning";
inline constexpr const char* kHeightRangeError = "Height Range Error";
inline constexpr const char* kUpdateCoefficients =
    "Update the Force Pressure Coefficients for the new height";
inline constexpr const char* kLowRiseWarning =
    "Low-rise buildings (Fig. 6-10) should have \r\na mean roof height <= 60.0 ft.";
// The same warning for components and cladding, as the design-equation tab and the close
// word it (the equation tab writes "Thru", the close "thru").
inline constexpr const char* kCandCWarningEquation =
    "Enclosed or partially enclosed buildings (Fig. 6-11 Thru 6-15) \r\nshould have a mean roof "
    "height <= 60.0 ft.";
inline constexpr const char* kCandCWarningClose =
    "Enclosed or partially enclosed buildings (Fig. 6-11 thru 6-15) \r\nshould have a mean roof "
    "height <= 60.0 ft.";
inline constexpr const char* kHighRiseWarning =
    "Enclosed or partially enclosed buildings (Fig. 6-17)\r\nshould have a mean roof height > 60.0 "
    "ft.";
inline constexpr const char* kAtMost60 =
    "Mean roof height h must be\r\nless than or equal to 60.0 ft";
inline constexpr const char* kAbove60 = "Mean roof height h must be\r\ngreater than 60.0 ft";

}  // namespace tolvane::wind::texts
