// The page-setup block: pushed to a book's sheets and read back, and the Page Setup form.

#include <gtest/gtest.h>

#include "data/project_session.h"
#include "report/page_setup.h"
#include "ui/messages.h"
#include "workbook/book.h"

#include <memory>

using namespace tolvane;
using tolvane::workbook::Book;

namespace {

data::PageSetupBlock sampleBlock() {
  data::PageSetupBlock b;
  b.pageHeader = "&F";
  b.pageFooter = "Page &P of &N";
  b.pageMarginTop = 1.25;
  b.pageMarginBottom = 0.6;
  b.pageMarginLeft = 0.7;
  b.pageMarginRight = 0.3f;
  b.pagePrintOptions = {true, false, true, true};
  b.pageFitToPages = false;
  b.pagesWide = 2;
  b.pagesHigh = 0;
  b.pageScale = 85;
  return b;
}

std::unique_ptr<Book> threePages() {
  auto book = std::make_unique<Book>("Report", false);
  book->setSheetName(1, "Page 1");
  book->addSheet("Page 2");
  book->addSheet("Page 3");
  return book;
}

TEST(PageSetupBlock, RoundTripsThroughEverySheet) {
  auto owned = threePages();
  Book& book = *owned;
  const data::PageSetupBlock block = sampleBlock();
  book.setCurrentSheet(2);
  report::ApplyPageSetupToSheets(book, block, true);
  EXPECT_EQ(book.currentSheet(), 2);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const auto& ps = book.pageSetup(s);
    EXPECT_EQ(ps.header, "&F");
    EXPECT_EQ(ps.footer, "Page &P of &N");
    EXPECT_DOUBLE_EQ(ps.marginTop, 1.25);
    EXPECT_DOUBLE_EQ(ps.marginRight, 0.3f);
    EXPECT_TRUE(ps.centerHoriz);
    EXPECT_FALSE(ps.centerVert);
    EXPECT_TRUE(ps.gridLines);
    EXPECT_TRUE(ps.blackAndWhite);
    // Fit and scale are kept as the user set them.
    EXPECT_FALSE(ps.fitToPages);
    EXPECT_DOUBLE_EQ(ps.scale, 85);
    EXPECT_EQ(ps.pagesWide, 2);
    EXPECT_EQ(ps.pagesHigh, 0);
    EXPECT_TRUE(ps.landscape);
    EXPECT_FALSE(ps.switch36);
    EXPECT_FALSE(ps.switch39);
    EXPECT_FALSE(ps.switch60);
  }
  for (int s = 1; s <= 3; ++s) {
    book.setCurrentSheet(s);
    data::PageSetupBlock read;
    EXPECT_TRUE(report::ReadPageSetupFromBook(book, read));
    EXPECT_EQ(read, block) << s;
  }
}

TEST(PageSetupBlock, OnlyFlaggedSheetsWhenAsked) {
  auto owned = threePages();
  Book& book = *owned;
  book.setSheetFlagged(3, true);
  report::ApplyPageSetupToSheets(book, sampleBlock(), false, false);
  EXPECT_EQ(book.pageSetup(1), workbook::PageSetup{});
  EXPECT_EQ(book.pageSetup(3).header, "&F");
  EXPECT_FALSE(book.pageSetup(3).landscape);
}

TEST(PageSetupForm, ShowsTheResetBlock) {
  data::ProjectSession state;
  data::ResetProjectGlobals(state);
  const report::PageSetupForm f = report::LoadPageSetupForm(state.pageSetup);
  EXPECT_EQ(f.header, "");
  EXPECT_EQ(f.footer, "&A");
  EXPECT_EQ(f.top, "0.75");
  EXPECT_EQ(f.bottom, "0.5");
  EXPECT_EQ(f.left, "0.5");
  EXPECT_EQ(f.right, "0");
  EXPECT_EQ(f.pagesWide, "1");
  EXPECT_EQ(f.pagesHigh, "1");
  EXPECT_EQ(f.scale, "100");
  EXPECT_EQ(f.options, (std::array<bool, 4>{false, false, false, false}));
  EXPECT_TRUE(f.fitToPages);
}

TEST(PageSetupForm, RulesOfTheNumberBoxes) {
  struct Case {
    int box;  // 0 = top margin ... 6 = scale
    const char* text;
    bool passes;
  };
  const Case cases[] = {
      {0, "48", true}, {0, "48.5", false}, {3, "0", true},    {3, "-0.1", false}, {5, "0", true},
      {4, "0", false}, {4, "100", true},   {5, "11", false},  {6, "9", false},    {6, "401", false},
      {6, "10", true}, {6, "400", true},   {2, "abc", false}, {1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " " << c.text);
    ui::RecordingMessages messages;
    report::PageSetupForm f = report::LoadPageSetupForm(data::PageSetupBlock{});
    std::string* boxes[] = {&f.top,       &f.bottom,    &f.left, &f.right,
                            &f.pagesWide, &f.pagesHigh, &f.scale};
    *boxes[c.box] = c.text;
    EXPECT_EQ(report::ValidatePageSetupForm(f, messages), c.passes ? -1 : c.box);
    EXPECT_EQ(messages.records.size(), c.passes ? 0u : 1u);
  }
}

TEST(PageSetupForm, StoresWhatTheBoxesHold) {
  ui::RecordingMessages messages;
  report::PageSetupForm f = report::LoadPageSetupForm(sampleBlock());
  EXPECT_EQ(f.right, "0.3");
  EXPECT_EQ(report::ValidatePageSetupForm(f, messages), -1);
  EXPECT_EQ(report::StorePageSetupForm(f), sampleBlock());
  f.top = "2.5";
  f.fitToPages = true;
  f.options[3] = false;
  const data::PageSetupBlock b = report::StorePageSetupForm(f);
  EXPECT_DOUBLE_EQ(b.pageMarginTop, 2.5);
  EXPECT_TRUE(b.pageFitToPages);
  EXPECT_FALSE(b.pagePrintOptions[3]);
}

}  // namespace
