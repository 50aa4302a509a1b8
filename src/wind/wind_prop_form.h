#pragma once
// The form model of the design-parameters dialog: everything its seven tabs show and hold,
// the handlers of its controls, loading from the project data, the checks of OK and the
// storing. The Qt dialog only binds widgets to this state and forwards the user's actions, so
// the whole behaviour runs headless.
//
// Convention of the controls: giving an option group, check box, list selection or text box a
// new value from code (the Select*/Set* members) runs the control's handler, but only when the
// value actually changes, as the user's change would.
//
// Lifecycle: Load when the dialog is shown; Ok, Cancel or CloseBox end the showing. Ok checks
// and, when everything passes, stores and rebuilds the report; Cancel and the close box leave
// the project data as it was when the dialog was loaded, except what an accepted coefficient
// dialog stored, which counts as a change to the project.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wind/cell_undo.h"
#include "wind/design_host.h"

class QWidget;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::wind {

// The tabs, numbered as CurrentTab counts them.
enum Tab : int {
  kTabDesignEquation = 0,
  kTabWindData = 1,
  kTabBuilding = 2,
  kTabGustFactor = 3,
  kTabTopography = 4,
  kTabForceCoefficients = 5,
  kTabInternalPressure = 6,
};

// The text boxes by what they hold; BoxName gives each its control name ("Text1", ...).
enum class Box {
  Height,          // Text1, ft
  Width,           // Text2, ft
  Depth,           // Text3, ft
  Frequency,       // Text4, natural frequency, Hz
  Damping,         // Text5, damping ratio
  WindSpeed,       // Text6, basic wind speed, mph
  Elevation,       // Text7, elevation above mean sea level, ft
  HillHeight,      // H, ft
  HillLh,          // Lh, ft
  HillX,           // x, ft
  OpeningArea,     // TextAog, Aog, sq ft
  InternalVolume,  // TextVi, Vi, cu ft
};
inline constexpr int kBoxCount = 12;
const char* BoxName(Box box);
const char* BoxRules(Box box);  // the rule string checked on OK ("" for Aog and Vi)
int BoxTab(Box box);            // the tab a box lies on
// The order in which OK checks the boxes.
const std::array<Box, kBoxCount>& ValidationOrder();

struct TextBoxState {
  std::string text;
  bool enabled = true;  // a disabled box is drawn grey, and its label disabled with it
};

// What the controls show.
struct WindPropControls {
  int tab = -1;             // selected tab of SStab1
  bool tabsEnabled = true;  // SStab1 (the simplified-procedure hand-off disables it)

  // Design equation.
  int system = -1;     // Option1: 0 MWFRS, 1 components and cladding, 2 open/other
  int structure = -1;  // Option2
  std::array<std::string, 3> structureCaptions;
  bool structureThirdVisible = true;
  std::string equation;     // Label1
  std::string figureLabel;  // Label3

  // Force pressure coefficients.
  std::vector<std::string> figureItems;  // List1: building figures
  int figureIndex = -1;
  int tableIndex = -1;     // List2: open-structure tables (fixed items)
  std::string figureItem;  // Label14: selected figure item
  std::string tableItem;   // Label17: selected table item
  bool figureListEnabled = false, tableListEnabled = false;
  bool figureListLabelEnabled = false, tableListLabelEnabled = false;
  bool figurePropertiesEnabled = false, tablePropertiesEnabled = false;
  bool figureItemEnabled = false, tableItemEnabled = false;

  // Wind data.
  int category = -1;             // Option3: category I..IV
  int exposure = -1;             // Option4: exposure codes 1..3 (B, C, D)
  bool hurricane = false;        // ChkHurricane
  bool kd = false;               // Check2: Kd of Table 6-4 applies
  std::string airDensity;        // Label18
  std::string velocityConstant;  // Label10

  // Building and gust factor.
  bool dynamicPropertiesEnabled = true;  // Frame9 "Dynamic Properties"
  int gustType = -1;                     // Option5
  std::array<bool, 4> gustTypeEnabled{true, true, true, true};

  // Topography.
  int hillType = -1;                     // Option6
  bool topographyPictureEnabled = true;  // Command4
  bool hillDimensionsEnabled = true;     // the frame "Dimensions"

  // Internal pressure.
  int enclosure = -1;  // Option7
  std::array<bool, 3> enclosureEnabled{true, true, true};
  int riMethod = -1;  // Option8: 1 computes Ri from Aog and Vi
  std::array<bool, 2> riMethodEnabled{true, true};
  bool riInputsEnabled = true;  // TextAog, TextVi and their labels

  std::array<TextBoxState, kBoxCount> boxes;
  TextBoxState& box(Box b) { return boxes[static_cast<int>(b)]; }
  const TextBoxState& box(Box b) const { return boxes[static_cast<int>(b)]; }
};

enum class Outcome { Open, Accepted, Cancelled, Closed };

class WindPropForm {
 public:
  // The form of the project `host` stands for: it works on the host's state.
  WindPropForm(workbook::Book& wind, DesignHost& host);

  // ---- members other windows use ----
  double BuildingWidth = 0;  // as currently typed (ft)
  double BuildingDepth = 0;
  float BuildingHeight = 0;
  int Table = 0;                    // table code of open buildings and other structures, 1..7
  int Figure = 0;                   // figure code of buildings, 0..9
  int CurrentTab = 0;               // the tab shown at the next loading
  std::string Tag;                  // the hand-off text of the simplified procedure, else empty
  QWidget* parentWidget = nullptr;  // window the child dialogs are modal over

  void TabSelect(int tab);
  void UpdatePressureScreen();
  void UpdateForceFactorScreen();
  void UpdateDimScreen();
  void UpdateGustScreen();
  void ComputeDimensionA();

  // ---- showing ----
  void Load();
  // OK: false while a check fails (the dialog stays open).
  bool Ok();
  void Cancel();
  void CloseBox();
  Outcome outcome() const { return outcome_; }
  // The box OK wants focused after a failed rule (the binder gives it the focus).
  std::optional<Box> focusRequest() const { return focusRequest_; }
  // The first box, in the order of OK, whose rule fails (its message shown); none when all pass.
  std::optional<Box> Validate();

  // ---- the user's actions and code-side values (handlers run only on a change) ----
  void onTabChosen(int tab);
  void chooseSystem(int index);
  void chooseStructure(int index);
  void chooseCategory(int index);
  void chooseExposure(int code);
  void chooseGustType(int index);
  void chooseHillType(int index);
  void chooseEnclosure(int index);
  void chooseRiMethod(int index);
  void SetHurricane(bool checked);
  void SetKd(bool checked);
  void SetText(Box box, const std::string& text);
  void BoxGotFocus(Box box);
  void selectFigureItem(int index);  // a click on an item
  void selectTableItem(int index);
  // These four answer whether a coefficient dialog was closed with OK.
  bool onFigureItemDoubleClicked();
  bool onTableItemDoubleClicked();
  bool onFigureProperties();       // "Properties..." of the building figures
  bool onTableProperties();        // "Properties..." of the open-structure tables
  void onViewMap();                // "View map..."
  void onViewTopography();         // "View Topography..."
  void onOpeningAreaCaption();     // caption of the Aog box
  void onInternalVolumeCaption();  // caption of the Vi box

  const WindPropControls& controls() const { return c_; }
  workbook::Book& wind() const { return wind_; }
  data::ProjectSession& state() const { return state_; }
  // The project that opened the form: it rebuilds the report and refreshes the status panels
  // when the form closes, and opens the windows the form asks for. The kept dialog lends its
  // form the host of each showing and takes it back after (LentHost).
  DesignHost& host() const { return *host_; }
  LentHost& lentHost() { return host_; }
  // Run before a warning of a system or structure choice is shown, so that the window shows
  // the new choice behind it (the dialog brings its controls up to date).
  std::function<void()> beforeWarning;
  // Tab strip enabled (the hand-off disables it for one showing).
  void setTabsEnabled(bool enabled) { c_.tabsEnabled = enabled; }

  // The rule string a box is checked by on OK now, which its messages state: the width and depth
  // within the sizes the project takes (a wall's or sign's depth may be below 1 ft), the wind
  // speed above 0, the frequency of a flexible structure above 1/3600 Hz, Aog and Vi above 0.
  std::string RulesNow(Box box) const;

  // ---- fields (read by tests and the binder) ----
  int systemChoice() const { return system_; }
  int structureChoice() const { return structure_; }
  int categoryChoice() const { return category_; }
  int exposureChoice() const { return exposure_; }
  int kdChoice() const { return kd_; }
  int gustType() const { return gustType_; }
  int hillType() const { return hillType_; }
  double windSpeed() const { return windSpeed_; }
  double elevation() const { return elevation_; }
  double frequency() const { return frequency_; }
  float damping() const { return damping_; }
  float loadedHeight() const { return loadedHeight_; }
  float enclosure() const { return enclosure_; }

 private:
  // Handlers.
  void onSystemChosen(int index);
  void onStructureChosen(int index);
  void onCategoryChosen(int index);
  void onExposureChosen(int index);
  void onGustTypeChosen(int index);
  void onHillTypeChosen(int index);
  void onEnclosureChosen(int index);
  void onRiMethodChosen(int index);
  void onKdChanged();
  void TextChanged(Box box);
  void onFigureItemChosen();
  void onTableItemChosen();
  void setFigureIndex(int index);
  void setTableIndex(int index);
  void SelectFigureFromCaption();
  void ApplyGustEnabling();
  void EnableRiInputs();
  void DisableRiInputs();
  void RefreshInternalPressure();
  void Store();
  void EndShowing(bool cancelled);

  // Height check of a figure item; shows the refusal and answers false when h is out of the
  // figure's range (never while the hand-off tag is set). While a system or structure choice
  // runs, the refusal waits for its end and gives way to the choice's own warning.
  bool FigureHeightAllowed(bool atMost60);
  // A warning of the height range: shown at once, or at the end of the choice that raised it,
  // where only the first one raised is shown.
  void WarnHeight(const char* text, const char* title);
  void ShowPendingWarning();
  // A system or structure choice (`choice` is system_ or structure_): the screens follow it and
  // the warnings it raised are shown at its end.
  void Choose(int& choice, int index);
  // A box's own checks on OK (its rule, and above 0 where a formula needs it); failures show
  // their message on `messages`.
  bool BoxPasses(Box box, ui::MessageService& messages) const;
  // A closed box whose text OK would refuse: its cell keeps the project's value.
  bool KeepsProjectValue(Box box) const;
  // The box still shows the text loading gave it: it stands for the project's value.
  bool ShowsAsLoaded(Box box) const;
  // Loading's text of a box and the field's value it stands for.
  void LoadBox(Box box, double value, const std::string& text);
  void WriteTable64FromEnclosure();
  // Fig63UseQi 0 and Fig63Z at the height: what a building that is not partially enclosed keeps.
  void TakeQiAtRoofHeight();
  float EnclosureCode() const;
  bool RunCoefficientDialog(const std::string& name);
  void UpdateStatusBarFromProject();
  void RebuildReport();
  void ShowStatus(int panel, const std::string& text);
  // The host's messages: the form's own and those of the named cells it reads and writes.
  ui::MessageService& messages() const { return host_->services().messages(); }

  workbook::Book& wind_;
  LentHost host_;
  data::ProjectSession& state_;
  WindPropControls c_;

  int system_ = 0, structure_ = 0, category_ = 0, exposure_ = 0, kd_ = 0;
  int gustType_ = 0, hillType_ = 0;
  double windSpeed_ = 0, elevation_ = 0, frequency_ = 0;
  float damping_ = 0;
  double hillHeight_ = 0, hillLh_ = 0, hillX_ = 0;
  float enclosure_ = 0;
  float loadedHeight_ = 0;
  int rememberedTable_ = 0;  // last table code chosen, kept across other systems
  bool cancelled_ = false;
  Outcome outcome_ = Outcome::Open;
  std::optional<Box> focusRequest_;

  bool loading_ = false;  // Load is running: the handlers show, they do not write
  std::array<std::string, kBoxCount> loadedText_;
  std::array<double, kBoxCount> loadedValue_{};

  // Cells as they were when the dialog loaded, put back by Cancel.
  CellUndo undo_{wind_};
  bool childAccepted_ = false;
  int choosing_ = 0;  // a system or structure choice is running
  const char* pendingWarning_ = nullptr;
  const char* pendingTitle_ = nullptr;
};

}  // namespace tolvane::wind
