// Drawing the report: a Fig. 6-6 report of 2,000 one-foot height intervals drawn as the print
// preview draws it (every sheet laid out for the page numbers, then the current page painted)
// and as the grid view paints one screenful. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "report/report.h"
#include "tall_project.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"
#include "workbook/view/page_renderer.h"

namespace {

using tolvane::workbook::Book;
namespace view = tolvane::workbook::view;

QApplication& app() {
  static int argc = 1;
  static char name[] = "bench_page_render";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

struct BigReport {
  std::unique_ptr<Book> wind = TallProject();
  Book report{"Report", false};
  BigReport() {
    BuildReport(*wind, report);
    report.recalc();
  }
};

BigReport& bigReport() {
  static BigReport r;
  return r;
}

void BM_PreviewPage2000Intervals(benchmark::State& state) {
  app();
  Book& book = bigReport().report;
  const int sheet = book.sheetCount();  // the forces page, 2,000 rows
  QImage image(816, 1056, QImage::Format_RGB32);
  for (auto _ : state) {
    int pages = 0;
    for (int s = 1; s <= book.sheetCount(); ++s) pages += view::PageRenderer(book, s).pageCount();
    view::PageRenderer r(book, sheet, true);
    image.fill(Qt::white);
    QPainter p(&image);
    view::PageContext ctx;
    ctx.pageCount = pages;
    r.drawPage(p, 0, 96.0 / 72.0, ctx);
    p.end();
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_PreviewPage2000Intervals)->Unit(benchmark::kMillisecond);

// The first view of each page of the report at 100 %: one iteration paints every page once, in
// turn, timing each. Counters: the first page painted (it also loads the fonts), the slowest of
// the others and their mean, in ms.
void BM_PreviewEveryPageFirstView(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  app();
  Book& book = bigReport().report;
  double first = 0, worst = 0, total = 0;
  int painted = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<view::PageRenderer>> renderers;
    int count = 0;
    for (int s = 1; s <= book.sheetCount(); ++s) {
      renderers.push_back(std::make_unique<view::PageRenderer>(book, s, true));
      count += renderers.back()->pageCount();
    }
    QImage image(816, 1056, QImage::Format_RGB32);
    for (const auto& r : renderers)
      for (int i = 0; i < r->pageCount(); ++i) {
        const auto t0 = Clock::now();
        image.fill(Qt::white);
        QPainter p(&image);
        view::PageContext ctx;
        ctx.pageCount = count;
        r->drawPage(p, i, 96.0 / 72.0, ctx);
        p.end();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (painted++ == 0) {
          first = ms;
          continue;
        }
        worst = std::max(worst, ms);
        total += ms;
      }
  }
  state.counters["first_ms"] = first;
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = painted > 1 ? total / (painted - 1) : 0;
}
BENCHMARK(BM_PreviewEveryPageFirstView)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GridScreenful2000Intervals(benchmark::State& state) {
  app();
  Book& book = bigReport().report;
  book.setCurrentSheet(book.sheetCount());
  view::GridView grid;
  grid.resize(1200, 800);
  grid.setBook(&book);
  for (auto _ : state) {
    grid.refresh();  // a changed report: geometry read again
    QImage image = grid.grab().toImage();
    benchmark::DoNotOptimize(image.width());
  }
}
BENCHMARK(BM_GridScreenful2000Intervals)->Unit(benchmark::kMillisecond);

}  // namespace
