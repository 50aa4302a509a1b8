// Sheet3, rows 465 to 865: solid freestanding walls and signs, Cf of cases A, B and C with the
// reductions for openings, clearance and a return corner.

#include <string>
#include <vector>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddSigns(WindDataLayout& L, const WindDataTables& t) {
  Writer w(L, "Sheet3");
  w.text(465, kColA, "Solid freestanding walls and signs, Cf");
  w.inputs(466, {{"B/s", "=AspectRatio"},
                 {"s/h", "=ClearanceRatio"},
                 {"Lr/s", "=DepthRatio"},
                 {"epsilon", "=RatioOfSolidAreaToGrossArea"}});
  // Openings reduce the coefficients of signs that are at least 70 % solid.
  w.formula(474, kColE, "=1-(1-B469)^1.5");
  w.formula(474, kColH, "=IF(AND(B469>=0.7,B469<1),1,0)");

  // Cases A and B: Cf by B/s (columns) and s/h (rows), interpolated both ways.
  const KeyedTable& ab = t.signCaseAB;
  const std::string cf = TwoWay(w, 476, ab, "$B$466", "$B$467", 487);
  w.text(489, kColC, "Cf A & B");
  w.formula(489, kColD, "=" + cf);
  const double bounds[] = {0.05, 0.1, 0.2, 0.5, 1, 2, 4, 5, 10, 20, 30, 45};
  for (int k = 0; k <= 12; ++k) {
    std::string cond;
    if (k == 0)
      cond = "$B$466<=0.05";
    else if (k == 12)
      cond = "$B$466>=45";
    else
      cond = "AND($B$466>" + Num(bounds[k - 1]) + ",$B$466<=" + Num(bounds[k]) + ")";
    w.formula(470 + 18 * k, kColG, "=IF(" + cond + ",$D$489*IF($H$474=1,$E$474,1),0)");
  }

  // Case C: seven regions by distance from the windward edge, Cf by B/s. A return corner
  // reduces the first region from B/s = 5 on; s/h above 0.8 reduces all of them.
  w.formula(710, kColE, "=1.8-B467");
  w.formula(713, kColH, "=IF(HorzDimOfReturnCorner>0,1,0)");
  const KeyedTable& c = t.signCaseC;
  const int nc = static_cast<int>(c.colKeys.size());
  for (int j = 0; j < nc; ++j) w.number(715, kColC + j, c.colKeys[j]);
  const char* regions[] = {"0 to s",   "s to 2s",   "2s to 3s", "3s to 4s",
                           "4s to 5s", "5s to 10s", "> 10s"};
  for (int r = 0; r < 7; ++r) {
    w.text(716 + r, kColB, regions[r]);
    for (int j = 0; j < nc; ++j) {
      const double v = c.values[r][j];
      if (r == 0 && c.colKeys[j] >= 5)
        w.formula(716, kColC + j, "=IF($H$713=1,$G$865*" + Num(v) + "," + Num(v) + ")");
      else
        w.number(716 + r, kColC + j, v);
    }
  }
  Bracket b = WriteBracket(w, 724, kColAA, "$B$466", Range(715, kColC, 715, kColC + nc - 1), true,
                           c.colKeys);
  for (int r = 0; r < 7; ++r) {
    w.formula(706 + 23 * r, kColG,
              "=(" + Interp(b, Range(716 + r, kColC, 716 + r, kColC + nc - 1)) +
                  ")*IF($B$467>0.8,$E$710,1)*IF($H$474=1,$E$474,1)");
  }
  // Return-corner factor by Lr/s.
  const std::vector<double> lr = {0, 0.3, 1.0, 2.0};
  const double f[] = {1.0, 0.9, 0.75, 0.6};
  for (int r = 0; r < 4; ++r) {
    w.number(858 + r, kColB, lr[r]);
    w.number(858 + r, kColC, f[r]);
  }
  Bracket rb = WriteBracket(w, 863, kColAA, "$B$468", Range(858, kColB, 861, kColB), false, lr);
  w.text(865, kColF, "Return corner");
  w.formula(865, kColG, "=" + Interp(rb, Range(858, kColC, 861, kColC)));
}

}  // namespace tolvane::data::layout
