#pragma once
// The geometry and intervals dialog without its widgets: the two grid books it edits, what it
// loads from the project, the checks of OK and what OK stores.
//
// The interval grid (column A "From", B "To", C "Length", rows 1 to 100) holds formulas in A and
// B that run the band limits down from the lengths; they are written again at every opening, so
// that nothing the user does in the grid can lose them. The outline grid holds X in column A and
// Y in column B, loops one after another, an empty row allowed between two loops.
//
// Loading writes nothing to the project. Store runs only on an accepted OK. The one write before
// OK, the band scheme written when the user agrees to edit the per-interval values at once, is
// taken back by Revert on Cancel.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::ui {
class MessageService;
}

namespace tolvane::geometry {

inline constexpr int kIntervalGridRows = 100;

// Builds a grid book as the dialog shows it: one sheet "Sheet1", the dialog's page settings.
void PrepareGridBook(workbook::Book& grid);
// Writes the "From" and "To" formulas of the interval grid (A1:B101) again; the lengths in
// column C stay.
void WriteIntervalFormulas(workbook::Book& intervalGrid);

struct GeometryFormState {
  int scheme = 0;              // `Interval`: 0 standard, 1 to 4 fixed steps, 5 user defined
  int order = 0;               // `Order`: 0 descending, 1 ascending
  int schemeAtOpening = 0;     // the scheme the project holds (moves when the user agrees to edit)
  int projectScheme = 0;       // the scheme the project held when the dialog opened
  bool ignoreAreas = false;    // "Ignore area calculation when calculating wind forces."
  bool schemeWritten = false;  // the scheme was written before OK (see Revert)
  bool childAccepted = false;  // a per-interval dialog opened from here stored its values
  bool reportOutOfDate = false;  // inputs changed that the report depends on
};

// Fills both grids from the project and returns the dialog's state. The outline grid receives
// the outline the areas are computed on (for an outline never confirmed, the rectangle of Width
// and Height); the length column receives `UserIntervals` one value per row ("1.00" when blank).
GeometryFormState LoadGeometryForm(const workbook::Book& project, workbook::Book& intervalGrid,
                                   workbook::Book& outlineGrid, bool ignoreAreas,
                                   ui::MessageService& messages);

// The per-interval values that a change of the band scheme makes stale, by the project's
// structure: the question to ask, and the `Table` code of the dialog that edits them. None when
// the project keeps no such values or the scheme did not change.
struct IntervalChangeQuestion {
  std::string text;
  int table = 0;  // 4 chimneys and tanks, 6 trussed towers, 7 special case
};
std::optional<IntervalChangeQuestion> ConfirmIntervalChange(const workbook::Book& project,
                                                            const GeometryFormState& state,
                                                            ui::MessageService& messages);
// The user agreed to edit the values now: the chosen scheme is written to `Interval` at once
// and becomes the scheme at opening.
void WriteSchemeForChildDialog(workbook::Book& project, GeometryFormState& state,
                               ui::MessageService& messages);

// The checks of OK. With scheme 5: every row from 1 to the last length holds a number above 0
// (a refused cell is made the active cell), and their sum lies within 1 to 2000 ft. The failing
// check has shown its message on `messages`; false then.
bool ValidateGeometryForm(const GeometryFormState& state, workbook::Book& intervalGrid,
                          ui::MessageService& messages);

// The outline grid's check of OK: every coordinate it holds as a number lies within the range the
// project keeps (a single's, |x| <= 3.4E+38), so that no area or force becomes infinite. The first
// coordinate beyond it is made the active cell and named in one message; false then.
bool ValidateOutlineGrid(workbook::Book& outlineGrid, ui::MessageService& messages);

// Sum of the length column (rows 1 to 100), in single precision as the project keeps `Height`.
float SumIntervalLengths(const workbook::Book& intervalGrid);

// OK: `Interval`, the outline (the second sheet replaced by the outline grid's block),
// `UserIntervals` (each length's exact value followed by a comma), `Height` for scheme 5, and,
// when the order changed, `Order` with the four per-interval lists reversed so that each value
// stays with its band. Marks the outline as confirmed (`OKPressedOnGeometryForm` = 1).
void StoreGeometryForm(const GeometryFormState& state, const workbook::Book& intervalGrid,
                       const workbook::Book& outlineGrid, workbook::Book& project,
                       ui::MessageService& messages);

// Cancel: takes back the scheme written before OK. What an accepted per-interval dialog stored
// stays.
void RevertGeometryForm(const GeometryFormState& state, workbook::Book& project,
                        ui::MessageService& messages);

// The height check after OK: for a fixed step of 1, 5, 10 or 20 ft, `Height` must exceed it.
// Shows "Interval Length should be less than total structure height." (information, "Tolvane")
// and answers false when it does not; the dialog closes either way.
bool CheckHeightInterval(const workbook::Book& project, ui::MessageService& messages);

// "Calculate Area": the net area of the outline grid formatted "#,##0.00 sq ft".
std::string NetAreaText(const workbook::Book& outlineGrid, ui::MessageService& messages);

// Of a click on row `row` of the interval grid: the row whose length cell takes the input, the
// first row without a length when the click lies below it (lengths are entered without gaps).
int IntervalEntryRow(const workbook::Book& intervalGrid, int row);

// Replaces the outline grid's rows by those of an import: X and Y texts, an empty row between
// two outlines. Rows A1:B1200 are cleared first.
void PasteOutlineRows(workbook::Book& outlineGrid,
                      const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace tolvane::geometry
