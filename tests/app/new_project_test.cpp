#include "app/new_project.h"
#include "app/project_files.h"
#include "report/dispatch.h"
#include "report/report.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvane::test {
namespace {

using ui::Answer;

class NewProject : public ShellTest {
 protected:
  // The design choice the report is chosen by, read back from the project data.
  data::DesignParameters choice() {
    using namespace data;
    DesignParameters c;
    const auto code = [&](const char* name) { return static_cast<std::int16_t>(named(name)); };
    c.system = FromCode<System>(code("System"));
    c.structure = FromCode<Structure>(code("Structure"));
    c.figure = FromCode<Figure>(code("Figure"));
    c.table = FromCode<Table>(code("Table"));
    c.gustType = FromCode<GustType>(code("GustType"));
    c.freeRoofType = code("Table66RoofType");
    c.note5Applies = code("Note5Applies");
    c.useSimplified = static_cast<std::int16_t>(
                          wind().value(wind().sheetIndex("Sheet1"), 124, 2).asNumber()) != 0;
    c.height = static_cast<float>(named("Height"));
    c.width = static_cast<float>(named("Width"));
    return c;
  }
};

TEST_F(NewProject, ChimneysPresetWritesItsRowAndKeepsTheRest) {
  start();
  setNamed("WindSpeed", 125);  // a template value the preset does not touch
  const std::string tmpl = path("Mine.vxt");
  workbook::WriteFile(wind(), tmpl);
  state().templatePath = tmpl;
  newChoice = 24;  // "  OBOS Figure 6-21"
  EXPECT_TRUE(app::NewProject(*project));
  EXPECT_EQ(named("System"), 2);
  EXPECT_EQ(named("Structure"), 0);
  EXPECT_EQ(named("Table"), 4);
  EXPECT_EQ(named("GustType"), 0);
  EXPECT_EQ(named("Figure"), 1);
  EXPECT_EQ(named("Height"), 60);
  EXPECT_EQ(named("WindSpeed"), 125);
  EXPECT_EQ(state().projectPath, "PROJECT2.VXP");
  EXPECT_EQ(caption, " Vorlund Tolvane - [PROJECT2.VXP]");
  EXPECT_TRUE(messages.records.empty());
}

TEST_F(NewProject, NormalGivesTheTemplateUnchangedUnderANewName) {
  start();
  setNamed("WindSpeed", 97);
  setNamed("System", 1);
  setNamed("Figure", 4);
  const std::string tmpl = path("Mine.vxt");
  workbook::WriteFile(wind(), tmpl);
  state().templatePath = tmpl;
  setNamed("WindSpeed", 10);  // the open project's own edit goes away
  state().reportBook->pageSetup(1).header = "old header";
  state().pageSetup.pageHeader = "old header";
  newChoice = 0;
  EXPECT_TRUE(app::NewProject(*project));
  EXPECT_EQ(named("WindSpeed"), 97);
  EXPECT_EQ(named("System"), 1);
  EXPECT_EQ(named("Figure"), 4);
  EXPECT_EQ(state().projectPath, "PROJECT2.VXP");
  // The page setup goes back to its defaults on every report page.
  EXPECT_EQ(state().pageSetup, data::PageSetupBlock{});
  for (int s = 1; s <= state().reportBook->sheetCount(); ++s) {
    EXPECT_EQ(state().reportBook->pageSetup(s).header, "");
    EXPECT_EQ(state().reportBook->pageSetup(s).footer, "&A");
    EXPECT_EQ(state().reportBook->pageSetup(s).marginTop, 0.75);
  }
}

// Every report type of the list builds a report of its own kind through the real dispatch,
// also from a template that was saved with a flexible gust method and Note 5 of the free roofs,
// and from one saved with the complete analysis of a rigid structure (kept where the type
// leaves the gust method open).
TEST_F(NewProject, EveryPresetSelectsATemplate) {
  start();
  const std::string plain = state().templatePath;
  setNamed("GustType", 2);
  setNamed("Note5Applies", 1);
  const std::string awkward = path("Awkward.vxt");
  workbook::WriteFile(wind(), awkward);
  setNamed("GustType", 1);
  setNamed("Note5Applies", 0);
  const std::string complete = path("Complete.vxt");
  workbook::WriteFile(wind(), complete);

  for (const std::string& tmpl : {plain, awkward, complete}) {
    state().templatePath = tmpl;
    for (int i = 1; i < app::kReportTypeCount; ++i) {
      SCOPED_TRACE(tmpl + " / " + app::ReportPresets()[static_cast<std::size_t>(i)].type);
      messages.records.clear();
      newChoice = i;
      ASSERT_TRUE(app::NewProject(*project));
      const auto& p = app::ReportPresets()[static_cast<std::size_t>(i)];
      EXPECT_EQ(named("System"), p.system);
      EXPECT_EQ(named("Structure"), p.structure);
      EXPECT_EQ(named("Height"), p.height);
      if (p.gustType >= 0) {
        EXPECT_EQ(named("GustType"), p.gustType);
      }
      if (p.figure >= 0) {
        EXPECT_EQ(named("Figure"), p.figure);
      }
      if (p.table >= 0) {
        EXPECT_EQ(named("Table"), p.table);
      }
      if (p.roofType >= 0) {
        EXPECT_EQ(named("Table66RoofType"), p.roofType);
      }
      const report::Dispatch d = report::ChooseTemplate(choice());
      ASSERT_EQ(d.outcome, report::Dispatch::Outcome::Template) << d.message;
      // A flexible type gets a flexible (or gust-independent) report, a rigid one not.
      const std::string type = p.type;
      const bool flexible = type.find("Flexible") != std::string::npos;
      if (p.system == 2 || (p.system == 0 && p.structure != 0)) {
        const bool keepsComplete = tmpl == complete && p.gustType < 0;
        EXPECT_EQ(named("GustType"), flexible ? 2 : keepsComplete ? 1 : 0);
      }
      // The special case's built-in lists hold one value for every interval: the report
      // says so and goes on. Nothing else may be reported.
      for (const auto& m : messages.records)
        if (!(p.table == 7 && m.title == "Warning")) ADD_FAILURE() << m.title << ": " << m.text;
      EXPECT_GT(state().reportBook->sheetCount(), 1);
      EXPECT_GT(state().reportBook->lastUsedRow(1), 10);
    }
  }
}

TEST_F(NewProject, CancelInTheDialogChangesNothing) {
  start();
  setNamed("WindSpeed", 101);
  state().projectModified = true;
  messages.answers = {Answer::No};
  newChoice = -1;
  EXPECT_FALSE(app::NewProject(*project));
  EXPECT_EQ(newDialogs, 1);
  EXPECT_EQ(named("WindSpeed"), 101);
  EXPECT_EQ(state().projectPath, "PROJECT1.VXP");
  EXPECT_TRUE(state().projectModified);
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Save changes to PROJECT1.VXP?");
  EXPECT_EQ(messages.records[0].title, "Save");
  EXPECT_EQ(messages.records[0].buttons, ui::Buttons::YesNoCancel);

  // Cancel at the question: not even the dialog opens.
  messages.answers = {Answer::Cancel};
  EXPECT_FALSE(app::NewProject(*project));
  EXPECT_EQ(newDialogs, 1);
}

TEST_F(NewProject, YesSavesFirstAndThenStartsTheNewProject) {
  start();
  setNamed("WindSpeed", 101);
  state().projectModified = true;
  messages.answers = {Answer::Yes};
  answerSave(path("Kept.vxp"), 0);
  newChoice = 2;
  EXPECT_TRUE(app::NewProject(*project));
  workbook::Book kept("", false);
  workbook::ReadFile(kept, path("Kept.vxp"));
  const auto r = kept.nameRange("WindSpeed");
  EXPECT_EQ(kept.value(r.sheet, r.row1, r.col1).asNumber(), 101);
  EXPECT_EQ(named("WindSpeed"), 90);
  EXPECT_FALSE(state().projectModified);
  EXPECT_EQ(state().projectPath, "PROJECT2.VXP");
}

TEST_F(NewProject, AnUnreadableTemplateLeavesTheProjectOpen) {
  start();
  setNamed("WindSpeed", 101);
  state().templatePath = path("gone.vxt");
  newChoice = 3;
  EXPECT_FALSE(app::NewProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  // The first line as always; the reader's reason follows.
  EXPECT_EQ(messages.records[0].text.rfind("Unable to Open File : " + path("gone.vxt") + "\n", 0),
            0u);
  EXPECT_EQ(named("WindSpeed"), 101);
  EXPECT_EQ(state().projectPath, "PROJECT1.VXP");
}

TEST(NewDialog, OpensOnTheLastChoiceAndKeepsTheDescriptionInStep) {
  guiApp();
  int last = 17;
  {
    app::NewDialog d(last);
    EXPECT_EQ(d.windowTitle(), "New");
    ASSERT_EQ(d.list()->count(), 40);
    EXPECT_EQ(d.list()->currentRow(), 17);
    EXPECT_EQ(d.descriptions()->currentText(), "  Pitched Free Roofs");
    EXPECT_EQ(d.list()->item(0)->text(), " Normal");
    EXPECT_EQ(d.descriptions()->itemText(24),
              "  Chimneys, Tanks, Rooftop Equipment & Similar Structures");

    d.list()->setCurrentRow(26);
    EXPECT_EQ(d.descriptions()->currentIndex(), 26);
    // Keys typed into the description box are thrown away.
    d.show();
    QTest::keyClick(d.descriptions(), Qt::Key_Down);
    QTest::keyClick(d.descriptions(), Qt::Key_T);
    EXPECT_EQ(d.descriptions()->currentIndex(), 26);

    QTimer::singleShot(0, &d, [&d] { d.reject(); });
    EXPECT_EQ(d.NewReportBox(), 2);
    EXPECT_EQ(d.choice(), 17);

    QTimer::singleShot(0, &d, [&d] { d.findChild<QPushButton*>("cmdOK")->click(); });
    EXPECT_EQ(d.NewReportBox(), 1);
    EXPECT_EQ(d.choice(), 26);
    last = d.choice();
  }
  app::NewDialog again(last);
  EXPECT_EQ(again.list()->currentRow(), 26);
}

}  // namespace
}  // namespace tolvane::test
