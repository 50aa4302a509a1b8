#pragma once
// The places of the simplified procedure's report page that the builder addresses by row. The
// page itself is written by templates::SimplifiedPages (simplified.cpp).

namespace tolvane::report {

// Rows of the load-case-2 block of the MWFRS page (named `Zone2`); the builder hides them when
// the roof angle is 25 degrees or less, where Fig. 6-2 gives no load case 2.
inline constexpr int kSimplifiedLoadCase2FirstRow = 45;
inline constexpr int kSimplifiedLoadCase2LastRow = 59;

// Rows of the minimum load case of the MWFRS page (zones A to D at the minimum pressure, E to H
// at 0); the builder hides them when the minimum design pressure is off.
inline constexpr int kSimplifiedMinimumFirstRow = 61;
inline constexpr int kSimplifiedMinimumLastRow = 74;

}  // namespace tolvane::report
