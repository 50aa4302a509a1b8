/*
 * Tests of the main window: its menu table, the commands behind the items and toolbar buttons,
 * Repeat Command, the recent-file list, exit, the report's context menu and hidden keys, Help, the
 * preview modes, zoom and the status bar. Fixture swaps every window hook for a recorder that
 * appends a short name to calls, so a test fires an action, key or method and compares the
 * recorded sequence through take(). Message boxes go to a RecordingMessages, whose queued answers
 * are used in order and whose records hold what was shown. Each window is built only after the
 * shared application exists.
 */
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/report_area.h"
#include "app/template_dialog.h"
#include "data/project_session.h"
#include "gui_app.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using tolvane::app::MainWindow;
using tolvane::app::MenuItemSpec;
using tolvane::ui::Answer;
using tolvane::ui::RecordingMessages;

// A window whose hooks all record what they were asked to do.
struct AppFirst {
  // A base class is constructed before the derived class's members, so deriving from this makes
  // the QApplication exist before the MainWindow member is built; Qt widgets cannot be made
  // without one.
  AppFirst() { tolvane::test::guiApp(); }
};

struct Fixture : AppFirst {
  Fixture() {
    auto& h = w.hooks();
    // rec turns a name into a no-argument hook that records it; what is captured by value because
    // the outer lambda's parameter is gone once it returns. recTab's hooks also append the tab
    // they were given, so recTab("design") called with 4 records "design4".
    auto rec = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
    auto recTab = [this](std::string what) {
      return [this, what](int tab) { calls.push_back(what + std::to_string(tab)); };
    };
    h.newProject = rec("new");
    h.openProject = rec("open");
    // The result is read when the hook runs, not when it is installed, so a test can flip
    // saveSucceeds between commands and steer the next save.
    h.saveProject = [this] {
      calls.push_back("save");
      return saveSucceeds;
    };
    h.saveProjectAs = rec("saveAs");
    h.templateDialog = rec("template");
    h.aboutDialog = rec("about");
    h.designParameters = recTab("design");
    h.simplified = rec("simplified");
    h.minPressure = rec("minPressure");
    h.units = rec("units");
    h.geometry = recTab("geometry");
    h.gustCalculator = rec("gustCalc");
    h.projectProperties = rec("properties");
    h.pageSetupDialog = rec("pageSetup");
    h.headingsDialog = rec("headings");
    h.columnWidthDialog = rec("columnWidth");
    h.numberFormatDialog = rec("numberFormat");
    h.printSetupDialog = rec("printSetup");
    h.printWithDialog = rec("printDialog");
    h.printNoDialog = rec("printNoDialog");
    h.printProjectData = rec("printProjectData");
    h.updateStatusBar = rec("status");
    h.writeAllTemplateTempFiles = rec("writeTemplates");
    h.saveStartupSettings = rec("saveSettings");
    h.deleteTemplateTempFiles = rec("deleteTemplates");
    h.quit = rec("quit");
    h.createReport = rec("createReport");
    // Records the path it was asked to read and reports readSucceeds, so recent-file tests can
    // make an entry fail to open.
    h.readProjectFile = [this](const std::string& path) {
      calls.push_back("read " + path);
      return readSucceeds;
    };
    // Always reports success here; the HelpContents tests replace it to cover a failure and a
    // missing hook.
    h.openDocument = [this](const std::string& path) {
      calls.push_back("openDocument " + path);
      return true;
    };
  }
  // Returns what was recorded and empties the list, so each later check sees only the calls made
  // since the last take.
  std::vector<std::string> take() {
    auto c = calls;
    calls.clear();
    return c;
  }
  MainWindow w;
  std::vector<std::string> calls;
  bool saveSucceeds = true;
  bool readSucceeds = true;
};

// Walks the whole menu table: a submenu entry is checked through its menuAction, a "-" caption
// must be a separator, and every entry's shortcut, visibility, enabled state and check mark must
// match the table.
TEST(MainWindowMenus, EveryItemOfTheTableExistsWithItsCaptionShortcutAndState) {
  Fixture f;
  EXPECT_EQ(f.w.objectName(), "MainFrm");
  for (const MenuItemSpec& spec : tolvane::app::menuItems()) {
    SCOPED_TRACE(spec.name);
    QAction* a = spec.isMenu ? f.w.menu(spec.name)->menuAction() : f.w.action(spec.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), spec.name);
    if (std::string_view(spec.caption) == "-") {
      EXPECT_TRUE(a->isSeparator());
    } else if (std::string_view(spec.name) != "mnuHelpAbout") {
      EXPECT_EQ(a->text().toStdString(), spec.caption);
    }
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(spec.shortcut)));
    EXPECT_EQ(a->isVisible(), spec.visible);
    if (spec.visible) {  // a hidden action always reports itself disabled
      EXPECT_EQ(a->isEnabled(), spec.enabled);
    }
    EXPECT_EQ(a->isChecked(), spec.checked);
  }
  EXPECT_EQ(f.w.action("mnuHelpAbout")->text(), "&About Tolvane...");
  // The context menu is not in the menu bar; the Tools menu is there but hidden.
  QStringList bar;
  // Object names of the top-level bar entries in order; the context menu must not appear here.
  for (QAction* a : f.w.menuBar()->actions()) bar << a->objectName();
  EXPECT_EQ(bar, QStringList({"mnuFile", "mnuEdit", "mnuView", "mnuParameters", "mnuFormat",
                              "mnuTools", "mnuHelp"}));
}

TEST(MainWindowMenus, KeyboardShortcutsAreTheProgramsOwn) {
  Fixture f;
  // Each item's shortcut rendered as text, e.g. Save As is Ctrl+A rather than a Shift combination.
  const std::map<QString, QString> keys = {
      {"mnuFileNew", "Ctrl+N"},    {"mnuFileOpen", "Ctrl+O"},        {"mnuFileSave", "Ctrl+S"},
      {"mnuFileSaveAs", "Ctrl+A"}, {"mnuFilePrintReport", "Ctrl+P"}, {"mnuEditCopy", "Ctrl+C"},
      {"mnuEditLastCmd", "F4"},    {"mnuHelpContents", "F1"},        {"mnuEditProperties", "F5"}};
  for (const auto& [name, key] : keys)
    EXPECT_EQ(f.w.action(name)->shortcut().toString(), key) << name.toStdString();
}

// One item to run, the hook names it must record in order, and whether it must record its caption
// as the last command.
struct CommandCase {
  const char* item;
  std::vector<std::string> calls;  // hooks run, in order
  bool setsLastCmd;
};

// Each case runs on a fresh window so recorded calls and the last command cannot leak between
// items.
TEST(MainWindowCommands, EachMenuItemRunsItsCommandWithTheConventions) {
  const std::vector<CommandCase> cases = {
      {"mnuFileNew", {"status", "new"}, true},
      {"mnuFileOpen", {"status", "open"}, true},
      {"mnuFileTemplate", {"status", "template"}, true},
      {"mnuFileSave", {"status", "save"}, true},
      {"mnuFileSaveAs", {"status", "saveAs"}, true},
      {"mnuFilePrintSetup", {"status", "printSetup"}, true},
      {"mnuFilePageSetup", {"status", "pageSetup"}, true},
      {"mnuFilePrintReport", {"printDialog"}, true},
      {"mnuEditCopy", {}, true},
      {"mnuEditProperties", {}, false},
      {"mnuPropertiesEquation", {"status", "design0"}, true},
      {"mnuPropertiesWind", {"status", "design1"}, true},
      {"mnuPropertiesBuilding", {"status", "design2"}, true},
      {"mnuPropertiesGust", {"status", "design3"}, true},
      {"mnuPropertiesTopo", {"status", "design4"}, true},
      {"mnuPopupForce", {"status", "design5"}, false},
      {"mnuInternal", {"status", "design6"}, true},
      {"mnuSimplified", {"status", "simplified"}, true},
      {"mnuMinPressure", {"minPressure"}, true},
      {"mnuPropertiesIntervals", {"status", "geometry0"}, true},
      {"mnuPropertiesGeometry", {"status", "geometry1"}, true},
      {"mnuPropertiesHeadings", {"status", "headings"}, true},
      {"mnuFormatWidth", {"columnWidth"}, true},
      {"mnuFormatNumber", {"numberFormat"}, true},
      {"mnuPropertiesUnits", {"units"}, true},
      {"mnuToolsGustCalc", {"gustCalc"}, false},
      {"mnuToolsConvert", {}, false},
      {"mnuToolsCustomize", {}, false},
      {"mnuOptions", {}, false},
      {"mnuHelpContents", {"openDocument /manual/Tolvane.pdf"}, true},
      {"mnuHelpAbout", {"about"}, true},
      // Context items run the command they stand for and record its caption.
      {"mnuPopupPressure", {"status", "design0"}, true},
      {"mnuPopupWind", {"status", "design1"}, true},
      {"mnuPopupUnits", {"units"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Fixture f;
    // The Help Contents case expects openDocument to receive exactly this path.
    f.w.state().manualPath = "/manual/Tolvane.pdf";
    // A marker value: a command that records nothing leaves "before" in place, which the check
    // below relies on.
    f.w.view().lastCmd = "before";
    QAction* a = f.w.action(c.item);
    ASSERT_NE(a, nullptr);
    // QAction::trigger does nothing on a disabled action, so such items go through runCommand
    // instead.
    if (a->isEnabled())
      a->trigger();  // as the user's choice of the item
    else
      f.w.runCommand(c.item);  // hidden items run only through Repeat Command
    EXPECT_EQ(f.take(), c.calls);
    const tolvane::app::MenuItemSpec* spec = tolvane::app::findMenuItem(c.item);
    std::string expected = "before";
    if (c.setsLastCmd) {
      // An empty standsFor (first character zero) means the item records its own caption;
      // otherwise the caption of the item it stands for, e.g. mnuPopupWind must leave
      // mnuPropertiesWind's text.
      const char* owner = *spec->standsFor ? spec->standsFor : spec->name;
      expected = f.w.action(owner)->text().toStdString();
    }
    EXPECT_EQ(f.w.view().lastCmd, expected);
  }
}

// No Fixture here, so the hooks keep the window's own behaviour, which for these two items is a
// message rather than a dialog.
TEST(MainWindowCommands, MissingDialogsSayTheyAreNotAvailableYet) {
  tolvane::test::guiApp();
  MainWindow w;
  RecordingMessages messages;
  w.setMessages(&messages);
  w.action("mnuPropertiesHeadings")->trigger();
  w.action("mnuSimplified")->trigger();
  ASSERT_EQ(messages.records.size(), 2u);
  EXPECT_EQ(messages.records[0].text, "The Page Headings dialog is not available yet.");
  EXPECT_EQ(messages.records[1].text, "The simplified-procedure dialog is not available yet.");
}

// Bars start shown; the first trigger hides the toolbar, clears its check mark and records
// "&Toolbar".
TEST(MainWindowCommands, ViewBarsToggleWithTheirCheckMarks) {
  Fixture f;
  f.w.show();
  f.w.action("mnuViewToolBar")->trigger();
  EXPECT_FALSE(f.w.action("mnuViewToolBar")->isChecked());
  EXPECT_FALSE(f.w.mainToolBar()->isVisible());
  EXPECT_EQ(f.w.view().lastCmd, "&Toolbar");
  f.w.action("mnuViewStatus")->trigger();
  EXPECT_FALSE(f.w.statusBar()->isVisible());
  // The last recorded command is now the Statusbar toggle, so repeating it shows the bar again and
  // re-checks the item.
  f.w.runCommand("mnuEditLastCmd");  // repeats "&Statusbar"
  EXPECT_TRUE(f.w.statusBar()->isVisible());
  EXPECT_TRUE(f.w.action("mnuViewStatus")->isChecked());
}

// Buttons are run by object name; "Blank1" is a spacer and must record nothing.
TEST(MainWindowCommands, ToolbarButtonsRunTheirCommands) {
  Fixture f;
  const std::vector<std::pair<QString, std::vector<std::string>>> cases = {
      {"New", {"status", "new"}},
      {"Open", {"status", "open"}},
      {"Save", {"status", "save"}},
      {"Print", {"printNoDialog"}},
      {"Analytical", {"status", "design0"}},
      {"Simplified", {"status", "simplified"}},
      {"Geometry", {"status", "geometry1"}},
      {"Blank1", {}},
  };
  QStringList keys;
  for (QAction* a : f.w.mainToolBar()->actions()) keys << a->objectName();
  // Only the first twelve buttons are compared, so buttons after the Geometry button do not affect
  // the test.
  EXPECT_EQ(keys.mid(0, 12),
            QStringList({"Blank1", "New", "Open", "Save", "Blank2", "Print", "PrintPreview",
                         "Blank4", "Analytical", "Simplified", "Blank3", "Geometry"}));
  for (const auto& [key, calls] : cases) {
    f.w.runToolbarButton(key);
    EXPECT_EQ(f.take(), calls) << key.toStdString();
  }
}

// ---- Repeat Command ----

TEST(RepeatCommand, RunsTheLastRecordedCommand) {
  // Repeat Command matches the recorded caption against the items and runs the one that matches.
  Fixture f;
  // Nothing recorded yet: F4 opens the design-parameters dialog on its topography tab (the one
  // item whose caption is as empty as the command recorded), through the window's own key.
  f.w.show();
  // The window must be active for the F4 key click to reach its shortcut.
  QApplication::setActiveWindow(&f.w);
  QTest::keyClick(&f.w, Qt::Key_F4);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"status", "design4"}));
  // Running the repeated command through F4 records its caption, which is the empty one, so
  // lastCmd stays "".
  EXPECT_EQ(f.w.view().lastCmd, "");

  // After Headings, F4 must run Headings again.
  f.w.runCommand("mnuPropertiesHeadings");
  f.take();
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_EQ(f.take(), (std::vector<std::string>{"status", "headings"}));

  // Preview, zoom, the force-coefficient context item and Tools items leave it alone.
  f.w.runCommand("mnuFilePrintPreview");
  f.w.runCommand("mnuViewNormal");
  f.w.runCommand("mnuZoomItem2");
  f.w.runCommand("mnuPopupForce");
  f.w.runCommand("mnuToolsGustCalc");
  f.take();
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_EQ(f.take(), (std::vector<std::string>{"status", "headings"}));

  // A context item stands for its menu command.
  f.w.runCommand("mnuPopupWind");
  f.take();
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_EQ(f.take(), (std::vector<std::string>{"status", "design1"}));

  // The command whose caption is empty records "", which repeats it.
  f.w.runCommand("mnuPropertiesTopo");
  f.take();
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_EQ(f.take(), (std::vector<std::string>{"status", "design4"}));
  // A caption no item has repeats nothing.
  f.w.view().lastCmd = "&Nothing";
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_TRUE(f.take().empty());
}

// The comparison is case-sensitive: "&units..." matches nothing, "&Units..." matches the Units
// item.
TEST(RepeatCommand, ComparesExactCaptions) {
  Fixture f;
  f.w.view().lastCmd = "&units...";
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_TRUE(f.take().empty());
  f.w.view().lastCmd = "&Units...";
  f.w.runCommand("mnuEditLastCmd");
  EXPECT_EQ(f.take(), (std::vector<std::string>{"units"}));
}

// ---- recent files ----

TEST(RecentFileMenu, ListKeepsFourPathsMostRecentFirst) {
  Fixture f;
  // Reads the four recent-file slots: "hidden" for a slot not shown, a leading "-" for a disabled
  // one, otherwise the caption.
  auto captions = [&] {
    std::vector<std::string> c;
    for (int i = 0; i < 4; ++i) {
      QAction* a = f.w.action(QString("mnuFileArray%1").arg(i));
      c.push_back(a->isVisible() ? (a->isEnabled() ? "" : "-") + a->text().toStdString()
                                 : "hidden");
    }
    return c;
  };
  // A fresh list shows a single disabled "(Empty)" slot.
  EXPECT_EQ(captions(), (std::vector<std::string>{"-(Empty)", "hidden", "hidden", "hidden"}));
  f.w.addToRecentFiles("/p/a.VXP");
  f.w.addToRecentFiles("/p/b.VXP");
  EXPECT_EQ(captions(), (std::vector<std::string>{"/p/b.VXP", "/p/a.VXP", "hidden", "hidden"}));
  f.w.addToRecentFiles("/p/a.VXP");  // already listed: the order stays
  f.w.addToRecentFiles("/p/A.VXP");  // another case is another entry
  // The caption doubles the & so Qt shows it as text rather than as a mnemonic marker.
  f.w.addToRecentFiles("/p/c&d.VXP");
  // Trace: [b,a], then a already listed keeps [b,a], A gives [A,b,a], c&d gives [c&d,A,b,a], and e
  // gives [e,c&d,A,b], dropping a off the fourth slot.
  f.w.addToRecentFiles("/p/e.VXP");
  EXPECT_EQ(captions(),
            (std::vector<std::string>{"/p/e.VXP", "/p/c&&d.VXP", "/p/A.VXP", "/p/b.VXP"}));
}

TEST(RecentFileMenu, OpeningAnEntryMovesItToTheTopAndRebuildsTheReport) {
  Fixture f;
  // Added in order a, b, c, the list reads [c,b,a], so slot 2 holds a.
  for (const char* p : {"/p/a.VXP", "/p/b.VXP", "/p/c.VXP"}) f.w.addToRecentFiles(p);
  f.w.view().lastCmd = "&Units...";
  f.w.action("mnuFileArray2")->trigger();
  // Opening reads the file, rebuilds the report, then updates the status bar; the entry moves to
  // the top, giving [a,c,b].
  EXPECT_EQ(f.take(), (std::vector<std::string>{"read /p/a.VXP", "createReport", "status"}));
  EXPECT_EQ(f.w.recentFiles().caption(0), "/p/a.VXP");
  EXPECT_EQ(f.w.recentFiles().caption(1), "/p/c.VXP");
  EXPECT_EQ(f.w.recentFiles().caption(2), "/p/b.VXP");
  EXPECT_EQ(f.w.state().projectPath, "/p/a.VXP");
  // Opening a recent file leaves the recorded last command untouched.
  EXPECT_EQ(f.w.view().lastCmd, "&Units...");
}

TEST(RecentFileMenu, AnEntryThatNoLongerOpensLeavesTheListAndTheProjectAlone) {
  Fixture f;
  for (const char* p : {"/p/a.VXP", "/p/b.VXP", "/p/c.VXP"}) f.w.addToRecentFiles(p);
  // Every read now fails, so each opened entry is reported and removed.
  f.readSucceeds = false;
  RecordingMessages messages;
  f.w.setMessages(&messages);
  // Slot 1 of [c,b,a] is b; after the failure the list is [c,a] and slot 2 is hidden.
  f.w.openRecentFile(1);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"read /p/b.VXP"}));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Unable to Open /p/b.VXP");
  EXPECT_EQ(messages.records[0].title, "Error");
  EXPECT_EQ(f.w.recentFiles().caption(0), "/p/c.VXP");
  EXPECT_EQ(f.w.recentFiles().caption(1), "/p/a.VXP");
  EXPECT_FALSE(f.w.action("mnuFileArray2")->isVisible());

  // The last entry going away leaves "(Empty)", disabled.
  f.w.openRecentFile(0);
  f.w.openRecentFile(0);
  EXPECT_EQ(f.w.action("mnuFileArray0")->text(), "(Empty)");
  EXPECT_FALSE(f.w.action("mnuFileArray0")->isEnabled());
  f.take();
  // The "(Empty)" slot has no path, so opening it reads nothing and asks nothing.
  f.w.openRecentFile(0);  // "(Empty)" does nothing
  EXPECT_TRUE(f.take().empty());
}

TEST(RecentFileMenu, AModifiedProjectIsSavedOrKeptBeforeAnotherOpens) {
  Fixture f;
  f.w.addToRecentFiles("/p/a.VXP");
  f.w.state().projectModified = true;
  f.w.state().projectPath = "/p/now.VXP";
  RecordingMessages messages;
  f.w.setMessages(&messages);
  // Answers are used one per prompt: Cancel for the first open, Yes for the second and third.
  messages.answers = {Answer::Cancel, Answer::Yes, Answer::Yes};
  f.w.openRecentFile(0);  // Cancel: nothing happens
  EXPECT_TRUE(f.take().empty());
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Save /p/now.VXP?");
  // The user said Yes but the save reports failure, so the open stops after the save attempt.
  f.saveSucceeds = false;  // Yes, but the save did not happen: stop
  f.w.openRecentFile(0);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"save"}));
  f.saveSucceeds = true;
  f.w.openRecentFile(0);
  EXPECT_EQ(f.take(),
            (std::vector<std::string>{"save", "read /p/a.VXP", "createReport", "status"}));
  // A successful save followed by the open clears the modified flag.
  EXPECT_FALSE(f.w.state().projectModified);
}

// ---- exit ----

TEST(ExitCommand, AsksForUnsavedWorkAndStopsWhenNotSaved) {
  struct Case {
    bool modified;
    Answer answer;
    bool saveSucceeds;
    std::vector<std::string> calls;
  };
  // An unmodified project quits without asking, so its Ok answer is never used; Cancel stops
  // everything; No skips the save; Yes saves first, and a failed save stops before settings are
  // saved.
  const std::vector<Case> cases = {
      {false, Answer::Ok, true, {"saveSettings", "deleteTemplates", "quit"}},
      {true, Answer::Cancel, true, {}},
      {true, Answer::No, true, {"saveSettings", "deleteTemplates", "quit"}},
      {true, Answer::Yes, true, {"save", "saveSettings", "deleteTemplates", "quit"}},
      {true, Answer::Yes, false, {"save"}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.w.state().projectModified = c.modified;
    f.w.state().projectPath = "C:/x/P.VXP";
    f.saveSucceeds = c.saveSucceeds;
    RecordingMessages messages;
    f.w.setMessages(&messages);
    messages.answers = {c.answer};
    f.w.action("mnuFileExit")->trigger();
    EXPECT_EQ(f.take(), c.calls);
    if (c.modified) {
      ASSERT_EQ(messages.records.size(), 1u);
      EXPECT_EQ(messages.records[0].text, "Save changes to C:/x/P.VXP?");
      EXPECT_EQ(messages.records[0].title, "Save");
    }
  }
}

// Closing the window goes through the Exit command, so Cancel at the prompt keeps it open and runs
// no hook.
TEST(ExitCommand, TheCloseBoxRunsExit) {
  Fixture f;
  f.w.show();
  f.w.state().projectModified = true;
  RecordingMessages messages;
  f.w.setMessages(&messages);
  messages.answers = {Answer::Cancel};
  f.w.close();
  EXPECT_TRUE(f.w.isVisible());
  EXPECT_TRUE(f.take().empty());
}

// ---- context menu and hidden keys ----

TEST(ReportContextMenu, RightButtonAloneOpensIt) {
  // popupRunner stands in for showing the menu, so the test can count pop-ups without a menu loop
  // blocking it.
  Fixture f;
  int shown = 0;
  f.w.popupRunner = [&](QMenu* m, const QPoint&) {
    EXPECT_EQ(m->objectName(), "mnuPopup");
    ++shown;
  };
  // Only the right button with no modifiers opens the menu and reports the event as handled.
  EXPECT_TRUE(f.w.reportMouseButton(Qt::RightButton, Qt::NoModifier, {}));
  // Interaction is expected to be off right after the menu is shown and back on after the later
  // clicks that open nothing.
  EXPECT_FALSE(f.w.interactionEnabled());
  EXPECT_FALSE(f.w.reportMouseButton(Qt::RightButton, Qt::ShiftModifier, {}));
  EXPECT_FALSE(f.w.reportMouseButton(Qt::LeftButton, Qt::NoModifier, {}));
  EXPECT_FALSE(f.w.reportMouseButton(Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, {}));
  EXPECT_TRUE(f.w.interactionEnabled());
  EXPECT_EQ(shown, 1);
  QStringList items;
  for (QAction* a : f.w.menu("mnuPopup")->actions())
    if (a->isVisible()) items << a->text();
  // Visible entries in order; the two empty strings are the separators.
  EXPECT_EQ(items, QStringList({"&Copy", "", "&Design Equation...", "&Wind Data...",
                                "&Force or Pressure Coefficients...", "", "&Units..."}));
  // No blank line that could be chosen: every item in view but the separators has a caption.
  for (QAction* a : f.w.menu("mnuPopup")->actions()) {
    if (a->isVisible() && !a->isSeparator()) {
      EXPECT_FALSE(a->text().isEmpty()) << a->objectName().toStdString();
    }
  }
}

TEST(ReportPages, CtrlPageDownAndUpTurnThePagesOfTheGrid) {
  Fixture f;
  RecordingMessages messages;
  f.w.setMessages(&messages);
  // The book starts with one sheet, so two more give three pages; currentSheet counts from 1 while
  // the tab index counts from 0.
  tolvane::workbook::Book report("Report", false);
  report.addSheet("Page 2");
  report.addSheet("Page 3");
  f.w.setReportBook(&report);
  f.w.show();
  QWidget* grid = f.w.reportArea()->grid();
  grid->setFocus();
  auto page = [&] { return report.currentSheet(); };
  ASSERT_EQ(page(), 1);
  QTest::keyClick(grid, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(f.w.reportArea()->tabs()->currentIndex(), 1);
  QTest::keyClick(grid, Qt::Key_PageDown, Qt::ControlModifier);
  // The second Ctrl+PageDown is already on page 3, so the page stays put and one beep is recorded.
  QTest::keyClick(grid, Qt::Key_PageDown, Qt::ControlModifier);  // past the last: a beep
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(messages.beeps, 1);
  QTest::keyClick(grid, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(page(), 2);
  // Each page keeps its own place: page 2 scrolled down, page 3 opens at its top, and page 2
  // comes back where it was left.
  for (int r = 1; r <= 200; ++r) report.setNumber(2, r, 1, r);
  for (int r = 1; r <= 200; ++r) report.setNumber(3, r, 1, r);
  // Tells the window the book's contents changed so the grid picks up the new rows and scroll
  // range.
  f.w.reportChanged();
  auto* down = f.w.reportArea()->grid()->verticalScrollBar();
  ASSERT_GT(down->maximum(), 0);
  down->setValue(down->maximum() / 2);
  const int placeOnTwo = down->value();
  QTest::keyClick(grid, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(down->value(), 0);
  QTest::keyClick(grid, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(page(), 2);
  // The place is restored to the row that was at the top, not to the exact pixel, hence the
  // tolerance of 20.
  EXPECT_NEAR(down->value(), placeOnTwo, 20);  // to the row that stood at the top
  // Page Down alone scrolls the page; it does not turn it.
  QTest::keyClick(grid, Qt::Key_PageDown);
  EXPECT_EQ(page(), 2);
  // report is declared after f and so is destroyed first; detaching it keeps the window from
  // holding a pointer to a destroyed book.
  f.w.setReportBook(nullptr);
}

// The keys are sent to the report area, not to a menu shortcut: Ctrl+Shift+P runs properties,
// Ctrl+Alt+P prints project data, all three modifiers run both in that order, Ctrl+Alt+W writes
// the templates and Ctrl+W alone does nothing.
TEST(HiddenKeys, ReachTheirCommandsThroughTheApplicationFilter) {
  Fixture f;
  f.w.show();
  QWidget* target = f.w.reportArea();
  QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"properties"}));
  QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"printProjectData"}));
  QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"properties", "printProjectData"}));
  QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(f.take(), (std::vector<std::string>{"writeTemplates"}));
  QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(f.take().empty());
}

TEST(HelpContents, ReportsAManualThatCannotBeOpened) {
  Fixture f;
  // A viewer that cannot open the document must produce the exclamation message below.
  f.w.hooks().openDocument = [](const std::string&) { return false; };
  RecordingMessages messages;
  f.w.setMessages(&messages);
  f.w.runCommand("mnuHelpContents");
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text,
            "There is no application associated with the .pdf filename extension.");
  EXPECT_EQ(messages.records[0].icon, tolvane::ui::Icon::Exclamation);
}

TEST(HelpContents, AMissingManualIsNotBlamedOnThePdfViewer) {
  // Help > Contents, F1 and the Help buttons of the page-setup and template dialogs open the
  // manual one way, the dialogs' own: a manual that is not there says nothing.
  Fixture f;
  // With no hook, the window opens the manual the same way as OpenUserManual.
  f.w.hooks().openDocument = nullptr;
  QTemporaryDir dir;
  // The chained assignment points both the shared session and the window at the same path inside
  // an empty temporary directory, where no manual exists.
  tolvane::data::projectSession().manualPath = f.w.state().manualPath =
      QDir(dir.path()).filePath("Tolvane.pdf").toStdString();
  RecordingMessages messages;
  f.w.setMessages(&messages);
  f.w.runCommand("mnuHelpContents");
  tolvane::app::OpenUserManual(tolvane::data::projectSession(), messages);
  EXPECT_TRUE(messages.records.empty());
  // Clears the path on the shared session so later tests do not see it.
  tolvane::data::projectSession().manualPath.clear();
}

// ---- views ----

TEST(PreviewMode, EnteringAndLeavingSwitchesTheMenus) {
  Fixture f;
  f.w.show();
  // Items that must be disabled while the preview is shown and enabled again after leaving it.
  const QStringList disabled = {"mnuViewStatus", "mnuViewToolBar", "mnuFilePrintPreview",
                                "mnuEditCopy",   "mnuEditLastCmd", "mnuFormatNumber",
                                "mnuFormatWidth"};
  f.w.runCommand("mnuFilePrintPreview");
  EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::Preview);
  for (const QString& n : disabled) EXPECT_FALSE(f.w.action(n)->isEnabled()) << n.toStdString();
  EXPECT_FALSE(f.w.menu("mnuZoom")->menuAction()->isEnabled());
  EXPECT_FALSE(f.w.action("mnuViewNormal")->isChecked());
  EXPECT_FALSE(f.w.mainToolBar()->isVisible());
  EXPECT_TRUE(f.w.preview()->isVisible());
  // The preview opens at Page Width with the first cursor image.
  EXPECT_EQ(f.w.preview()->zoomText(), "Page Width");
  EXPECT_EQ(f.w.preview()->page()->cursorImage, 1);

  // Full screen hides both the menu bar and the status bar.
  f.w.runCommand("mnuViewFullScreen");
  EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::FullScreen);
  EXPECT_TRUE(f.w.action("mnuViewFullScreen")->isChecked());
  EXPECT_FALSE(f.w.menuBar()->isVisible());
  EXPECT_FALSE(f.w.statusBar()->isVisible());

  // Leaving full-screen preview returns straight to the grid, restoring bars, check marks and
  // enabled items; the Tools menu stays hidden.
  f.w.leavePreview();
  EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::Grid);
  EXPECT_EQ(f.w.view().fullScreen, false);
  for (const QString& n : disabled) EXPECT_TRUE(f.w.action(n)->isEnabled()) << n.toStdString();
  EXPECT_TRUE(f.w.action("mnuViewNormal")->isChecked());
  EXPECT_FALSE(f.w.action("mnuViewFullScreen")->isChecked());
  EXPECT_TRUE(f.w.menuBar()->isVisible());
  EXPECT_TRUE(f.w.mainToolBar()->isVisible());
  EXPECT_FALSE(f.w.menu("mnuTools")->menuAction()->isVisible());
}

// The preview shows the status bar whatever View > Statusbar says and hides the toolbar; back in
// the grid, by Close or View > Normal, both bars are again as their check marks say, so a bar
// and its check mark never disagree and one click of the item always shows or hides it.
TEST(PreviewMode, LeavingGivesTheBarsBackToTheirCheckMarks) {
  // Triggering both items first turns both bars off, so the first round checks the bars stay
  // hidden after the preview.
  Fixture f;
  f.w.show();
  f.w.action("mnuViewToolBar")->trigger();
  f.w.action("mnuViewStatus")->trigger();
  auto* close = f.w.preview()->findChild<QPushButton*>("cmdClose");
  ASSERT_NE(close, nullptr);
  // Each round enters the preview and leaves it both by its Close button and by View > Normal; the
  // preview always shows the status bar and hides the toolbar, whatever the check marks say.
  for (const bool shown : {false, true}) {
    for (const char* leave : {"cmdClose", "mnuViewNormal"}) {
      SCOPED_TRACE(std::string(leave) + (shown ? ", bars on" : ", bars off"));
      f.w.runCommand("mnuFilePrintPreview");
      EXPECT_FALSE(f.w.mainToolBar()->isVisible());
      EXPECT_TRUE(f.w.statusBar()->isVisible());
      if (std::string(leave) == "cmdClose")
        close->click();
      else
        f.w.runCommand(leave);
      EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::Grid);
      EXPECT_EQ(f.w.action("mnuViewToolBar")->isChecked(), shown);
      EXPECT_EQ(f.w.action("mnuViewStatus")->isChecked(), shown);
      EXPECT_EQ(f.w.mainToolBar()->isVisible(), shown);
      EXPECT_EQ(f.w.statusBar()->isVisible(), shown);
    }
    // After the round with bars shown there is nothing left to check.
    if (shown) break;
    // One click of each item shows its bar again.
    f.w.action("mnuViewToolBar")->trigger();
    f.w.action("mnuViewStatus")->trigger();
    EXPECT_TRUE(f.w.mainToolBar()->isVisible());
    EXPECT_TRUE(f.w.statusBar()->isVisible());
  }
}

// Toggling from the preview enters full screen at Whole Page; toggling again returns to the
// preview with the menu bar shown.
TEST(PreviewMode, ToggleScreenSwitchesBetweenTheTwoPreviews) {
  Fixture f;
  f.w.show();
  f.w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  f.w.toggleFullScreen();
  EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::FullScreen);
  EXPECT_EQ(f.w.view().fullScreen, true);
  EXPECT_EQ(f.w.preview()->zoomText(), "Whole Page");
  f.w.toggleFullScreen();
  EXPECT_EQ(f.w.view().mode, tolvane::app::ViewMode::Preview);
  EXPECT_EQ(f.w.view().fullScreen, false);
  EXPECT_TRUE(f.w.menuBar()->isVisible());
}

// The preview reads as a page viewer: the wheel scrolls, Ctrl+wheel zooms a step, a click on
// the track moves about a screenful, and the bar says which page of how many is shown.
TEST(PreviewMode, WheelScrollsCtrlWheelZoomsAndTheTrackMovesAScreenful) {
  // Only the application is needed here; the pane is tested on its own without a window.
  AppFirst app;
  tolvane::app::PreviewPane pane;
  pane.resize(700, 500);
  pane.show();
  pane.setZoomText("100%");
  // The pane must lay out a page before it has a scroll range to test.
  ASSERT_TRUE(pane.layoutPage());
  QScrollBar* v = pane.vScroll();
  const int top = v->value();
  auto turn = [&](int delta, Qt::KeyboardModifiers mods) {
    const QPointF at(20, 20);
    QWheelEvent e(at, pane.page()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane.page(), &e);
  };
  // A wheel delta of -120 is one notch toward the user, which scrolls down; +120 comes back
  // exactly to the start.
  turn(-120, Qt::NoModifier);
  EXPECT_GT(v->value(), top);
  turn(120, Qt::NoModifier);
  EXPECT_EQ(v->value(), top);
  // A screenful: the page area's height in twips (15 a pixel at 96 dpi), less a tenth.
  EXPECT_GE(v->pageStep(), pane.background()->height() * 1440 / pane.dpi() * 8 / 10);
  // One Ctrl notch up goes from 100% to 125%; two notches down then step 125%, 100%, 80%.
  turn(120, Qt::ControlModifier);
  EXPECT_EQ(pane.zoomText(), "125%");
  turn(-240, Qt::ControlModifier);
  EXPECT_EQ(pane.zoomText(), "80%");
  pane.showPageNumber(3, 9);
  EXPECT_EQ(pane.pageNumberLabel()->text(), "Page 3 of 9");
}

TEST(NormalZoom, MenuItemsAndToolbarBoxShowTheSameChoice) {
  Fixture f;
  // Zoom item 5 is the one checked on a new window.
  EXPECT_EQ(f.w.checkedZoomItem(), 5);
  f.w.action("mnuZoomItem1")->trigger();
  EXPECT_EQ(f.w.checkedZoomItem(), 1);
  EXPECT_EQ(f.w.zoomBox()->currentText(), "50%");
  // Choosing entry 6 in the toolbar box must check menu item 6, and exactly one of the eight items
  // stays checked.
  f.w.zoomBox()->activated(6);
  EXPECT_EQ(f.w.checkedZoomItem(), 6);
  int checkedCount = 0;
  for (int i = 0; i < 8; ++i)
    checkedCount += f.w.action(QString("mnuZoomItem%1").arg(i))->isChecked();
  EXPECT_EQ(checkedCount, 1);
}

TEST(StatusBar, HasFivePanelsReachedThroughTheStatusSink) {
  Fixture f;
  // The window's panels are reached through the StatusSink interface, so code writing status text
  // needs no reference to the window.
  tolvane::ui::StatusSink& status = f.w.statusPanels();
  status.setPanelText(2, " V = 90.00 mph ");
  EXPECT_EQ(f.w.statusPanel(2)->text(), " V = 90.00 mph ");
  // Panel 1 starts with the F1 help hint.
  EXPECT_EQ(f.w.statusPanel(1)->text(), " Press F1 for Help");
  EXPECT_EQ(f.w.statusBar()->objectName(), "StatusBar1");
  // Long operations read the hint back to restore it when they are done.
  status.setPanelText(1, "Calculating Area...");
  EXPECT_EQ(status.panelText(1), "Calculating Area...");
}

}  // namespace
