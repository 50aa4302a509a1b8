#pragma once
// The form models of the components-and-cladding dialogs of curved roofs: arched roofs
// ("Figure 6-8 Components and Cladding", window Figure68comp) and domed roofs ("Domed Roofs,
// Figure 6-16", window Fig616).

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

// Arched roofs. The zone areas and the roof angle are the cells of gabled roofs (Fig. 6-11), so
// both dialogs show and change the same values.
struct Figure68CompState {
  int condition = 0;                // Option3: Table65, 0 elevated structure, 1 from ground
  std::string ratio;                // Text1: T65Ratio
  std::string zone1, zone2, zone3;  // Text4, Text2, Text3: Figure65BZone1 to Figure65BZone3
  std::string angle;                // Text6: Figure65BAngle
  QiState qi;                       // Option1(0), Option4(0), Text7: T65UseQi, T65Z

  friend bool operator==(const Figure68CompState&, const Figure68CompState&) = default;
};

Figure68CompState LoadFigure68Comp(workbook::Book& wind, ui::MessageService& messages);
std::vector<BoxCheck> Figure68CompBoxes(const Figure68CompState& s);
std::string ValidateFigure68Comp(const Figure68CompState& s, ui::MessageService& messages);
void StoreFigure68Comp(const Figure68CompState& s, workbook::Book& wind,
                       ui::MessageService& messages);

// Domed roofs: f, hD and D of Fig. 6-16, whose range the dialog enforces.
struct Fig616State {
  std::string f, hD, D;  // Text1 to Text3: DomeF, DomehD, DomeD

  friend bool operator==(const Fig616State&, const Fig616State&) = default;
};

inline constexpr const char* kDomeFDMessage = "f / D must be between 0.2 and 0.5. ";
inline constexpr const char* kDomeHDMessage = "hD / D must be between 0 and 0.5. ";

Fig616State LoadFig616(workbook::Book& wind, ui::MessageService& messages);
// The boxes first (numbers; f and D above 0), then f / D within 0.2 to 0.5, then hD / D within
// 0 to 0.5 (both ends allowed), each refusal shown with the title "Error". The control name to
// focus, or empty when everything passes.
std::string ValidateFig616(const Fig616State& s, ui::MessageService& messages);
void StoreFig616(const Fig616State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
