#pragma once
// Printing of the report and of the project data: the program's one printer, its
// orientation (which travels with the page-setup block), and the print commands.

#include <memory>

class QPrinter;
class QWidget;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct PageSetupBlock;
}
namespace tolvane::ui {
class MessageService;
}

namespace tolvane::app {

// The printer every print command uses (created on first use).
QPrinter& reportPrinter();
bool printerLandscape();
void setPrinterLandscape(bool landscape);

// Prints every sheet of the report with its own page setup and no dialog. The project's
// page-setup block is refreshed from the current sheet first. Errors are shown on `messages`,
// never passed over. Returns the number of pages printed.
int PrintReportBook(workbook::Book& book, data::PageSetupBlock& block,
                    ui::MessageService& messages);
// File > Print: the print dialog, then the report as PrintReportBook prints it.
int PrintReportWithDialog(workbook::Book& book, data::PageSetupBlock& block,
                          ui::MessageService& messages, QWidget* parent);
// Prints a book (the project data) with its current page setup and no dialog.
int PrintWorkbookNoDialog(workbook::Book& book, ui::MessageService& messages);

// True when the printer writes a file (PDF) rather than to a printer: a print without the
// dialog would replace the file written last without asking.
bool PrinterWritesFile();
// The toolbar's and the preview's Print: without the dialog on a printer, with it when the
// printer writes a file, so that the user chooses the file (Qt's dialog asks before replacing).
int PrintReportQuick(workbook::Book& book, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent);

// The part of the project data's first sheet that prints: its input table.
inline constexpr const char* kProjectDataPrintArea = "A1:B109";
// The least scale the project data print at: 10 point text stays 7.5 point on paper.
inline constexpr double kProjectDataLeastScale = 0.75;
// The project data as Ctrl+Alt+P prints them, a copy (the project's own sheets and page setup
// are not touched): the first sheet limited to its input table; columns whose texts or numbers
// the cell beside them would cut widened to hold them; each sheet at full size, or smaller as
// far as its page width asks, never below kProjectDataLeastScale; its pages run on downward
// (and across where a sheet is still wider than the page).
std::unique_ptr<workbook::Book> ProjectDataForPrint(const workbook::Book& wind);
// Ctrl+Alt+P: the page-setup block applied to the project data's sheets, then the project data
// printed as ProjectDataForPrint lays them out; the print dialog only when the printer writes a
// file.
int PrintProjectData(workbook::Book& wind, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent);

}  // namespace tolvane::app
