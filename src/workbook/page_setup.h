#pragma once
// Print settings kept with each sheet.

#include <string>

namespace tolvane::workbook {

struct PageSetup {
  // Header and footer texts with their codes: &L, &C, &R begin a section; &A the sheet's
  // name, &P the page, &N the page count, &F the file, &D the date, &T the time.
  std::string header;
  std::string footer;
  double marginLeft = 0.75;  // inches
  double marginTop = 1.0;
  double marginRight = 0.75;
  double marginBottom = 1.0;
  bool centerHoriz = false;  // the printed block centred across the page
  bool centerVert = false;   // and down it (kept and saved; the renderer centres across only)
  bool gridLines = false;
  bool blackAndWhite = false;
  bool landscape = false;
  // Component print switches with the ids the program sets; the renderer reads them as
  // row headings (36), column headings (39) and the left-to-right page order (60).
  bool switch36 = true;
  bool switch39 = true;
  bool switch60 = false;
  std::string printArea;  // a range such as "A1:H109"; "" = the used range
  // The size on paper: a scale, or as many pages wide and high as it takes.
  double scale = 100.0;  // percent, used when fitToPages is off
  bool fitToPages = false;
  int pagesWide = 1;
  int pagesHigh = 1;
  friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

}  // namespace tolvane::workbook
