/*
 * Tests the project properties view and the template dialog against a wind data book built fresh
 * for each test. The fixture resets the shared project session before and after every test, so
 * choices, modified flags and the wind book pointer do not carry over between tests. The checks
 * cover several steps: navigator captions map to rows of the input table, lists open only over
 * named coded cells, and edits reach the book but skip formula cells. Closing writes list choices
 * back into their cells and marks the project modified. `SyncDropDownsFromCells` runs before
 * choosing or closing so that each list starts from its cell's stored code.
 */
#include "app/project.h"
#include "app/properties_view.h"
#include "ui/services.h"
#include "app/template_dialog.h"
#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "gui_app.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "workbook/book.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvane::test {
namespace {

class Properties : public ::testing::Test {
 protected:
  // `guiApp()` comes first because the view tests build widgets. The session is replaced by a
  // default one so this test sees no flags left by an earlier test.
  Properties() {
    guiApp();
    data::projectSession() = data::ProjectSession{};
    wind = data::BuildWindDataBook(false);
  }
  // Resets the session again, since one test stores `wind.get()` in it and `wind` is destroyed
  // with the fixture.
  ~Properties() override { data::projectSession() = data::ProjectSession{}; }

  // Values of the input table sit in column 2 of sheet 1.
  double cell(int row) const { return wind->value(1, row, 2).asNumber(); }
  // A defined name is read at the top-left cell of its range.
  double named(const char* name) const {
    const auto r = wind->nameRange(name);
    return wind->value(r.sheet, r.row1, r.col1).asNumber();
  }
  std::unique_ptr<workbook::Book> wind;
};

TEST_F(Properties, NavigatorSectionsLeadToTheirRows) {
  // The same count of 24 is expected in the window's navigator combo below.
  ASSERT_EQ(app::PropertiesSections().size(), 24u);
  EXPECT_EQ(app::SectionName("Physical Properties"), "PhysicalProp");
  EXPECT_EQ(app::SectionName("Figures And Tables"), "FiguresTables");
  EXPECT_EQ(app::SectionName("Gust Response"), "GustResponse");
  // Rows are 1-based book rows; the grid shows row 27 as its row 26.
  EXPECT_EQ(app::SectionRow(*wind, "Physical Properties"), 27);
  EXPECT_EQ(app::SectionRow(*wind, "Figures And Tables"), 36);
  EXPECT_EQ(app::SectionRow(*wind, "Table_65"), 82);
  for (const auto& caption : app::PropertiesSections())
    EXPECT_GT(app::SectionRow(*wind, caption), 0) << caption;
  // Once its defined name is gone, a section is not found and reports row 0.
  wind->deleteName("Table_65");
  EXPECT_EQ(app::SectionRow(*wind, "Table_65"), 0);
}

TEST_F(Properties, ListsOpenOnlyOverNamedCodeCells) {
  EXPECT_EQ(wind->dropDown(app::DropDownAtCell(*wind, 11, 2))->name, "oSystem");
  EXPECT_EQ(wind->dropDown(app::DropDownAtCell(*wind, 34, 2))->name, "oOrder");
  EXPECT_EQ(app::DropDownAtCell(*wind, 92, 2), 0);  // oTable68's cell has no defined name
  EXPECT_EQ(app::DropDownAtCell(*wind, 11, 1), 0);
  EXPECT_EQ(app::DropDownAtCell(*wind, 17, 2), 0);  // WindSpeed: a number, no list
}

TEST_F(Properties, ClosingWritesTheChoicesAndMarksTheProjectModified) {
  app::SyncDropDownsFromCells(*wind);
  const int exposure = wind->dropDownIdByName("oExposure");
  ASSERT_NE(exposure, 0);
  // Selection is 1-based: a stored code of 0 shows as selection 1.
  EXPECT_EQ(wind->dropDown(exposure)->selection, static_cast<int>(named("Exposure")) + 1);
  // Item 3 counted from 1 is `items[2]`; closing stores selection minus one, so code 2.
  app::ChooseDropDownItem(*wind, data::projectSession(), exposure, 3);  // "2 - C"
  EXPECT_EQ(wind->dropDown(exposure)->items[2], "2 - C");
  EXPECT_FALSE(data::projectSession().reportOutOfDate);  // exposure does not change the layout
  app::CloseProjectProperties(*wind, data::projectSession());
  EXPECT_EQ(named("Exposure"), 2);
  EXPECT_TRUE(data::projectSession().projectModified);

  // Closing without edits still marks the project modified and changes no value.
  data::projectSession().projectModified = false;
  const double system = named("System");
  app::CloseProjectProperties(*wind, data::projectSession());
  EXPECT_TRUE(data::projectSession().projectModified);
  EXPECT_EQ(named("System"), system);

  // The lists the report's layout depends on mark it out of date.
  app::ChooseDropDownItem(*wind, data::projectSession(), wind->dropDownIdByName("oSystem"), 2);
  EXPECT_TRUE(data::projectSession().reportOutOfDate);
}

TEST_F(Properties, EditsReachTheBookButNeverOverwriteAFormula) {
  // A derived cell of the input table.
  int formulaRow = 0;
  // Finds the first formula cell in column 2, so the test does not depend on a fixed row.
  for (int r = 1; r <= wind->lastUsedRow(1) && !formulaRow; ++r)
    if (wind->hasFormula(1, r, 2)) formulaRow = r;
  ASSERT_GT(formulaRow, 0);
  const std::string formula = wind->formulaText(1, formulaRow, 2);
  EXPECT_FALSE(app::EditPropertiesCell(*wind, data::projectSession(), formulaRow, 2, "5"));
  EXPECT_EQ(wind->formulaText(1, formulaRow, 2), formula);

  EXPECT_TRUE(app::EditPropertiesCell(*wind, data::projectSession(), 17, 2, "115"));
  EXPECT_EQ(named("WindSpeed"), 115);

  // A code typed into a coded cell is kept when the view closes.
  app::SyncDropDownsFromCells(*wind);
  // Row 16 holds Exposure. Closing writes list choices into cells, so this checks that the typed
  // code is not replaced by the list's earlier selection.
  EXPECT_TRUE(app::EditPropertiesCell(*wind, data::projectSession(), 16, 2, "3"));
  app::CloseProjectProperties(*wind, data::projectSession());
  EXPECT_EQ(named("Exposure"), 3);
}

TEST_F(Properties, TheWindowOpensListsAtTheirCellsAndHidesOnClose) {
  data::projectSession().windBook = wind.get();
  app::PropertiesView view(*wind, data::projectSession());
  EXPECT_EQ(view.objectName(), "WindDataFrm");
  EXPECT_EQ(view.windowTitle(), "Project Properties    ");
  EXPECT_EQ(view.navigator()->objectName(), "Combo1");
  EXPECT_EQ(view.navigator()->count(), 24);
  view.show();
  view.chooseSection("Physical Properties");
  EXPECT_EQ(view.grid()->currentRow(), 26);

  // `moveTo` takes 1-based book coordinates. `grid()->item(16, 1)` below is 0-based and refers to
  // the same WindSpeed cell at book row 17, column 2.
  view.moveTo(11, 2);
  ASSERT_NE(view.openList(), nullptr);
  EXPECT_EQ(view.openList()->objectName(), "oSystem");
  view.moveTo(92, 2);
  EXPECT_EQ(view.openList(), nullptr);

  // Typing into the grid edits the book; a formula cell is not editable.
  view.grid()->item(16, 1)->setText("105");
  EXPECT_EQ(named("WindSpeed"), 105);
  for (int r = 0; r < view.grid()->rowCount(); ++r) {
    if (wind->hasFormula(1, r + 1, 2)) {
      EXPECT_FALSE(view.grid()->item(r, 1)->flags() & Qt::ItemIsEditable) << r + 1;
    }
  }

  view.moveTo(16, 2);
  ASSERT_NE(view.openList(), nullptr);
  // `setCurrentIndex` alone only moves the list. Emitting `activated` acts like a user's pick of
  // index 3, "3 - D".
  view.openList()->setCurrentIndex(3);
  emit view.openList()->activated(3);  // "3 - D"
  // The view refuses the close event and hides instead, so `isAccepted()` is false while the
  // window is no longer visible.
  QCloseEvent close;
  QApplication::sendEvent(&view, &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(named("Exposure"), 3);
  EXPECT_TRUE(data::projectSession().projectModified);
}

TEST(TemplateDialog, NamesAndTheActiveTemplate) {
  guiApp();
  ui::RecordingServices services;
  auto& messages = services.messages;
  auto& dialogs = services.fileDialogs;
  data::ProjectSession state;
  app::Project project(services, state);
  QTemporaryDir dir;
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  // Empty files are enough here: template names are resolved against the current folder.
  for (const char* f : {"Normal.VXT", "ab.VXT", "Site.vxt"}) {
    QFile file(dir.filePath(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Only a ".vxt" extension is dropped from the box text; ".VQT" stays.
  EXPECT_EQ(app::TemplateBoxText("/t/Office.vxt"), "/t/Office");
  EXPECT_EQ(app::TemplateBoxText("/t/Office.VQT"), "/t/Office.VQT");

  // An empty name gives Normal.VXT, and a name without an extension gets ".VXT" appended.
  EXPECT_EQ(app::AcceptTemplateName("", messages), dir.filePath("Normal.VXT").toStdString());
  EXPECT_EQ(app::AcceptTemplateName("ab", messages), dir.filePath("ab.VXT").toStdString());
  EXPECT_EQ(app::AcceptTemplateName("Site.vxt", messages), dir.filePath("Site.vxt").toStdString());
  EXPECT_TRUE(messages.records.empty());
  EXPECT_EQ(app::AcceptTemplateName("nothing", messages), std::nullopt);
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "This template does not exist.");
  EXPECT_EQ(messages.records[0].title, "Tolvane");

  state.templatePath = dir.filePath("Site.vxt").toStdString();
  app::TemplateDialog d(project);
  d.show();
  EXPECT_EQ(d.box()->text(), dir.filePath("Site"));
  // An empty answer makes the file dialog act as cancelled.
  dialogs.answers.push_back({});
  d.chooseActive();  // cancelled: the box keeps its text
  EXPECT_EQ(d.box()->text(), dir.filePath("Site"));
  EXPECT_EQ(dialogs.records.back().request.title, "Active Template");
  dialogs.answers.push_back({dir.filePath("ab.VXT").toStdString(), 0});
  d.chooseActive();
  d.accept();
  EXPECT_EQ(state.templatePath, dir.filePath("ab.VXT").toStdString());
  QDir::setCurrent(cwd);
}

}  // namespace
}  // namespace tolvane::test
