#pragma once

#include "geometry/areas.h"
#include "geometry/height_intervals.h"
#include "geometry/kernel.h"

#include <string>
#include <vector>

namespace tolvane::workbook {
class Book;
}

// The geometry routines fed from the project data workbook: the named cells `Height`,
// `Interval`, `Order` and `UserIntervals`, and the outline in columns A (X) and B (Y) of its
// second sheet.
namespace tolvane::geometry {

struct IntervalInputs {
  double height = 0.0;  // as a 32-bit value, the way the project keeps it
  int scheme = 0;
  int order = 0;
  std::string userIntervals;
};
// A name the book does not hold gives the critical message "Invalid defined name: " with the
// name and why, titled "Error", and a neutral value.
IntervalInputs ReadIntervalInputs(const workbook::Book& book, ui::MessageService& messages);

// Columns A and B of `sheet` (1-based), rows 1 to the last used row, as pairs by row. A cell
// counts when it holds a number or a text that reads as one.
OutlineInput ReadOutline(const workbook::Book& book, int sheet);

// True once the user confirmed an outline for the project (`OKPressedOnGeometryForm` = 1: OK in
// the geometry dialog, which also keeps an imported DXF outline). A book without that name
// keeps the outline it stores.
bool OutlineConfirmed(const workbook::Book& project);

// The rectangle of a building `width` wide and `height` high, standing on the ground:
// (0, 0), (0, H), (B, H), (B, 0), (0, 0).
std::vector<Point> BuildingRectangle(double width, double height);

// The outline the projected areas are computed on: the stored one (second sheet) once the user
// confirmed it, otherwise the rectangle of the project's own `Width` and `Height`, so that an
// outline nobody drew follows the building's dimensions.
OutlineInput ProjectOutline(const workbook::Book& project);

// For a confirmed outline whose width (Xmax - Xmin) or top (Ymax) differs from `Width` or
// `Height` by more than 1 %: a one-line note for the status bar. Empty otherwise (an outline
// that was never confirmed, or that cannot be measured, gives no note).
std::string OutlineMismatchNote(const workbook::Book& project);

// Where the projected areas of the forces pages come from, one line for the report: the
// confirmed outline with its width and top, or the building's own Width x Height rectangle.
std::string ProjectedAreaSource(const workbook::Book& project);

// The bands of the project; a named cell that cannot be read shows its message on `messages`.
std::vector<HeightInterval> BuildHeightIntervals(const workbook::Book& project,
                                                 ui::MessageService& messages);
std::string GetHeightIntervalsText(const workbook::Book& project, ui::MessageService& messages);
int CountHeightIntervals(const workbook::Book& project, ui::MessageService& messages);
std::string CalculateProjectedAreas(const workbook::Book& project, bool ignoreAreas,
                                    ui::MessageService& messages, ui::StatusSink& status);

// Net area of the outline on the first sheet of the geometry dialog's grid. Rows holding only
// one coordinate are reported ("Geometry Error") on `messages` and give 0.
double CalculateNetArea(const workbook::Book& outlineGrid, ui::MessageService& messages);

}  // namespace tolvane::geometry
