// Sheet7: free roofs, net pressure coefficients CN: monoslope, pitched and troughed roofs for the
// main system, constants by distance from the windward edge, and components and cladding.

#include <string>
#include <vector>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

namespace {

const char* kRatioOk = "AND(Height/Width>=0.25,Height/Width<=1)";

// A free-roof block on Sheet7: angle in E, interpolated pair in C and D, table below from row
// outRow + 2 (keys B, values C and D), working cells J..M. Returns nothing; the caller writes G/H.
void FreeRoofBlock(Writer& w, int outRow, const KeyedTable& t) {
  const int n = static_cast<int>(t.rowKeys.size());
  w.formula(outRow, kColE, "=Table66Angle");
  for (int r = 0; r < n; ++r) {
    w.number(outRow + 2 + r, kColB, t.rowKeys[r]);
    w.number(outRow + 2 + r, kColC, t.values[r][0]);
    w.number(outRow + 2 + r, kColD, t.values[r][1]);
  }
  const int last = outRow + 1 + n;
  Bracket b = WriteBracket(w, outRow, kColJ, CellRef(outRow, kColE),
                           Range(outRow + 2, kColB, last, kColB), false, t.rowKeys);
  w.formula(outRow, kColC, "=" + Interp(b, Range(outRow + 2, kColC, last, kColC)));
  w.formula(outRow, kColD, "=" + Interp(b, Range(outRow + 2, kColD, last, kColD)));
}

// The block's results in G and H: the values of columns C and D, or #N/A where the roof's
// h/L lies outside 0.25 to 1.
void RatioCheckedPair(Writer& w, int row, const std::string& c, const std::string& d) {
  w.formula(row, kColG, std::string("=IF(") + kRatioOk + "," + c + ",#N/A)");
  w.formula(row, kColH, std::string("=IF(") + kRatioOk + "," + d + ",#N/A)");
}

// A main-system block below its id: below 7.5 degrees it takes the values of row `flatRow`.
void MainSystemBlock(Writer& w, const WindDataTables& t, int row, const char* id, int flatRow) {
  w.text(row - 1, kColB, id);
  FreeRoofBlock(w, row, TableFor(t.freeRoofMwfrs, id));
  const std::string r = std::to_string(row), flat = std::to_string(flatRow);
  RatioCheckedPair(w, row, "IF(E" + r + "<7.5,C" + flat + ",C" + r + ")",
                   "IF(E" + r + "<7.5,D" + flat + ",D" + r + ")");
}

}  // namespace

void AddFreeRoofs(WindDataLayout& L, const WindDataTables& t) {
  Writer w(L, "Sheet7");
  w.text(1, kColA, "Free roofs, net pressure coefficients CN");
  // Monoslope roofs below 7.5 degrees take their own table's first row (0 degrees).
  struct Mono {
    int row;
    const char* id;
  };
  const Mono mono[] = {{7, "6-18A/A/0/clear"},     {26, "6-18A/A/0/obstructed"},
                       {45, "6-18A/A/180/clear"},  {64, "6-18A/A/180/obstructed"},
                       {84, "6-18A/B/0/clear"},    {103, "6-18A/B/0/obstructed"},
                       {122, "6-18A/B/180/clear"}, {141, "6-18A/B/180/obstructed"}};
  for (const auto& m : mono) MainSystemBlock(w, t, m.row, m.id, m.row + 2);
  // Pitched and troughed roofs below 7.5 degrees take the monoslope values at 0 degrees wind
  // direction (same load case and flow).
  struct Shaped {
    int row;
    const char* id;
    int monoRow;
  };
  const Shaped shaped[] = {{163, "6-18B/A/clear", 7},  {182, "6-18B/A/obstructed", 26},
                           {201, "6-18B/B/clear", 84}, {220, "6-18B/B/obstructed", 103},
                           {242, "6-18C/A/clear", 7},  {261, "6-18C/A/obstructed", 26},
                           {280, "6-18C/B/clear", 84}, {299, "6-18C/B/obstructed", 103}};
  for (const auto& s : shaped) MainSystemBlock(w, t, s.row, s.id, s.monoRow);
  // Free roofs of all shapes: constants by distance from the windward edge.
  w.text(316, kColA, "Free roofs of all shapes");
  w.text(317, kColC, "<= h");
  w.text(317, kColD, ">h, <=2h");
  w.text(317, kColE, ">2h");
  const char* cases[] = {"Load case A, clear", "Load case A, obstructed", "Load case B, clear",
                         "Load case B, obstructed"};
  const double d[4][3] = {{-0.8, -0.6, -0.3}, {-1.2, -0.9, -0.6}, {0.8, 0.5, 0.3}, {0.5, 0.5, 0.3}};
  for (int r = 0; r < 4; ++r) {
    w.text(318 + r, kColB, cases[r]);
    for (int c = 0; c < 3; ++c) w.number(318 + r, kColC + c, d[r][c]);
  }
  // Components and cladding: per shape, zone 1 to 3, area range 1 to 3, clear then obstructed.
  const char* shapes[] = {"6-19A", "6-19B", "6-19C"};
  for (int s = 0; s < 3; ++s) {
    for (int i = 0; i < 18; ++i) {
      const int row = 344 + 308 * s + 17 * i;
      const std::string id = std::string(shapes[s]) + "/" + std::to_string(i / 6 + 1) + "/" +
                             std::to_string((i % 6) / 2 + 1) + "/" +
                             (i % 2 ? "obstructed" : "clear");
      w.text(row - 1, kColB, id);
      FreeRoofBlock(w, row, TableFor(t.freeRoofCandC, id));
      const std::string r = std::to_string(row);
      RatioCheckedPair(w, row, "C" + r, "D" + r);
    }
  }
}

}  // namespace tolvane::data::layout
