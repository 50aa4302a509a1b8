#pragma once

#include "app/commands.h"
#include "data/project_session.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QStackedWidget;
class QToolBar;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::workbook::view {
class BookPages;
class ShapedTextCache;
}  // namespace tolvane::workbook::view

namespace tolvane::ui {
class MessageService;
class StatusSink;
}  // namespace tolvane::ui

namespace tolvane::app {

class PreviewPane;
class ReportArea;

// What the main window needs from the rest of the program; the project sets them all when it
// attaches the window (app/wiring.cpp). Every entry may stay empty: a command whose hook is
// missing says that its dialog or command is not available yet, so every menu item is wired
// from the start. Hooks run plain functions; tests set recorders.
struct MainWindowHooks {
  // File commands. saveProject answers whether the project was written (false: cancelled
  // or failed), so that Exit and the recent-file open stop on it.
  std::function<void()> newProject;
  std::function<void()> openProject;
  std::function<bool()> saveProject;
  std::function<void()> saveProjectAs;
  std::function<void()> templateDialog;
  std::function<void()> aboutDialog;
  // Reads a project file into the project data (swapping only on success); false on failure.
  std::function<bool(const std::string& path)> readProjectFile;
  // Rebuilds the report from the project data and copies the page setup stored with the
  // project onto its sheets.
  std::function<void()> createReport;
  std::function<void()> afterProjectOpened;  // caption, status bar (recent-file open)
  // Keeps the project data as they are now and returns what puts them back: a command that
  // fails half-way leaves the project as it was before the command.
  std::function<std::function<void()>()> keepProjectData;

  // Dialogs of other parts of the program.
  std::function<void(int tab)> designParameters;
  std::function<void()> simplified;
  std::function<void()> minPressure;
  std::function<void()> units;
  std::function<void(int tab)> geometry;
  std::function<void()> gustCalculator;
  std::function<void()> projectProperties;
  std::function<void()> pageSetupDialog;
  std::function<void()> headingsDialog;
  std::function<void()> columnWidthDialog;
  std::function<void()> numberFormatDialog;
  std::function<void()> printSetupDialog;

  // Printing: with the print dialog (File > Print), without it (toolbar), the project data.
  std::function<void()> printWithDialog;
  std::function<void()> printNoDialog;
  std::function<void()> printProjectData;

  std::function<void()> updateStatusBar;
  std::function<void()> writeAllTemplateTempFiles;
  // Exit: settings and temporary files, then the end of the process.
  std::function<void()> saveStartupSettings;
  std::function<void()> deleteTemplateTempFiles;
  std::function<void()> quit;
  // Help > Contents: opens the manual; false when nothing could open it.
  std::function<bool(const std::string& path)> openDocument;
};

// What the window shows, and the command F4 repeats: the view's own, not the project's.
enum class ViewMode : std::int16_t { Grid = 0, Preview = 1, FullScreen = 2 };
struct ViewState {
  ViewMode mode = ViewMode::Grid;
  // F11 in the preview went to full screen (the next F11 goes back to the preview).
  bool fullScreen = false;
  std::string lastCmd;  // caption of the last repeatable menu command
};

// The main window: menus, toolbar, status bar, the report grid and the print preview.
class MainWindow : public QMainWindow {
  Q_OBJECT
  // The window's own state when it is not given the program's (tests).
  data::ProjectSession ownState_;

 public:
  // `shared`: the program's state object; null gives the window a state of its own.
  explicit MainWindow(QWidget* parent = nullptr, data::ProjectSession* shared = nullptr);
  ~MainWindow() override;

  MainWindowHooks& hooks() { return hooks_; }
  // No hooks: every command that needs one says it is not available (the project that wired
  // the window is going away).
  void resetHooks();
  // The state the window works on: the program's, which it was given, or its own (tests).
  data::ProjectSession& state() { return state_; }
  ViewState& view() { return view_; }

  // The report workbook shown in the grid and the preview (not owned).
  void setReportBook(workbook::Book* book);
  workbook::Book* reportBook() const { return reportBook_; }
  // Repaints the grid and the preview page after the report changed. A report of another type
  // than the one on view, or the first report after readNextReportFromStart(), is shown from
  // its first page and row; a rebuild of the same report keeps the page and the place on it.
  void reportChanged();
  // The next report shown starts at its top (a project opened or begun).
  void readNextReportFromStart() { nextReportFromStart_ = true; }

  // Menu items and menus by their object names ("mnuZoomItem5", "mnuFileArray0", ...).
  QAction* action(const QString& name) const;
  QMenu* menu(const QString& name) const;
  QToolBar* mainToolBar() const { return toolbar_; }
  QComboBox* zoomBox() const { return cboZoom_; }
  QLabel* statusPanel(int panel) const;  // 1..5
  // The five panels as the status sink of the project that shows this window.
  ui::StatusSink& statusPanels();
  // The message boxes of the window's own commands: the project's once it wires the window, the
  // silent stand-ins before (null goes back to them).
  void setMessages(ui::MessageService* messages) { messages_ = messages; }
  ui::MessageService& messages() const;
  PreviewPane* preview() const { return preview_; }
  ReportArea* reportArea() const { return reportArea_; }

  // Runs the command of a menu item with the conventions of the command table (status-bar
  // reset, LastCmd); the same as choosing the item.
  void runCommand(const QString& name);
  void runToolbarButton(const QString& key);

  // Recent files.
  RecentFiles& recentFiles() { return recent_; }
  void refreshRecentMenu();
  void addToRecentFiles(const std::string& path);
  void openRecentFile(int index);

  // Zoom of the grid: checks zoom item `index` and shows the report at its percent.
  void setReportZoom(int index);
  int checkedZoomItem() const;  // 0..7, 8 when none

  // Views.
  void enterPreviewMode(ViewMode mode);
  void showNormalView();
  void toggleFullScreen();
  void leavePreview();
  void layoutPreviewPage();
  // Page Up / Page Down of the preview: one report page on or back, a beep at either end.
  void turnPage(int step);

  // The report context menu for a mouse button on the report; true when it opened.
  bool reportMouseButton(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                         const QPoint& globalPos);
  bool interactionEnabled() const { return interaction_; }
  // The hidden key combinations; true when the key was one of them.
  bool hiddenKey(int key, Qt::KeyboardModifiers modifiers);
  // The last context menu shown (for tests; the menu itself is modal while open).
  std::function<void(QMenu*, const QPoint&)> popupRunner;

  // Help > Contents: the manual, through the openDocument hook when there is one.
  void helpContents();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  void registerCommands();
  void setMenusVisibleForView(bool visible);
  void updateStatusBar();
  void exitProgram();
  void printReportNoDialog();
  void runDialog(const std::function<void()>& hook, const QString& what);
  void drawReportPage(QPainter& p, int percent);

  MainWindowHooks hooks_;
  data::ProjectSession& state_;
  ViewState view_;
  RecentFiles recent_;
  workbook::Book* reportBook_ = nullptr;
  // The report type on view (its template's title) and whether the next one starts at its top.
  std::string shownReportType_;
  bool nextReportFromStart_ = true;

  QHash<QString, QAction*> actions_;
  QHash<QString, QMenu*> menus_;
  std::map<QString, std::function<void()>> commands_;
  QToolBar* toolbar_ = nullptr;
  QComboBox* cboZoom_ = nullptr;
  QLabel* panels_[5] = {};
  QProgressBar* progress_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  ReportArea* reportArea_ = nullptr;
  PreviewPane* preview_ = nullptr;
  // The texts of the report's pages shaped for the preview, kept while it is shown (their fonts
  // while the report is the same).
  std::unique_ptr<workbook::view::ShapedTextCache> previewTexts_;
  // The report's pages laid out for the preview, kept while the report and its page setup stay.
  std::unique_ptr<workbook::view::BookPages> previewPages_;
  std::unique_ptr<class StatusPanels> statusSink_;
  ui::MessageService* messages_ = nullptr;
  bool interaction_ = false;
  bool exiting_ = false;
  Qt::WindowStates savedWindowState_ = Qt::WindowNoState;
};

}  // namespace tolvane::app
