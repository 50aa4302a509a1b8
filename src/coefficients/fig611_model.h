#pragma once
// The form model of the Fig. 6-11 dialog (GCp of components and cladding, h <= 60 ft, Figs. 6-11
// to 6-15): the roof type (which also picks the report's figure), the wall and roof effective
// wind areas, the roof angle, the parapet and the Note 5 decision of Fig. 6-11B.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

// Roof types: 0 gabled and hipped (Fig. 6-11) or stepped (Fig. 6-12), 1 multispan gabled
// (Fig. 6-13), 2 monoslope (Fig. 6-14), 3 multispan sawtooth (Fig. 6-15). The design figure code
// is the roof type + 3.
inline constexpr int kFig611FirstFigure = 3;

struct Fig611State {
  int roofType = 0;                 // Option1
  std::string wall4, wall5;         // Text1, Text2: Figure65AZone4, Figure65AZone5
  std::string zone1, zone2, zone3;  // Text3 to Text5, the roof type's own cells
  std::string angle;                // Text6
  std::string zone2p, zone3p;       // Text7, Text8: monoslope zones 2' and 3'
  ParapetState parapet;             // Check1, Text9 (HasParapet, ParapetElevation)
  int internalPressure = 0;         // Option2: ParapetGCpi, 0 open, 1 partially, 2 enclosed

  bool primesEnabled() const { return roofType == 2; }
  friend bool operator==(const Fig611State&, const Fig611State&) = default;
};

// The dialog opened for a figure code (3 to 6; another code opens on gabled roofs).
Fig611State LoadFig611(workbook::Book& wind, int figureCode, ui::MessageService& messages);
// A roof-type option chosen: the area and angle boxes show the stored values of that type, the
// 2' and 3' boxes "1.00" unless it is the monoslope type (whatever was typed is replaced).
void ChooseFig611RoofType(Fig611State& s, int roofType, workbook::Book& wind,
                          ui::MessageService& messages);
std::vector<BoxCheck> Fig611Boxes(const Fig611State& s);
std::string ValidateFig611(const Fig611State& s, ui::MessageService& messages);

// Note 5 of Fig. 6-11B: a parapet ticked, a roof angle of 7 degrees or less and a parapet of
// at least 3 ft above the mean roof height h (elevation - h).
bool Fig611Note5Applies(bool hasParapet, float angle, float elevation, float height);

// Stores the state; the figure code to give the design-parameters dialog is roofType + 3.
void StoreFig611(const Fig611State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
