#pragma once
// Tables of the standard that the derived sheets of the project data workbook interpolate and
// whose values come from the coefficient table files (components and cladding GCp, free-roof
// CN, solid signs Cf, simplified-procedure ps30 and pnet30). Each table is placed in the book by
// code.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/coefficient_tables.h"

namespace tolvane::data {

// values[r][c] belongs to rowKeys[r] and colKeys[c]; keys ascending.
struct KeyedTable {
  std::vector<double> rowKeys;
  std::vector<double> colKeys;
  std::vector<std::vector<double>> values;
};

// A cladding curve: straight lines in log(area) between its break points (area in sq ft,
// ascending), flat before the first and after the last.
struct AreaCurve {
  std::vector<std::pair<double, double>> points;
  double at(double area) const;  // the curve's value at an area
};

struct WindDataTables {
  // Components and cladding, by curve id (see layout/sheet3_cladding.cpp for the ids).
  std::map<std::string, AreaCurve> cladding;
  // Free roofs, MWFRS: rows roof angle, columns {Cnw, Cnl}; by block id.
  std::map<std::string, KeyedTable> freeRoofMwfrs;
  // Free roofs, components and cladding: rows roof angle, columns {Cn+, Cn-}; by block id.
  std::map<std::string, KeyedTable> freeRoofCandC;
  // Solid signs, cases A and B: rows s/h, columns B/s.
  KeyedTable signCaseAB;
  // Solid signs, case C: rows region 0..6 (0 to s ... beyond 10s), columns B/s.
  KeyedTable signCaseC;
  // Simplified procedure: ps30 by id "<zone>/LC<n>" (rows roof angle, columns wind speed) and
  // pnet30 by id (rows effective area, columns wind speed).
  std::map<std::string, KeyedTable> ps30;
  std::map<std::string, KeyedTable> pnet30;
};

// Loads every table from its file. A file that is missing, cannot be parsed, lacks a block the
// book needs or holds a text where a number belongs throws CoefficientTableError naming the
// file and, where there is one, the line: the book is never built on a damaged table.
WindDataTables LoadWindDataTables(const CoefficientTableSource& tables = coefficientTable);

}  // namespace tolvane::data
