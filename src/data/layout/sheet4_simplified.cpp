// Sheet4: the simplified procedure: ps30 by roof angle and wind speed, the adjustment factor for
// height and exposure, and pnet30 of components and cladding by effective area and wind speed.

#include <string>
#include <vector>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

namespace {

const std::vector<double> kSpeeds = {85, 90, 100, 110, 120, 130, 140, 150, 170};

}  // namespace

void AddSimplified(WindDataLayout& L, const WindDataTables& t) {
  Writer w(L, "Sheet4");
  w.text(1, kColA, "Simplified procedure");
  w.inputs(2, {{"Roof angle", "=SimplifiedAngle"},
               {"Roof angle used", "=MAX(5,MIN(30,B2))"},
               {"Wind speed", "=WindSpeed"}});
  std::vector<std::string> ids;
  for (const char* lc : {"LC1", "LC2"})
    for (const char* zone : {"A", "B", "C", "D", "E", "F", "G", "H", "Eoh", "Goh"})
      ids.push_back(std::string(zone) + "/" + lc);
  for (size_t k = 0; k < ids.size(); ++k) {
    const int row = 20 + 20 * static_cast<int>(k);
    const bool lc2 = ids[k].find("LC2") != std::string::npos;
    const KeyedTable& table = TableFor(t.ps30, ids[k]);
    w.text(row - 9, kColB, "ps30 " + ids[k]);
    const std::string e = TwoWay(w, row - 8, table, "$B$4", "$B$3", row);
    if (lc2)
      w.formula(row, kColG, "=IF(AND($B$3>=25,$B$3<=45)," + e + ",\"-\")");
    else
      w.formula(row, kColG, "=" + e);
    const std::string zone = ids[k].substr(0, ids[k].find('/'));
    std::string name;
    if (zone == "Eoh" || zone == "Goh")
      name = "Ps30" + zone + (lc2 ? "LC2" : "");
    else
      name = std::string(lc2 && zone == "E" ? "PS30" : "Ps30") + "Zone" +
             std::to_string(zone[0] - 'A' + 1) + (lc2 ? "LC2" : "LC1");
    w.name(name, row, kColG);
  }

  // Adjustment factor for height and exposure.
  w.text(410, kColA, "Height");
  w.text(410, kColB, "B");
  w.text(410, kColC, "C");
  w.text(410, kColD, "D");
  const std::vector<double> h = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  const double lam[3][10] = {{1.00, 1.00, 1.00, 1.00, 1.05, 1.09, 1.12, 1.16, 1.19, 1.22},
                             {1.21, 1.29, 1.35, 1.40, 1.45, 1.49, 1.53, 1.56, 1.59, 1.62},
                             {1.47, 1.55, 1.61, 1.66, 1.70, 1.74, 1.78, 1.81, 1.84, 1.87}};
  for (int r = 0; r < 10; ++r) {
    w.number(412 + r, kColA, h[r]);
    for (int c = 0; c < 3; ++c) w.number(412 + r, kColB + c, lam[c][r]);
  }
  Bracket b = WriteBracket(w, 423, kColE, "Height", Range(412, kColA, 421, kColA), false, h);
  for (int c = 0; c < 3; ++c)
    w.formula(425, kColB + c, "=" + Interp(b, Range(412, kColB + c, 421, kColB + c)));
  w.formula(425, kColG, "=CHOOSE(Exposure+1,0,B425,C425,D425)");
  w.name("AdjFact", 425, kColG);

  // Components and cladding, pnet30 by effective area and wind speed.
  struct Net {
    int row;
    const char* id;
    const char* area;
    const char* name;
  };
  const Net net[] = {{442, "roof/0-7/1/+", "Zone1Area", nullptr},
                     {462, "roof/0-7/1/-", "Zone1Area", nullptr},
                     {482, "roof/0-7/2/+", "Zone2Area", nullptr},
                     {502, "roof/0-7/2/-", "Zone2Area", nullptr},
                     {522, "roof/0-7/3/+", "Zone3Area", nullptr},
                     {542, "roof/0-7/3/-", "Zone3Area", nullptr},
                     {562, "roof/7-27/1/+", "Zone1Area", nullptr},
                     {581, "roof/7-27/1/-", "Zone1Area", nullptr},
                     {601, "roof/7-27/2/+", "Zone2Area", nullptr},
                     {621, "roof/7-27/2/-", "Zone2Area", nullptr},
                     {641, "roof/7-27/3/+", "Zone3Area", nullptr},
                     {662, "roof/7-27/3/-", "Zone3Area", nullptr},
                     {682, "roof/27-45/1/+", "Zone1Area", nullptr},
                     {702, "roof/27-45/1/-", "Zone1Area", nullptr},
                     {722, "roof/27-45/2/+", "Zone2Area", nullptr},
                     {742, "roof/27-45/2/-", "Zone2Area", nullptr},
                     {762, "roof/27-45/3/+", "Zone3Area", nullptr},
                     {782, "roof/27-45/3/-", "Zone3Area", nullptr},
                     {803, "wall/4/+", "Zone4Area", nullptr},
                     {824, "wall/4/-", "Zone4Area", nullptr},
                     {845, "wall/5/+", "Zone5Area", nullptr},
                     {866, "wall/5/-", "Zone5Area", nullptr},
                     {887, "overhang/0-7/2", "Zone2Area", "pnet30Zone2oh"},
                     {908, "overhang/0-7/3", "Zone3Area", "pnet30Zone3oh"},
                     {929, "overhang/7-27/2", "Zone2Area", "pnet30Zone2oh2"},
                     {950, "overhang/7-27/3", "Zone3Area", "pnet30Zone3oh2"},
                     {972, "overhang/27-45/2", "Zone2Area", "pnet30Zone2oh3"},
                     {993, "overhang/27-45/3", "Zone3Area", "pnet30Zone3oh3"}};
  for (const auto& n : net) {
    const std::string id = n.id;
    const KeyedTable& table = TableFor(t.pnet30, id);
    w.text(n.row - 8, kColB, std::string("pnet30 ") + n.id);
    const std::string e = TwoWay(w, n.row - 7, table, "$B$4", n.area, n.row);
    w.formula(n.row, kColG, "=" + e);
    if (n.name) w.name(n.name, n.row, kColG);
  }
}

}  // namespace tolvane::data::layout
