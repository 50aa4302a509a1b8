#pragma once

#include <QApplication>

#include "ui/widgets/guarded_application.h"

namespace tolvane::test {

// One application object for the whole test program (offscreen), the program's own: an
// exception that reaches the event loop is reported, as in the program, not the end of the run.
inline QApplication& guiApp() {
  static int argc = 1;
  static char arg0[] = "app_tests";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = [] {
    auto* a = new ui::GuardedApplication(argc, argv);
    return a;
  }();
  return *app;
}

}  // namespace tolvane::test
