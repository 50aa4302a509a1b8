// The print preview of the main window as a user turns its pages: the 2,000-interval Fig. 6-6
// report in the real window (offscreen), at 100 %, each page turned to with Page Down and painted
// by the window's own paint event, timed from the key to the painted page. Then the pages are
// turned back, once more each, and the preview is closed and opened again. Counters (ms): the
// opening, the slowest and the mean first view, the same for turning back, and the opening
// again; `BM_PreviewPagesFirstView` also prints each page's times to stderr. With
// PREVIEW_PAGES_PNG=<folder> it saves each page (pageN.png, the whole page as the picture paints
// it), the window showing it (windowN.png) and, first, each sheet in the window's grid
// (gridN.png) there, to compare the pages before and after a
// change; the times then include the saving. PREVIEW_PAGES_ZOOM gives another zoom ("50%",
// "Whole Page") and PREVIEW_PAGES_SET="Name=value,..." changes the project's named cells (numbers,
// as the dialogs set them) for another report; PREVIEW_PAGES_PDF=<file> prints the report there.
// It runs offscreen unless QT_QPA_PLATFORM names another platform (xcb under a display). Under
// callgrind (--collect-atstart=no --toggle-collect='*openPreview*'
// --toggle-collect='*pressAndPaint*') each page view's instructions are dumped as a part of their
// own, named after the page. preview_before_after.sh runs it against an earlier commit.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPrinter>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/report_area.h"
#include "data/named_cells.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "tall_project.h"
#include "workbook/book.h"
#include "workbook/memory_reuse.h"
#include "workbook/view/print_book.h"

namespace {

using tolvane::workbook::Book;
using Clock = std::chrono::steady_clock;

QApplication& app() {
  static int argc = 1;
  static char name[] = "bench_preview_pages";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    // Offscreen unless the platform is chosen (QT_QPA_PLATFORM=xcb under a display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tolvane::workbook::KeepFreedMemoryForReuse();
    return new QApplication(argc, argv);
  }();
  return *a;
}

// Counts the paint events of the page picture, so a timing that painted nothing is caught.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The thread's processor time in ms: a loaded machine disturbs it less than the wall clock.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Time {
  double wall = 0, cpu = 0;
};

struct PageTimes {
  std::string sheet;
  int rows = 0;
  Time first, back;
};

// Opens the preview and waits until its page is painted. Not inlined, so that callgrind can
// count it alone (--toggle-collect='*openPreview*').
[[gnu::noinline]] Time openPreview(tolvane::app::MainWindow& w, PaintCounter& counter) {
  const double c0 = threadMs();
  const auto t0 = Clock::now();
  w.enterPreviewMode(tolvane::app::ViewMode::Preview);
  while (counter.paints == 0) QApplication::processEvents();
  return {std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), threadMs() - c0};
}

// Presses and lets go `key` in the preview and waits until the page is painted.
[[gnu::noinline]] Time pressAndPaint(tolvane::app::MainWindow& w, PaintCounter& counter,
                                     Qt::Key key) {
  const int before = counter.paints;
  const double c0 = threadMs();
  const auto t0 = Clock::now();
  // The preview turns its page when the key is let go.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w.preview(), &press);
  QApplication::sendEvent(w.preview(), &release);
  while (counter.paints == before) QApplication::processEvents();
  return {std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), threadMs() - c0};
}

void BM_PreviewPagesFirstView(benchmark::State& state) {
  app();
  std::unique_ptr<Book> wind = TallProject();
  for (const QString& set :
       qEnvironmentVariable("PREVIEW_PAGES_SET").split(',', Qt::SkipEmptyParts)) {
    const QStringList nameValue = set.split('=');
    if (nameValue.size() == 2)
      tolvane::data::SetNamedSingle(*wind, nameValue[0].trimmed().toStdString(),
                                    nameValue[1].toFloat(), tolvane::ui::silentMessages());
  }
  Book report("Report", false);
  BuildReport(*wind, report);
  report.recalc();
  // The program gives every report the project's page setup (a new project's here: each sheet
  // fitted to one page, so a table of 2,000 rows is one page in small print).
  tolvane::report::ApplyPageSetupToSheets(report, tolvane::data::PageSetupBlock{}, false, true);
  report.setCurrentSheet(1);
  if (const QString pdf = qEnvironmentVariable("PREVIEW_PAGES_PDF"); !pdf.isEmpty()) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    tolvane::workbook::view::printBook(printer, report);
  }
  std::vector<PageTimes> pages(report.sheetCount());
  for (int s = 1; s <= report.sheetCount(); ++s) {
    pages[s - 1].sheet = report.sheetName(s);
    pages[s - 1].rows = report.lastUsedRow(s);
  }
  Time reopened;
  for (auto _ : state) {
    tolvane::app::MainWindow w;
    w.resize(1000, 740);
    w.setReportBook(&report);
    w.show();
    const QString pngFolder = qEnvironmentVariable("PREVIEW_PAGES_PNG");
    if (!pngFolder.isEmpty()) {
      // The report's sheets in the window's grid, as they are before the preview opens.
      QApplication::processEvents();
      for (int s = 1; s <= report.sheetCount(); ++s) {
        w.grab().save(QString("%1/grid%2.png").arg(pngFolder).arg(s));
        w.reportArea()->selectAdjacentSheet(+1);
        QApplication::processEvents();
      }
      while (w.reportArea()->selectAdjacentSheet(-1)) QApplication::processEvents();
    }
    PaintCounter counter;
    w.preview()->page()->installEventFilter(&counter);
    const QString zoom = qEnvironmentVariable("PREVIEW_PAGES_ZOOM");
    w.preview()->setZoomText(zoom.isEmpty() ? QString("100%") : zoom);
    pages[0].first = openPreview(w, counter);
    CALLGRIND_DUMP_STATS_AT("page 1 first");
    auto save = [&](std::size_t i) {
      if (pngFolder.isEmpty()) return;
      w.preview()->page()->grab().save(QString("%1/page%2.png").arg(pngFolder).arg(i + 1));
      w.grab().save(QString("%1/window%2.png").arg(pngFolder).arg(i + 1));
    };
    save(0);
    for (std::size_t i = 1; i < pages.size(); ++i) {
      pages[i].first = pressAndPaint(w, counter, Qt::Key_PageDown);
      CALLGRIND_DUMP_STATS_AT(("page " + std::to_string(i + 1) + " first").c_str());
      save(i);
    }
    for (std::size_t i = pages.size() - 1; i-- > 0;) {
      pages[i].back = pressAndPaint(w, counter, Qt::Key_PageUp);
      CALLGRIND_DUMP_STATS_AT(("page " + std::to_string(i + 1) + " back").c_str());
    }
    // The preview closed and opened again on the first page.
    w.leavePreview();
    QApplication::processEvents();
    counter.paints = 0;
    reopened = openPreview(w, counter);
    CALLGRIND_DUMP_STATS_AT("reopened");
    w.preview()->page()->removeEventFilter(&counter);
  }
  // The first page is opened, not turned to (it also loads the fonts): it has its own counter.
  Time worstFirst, sumFirst, worstBack, sumBack;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PageTimes& t = pages[i];
    if (i > 0) {
      worstFirst = {std::max(worstFirst.wall, t.first.wall), std::max(worstFirst.cpu, t.first.cpu)};
      sumFirst = {sumFirst.wall + t.first.wall, sumFirst.cpu + t.first.cpu};
    }
    if (i + 1 < pages.size()) {
      worstBack = {std::max(worstBack.wall, t.back.wall), std::max(worstBack.cpu, t.back.cpu)};
      sumBack = {sumBack.wall + t.back.wall, sumBack.cpu + t.back.cpu};
    }
    std::fprintf(
        stderr, "page %2zu %-10s %5d rows  first %7.2f ms (cpu %7.2f)  back %7.2f ms (cpu %7.2f)\n",
        i + 1, t.sheet.c_str(), t.rows, t.first.wall, t.first.cpu, t.back.wall, t.back.cpu);
  }
  const double turns = pages.size() > 1 ? double(pages.size() - 1) : 1.0;
  std::fprintf(stderr, "reopened %7.2f ms (cpu %7.2f)\n", reopened.wall, reopened.cpu);
  state.counters["open_ms"] = pages[0].first.wall;
  state.counters["reopen_ms"] = reopened.wall;
  state.counters["first_worst_ms"] = worstFirst.wall;
  state.counters["first_mean_ms"] = sumFirst.wall / turns;
  state.counters["back_worst_ms"] = worstBack.wall;
  state.counters["back_mean_ms"] = sumBack.wall / turns;
  state.counters["first_worst_cpu_ms"] = worstFirst.cpu;
  state.counters["first_mean_cpu_ms"] = sumFirst.cpu / turns;
  state.counters["back_worst_cpu_ms"] = worstBack.cpu;
}
BENCHMARK(BM_PreviewPagesFirstView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
