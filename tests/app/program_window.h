#pragma once
// The program as the user meets it: a project on the given state, its messages recorded by the
// test, wired to a main window. The state works on the project's own books, as in the program:
// the report's formulas find the project data by its book name.

#include "app/main_window.h"
#include "app/project.h"
#include "data/project_session.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"

namespace tolvane::test {

struct ProgramWindow {
  explicit ProgramWindow(ui::MessageService& messages,
                         data::ProjectSession& state = data::projectSession())
      : project(ui::Services(messages, ui::noStatus(), ui::cancelledFileDialogs()), state),
        window(nullptr, &state) {
    state.windBook = &project.windBook();
    state.reportBook = &project.reportBook();
    state.bufferBook = &project.bufferBook();
    project.attachWindow(window);
  }
  workbook::Book& wind() { return project.windBook(); }
  workbook::Book& report() { return project.reportBook(); }

  // The project outlives its window, as in the program.
  app::Project project;
  app::MainWindow window;
};

}  // namespace tolvane::test
