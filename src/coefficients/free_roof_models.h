#pragma once
// The form models of the free-roof dialogs: Figure618 (MWFRS, Figs. 6-18A to 6-18D: roof angle,
// roof type, Note 5) and Fig619 (components and cladding, Figs. 6-19A to 6-19C: roof angle, roof
// type, zone width a, the zones' effective wind areas).
//
// The roof type and the Note 5 choice are the dialog's own until OK: only an accepted OK stores
// them and publishes them as the project's current free-roof choice (freeRoofType, note5Applies),
// so a cancelled click never reaches the project, and opening Fig619 on a Fig. 6-18D roof (shown
// as monoslope) changes nothing unless that choice is accepted.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::data {
struct ProjectSession;
}
namespace tolvane::ui {
class MessageService;
}

namespace tolvane::coefficients {

// ---- Figure618 ----

inline constexpr const char* kInvalidRoofTypeValue = "Invalid roof type value!";
inline constexpr const char* kPitchedAngleMessage =
    "Roof angle less than 7.5 degrees is not valid for pitched or troughed roofs.  Use the "
    "Monoslope option in this case.";
inline constexpr const char* kNote5AngleMessage =
    "Roof angle must be less than 5 degrees for Note 5 to apply.";
inline constexpr const char* kNote5RatioMessage =
    "Structure height \\ Structure width out of range for Note 5 to apply.  Valid range is 0.05 to "
    "0.25";

struct Figure618State {
  std::string angle;               // RoofAngleEditBox, Table66Angle, "0.00"
  int roofType = 0;                // 1 monoslope, 2 pitched, 3 troughed, 4 free; 0 none selected
  bool note5 = false;              // Note5CheckBox ticked (it counts only with the free roof type)
  bool invalidStoredType = false;  // the project's roof type was none of 1..4

  bool note5Enabled() const { return roofType == 4; }
  friend bool operator==(const Figure618State&, const Figure618State&) = default;
};

Figure618State LoadFigure618(workbook::Book& wind, ui::MessageService& messages);
// Empty when OK may store; else the control name of the failing box, its message shown. Note 5
// checks the structure's height over width, as the design dialog has them typed. The messages of
// the roof-type and Note 5 rules go to `messages`.
std::string ValidateFigure618(const Figure618State& s, float height, float width,
                              ui::MessageService& messages);
// With no roof type selected the project keeps its roof type; `state` takes the choice.
void StoreFigure618(const Figure618State& s, workbook::Book& wind, data::ProjectSession& state,
                    ui::MessageService& messages);

// ---- Fig619 ----

struct Figure619State {
  std::string angle;                // RoofAngleEditBox, Table66Angle, "0.00"
  std::string a;                    // Dimension_a_EditBox (shown, not editable), "####.00"
  std::string zone1, zone2, zone3;  // Zone1EditBox..Zone3EditBox, Zone1Area..Zone3Area, "0.00"
  int roofType = 0;                 // 1 monoslope, 2 pitched, 3 troughed; 0 none selected
  bool invalidStoredType = false;   // the project's roof type was none of 1..4

  friend bool operator==(const Figure619State&, const Figure619State&) = default;
};

// `a` is the zone width for the dimensions as the design dialog has them typed. A stored free
// roof of all shapes (4) shows as monoslope.
Figure619State LoadFigure619(workbook::Book& wind, float a, ui::MessageService& messages);
std::vector<BoxCheck> Figure619Boxes(const Figure619State& s);
std::string ValidateFigure619(const Figure619State& s, ui::MessageService& messages);
void StoreFigure619(const Figure619State& s, workbook::Book& wind, data::ProjectSession& state,
                    ui::MessageService& messages);

}  // namespace tolvane::coefficients
