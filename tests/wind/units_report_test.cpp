// The report's units: in every combination of pressure, force and moment units, each value of
// the report equals the value of the report in psf, pounds and lb-ft times the factor of the
// unit its label names (psf 1, ksf 0.001, lbs 1, kips 0.001, lb-ft 1, kip-ft 0.001), and every
// label of a chosen unit follows the choice.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "wind/units_form.h"
#include "workbook/book.h"
#include "ui/services.h"

namespace tolvane::wind {
namespace {

using workbook::Book;

enum class Unit { None, Psf, Ksf, Lbs, Kips, LbFt, KipFt };

// A unit label: "(psf)" alone, a heading ending in it ("qh (ksf)"), or the bare unit ("psf").
Unit UnitOfLabel(const std::string& text) {
  static const std::pair<const char*, Unit> units[] = {
      {"psf", Unit::Psf},   {"ksf", Unit::Ksf},    {"lbs", Unit::Lbs},
      {"kips", Unit::Kips}, {"lb-ft", Unit::LbFt}, {"kip-ft", Unit::KipFt}};
  for (const auto& [name, unit] : units) {
    const std::string bracketed = std::string("(") + name + ")";
    if (text == name ||
        (text.size() >= bracketed.size() &&
         text.compare(text.size() - bracketed.size(), bracketed.size(), bracketed) == 0))
      return unit;
  }
  return Unit::None;
}

double Factor(Unit u) {
  return u == Unit::Ksf || u == Unit::Kips || u == Unit::KipFt ? 0.001 : 1.0;
}

// The unit a number of the report is given in: a label just right of it in its row
// ("17.43 (psf)"), or else the label heading its column (the row above a block of numbers).
Unit UnitOfCell(const Book& report, int s, int r, int c) {
  for (int cc = c + 1; cc <= c + 2; ++cc) {
    const workbook::Value v = report.value(s, r, cc);
    if (v.isEmpty()) continue;
    if (v.isText()) return UnitOfLabel(v.asText());
    break;
  }
  for (int rr = r - 1; rr >= 1; --rr) {
    const workbook::Value v = report.value(s, rr, c);
    if (v.isNumber()) continue;
    return v.isText() ? UnitOfLabel(v.asText()) : Unit::None;
  }
  return Unit::None;
}

// The report's values as constants: the report's formulas follow the project data, so a report
// kept for comparison must not see the next choice of units.
std::unique_ptr<Book> Frozen(const Book& report) {
  auto copy = std::make_unique<Book>("Frozen", false);
  for (int s = 1; s <= report.sheetCount(); ++s) {
    if (s > 1) copy->addSheet();
    const int rows = report.lastUsedRow(s), cols = report.lastUsedCol(s);
    if (rows > 0 && cols > 0)
      copy->setRangeValues(s, 1, 1, report.rangeValues(s, 1, 1, rows, cols));
  }
  return copy;
}

std::unique_ptr<Book> BuildReport(Book& wind) {
  auto report = std::make_unique<Book>("Report", false);
  data::ProjectSession state;
  state.windBook = &wind;
  state.reportBook = report.get();
  report::CreateReport(wind, *report, {ui::silentMessages(), ui::noStatus(), state});
  return Frozen(*report);
}

struct Design {
  const char* name;
  std::map<std::string, float> cells;
  bool forces = true;  // the report has force and moment pages
  int fixedPsf = 0;    // values the report always gives in psf (with that label)
};

TEST(ReportUnits, EveryValueIsTheBaseValueTimesTheFactorOfItsLabel) {
  const Design designs[] = {
      {"rigid building, Fig. 6-6, with forces", {{"System", 0}, {"Structure", 1}}},
      {"flexible building, Fig. 6-6, with forces", {{"System", 0}, {"Structure", 2}}},
      {"monoslope free roof, Fig. 6-18A", {{"System", 2}, {"Table", 1}}, false},
      {"simplified procedure", {{"System", 0}, {"B124", 1}}, false},
      {"arched roof, Fig. 6-8", {{"System", 0}, {"Structure", 1}, {"Figure", 8}}},
      {"domed roof, Fig. 6-7", {{"System", 0}, {"Structure", 1}, {"Figure", 9}}},
  };
  for (const Design& d : designs) {
    auto wind = data::BuildWindDataBook(true);
    for (const auto& [name, v] : d.cells)
      data::SetNamedSingle(*wind, name, v, tolvane::ui::silentMessages());
    StoreUnits(*wind, {0, 0, 0}, tolvane::ui::silentMessages());
    const auto base = BuildReport(*wind);
    ASSERT_GE(base->sheetCount(), 1) << d.name;

    for (int combo = 1; combo < 8; ++combo) {
      const UnitsChoice units{combo & 1, (combo >> 1) & 1, (combo >> 2) & 1};
      StoreUnits(*wind, units, tolvane::ui::silentMessages());
      const auto other = BuildReport(*wind);
      ASSERT_EQ(other->sheetCount(), base->sheetCount());
      std::map<Unit, int> labelled, baseLabelled;
      int checked = 0;
      for (int s = 1; s <= base->sheetCount(); ++s) {
        const int rows = std::max(base->lastUsedRow(s), other->lastUsedRow(s));
        const int cols = std::max(base->lastUsedCol(s), other->lastUsedCol(s));
        for (int r = 1; r <= rows; ++r) {
          for (int c = 1; c <= cols; ++c) {
            const workbook::Value b = base->value(s, r, c), o = other->value(s, r, c);
            if (!b.isNumber()) continue;
            ASSERT_TRUE(o.isNumber()) << d.name << " sheet " << s << " " << Book::formatRef(r, c);
            const Unit unit = UnitOfCell(*other, s, r, c);
            ++labelled[unit];
            ++baseLabelled[UnitOfCell(*base, s, r, c)];
            const double expected = b.asNumber() * Factor(unit);
            EXPECT_NEAR(o.asNumber(), expected, 1e-9 * std::max(1.0, std::abs(expected)))
                << d.name << ", units " << units.pressure << units.force << units.moment
                << ", sheet " << s << " " << Book::formatRef(r, c);
            ++checked;
          }
        }
      }
      EXPECT_GT(checked, 50);
      // Every value labelled in psf or lbs in the base report carries the chosen unit. Moments
      // follow the moment unit, except the force-times-lever-arm column, which is in the force
      // unit times feet (kip-ft with kips): only both in kips puts every moment in kip-ft.
      const Unit p = units.pressure ? Unit::Ksf : Unit::Psf;
      const Unit f = units.force ? Unit::Kips : Unit::Lbs;
      EXPECT_EQ(labelled[p], baseLabelled[Unit::Psf] - (units.pressure ? d.fixedPsf : 0))
          << d.name << " pressure " << combo;
      EXPECT_EQ(labelled[f], baseLabelled[Unit::Lbs]) << d.name << " force " << combo;
      EXPECT_EQ(labelled[Unit::LbFt] + labelled[Unit::KipFt], baseLabelled[Unit::LbFt]) << d.name;
      if (units.force && units.moment) {
        EXPECT_EQ(labelled[Unit::KipFt], baseLabelled[Unit::LbFt]) << d.name << " " << combo;
      }
      EXPECT_GT(baseLabelled[Unit::Psf], 0);
      EXPECT_EQ(baseLabelled[Unit::Lbs] > 0, d.forces) << d.name;
      EXPECT_EQ(baseLabelled[Unit::LbFt] > 0, d.forces) << d.name;
    }
  }
}

}  // namespace
}  // namespace tolvane::wind
