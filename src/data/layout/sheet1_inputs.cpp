// Sheet1: the project's inputs, a row each from winddata/sheet1.csv (caption in A, value in B,
// the names of both), and the drop-down lists linked to column B.

#include <sstream>
#include <stdexcept>

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddSheet1(WindDataLayout& L) {
  Writer w(L, "Sheet1");
  const auto rows = ReadCsv("winddata/sheet1.csv");
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& f = rows[i];
    if (f.size() != 6)
      throw std::runtime_error("winddata-sheet1.csv: bad line " + std::to_string(i + 1));
    // The row is parsed as a number and truncated toward zero by the cast, so "12.7" writes row
    // 12.
    const int row = static_cast<int>(ParseNumber(f[0], "winddata-sheet1.csv"));
    if (!f[1].empty()) w.text(row, kColA, f[1]);
    if (!f[2].empty()) w.name(f[2], row, kColA);
    // Several names can point at one cell: "A|B" names the same B cell A and B.
    if (!f[3].empty()) {
      std::stringstream names(f[3]);
      std::string n;
      while (std::getline(names, n, '|')) w.name(n, row, kColB);
    }
    // An empty kind leaves B without content, while the caption and names above still apply.
    const std::string& kind = f[4];
    if (kind == "n")
      w.number(row, kColB, ParseNumber(f[5], "winddata-sheet1.csv"));
    else if (kind == "t")
      w.text(row, kColB, f[5]);
    else if (kind == "f")
      w.formula(row, kColB, f[5]);
    else if (!kind.empty())
      throw std::runtime_error("winddata-sheet1.csv: bad kind " + kind);
  }
}

// Each entry gives a list name, the Sheet1 row it links to, and its items in one ';'-separated
// string. The items keep the order of that string, so "0 - A;1 - B" yields item 0 "0 - A" and item
// 1 "1 - B".
void AddDropDowns(WindDataLayout& L) {
  struct D {
    const char* name;
    int row;
    const char* items;
  };
  const D list[] = {
      {"oSystem", 11, "0 - Main wind-force resisting system;1 - Components and claddings"},
      {"oStructure", 12,
       "0 - Low-rise buildings;1 - Buildings of all heights;2 - Open buildings and other "
       "structures;3 - Buildings;4 - Other Structures"},
      {"oCategory", 15,
       "0 - Category I;1 - Category II;2 - Category III;3 - Category IV; 4- Category I .77"},
      {"oExposure", 16, "0 - A;1 - B;2 - C;3 - D"},
      {"oHillType", 19,
       "0 - 2D Ridge;1 - 2D Escarpment (Downwind);2 - 2D Escarpment (Upwind);3 - Axisym. Hill;4 - "
       "None"},
      {"oGustType", 31,
       "0 - Rigid structures simplified method;1 - Rigid structures complete analysis;2 - Flexible "
       "or dynamically sensitive structures;3 - Combined Pressure Coefficient and Gust Effect "
       "Factor"},
      {"oInterval", 33,
       "0 - Standard;1 -  1.00  ft;2 -  5.00  ft;3 - 10.00 ft;4 - 20.00 ft;5 - User Defined"},
      {"oOrder", 34, "0 - Descending;1 - Ascending"},
      {"oFigure", 37,
       "0 - None;1 - Figure 6-3;2 - Figure 6-4;3 - Figure 6-5;4 - Figure 6-6;5 - Figure 6-7A;6 - "
       "Figure 6-7B;7 - Figure 6-8;8 - Table 6-5"},
      {"oTable", 38,
       "0 - None;1 - Monoslope roofs Table 6-6;2 - Chimneys, tanks .., Table 6-7;3 - Solid signs "
       "Table 6-8;4 - Open signs and lattice frameworks Table 6-9;5 - Trussed towers Table 6-10;6 "
       "- Special case "},
      {"oTable64", 80,
       "0 - Open buildings;1 - Partially enclosed buildings;2 - Hurricane prone or having glazed "
       "openings;3 - Not listed in above choices"},
      {"oTable64Exp", 81,
       "0 - Buildings NOT sited with in Exposure B;1 - Buildings sited with in Exposure B"},
      {"oTable65", 83, "0 - Roof on elevated structure;1 - Roof springing from ground"},
      {"oTable67", 89,
       "0 - Square (wind normal to face);1 - Square (wind along diagonal);2 - Hexagonal or "
       "Octagonal;3 - Round (smooth);4 - Round (rough);5 - Round (very rough);6 - Round (all)"},
      {"oTable68", 92, "0 - At groung level;1 - Above ground"},
      {"oTable69Shape", 97, "0 - Flat-sided;1 - Round"},
      {"oTable610Cross", 100, "0 - Square;1 - Triangle"},
      {"oTable610Shape", 101, "0 - Flat-sided;1 - Round"},
      {"oTable610Dir", 102, "0 - Perpendicular;1 - Along diagonal"},
      {"oPressure", 105, "0 - Psf;1 - Ksf"},
      {"oForce", 106, "0 - Pounds;1 - Kips"},
      {"oMoment", 107, "0 - Lb-Ft;1 - Kip -Ft"},
  };
  // Lists are appended to L.dropDowns in table order, after any lists already there; each built
  // list is moved in.
  for (const auto& d : list) {
    LayoutDropDown dd;
    dd.name = d.name;
    dd.row = d.row;
    std::stringstream ss(d.items);
    std::string item;
    while (std::getline(ss, item, ';')) dd.items.push_back(item);
    L.dropDowns.push_back(std::move(dd));
  }
}

}  // namespace tolvane::data::layout
