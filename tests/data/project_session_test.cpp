#include "data/project_session.h"

#include <gtest/gtest.h>

namespace tolvane::data {
namespace {

TEST(ProjectSessionTest, ResetProjectGlobalsGivesNewProjectValuesAndKeepsTheRest) {
  ProjectSession s;
  s.projectModified = true;
  s.reportOutOfDate = true;
  s.pageSetup.pageHeader = "Job 12";
  s.pageSetup.pageMarginRight = 1.0;
  s.pageSetup.pagePrintOptions[2] = true;
  s.pageSetup.pageFitToPages = false;
  s.pageSetup.pageScale = 60;
  s.projectPath = "C:/jobs/a.vxp";
  s.chimneyValuesStored = true;

  ResetProjectGlobals(s);

  EXPECT_FALSE(s.projectModified);
  EXPECT_FALSE(s.reportOutOfDate);
  EXPECT_EQ(s.pageSetup.pageHeader, "");
  EXPECT_EQ(s.pageSetup.pageFooter, "&A");
  EXPECT_EQ(s.pageSetup.pageMarginTop, 0.75);
  EXPECT_EQ(s.pageSetup.pageMarginBottom, 0.5);
  EXPECT_EQ(s.pageSetup.pageMarginLeft, 0.5);
  EXPECT_EQ(s.pageSetup.pageMarginRight, 0.0);
  EXPECT_EQ(s.pageSetup.pagePrintOptions, (std::array<bool, 4>{}));
  EXPECT_TRUE(s.pageSetup.pageFitToPages);
  EXPECT_EQ(s.pageSetup.pagesWide, 1);
  EXPECT_EQ(s.pageSetup.pagesHigh, 1);
  EXPECT_EQ(s.pageSetup.pageScale, 100);
  // Not project values: they survive a new project.
  EXPECT_EQ(s.projectPath, "C:/jobs/a.vxp");
  EXPECT_TRUE(s.chimneyValuesStored);
}

}  // namespace
}  // namespace tolvane::data
