// The export's tab text, read from the report's own cells, is the text of the pages stacked into
// the buffer book (values and formats copied, an empty row after each page): for every report
// type and for pages whose last rows and columns hold formats only, empty texts or nothing.

#include <gtest/gtest.h>

#include <string>

#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "report/catalogue.h"
#include "report/report.h"
#include "report/report_export.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "ui/services.h"

using tolvane::workbook::Book;

namespace {

// The text as the buffer gives it.
std::string BufferText(const Book& report) {
  Book buffer("Buffer", false);
  tolvane::report::StackReportPages(report, buffer, tolvane::ui::silentMessages());
  const int rows = buffer.lastUsedRow(1), cols = buffer.lastUsedCol(1);
  if (rows < 1 || cols < 1) return {};
  return buffer.rangeText(1, 1, 1, rows, cols);
}

}  // namespace

TEST(ExportText, EveryReportTypeAsTheStackedBuffer) {
  tolvane::ui::RecordingMessages messages;
  tolvane::data::ProjectSession state;
  int reports = 0;
  for (const auto& entry : tolvane::report::Catalogue()) {
    if (!entry.used()) continue;
    auto wind = tolvane::data::BuildWindDataBook(true);
    Book report("Report", false);
    if (!tolvane::report::RunBuilder(entry, *wind, report,
                                     {messages, tolvane::ui::noStatus(), state}))
      continue;
    ++reports;
    // Read twice: the second time from the kept texts.
    const std::string expected = BufferText(report);
    EXPECT_EQ(tolvane::report::StackedPagesText(report), expected) << entry.key();
    EXPECT_EQ(tolvane::report::StackedPagesText(report), expected) << entry.key();
  }
  EXPECT_GE(reports, 40);
}

TEST(ExportText, PagesEndingInFormatsEmptyTextsOrNothing) {
  Book b("Pages", false);
  b.addSheet("Empty");
  b.addSheet("Third");
  b.addSheet("Formats only");
  // Page 1: a number under a format, an empty text, a gap, a format on an empty cell further
  // right and below (used, but not copied into the buffer).
  b.setNumber(1, 1, 1, 1234.5);
  b.setNumberFormat(1, 1, 1, 1, 1, "#,##0.00");
  b.setText(1, 2, 3, "");
  b.setNumber(1, 3, 2, -0.004);
  b.setNumberFormat(1, 3, 2, 3, 2, "0.00");
  b.setNumberFormat(1, 6, 7, 6, 7, "0.0");
  b.setFormula(1, 4, 1, "=A1*2");
  b.setNumberFormat(1, 4, 1, 4, 1, "General");
  // Page 3: wider than page 1, its last row a formula giving an empty text.
  b.setText(3, 1, 9, "wide");
  b.setFormula(3, 2, 1, "=\"\"");
  b.setBoolean(3, 3, 2, true);
  b.setRowsHidden(3, 1, 1, true);
  // Page 4 holds formats only.
  b.setNumberFormat(4, 1, 1, 5, 5, "0.00");
  const std::string expected = BufferText(b);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(tolvane::report::StackedPagesText(b), expected);
  b.setText(3, 1, 9, "");  // the widest cell an empty text: still a column of the text
  EXPECT_EQ(tolvane::report::StackedPagesText(b), BufferText(b));
  b.clearRange(3, 1, 1, 3, 9, tolvane::workbook::ClearKind::All);
  EXPECT_EQ(tolvane::report::StackedPagesText(b), BufferText(b));
  Book empty("Nothing", false);
  EXPECT_EQ(tolvane::report::StackedPagesText(empty), "");
}
