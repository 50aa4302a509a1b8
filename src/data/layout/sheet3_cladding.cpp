// Sheet3, rows 137 to 898: components and cladding, GCp by effective area, for walls and for
// gabled, hipped, multispan, monoslope and sawtooth roofs, and for buildings with h > 60 ft. Each
// block tabulates the figure's curves at their break points and interpolates in log(area); where
// the curve depends on the roof angle, output cells pick the curve of the angle's range.
//
// Curve ids: figure/zone/sign, e.g. "6-11B/2/-" (negative GCp of zone 2), "6-11B/1/oh" (overhang),
// "6-13/10-30/1/+" (an angle range of the figure), "6-15/3/-BCD" (a part of the zone).

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

namespace {

// A components-and-cladding block: the curves of `columns` tabulated at the union of their
// break points (keys in `keyCol`, rows just above the output row) and interpolated in log(area)
// on the output row.
struct CurveColumn {
  int col;
  std::string id;
};

void CladdingBlock(WindDataLayout& L, const WindDataTables& tables, int outRow,
                   const std::string& areaName, const std::vector<CurveColumn>& columns,
                   int keyCol = kColB, int workCol = kColAA) {
  Writer w(L, "Sheet3");
  std::set<double> keySet = {1.0};
  std::map<std::string, AreaCurve> curves;
  for (const auto& c : columns) {
    const auto it = tables.cladding.find(c.id);
    if (it == tables.cladding.end())
      throw std::logic_error("the data book reads no cladding curve " + c.id);
    curves[c.id] = it->second;
    for (const auto& p : curves[c.id].points) keySet.insert(p.first);
  }
  std::vector<double> keys(keySet.begin(), keySet.end());
  if (keys.size() < 2) keys.push_back(1000.0);
  if (keys.size() > 9)
    throw std::runtime_error("too many break points near row " + std::to_string(outRow));
  const int first = outRow - 1 - static_cast<int>(keys.size());
  for (size_t r = 0; r < keys.size(); ++r) {
    w.number(first + static_cast<int>(r), keyCol, keys[r]);
    for (const auto& c : columns)
      w.number(first + static_cast<int>(r), c.col, curves.at(c.id).at(keys[r]));
  }
  const int last = outRow - 2;
  Bracket b = WriteBracket(w, outRow, workCol, areaName, Range(first, keyCol, last, keyCol), false,
                           keys, true);
  for (const auto& c : columns)
    w.formula(outRow, c.col, "=" + Interp(b, Range(first, c.col, last, c.col)));
}

// The curves of `figures` for one zone in adjacent columns from `col` on, a column a sign:
// "6-11B" for zone 2 from C gives "6-11B/2/+" in C and "6-11B/2/-" in D.
std::vector<CurveColumn> Curves(const std::string& zone, int col,
                                std::initializer_list<const char*> figures,
                                std::initializer_list<const char*> signs = {"+", "-"}) {
  std::vector<CurveColumn> out;
  for (const char* figure : figures)
    for (const char* sign : signs)
      out.push_back({col++, std::string(figure) + "/" + zone + "/" + sign});
  return out;
}

// Walls, zones 4 and 5 (output rows row4 and row5): the positive and negative curves of `figure`.
void WallZones(WindDataLayout& L, const WindDataTables& t, int row4, int row5,
               const std::string& areaPrefix, const char* figure) {
  for (int zone : {4, 5}) {
    const std::string z = std::to_string(zone);
    CladdingBlock(L, t, zone == 4 ? row4 : row5, areaPrefix + z, Curves(z, kColC, {figure}));
  }
}

// Output columns that depend on the roof angle show the angle (the named cell `angle`) in the
// cell above them.
void AngleAbove(Writer& w, int row, std::initializer_list<int> cols, const std::string& angle) {
  for (int c : cols) w.formula(row - 1, c, "=" + angle);
}

// An angle range ("<=7") and the column of its coefficient on the output row.
struct UpTo {
  const char* bound;
  int col;
};

// The output cell takes the coefficient of the first range the angle above it falls in, else
// that of column `otherwise`: "=IF(J172<=7,C173,IF(J172<=27,E173,G173))".
void PickByAngle(Writer& w, int row, int col, std::initializer_list<UpTo> ranges, int otherwise) {
  const std::string angle = CellRef(row - 1, col);
  std::string f = "=";
  for (const auto& r : ranges) f += "IF(" + angle + r.bound + "," + CellRef(row, r.col) + ",";
  f += CellRef(row, otherwise) + std::string(ranges.size(), ')');
  w.formula(row, col, f);
}

}  // namespace

void AddCladding(WindDataLayout& L, const WindDataTables& t) {
  Writer w(L, "Sheet3");
  w.text(137, kColA, "Components and cladding, GCp by effective area");
  WallZones(L, t, 147, 159, "Figure65AZone", "6-11A");
  // Gabled and hipped roofs: 0 to 7, 7 to 27, 27 to 45 degrees.
  CladdingBlock(L, t, 173, "Figure65BZone1",
                {{kColC, "6-11B/1/+"},
                 {kColD, "6-11B/1/-"},
                 {kColE, "6-11C/1/+"},
                 {kColF, "6-11C/1/-"},
                 {kColG, "6-11D/1/+"},
                 {kColH, "6-11D/1/-"},
                 {kColN, "6-11B/1/oh"}});
  AngleAbove(w, 173, {kColJ, kColK}, "Figure65BAngle");
  PickByAngle(w, 173, kColJ, {{"<=7", kColC}, {"<=27", kColE}}, kColG);
  PickByAngle(w, 173, kColK, {{"<=7", kColD}, {"<=27", kColF}}, kColH);
  w.formula(173, kColP, "=Figure65BAngle");
  w.formula(174, kColP, "=IF(P173<=10,N173,0)");
  for (int zone : {2, 3}) {
    const int row = zone == 2 ? 185 : 197;
    const std::string z = std::to_string(zone);
    CladdingBlock(L, t, row, "Figure65BZone" + z,
                  Curves(z, kColC, {"6-11B", "6-11C", "6-11D"}, {"+", "-", "oh"}));
    AngleAbove(w, row, {kColM, kColN, kColO}, "Figure65BAngle");
    PickByAngle(w, row, kColM, {{"<=7", kColC}, {"<=27", kColF}}, kColI);
    PickByAngle(w, row, kColO, {{"<=7", kColE}, {"<=27", kColH}}, kColK);
    if (zone == 2) {
      PickByAngle(w, row, kColN, {{"<=7", kColD}, {"<=27", kColG}}, kColJ);
    } else {
      // With a parapet of 3 ft or more on a roof of 7 degrees or less, zone 3 takes the zone 2
      // value at zone 3's area.
      w.formula(192, kColM, "=HasParapet");
      w.formula(193, kColM, "=ParapetHeight");
      w.formula(197, kColN,
                "=IF(AND(M192=1,M193>=3,N196<=7),U185,IF(N196<=7,D197,IF(N196<=27,G197,J197)))");
    }
  }
  CladdingBlock(L, t, 185, "Figure65BZone3", {{kColU, "6-11B/2/-"}}, kColS, kColAE);
  w.text(185, kColT, "zone 2 at zone 3 area");

  // Multispan gabled roofs.
  for (int zone = 1; zone <= 3; ++zone) {
    const int row = 212 + 12 * (zone - 1);
    const std::string z = std::to_string(zone);
    CladdingBlock(L, t, row, "Figure66Zone" + z,
                  Curves(z, kColC, {"6-11B", "6-11C", "6-13/10-30", "6-13/30-45"}));
    AngleAbove(w, row, {kColL, kColM}, "Figure66Angle");
    PickByAngle(w, row, kColL, {{"<=7", kColC}, {"<=10", kColE}, {"<=30", kColG}}, kColI);
    PickByAngle(w, row, kColM, {{"<=7", kColD}, {"<=10", kColF}, {"<=30", kColH}}, kColJ);
  }
  // Monoslope roofs.
  const int monoRows[] = {251, 263, 276};
  for (int zone = 1; zone <= 3; ++zone) {
    const int row = monoRows[zone - 1];
    const std::string z = std::to_string(zone);
    CladdingBlock(L, t, row, "Figure67AZone" + z, Curves(z, kColC, {"6-11B", "6-14A", "6-14B"}));
    AngleAbove(w, row, {kColJ, kColK}, "Figure67AAngle");
    PickByAngle(w, row, kColJ, {{"<3", kColC}, {"<=10", kColE}}, kColG);
    PickByAngle(w, row, kColK, {{"<=3", kColD}, {"<=10", kColF}}, kColH);
  }
  CladdingBlock(L, t, 288, "Figure67AZ2p", {{kColC, "6-14A/2'/-"}, {kColM, "6-14A/2'/+"}});
  CladdingBlock(L, t, 288, "Figure67AZ3p", {{kColG, "6-14A/3'/-"}, {kColT, "6-14A/3'/+"}}, kColR,
                kColAE);
  // Sawtooth roofs.
  for (int zone = 1; zone <= 2; ++zone) {
    const int row = zone == 1 ? 302 : 314;
    const std::string z = std::to_string(zone);
    CladdingBlock(L, t, row, "Figure67BZone" + z, Curves(z, kColC, {"6-11B", "6-11C", "6-15"}));
    AngleAbove(w, row, {kColJ, kColK}, "Figure67BAngle");
    PickByAngle(w, row, kColJ, {{"<=7", kColC}, {"<=10", kColE}}, kColG);
    PickByAngle(w, row, kColK, {{"<=7", kColD}, {"<=10", kColF}}, kColH);
  }
  CladdingBlock(L, t, 327, "Figure67BZone3",
                {{kColC, "6-11B/3/+"},
                 {kColD, "6-11B/3/-"},
                 {kColE, "6-11C/3/+"},
                 {kColF, "6-11C/3/-"},
                 {kColG, "6-15/3/+"},
                 {kColH, "6-15/3/-BCD"},
                 {kColI, "6-15/3/-A"}});
  AngleAbove(w, 327, {kColK, kColL, kColM}, "Figure67BAngle");
  PickByAngle(w, 327, kColK, {{"<=7", kColC}, {"<=10", kColE}}, kColG);
  PickByAngle(w, 327, kColL, {{"<=7", kColD}, {"<=10", kColF}}, kColH);
  PickByAngle(w, 327, kColM, {{"<=7", kColD}, {"<=10", kColF}}, kColI);
  // Buildings with h > 60 ft: walls, then roofs (the roof below 10 degrees has suction only;
  // steeper roofs take the gabled-roof coefficients).
  WallZones(L, t, 341, 353, "Figure68Zone", "6-17");
  for (int zone = 1; zone <= 3; ++zone) {
    const int row = 367 + 12 * (zone - 1);
    const std::string z = std::to_string(zone), r = std::to_string(row),
                      a = std::to_string(row - 1);
    CladdingBlock(L, t, row, "Figure68Zone" + z,
                  {{kColC, "6-17/" + z + "/-"},
                   {kColD, "6-11C/" + z + "/+"},
                   {kColE, "6-11C/" + z + "/-"},
                   {kColF, "6-11D/" + z + "/+"},
                   {kColG, "6-11D/" + z + "/-"}});
    AngleAbove(w, row, {kColI, kColJ}, "Figure68Angle");
    w.formula(row, kColI, "=IF(I" + a + "<=10,\" \",IF(I" + a + "<=27,D" + r + ",F" + r + "))");
    PickByAngle(w, row, kColJ, {{"<=10", kColC}, {"<=27", kColE}}, kColG);
  }
  // With the parapet relief (a parapet of 3 ft or more on a roof of 10 degrees or less), zone 3
  // reads zone 2's curve at zone 3's own effective area, not zone 2's value at zone 2's area.
  CladdingBlock(L, t, 379, "Figure68Zone3", {{kColU, "6-17/2/-"}}, kColS, kColAE);
  w.text(379, kColT, "zone 2 at zone 3 area");
  // Walls at the areas kept for the gabled-roof Note 5.
  CladdingBlock(L, t, 886, "Fig611BZone4", {{kColC, "6-11A/4/+"}});
  CladdingBlock(L, t, 898, "Fig611BZone5", {{kColC, "6-11A/5/+"}});
}

}  // namespace tolvane::data::layout
