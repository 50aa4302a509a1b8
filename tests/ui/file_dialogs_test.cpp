#include "ui/file_dialogs.h"
#include "ui/services.h"

#include <gtest/gtest.h>

using namespace tolvane::ui;

TEST(FileDialogs, ParseFilterReadsDescriptionAndPatternPairs) {
  const auto filters = parseFileFilter(
      "Tolvane File (*.VXP)|*.VXP|Report As Text Tab Delimited (*.TXT)|*.TXT|Any|*.a; "
      "*.b|Dangling");
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].description, "Tolvane File (*.VXP)");
  EXPECT_EQ(filters[0].patterns, std::vector<std::string>{"*.VXP"});
  EXPECT_EQ(filters[1].description, "Report As Text Tab Delimited (*.TXT)");
  EXPECT_EQ(filters[2].patterns, (std::vector<std::string>{"*.a", "*.b"}));
  EXPECT_TRUE(parseFileFilter("").empty());
}

TEST(FileDialogs, SaveNameGetsTheChosenTypesExtensionWhenItHasNone) {
  const FileFilter vxp{"Tolvane File (*.VXP)", {"*.VXP"}};
  const FileFilter any{"All Files (*.*)", {"*.*"}};
  struct Case {
    std::string path;
    const FileFilter& filter;
    std::string expected;
  };
  const Case cases[] = {
      {"/home/a/bridge", vxp, "/home/a/bridge.VXP"},
      {"/home/a/bridge.vxp", vxp, "/home/a/bridge.vxp"},
      {"/home/a/bridge.txt", vxp, "/home/a/bridge.txt"},      // the user's own extension stays
      {"/home/a.dir/bridge", vxp, "/home/a.dir/bridge.VXP"},  // a dot in a folder is no extension
      {"/home/a/.hidden", vxp, "/home/a/.hidden.VXP"},
      {"/home/a/bridge", any, "/home/a/bridge"},
      {"bridge", vxp, "bridge.VXP"},
      {"", vxp, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(withDefaultExtension(c.path, c.filter), c.expected) << c.path;
}

TEST(FileDialogs, RecordingStandInAnswersFromItsQueueThenCancels) {
  // The stand-in of a run without windows: every dialog cancelled.
  EXPECT_TRUE(cancelledFileDialogs().open({}).cancelled());
  {
    RecordingFileDialogs dialogs;
    dialogs.answers.push_back({"/tmp/a.VXP", 0});
    const auto first = dialogs.save({"Save As", "T (*.VXP)|*.VXP", 0, "", true});
    EXPECT_EQ(first.path, "/tmp/a.VXP");
    EXPECT_EQ(first.filterIndex, 0);
    const auto second = dialogs.open({"Open Project", "", 1, "x", false});
    EXPECT_TRUE(second.cancelled());
    EXPECT_EQ(second.filterIndex, -1);
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_TRUE(dialogs.records[0].save);
    EXPECT_EQ(dialogs.records[0].request.title, "Save As");
    EXPECT_FALSE(dialogs.records[1].save);
    EXPECT_EQ(dialogs.records[1].request.filterIndex, 1);
  }
  EXPECT_TRUE(cancelledFileDialogs().save({}).cancelled());
}
