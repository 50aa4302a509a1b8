#pragma once
// What every coefficient dialog shares, without widgets: the texts its boxes show for a cell,
// the conversion of a box back to a cell, the check of its boxes on OK, the qi = qh / qz pair,
// the parapet box, the slider that follows an angle box, and the per-interval grids' blank-cell
// check and edit commands.
//
// A dialog's model is plain data: Load(book) -> state, Validate(state), Store(state, book).
// Loading writes nothing, so a Cancel or the close box leaves the project data exactly as it was
// when the dialog opened; everything is written by Store, which runs only on an accepted OK.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/validation.h"
#include "ui/messages.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::coefficients {

// ---- texts of the boxes ----

// The shortest decimal text that reads back as the same 32-bit value, with no leading blank
// ("62", "33.5", "0.1").
std::string PlainText(float value);
// A named cell's value as a box shows it: by pattern ("0.00"), or as PlainText when the pattern
// is empty.
std::string CellText(workbook::Book& book, const std::string& name, ui::MessageService& messages,
                     const std::string& pattern = {});
// A box's text as the 32-bit number the cell takes: its leading number (a text that does not
// begin with one counts 0, which only a disabled box can still hold at OK).
float BoxSingle(const std::string& text);

// The number a box stands for: the cell's own value while the box shows it as CellText does with
// `pattern` (the user left it alone), else the box's leading number (BoxSingle). A value typed
// with more digits than the box shows is never rounded by an OK that did not change it.
float BoxValue(workbook::Book& book, const std::string& cell, const std::string& text,
               const std::string& pattern);
// Stores a box into its cell, unless the box shows the cell's value as loading did: the cell then
// stays exactly as it is.
void StoreBox(workbook::Book& book, const std::string& cell, const std::string& text,
              const std::string& pattern, ui::MessageService& messages);

// Stores a box that may have gone unchecked (disabled): a text that is not a number a cell can
// hold leaves the cell as the project has it, never turning it into 0.
void StoreUncheckedBox(workbook::Book& book, const char* cell, const std::string& text,
                       ui::MessageService& messages);

// ---- the check on OK ----

// One text box as OK checks it: its control name, its text, its rule string (empty: the text
// must still be a number) and whether it is enabled (a disabled box is not checked).
struct BoxCheck {
  std::string control;
  std::string text;
  std::string rules;
  bool enabled = true;
};
// Checks the boxes in the order given (the dialog's tab order). At the first failure its message
// has been shown and its control name is returned; empty when every box passes.
std::string CheckBoxes(const std::vector<BoxCheck>& boxes, ui::MessageService& messages);

// The captions the boxes go by in the messages of CheckBoxes (a control name to its caption,
// "Text1" to "Roof Angle"), set by the dialog being checked for the time of its check.
class ScopedBoxCaptions {
 public:
  explicit ScopedBoxCaptions(std::function<std::string(const std::string& control)> caption);
  ~ScopedBoxCaptions();
  ScopedBoxCaptions(const ScopedBoxCaptions&) = delete;
  ScopedBoxCaptions& operator=(const ScopedBoxCaptions&) = delete;

 private:
  std::function<std::string(const std::string&)> previous_;
};

// ---- the roof-angle slider ----

// The slider position for a box's text: the integer part of its leading number, limited to the
// slider's range; a negative number leaves the slider at `current`.
int SliderPositionForText(const std::string& text, int current, int minimum, int maximum);
// The box's text for a slider moved by the user: its value with the pattern "0.00".
std::string TextForSliderPosition(int position);

// ---- internal pressure, qi = qh or qi = qz ----

// The qi pair of a dialog: option 0 "Use qi = qh (conservative)", option 1 "Use qi = qz where z
// (ft) =" with the height box. Only a partially enclosed building (Table64 = 1) offers the
// choice; any other takes qi = qh with z at the mean roof height.
struct QiState {
  bool available = false;  // both options and the z box may be used
  int option = 0;          // 0 qh, 1 qz
  std::string z;           // the z box

  bool zEnabled() const { return available && option == 1; }
  friend bool operator==(const QiState&, const QiState&) = default;
};
// The cells of a qi pair: the flag (1 qz, else qh) and the height z.
struct QiCells {
  const char* flag;
  const char* z;
  const char* pattern = "";  // how the z box shows a stored z; "" for the plain text
};
inline constexpr QiCells kFig63Qi{"Fig63UseQi", "Fig63Z"};
// The cladding dialogs (Fig. 6-17, arched and domed roofs) show z with two decimals, as their
// other boxes.
inline constexpr QiCells kFig68Qi{"Fig68UseQi", "Fig68Z", "0.00"};
inline constexpr QiCells kT65Qi{"T65UseQi", "T65Z", "0.00"};

// Flag 1 selects qz. Where the building is not partially enclosed the options are unavailable
// and qh is selected (the flag is then stored 0). A z of 0 shows the mean roof height.
QiState LoadQi(workbook::Book& book, QiCells cells, ui::MessageService& messages);
// The flag (0 for qh, else 1) and z; a building that is not partially enclosed (as the project
// says now) stores z = Height and the flag 0.
void StoreQi(const QiState& qi, workbook::Book& book, QiCells cells, ui::MessageService& messages);

// ---- the parapet box ----

// The parapet check box and its elevation box, which it enables; the box is filled either way.
struct ParapetState {
  bool has = false;
  std::string elevation;

  friend bool operator==(const ParapetState&, const ParapetState&) = default;
};
ParapetState LoadParapet(workbook::Book& book, ui::MessageService& messages);
// HasParapet 0 or 1; ParapetElevation from its box, also when the box is cleared (but a
// cleared box that holds no number leaves the cell as it was, as the z box of StoreQi does).
void StoreParapet(const ParapetState& parapet, workbook::Book& book, ui::MessageService& messages);
// The internal-pressure option of the cladding dialogs' parapet frame (ParapetGCpi: 0 open,
// 1 partially enclosed, 2 enclosed); a stored code outside 0 to 2 shows Open.
int LoadParapetGCpi(workbook::Book& book, ui::MessageService& messages);
void StoreParapetGCpi(int option, workbook::Book& book, ui::MessageService& messages);

// ---- the cladding dialogs' effective wind areas ----

// The checks of the wall boxes of zones 4 and 5 (Text1, Text2) and the roof boxes of zones 1
// to 3 (Text3 to Text5) of a cladding dialog's state: each area is at least 1 sq ft and within
// the sizes the project takes.
template <class State>
std::vector<BoxCheck> CladdingAreaChecks(const State& s) {
  return {
      {"Text1", s.wall4, data::kEffectiveAreaRule}, {"Text2", s.wall5, data::kEffectiveAreaRule},
      {"Text3", s.zone1, data::kEffectiveAreaRule}, {"Text4", s.zone2, data::kEffectiveAreaRule},
      {"Text5", s.zone3, data::kEffectiveAreaRule},
  };
}

// ---- per-interval grids ----

inline constexpr const char* kEmptyCellsMessage = "  Empty cells are not allowed.  ";

// The first blank cell of rows 1..rows in columns col1..col2 of a grid's sheet, row by row;
// `trim` counts a cell of blanks as blank. The cell is made the active cell (so that the grid
// scrolls to it) and the message "  Empty cells are not allowed.  " is shown with the title
// "Error". No value when every cell holds something.
struct GridCell {
  int row = 0;
  int col = 0;
};
std::optional<GridCell> CheckGridNotBlank(workbook::Book& grid, int sheet, int rows, int col1,
                                          int col2, bool trim, ui::MessageService& messages);
// A grid check's finding: the cell selected and made the active cell of its sheet, which
// becomes current, and `message` shown with the title "Error".
GridCell PointAtGridCell(workbook::Book& grid, int sheet, int row, int col, const char* message,
                         ui::MessageService& messages);

// The edit commands of a grid's popup menu, on the grid's current sheet and selection.
enum class GridCommand { Cut, Copy, Paste, Clear, CopyDown };
// Runs a command. With `firstValueCol` > 1 the selection first starts no further left than that
// column, so that columns before it (the intervals) are never edited. A failure of the workbook
// is shown on `messages` with its error code; false then.
bool RunGridCommand(workbook::Book& grid, GridCommand command, ui::MessageService& messages,
                    int firstValueCol = 0);

}  // namespace tolvane::coefficients
