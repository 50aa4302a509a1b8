// Starts the program with a sample project (a rigid building designed with Fig. 6-6, built on
// the built-in project data) and saves screenshots of the main window: the grid view and the
// print preview, and the print preview of the same building by the simplified procedure
// (readme_shots.cpp); then the pictures of the user manual's worked example (each window of the
// job, and report pages; worked_example_shots.cpp). Run under a display (scripts/screenshot.sh
// starts Xvfb):
//   tolvane-screenshot OUTPUT_FOLDER [MANUAL_IMAGES_FOLDER]   (default resources/manual/images)
#include "app/main_window.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "app/project.h"
#include "app/startup.h"
#include "coefficients/gui/registration.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"
#include "readme_shots.h"
#include "worked_example_shots.h"
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

int main(int argc, char* argv[]) {
  using namespace tolvane;
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tolvane05");
  QApplication::setApplicationName("Tolvane05");
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs/screenshots");
  const QString manualImages =
      argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString("resources/manual/images");
  QDir().mkpath(out);

  // Settings and the per-user data folder of this run stay in a folder of its own.
  QTemporaryDir scratch;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));
  app::setDataFolder(scratch.filePath("data").toStdString());
  QDir().mkpath(scratch.filePath("data"));

  // The sample project: the built-in data with headings and a rigid building of 60 ft,
  // written as a project file and opened as the command line names it.
  {
    std::unique_ptr<workbook::Book> sample = data::BuildWindDataBook(false);
    const std::pair<const char*, const char*> headings[] = {{"Company", "Lakeside Structural"},
                                                            {"Project", "Warehouse 12"},
                                                            {"Subject", "MWFRS wind loads"},
                                                            {"Location", "Springfield"},
                                                            {"FileNo", "2026-114"},
                                                            {"Engineer", "JK"},
                                                            {"Date", "2026-12-13"}};
    ui::MessageService& quiet = ui::silentMessages();
    for (auto [name, text] : headings) data::SetNamedText(*sample, name, text, quiet);
    data::SetNamedInteger(*sample, data::cells::kSystem, 0, quiet);
    data::SetNamedInteger(*sample, data::cells::kStructure, 1, quiet);
    data::SetNamedInteger(*sample, data::cells::kFigure, 1, quiet);
    workbook::WriteFile(*sample, scratch.filePath("WAREHOUSE12.VXP").toStdString());
  }

  app::Project project;
  // The coefficient dialogs, as the program registers them (the worked example opens Fig. 6-6).
  coefficients::AddCoefficientDialogs(project.coefficientDialogs());
  app::MainWindow window(nullptr, &project.state());
  window.resize(1180, 900);
  app::StartApplication(project, &window,
                        "\"" + scratch.filePath("WAREHOUSE12.VXP").toStdString() + "\"");
  window.show();
  bool ok = screenshot::SaveReadmeShots(window, out);
  ok = manual::SaveOfficeBuildingShots(window, manualImages) && ok;
  window.hooks().quit = [] {};
  return ok ? 0 : 1;
}
