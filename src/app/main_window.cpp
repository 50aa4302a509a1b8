#include "app/main_window.h"

#include "app/calc_progress.h"
#include "app/preview_pane.h"
#include "app/project_files.h"
#include "data/project_session.h"
#include "app/report_area.h"
#include "app/view_layout.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/guarded_application.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "workbook/view/cell_painter.h"
#include "workbook/view/page_renderer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include <exception>

namespace tolvane::app {

// The status bar's five panels: the project's status once it wires the window.
class StatusPanels : public ui::StatusSink {
 public:
  explicit StatusPanels(MainWindow* w) : window(w) {}
  void setPanelText(int panel, const std::string& text) override {
    if (QLabel* l = window->statusPanel(panel)) l->setText(QString::fromStdString(text));
  }
  std::string panelText(int panel) const override {
    const QLabel* l = window->statusPanel(panel);
    return l ? l->text().toStdString() : std::string();
  }
  MainWindow* window;
};

namespace {

QString displayCaption(const std::string& caption) {
  // A file path is shown as it is: an '&' in it is not an access key.
  return QString::fromStdString(caption).replace("&", "&&");
}

const char* const kToolbarButtons[][2] = {
    {"Blank1", ""},
    {"New", "New"},
    {"Open", "Open"},
    {"Save", "Save"},
    {"Blank2", ""},
    {"Print", "Print"},
    {"PrintPreview", "Print Preview"},
    {"Blank4", ""},
    {"Analytical", "Analytical Procedure"},
    {"Simplified", "Simplified Procedure"},
    {"Blank3", ""},
    {"Geometry", "Define Geometry"},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent, data::ProjectSession* shared)
    : QMainWindow(parent), state_(shared ? *shared : ownState_) {
  if (!shared) ownState_.projectPath = "PROJECT1.VXP";
  setObjectName("MainFrm");
  setWindowTitle("Tolvane");
  resize(1000, 740);

  stack_ = new QStackedWidget(this);
  reportArea_ = new ReportArea(stack_);
  preview_ = new PreviewPane(stack_);
  stack_->addWidget(reportArea_);
  stack_->addWidget(preview_);
  setCentralWidget(stack_);

  buildMenus();
  buildToolbar();
  buildStatusBar();
  registerCommands();
  // Progress and Cancel for long iterations; the report of an unsettled one is the window's.
  new CalcProgress(this, [this]() -> ui::MessageService& { return messages(); });

  connect(reportArea_, &ReportArea::mouseButton, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) {
            reportMouseButton(b, m, p);
          });
  connect(preview_, &PreviewPane::closeRequested, this, &MainWindow::leavePreview);
  connect(preview_, &PreviewPane::fullScreenRequested, this, &MainWindow::toggleFullScreen);
  connect(preview_, &PreviewPane::printRequested, this, [this] {
    // The preview's scale is view state: printing uses each sheet's own page setup.
    try {
      printReportNoDialog();
    } catch (...) {
      ui::ReportUnexpectedFailure(ui::FailureText(std::current_exception()), messages());
    }
  });
  connect(preview_, &PreviewPane::pageDownRequested, this, [this] { turnPage(+1); });
  connect(preview_, &PreviewPane::pageUpRequested, this, [this] { turnPage(-1); });
  connect(preview_, &PreviewPane::areaResized, this, [this] {
    if (view_.mode != ViewMode::Grid && !isMinimized()) preview_->layoutPage();
  });

  connect(reportArea_, &ReportArea::sheetChanged, this, [this] { preview_->redrawPage(); });
  preview_->page()->painter = [this](QPainter& p, const QSize&, int percent) {
    drawReportPage(p, percent);
  };

  qApp->installEventFilter(this);
}

void MainWindow::drawReportPage(QPainter& p, int percent) {
  if (!reportBook_) return;
  try {
    const int sheet = reportBook_->currentSheet();
    // The pages of a report that fit their paper share one scale, as they print; the preview
    // centres the page across (view state, the sheet keeps its own setting).
    if (!previewPages_ || &previewPages_->book() != reportBook_ || !previewPages_->upToDate())
      previewPages_ = std::make_unique<workbook::view::BookPages>(
          *reportBook_, true, workbook::view::kPrintableMarginInches);
    const workbook::view::PageRenderer& renderer = previewPages_->sheet(sheet);
    workbook::view::PageContext context;
    context.pageNumber = previewPages_->firstPage(sheet);
    context.pageCount = std::max(previewPages_->pageCount(), 1);
    preview_->showPageNumber(context.pageNumber, context.pageCount);
    const int dpi = preview_->page()->logicalDpiY() > 0 ? preview_->page()->logicalDpiY() : 96;
    if (!previewTexts_) previewTexts_ = std::make_unique<workbook::view::ShapedTextCache>();
    renderer.drawPage(p, 0, dpi / 72.0 * percent / 100.0, context, previewTexts_.get());
  } catch (const std::exception&) {
    // A page that cannot be drawn leaves the picture blank.
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::resetHooks() { hooks_ = MainWindowHooks{}; }

void MainWindow::buildMenus() {
  for (const MenuItemSpec& spec : menuItems()) {
    const QString name = QString::fromUtf8(spec.name);
    const QString parentName = QString::fromUtf8(spec.parent);
    QMenu* parentMenu = parentName.isEmpty() ? nullptr : menus_.value(parentName);
    if (spec.isMenu) {
      auto* m = new QMenu(QString::fromUtf8(spec.caption), this);
      m->setObjectName(name);
      m->menuAction()->setObjectName(name);
      if (parentMenu)
        parentMenu->addMenu(m);
      else if (name != "mnuPopup")
        menuBar()->addMenu(m);
      m->menuAction()->setVisible(spec.visible);
      m->menuAction()->setEnabled(spec.enabled);
      menus_.insert(name, m);
      continue;
    }
    QAction* a = nullptr;
    if (std::string_view(spec.caption) == "-") {
      a = parentMenu->addSeparator();
    } else {
      a = parentMenu->addAction(QString::fromUtf8(spec.caption));
      if (*spec.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(spec.shortcut)));
      a->setCheckable(spec.checkable);
      a->setChecked(spec.checked);
      connect(a, &QAction::triggered, this, [this, a, name](bool) {
        // The command itself sets the check marks it owns.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        runCommand(name);
      });
    }
    a->setObjectName(name);
    a->setVisible(spec.visible);
    a->setEnabled(spec.enabled);
    actions_.insert(name, a);
  }
  actions_.value("mnuHelpAbout")->setText(actions_.value("mnuHelpAbout")->text() + "Tolvane...");
}

void MainWindow::buildToolbar() {
  toolbar_ = addToolBar("Toolbar");
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const auto& b : kToolbarButtons) {
    const QString key = QString::fromUtf8(b[0]);
    QAction* a = nullptr;
    if (key.startsWith("Blank")) {
      a = toolbar_->addSeparator();
    } else {
      a = toolbar_->addAction(key == "PrintPreview" ? "Preview" : key);
      a->setToolTip(QString::fromUtf8(b[1]));
      connect(a, &QAction::triggered, this, [this, key] { runToolbarButton(key); });
    }
    a->setObjectName(key);
  }
  toolbar_->addSeparator();
  cboZoom_ = new QComboBox(toolbar_);
  cboZoom_->setObjectName("cboZoom");
  for (const char* c : kZoomCaptions) cboZoom_->addItem(QString::fromUtf8(c));
  cboZoom_->setCurrentIndex(kDefaultZoomIndex);
  cboZoom_->setToolTip("Zoom");
  toolbar_->addWidget(cboZoom_);
  connect(cboZoom_, &QComboBox::activated, this, [this](int index) { setReportZoom(index); });
}

void MainWindow::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  for (int i = 0; i < 5; ++i) {
    panels_[i] = new QLabel(bar);
    panels_[i]->setObjectName(QString("StatusBar1Panel%1").arg(i + 1));
    panels_[i]->setFrameShape(QFrame::Panel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    panels_[i]->setMinimumWidth(i == 0 ? 300 : 110);
    bar->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
  }
  progress_ = new QProgressBar(bar);
  progress_->setObjectName("ProgressBar1");
  progress_->setVisible(false);
  bar->addWidget(progress_);
  panels_[0]->setText(" Press F1 for Help");
  statusSink_ = std::make_unique<StatusPanels>(this);
}

ui::StatusSink& MainWindow::statusPanels() { return *statusSink_; }

ui::MessageService& MainWindow::messages() const {
  return messages_ ? *messages_ : ui::silentMessages();
}

QLabel* MainWindow::statusPanel(int panel) const {
  return panel >= 1 && panel <= 5 ? panels_[panel - 1] : nullptr;
}

QAction* MainWindow::action(const QString& name) const { return actions_.value(name); }

QMenu* MainWindow::menu(const QString& name) const { return menus_.value(name); }

void MainWindow::runDialog(const std::function<void()>& hook, const QString& what) {
  if (hook)
    hook();
  else
    NotAvailableYet(what.toStdString(), messages());
}

void MainWindow::registerCommands() {
  auto dialog = [this](std::function<void()> MainWindowHooks::*hook, QString what) {
    return [this, hook, what] { runDialog(hooks_.*hook, what); };
  };
  auto designTab = [this](int tab) {
    return [this, tab] {
      if (hooks_.designParameters)
        hooks_.designParameters(tab);
      else
        NotAvailableYet("design-parameters dialog", messages());
    };
  };
  auto geometryTab = [this](int tab) {
    return [this, tab] {
      if (!hooks_.geometry) {
        NotAvailableYet("geometry dialog", messages());
        return;
      }
      hooks_.geometry(tab);
      update();
      if (state_.reportOutOfDate && hooks_.createReport) {
        hooks_.createReport();
        reportChanged();
      }
    };
  };
  auto& c = commands_;
  c["mnuFileNew"] = dialog(&MainWindowHooks::newProject, "New command");
  c["mnuFileOpen"] = dialog(&MainWindowHooks::openProject, "Open command");
  c["mnuFileTemplate"] = dialog(&MainWindowHooks::templateDialog, "Template dialog");
  c["mnuFileSave"] = [this] {
    if (hooks_.saveProject)
      hooks_.saveProject();
    else
      NotAvailableYet("Save command", messages());
  };
  c["mnuFileSaveAs"] = dialog(&MainWindowHooks::saveProjectAs, "Save As command");
  c["mnuFilePrintSetup"] = dialog(&MainWindowHooks::printSetupDialog, "Print Setup dialog");
  c["mnuFilePageSetup"] = dialog(&MainWindowHooks::pageSetupDialog, "Page Setup dialog");
  c["mnuFilePrintReport"] = dialog(&MainWindowHooks::printWithDialog, "Print command");
  c["mnuFilePrintPreview"] = [this] { enterPreviewMode(ViewMode::Preview); };
  for (int i = 0; i < RecentFiles::kCount; ++i)
    c[QString("mnuFileArray%1").arg(i)] = [this, i] { openRecentFile(i); };
  c["mnuFileExit"] = [this] { exitProgram(); };

  c["mnuEditCopy"] = [this] { reportArea_->copySelection(); };
  c["mnuEditLastCmd"] = [this] {
    std::string target = repeatTarget(view_.lastCmd, [this](const std::string& name) {
      QAction* a = action(QString::fromStdString(name));
      return a ? a->text().toStdString() : std::string("\x01");
    });
    if (!target.empty()) runCommand(QString::fromStdString(target));
  };
  c["mnuEditProperties"] = [] {};

  c["mnuViewNormal"] = [this] { leavePreview(); };
  c["mnuViewFullScreen"] = [this] {
    showMaximized();
    view_.fullScreen = true;
    enterPreviewMode(ViewMode::FullScreen);
  };
  c["mnuViewToolBar"] = [this] {
    QAction* a = action("mnuViewToolBar");
    a->setChecked(!a->isChecked());
    toolbar_->setVisible(a->isChecked());
  };
  c["mnuViewStatus"] = [this] {
    QAction* a = action("mnuViewStatus");
    a->setChecked(!a->isChecked());
    statusBar()->setVisible(a->isChecked());
  };
  for (int i = 0; i < 8; ++i) c[QString("mnuZoomItem%1").arg(i)] = [this, i] { setReportZoom(i); };

  c["mnuPropertiesEquation"] = designTab(0);
  c["mnuPropertiesWind"] = designTab(1);
  c["mnuPropertiesBuilding"] = designTab(2);
  c["mnuPropertiesGust"] = designTab(3);
  c["mnuPropertiesTopo"] = designTab(4);
  c["mnuPopupForce"] = designTab(5);
  c["mnuInternal"] = designTab(6);
  c["mnuSimplified"] = dialog(&MainWindowHooks::simplified, "simplified-procedure dialog");
  c["mnuMinPressure"] = dialog(&MainWindowHooks::minPressure, "minimum-pressure dialog");
  c["mnuPropertiesIntervals"] = geometryTab(0);
  c["mnuPropertiesGeometry"] = geometryTab(1);
  c["mnuPropertiesHeadings"] = dialog(&MainWindowHooks::headingsDialog, "Page Headings dialog");
  c["mnuFormatWidth"] = dialog(&MainWindowHooks::columnWidthDialog, "Column Width dialog");
  c["mnuFormatNumber"] = dialog(&MainWindowHooks::numberFormatDialog, "Custom Number dialog");
  c["mnuPropertiesUnits"] = dialog(&MainWindowHooks::units, "Units dialog");
  c["mnuToolsConvert"] = [] {};
  c["mnuToolsGustCalc"] = dialog(&MainWindowHooks::gustCalculator, "gust factor calculator");
  c["mnuToolsCustomize"] = [] {};
  c["mnuOptions"] = [] {};
  c["mnuHelpContents"] = [this] { helpContents(); };
  c["mnuHelpAbout"] = dialog(&MainWindowHooks::aboutDialog, "About dialog");
}

void MainWindow::runCommand(const QString& name) {
  const std::string n = name.toStdString();
  const MenuItemSpec* spec = findMenuItem(n);
  if (!spec) return;
  if (*spec->standsFor) {
    runCommand(QString::fromUtf8(spec->standsFor));
    return;
  }
  auto it = commands_.find(name);
  if (it == commands_.end()) return;
  QAction* a = action(name);
  if (spec->lastCmd == LastCmdRule::Before && a) view_.lastCmd = a->text().toStdString();
  if (spec->resetsStatus) updateStatusBar();
  auto body = it->second;  // the command may replace itself
  // A failure inside a dialog the command shows is reported where it happens (the program's
  // application object); one that ends the command itself is reported here, and the project
  // data are put back as they were before the command.
  ui::ActionInProgress running(a ? a->text().remove('&').toStdString() : n);
  std::function<void()> putBack;
  try {
    if (hooks_.keepProjectData) putBack = hooks_.keepProjectData();
    body();
  } catch (...) {
    ui::ReportUnexpectedFailure(ui::FailureText(std::current_exception()), messages());
    try {
      if (putBack) putBack();
    } catch (...) {
      // The command's failure is already reported; the data that could be put back are.
    }
    reportChanged();
    return;
  }
  if (spec->lastCmd == LastCmdRule::After && a) view_.lastCmd = a->text().toStdString();
}

void MainWindow::runToolbarButton(const QString& key) {
  if (key == "New")
    runCommand("mnuFileNew");
  else if (key == "Open")
    runCommand("mnuFileOpen");
  else if (key == "Save")
    runCommand("mnuFileSave");
  else if (key == "Print")
    printReportNoDialog();
  else if (key == "PrintPreview")
    runCommand("mnuFilePrintPreview");
  else if (key == "Analytical")
    runCommand("mnuPropertiesEquation");
  else if (key == "Simplified")
    runCommand("mnuSimplified");
  else if (key == "Geometry")
    runCommand("mnuPropertiesGeometry");
}

void MainWindow::printReportNoDialog() { runDialog(hooks_.printNoDialog, "Print command"); }

void MainWindow::updateStatusBar() {
  if (hooks_.updateStatusBar)
    hooks_.updateStatusBar();
  else
    statusSink_->setPanelText(1, " Press F1 for Help");
}

void MainWindow::setReportBook(workbook::Book* book) {
  reportBook_ = book;
  previewTexts_.reset();
  previewPages_.reset();
  reportArea_->setBook(book);
  reportChanged();
}

void MainWindow::reportChanged() {
  // The report book takes its template's title when it is built: the title names the type.
  const std::string type = reportBook_ ? reportBook_->title() : std::string();
  const bool fromStart = nextReportFromStart_ || type != shownReportType_;
  nextReportFromStart_ = false;
  shownReportType_ = type;
  reportArea_->showReport(reportBook_, fromStart);
  if (fromStart) preview_->scrollToStart();
  preview_->redrawPage();
}

// ---- recent files ----

void MainWindow::refreshRecentMenu() {
  for (int i = 0; i < RecentFiles::kCount; ++i) {
    QAction* a = action(QString("mnuFileArray%1").arg(i));
    a->setText(displayCaption(recent_.caption(i)));
    a->setVisible(recent_.visible(i));
    a->setEnabled(recent_.enabled(i));
  }
}

void MainWindow::addToRecentFiles(const std::string& path) {
  recent_.add(path);
  refreshRecentMenu();
}

void MainWindow::openRecentFile(int index) {
  if (index < 0 || index >= RecentFiles::kCount) return;
  const std::string path = recent_.caption(index);
  if (path.empty() || path == RecentFiles::kEmpty) return;
  if (!hooks_.readProjectFile) {
    NotAvailableYet("Open command", messages());
    return;
  }
  // Changes to the open project are not thrown away without asking.
  if (state_.projectModified) {
    ui::Answer answer = messages().show("Save " + state_.projectPath + "?", "Save",
                                        ui::Icon::Exclamation, ui::Buttons::YesNoCancel);
    if (answer == ui::Answer::Cancel) return;
    if (answer == ui::Answer::Yes && (!hooks_.saveProject || !hooks_.saveProject())) return;
  }
  bool ok = false;
  try {
    ok = hooks_.readProjectFile(path);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) {
    // The project in memory is untouched; the entry that no longer opens leaves the list.
    recent_.remove(index);
    refreshRecentMenu();
    messages().show(UnableToOpenText("Unable to Open " + path), "Error", ui::Icon::Critical,
                    ui::Buttons::Ok);
    return;
  }
  recent_.moveToTop(index);
  refreshRecentMenu();
  state_.projectPath = path;
  state_.projectModified = false;
  readNextReportFromStart();
  try {
    if (hooks_.createReport) hooks_.createReport();
  } catch (const std::exception& e) {
    messages().show(e.what(), "Error", ui::Icon::Critical, ui::Buttons::Ok);
  }
  if (hooks_.afterProjectOpened) hooks_.afterProjectOpened();
  updateStatusBar();
  reportChanged();
}

// ---- zoom and views ----

void MainWindow::setReportZoom(int index) {
  if (index < 0 || index >= 8) return;
  for (int i = 0; i < 8; ++i) action(QString("mnuZoomItem%1").arg(i))->setChecked(i == index);
  reportArea_->setZoomPercent(int(leadingNumber(kZoomCaptions[index])));
  cboZoom_->setCurrentIndex(index);
}

int MainWindow::checkedZoomItem() const {
  for (int i = 0; i < 8; ++i)
    if (action(QString("mnuZoomItem%1").arg(i))->isChecked()) return i;
  return 8;
}

void MainWindow::setMenusVisibleForView(bool visible) {
  for (const char* m : {"mnuFile", "mnuEdit", "mnuView", "mnuParameters", "mnuFormat", "mnuHelp"})
    menus_.value(m)->menuAction()->setVisible(visible);
  QAction* tools = menus_.value("mnuTools")->menuAction();
  tools->setVisible(visible && tools->isEnabled());
  menuBar()->setVisible(visible);
}

void MainWindow::enterPreviewMode(ViewMode mode) {
  action("mnuViewNormal")->setChecked(false);
  action("mnuViewFullScreen")->setChecked(mode == ViewMode::FullScreen);
  for (const char* n : {"mnuViewStatus", "mnuViewToolBar", "mnuFilePrintPreview", "mnuEditCopy",
                        "mnuEditLastCmd", "mnuFormatNumber", "mnuFormatWidth"})
    action(n)->setEnabled(false);
  menus_.value("mnuZoom")->menuAction()->setEnabled(false);
  view_.mode = mode;
  toolbar_->hide();
  stack_->setCurrentWidget(preview_);
  preview_->page()->setCursorImage(1);
  layoutPreviewPage();
}

void MainWindow::layoutPreviewPage() {
  const bool full = view_.mode == ViewMode::FullScreen;
  setMenusVisibleForView(!full);
  preview_->setScrollControlsVisible(!full);
  // The preview always shows the status bar outside full screen.
  statusBar()->setVisible(!full);
  preview_->layoutPage();
}

void MainWindow::toggleFullScreen() {
  if (!view_.fullScreen) {
    savedWindowState_ = windowState();
    showMaximized();
    view_.mode = ViewMode::FullScreen;
    view_.fullScreen = true;
    preview_->setZoomText("Whole Page");
  } else {
    if (!(savedWindowState_ & Qt::WindowMaximized)) showNormal();
    view_.mode = ViewMode::Preview;
    view_.fullScreen = false;
    action("mnuViewFullScreen")->setChecked(false);
  }
  layoutPreviewPage();
}

void MainWindow::leavePreview() {
  view_.mode = ViewMode::Grid;
  view_.fullScreen = false;
  // The preview's texts are not kept for the grid; its fonts and the report's pages are, for the
  // next preview (they are made again when the report or its page setup has changed).
  if (previewTexts_) previewTexts_->dropTexts();
  showNormalView();
  for (const char* n : {"mnuFilePrintPreview", "mnuViewStatus", "mnuViewToolBar", "mnuFormatNumber",
                        "mnuFormatWidth", "mnuEditCopy", "mnuEditLastCmd"})
    action(n)->setEnabled(true);
  menus_.value("mnuEdit")->menuAction()->setEnabled(true);
  menus_.value("mnuZoom")->menuAction()->setEnabled(true);
  action("mnuViewNormal")->setChecked(true);
  action("mnuViewFullScreen")->setChecked(false);
}

void MainWindow::showNormalView() {
  setMenusVisibleForView(true);
  // The bars follow their View menu check marks again.
  toolbar_->setVisible(action("mnuViewToolBar")->isChecked());
  statusBar()->setVisible(action("mnuViewStatus")->isChecked());
  stack_->setCurrentWidget(reportArea_);
}

void MainWindow::turnPage(int step) {
  if (view_.mode == ViewMode::Grid || !reportBook_) return;
  if (!reportArea_->selectAdjacentSheet(step)) messages().beep();
  reportArea_->refresh();
  preview_->redrawPage();
}

// ---- mouse and keys ----

bool MainWindow::reportMouseButton(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                   const QPoint& globalPos) {
  if (button != Qt::RightButton) return false;
  const auto held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (held == Qt::NoModifier) {
    interaction_ = false;
    QMenu* popup = menu("mnuPopup");
    if (popupRunner)
      popupRunner(popup, globalPos);
    else
      popup->exec(globalPos);
    return true;
  }
  if (held == (Qt::ControlModifier | Qt::AltModifier)) interaction_ = true;
  return false;
}

bool MainWindow::hiddenKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool alt = modifiers & Qt::AltModifier;
  bool matched = false;
  if (key == Qt::Key_P && ctrl && shift) {
    runDialog(hooks_.projectProperties, "Project Properties view");
    matched = true;
  }
  if (key == Qt::Key_P && ctrl && alt) {
    runDialog(hooks_.printProjectData, "printing of the project data");
    matched = true;
  }
  if (key == Qt::Key_W && ctrl && alt) {
    if (hooks_.writeAllTemplateTempFiles) hooks_.writeAllTemplateTempFiles();
    matched = true;
  }
  return matched;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() == this) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (type == QEvent::KeyPress && !k->isAutoRepeat() && hiddenKey(k->key(), k->modifiers()))
        return true;
      // Ctrl+PgDn and Ctrl+PgUp turn the report's pages in the grid, as in spreadsheets (held
      // down, they go on turning); the preview turns on PgDn and PgUp with or without Ctrl.
      const bool pageKey = k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown;
      if (view_.mode == ViewMode::Grid && pageKey &&
          (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        if (type == QEvent::KeyPress && reportBook_ &&
            !reportArea_->selectAdjacentSheet(k->key() == Qt::Key_PageDown ? +1 : -1))
          messages().beep();
        return true;
      }
      if (view_.mode != ViewMode::Grid &&
          (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)) {
        if (type == QEvent::KeyRelease && !k->isAutoRepeat())
          turnPage(k->key() == Qt::Key_PageDown ? +1 : -1);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

// ---- help and exit ----

void MainWindow::helpContents() {
  const std::string& path = state_.manualPath;
  if (!hooks_.openDocument) {
    // The one way every Help button opens the manual (a missing file stays silent).
    ui::OpenUserManual(path, messages());
    return;
  }
  if (!hooks_.openDocument(path))
    messages().show("There is no application associated with the .pdf filename extension.", "Error",
                    ui::Icon::Exclamation, ui::Buttons::Ok);
}

void MainWindow::exitProgram() {
  try {
    if (state_.projectModified) {
      ui::Answer answer = messages().show("Save changes to " + state_.projectPath + "?", "Save",
                                          ui::Icon::Exclamation, ui::Buttons::YesNoCancel);
      if (answer == ui::Answer::Cancel) return;
      // A save that was cancelled or failed keeps the program running.
      if (answer == ui::Answer::Yes && (!hooks_.saveProject || !hooks_.saveProject())) return;
    }
  } catch (const std::exception&) {
    return;
  }
  hide();
  try {
    if (hooks_.saveStartupSettings) hooks_.saveStartupSettings();
    if (hooks_.deleteTemplateTempFiles) hooks_.deleteTemplateTempFiles();
  } catch (...) {
    // Settings that cannot be written or template copies that cannot be deleted do not keep
    // the program from closing; the project itself was saved or let go above.
  }
  exiting_ = true;
  if (hooks_.quit)
    hooks_.quit();
  else
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (exiting_) {
    event->accept();
    return;
  }
  event->ignore();
  exitProgram();
}

}  // namespace tolvane::app
