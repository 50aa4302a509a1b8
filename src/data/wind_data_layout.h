#pragma once
// The content of the built-in project data workbook "WindData" as plain data: every cell, name,
// drop-down object and page setup, generated from resources/data/winddata-*.csv and from the
// coefficient tables. BuildWindDataBook() (wind_data_book.h) turns it into a workbook; keeping
// the content separate lets tests inspect it without an engine.

#include <string>
#include <vector>

namespace tolvane::data {

enum class LayoutCellKind { Number, Text, Formula };

struct LayoutCell {
  std::string sheet;  // sheet name ("Sheet1" ... "Sheet7")
  int row = 0;        // 1-based
  int col = 0;        // 1-based
  LayoutCellKind kind = LayoutCellKind::Number;
  double number = 0;
  std::string text;  // the text, or the formula with its leading '='
};

struct LayoutName {
  std::string name;
  std::string sheet;
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;  // row2/col2 0 for a single cell
};

struct LayoutDropDown {
  std::string name;  // "o" followed by the linked cell's name
  int row = 0;       // linked cell on Sheet1, column B
  std::vector<std::string> items;
};

struct LayoutFormat {
  std::string sheet;
  int row = 0, col = 0;
  std::string format;  // number format text
};

struct LayoutPageSetup {
  std::string header;
  std::string footer;
  double marginLeft = 0.75, marginRight = 0.75, marginTop = 1.0, marginBottom = 1.0;
  // Each sheet prints fitted to one page wide and one high, as the project's page setup starts;
  // a project opened from this book hands these on to the report.
  bool fitToPages = true;
  int pagesWide = 1, pagesHigh = 1;
};

struct WindDataLayout {
  std::string title;                // "WindData"
  std::vector<std::string> sheets;  // in book order
  std::vector<LayoutCell> cells;
  std::vector<LayoutName> names;
  std::vector<LayoutDropDown> dropDowns;
  std::vector<LayoutFormat> formats;
  std::vector<LayoutPageSetup> pageSetups;  // one per sheet, in book order
};

// Builds the layout. Throws std::runtime_error when a data file is missing or malformed.
const WindDataLayout& GetWindDataLayout();

// Reads every built-in coefficient table and builds the layout of the data book. Throws,
// naming the file and the line, when a table is missing or damaged (a row of the wrong length,
// a text where a number belongs, a block the book needs left out). The program and the probe
// call it first: no report is ever built on a damaged table.
void LoadBuiltInData();

// The names that start-up (re)defines on every book it reads, with their reference texts.
struct StartupName {
  const char* name;
  const char* reference;
};
const std::vector<StartupName>& StartupNames();

// Path of a file below resources/ (the build tree's, or TOLVANE_RESOURCE_DIR from the
// environment when set).
std::string ResourceFile(const std::string& relative);

// The text of a data file below resources/ (e.g. "winddata/manifest.txt"): the copy built into
// the program, else the file. Throws std::runtime_error when there is neither.
std::string ReadResourceText(const std::string& relative);

// "A1"-style helpers shared by the layout and the tests.
std::string CellRef(int row, int col, bool absolute = false);
// Parses "B12" or "$B$12" (no sheet); false when the text is no cell address.
bool ParseCellRef(const std::string& text, int& row, int& col);

}  // namespace tolvane::data
