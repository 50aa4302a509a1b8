// The one place where the parts of the program are wired together: the project attaches the
// main window, sets every hook of its commands and dialogs, and takes them back when either goes.

#include <QApplication>
#include <QInputDialog>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/headings_dialog.h"
#include "app/main_window.h"
#include "app/new_project.h"
#include "app/page_setup_dialog.h"
#include "app/printing.h"
#include "app/project.h"
#include "app/project_files.h"
#include "app/properties_view.h"
#include "app/startup.h"
#include "app/status_bar.h"
#include "app/template_dialog.h"
#include "report/template_files.h"
#include "ui/widgets/guarded_application.h"
#include "wind/gui/gust_calc_dialog.h"
#include "wind/gui/simplified_dialog.h"
#include "wind/gui/units_dialogs.h"
#include "wind/gui/wind_prop_dialog.h"
#include "workbook/book.h"

namespace tolvane::app {

namespace {

// The program's application object, when it is one that reports failures (tests may run without).
ui::GuardedApplication* guardedApplication() {
  return dynamic_cast<ui::GuardedApplication*>(QCoreApplication::instance());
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
    workbook::Book* wind = state_.windBook;
    if (!wind) return {};
    std::shared_ptr<workbook::Book> copy(wind->clone());
    return [this, wind, copy] {
      if (state_.windBook != wind) return;
      wind->swapContents(*copy);
      buildReport();
    };
  };
  h.updateStatusBar = [this] { refreshStatus(); };
  h.saveStartupSettings = [this] { SaveStartupSettings(*this); };
  h.writeAllTemplateTempFiles = [this] { report::WriteAllTemplateTempFiles(state_.dataPath); };
  h.deleteTemplateTempFiles = [this] { report::DeleteAllTemplateTempFiles(state_.dataPath); };
  // The window repaints after it asks for a build.
  h.createReport = [this] { buildReport(); };
  // The design-parameters dialog reports its outcome here.
  h.designParameters = [this, &w](int tab) {
    if (!state_.windBook) {
      NotAvailableYet("design-parameters dialog", services_.messages());
      return;
    }
    wind::ShowDesignParameters(*state_.windBook, tab, &w, *this);
  };
  h.geometry = [this, &w](int tab) { showGeometry(&w, tab); };
  h.simplified = [this, &w] {
    if (!state_.windBook) {
      NotAvailableYet("simplified-procedure dialog", services_.messages());
      return;
    }
    wind::ShowSimplified(*state_.windBook, &w, *this);
  };
  wireWindowDialogs(w);
  // Edits in the raw view change the project's values directly: the status panels follow.
  h.projectProperties = [this, &w] {
    ShowProjectProperties(state_, &w, [this] { view().reportChanged(); });
    refreshStatus();
  };

  // Nothing keeps calling into a window that is gone.
  windowGone_ = QObject::connect(&w, &QObject::destroyed, [this] {
    windowView_.reset();
    setView(nullptr);
    services_.setStatus(statusBeforeWindow_);
  });
}

void Project::detachWindow() {
  QObject::disconnect(windowGone_);
  if (window_) {
    window_->resetHooks();
    window_->setMessages(nullptr);
  }
  // The application object reports its failures nowhere once the project is gone.
  if (auto* app = guardedApplication(); app && &app->messages() == &services_.messages())
    app->setMessages(nullptr);
}

void Project::wireWindowDialogs(MainWindow& w) {
  auto& h = w.hooks();
  auto unitsDialog = [this, &w](auto show, const QString& what) {
    return [this, &w, show, what] {
      if (!state_.windBook) {
        NotAvailableYet(what.toStdString(), messages());
        return;
      }
      show(*state_.windBook, state_, messages(), wind::ReportRebuild{[this] { rebuildReport(); }},
           &w);
    };
  };
  h.units = unitsDialog(&wind::ShowUnits, "Units dialog");
  h.minPressure = unitsDialog(&wind::ShowMinPressure, "minimum-pressure dialog");
  // The Tools menu that holds the calculator stays hidden; its command still opens it.
  h.gustCalculator = [this, &w] { wind::ShowGustCalculator(&w, messages()); };
  h.pageSetupDialog = [this, &w] {
    PageSetupDialog dialog(*report_, state_, messages(), &w);
    dialog.onHelp = [&w] { w.helpContents(); };
    dialog.onApplied = [this] { view().reportChanged(); };
    dialog.exec();
  };
  h.headingsDialog = [this, &w] {
    if (!state_.windBook) {
      NotAvailableYet("Page Headings dialog", messages());
      return;
    }
    HeadingsDialog dialog(*state_.windBook, state_, messages(), &w);
    dialog.onHelp = [&w] { w.helpContents(); };
    dialog.rebuildReport = [this] { rebuildReport(); };
    dialog.exec();
  };
  h.printWithDialog = [this, &w] {
    PrintReportWithDialog(*report_, state_.pageSetup, messages(), &w);
  };
  h.printNoDialog = [this, &w] { PrintReportQuick(*report_, state_.pageSetup, messages(), &w); };
  // The printer is chosen in the print dialog; paper orientation, margins and scale are one
  // page setup, the program's own.
  h.printSetupDialog = [&w] {
    if (w.hooks().pageSetupDialog) w.hooks().pageSetupDialog();
  };
  h.printProjectData = [this, &w] {
    if (state_.windBook) PrintProjectData(*state_.windBook, state_.pageSetup, messages(), &w);
  };
  h.columnWidthDialog = [this, &w] {
    workbook::Book& report = *report_;
    const int s = report.currentSheet();
    const workbook::CellRange sel = report.selection(s);
    bool ok = false;
    const double width = QInputDialog::getDouble(
        &w, "Column Width", "&Column width:", report.columnWidth(s, sel.col1), 0, 255, 2, &ok);
    if (ok) {
      report.setColumnWidth(s, sel.col1, sel.col2, width);
      view().reportChanged();
    }
  };
  h.numberFormatDialog = [this, &w] {
    workbook::Book& report = *report_;
    const int s = report.currentSheet();
    const workbook::CellRange sel = report.selection(s);
    bool ok = false;
    const QString format = QInputDialog::getText(
        &w, "Custom Number", "&Number format:", QLineEdit::Normal,
        QString::fromStdString(report.numberFormat(s, sel.row1, sel.col1)), &ok);
    if (ok && !format.isEmpty()) {
      report.setNumberFormat(s, sel.row1, sel.col1, sel.row2, sel.col2, format.toStdString());
      view().reportChanged();
    }
  };
}

}  // namespace tolvane::app
