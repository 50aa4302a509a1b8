// Help (the manual and the dialogs' Help buttons) and the project properties view.
#include "flows.h"

#include "data/project_session.h"
#include "workbook/book.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QtTest/QTest>

#include <cstdio>

namespace tolvane::walk {

namespace {

// Opens the window of `command`, presses its Help button, then closes it with `close`.
void pressHelp(Walk& w, const char* command, const char* helpButton, const char* close) {
  w.withCommand(command, [&](QWidget* d) {
    click(d, helpButton);
    settle();
    click(d, close);
  });
}

// The basic wind speed as page 1 of the report shows it.
std::string reportWindSpeed() {
  auto* b = data::projectSession().reportBook;
  std::string t;
  for (int r = 1; r <= b->lastUsedRow(1); ++r)
    if (b->shownText(1, r, 4) == "Basic Wind Speed") t = b->shownText(1, r, 7);
  return t;
}

}  // namespace

void help(Walk& w) {
  std::printf("== Help > Contents (manual '%s' exists %d)\n",
              data::projectSession().manualPath.c_str(),
              QFile::exists(QString::fromStdString(data::projectSession().manualPath)));
  w.window.runCommand("mnuHelpContents");
  settle();
  // The manual in the program's own help window: its picture, then closed.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmHelp" && top->isVisible()) {
      w.save(top, "help_window");
      top->close();
    }
  std::printf("== Help button of the design dialog\n");
  pressHelp(w, "mnuPropertiesWind", "Command3", "Command2");
  std::printf("== Help of Page Setup\n");
  pressHelp(w, "mnuFilePageSetup", "Command3", "Command2");
  std::printf("== Help of Template\n");
  pressHelp(w, "mnuFileTemplate", "cmdHelp", "cmdCancel");
}

void propertiesView(Walk& w) {
  std::printf("== Project Properties view: Basic Wind Speed (row 17, B) typed 120, close\n");
  const std::string before = reportWindSpeed();
  withModal([&] { w.window.hooks().projectProperties(); },
            [&](QWidget* d) {
              auto* g = d->findChild<QTableWidget*>();
              if (g) {
                g->setCurrentCell(16, 1);
                g->editItem(g->item(16, 1));
                settle();
                if (auto* e = QApplication::focusWidget()) {
                  typeOver(e, "120");
                  QTest::keyClick(e, Qt::Key_Return);
                }
                settle();
              }
              w.save(d, "raw_view_edited");
              d->close();
            });
  const std::string after = reportWindSpeed();
  std::printf("  WindSpeed=%s modified=%d report V before '%s' after '%s' status %s\n",
              named("WindSpeed").c_str(), data::projectSession().projectModified, before.c_str(),
              after.c_str(), w.statusLine().c_str());
}

}  // namespace tolvane::walk
