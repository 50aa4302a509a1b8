#include "app/project.h"

#include <QAction>

#include <algorithm>
#include <vector>
#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/main_window.h"
#include "app/new_project.h"
#include "app/printing.h"
#include "app/project_files.h"
#include "app/properties_view.h"
#include "app/startup.h"
#include "app/status_bar.h"
#include "app/template_dialog.h"
#include "data/wind_data_book.h"
#include "geometry/gui/geometry_dialog.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "report/template_files.h"
#include "wind/gui/simplified_dialog.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/guarded_application.h"
#include "wind/gui/wind_prop_dialog.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"

namespace tolvane::app {

namespace {

// The program's application object, when it is one that reports failures (tests may run without).
ui::GuardedApplication* guardedApplication() {
  return dynamic_cast<ui::GuardedApplication*>(QCoreApplication::instance());
}

ProjectView& neutralView() {
  static ProjectView view;
  return view;
}

// The main window as the project's view.
class MainWindowView : public ProjectView {
 public:
  explicit MainWindowView(MainWindow& w) : w_(w) {}

  void showCaption(const std::string& caption) override {
    w_.setWindowTitle(QString::fromStdString(caption));
  }
  void addToRecentFiles(const std::string& path) override { w_.addToRecentFiles(path); }
  void reportChanged() override { w_.reportChanged(); }
  void readNextReportFromStart() override { w_.readNextReportFromStart(); }
  void reapplyZoom() override { w_.setReportZoom(w_.checkedZoomItem()); }
  void busy(bool on) override {
    if (on)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  // The dialog starts on the type chosen last.
  std::optional<int> newReportBox() override {
    NewDialog dialog(lastChoice_, &w_);
    if (dialog.NewReportBox() != 1) return std::nullopt;
    lastChoice_ = dialog.choice();
    return lastChoice_;
  }
  void progress(int percent) override {
    if (auto* bar = w_.findChild<QProgressBar*>("ProgressBar1")) {
      bar->setVisible(percent >= 0);
      if (percent >= 0) bar->setValue(percent);
    }
  }
  ViewSettings viewSettings() const override {
    ViewSettings v;
    v.zoom = w_.checkedZoomItem();
    v.toolbar = w_.action("mnuViewToolBar")->isChecked();
    v.statusbar = w_.action("mnuViewStatus")->isChecked();
    for (int i = 0; i < 4; ++i)
      v.recentFiles[static_cast<std::size_t>(i)] = w_.recentFiles().caption(i);
    return v;
  }
  void applyViewSettings(const ViewSettings& v) override {
    w_.setReportZoom(v.zoom);
    w_.action("mnuViewToolBar")->setChecked(v.toolbar);
    w_.mainToolBar()->setVisible(v.toolbar);
    w_.action("mnuViewStatus")->setChecked(v.statusbar);
    w_.statusBar()->setVisible(v.statusbar);
    w_.recentFiles().setCaptions(v.recentFiles);
    w_.refreshRecentMenu();
  }

 private:
  MainWindow& w_;
  int lastChoice_ = 0;
};

}  // namespace

Project::Project(ui::Services services, data::AppState& state)
    : state_(state),
      services_(services),
      wind_(data::BuildWindDataBook(true)),
      report_(std::make_unique<workbook::Book>("Report", false)),
      buffer_(std::make_unique<workbook::Book>("Buffer", false)),
      view_(&neutralView()) {}

Project::~Project() {
  QObject::disconnect(windowGone_);
  if (window_) {
    window_->resetHooks();
    window_->setMessages(nullptr);
  }
  // The state points at these books no more.
  if (state_.WindBook == wind_.get()) state_.WindBook = nullptr;
  if (state_.ReportBook == report_.get()) state_.ReportBook = nullptr;
  if (state_.BufferBook == buffer_.get()) state_.BufferBook = nullptr;
  // The application object reports its failures nowhere once the project is gone.
  if (auto* app = guardedApplication(); app && &app->messages() == &services_.messages())
    app->setMessages(nullptr);
}

void Project::setView(ProjectView* view) { view_ = view ? view : &neutralView(); }

void Project::buildReport() {
  workbook::Book* wind = state_.WindBook ? state_.WindBook : wind_.get();
  workbook::Book* report = state_.ReportBook ? state_.ReportBook : report_.get();
  const report::BuildResult built = report::CreateReport(*wind, *report, {services_, state_});
  report::RememberBuild(built, state_);
  const report::BuildEnd end = built.end;
  if (end == report::BuildEnd::Refused) UpdateStatusBar(*this);
  if (end != report::BuildEnd::Finished) return;
  view_->reapplyZoom();
  UpdateStatusBar(*this);
  // The user's page setup survives every rebuild of the report.
  report::ApplyPageSetupToSheets(*report, state_.PageSetup, printerLandscape(), true);
}

void Project::rebuildReport() {
  buildReport();
  view_->reportChanged();
}

void Project::refreshStatus() { UpdateStatusBar(*this); }

bool Project::showCoefficientDialog(const std::string& name,
                                    wind::CoefficientDialogRequest& request) {
  return coefficientDialogs_.show(name, request);
}

void Project::showGeometry(QWidget* parent, int tab) {
  if (!state_.WindBook) {
    MainWindow::notAvailable("geometry dialog", services_.messages());
    return;
  }
  geometry::GeometryDialogServices services;
  services.rebuildReport = [this] {
    rebuildReport();
    state_.ReportOutOfDate = false;
  };
  services.help = [this] { ui::OpenUserManual(state_.ManualPath, services_.messages()); };
  services.state = &state_;
  services.uiServices = services_;
  services.editPerIntervalValues = [this](QWidget* over, int table) {
    wind::WindPropForm form(*state_.WindBook, *this);
    form.Load();
    wind::CoefficientDialogRequest request{*state_.WindBook, form, over, *this};
    return showCoefficientDialog(wind::TableDialogName(table), request);
  };
  geometry::ShowGeometry(*state_.WindBook, tab, parent, services);
}

void Project::attachWindow(MainWindow& w) {
  window_ = &w;
  windowView_ = std::make_unique<MainWindowView>(w);
  setView(windowView_.get());
  w.setReportBook(report_.get());
  // The project's status panels are the window's.
  statusBeforeWindow_ = &services_.status();
  services_.setStatus(&w.statusPanels());
  w.setMessages(&services_.messages());
  // A failure inside an event of the window's is reported on the project's messages.
  if (auto* app = guardedApplication()) app->setMessages(&services_.messages());

  auto& h = w.hooks();
  h.newProject = [this] { NewProject(*this); };
  h.openProject = [this] { OpenProject(*this); };
  h.saveProject = [this] { return SaveProject(*this); };
  h.saveProjectAs = [this] { SaveProjectAs(*this); };
  h.templateDialog = [this] { ShowTemplateDialog(*this); };
  h.aboutDialog = [] { ShowAboutDialog(); };
  h.readProjectFile = [this](const std::string& path) { return ReadProjectFile(*this, path); };
  h.afterProjectOpened = [this] { AfterProjectOpened(*this); };
  h.keepProjectData = [this]() -> std::function<void()> {
    workbook::Book* wind = state_.WindBook;
    if (!wind) return {};
    std::shared_ptr<workbook::Book> copy(wind->clone());
    return [this, wind, copy] {
      if (state_.WindBook != wind) return;
      wind->swapContents(*copy);
      buildReport();
    };
  };
  h.updateStatusBar = [this] { UpdateStatusBar(*this); };
  h.saveStartupSettings = [this] { SaveStartupSettings(*this); };
  h.writeAllTemplateTempFiles = [this] { report::WriteAllTemplateTempFiles(state_.DataPath); };
  h.deleteTemplateTempFiles = [this] { report::DeleteAllTemplateTempFiles(state_.DataPath); };
  // The window repaints after it asks for a build.
  h.createReport = [this] { buildReport(); };
  // The design-parameters dialog reports its outcome here.
  h.designParameters = [this, &w](int tab) {
    if (!state_.WindBook) {
      MainWindow::notAvailable("design-parameters dialog", services_.messages());
      return;
    }
    wind::ShowDesignParameters(*state_.WindBook, tab, &w, *this);
  };
  h.geometry = [this, &w](int tab) { showGeometry(&w, tab); };
  h.simplified = [this, &w] {
    if (!state_.WindBook) {
      MainWindow::notAvailable("simplified-procedure dialog", services_.messages());
      return;
    }
    wind::ShowSimplified(*state_.WindBook, &w, *this);
  };
  // Edits in the raw view change the project's values directly: the status panels follow.
  h.projectProperties = [this, &w] {
    ShowProjectProperties(state_, &w, [this] { view().reportChanged(); });
    UpdateStatusBar(*this);
  };

  // Nothing keeps calling into a window that is gone.
  windowGone_ = QObject::connect(&w, &QObject::destroyed, [this] {
    windowView_.reset();
    setView(nullptr);
    services_.setStatus(statusBeforeWindow_);
  });
}

}  // namespace tolvane::app
