// Shown texts stay exactly as they were when the formatter was made fast: every cell of every
// report type, and a large table of values under every pattern the reports use, formatted by
// the engine and by the formatter as it was before (shown_text_before.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "report/catalogue.h"
#include "report/report.h"
#include "shown_text_before.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/cell_number_format.h"

using tolvane::workbook::Book;
using tolvane::workbook::Value;

namespace {

// Every report type built from the built-in project; the formats and numbers its cells hold.
struct EveryReport {
  int reports = 0, cells = 0;
  std::vector<std::string> mismatches;
  std::set<std::string> formats;
  std::vector<double> numbers;
};

const EveryReport& BuildEveryReport() {
  static const EveryReport all = [] {
    EveryReport out;
    tolvane::ui::RecordingMessages messages;
    tolvane::data::ProjectSession state;
    for (const auto& entry : tolvane::report::Catalogue()) {
      if (!entry.used()) continue;
      auto wind = tolvane::data::BuildWindDataBook(true);
      Book report("Report", false);
      if (!tolvane::report::RunBuilder(entry, *wind, report,
                                       {messages, tolvane::ui::noStatus(), state})) {
        out.mismatches.push_back(entry.key() + " was not built");
        continue;
      }
      ++out.reports;
      for (int s = 1; s <= report.sheetCount(); ++s)
        for (int r = 1; r <= report.lastUsedRow(s); ++r)
          for (int c = 1; c <= report.lastUsedCol(s); ++c) {
            ++out.cells;
            const Value v = report.value(s, r, c);
            const std::string& f = report.numberFormat(s, r, c);
            out.formats.insert(f);
            if (v.isNumber()) out.numbers.push_back(v.asNumber());
            const std::string shown = report.shownText(s, r, c),
                              before = shown_text_before::formatValue(v, f);
            if (shown != before && out.mismatches.size() < 20)
              out.mismatches.push_back(entry.key() + " sheet " + std::to_string(s) + " R" +
                                       std::to_string(r) + "C" + std::to_string(c) + " \"" + f +
                                       "\": \"" + shown + "\" was \"" + before + "\"");
          }
    }
    return out;
  }();
  return all;
}

}  // namespace

TEST(ShownText, EveryCellOfEveryReportTypeAsBefore) {
  const auto& all = BuildEveryReport();
  EXPECT_GE(all.reports, 40);
  EXPECT_GT(all.cells, 10000);
  for (const auto& m : all.mismatches) ADD_FAILURE() << m;
}

// Values where decimal rounding and digit extraction can go wrong (halves at every place, runs
// of nines, powers of ten, the 15-digit limit, subnormal and huge numbers), the reports' own
// numbers and pseudo-random ones of every magnitude, under every report format and the
// program's other patterns, in both signs.
TEST(ShownText, ValuesUnderEveryPatternAsBefore) {
  const auto& all = BuildEveryReport();
  std::vector<std::string> patterns(all.formats.begin(), all.formats.end());
  for (const char* p : {"0",
                        "0.0",
                        "0.00",
                        "0.000",
                        "0.0000",
                        "#,##0",
                        "#,##0.00",
                        "#,###",
                        "0%",
                        "0.0%",
                        "0.00E+00",
                        "0.0E-0",
                        "##0.0E+00",
                        "0.0##",
                        "#.##",
                        "0.##",
                        "#,##0,",
                        "0.00,,",
                        "0.00;(0.00)",
                        "0.00;-0.00;\"zero\"",
                        "0.00;;",
                        "General;(General)",
                        "00000.0",
                        "0.00 \"psf\"",
                        "\\-\\ #,##0.00",
                        "0.000000000000000",
                        "0.0000000000000000000000000",
                        "ddddd",
                        "m/d/yyyy h:mm AM/PM",
                        "General",
                        ""})
    patterns.emplace_back(p);

  std::vector<double> values = all.numbers;
  for (int digits = 0; digits <= 6; ++digits)
    for (int k = 0; k < 400; ++k) {
      const double half = (k + 0.5) / std::pow(10.0, digits);
      values.push_back(half);
      values.push_back(std::nextafter(half, 0.0));
      values.push_back(std::nextafter(half, 1e300));
    }
  for (int e = -320; e <= 308; e += 3) {
    const double p = std::pow(10.0, e);
    for (double m : {1.0, 9.999999999999999, 9.5, 1.0000000000000002, 4.999999999999999})
      values.push_back(m * p);
  }
  for (double v : {0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                   123456789012345678.0, 0.1 + 0.2, 2.675, 1.005, 1.0005, 999999.995, 0.995,
                   99999999999.5, 1e11, 1e-9, 9.9999999995e10})
    values.push_back(v);
  std::mt19937_64 gen(20261213);
  std::uniform_real_distribution<double> mag(-12, 16), unit(0, 1);
  for (int i = 0; i < 4000; ++i) values.push_back(std::pow(10.0, mag(gen)));
  for (int i = 0; i < 1000; ++i) values.push_back(std::round(unit(gen) * 1e6) / 1000);  // 3 places

  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  int compared = 0, failures = 0;
  for (const auto& f : patterns)
    for (double x : values)
      for (double v : {x, -x}) {
        ++compared;
        const std::string now = tolvane::workbook::formatValue(Value(v), f),
                          before = shown_text_before::formatValue(Value(v), f);
        if (now != before && ++failures <= 20)
          ADD_FAILURE() << "\"" << f << "\" of " << v << ": \"" << now << "\" was \"" << before
                        << "\"";
      }
  EXPECT_EQ(failures, 0) << "of " << compared;
}

// Rounding itself (ROUND, ROUNDUP, ROUNDDOWN and the formatter share it) gives the same doubles.
TEST(ShownText, DecimalRoundingAsBefore) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mag(-10, 16);
  int failures = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = (i % 2 ? -1 : 1) * std::pow(10.0, mag(gen));
    for (int digits : {-3, -1, 0, 1, 2, 3, 5, 9, 14})
      for (int mode : {-1, 0, 1}) {
        const double now = tolvane::workbook::roundDecimal(x, digits, mode),
                     before = shown_text_before::roundDecimal(x, digits, mode);
        if (now != before && !(std::isnan(now) && std::isnan(before)) && ++failures <= 20)
          ADD_FAILURE() << x << " to " << digits << " places, mode " << mode << ": " << now
                        << " was " << before;
      }
  }
}
