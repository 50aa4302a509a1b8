#pragma once
// The Qt object names of the design-parameters dialog's controls, in one table: tests, the walk
// and the screenshots find the controls by these names; the C++ identifiers say what each holds.
// The text boxes' names are BoxName(box) (wind_prop_form.h).

namespace tolvane::wind::names {

inline constexpr const char* kDialog = "frmWindProp";
inline constexpr const char* kTabs = "SStab1";
inline constexpr const char* kOk = "Command1";
inline constexpr const char* kCancel = "Command2";
inline constexpr const char* kHelp = "Command3";

// Design equation.
inline constexpr const char* kSystemOptions = "Option1";
inline constexpr const char* kStructureOptions = "Option2";
inline constexpr const char* kEquationFrame = "Equation";
inline constexpr const char* kEquation = "Label1";
inline constexpr const char* kFigureLabel = "Label3";

// Wind data.
inline constexpr const char* kWindSpeedCaption = "Label2";
inline constexpr const char* kViewMap = "Command7";
inline constexpr const char* kExposureOptions = "Option4";
inline constexpr const char* kCategoryOptions = "Option3";
inline constexpr const char* kHurricane = "ChkHurricane";
inline constexpr const char* kKd = "Check2";
inline constexpr const char* kElevationCaption = "Label11";
inline constexpr const char* kAirDensity = "Label18";
inline constexpr const char* kVelocityConstant = "Label10";

// Building and gust factor.
inline constexpr const char* kHeightCaption = "Label4";
inline constexpr const char* kWidthCaption = "Label5";
inline constexpr const char* kDepthCaption = "Label6";
inline constexpr const char* kDynamicProperties = "Frame9";
inline constexpr const char* kFrequencyCaption = "Label7";
inline constexpr const char* kDampingCaption = "Label8";
inline constexpr const char* kGustOptions = "Option5";

// Topography.
inline constexpr const char* kHillOptions = "Option6";
inline constexpr const char* kViewTopography = "Command4";

// Force pressure coefficients.
inline constexpr const char* kFigureListCaption = "Label13";
inline constexpr const char* kFigureList = "List1";
inline constexpr const char* kFigureItem = "Label14";
inline constexpr const char* kFigureProperties = "Command10";
inline constexpr const char* kTableListCaption = "Label12";
inline constexpr const char* kTableList = "List2";
inline constexpr const char* kTableItem = "Label17";
inline constexpr const char* kTableProperties = "Command5";

// Internal pressure.
inline constexpr const char* kEnclosureOptions = "Option7";
inline constexpr const char* kGCpiColumn = "Label21";
inline constexpr const char* kRiOptions = "Option8";
inline constexpr const char* kOpeningAreaCaption = "Label15";
inline constexpr const char* kInternalVolumeCaption = "Label16";

}  // namespace tolvane::wind::names
