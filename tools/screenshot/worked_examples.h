#pragma once
// The jobs of the user manual's worked examples (resources/manual/manual.html), as the
// program's windows store them in the project data. The screenshot tool shows each window of a
// job with these values (the manual's pictures); the manual test builds the job's report and
// compares it with the values the manual states, so that the manual cannot go stale.

#include "data/named_cells.h"
#include "workbook/book.h"

#include <string>
#include <vector>

namespace tolvane::manual {

struct ExampleInput {
  const char* name;  // named cell of the project data
  double number;
  const char* text = nullptr;  // a text cell (the page headings) instead of a number
};

// A 40 ft office building, MWFRS by Fig. 6-6 (File > New, "MWFRS Figure 6-6"): V = 110 mph,
// exposure C, occupancy category II, enclosed, 100 ft wide (normal to the wind) and 80 ft deep,
// flat roof, no topography, the standard height intervals, G = 0.85.
inline const std::vector<ExampleInput>& OfficeBuildingMwfrs() {
  static const std::vector<ExampleInput> inputs = {
      {"Company", 0, "Example Engineers"},
      {"Project", 0, "Office Building"},
      {"Subject", 0, "MWFRS wind loads, Fig. 6-6"},
      {"Location", 0, "Lakeside"},
      {"Fileno", 0, "EX-66"},
      {"Engineer", 0, "RM"},
      // Design Equation: MWFRS, rigid building of all heights, Fig. 6-6 (the New preset).
      {"System", 0},
      {"Structure", 1},
      {"Figure", 1},
      {"GustType", 0},
      // Wind Data.
      {"WindSpeed", 110},
      {"Exposure", 2},  // C
      {"Category", 1},  // II: I = 1.00
      {"Kd", 1},        // the directionality factor is included: Kd = 0.85
      {"MeanSeaLevel", 0},
      // Building or Structure.
      {"Height", 40},
      {"Width", 100},
      {"Depth", 80},
      // Topography: none.
      {"HillType", 4},
      // Fig. 6-6: L/B = 80/100, flat roof, h/L = 40/80, roof area 100 x 80.
      {"Figure63LB", 0.8},
      {"Figure63WinAng", 0},
      {"Figure63LeeAng", 0},
      {"Figure63HL", 0.5},
      {"Figure63Area", 8000},
      {"Fig63UseQi", 0},
      // Internal pressure: enclosed building, Ri = 1.0.
      {"Table64", 2},
      {"B148", 0},
      // Height intervals: the standard levels of Table 6-3, highest band first.
      {"Interval", 0},
      {"Order", 0},
      // psf, lbs, lb-ft; the 10 psf minimum design pressure on.
      {"Pressure", 0},
      {"Force", 0},
      {"Moment", 0},
      {"UseMinWindPressure", 1},
  };
  return inputs;
}

// The components and cladding of the same building (File > New, "CLADDING Figure 6-11"): the
// flat roof (0 degrees, Fig. 6-11B) with roof elements of 20 sq ft in zones 1 to 3, wall panels
// of 50 sq ft in zones 4 and 5 (Fig. 6-11A), no parapet, enclosed.
inline const std::vector<ExampleInput>& OfficeBuildingCladding() {
  static const std::vector<ExampleInput> inputs = {
      {"Company", 0, "Example Engineers"},
      {"Project", 0, "Office Building"},
      {"Subject", 0, "Components and cladding, Fig. 6-11"},
      {"Location", 0, "Lakeside"},
      {"Fileno", 0, "EX-611"},
      {"Engineer", 0, "RM"},
      // Design Equation: components and cladding, h <= 60 ft, Fig. 6-11 (the New preset); the
      // gust factor is part of GCp.
      {"System", 1},
      {"Structure", 0},
      {"Figure", 3},
      {"GustType", 3},
      // Wind data, building and topography as in the MWFRS job.
      {"WindSpeed", 110},
      {"Exposure", 2},
      {"Category", 1},
      {"Kd", 1},
      {"MeanSeaLevel", 0},
      {"Height", 40},
      {"Width", 100},
      {"Depth", 80},
      {"HillType", 4},
      // Fig. 6-11: gabled roof type at 0 degrees, effective wind areas, no parapet.
      {"Figure65BAngle", 0},
      {"Figure65BZone1", 20},
      {"Figure65BZone2", 20},
      {"Figure65BZone3", 20},
      {"Figure65AZone4", 50},
      {"Figure65AZone5", 50},
      {"HasParapet", 0},
      {"Fig611Note5Applies", 0},
      // Enclosed, Ri = 1.0.
      {"Table64", 2},
      {"B148", 0},
      {"Pressure", 0},
      {"Force", 0},
      {"Moment", 0},
      {"UseMinWindPressure", 1},
  };
  return inputs;
}

// Writes a job's inputs into the project data as the dialogs store them.
inline void ApplyExampleInputs(workbook::Book& wind, const std::vector<ExampleInput>& inputs,
                               data::ErrorSink& errors) {
  for (const ExampleInput& input : inputs) {
    if (input.text)
      data::SetNamedText(wind, input.name, input.text, errors);
    else
      data::SetNamedSingle(wind, input.name, static_cast<float>(input.number), errors);
  }
}

}  // namespace tolvane::manual
