// A stale cell read before what it reads has its chain computed ahead of it by the fast path
// (eval.cpp): whatever the order of the reads, every cell must then hold what the evaluation
// stack alone gives in the same order, including chains that stop, turn into errors, run
// across sheets or close into cycles (where the order of evaluation decides which cell reads
// #REF!).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "workbook/book.h"
#include "workbook/eval_context.h"

using namespace tolvane::workbook;

namespace {

struct ReadAheadOff {
  ReadAheadOff() { eval::gReadAhead = false; }
  ~ReadAheadOff() { eval::gReadAhead = true; }
};

constexpr int kRows = 120;

// Column A holds the row's input (a text in row 70), Z1 an order (0 or 1); each shape writes
// one column of formulas in rows 2 to kRows, row by row as text.
struct Shape {
  const char* what;
  std::function<std::string(int row)> text;
};

std::string s(int r) { return std::to_string(r); }

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> kShapes = {
      {"running sum down", [](int r) { return "=B" + s(r - 1) + "+A" + s(r); }},
      {"running sum up", [](int r) { return "=C" + s(r + 1) + "+A" + s(r); }},
      {"either neighbour",
       [](int r) {
         return "=CHOOSE($Z$1+1,D" + s(r - 1) + "+A" + s(r) + ",D" + s(r + 1) + "+A" + s(r) + ")";
       }},
      {"another column read first", [](int r) { return "=F" + s(r) + "*2+E" + s(r - 1); }},
      {"the other column", [](int r) { return "=A" + s(r) + "+1"; }},
      {"a chain that stops",
       [](int r) { return "=IF(A" + s(r) + ">50,G" + s(r - 1) + "+1,A" + s(r) + ")"; }},
      {"an error on the way", [](int r) { return "=H" + s(r - 1) + "+1/(A" + s(r) + "-40)"; }},
      {"two rows apart", [](int r) { return "=I" + s(r - 2) + "+A" + s(r); }},
      {"another sheet", [](int r) { return "=Two!A" + s(r) + "+J" + s(r - 1); }},
      {"a cycle through the first row",
       [](int r) { return r == 2 ? "=K" + s(kRows) + "+1" : "=K" + s(r - 1) + "+A" + s(r); }},
      {"a cycle that catches its error",
       [](int r) {
         const std::string next = r == kRows ? "L2" : "L" + s(r + 1);
         return "=IF(ISERROR(" + next + "),5," + next + "+1)";
       }},
  };
  return kShapes;
}

std::unique_ptr<Book> makeBook(bool iterate) {
  auto b = std::make_unique<Book>("Ahead", false);
  const int two = b->addSheet("Two");
  b->setNumber(1, 1, 26, 0);
  for (int r = 1; r <= kRows + 1; ++r) {
    if (r == 70)
      b->setText(1, r, 1, "x");
    else
      b->setNumber(1, r, 1, r);
    b->setFormula(two, r, 1, "=Sheet1!A" + s(r) + "*3");
  }
  for (int c = 0; c < static_cast<int>(shapes().size()); ++c) {
    b->setNumber(1, 1, 2 + c, 1);
    for (int r = 2; r <= kRows; ++r) b->setFormula(1, r, 2 + c, shapes()[c].text(r));
  }
  if (iterate) b->setIteration(true, 20, 0.001);
  return b;
}

// Reads each column's last row, then its first, its middle and every row in order; returns
// the values in the order read.
std::vector<Value> readAll(Book& b) {
  std::vector<Value> v;
  const int cols = static_cast<int>(shapes().size());
  for (int c = 2; c < 2 + cols; ++c)
    for (int r : {kRows, 2, kRows / 2}) v.push_back(b.value(1, r, c));
  for (int r = 1; r <= kRows + 1; ++r)
    for (int c = 1; c < 2 + cols; ++c) v.push_back(b.value(1, r, c));
  return v;
}

}  // namespace

TEST(ReadAhead, ChainsReadFromTheirEndGiveWhatTheStackGives) {
  for (bool iterate : {false, true}) {
    auto ahead = makeBook(iterate);
    auto stack = makeBook(iterate);
    // Each round changes inputs first: a row's input, the order, a text turned into a number.
    const std::vector<std::function<void(Book&)>> changes = {
        [](Book&) {},
        [](Book& b) { b.setNumber(1, 30, 1, -7); },
        [](Book& b) { b.setNumber(1, 1, 26, 1); },
        [](Book& b) { b.setNumber(1, 70, 1, 70); },
        [](Book& b) { b.setNumber(1, 40, 1, 41); },
    };
    for (size_t round = 0; round < changes.size(); ++round) {
      changes[round](*ahead);
      changes[round](*stack);
      const std::vector<Value> got = readAll(*ahead);
      std::vector<Value> want;
      {
        ReadAheadOff off;
        want = readAll(*stack);
      }
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i])
            << "iterate " << iterate << ", round " << round << ", read " << i;
    }
  }
}
