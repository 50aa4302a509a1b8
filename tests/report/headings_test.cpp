// The Page Headings form: the seven heading cells and a date that reads the same everywhere.

#include <gtest/gtest.h>

#include "report/headings.h"
#include "ui/messages.h"
#include "stand_in_data_book.h"
#include "workbook/cell_number_format.h"

using namespace tolvane;

namespace {

TEST(HeadingDate, TypedDatesBecomeIsoAndOthersAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-13", "2026-12-13"},
      {"12/13/2026", "2026-12-13"},
      {"1/5/26", "2026-01-05"},
      {"13 Dec 2026", "2026-12-13"},
      {"Dec 13, 2026", "2026-12-13"},
      {"13-Dec-26", "2026-12-13"},
      {" 2024-02-29 ", "2024-02-29"},
      {"2023-02-29", ""},
      {"13/13/2026", ""},
      {"4/31/2026", ""},
      {"2026-13-01", ""},
      {"yesterday", ""},
      {"", ""},
      {"12/13", ""},
  };
  for (auto [typed, iso] : cases) {
    auto d = report::NormaliseHeadingDate(typed);
    EXPECT_EQ(d ? *d : std::string(), iso) << typed;
  }
  // The box shows the date as the report's heading does, m/d/yyyy.
  EXPECT_EQ(report::CheckedHeadingDate("13/13/2026"), report::ShownHeadingDate(report::TodayIso()));
  EXPECT_EQ(report::CheckedHeadingDate("Dec 13, 2026"), "12/13/2026");
  EXPECT_EQ(report::CheckedHeadingDate("2026-07-04"), "7/4/2026");
  EXPECT_EQ(report::ShownHeadingDate("not a date"), "not a date");
}

TEST(HeadingsForm, LoadsAndStoresTheSevenCells) {
  WindFixture wind;
  ui::RecordingMessages messages;
  wind.setText("Company", "Lakeside Structural");
  wind.setText("Engineer", "JK");
  // The built-in date is a formula giving today's serial.
  auto date = wind.book->nameRange("Date");
  wind.book->setNumber(date.sheet, date.row1, date.col1, workbook::dateSerial(2026, 3, 9));
  report::HeadingsForm f = report::LoadHeadingsForm(*wind, messages);
  EXPECT_EQ(f.texts[0], "Lakeside Structural");
  EXPECT_EQ(f.texts[1], " ");
  EXPECT_EQ(f.texts[5], "JK");
  EXPECT_EQ(f.date, "3/9/2026");

  f.texts = {"A Co", "Tower", "Denver", "Wind", "F-7", "MB"};
  f.date = "7/4/2026";
  report::StoreHeadingsForm(f, *wind, messages);
  const char* names[] = {"Company", "Project", "Location", "Subject", "FileNo", "Engineer"};
  for (int i = 0; i < 6; ++i) {
    auto r = wind.book->nameRange(names[i]);
    EXPECT_EQ(wind.book->value(r.sheet, r.row1, r.col1), workbook::Value(f.texts[i])) << names[i];
  }
  // Stored as text, not as a number or a formula: the same on any machine.
  EXPECT_EQ(wind.book->value(date.sheet, date.row1, date.col1), workbook::Value("2026-07-04"));
  EXPECT_FALSE(wind.book->hasFormula(date.sheet, date.row1, date.col1));
  EXPECT_EQ(report::LoadHeadingsForm(*wind, messages).date, "7/4/2026");
  EXPECT_TRUE(messages.records.empty());

  // An empty company name may be stored (the dialog only warns).
  f.texts[0] = "";
  report::StoreHeadingsForm(f, *wind, messages);
  EXPECT_EQ(report::LoadHeadingsForm(*wind, messages).texts[0], "");
}

}  // namespace
