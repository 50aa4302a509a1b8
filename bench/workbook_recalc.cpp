// Recalculation speed of the engine on the report's shapes: building and recalculating a
// 2,000-interval forces table, and recalculating 30,000 formula cells after one input of the
// book they read changes.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../tests/workbook/forces_fixture.h"
#include "forces_tables.h"
#include "workbook/book.h"
#include "workbook/memory_reuse.h"
#include "workbook/calc_monitor.h"

using tolvane::workbook::Book;

namespace {

// As the programs do at start-up: freed books' memory is kept for the next book.
[[maybe_unused]] const bool kMemoryKept = (tolvane::workbook::KeepFreedMemoryForReuse(), true);

void BM_ForcesTableBuildAndRecalc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int order = static_cast<int>(state.range(1));
  auto data = forces_fixture::makeData("BenchData", order);
  for (auto _ : state) {
    auto report = forces_fixture::makeReport("BenchData", n, order);
    report->recalc();
    benchmark::DoNotOptimize(report->value(1, forces_fixture::kFirstRow, 7));
  }
}
BENCHMARK(BM_ForcesTableBuildAndRecalc)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

// A report of 2,000 intervals with 15 formula columns (30,000 formula cells) that reads the
// data book through external references and names, as the report templates do.
std::unique_ptr<Book> makeWideReport(const std::string& dataTitle, int n) {
  auto b = forces_fixture::makeReport(dataTitle, n, 0);
  const std::string x = "[" + dataTitle + "]Sheet1!";
  const int r0 = forces_fixture::kFirstRow;
  // Kz, qz and pressure-like columns J..T (11 more formula columns).
  b->setFormula(1, r0, 10, "=2.01*((IF(C14<15,15,C14))/" + x + "Zg)^(2/" + x + "Alpha)");
  b->setFormula(1, r0, 11, "=EXP(-" + x + "K3mult*C14/" + x + "Lh)");
  b->setFormula(1, r0, 12, "=IF(" + x + "iskztone,1,(1+" + x + "K1mult*" + x + "K2mult*K14)^2)");
  b->setFormula(1, r0, 13, "=0.00256*J14*L14*0.85*" + x + "WindSpeed^2*1");
  b->setFormula(1, r0, 14, "=M14*0.85*0.8");
  b->setFormula(1, r0, 15, "=M14*0.85*-0.5");
  b->setFormula(1, r0, 16, "=N14-O14");
  b->setFormula(1, r0, 17, "=IF(ABS(P14)<10,SIGN(P14)*10,P14)");
  b->setFormula(1, r0, 18, "=ROUND(Q14,2)");
  b->setFormula(1, r0, 19, "=CHOOSE(" + x + "Order+1,R14*E14,R14*E14*1)");
  b->setFormula(1, r0, 20, "=MAX(S14,0)+MIN(S14,0)");
  b->fillDown(1, r0, 10, r0 + n - 1, 20);
  return b;
}

void addWindInputs(Book& d) {
  const char* names[] = {"Zg",       "Alpha",  "K3mult", "Lh",
                         "iskztone", "K1mult", "K2mult", "WindSpeed"};
  const double values[] = {900, 9.5, 2.5, 500, 0, 0.3, 0.5, 90};
  for (int i = 0; i < 8; ++i) {
    d.setNumber(1, 10 + i, 2, values[i]);
    d.defineName(names[i], 1, 10 + i, 2);
  }
}

void BM_Recalc30kAfterInputChange(benchmark::State& state) {
  const int n = 2000;
  auto data = forces_fixture::makeData("BenchData30k", 0);
  addWindInputs(*data);
  auto report = makeWideReport("BenchData30k", n);
  report->recalc();
  double v = 90;
  for (auto _ : state) {
    v = v == 90 ? 100 : 90;
    data->setNumber(1, 17, 2, v);  // WindSpeed
    report->recalc();
    benchmark::DoNotOptimize(report->value(1, forces_fixture::kFirstRow, 19));
  }
  state.counters["formula_cells"] = n * 15;
}
BENCHMARK(BM_Recalc30kAfterInputChange)->Unit(benchmark::kMillisecond);

void BM_Build30kReport(benchmark::State& state) {
  auto data = forces_fixture::makeData("BenchDataBuild", 0);
  addWindInputs(*data);
  for (auto _ : state) {
    auto report = makeWideReport("BenchDataBuild", 2000);
    report->recalc();
    benchmark::DoNotOptimize(report->value(1, forces_fixture::kFirstRow, 19));
  }
}
BENCHMARK(BM_Build30kReport)->Unit(benchmark::kMillisecond);

// One pressure of the 30,000-cell report changes and the base row is read: only the cells
// that depend on the changed one are evaluated again.
void BM_EditOneCellInReport(benchmark::State& state) {
  const int n = 2000;
  auto data = forces_fixture::makeData("BenchDataEdit", 0);
  addWindInputs(*data);
  auto report = makeWideReport("BenchDataEdit", n);
  report->recalc();
  const int baseRow = forces_fixture::kFirstRow + n - 1;
  double p = 20;
  for (auto _ : state) {
    p = p == 20 ? 25 : 20;
    report->setNumber(1, forces_fixture::kFirstRow + n / 2, 4, p);
    benchmark::DoNotOptimize(report->value(1, baseRow, 9));
  }
}
BENCHMARK(BM_EditOneCellInReport)->Unit(benchmark::kMicrosecond);

// The first edit after the report's calculation: the dependency graph is built here (a book
// calculated and never edited builds none), then the edit's dependents are evaluated.
void BM_FirstEditAfterCalculation(benchmark::State& state) {
  const int n = 2000;
  auto data = forces_fixture::makeData("BenchDataFirstEdit", 0);
  addWindInputs(*data);
  const int baseRow = forces_fixture::kFirstRow + n - 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto report = makeWideReport("BenchDataFirstEdit", n);
    report->recalc();
    state.ResumeTiming();
    report->setNumber(1, forces_fixture::kFirstRow + n / 2, 4, 25);
    benchmark::DoNotOptimize(report->value(1, baseRow, 9));
    state.PauseTiming();
    report.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstEditAfterCalculation)->Unit(benchmark::kMicrosecond);

// The same table written row by row through setFormula (no fill), as a builder might.
void BM_ForcesTableRowByRowFormulas(benchmark::State& state) {
  auto data = forces_fixture::makeData("BenchDataRows", 0);
  const int n = 2000;
  for (auto _ : state) {
    Book b("RowsReport", false);
    for (int i = 0; i < n; ++i) {
      int r = forces_fixture::kFirstRow + i;
      std::string s = std::to_string(r), up = std::to_string(r - 1), dn = std::to_string(r + 1);
      b.setNumber(1, r, 2, i * 10.0);
      b.setNumber(1, r, 3, i * 10.0 + 10);
      b.setNumber(1, r, 4, 20);
      b.setNumber(1, r, 5, 10);
      b.setFormula(1, r, 6, "=D" + s + "*E" + s + "*[BenchDataRows]Sheet1!U_Force");
      b.setFormula(1, r, 7,
                   "=CHOOSE([BenchDataRows]Sheet1!Order+1,F" + s + "+IF(ISTEXT(G" + up + "),0,G" +
                       up + "),F" + s + "+G" + dn + ")");
    }
    b.recalc();
    benchmark::DoNotOptimize(b.value(1, forces_fixture::kFirstRow, 7));
  }
}
BENCHMARK(BM_ForcesTableRowByRowFormulas)->Unit(benchmark::kMillisecond);

// A 20,000-cell ring iterated at the largest step count a file may ask for: the work bound
// stops it (goal: within 5 s here), and the counter "stopped_by_bound" says so.
void BM_IterationRingAtTheBound(benchmark::State& state) {
  const int n = 20000;
  for (auto _ : state) {
    Book b("Ring", false);
    for (int r = 1; r <= n; ++r)
      b.setFormula(1, r, 1, r < n ? "=A" + std::to_string(r + 1) + "+1" : "=A1+1");
    b.setIteration(true, Book::kMaxIterationSteps, 0);
    tolvane::workbook::TakeIterationStop();
    b.recalc();
    state.counters["stopped_by_bound"] =
        tolvane::workbook::TakeIterationStop() == tolvane::workbook::IterationStop::WorkBound;
  }
}
BENCHMARK(BM_IterationRingAtTheBound)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The same forces table as a plain C++ loop: the limit the engine is measured against ----
// Columns as in forces_fixture: B bottom, C top, D pressure, E area; F force, G shear,
// H moment sum, I moment about the interval's bottom. Order 0 accumulates from the first row
// down, as the fill-down table of the engine does.
struct PlainForcesTable {
  std::vector<double> b, c, d, e, f, g, h, i;
  double uForce = 1, uMoment = 1;

  explicit PlainForcesTable(int n) {
    for (auto* v : {&b, &c, &d, &e, &f, &g, &h, &i}) v->resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const int interval = n - 1 - k;
      b[k] = interval * 10.0;
      c[k] = interval * 10.0 + 10.0;
      d[k] = forces_fixture::pressure(interval);
      e[k] = forces_fixture::area(interval);
    }
  }
  void calculate() {
    double shear = 0, moment = 0;
    for (size_t k = 0; k < b.size(); ++k) {
      f[k] = d[k] * e[k] * uForce;
      shear = f[k] + shear;
      g[k] = shear;
      moment = f[k] * (c[k] + b[k]) / 2 + moment;
      h[k] = moment;
      i[k] = (h[k] - g[k] * b[k]) * uMoment;
    }
  }
};

// Build (allocate and fill the inputs) and calculate.
void BM_ForcesTablePlainLoopBuildAndCalc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PlainForcesTable t(n);
    t.calculate();
    benchmark::DoNotOptimize(t.i.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ForcesTablePlainLoopBuildAndCalc)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One input (the force unit) changes and the whole table is calculated again.
void BM_ForcesTablePlainLoopAfterInput(benchmark::State& state) {
  PlainForcesTable t(static_cast<int>(state.range(0)));
  t.calculate();
  for (auto _ : state) {
    t.uForce = t.uForce == 1 ? 2 : 1;
    benchmark::DoNotOptimize(t.uForce);
    t.calculate();
    benchmark::DoNotOptimize(t.i.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ForcesTablePlainLoopAfterInput)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The engine's side of the same comparisons. Warm: the table was calculated once, U_Force
// changes and every row is read again. Filled: formulas written once and filled down (shared
// trees); from text: every row's formulas written as text (forces_tables.h).
std::unique_ptr<Book> makeForces(const std::string& dataTitle, int n, bool fromText) {
  return forces_tables::make(dataTitle, n, fromText);
}
double readForces(const Book& b, int n) { return forces_tables::readAll(b, n); }

void BM_ForcesTableEngineBuildAndCalc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool fromText = state.range(1) != 0;
  auto data = forces_fixture::makeData("ForcesData", 0);
  for (auto _ : state) {
    auto report = makeForces("ForcesData", n, fromText);
    benchmark::DoNotOptimize(readForces(*report, n));
  }
  state.SetLabel(fromText ? "from text" : "filled");
}
BENCHMARK(BM_ForcesTableEngineBuildAndCalc)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond);

// The same table from text with the texts built beforehand: what the engine itself costs
// (building the 8,000 strings alone takes about as long as 70 runs of the plain loop).
void BM_ForcesTableEngineBuildAndCalcFromPreparedTexts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto data = forces_fixture::makeData("ForcesData", 0);
  std::vector<std::array<std::string, 4>> texts;
  for (int i = 0; i < n; ++i) texts.push_back(forces_tables::rowTexts("[ForcesData]Sheet1!", i));
  for (auto _ : state) {
    auto report = forces_tables::makeFromTexts(texts);
    benchmark::DoNotOptimize(readForces(*report, n));
  }
  state.SetLabel("from prepared texts");
}
BENCHMARK(BM_ForcesTableEngineBuildAndCalcFromPreparedTexts)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The first calculation of a table just built (the dependency graph is built here too).
void BM_ForcesTableEngineFirstCalc(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool fromText = state.range(1) != 0;
  auto data = forces_fixture::makeData("ForcesData", 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto report = makeForces("ForcesData", n, fromText);
    state.ResumeTiming();
    benchmark::DoNotOptimize(readForces(*report, n));
    state.PauseTiming();
    report.reset();
    state.ResumeTiming();
  }
  state.SetLabel(fromText ? "from text" : "filled");
}
BENCHMARK(BM_ForcesTableEngineFirstCalc)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_ForcesTableEngineAfterInput(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool fromText = state.range(1) != 0;
  auto data = forces_fixture::makeData("ForcesData", 0);
  auto report = makeForces("ForcesData", n, fromText);
  readForces(*report, n);
  double u = 1;
  for (auto _ : state) {
    u = u == 1 ? 2 : 1;
    data->setNumber(1, 2, 2, u);  // U_Force
    benchmark::DoNotOptimize(readForces(*report, n));
  }
  state.SetLabel(fromText ? "from text" : "filled");
}
BENCHMARK(BM_ForcesTableEngineAfterInput)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond);

// The engine's time as a multiple of the plain loop's, the two timed in turn within each
// iteration, so that both see the same moment of the machine: a neighbour sharing the core slows
// both, where separate benchmarks may catch one of them in a slow moment and not the other. The
// counter "x_loop" is the median of the iterations' ratios; the time shown is the engine's.
// Cases: 0/1 warm recalculation after one input, filled / from text; 2/3 build and first
// calculation, filled / from text; 4 the same from texts built beforehand. The second argument
// is the number of rows (2,000 and 10,000: a build that grows linearly keeps its ratio).
void BM_ForcesTableRatioToLoop(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(1)), kind = static_cast<int>(state.range(0));
  const bool warm = kind <= 1, fromText = kind == 1 || kind == 3;
  auto data = forces_fixture::makeData("ForcesData", 0);
  std::vector<std::array<std::string, 4>> texts;
  if (kind == 4)
    for (int i = 0; i < n; ++i) texts.push_back(forces_tables::rowTexts("[ForcesData]Sheet1!", i));
  std::unique_ptr<Book> table;
  if (warm) {
    table = makeForces("ForcesData", n, fromText);
    readForces(*table, n);
  }
  PlainForcesTable plain(n);
  plain.calculate();
  double u = 1;
  // The loop is repeated to take a time well above the clock's step.
  constexpr int kLoopRepeats = 8;
  auto timeLoop = [&] {
    const auto t0 = Clock::now();
    for (int k = 0; k < kLoopRepeats; ++k) {
      if (warm) {
        plain.uForce = plain.uForce == 1 ? 2 : 1;
        benchmark::DoNotOptimize(plain.uForce);
        plain.calculate();
        benchmark::DoNotOptimize(plain.i.data());
      } else {
        PlainForcesTable t(n);
        t.calculate();
        benchmark::DoNotOptimize(t.i.data());
      }
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - t0).count() / kLoopRepeats;
  };
  auto timeEngine = [&] {
    const auto t0 = Clock::now();
    if (warm) {
      u = u == 1 ? 2 : 1;
      data->setNumber(1, 2, 2, u);  // U_Force
      benchmark::DoNotOptimize(readForces(*table, n));
    } else {
      auto report =
          kind == 4 ? forces_tables::makeFromTexts(texts) : makeForces("ForcesData", n, fromText);
      benchmark::DoNotOptimize(readForces(*report, n));
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  std::vector<double> ratios;
  for (auto _ : state) {
    const double loop = timeLoop();
    const double engine = timeEngine();
    state.SetIterationTime(engine);
    ratios.push_back(engine / loop);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["x_loop"] = ratios[ratios.size() / 2];
  static const char* const kLabels[] = {"warm, filled", "warm, from text", "build, filled",
                                        "build, from text", "build, from prepared texts"};
  state.SetLabel(kLabels[kind]);
}
BENCHMARK(BM_ForcesTableRatioToLoop)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {2000, 10000}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// After one input (U_Force) changes, reading only the last row's moment, at the end of the
// table's chains (every force, shear and moment before it), beside reading every result in order,
// the two timed in turn within each iteration as above. The counter "x_in_order" is the median of
// the iterations' ratios (last cell / in order), "in_order_us" and "last_cell_us" their medians;
// the time shown is the last cell's. Argument: 0 filled, 1 from text.
void BM_ForcesTableLastCellAfterInput(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = 2000;
  const bool fromText = state.range(0) != 0;
  auto data = forces_fixture::makeData("ForcesData", 0);
  auto table = makeForces("ForcesData", n, fromText);
  readForces(*table, n);
  double u = 1;
  auto timeRead = [&](bool lastOnly) {
    u = u == 1 ? 2 : 1;
    data->setNumber(1, 2, 2, u);  // U_Force
    const auto t0 = Clock::now();
    if (lastOnly)
      benchmark::DoNotOptimize(table->value(1, forces_fixture::kFirstRow + n - 1, 9));
    else
      benchmark::DoNotOptimize(readForces(*table, n));
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  std::vector<double> ratios, inOrder, last;
  for (auto _ : state) {
    inOrder.push_back(timeRead(false));
    last.push_back(timeRead(true));
    state.SetIterationTime(last.back());
    ratios.push_back(last.back() / inOrder.back());
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["x_in_order"] = median(ratios);
  state.counters["in_order_us"] = median(inOrder) * 1e6;
  state.counters["last_cell_us"] = median(last) * 1e6;
  state.SetLabel(fromText ? "from text" : "filled");
}
BENCHMARK(BM_ForcesTableLastCellAfterInput)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Heap in use (malloc's count, independent of the machine's load) by a 10,000-row table after
// its first calculation, in MB.
void BM_ForcesTable10kHeap(benchmark::State& state) {
  const bool fromText = state.range(0) != 0;
  auto data = forces_fixture::makeData("ForcesData", 0);
  double mb = 0;
  for (auto _ : state) {
    const auto before = mallinfo2().uordblks;
    auto report = makeForces("ForcesData", 10000, fromText);
    benchmark::DoNotOptimize(readForces(*report, 10000));
    mb = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
  }
  state.counters["heap_MB"] = mb;
  state.SetLabel(fromText ? "from text" : "filled");
}
BENCHMARK(BM_ForcesTable10kHeap)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
