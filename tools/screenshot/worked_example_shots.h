#pragma once
// Pictures of the manual's worked examples: each window of a job with the job's values, taken
// on the running main window (under a display; scripts/screenshot.sh starts Xvfb).

#include <QString>

namespace tolvane::app {
class MainWindow;
}

namespace tolvane::manual {

// Makes a new Fig. 6-6 project of the 40 ft office building (File > New), gives it the job's
// inputs and saves a picture of each window the manual names into `folder`, then the report
// pages that the manual's hand check follows; then the same for the components and cladding of
// that building (Fig. 6-11). False when a picture could not be written or a window did not open.
bool SaveOfficeBuildingShots(app::MainWindow& window, const QString& folder);

}  // namespace tolvane::manual
