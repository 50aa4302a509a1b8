#pragma once
// The form models of the MWFRS dialogs of curved roofs: Figure68 (arched roofs, Fig. 6-8: the
// roof condition, the rise-to-span ratio, L/B of the leeward wall, h/L and the roof area for wind
// parallel to the axis) and Figure67 (domed roofs, Fig. 6-7: rise f, base height hD, base
// diameter D). Both carry the qi height of partially enclosed buildings.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::ui {
class MessageService;
}

namespace tolvane::coefficients {

struct Figure68State {
  int condition = 0;  // Option1(0) on an elevated structure, Option1(1) springing from ground
  std::string ratio;  // Text1, Table65Ratio, "0.00"
  std::string lb;     // Text2, Figure68LB, plain text
  std::string hl;     // Text3, Figure63HL, "0.000"
  std::string area;   // Text4, Figure63Area, "0.00"
  QiState qi;         // Option2 (qz), Option3 (qh), Text7 (Fig63UseQi, Fig63Z)

  friend bool operator==(const Figure68State&, const Figure68State&) = default;
};

Figure68State LoadFigure68(workbook::Book& wind, ui::MessageService& messages);
std::vector<BoxCheck> Figure68Boxes(const Figure68State& s);
// Empty when OK may store; else the control name of the first failing box (its message shown).
std::string ValidateFigure68(const Figure68State& s, ui::MessageService& messages);
void StoreFigure68(const Figure68State& s, workbook::Book& wind, ui::MessageService& messages);

inline constexpr const char* kDomeRatioLowMessage = "f / d must be greater than .05. ";
inline constexpr const char* kDomeRatioHighMessage = "f / d must be less than 0.50. ";

struct Figure67State {
  std::string f;   // Text1, DomeF, plain text
  std::string hD;  // Text2, DomehD, plain text
  std::string d;   // Text3, DomeD, plain text
  QiState qi;      // Option2 (qz), Option3 (qh), Text7 (Fig63UseQi, Fig63Z)

  friend bool operator==(const Figure67State&, const Figure67State&) = default;
};

Figure67State LoadFigure67(workbook::Book& wind, ui::MessageService& messages);
// f > 0, hD >= 0 and D > 0 are checked first (a ratio of them means nothing otherwise), then
// 0.05 <= f/D <= 0.5 (Fig. 6-7's range; below it Fig. 6-6 applies), then the qi height. Empty
// when OK may store; else the control name of the failing box (its message shown).
// The f / d ratio's message goes to `messages`.
std::string ValidateFigure67(const Figure67State& s, ui::MessageService& messages);
void StoreFigure67(const Figure67State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
