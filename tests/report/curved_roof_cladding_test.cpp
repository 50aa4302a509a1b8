// Components and cladding of arched roofs (Fig. 6-8 with Fig. 6-11 at the perimeter) and domed
// roofs (Fig. 6-16), built on the program's own project data and checked against values computed
// here from ASCE 7-05.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/project_session.h"
#include "asce7.h"
#include "asce7_cladding.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using namespace tolvane::report;
using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

constexpr double kV = 120, kKd = 0.85;

struct Curved {
  std::unique_ptr<Book> wind = tolvane::data::BuildWindDataBook(true);
  Book report{"Report", false};
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;

  Curved(int figure, int exposure, double h) {
    set("System", 1), set("Structure", 2), set("Figure", figure);
    set("Exposure", exposure), set("Category", 1), set("WindSpeed", kV), set("Height", h);
    set("Table64", 2), set("UseMinWindPressure", 0);
  }
  void set(const std::string& name, double v) {
    tolvane::data::SetNamedSingle(*wind, name, v, messages);
  }
  void build() {
    messages.records.clear();
    CreateReport(*wind, report, {messages, tolvane::ui::noStatus(), state});
    for (const auto& m : messages.records) ADD_FAILURE() << m.title << ": " << m.text;
    ASSERT_EQ(report.sheetCount(), 3);
  }
  double num(int row, int col) const {
    const Value v = report.value(3, row, col);
    EXPECT_TRUE(v.isNumber()) << "R" << row << "C" << col << ": " << v.toString() << " from "
                              << report.formulaText(3, row, col);
    return v.isNumber() ? v.asNumber() : NAN;
  }
  double named(const std::string& name) const {
    const auto r = report.nameRange(name);
    const Value v = report.value(r.sheet, r.row1, r.col1);
    return v.isNumber() ? v.asNumber() : NAN;
  }
};

void Near(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-6 + 1e-6 * std::abs(expected)) << what;
}

double Qz(double z, int exposure) {
  return asce7::qz(asce7::Kz(z, exposure, exposure == asce7::B ? 30 : 15), 1, kKd, kV, 1.0);
}

}  // namespace

// Fig. 6-8 times 0.87 on the roof areas, the alternate windward coefficient from r = 0.2 to 0.3
// (both included) on elevated roofs, Fig. 6-11 at the perimeter and the overhangs.
TEST(CurvedRoofCladding, ArchedRoofsByRiseToSpanRatio) {
  struct Case {
    bool elevated;
    double r;
  };
  const double h = 40;
  const double qh = Qz(h, asce7::C);
  for (const Case c : {Case{true, 0.1}, Case{true, 0.2}, Case{true, 0.25}, Case{true, 0.3},
                       Case{true, 0.6}, Case{false, 0.3}, Case{false, 0.6}}) {
    SCOPED_TRACE((c.elevated ? "elevated, r = " : "from ground, r = ") + std::to_string(c.r));
    Curved b(8, asce7::C, h);
    b.set("Table65", c.elevated ? 0 : 1), b.set("T65Ratio", c.r);
    b.set("Figure65BAngle", 20);
    b.set("Figure65BZone1", 20), b.set("Figure65BZone2", 20), b.set("Figure65BZone3", 20);
    b.build();
    Near(b.named("qh"), qh, "qh");
    const double cps[] = {asce7::ArchWindward(c.elevated, c.r), asce7::ArchCenter(c.r),
                          asce7::ArchLeeward()};
    const char* const parts[] = {"Windward Quarter", "Center Half", "Leeward Quarter"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(b.report.value(3, 14 + i, 2), Value(parts[i]));
      EXPECT_EQ(b.report.value(3, 33 + i, 2), Value(parts[i]));
      Near(b.num(14 + i, 5), cps[i], "Cp row " + std::to_string(i));
      Near(b.num(14 + i, 6), 0.87 * cps[i], "GCp row " + std::to_string(i));
      Near(b.num(33 + i, 10), qh * 0.87 * cps[i] - qh * 0.18, "p+ row " + std::to_string(i));
      Near(b.num(33 + i, 11), qh * 0.87 * cps[i] + qh * 0.18, "p- row " + std::to_string(i));
    }
    const bool alternate = c.elevated && c.r >= 0.2 && c.r <= 0.3;
    EXPECT_EQ(b.report.value(3, 36, 2), Value(alternate ? "Alternate Windward" : ""));
    if (alternate) {
      const double gcp = 0.87 * asce7::ArchAlternateWindward(c.r);
      Near(b.num(17, 6), gcp, "alternate GCp");
      Near(b.num(36, 10), qh * gcp - qh * 0.18, "alternate p+");
    } else {
      EXPECT_EQ(b.report.value(3, 36, 10).toString(), "");
    }
    // The perimeter by Fig. 6-11C at 20 degrees and 20 sq ft.
    const auto fig = asce7::Fig611C();
    for (int zone : {2, 3}) {
      const int row = 43 + zone;
      const double plus = fig.plus[zone - 1].at(20), minus = fig.minus[zone - 1].at(20);
      Near(b.num(row, 6), plus, "perimeter GCp+");
      Near(b.num(row, 7), minus, "perimeter GCp-");
      Near(b.num(row, 10), qh * (plus - 0.18), "p1+");
      Near(b.num(row, 11), qh * (plus + 0.18), "p2+");
      Near(b.num(row, 12), qh * (minus - 0.18), "p1-");
      Near(b.num(row, 13), qh * (minus + 0.18), "p2-");
      Near(b.num(53 + zone, 5), qh * asce7::Overhang(zone, 20).at(20), "overhang p");
    }
    EXPECT_EQ(b.report.value(3, 54, 5), Value("-")) << "no zone 1 overhang value";
  }
}

// Fig. 6-16: q at the top of the dome, hD + f, with the floors of Table 6-3 (30 ft in exposure
// B), qh for the internal pressure.
TEST(CurvedRoofCladding, DomedRoofsTakeQAtTheTopOfTheDome) {
  struct Case {
    int exposure;
    double hD, f;
  };
  for (const Case c : {Case{asce7::C, 40, 20}, Case{asce7::B, 10, 12}, Case{asce7::C, 5, 6}}) {
    SCOPED_TRACE("hD + f = " + std::to_string(c.hD + c.f));
    const double h = c.hD + c.f / 2;
    Curved b(9, c.exposure, h);
    b.set("DomehD", c.hD), b.set("DomeF", c.f), b.set("DomeD", 4 * c.f);
    b.build();
    const double qTop = Qz(c.hD + c.f, c.exposure), qh = Qz(h, c.exposure);
    Near(b.named("qTop"), qTop, "q(hD + f)");
    Near(b.named("qh"), qh, "qh");
    const double plus[] = {0.9, 0.5};
    for (int i = 0; i < 2; ++i) {
      const int r = 29 + i;
      Near(b.num(r, 9), qTop * plus[i] - qh * 0.18, "p1+");
      Near(b.num(r, 10), qTop * plus[i] + qh * 0.18, "p2+");
      Near(b.num(r, 11), qTop * -0.9 - qh * 0.18, "p1-");
      Near(b.num(r, 12), qTop * -0.9 + qh * 0.18, "p2-");
    }
    Near(b.num(14, 7), 0.25, "f/D");
  }
}
