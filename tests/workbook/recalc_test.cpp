// On-demand recalculation: the forces table in both orders, long chains, cycles and
// iteration, recalculation across books.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "forces_fixture.h"
#include "workbook/book.h"
#include "workbook/calc_monitor.h"

using namespace tolvane::workbook;

namespace {

// Shear and moment of interval i computed directly: the forces of every interval at or
// above it, and their moments about its bottom.
struct Expected {
  std::vector<double> shear, moment;
};
Expected expectedForces(int n) {
  Expected e;
  e.shear.assign(n, 0);
  e.moment.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    double bottom = i * 10.0;
    for (int j = i; j < n; ++j) {
      double f = forces_fixture::pressure(j) * forces_fixture::area(j);
      e.shear[i] += f;
      e.moment[i] += f * (j * 10.0 + 5.0 - bottom);
    }
  }
  return e;
}

void checkTable(Book& report, int n, int order, const Expected& e) {
  for (int i = 0; i < n; ++i) {
    int row = forces_fixture::kFirstRow + i;
    int interval = order == 0 ? n - 1 - i : i;
    Value g = report.value(1, row, 7), m = report.value(1, row, 9);
    ASSERT_TRUE(g.isNumber()) << "row " << row << " " << g.toString();
    ASSERT_NEAR(g.asNumber(), e.shear[interval], 1e-9 * e.shear[0]) << "shear row " << row;
    ASSERT_NEAR(m.asNumber(), e.moment[interval], 1e-9 * e.moment[0]) << "moment row " << row;
  }
}

TEST(ForcesTable, BothOrdersEvaluateOnDemand) {
  const int n = 2000;
  Expected e = expectedForces(n);
  for (int order : {0, 1}) {
    SCOPED_TRACE(order);
    auto data = forces_fixture::makeData("ForcesData", order);
    auto report = forces_fixture::makeReport("ForcesData", n, order);
    // Read the base row first: its value needs the whole table.
    int baseRow = forces_fixture::kFirstRow + (order == 0 ? n - 1 : 0);
    double base = report->value(1, baseRow, 7).asNumber();
    EXPECT_NEAR(base, e.shear[0], 1e-9 * e.shear[0]);
    checkTable(*report, n, order, e);
    // The base moment is the sum of force times mid-height.
    EXPECT_NEAR(report->value(1, baseRow, 9).asNumber(), e.moment[0], 1e-9 * e.moment[0]);
  }
}

TEST(ForcesTable, ChangeInDataBookRecalculatesReport) {
  const int n = 50;
  auto data = forces_fixture::makeData("ForcesData2", 0);
  auto report = forces_fixture::makeReport("ForcesData2", n, 0);
  Expected e = expectedForces(n);
  report->recalc();
  checkTable(*report, n, 0, e);
  data->setNumber(1, 2, 2, 0.001);  // forces in kips
  int baseRow = forces_fixture::kFirstRow + n - 1;
  EXPECT_NEAR(report->value(1, baseRow, 7).asNumber(), e.shear[0] * 0.001, 1e-9);
  // Switching the order on a table laid out top-down reads the other neighbour: the rows
  // then accumulate from the bottom of the sheet, and the first row holds the total.
  data->setNumber(1, 2, 2, 1);
  data->setNumber(1, 1, 2, 1);
  EXPECT_NEAR(report->value(1, forces_fixture::kFirstRow, 7).asNumber(), e.shear[0],
              1e-9 * e.shear[0]);
}

TEST(Chains, TenThousandRowsInEitherDirectionDoNotOverflow) {
  const int n = 10000;
  Book b("Chain", false);
  b.setNumber(1, 1, 1, 1);
  b.setFormula(1, 2, 1, "=A1+1");
  b.fillDown(1, 2, 1, n, 1);
  b.setNumber(1, n, 2, 1);
  b.setFormula(1, n - 1, 2, "=B" + std::to_string(n) + "+1");
  for (int r = n - 2; r >= 1; --r) b.setFormula(1, r, 2, "=B" + std::to_string(r + 1) + "+1");
  // A chain through CHOOSE naming both neighbours, evaluated from the far end.
  b.setNumber(1, 1, 5, 0);
  b.setNumber(1, 1, 3, 1);
  b.setFormula(1, 2, 3, "=CHOOSE($E$1+1,C1+1,C3+1)");
  b.fillDown(1, 2, 3, n, 3);
  EXPECT_EQ(b.value(1, n, 1), Value(double(n)));
  EXPECT_EQ(b.value(1, 1, 2), Value(double(n)));
  EXPECT_EQ(b.value(1, n, 3), Value(double(n)));
  b.setNumber(1, 1, 1, 101);
  EXPECT_EQ(b.value(1, n, 1), Value(double(n + 100)));
}

TEST(Cycles, TrueCycleIsAnErrorUnlessIterating) {
  Book b("Cycle", false);
  b.setFormula(1, 1, 1, "=(A2+10)/2");
  b.setFormula(1, 2, 1, "=A1");
  b.setFormula(1, 3, 1, "=A1*2");
  EXPECT_TRUE(b.value(1, 3, 1).isError());
  EXPECT_TRUE(b.value(1, 1, 1).isError());
  EXPECT_TRUE(b.value(1, 2, 1).isError());
  b.setIteration(true, 100, 0.001);
  EXPECT_NEAR(b.value(1, 3, 1).asNumber(), 20.0, 0.01);
  EXPECT_NEAR(b.value(1, 1, 1).asNumber(), 10.0, 0.005);
  // A self-reference converges too.
  b.setFormula(1, 5, 1, "=A5*0.5+1");
  EXPECT_NEAR(b.value(1, 5, 1).asNumber(), 2.0, 0.005);
  // A bounded number of steps stops a divergent cycle.
  b.setFormula(1, 6, 1, "=A6+1");
  b.setIteration(true, 100, 0.001);
  double v = b.value(1, 6, 1).asNumber();
  EXPECT_GE(v, 1.0);
  EXPECT_LE(v, 100.0);
  b.setIteration(false, 100, 0.001);
  EXPECT_TRUE(b.value(1, 6, 1).isError());
  // Steps are bounded, so a divergent cycle ends in reasonable time whatever is asked.
  b.setIteration(true, 2000000000, 0);
  EXPECT_EQ(b.iterationSteps(), 32767);
  EXPECT_LE(b.value(1, 6, 1).asNumber(), 32767.0);
}

TEST(Cycles, BranchNotTakenIsNoCycle) {
  Book b("NoCycle", false);
  b.setNumber(1, 1, 2, 0);
  b.setFormula(1, 1, 1, "=IF(B1=1,A1+1,5)");
  EXPECT_EQ(b.value(1, 1, 1), Value(5.0));
  b.setNumber(1, 1, 2, 1);
  EXPECT_TRUE(b.value(1, 1, 1).isError());
}

TEST(Recalc, RecalcEvaluatesEverythingAndVolatileNowChanges) {
  Book b("RecalcAll", false);
  b.setNumber(1, 1, 1, 3);
  b.setFormula(1, 1, 2, "=A1*A1");
  b.setFormula(1, 2, 2, "=SUM(B1,A1)");
  b.recalc();
  EXPECT_EQ(b.value(1, 2, 2), Value(12.0));
  b.setEntry(1, 1, 1, "4");
  EXPECT_EQ(b.value(1, 2, 2), Value(20.0));
}

TEST(Recalc, RegistryTitleChangesAndDestroyedBooks) {
  auto report = std::make_unique<Book>("R", false);
  report->setFormula(1, 1, 1, "=[Alpha]Sheet1!A1+1");
  EXPECT_EQ(report->value(1, 1, 1), Value(ErrorCode::Ref));
  {
    Book data("Beta");
    data.setNumber(1, 1, 1, 5);
    EXPECT_EQ(report->value(1, 1, 1), Value(ErrorCode::Ref));
    data.setTitle("alpha");  // re-registers under the new title
    EXPECT_EQ(report->value(1, 1, 1), Value(6.0));
    auto copy = data.clone(true);  // the newest registration of a title wins
    copy->setNumber(1, 1, 1, 50);
    EXPECT_EQ(report->value(1, 1, 1), Value(51.0));
    copy.reset();
    EXPECT_EQ(report->value(1, 1, 1), Value(6.0));
  }
  EXPECT_EQ(report->value(1, 1, 1), Value(ErrorCode::Ref));
}

}  // namespace

// A ring of cells each reading the next: a cycle whose every step evaluates the whole ring.
void MakeRing(Book& b, int n) {
  for (int r = 1; r <= n; ++r)
    b.setFormula(1, r, 1, r < n ? "=A" + std::to_string(r + 1) + "+1" : "=A1+1");
}

TEST(Cycles, IterationWorkIsBoundedAndSaysWhy) {
  using tolvane::workbook::IterationStop;
  tolvane::workbook::TakeIterationStop();
  // The bound lowered to keep the test quick: 200 cells x 32,767 steps is far more.
  tolvane::workbook::SetMaxIterationWork(100000);
  Book b("Ring", false);
  MakeRing(b, 200);
  b.setIteration(true, 32767, 0);
  EXPECT_TRUE(b.value(1, 1, 1).isNumber());
  // It stopped within the bound, after about bound / 200 steps.
  EXPECT_LE(b.value(1, 1, 1).asNumber(), 100000.0 / 200 * 200 + 200);
  EXPECT_EQ(tolvane::workbook::TakeIterationStop(), IterationStop::WorkBound);
  EXPECT_EQ(tolvane::workbook::TakeIterationStop(), IterationStop::None);
  // Within the bound nothing is said.
  b.setIteration(true, 100, 0);
  b.recalc();
  EXPECT_EQ(tolvane::workbook::TakeIterationStop(), IterationStop::None);
  tolvane::workbook::SetMaxIterationWork(tolvane::workbook::kMaxIterationWork);
}

TEST(Cycles, MonitorSeesProgressAndCanStop) {
  using tolvane::workbook::IterationStop;
  struct Recorder : tolvane::workbook::CalcMonitor {
    int started = 0, calls = 0;
    IterationStop ended = IterationStop::None;
    std::int64_t at = 0;
    double seen = 0;
    const Book* book = nullptr;
    bool keepGoing(std::int64_t evaluated) override {
      // Reading a cell from the monitor gives its last value instead of re-entering.
      seen = book->value(1, 1, 1).isNumber() ? 1 : 0;
      return ++calls < 10;
    }
    void iterationStarted() override { ++started; }
    void iterationEnded(IterationStop why, std::int64_t evaluated) override {
      ended = why;
      at = evaluated;
    }
  } rec;
  Book b("Ring2", false);
  rec.book = &b;
  MakeRing(b, 100);
  b.setIteration(true, 1000, 0);
  tolvane::workbook::SetCalcMonitor(&rec);
  b.recalc();
  tolvane::workbook::SetCalcMonitor(nullptr);
  EXPECT_EQ(rec.started, 1);
  EXPECT_EQ(rec.calls, 10);
  EXPECT_EQ(rec.ended, IterationStop::Cancelled);
  EXPECT_EQ(rec.at, 100 * 10);  // the first pass and nine steps
  EXPECT_EQ(tolvane::workbook::TakeIterationStop(), IterationStop::Cancelled);
  EXPECT_TRUE(b.value(1, 50, 1).isNumber());
}
