// Start-up, the settings a closed window leaves for the next start, and Exit with unsaved changes.
#include "flows.h"

#include "data/project_session.h"
#include "workbook/book.h"

#include <QAction>

#include <cstdio>

namespace tolvane::walk {

void startUp(Walk& w) {
  std::printf("== start-up\n");
  w.dumpReport("start");
  std::printf("  status %s\n  caption '%s'\n", w.statusLine().c_str(),
              qPrintable(w.window.windowTitle()));
  w.save(&w.window, "start");
}

void exitAfterChangingSettings(Walk& w) {
  std::printf(
      "== zoom 125%%, hide toolbar, Save As E.VXP, page setup header EXIT, then the close box\n");
  // Zoom, toolbar and the page-setup header are the settings afterRestart reads back after the
  // next start.
  w.window.runCommand("mnuZoomItem6");
  w.window.runCommand("mnuViewToolBar");
  // The answer is queued before Save As, so the recording file dialog supplies E.VXP when the
  // command asks for a file.
  w.answerFile(w.out + "/E.VXP");
  w.window.runCommand("mnuFileSaveAs");
  w.withCommand("mnuFilePageSetup", [&](QWidget* d) {
    setText(d, "Text1", "EXIT");
    click(d, "Command1");
  });
  std::printf("  modified %d\n", data::projectSession().projectModified);
  // catchQuit clears quitCalled and replaces the window's quit hook, so the close box records a
  // quit instead of ending the walk.
  w.catchQuit();
  w.window.close();
  std::printf("  quit %d\n", w.quitCalled);
}

void afterRestart(Walk& w) {
  std::printf("== after restart: zoom item %d toolbar %d recent '%s' caption '%s'\n",
              w.window.checkedZoomItem(), w.window.action("mnuViewToolBar")->isChecked(),
              qPrintable(w.window.action("mnuFileArray0")->text()),
              qPrintable(w.window.windowTitle()));
  auto* b = data::projectSession().reportBook;
  // Page 1's header is where exitAfterChangingSettings typed EXIT before the window closed.
  std::printf("  header '%s'\n", b->pageSetup(1).header.c_str());
  w.save(&w.window, "restart");
}

void exitWithUnsavedChanges(Walk& w) {
  // Last: a finished Exit leaves the window as it ends the program.
  std::printf("== Exit, Yes to save, cancel the Save As\n");
  // Forcing the modified flag gives Exit unsaved changes to ask about.
  data::projectSession().projectModified = true;
  // The queued Yes is consumed by the first message box that LoggingMessages shows.
  w.messages.answers.push_back(ui::Answer::Yes);
  w.catchQuit();
  w.window.runCommand("mnuFileExit");
  std::printf("  quit called=%d\n", w.quitCalled);
  std::printf("== Exit, No\n");
  // catchQuit is not called again, so quitCalled keeps whatever value the first Exit left.
  w.messages.answers.push_back(ui::Answer::No);
  w.window.runCommand("mnuFileExit");
  std::printf("  quit called=%d\n", w.quitCalled);
}

}  // namespace tolvane::walk
