#include "data/design_parameters.h"
#include "readme_shots.h"

#include "app/main_window.h"
#include "app/preview_pane.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "ui/messages.h"
#include "shots.h"
#include "workbook/book.h"

namespace tolvane::screenshot {

namespace {

// The print preview of page 1 at "Whole Page", saved at `path`; back to the grid after.
bool savePreview(app::MainWindow& window, const QString& path) {
  window.enterPreviewMode(app::ViewMode::Preview);
  window.preview()->setZoomText("Whole Page");
  window.layoutPreviewPage();
  const bool ok = save(&window, path);
  window.leavePreview();
  return ok;
}

}  // namespace

bool SaveReadmeShots(app::MainWindow& window, const QString& folder) {
  bool ok = save(&window, folder + "/main_window.png");
  ok = savePreview(window, folder + "/print_preview.png") && ok;

  // The same building by the simplified procedure, components and cladding: its one page.
  if (workbook::Book* wind = data::projectSession().windBook) {
    data::SetNamedInteger(*wind, data::cells::kUseSimplified, 1, window.messages());
    data::SetNamedInteger(*wind, data::cells::kSystem, 1, window.messages());
    data::SetNamedSingle(*wind, data::cells::kHeight, 30, window.messages());
    window.hooks().createReport();
    window.reportChanged();
    ok = savePreview(window, folder + "/simplified_preview.png") && ok;
  }
  return ok;
}

}  // namespace tolvane::screenshot
