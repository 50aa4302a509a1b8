#pragma once
// The project of the report benchmarks: the built-in project data with Fig. 6-6, a structure
// 2,000 ft high divided every foot, its outline a 50 ft wide rectangle as tall as the structure.

#include <memory>

#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/services.h"
#include "workbook/book.h"

inline std::unique_ptr<tolvane::workbook::Book> TallProject() {
  auto wind = tolvane::data::BuildWindDataBook(true);
  using tolvane::data::SetNamedInteger;
  using tolvane::data::SetNamedSingle;
  SetNamedInteger(*wind, "System", 0, tolvane::ui::silentMessages());
  SetNamedInteger(*wind, "Structure", 1, tolvane::ui::silentMessages());
  SetNamedInteger(*wind, "Figure", 1, tolvane::ui::silentMessages());
  SetNamedInteger(*wind, "GustType", 0, tolvane::ui::silentMessages());
  SetNamedSingle(*wind, "Height", 2000, tolvane::ui::silentMessages());
  SetNamedInteger(*wind, "Interval", 1, tolvane::ui::silentMessages());  // every foot
  const double pts[][2] = {{0, 0}, {0, 2000}, {50, 2000}, {50, 0}, {0, 0}};
  const int outline = wind->sheetIndex("Sheet2");
  wind->clearRange(outline, 1, 1, 100, 2, tolvane::workbook::ClearKind::All);
  for (int i = 0; i < 5; ++i) {
    wind->setNumber(outline, i + 1, 1, pts[i][0]);
    wind->setNumber(outline, i + 1, 2, pts[i][1]);
  }
  return wind;
}

// A report built as the program builds it, without windows: messages answer their default
// button unseen, there are no status panels, and the state is the benchmark's own.
inline tolvane::report::BuildEnd BuildReport(tolvane::workbook::Book& wind,
                                             tolvane::workbook::Book& report) {
  static tolvane::data::ProjectSession state;
  return tolvane::report::CreateReport(wind, report, {tolvane::ui::Services(), state}).end;
}
