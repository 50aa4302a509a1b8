#pragma once
// The report's page setup: the project's page-setup block (data::PageSetupBlock, kept in its
// state) pushed to the sheets of a book and read back from one, and the form model of the Page
// Setup dialog.
// The block's print options are, in order: centre horizontally, centre vertically, grid
// lines, black and white.

#include <array>
#include <string>

#include "data/project_session.h"
#include "ui/messages.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::report {

// Pushes the block to the sheets of `book`: every sheet when `allSheets`, else the flagged
// ones. Fit to pages and the scale are taken as the block holds them; `landscape` is the
// printer's orientation, which travels with the block. The current sheet stays current.
void ApplyPageSetupToSheets(workbook::Book& book, const data::PageSetupBlock& block, bool landscape,
                            bool allSheets = true);

// Fills the block from the current sheet of `book` and returns that sheet's orientation
// (true: landscape) for the printer.
bool ReadPageSetupFromBook(const workbook::Book& book, data::PageSetupBlock& block);

// The Page Setup dialog's boxes as texts and ticks.
struct PageSetupForm {
  std::string header;             // Text1
  std::string footer;             // Text2
  std::string top;                // Text3
  std::string bottom;             // Text4
  std::string left;               // Text5
  std::string right;              // Text6
  std::string pagesWide;          // Text7
  std::string pagesHigh;          // Text8
  std::string scale;              // Text9
  std::array<bool, 4> options{};  // Check1(0..3)
  bool fitToPages = true;         // Check2
};

// The rule strings of the number boxes, in the dialog's order (Text3 to Text9).
inline constexpr std::array<const char*, 7> kPageSetupRules = {
    ">=0,<=48", ">=0,<=48", ">=0,<=48", ">=0,<=48", ">=1,<=100", ">=0,<=10", ">=10,<=400"};

PageSetupForm LoadPageSetupForm(const data::PageSetupBlock& block);
// Checks every number box against its rule (the rule checker shows its message on `messages`);
// returns the index (0 = Text3 ... 6 = Text9) of the first box that fails, or -1 when all pass.
int ValidatePageSetupForm(const PageSetupForm& form, ui::MessageService& messages);
// The block the boxes hold (only after ValidatePageSetupForm passed).
data::PageSetupBlock StorePageSetupForm(const PageSetupForm& form);

}  // namespace tolvane::report
