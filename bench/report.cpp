// Building a Fig. 6-6 report of 2,000 one-foot height intervals from the built-in project data:
// template copy, fill-down of the pressure and forces tables, projected areas of the outline,
// totals and one full recalculation. Goal: well under 100 ms. The same for a domed roof (Fig. 6-7),
// whose roof page adds two tables of load cases by angle.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "report/report.h"
#include "report/report_export.h"
#include "report_floor.h"
#include "tall_project.h"
#include "workbook/book.h"
#include "workbook/memory_reuse.h"
#include "ui/services.h"

namespace {

// As the programs do at start-up: freed books' memory is kept for the next book.
[[maybe_unused]] const bool kMemoryKept = (tolvane::workbook::KeepFreedMemoryForReuse(), true);

void BM_Figure66Report2000Intervals(benchmark::State& state) {
  const auto wind = TallProject();
  tolvane::workbook::Book report("Report", false);
  for (auto _ : state) {
    BuildReport(*wind, report);
    benchmark::DoNotOptimize(report.value(7, 2014 + 4, 4).asNumber());
  }
  state.counters["formula_cells"] = 2000.0 * (11 + 6 + 6);
}
BENCHMARK(BM_Figure66Report2000Intervals)->Unit(benchmark::kMillisecond);

void BM_DomeReport2000Intervals(benchmark::State& state) {
  const auto wind = TallProject();
  tolvane::data::SetNamedInteger(*wind, "Figure", 9, tolvane::ui::silentMessages());
  tolvane::workbook::Book report("Report", false);
  for (auto _ : state) {
    BuildReport(*wind, report);
    benchmark::DoNotOptimize(report.value(6, 2014 + 4, 4).asNumber());
  }
  state.counters["formula_cells"] = 2000.0 * (11 + 6 + 6);
}
BENCHMARK(BM_DomeReport2000Intervals)->Unit(benchmark::kMillisecond);

// The shown text of every cell of every page of the built 2,000-interval report, as the grid,
// printing and the export read it (goal: no more than building the report above).
void BM_Figure66Report2000IntervalsShownText(benchmark::State& state) {
  const auto wind = TallProject();
  tolvane::workbook::Book report("Report", false);
  BuildReport(*wind, report);
  std::size_t cells = 0;
  for (auto _ : state) {
    std::size_t chars = 0;
    cells = 0;
    for (int s = 1; s <= report.sheetCount(); ++s) {
      const int rows = report.lastUsedRow(s), cols = report.lastUsedCol(s);
      for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
          chars += report.shownText(s, r, c).size();
          ++cells;
        }
    }
    benchmark::DoNotOptimize(chars);
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_Figure66Report2000IntervalsShownText)->Unit(benchmark::kMillisecond);

// The export's tab text of the same report: pages stacked into a buffer book, then shown texts.
void BM_Figure66Report2000IntervalsTabText(benchmark::State& state) {
  const auto wind = TallProject();
  tolvane::workbook::Book report("Report", false);
  BuildReport(*wind, report);
  for (auto _ : state) benchmark::DoNotOptimize(tolvane::report::ReportTabText(report).size());
}
BENCHMARK(BM_Figure66Report2000IntervalsTabText)->Unit(benchmark::kMillisecond);

// The export's first step alone: the report's pages stacked into a new book (values and formats).
void BM_Figure66Report2000IntervalsStackedPages(benchmark::State& state) {
  const auto wind = TallProject();
  tolvane::workbook::Book report("Report", false);
  BuildReport(*wind, report);
  for (auto _ : state) {
    auto buffer = std::make_unique<tolvane::workbook::Book>("Buffer", false);
    tolvane::report::StackReportPages(report, *buffer, tolvane::ui::silentMessages());
    state.PauseTiming();
    state.counters["cells"] = 1.0 * buffer->lastUsedRow(1) * buffer->lastUsedCol(1);
    buffer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Figure66Report2000IntervalsStackedPages)->Unit(benchmark::kMillisecond);

// The floor (report_floor.h): a plain program computing the same three tables and writing the
// same text, checked byte for byte against the export of a built report.
struct Floor {
  std::unique_ptr<tolvane::workbook::Book> wind = TallProject();
  tolvane::workbook::Book report{"Report", false};
  report_floor::Inputs inputs;
  std::string error;
  Floor() {
    BuildReport(*wind, report);
    const std::string text = tolvane::report::ReportTabText(report);
    try {
      inputs = report_floor::FromReport(*wind, report, text);
    } catch (const std::exception& e) {
      error = e.what();
      return;
    }
    const std::string floor = report_floor::Text(inputs);
    if (floor != text) {
      std::size_t at = 0;
      while (at < floor.size() && at < text.size() && floor[at] == text[at]) ++at;
      error = "the floor's text differs at byte " + std::to_string(at) + ": \"" +
              floor.substr(at > 40 ? at - 40 : 0, 80) + "\" against \"" +
              text.substr(at > 40 ? at - 40 : 0, 80) + "\"";
    }
  }
};

void BM_Figure66Report2000IntervalsFloor(benchmark::State& state) {
  Floor floor;
  if (!floor.error.empty()) {
    state.SkipWithError(floor.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(report_floor::Text(floor.inputs).size());
}
BENCHMARK(BM_Figure66Report2000IntervalsFloor)->Unit(benchmark::kMillisecond);

// The processor time of this thread, in seconds: while the machine is loaded it counts only the
// time the thread ran, where the wall clock also counts the time it waited for a core.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Building the report and its export's text as a multiple of the floor (counter "x_floor"): both
// timed in turn within each iteration (the floor twice), the median of the iterations' ratios,
// as BM_ForcesTableRatioToLoop in bench_workbook_recalc does, but in the thread's processor time.
void BM_Figure66Report2000IntervalsBuildAndTextRatioToFloor(benchmark::State& state) {
  Floor floor;
  if (!floor.error.empty()) {
    state.SkipWithError(floor.error.c_str());
    return;
  }
  tolvane::workbook::Book report("Report", false);
  std::vector<double> ratios;
  for (auto _ : state) {
    double t0 = ThreadSeconds();
    for (int k = 0; k < 2; ++k) benchmark::DoNotOptimize(report_floor::Text(floor.inputs).size());
    const double plain = (ThreadSeconds() - t0) / 2;
    t0 = ThreadSeconds();
    BuildReport(*floor.wind, report);
    benchmark::DoNotOptimize(tolvane::report::ReportTabText(report).size());
    const double engine = ThreadSeconds() - t0;
    state.SetIterationTime(engine);
    ratios.push_back(engine / plain);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["x_floor"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_Figure66Report2000IntervalsBuildAndTextRatioToFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
