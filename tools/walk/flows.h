#pragma once
// The flows of the walk, one file a family. main.cpp runs them in the order of its step table;
// each prints what it did and what the project data, the report and the status bar held after.

#include "walk.h"

namespace tolvane::walk {

// start_and_exit.cpp
void startUp(Walk& w);                    // always: what a start showed
void exitAfterChangingSettings(Walk& w);  // "exit": zoom, toolbar, Save As, then the close box
void afterRestart(Walk& w);               // "restart": the settings a start brought back
void exitWithUnsavedChanges(Walk& w);     // "exitask": Exit answered Yes (cancelled), then No

// report_types.cpp
void newProjects(Walk& w);      // "new": File > New of four report types
void everyReportType(Walk& w);  // "allnew": every type, its empty pages
void clippedTexts(Walk& w);     // "clip": texts of every type cut off by the cell beside them

// design_parameters.cpp
void designParameters(Walk& w);  // "params": wind speed, exposure, height, gust; OK and Cancel
void bigBuilding(Walk& w);       // "big": 1500 ft in 1 ft intervals, and how long it takes
void keyboard(Walk& w);          // "keys": Enter, Escape, Ctrl+N, PageDown, the right click
void equationChoices(Walk& w);   // "equation": system and structure choices, Fig. 6-10
void designTabs(Walk& w);        // "tabs": every tab of the design-parameters dialog
void heightCancelled(Walk& w);   // "heightcancel": a height typed, then Cancel
void unitsAndTools(Walk& w);     // "units": units, minimum pressure, map, topography, gust

// coefficient_dialogs.cpp
void figure66(Walk& w);      // "fig66": the Fig. 6-6 dialog from the force tab
void smallWindows(Walk& w);  // "misc": gust, Fig. 6-6 cancelled, properties, template, About
void freeRoofs(Walk& w);     // "freeroofs": Fig. 6-18D and 6-19A dialogs
void curvedRoofs(Walk& w);   // "curvedroofs": arched and domed roofs (Figs. 6-8, 6-7)

// simplified_procedure.cpp
void simplifiedProcedure(Walk& w);  // "simplified": the simplified procedure's dialog

// project_files.cpp
void projectFiles(Walk& w);  // "files": headings, Save As, Open, export, page setup, recent
void pageSetupsKeptInFiles(Walk& w);  // "files2": page setups kept through Save As, Open and recent
void templates(Walk& w);              // "template": Save As template, the template dialog, Open

// preview_and_print.cpp
void zoom(Walk& w);            // "zoom": zoom kept through a rebuild
void previewRebuild(Walk& w);  // "previewrebuild": dialogs and New from the preview
void previewDialogs(Walk& w);  // "prevdialogs": headings, page setup, full screen
void previewPages(Walk& w);    // "pages": every page of three report types
void gridPages(Walk& w);       // "grid": the report's tabs, kept through a rebuild
void printing(Walk& w);        // "print": print, print dialog, print setup
void preview(Walk& w);         // "preview": turning pages, whole page, back

// other_windows.cpp
void help(Walk& w);            // "help": Help > Contents and the dialogs' Help buttons
void propertiesView(Walk& w);  // "rawview": a value typed in the project properties view

}  // namespace tolvane::walk
