#pragma once
// The running project: its books (the project data "WindData", the report, the export scratch
// book), the program state and the coefficient dialogs, and the one place where the parts are
// wired together. A design dialog reports its outcome to the project (it is the dialogs'
// DesignHost): the project rebuilds the report and refreshes the status bar. The file, New and
// start-up commands reach the windows through the project's view; tests give it a recording
// view, or none. The project holds the services its commands and dialogs use (messages, status
// panels, file dialogs) and hands them down: the program's main passes the Qt ones, a test
// recording stand-ins.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "data/project_session.h"
#include "ui/services.h"
#include "wind/gui/design_windows.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::app {

class MainWindow;

// What start-up reads from the windows and exit writes back: zoom item, bars shown, the four
// recent files of the File menu.
struct ViewSettings {
  int zoom = 5;
  bool toolbar = true;
  bool statusbar = true;
  std::array<std::string, 4> recentFiles;
};

// What the project asks of the windows that show it. The defaults are those of a run without
// windows: nothing shown, the New dialog cancelled, the view settings at their defaults.
class ProjectView {
 public:
  virtual ~ProjectView() = default;
  // The main window's caption.
  virtual void showCaption(const std::string&) {}
  // The recent-file list of the File menu: put path on top (exact comparison).
  virtual void addToRecentFiles(const std::string&) {}
  // The report book changed: repaint the grid and the preview.
  virtual void reportChanged() {}
  // The next report shown is read from its first page and row (a project opened or begun).
  virtual void readNextReportFromStart() {}
  // The report's new sheets take the chosen zoom.
  virtual void reapplyZoom() {}
  // Busy pointer on (true) and off (false) around long work.
  virtual void busy(bool) {}
  // The New dialog: the report type chosen with OK (0..39), none on Cancel.
  virtual std::optional<int> newReportBox() { return std::nullopt; }
  // Start-up progress in percent; -1 hides it.
  virtual void progress(int) {}
  virtual ViewSettings viewSettings() const { return {}; }
  virtual void applyViewSettings(const ViewSettings&) {}
};

class Project : public wind::DesignWindows {
 public:
  // The books are new (the built-in project data, an empty report); `state` is the program's
  // state, bound to them by start-up. `services` default to the stand-ins of a run without
  // windows.
  explicit Project(ui::Services services = {},
                   data::ProjectSession& state = data::projectSession());
  ~Project() override;
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  data::ProjectSession& state() { return state_; }
  // Messages, status panels and file dialogs of this project's commands and dialogs.
  ui::Services services() const override { return services_; }
  data::ProjectSession& projectState() override { return state_; }
  ui::MessageService& messages() const { return services_.messages(); }
  workbook::Book& windBook() { return *wind_; }
  workbook::Book& reportBook() { return *report_; }
  workbook::Book& bufferBook() { return *buffer_; }

  // The coefficient dialogs the design-parameters dialog opens (empty: "not available yet").
  wind::CoefficientDialogs& coefficientDialogs() { return coefficientDialogs_; }

  // The windows' side; null goes back to the neutral view.
  void setView(ProjectView* view);
  ProjectView& view() { return *view_; }

  // Wires the main window: its commands and dialogs, its view of the project and the report it
  // shows (app/wiring.cpp, the one place where the parts are wired together).
  void attachWindow(MainWindow& window);

  // Builds the report from the project data, then gives the new sheets the chosen zoom, the
  // status panels the project's values and every sheet the user's page setup.
  void buildReport();

  // ---- DesignHost: what a design dialog reports and asks for ----
  // buildReport, then the views repaint.
  void rebuildReport() override;
  void refreshStatus() override;
  bool showCoefficientDialog(const std::string& name,
                             wind::CoefficientDialogRequest& request) override;
  // The geometry dialog on `tab` (0 intervals, 1 outline); its OK rebuilds the report here, and
  // a change of bands offers the per-interval values' dialog of the project's table.
  void showGeometry(QWidget* parent, int tab) override;

 private:
  // The window's hooks and the application's failure messages taken back (the project goes).
  void detachWindow();
  // The dialogs and commands of the report the window shows: units, page setup, headings,
  // printing, column width and number format.
  void wireWindowDialogs(MainWindow& window);

  data::ProjectSession& state_;
  ui::Services services_;
  // The status panels before a main window was attached, put back when it goes.
  ui::StatusSink* statusBeforeWindow_ = nullptr;
  std::unique_ptr<workbook::Book> wind_, report_, buffer_;
  wind::CoefficientDialogs coefficientDialogs_;
  std::unique_ptr<ProjectView> windowView_;
  ProjectView* view_;
  QPointer<MainWindow> window_;
  QMetaObject::Connection windowGone_;
};

}  // namespace tolvane::app
