#pragma once
// The project session: the books, file, flags and page setup of the running project, and the
// geometry dialog's session, shared by several subsystems. One object, no widgets: the project
// holds it and hands it to report building, the geometry and the dialogs; the probe and tests
// make their own. The status bar and the file dialogs are reached through the services handed
// down with it (src/ui/services.h), never through this object.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::data {

// The page-setup block: what New resets and what page-setup transfers carry between the
// report sheets and the project. Margins in inches; print options are gridlines, row and
// column headings, black and white, centring (in that order, as the page-setup dialog shows
// them).
struct PageSetupBlock {
  std::string pageHeader;
  std::string pageFooter = "&A";
  double pageMarginTop = 0.75;
  double pageMarginBottom = 0.5;
  double pageMarginLeft = 0.5;
  double pageMarginRight = 0.0;
  std::array<bool, 4> pagePrintOptions{};
  bool pageFitToPages = true;
  std::int16_t pagesWide = 1;
  std::int16_t pagesHigh = 1;
  std::int16_t pageScale = 100;

  friend bool operator==(const PageSetupBlock&, const PageSetupBlock&) = default;
};

// What the geometry dialog keeps while the program runs, not stored in the project.
struct GeometrySession {
  // The "ignore area calculation" box: when set, every band's projected area is 1.00.
  bool ignoreAreas = false;
  bool dxfRead = false;                       // the last "Read DXF" gave an outline
  std::string chartTitle = "Elevation View";  // the elevation chart's title
};

// What the running project keeps between commands and dialogs: its books, its file, its flags,
// the page setup of its report and what the last build decided, with the program's folders and
// the geometry dialog's session. The project (app::Project) holds it and hands it down; the main
// window shows what it says, and keeps what it shows (caption, zoom, the New dialog's last
// choice) itself.
struct ProjectSession {
  // ---- books (not owned) ----
  workbook::Book* windBook = nullptr;    // the project data book "WindData"
  workbook::Book* reportBook = nullptr;  // the report the main window shows
  workbook::Book* bufferBook = nullptr;  // scratch book of the report export

  // ---- the project file ----
  std::string projectPath;  // the open project's file (a default name has no folder)
  // The file the project was last read from or written to, and a digest of its bytes then: Save
  // finds out from it whether another program or instance changed that file since.
  std::string projectFileSeen, projectFileDigest;
  std::int16_t projectCounter = 1;  // number of the next default project name
  // Changes to the project not yet saved; Save, Open, New and Exit ask about them.
  bool projectModified = false;

  // ---- the report ----
  // Something the report depends on changed and the report has not been rebuilt yet.
  bool reportOutOfDate = false;
  PageSetupBlock pageSetup;  // the user's page setup, given to every sheet of every build
  // Set by a report build whose areas come from a confirmed outline that disagrees with the
  // building's Width or Height; the first status panel shows it until the next build.
  std::string outlineNote;
  // The free-roof choice of the last build, or what an accepted free-roof dialog stored since:
  // roof type 1 monoslope, 2 pitched, 3 troughed, 4 free; Note 5 of Fig. 6-18 as its cell's
  // code (non-zero: it applies). The design-parameters dialog's OK writes both back to the
  // project data.
  std::int16_t freeRoofType = 1;
  std::int16_t note5Applies = 0;

  // ---- the design dialogs ----
  // The chimney or trussed-tower per-interval grid has stored new values since the
  // design-parameters dialog last loaded (which clears both); its OK, which refuses a changed
  // height without them, reads them. They outlive the grid's dialog, which may also be opened
  // from the geometry dialog inside that showing.
  bool chimneyValuesStored = false;
  bool towerValuesStored = false;

  // ---- the program's folders ----
  std::string templatePath;  // the active template, absolute
  std::string manualPath;    // the user manual (PDF)
  std::string appPath;       // folder of the program's read-only files
  std::string dataPath;      // per-user data folder: NORMAL.VXT and template copies

  GeometrySession geometry;
};

// The program's one instance, made by start-up (src/app): everything below the app layer is handed
// the state it works on.
ProjectSession& projectSession();

// Values of a new project: projectModified and reportOutOfDate cleared, the page-setup block at
// its defaults.
void ResetProjectGlobals(ProjectSession& state);

}  // namespace tolvane::data
