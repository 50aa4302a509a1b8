#pragma once
// The form model of the Fig. 6-17 dialog (GCp of components and cladding, h > 60 ft): the wall
// and roof effective wind areas, the roof angle, qi = qh or qz, and the parapet with its height
// entered directly.

#include <string>
#include <vector>

#include "coefficients/form_model.h"

namespace tolvane::coefficients {

struct Fig617State {
  std::string wall4, wall5;         // Text1, Text2: Figure68Zone4, Figure68Zone5
  std::string zone1, zone2, zone3;  // Text3 to Text5: Figure68Zone1 to Figure68Zone3
  std::string angle;                // Text6: Figure68Angle
  QiState qi;                       // Option1(0), Option2, Text7: Fig68UseQi, Fig68Z
  bool hasParapet = false;          // Check1: HasParapet
  std::string elevation;            // Text8: ParapetElevation
  std::string parapetHeight;        // Text9: ParapetHeight
  int internalPressure = 0;         // Option3: ParapetGCpi

  friend bool operator==(const Fig617State&, const Fig617State&) = default;
};

Fig617State LoadFig617(workbook::Book& wind, ui::MessageService& messages);
std::vector<BoxCheck> Fig617Boxes(const Fig617State& s);
std::string ValidateFig617(const Fig617State& s, ui::MessageService& messages);
void StoreFig617(const Fig617State& s, workbook::Book& wind, ui::MessageService& messages);

}  // namespace tolvane::coefficients
