// Sheet5: domed roofs, Cp of zones A, B and C by f/D (columns) and hD/D (rows).

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddDomes(WindDataLayout& L) {
  Writer w(L, "Sheet5");
  w.text(1, kColA, "Domed roofs, Cp");
  w.inputs(8, {{"f/D", "=DomeF/DomeD"}, {"hD/D", "=DomehD/DomeD"}});
  // A zone's caption, then its table from the row below; the result nine rows under the caption.
  struct Zone {
    int row;
    const char* caption;
    const char* name;
    KeyedTable table;
  };
  const Zone zones[] = {
      {2,
       "Zone A",
       "DomeZoneA",
       {{0, 0.25, 1.0},
        {0.05, 0.1, 0.2, 0.3, 0.325, 0.4, 0.5},
        {{0.15, 0.22, 0.36, 0.51, 0.547, 0.65, 0.8},
         {-1.4, -1.156, -0.667, -0.178, 0.056, 0.311, 0.8},
         {-1.4, -1.7, -1.567, -1.433, -1.4, -0.457, 0.8}}}},
      {20,
       "Zone B",
       "DomeZoneB",
       {{0, 0.5},
        {0.05, 0.1, 0.25, 0.5},
        {{-0.25, -0.356, -0.672, -1.2}, {-0.5, -0.8, -1.2, -1.5}}}},
      {38, "Zone C", "DomeZoneC", {{0, 0.5}, {0.05, 0.5}, {{0.0, 0.0}, {-0.5, -0.5}}}},
  };
  for (const auto& z : zones) {
    const int out = z.row + 9;
    w.text(z.row, kColB, z.caption);
    w.formula(out, kColG, "=" + TwoWay(w, z.row + 1, z.table, "$B$8", "$B$9", out));
    w.name(z.name, out, kColG);
  }
}

}  // namespace tolvane::data::layout
