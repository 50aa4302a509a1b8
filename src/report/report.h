#pragma once
// Report building: CreateReport chooses the template from the design choices, copies it into
// the report book, fills the per-interval rows and totals, and finishes the book for display.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/catalogue.h"
#include "ui/services.h"

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::report {

// The height-interval text (one line per interval, bottom TAB top, CR LF, in report order) and
// the number of intervals.
struct IntervalTable {
  std::string text;
  int count = 0;
};

// How a build ended, for what the program does after it.
enum class BuildEnd {
  Finished,         // the finishing steps ran: the program's zoom, status and page setup follow
  Refused,          // inputs out of range: the report cleared; the status panels follow
  RatioOutOfRange,  // a free-roof ratio: the report cleared, panel 1 emptied; nothing follows
};

// What a build decided beyond the report itself, handed back to its caller, which keeps what the
// rest of the program reads (RememberBuild).
struct BuildResult {
  BuildEnd end = BuildEnd::Finished;
  // The free-roof choice of the project data the build was made for: roof type 1 monoslope,
  // 2 pitched, 3 troughed, 4 free; Note 5 of Fig. 6-18 (non-zero: it applies).
  std::int16_t freeRoofType = 0, note5 = 0;
  // Set when the areas come from a confirmed outline that disagrees with the building's Width or
  // Height: the first status panel shows it until the next build.
  std::string outlineNote;
};

// What a build reaches beyond its two books: the messages that say why a report is refused or
// incomplete, the status panel that shows its progress and the outline note, and the project's
// state (the area switch). The project passes its own (app::Project::buildReport); a test passes
// recording ones.
struct ReportContext {
  ReportContext(const ui::Services& services, const data::ProjectSession& state)
      : messages(services.messages()), status(services.status()), state(state) {}
  ReportContext(ui::MessageService& messages, ui::StatusSink& status,
                const data::ProjectSession& state)
      : messages(messages), status(status), state(state) {}
  ui::MessageService& messages;
  ui::StatusSink& status;
  const data::ProjectSession& state;
  // Where the running build gathers what it decides on the way (the area provider's outline
  // note); CreateReport points it at the result it returns.
  BuildResult* result = nullptr;
};

// What report building takes from the layers below it: interval and area providers default to
// the geometry subsystem. What follows a build in the program (zoom, status panels, the user's
// page setup) is the running project's business (src/app/project.h), not report building's.
struct ReportServices {
  // The bands of the project; the context's messages show a named cell that cannot be read.
  std::function<IntervalTable(const workbook::Book& wind, const ReportContext& context)> intervals;
  // Projected areas per interval in report order, values separated by blanks. The context's
  // state says whether the outline is ignored, its result keeps the note about an outline that
  // does not match; its messages and status panel show the outline's faults and the progress.
  std::function<std::string(const workbook::Book& wind, const ReportContext& context)>
      projectedAreas;
  // One line saying where the projected areas come from (the outline or the building's own
  // rectangle), shown on the forces pages of buildings.
  std::function<std::string(const workbook::Book& wind, const ReportContext& context)> areaSource;
};
ReportServices& reportServices();

// The most height intervals a report holds.
inline constexpr int kMaxReportIntervals = 2000;

// Rebuilds `report` from the project data book `wind`, reading the design choices once.
BuildResult CreateReport(workbook::Book& wind, workbook::Book& report,
                         const ReportContext& context);

// Keeps a build's decisions where the rest of the program reads them: the free-roof choice
// (the coefficient dialogs and the design dialog's Save), the outline note (the status bar).
void RememberBuild(const BuildResult& result, data::ProjectSession& state);

// Display state of every report sheet; hides the topography rows of page 2 without a feature.
void FinishReportBook(workbook::Book& report, const workbook::Book& wind,
                      ui::MessageService& messages);

// Runs one builder: copies the template into `report` and fills it. False (with a message
// shown and the report cleared) when the report cannot be built.
bool RunBuilder(const CatalogueEntry& tmpl, workbook::Book& wind, workbook::Book& report,
                const ReportContext& context);

// Errors of the workbook engine shown to the user ("Tolvane error : " and the engine's text);
// codes 0 and 23 show nothing.
void ShowWorkbookError(int code, const workbook::Book& book, ui::MessageService& messages);

// Reading the project data book by defined name or Sheet1 address ("B124") with the named-cell
// accessors: a name that cannot be read shows their message on `messages` and gives 0 (or "").
short NamedInteger(const workbook::Book& wind, const std::string& name,
                   ui::MessageService& messages);
float NamedSingle(const workbook::Book& wind, const std::string& name,
                  ui::MessageService& messages);
std::string NamedText(const workbook::Book& wind, const std::string& name,
                      ui::MessageService& messages);

// Per-interval list values (blank, comma, semicolon, colon, TAB and line breaks separate them),
// brought to `n` values: a shorter list repeats its last value, a longer one is cut. `what`
// names the list in the warning shown on `messages` when the length differs; an empty `what`
// warns nothing.
std::vector<std::string> IntervalList(const std::string& text, int n, const std::string& what,
                                      ui::MessageService& messages);

// A per-interval list and what it holds ("diameters"), for the warning below.
struct NamedIntervalList {
  std::string text;
  std::string what;
};
// One warning on `messages` for all the lists whose length differs from `n` (nothing when every
// list fits): a project whose two lists both fall short hears of it once.
void WarnIntervalListLengths(const std::vector<NamedIntervalList>& lists, int n,
                             ui::MessageService& messages);

}  // namespace tolvane::report
