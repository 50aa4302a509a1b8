#include "app/status_bar.h"
#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvane::test {
namespace {

void set(workbook::Book& b, const char* name, double v) {
  const auto r = b.nameRange(name);
  b.setNumber(r.sheet, r.row1, r.col1, v);
}

TEST(StatusBarTexts, PanelTextsOfTheProject) {
  auto wind = data::BuildWindDataBook(false);
  struct Case {
    double speed;
    int category;
    int exposure;
    double height;
    const char* v;
    const char* i;
    const char* e;
    const char* h;
  };
  const Case cases[] = {
      {90, 1, 2, 60, " V = 90.00 mph ", " I = 1.00 ", " Exposure = C", " Height = 60.00 ft "},
      {110.5, 4, 1, 7, " V = 110.50 mph ", " I = 0.77 ", " Exposure = B", " Height = 7.00 ft "},
      {85, 0, 0, 1234.5, " V = 85.00 mph ", " I = 0.87 ", " Exposure = A", " Height = 1234.50 ft "},
      {150, 2, 3, 0.25, " V = 150.00 mph ", " I = 1.15 ", " Exposure = D", " Height = 0.25 ft "},
      {100, 3, 4, 30, " V = 100.00 mph ", " I = 1.15 ", " Exposure = ", " Height = 30.00 ft "},
      {100, 9, -1, 30, " V = 100.00 mph ", " I = ", " Exposure = ", " Height = 30.00 ft "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    set(*wind, "WindSpeed", c.speed);
    set(*wind, "Category", c.category);
    set(*wind, "Exposure", c.exposure);
    set(*wind, "Height", c.height);
    const auto t = app::StatusBarTexts(*wind);
    EXPECT_EQ(t[0], " Press F1 for Help");
    EXPECT_EQ(t[1], c.v);
    EXPECT_EQ(t[2], c.i);
    EXPECT_EQ(t[3], c.e);
    EXPECT_EQ(t[4], c.h);
  }
}

TEST(StatusBarTexts, ABookWithoutTheNamesShowsZerosWithoutMessages) {
  ui::RecordingMessages messages;
  ui::RecordingStatus status;
  workbook::Book empty("Empty", false);
  data::ProjectSession state;
  state.windBook = &empty;
  status.panels[1] = "Calculating Area...";
  app::UpdateStatusBar(state, status);
  EXPECT_EQ(status.panels[1], " Press F1 for Help");
  EXPECT_EQ(status.panels[2], " V = 0.00 mph ");
  EXPECT_EQ(status.panels[3], " I = 0.87 ");
  EXPECT_EQ(status.panels[4], " Exposure = A");
  EXPECT_EQ(status.panels[5], " Height = 0.00 ft ");
  EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace tolvane::test
