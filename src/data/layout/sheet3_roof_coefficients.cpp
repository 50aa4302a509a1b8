// Sheet3, rows 61 to 134: external pressure coefficients of roofs of buildings of all heights
// (Fig. 6-6) and GCpf of low-rise buildings (Fig. 6-10).

#include <string>
#include <vector>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddFig66(WindDataLayout& L) {
  Writer w(L, "Sheet3");
  w.text(61, kColA, "External pressure coefficients, Cp, buildings of all heights");
  w.inputs(63, {{"Windward angle", "=Figure63WinAng"},
                {"Leeward angle", "=Figure63LeeAng"},
                {"Roof area", "=Figure63Area"},
                {"h/L", "=Figure63HL"}});

  // One area reduction for every coefficient the footnote marks: 1.0 up to 100 sq ft, 0.9 at
  // 250 sq ft, 0.8 from 1000 sq ft, linear in area between.
  w.text(108, kColE, "Area reduction");
  w.formula(
      108, kColF,
      "=IF(B65<=100,1,IF(B65<=250,1-0.1*(B65-100)/150,IF(B65<1000,0.9-0.1*(B65-250)/750,0.8)))");
  w.name("Figure63Reduction", 108, kColF);

  // A roof coefficient by roof angle (the cell `angle`) and h/L: the caption, the table from the
  // row below it, the result in column E of `outRow`.
  const auto roof = [&w](int captionRow, const char* caption, const KeyedTable& table,
                         const char* angle, int workRow, int outRow, const char* name,
                         const std::vector<std::vector<std::string>>* formulas = nullptr) {
    w.text(captionRow, kColB, caption);
    const std::string e = TwoWay(w, captionRow + 1, table, angle, "$B$66", workRow, formulas);
    w.formula(outRow, kColE, "=" + e);
    w.name(name, outRow, kColE);
  };

  const std::vector<double> hl = {0, 0.25, 0.5, 1.0, 1000};
  const std::vector<double> angles = {10, 15, 20, 25, 30, 35, 45, 60, 80, 90};
  // Windward roof, wind normal to ridge. From 60 degrees the coefficient is 0.01 * angle, which
  // the 60, 80 and 90 columns give by linear interpolation.
  const std::vector<std::vector<double>> first = {
      {-0.7, -0.5, -0.3, -0.2, -0.2, 0.0, 0.0, 0.0, 0.0, 0.0},
      {-0.7, -0.5, -0.3, -0.2, -0.2, 0.0, 0.0, 0.0, 0.0, 0.0},
      {-0.9, -0.7, -0.4, -0.3, -0.2, -0.2, 0.0, 0.0, 0.0, 0.0},
      {-1.3, -1.0, -0.7, -0.5, -0.3, -0.2, 0.0, 0.0, 0.0, 0.0},
      {-1.3, -1.0, -0.7, -0.5, -0.3, -0.2, 0.0, 0.0, 0.0, 0.0}};
  const std::vector<std::vector<double>> second = {
      {-0.18, 0.0, 0.2, 0.3, 0.3, 0.4, 0.4, 0.6, 0.8, 0.9},
      {-0.18, 0.0, 0.2, 0.3, 0.3, 0.4, 0.4, 0.6, 0.8, 0.9},
      {-0.18, -0.18, 0.0, 0.2, 0.2, 0.3, 0.4, 0.6, 0.8, 0.9},
      {-0.18, -0.18, -0.18, 0.0, 0.2, 0.2, 0.3, 0.6, 0.8, 0.9},
      {-0.18, -0.18, -0.18, 0.0, 0.2, 0.2, 0.3, 0.6, 0.8, 0.9}};
  std::vector<std::vector<std::string>> firstFormulas(5, std::vector<std::string>(10));
  firstFormulas[3][0] = "=-1.3*$F$108";  // C72
  firstFormulas[4][0] = "=-1.3*$F$108";  // C73
  roof(67, "Windward roof, first value", {hl, angles, first}, "$B$63", 77, 78, "Cp_Figure63WNR1",
       &firstFormulas);
  roof(79, "Windward roof, second value", {hl, angles, second}, "$B$63", 89, 90, "Cp_Figure63WNR2");

  const std::vector<double> leeAngles = {10, 15, 20, 90};
  const std::vector<std::vector<double>> lee = {{-0.3, -0.5, -0.6, -0.6},
                                                {-0.3, -0.5, -0.6, -0.6},
                                                {-0.5, -0.5, -0.6, -0.6},
                                                {-0.7, -0.6, -0.6, -0.6},
                                                {-0.7, -0.6, -0.6, -0.6}};
  roof(92, "Leeward roof", {hl, leeAngles, lee}, "$B$64", 103, 105, "Cp_Figure63LNR");

  // Wind parallel to ridge (and normal to ridge below 10 degrees), by distance from the
  // windward edge: 0 to h/2, h/2 to h, h to 2h, beyond 2h.
  w.text(110, kColB, "Parallel to ridge");
  w.text(111, kColC, "0 to h/2");
  w.text(111, kColD, "h/2 to h");
  w.text(111, kColE, "h to 2h");
  w.text(111, kColF, "> 2h");
  const std::vector<double> phl = {0, 0.5, 1.0, 1000};
  const double par[2][4] = {{-0.9, -0.9, -0.5, -0.3}, {-1.3, -0.7, -0.7, -0.7}};
  for (int r = 0; r < 4; ++r) {
    w.number(112 + r, kColB, phl[r]);
    for (int c = 0; c < 4; ++c) {
      if (r >= 2 && c == 0)
        w.formula(112 + r, kColC, "=-1.3*$F$108");
      else
        w.number(112 + r, kColC + c, par[r >= 2][c]);
    }
  }
  Bracket b = WriteBracket(w, 117, kColAA, "$B$66", Range(112, kColB, 115, kColB), false, phl);
  for (int c = 0; c < 4; ++c) {
    w.formula(119, kColC + c, "=" + Interp(b, Range(112, kColC + c, 115, kColC + c)));
    w.name("Cp_Figure63PR" + std::to_string(c + 1), 119, kColC + c);
  }
}

void AddFig610(WindDataLayout& L) {
  Writer w(L, "Sheet3");
  w.text(121, kColA, "Low-rise buildings, GCpf");
  const char* zones[] = {"1", "2", "3", "4", "1E", "2E", "3E", "4E"};
  for (int c = 0; c < 8; ++c) w.text(123, kColC + c, zones[c]);
  const std::vector<double> angles = {0, 5, 20, 30, 45, 90};
  const double v[6][8] = {{0.40, -0.69, -0.37, -0.29, 0.61, -1.07, -0.53, -0.43},
                          {0.40, -0.69, -0.37, -0.29, 0.61, -1.07, -0.53, -0.43},
                          {0.53, -0.69, -0.48, -0.43, 0.80, -1.07, -0.69, -0.64},
                          {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48},
                          {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48},
                          {0.56, 0.56, -0.37, -0.37, 0.69, 0.69, -0.48, -0.48}};
  for (int r = 0; r < 6; ++r) {
    w.number(124 + r, kColB, angles[r]);
    for (int c = 0; c < 8; ++c) w.number(124 + r, kColC + c, v[r][c]);
  }
  w.text(134, kColA, "Roof angle");
  w.formula(134, kColB, "=Figure64Angle");
  Bracket b = WriteBracket(w, 132, kColAA, "$B$134", Range(124, kColB, 129, kColB), false, angles);
  for (int c = 0; c < 8; ++c)
    w.formula(134, kColC + c, "=" + Interp(b, Range(124, kColC + c, 129, kColC + c)));
  w.name("GCpf_Figure64", 134, kColC, 134, kColJ);
}

}  // namespace tolvane::data::layout
