#pragma once
// A drop-down list object placed on a sheet, optionally linked to a cell. The engine keeps the
// link in step with the sheets (a sheet put in front or deleted); setDropDownSelection writes the
// 1-based selection into the linked cell.

#include <string>
#include <vector>

namespace tolvane::workbook {

struct DropDown {
  int id = 0;                             // unique in its book, from 1
  std::string name;                       // dropDownIdByName finds it by this (case-insensitive)
  int sheet = 1;                          // the sheet it is drawn on
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // position in the sheet, in pixels
  std::vector<std::string> items;
  int selection = 0;  // 1-based selected item, 0 = none
  int linkSheet = 0;  // linked cell; linkSheet 0 = none
  int linkRow = 0;
  int linkCol = 0;
  friend bool operator==(const DropDown&, const DropDown&) = default;
};

}  // namespace tolvane::workbook
