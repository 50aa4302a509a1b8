// Walks the typical flows of the program as a user would, on the real main window and dialogs
// (menus, dialog buttons, keys and mouse), prints what the project data, the report, the status
// bar and the caption hold after each step, saves a screenshot of each window it meets and a text
// dump of the report after each rebuild. Message boxes are printed and answered (No, OK or the
// next queued answer); file dialogs answer from a queue. Run under a display:
//   scripts/walk.sh [OUTPUT_FOLDER [STEP,STEP,...]]
// The steps run in the order of kSteps below, all of them when none is named; "exit" (closes
// the window after changing settings) and "restart" (reports what a start brought back) run only
// when named. WALK_HOME keeps settings and the data folder between runs; WALK_OPEN is the
// command line. Each flow lives in the file its declaration in flows.h names.
#include "flows.h"

#include "app/project.h"
#include "app/startup.h"
#include "coefficients/gui/registration.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

using namespace tolvane;

namespace {

struct Step {
  const char* name;
  void (*run)(walk::Walk&);
};

constexpr Step kSteps[] = {
    {"new", walk::newProjects},
    {"params", walk::designParameters},
    {"fig66", walk::figure66},
    {"files", walk::projectFiles},
    {"zoom", walk::zoom},
    {"previewrebuild", walk::previewRebuild},
    {"misc", walk::smallWindows},
    {"freeroofs", walk::freeRoofs},
    {"curvedroofs", walk::curvedRoofs},
    {"simplified", walk::simplifiedProcedure},
    {"allnew", walk::everyReportType},
    {"big", walk::bigBuilding},
    {"files2", walk::pageSetupsKeptInFiles},
    {"keys", walk::keyboard},
    {"equation", walk::equationChoices},
    {"tabs", walk::designTabs},
    {"prevdialogs", walk::previewDialogs},
    {"pages", walk::previewPages},
    {"template", walk::templates},
    {"help", walk::help},
    {"clip", walk::clippedTexts},
    {"grid", walk::gridPages},
    {"print", walk::printing},
    {"rawview", walk::propertiesView},
    {"heightcancel", walk::heightCancelled},
    {"preview", walk::preview},
    {"units", walk::unitsAndTools},
    {"exitask", walk::exitWithUnsavedChanges},
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tolvane05");
  QApplication::setApplicationName("Tolvane05");
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("/tmp/walk");
  QDir().mkpath(out);
  QTemporaryDir tmp;
  const QDir scratch(qEnvironmentVariableIsSet("WALK_HOME") ? qEnvironmentVariable("WALK_HOME")
                                                            : tmp.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));
  app::setDataFolder(scratch.filePath("data").toStdString());
  QDir().mkpath(scratch.filePath("data"));

  walk::LoggingMessages messages;
  ui::RecordingFileDialogs files;

  app::Project project(ui::Services(messages, ui::noStatus(), files));
  coefficients::AddCoefficientDialogs(project.coefficientDialogs());
  app::MainWindow window(nullptr, &project.state());
  window.resize(1180, 900);
  app::StartApplication(project, &window,
                        qEnvironmentVariableIsSet("WALK_OPEN")
                            ? qEnvironmentVariable("WALK_OPEN").toStdString()
                            : "");
  window.show();
  walk::Walk w(window, messages, files, out);

  const QStringList steps = argc > 2 ? QString(argv[2]).split(',') : QStringList{};
  walk::startUp(w);
  if (steps.contains("exit")) {
    walk::exitAfterChangingSettings(w);
    return 0;
  }
  if (steps.contains("restart")) walk::afterRestart(w);
  for (const Step& step : kSteps)
    if (steps.isEmpty() || steps.contains(step.name)) step.run(w);

  std::printf("== messages so far recorded above; done\n");
  window.hooks().quit = [] {};
  return 0;
}
