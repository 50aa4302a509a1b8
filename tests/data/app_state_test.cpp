#include "data/app_state.h"

#include <gtest/gtest.h>

namespace tolvane::data {
namespace {

TEST(AppStateTest, ResetProjectGlobalsGivesNewProjectValuesAndKeepsTheRest) {
  AppState s;
  s.RefreshOnActivate = false;
  s.ProjectModified = true;
  s.ReportOutOfDate = true;
  s.PageSetup.PageHeader = "Job 12";
  s.PageSetup.PageMarginRight = 1.0;
  s.PageSetup.PagePrintOptions[2] = true;
  s.PageSetup.PageFitToPages = false;
  s.PageSetup.PageScale = 60;
  s.ProjectPath = "C:/jobs/a.vxp";
  s.Table4CoefUpdated = 1;

  ResetProjectGlobals(s);

  EXPECT_TRUE(s.RefreshOnActivate);
  EXPECT_FALSE(s.ProjectModified);
  EXPECT_FALSE(s.ReportOutOfDate);
  EXPECT_EQ(s.PageSetup.PageHeader, "");
  EXPECT_EQ(s.PageSetup.PageFooter, "&A");
  EXPECT_EQ(s.PageSetup.PageMarginTop, 0.75);
  EXPECT_EQ(s.PageSetup.PageMarginBottom, 0.5);
  EXPECT_EQ(s.PageSetup.PageMarginLeft, 0.5);
  EXPECT_EQ(s.PageSetup.PageMarginRight, 0.0);
  EXPECT_EQ(s.PageSetup.PagePrintOptions, (std::array<bool, 4>{}));
  EXPECT_TRUE(s.PageSetup.PageFitToPages);
  EXPECT_EQ(s.PageSetup.PagesWide, 1);
  EXPECT_EQ(s.PageSetup.PagesHigh, 1);
  EXPECT_EQ(s.PageSetup.PageScale, 100);
  // Not project values: they survive a new project.
  EXPECT_EQ(s.ProjectPath, "C:/jobs/a.vxp");
  EXPECT_EQ(s.Table4CoefUpdated, 1);
}

}  // namespace
}  // namespace tolvane::data
