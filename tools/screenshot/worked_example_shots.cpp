#include "worked_example_shots.h"

#include "app/main_window.h"
#include "app/report_area.h"
#include "workbook/view/grid_view.h"
#include "data/project_session.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "shots.h"
#include "worked_examples.h"
#include "ui/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::manual {

namespace {

using screenshot::save;
using screenshot::settle;

// Runs `open`, which shows a modal window, and hands that window to `use` once it shows; `use`
// must close it. False when no window opened.
bool withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& use) {
  QWidget* before = QApplication::activeModalWidget();
  bool seen = false;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (seen || !modal || modal == before) return;
    seen = true;
    timer.stop();
    use(modal);
  });
  timer.start();
  open();
  if (!seen) std::printf("no window opened\n");
  return seen;
}

void click(QWidget* window, const char* name) {
  if (auto* button = window->findChild<QAbstractButton*>(name)) button->click();
}

// The report sheet that holds `text` in one of its cells; 0 when none.
int SheetWithText(const workbook::Book& report, const std::string& text) {
  for (int s = 1; s <= report.sheetCount(); ++s)
    for (int r = 1; r <= report.lastUsedRow(s) && r <= 40; ++r)
      for (int c = 1; c <= report.lastUsedCol(s); ++c)
        if (report.shownText(s, r, c) == text) return s;
  return 0;
}

// The picture cut to what is drawn on it (anything not white) with a small white border, so
// that a short report page does not come with a screenful of empty grid.
QImage TrimmedToContent(const QImage& picture, qreal ratio) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(line[x]) > 245) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  const int border = static_cast<int>(8 * ratio);
  const QRect content = QRect(QPoint(left, top), QPoint(right, bottom))
                            .adjusted(-border, -border, border, border)
                            .intersected(image.rect());
  return image.copy(content);
}

// File > New with the report type `type`, a picture of the New box when `newPicture` is not
// empty, then the job's inputs as the dialogs store them and the report rebuilt.
bool NewJob(app::MainWindow& window, const char* type, const std::vector<ExampleInput>& inputs,
            const QString& newPicture) {
  bool ok = withModal([&] { window.runCommand("mnuFileNew"); },
                      [&](QWidget* d) {
                        if (auto* list = d->findChild<QListWidget*>("List1")) {
                          const auto found = list->findItems(type, Qt::MatchEndsWith);
                          if (!found.isEmpty()) list->setCurrentItem(found.first());
                        }
                        if (!newPicture.isEmpty()) ok = save(d, newPicture);
                        click(d, "cmdOK");
                      });
  data::ProjectSession& state = data::projectSession();
  if (!state.windBook) return false;
  ApplyExampleInputs(*state.windBook, inputs, window.messages());
  window.hooks().createReport();
  window.reportChanged();
  return ok;
}

// Parameters > Analytical Procedure: a picture of each tab named, and of the coefficient dialog
// of the force-coefficient tab's Properties... button. Cancel leaves the project as it is.
bool DesignParameterShots(app::MainWindow& window,
                          const std::vector<std::pair<int, QString>>& tabPictures,
                          const QString& coefficientPicture) {
  bool ok = true;
  ok = withModal([&] { window.runCommand("mnuPropertiesEquation"); },
                 [&](QWidget* d) {
                   auto* tabs = d->findChild<QTabWidget*>("SStab1");
                   for (const auto& [tab, file] : tabPictures) {
                     if (tabs) tabs->setCurrentIndex(tab);
                     ok = save(d, file) && ok;
                   }
                   ok = withModal([&] { click(d, "Command10"); },
                                  [&](QWidget* f) {
                                    ok = save(f, coefficientPicture) && ok;
                                    f->close();
                                  }) &&
                        ok;
                   click(d, "Command2");
                 }) &&
       ok;
  return ok;
}

// The report pages that hold these titles, as the report view shows them, cut to what is drawn.
bool ReportPageShots(app::MainWindow& window,
                     const std::vector<std::pair<const char*, QString>>& pages) {
  workbook::Book* report = data::projectSession().reportBook;
  if (!report) return false;
  bool ok = true;
  for (const auto& [title, file] : pages) {
    const int sheet = SheetWithText(*report, title);
    if (sheet == 0) {
      std::printf("no report page holds \"%s\"\n", title);
      ok = false;
      continue;
    }
    report->setCurrentSheet(sheet);
    window.reportArea()->refresh();
    settle();
    const QImage page = TrimmedToContent(window.reportArea()->grid()->viewport()->grab().toImage(),
                                         window.devicePixelRatio());
    const bool saved = !page.isNull() && page.save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    ok = saved && ok;
  }
  return ok;
}

}  // namespace

bool SaveOfficeBuildingShots(app::MainWindow& window, const QString& folder) {
  QDir().mkpath(folder);
  const QString dir = folder + QLatin1Char('/');
  // Nothing of this walk asks a question; should one come, the project's messages (the silent
  // stand-ins, tools/screenshot/main.cpp) answer it unseen.

  // The MWFRS by Fig. 6-6: every window of the job.
  bool ok = NewJob(window, "MWFRS Figure 6-6", OfficeBuildingMwfrs(), dir + "example66_new.png");
  ok = DesignParameterShots(window,
                            {{0, dir + "example66_equation.png"},
                             {1, dir + "example66_wind.png"},
                             {2, dir + "example66_building.png"},
                             {3, dir + "example66_gust.png"},
                             {6, dir + "example66_internal.png"},
                             {5, dir + "example66_coefficients.png"}},
                            dir + "example66_fig66.png") &&
       ok;
  ok = withModal([&] { window.runCommand("mnuPropertiesIntervals"); },
                 [&](QWidget* d) {
                   ok = save(d, dir + "example66_intervals.png") && ok;
                   d->close();
                 }) &&
       ok;
  ok = ReportPageShots(window, {{"Design Wind Pressure, p, Equation 6-17",
                                 dir + "example66_report_surfaces.png"},
                                {"Design Windward Wall Wind Pressures, p, Equation 6-17",
                                 dir + "example66_report_windward.png"},
                                {"Design Wind Forces, Along-Wind: Windward and Leeward Walls",
                                 dir + "example66_report_forces.png"}}) &&
       ok;

  // Components and cladding of the same building: what differs from the MWFRS job.
  ok = NewJob(window, "CLADDING Figure 6-11", OfficeBuildingCladding(), QString()) && ok;
  ok = DesignParameterShots(
           window, {{0, dir + "example611_equation.png"}, {5, dir + "example611_coefficients.png"}},
           dir + "example611_fig611.png") &&
       ok;
  ok = ReportPageShots(window, {{"External Pressure Coefficient, GCp, Figure 6-11 and Figure 6-12",
                                 dir + "example611_report.png"}}) &&
       ok;

  return ok;
}

}  // namespace tolvane::manual
