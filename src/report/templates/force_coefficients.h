#pragma once
// The force coefficients Cf of other structures as workbook formulas: solid freestanding walls
// and signs (Fig. 6-20), chimneys, tanks and similar structures (Fig. 6-21), open signs and
// lattice frameworks (Fig. 6-22) and trussed towers (Fig. 6-23). Each function returns an
// expression without the leading "=".

#include <string>

namespace tolvane::report::templates {

// Fig. 6-20, cases A and B: Cf by the band of the aspect ratio B/s in the cell `bs`, read from
// the project data's table of the figure at the sign's clearance ratio s/h.
std::string SolidSignCf(const std::string& bs);

// D √qz with D in ft and qz in psf whatever the report's pressure unit, from the cells `dia`
// and `qz`.
std::string DiameterRootQz(const std::string& dia, const std::string& qz);
// Fig. 6-21 for the cross-section `Table67` (0 to 6, the figure's rows in order) at
// h/D = Height / dia, straight between the figure's columns h/D = 1, 7 and 25 and held at the
// end values outside them (the figure gives nothing beyond). Round sections (3 to 5) take their
// surface's row only where D √qz (`dSqrtQz`) exceeds 2.5; at 2.5 or less every surface takes the
// last row.
std::string ChimneyCf(const std::string& dia, const std::string& dSqrtQz);

// Fig. 6-22 at the solidity ratio of the project data: flat-sided members, or round members
// by D √qz (the diameter named Dia) against 2.5.
std::string OpenSignCf(const std::string& qz);

// Fig. 6-23 at the solidity ratio in the cell `e`: Cf = factor 1 (by the cross-section, square
// 4.0 e² - 5.9 e + 4.0, triangle 3.4 e² - 4.7 e + 3.4) · factor 2 (a square tower with the wind
// along its diagonal 1 + 0.75 e, at most 1.2) · factor 3 (round members 0.51 e² + 0.57, at
// most 1.0). The cross-section, wind direction and member shape are the names CrossSection,
// WindDir and Shape of page 2 (1-based).
std::string TowerCf(const std::string& e);

}  // namespace tolvane::report::templates
