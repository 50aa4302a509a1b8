#pragma once
// Printing of the report and of the project data: the program's one printer, its
// orientation (which travels with the page-setup block), and the print commands.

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
// Ctrl+Alt+P: the project data with the page-setup block applied to its sheets, the first
// sheet limited to its input table; the print dialog only when the printer writes a file.
int PrintProjectData(workbook::Book& wind, data::PageSetupBlock& block,
                     ui::MessageService& messages, QWidget* parent);

}  // namespace tolvane::app
