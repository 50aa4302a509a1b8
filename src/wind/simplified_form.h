#pragma once
// The form models of the simplified procedure (Method 1): the dialog frmSimplified (system,
// basic wind speed, importance category, exposure, mean roof height and roof angle) and its
// effective-wind-area dialog WindAreasFrm. The Qt dialogs only bind widgets to these models, so
// the whole behaviour runs headless.
//
// Storing the simplified-procedure dialog writes 1 into the UseSimplified cell (B124), which
// makes the report the simplified procedure's; the design-parameters dialog's OK writes 0 back.
//
// Lifecycle: Load whenever the dialog is shown (it always shows the project's values); Ok,
// Cancel or CloseBox end the showing. Cancel and the close box leave the project data as it was
// when the dialog was loaded, except what an accepted child dialog stored (the effective areas,
// or the design-parameters dialog of the topography hand-off), which counts as a change to the
// project and is followed by the report.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wind/cell_undo.h"
#include "wind/wind_prop_form.h"

namespace tolvane::wind {

// The text boxes of frmSimplified, in the order OK checks them; their object names (Text1, Text2,
// Text6) are SimplifiedBoxName's.
enum class SimplifiedBox { WindSpeed, MeanRoofHeight, RoofAngle };
inline constexpr std::array<SimplifiedBox, 3> kSimplifiedBoxes{
    SimplifiedBox::WindSpeed, SimplifiedBox::MeanRoofHeight, SimplifiedBox::RoofAngle};
const char* SimplifiedBoxName(SimplifiedBox box);
const char* SimplifiedBoxRules(SimplifiedBox box);    // "" for the height: a number, checked by OK
const char* SimplifiedBoxCaption(SimplifiedBox box);  // how messages name the box

struct SimplifiedControls {
  int system = -1;                   // option array System: 0 MWFRS, 1 components and cladding
  int category = -1;                 // Option3: 0..3 = I..IV
  bool hurricane = false;            // Check1
  int exposure = -1;                 // Option4: 1 B, 2 C, 3 D
  std::array<std::string, 3> boxes;  // by SimplifiedBox
  int slider = 0;                    // Slider1, 0..45
  bool areasShown = false;           // SFText visible and AreaButton enabled

  std::string& box(SimplifiedBox b) { return boxes[static_cast<int>(b)]; }
  const std::string& box(SimplifiedBox b) const { return boxes[static_cast<int>(b)]; }
};

class SimplifiedForm {
 public:
  // The form of the project `host` stands for: it works on the host's state.
  SimplifiedForm(workbook::Book& wind, DesignHost& host);

  // Child windows, shown modally by the dialog. Empty ones say that the window is not
  // available yet. showAreas answers whether WindAreasFrm was closed with OK; showTopography
  // shows the design-parameters dialog for the hand-off (its Tag already set) and answers how
  // it ended.
  std::function<bool()> showAreas;
  std::function<Outcome()> showTopography;
  QWidget* parentWidget = nullptr;  // what the wind speed map is modal over

  // ---- showing ----
  void Load();
  // OK: false while a check fails (the dialog stays open, focusRequest names the box).
  bool Ok();
  void Cancel();
  void CloseBox();
  Outcome outcome() const { return outcome_; }
  std::optional<SimplifiedBox> focusRequest() const { return focusRequest_; }

  // ---- the user's actions and code-side values (handlers run only on a change) ----
  void SelectSystem(int index);
  void SelectCategory(int index);
  void SetHurricane(bool checked);
  void SelectExposure(int code);
  void SetText(SimplifiedBox box, const std::string& text);
  void SliderMoved(int value);
  void AreaButton_Click();        // "Define Areas..."
  void TopographyButton_Click();  // "Topography..."
  void Command4_Click();          // "View map..."

  const SimplifiedControls& controls() const { return c_; }
  workbook::Book& wind() const { return wind_; }
  data::ProjectSession& state() const { return state_; }
  // The project that opened the form: it rebuilds the report and refreshes the status panels
  // when the form closes, and opens the windows the form asks for. The kept dialog lends its
  // form the host of each showing and takes it back after (LentHost).
  DesignHost& host() const { return *host_; }
  LentHost& lentHost() { return host_; }
  bool handOff() const { return handOff_; }

 private:
  // The checks of OK after the height and area checks, also run before the hand-off stores:
  // the first box whose rule fails (its message shown).
  std::optional<SimplifiedBox> FailingBox() const;
  void Store();
  void EndShowing();
  void ShowStatus(int panel, const std::string& text);
  void UpdateStatusBarFromProject();
  void RebuildReport();
  // The host's messages: the form's own and those of the named cells it reads and writes.
  ui::MessageService& messages() const { return host_->services().messages(); }

  workbook::Book& wind_;
  LentHost host_;
  data::ProjectSession& state_;
  SimplifiedControls c_;
  double windSpeed_ = 0;
  bool handOff_ = false;
  Outcome outcome_ = Outcome::Open;
  std::optional<SimplifiedBox> focusRequest_;
  // Cells written before OK, put back by Cancel.
  CellUndo undo_{wind_};
  bool childAccepted_ = false;
};

// The effective wind areas of the five zones of Fig. 6-3 (WindAreasFrm): Text1..Text5 for
// Zone1Area..Zone5Area.
class WindAreasForm {
 public:
  // `messages` shows the boxes' refusals and the named cells' failures.
  WindAreasForm(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages);

  static const char* BoxName(int zone);   // zone 1..5: "Text1".."Text5"
  static const char* BoxRules(int zone);  // ">=10.00,<=100.00" roof, ">=10.00,<=500.00" walls

  // Each box := the stored area; an area of 0 shows "10".
  void Load();
  void SetText(int zone, const std::string& text) { boxes_[zone - 1] = text; }
  const std::string& text(int zone) const { return boxes_[zone - 1]; }
  // Checks the rules in zone order; on success stores the areas and answers true. On failure
  // focusRequest names the zone.
  bool Ok();
  std::optional<int> focusRequest() const { return focusRequest_; }

 private:
  workbook::Book& wind_;
  data::ProjectSession& state_;
  ui::MessageService& messages_;
  std::array<std::string, 5> boxes_;
  std::optional<int> focusRequest_;
};

}  // namespace tolvane::wind
