#include "worked_example_shots.h"

#include "app/main_window.h"
#include "app/report_area.h"
#include "workbook/view/grid_view.h"
#include "data/app_state.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "worked_examples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace tolvane::manual {

namespace {

void settle() {
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

bool save(QWidget* w, const QString& path) {
  settle();
  const bool ok = w->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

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

}  // namespace

bool SaveOfficeBuildingShots(app::MainWindow& window, const QString& folder) {
  QDir().mkpath(folder);
  const QString dir = folder + QLatin1Char('/');
  // Nothing of this walk asks a question; should one come, it is printed, not shown.
  ui::ScopedRecordingMessages messages;
  bool ok = true;

  // File > New: the report type.
  ok = withModal([&] { window.runCommand("mnuFileNew"); },
                 [&](QWidget* d) {
                   if (auto* list = d->findChild<QListWidget*>("List1")) {
                     const auto found = list->findItems("MWFRS Figure 6-6", Qt::MatchContains);
                     if (!found.isEmpty()) list->setCurrentItem(found.first());
                   }
                   ok = save(d, dir + "example66_new.png") && ok;
                   click(d, "cmdOK");
                 }) &&
       ok;

  // The job's inputs, as the dialogs below store them; the report follows.
  data::AppState& state = data::appState();
  if (!state.WindBook) return false;
  ApplyExampleInputs(*state.WindBook, OfficeBuildingMwfrs());
  window.hooks().createReport();
  window.reportChanged();

  // Parameters > Analytical Procedure: the tabs the job fills in, and the Fig. 6-6 dialog from
  // the Properties... button of the force-coefficient tab. Cancel leaves the project as it is.
  ok =
      withModal([&] { window.runCommand("mnuPropertiesEquation"); },
                [&](QWidget* d) {
                  auto* tabs = d->findChild<QTabWidget*>("SStab1");
                  const struct {
                    int tab;
                    const char* file;
                  } pictures[] = {{0, "example66_equation.png"}, {1, "example66_wind.png"},
                                  {2, "example66_building.png"}, {3, "example66_gust.png"},
                                  {6, "example66_internal.png"}, {5, "example66_coefficients.png"}};
                  for (const auto& p : pictures) {
                    if (tabs) tabs->setCurrentIndex(p.tab);
                    ok = save(d, dir + p.file) && ok;
                  }
                  ok = withModal([&] { click(d, "Command10"); },
                                 [&](QWidget* f) {
                                   ok = save(f, dir + "example66_fig66.png") && ok;
                                   f->close();
                                 }) &&
                       ok;
                  click(d, "Command2");
                }) &&
      ok;

  // Parameters > Height Intervals.
  ok = withModal([&] { window.runCommand("mnuPropertiesIntervals"); },
                 [&](QWidget* d) {
                   ok = save(d, dir + "example66_intervals.png") && ok;
                   d->close();
                 }) &&
       ok;

  // The report: the pages the hand check follows, as the report view shows them.
  if (workbook::Book* report = state.ReportBook) {
    for (const auto& [title, file] :
         {std::pair{"Design Wind Pressure, p, Equation 6-17", "example66_report_surfaces.png"},
          std::pair{"Design Windward Wall Wind Pressures, p, Equation 6-17",
                    "example66_report_windward.png"},
          std::pair{"Design Wind Forces Windward Wall (Cp,+GCpi)",
                    "example66_report_forces.png"}}) {
      const int sheet = SheetWithText(*report, title);
      if (sheet == 0) {
        std::printf("no report page holds \"%s\"\n", title);
        ok = false;
        continue;
      }
      report->setCurrentSheet(sheet);
      window.reportArea()->refresh();
      settle();
      const QImage page = TrimmedToContent(
          window.reportArea()->grid()->viewport()->grab().toImage(), window.devicePixelRatio());
      const bool saved = !page.isNull() && page.save(dir + file);
      std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(dir + file));
      ok = saved && ok;
    }
  }
  for (const auto& record : messages.records) std::printf("message: %s\n", record.text.c_str());
  return ok;
}

}  // namespace tolvane::manual
