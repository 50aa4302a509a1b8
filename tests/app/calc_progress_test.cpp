// A long iteration shows a progress window whose Cancel stops it, and an iteration cut short is
// reported once after the command.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>

#include "app/calc_progress.h"
#include "gui_app.h"
#include "ui/messages.h"
#include "workbook/book.h"

namespace {

using tolvane::workbook::Book;

void MakeRing(Book& b, int n) {
  for (int r = 1; r <= n; ++r)
    b.setFormula(1, r, 1, r < n ? "=A" + std::to_string(r + 1) + "+1" : "=A1+1");
}

TEST(CalcProgress, CancelStopsTheIterationAndKeepsTheBook) {
  tolvane::test::guiApp();
  tolvane::ui::RecordingMessages messages;
  QWidget window;
  tolvane::app::CalcProgress progress(
      &window, [&]() -> tolvane::ui::MessageService& { return messages; }, 0);  // shows at once
  Book b("Ring", false);
  MakeRing(b, 500);
  b.setIteration(true, Book::kMaxIterationSteps, 0);
  bool shown = false;
  // Press Cancel as soon as the window is there.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (progress.dialog() && progress.dialog()->isVisible()) {
      shown = true;
      progress.dialog()->cancel();
    }
  });
  poll.start(0);
  b.recalc();
  poll.stop();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(b.value(1, 1, 1).isNumber());
  EXPECT_LT(b.value(1, 1, 1).asNumber(), 500.0 * 32767);  // stopped well before the last step
  // The report comes after the command, once.
  EXPECT_TRUE(messages.records.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find("stopped before it settled"), std::string::npos);
  EXPECT_EQ(messages.records[0].title, "Warning");
  EXPECT_EQ(tolvane::workbook::CurrentCalcMonitor(), &progress);
}

TEST(CalcProgress, QuickIterationShowsNothing) {
  tolvane::test::guiApp();
  tolvane::ui::RecordingMessages messages;
  QWidget window;
  tolvane::app::CalcProgress progress(&window,
                                      [&]() -> tolvane::ui::MessageService& { return messages; });
  Book b("Quick", false);
  b.setFormula(1, 1, 1, "=A1*0.5+1");
  b.setIteration(true, 100, 0.001);
  EXPECT_NEAR(b.value(1, 1, 1).asNumber(), 2.0, 0.01);
  QCoreApplication::processEvents();
  EXPECT_EQ(progress.dialog(), nullptr);
  EXPECT_TRUE(messages.records.empty());
}

}  // namespace
