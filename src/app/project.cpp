/*
 * Sets up and tears down the running project and answers a design dialog's requests. The
 * constructor makes the project data book and two empty books and points the view at a shared
 * do-nothing view. The destructor unhooks the window and clears any state pointers to its own
 * books. buildReport uses the books the state is bound to, falling back to the project's own.
 * showGeometry routes the geometry dialog's callbacks back into this project.
 */
#include "app/project.h"

#include <algorithm>
#include <vector>

#include "app/commands.h"
#include "app/printing.h"
#include "app/status_bar.h"
#include "data/wind_data_book.h"
#include "geometry/gui/geometry_dialog.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "ui/widgets/dialog_helpers.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"

namespace tolvane::app {

namespace {

// A function-local static shared by every project, so a new project or setView(nullptr) always has
// a view whose calls do nothing.
ProjectView& neutralView() {
  static ProjectView view;
  return view;
}

}  // namespace

Project::Project(ui::Services services, data::ProjectSession& state)
    : state_(state),
      services_(services),
      wind_(data::BuildWindDataBook(true)),
      report_(std::make_unique<workbook::Book>("Report", false)),
      buffer_(std::make_unique<workbook::Book>("Buffer", false)),
      view_(&neutralView()) {}

// Window hooks go first; a state pointer is cleared only while it still points at this project's
// book, so a state bound to other books keeps them.
Project::~Project() {
  detachWindow();
  // The state points at these books no more.
  if (state_.windBook == wind_.get()) state_.windBook = nullptr;
  if (state_.reportBook == report_.get()) state_.reportBook = nullptr;
  if (state_.bufferBook == buffer_.get()) state_.bufferBook = nullptr;
}

void Project::setView(ProjectView* view) { view_ = view ? view : &neutralView(); }

void Project::buildReport() {
  workbook::Book* wind = state_.windBook ? state_.windBook : wind_.get();
  workbook::Book* report = state_.reportBook ? state_.reportBook : report_.get();
  const report::BuildResult built = report::CreateReport(*wind, *report, {services_, state_});
  report::RememberBuild(built, state_);
  const report::BuildEnd end = built.end;
  // A refused build still refreshes the status panels; any end other than Finished skips zoom,
  // status and page setup.
  if (end == report::BuildEnd::Refused) refreshStatus();
  if (end != report::BuildEnd::Finished) return;
  view_->reapplyZoom();
  refreshStatus();
  // The user's page setup survives every rebuild of the report.
  report::ApplyPageSetupToSheets(*report, state_.pageSetup, printerLandscape(), true);
}

void Project::rebuildReport() {
  buildReport();
  view_->reportChanged();
}

void Project::refreshStatus() { UpdateStatusBar(state_, services_.status()); }

bool Project::showCoefficientDialog(const std::string& name,
                                    wind::CoefficientDialogRequest& request) {
  return coefficientDialogs_.show(name, request);
}

void Project::showGeometry(QWidget* parent, int tab) {
  if (!state_.windBook) {
    NotAvailableYet("geometry dialog", services_.messages());
    return;
  }
  geometry::GeometryDialogServices services;
  // OK on the geometry dialog rebuilds the report and marks it current.
  services.rebuildReport = [this] {
    rebuildReport();
    state_.reportOutOfDate = false;
  };
  services.help = [this] { ui::OpenUserManual(state_.manualPath, services_.messages()); };
  services.state = &state_;
  services.uiServices = services_;
  // Each call loads a fresh property form from the project data before the table's dialog opens.
  services.editPerIntervalValues = [this](QWidget* over, int table) {
    wind::WindPropForm form(*state_.windBook, *this);
    form.Load();
    wind::CoefficientDialogRequest request{*state_.windBook, form, over, *this};
    return showCoefficientDialog(wind::TableDialogName(table), request);
  };
  geometry::ShowGeometry(*state_.windBook, tab, parent, services);
}

}  // namespace tolvane::app
