#include "app/main_window.h"
#include "app/project_files.h"
#include "data/wind_data_layout.h"
#include "shell_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace tolvane::test {
namespace {

using app::MainWindow;

class Startup : public ShellTest {
 protected:
  // Starts with a main window, as the program does.
  void startWithWindow(const std::string& commandLine = "") {
    window = std::make_unique<MainWindow>(nullptr, &data::projectSession());
    project = std::make_unique<app::Project>(services.services());
    app::StartApplication(*project, window.get(), commandLine);
  }
  std::unique_ptr<MainWindow> window;
};

TEST_F(Startup, FirstStartWithoutSettings) {
  startWithWindow();
  const std::string normal = path("data/NORMAL.VXT");
  EXPECT_EQ(state().templatePath, normal);
  ASSERT_TRUE(app::FileExists(normal));
  EXPECT_EQ(state().projectPath, "PROJECT1.VXP");
  EXPECT_EQ(state().projectCounter, 2);
  EXPECT_EQ(window->windowTitle().toStdString(), " Vorlund Tolvane - [PROJECT1.VXP]");
  EXPECT_EQ(window->checkedZoomItem(), 5);
  EXPECT_TRUE(window->action("mnuViewToolBar")->isChecked());
  EXPECT_TRUE(window->action("mnuViewStatus")->isChecked());
  EXPECT_FALSE(window->mainToolBar()->isHidden());
  EXPECT_FALSE(window->statusBar()->isHidden());
  QAction* first = window->action("mnuFileArray0");
  EXPECT_EQ(first->text(), "(Empty)");
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isEnabled());
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(window->action(QString("mnuFileArray%1").arg(i))->isVisible());
  EXPECT_FALSE(state().projectModified);
  EXPECT_GT(state().reportBook->sheetCount(), 1);
  EXPECT_EQ(window->statusPanel(2)->text(), " V = 90.00 mph ");
  EXPECT_TRUE(messages.records.empty());

  // The default template holds the built-in data: a new book read from it matches.
  workbook::Book normalBook("", false);
  workbook::ReadFile(normalBook, normal);
  const auto r = normalBook.nameRange("WindSpeed");
  EXPECT_EQ(normalBook.value(r.sheet, r.row1, r.col1).asNumber(), named("WindSpeed"));
}

TEST_F(Startup, StoredSettingsComeBackAndAreWrittenAtExit) {
  // A template of the user's with its own wind speed, named relative to the current folder.
  start();  // writes NORMAL.VXT, the source of writeProject
  const std::string tmpl = writeProject("Office.VXT", {{"WindSpeed", 120}});
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  writeSettings({{"Template", "Office.VXT"},
                 {"Zoom", "2"},
                 {"Toolbar", "False"},
                 {"Statusbar", "False"},
                 {"File0", "/jobs/a.vxp"},
                 {"File1", "/jobs/b.vxp"}});
  data::projectSession() = data::ProjectSession{};
  startWithWindow();
  QDir::setCurrent(cwd);

  EXPECT_EQ(state().templatePath, tmpl);  // stored absolute
  EXPECT_EQ(named("WindSpeed"), 120);
  EXPECT_EQ(window->checkedZoomItem(), 2);
  EXPECT_FALSE(window->action("mnuViewToolBar")->isChecked());
  EXPECT_TRUE(window->mainToolBar()->isHidden());
  EXPECT_FALSE(window->action("mnuViewStatus")->isChecked());
  EXPECT_EQ(window->recentFiles().caption(0), "/jobs/a.vxp");
  EXPECT_EQ(window->recentFiles().caption(1), "/jobs/b.vxp");
  EXPECT_FALSE(window->action("mnuFileArray2")->isVisible());

  window->setReportZoom(6);
  window->addToRecentFiles("/jobs/c.vxp");
  app::SaveStartupSettings(*project);
  QSettings s(QString::fromStdString(path("settings.ini")), QSettings::IniFormat);
  s.beginGroup("Startup");
  EXPECT_EQ(s.value("Zoom").toString(), "6");
  EXPECT_EQ(s.value("Toolbar").toString(), "False");
  EXPECT_EQ(s.value("Statusbar").toString(), "False");
  EXPECT_EQ(s.value("Template").toString().toStdString(), tmpl);
  EXPECT_EQ(s.value("File0").toString(), "/jobs/c.vxp");
  EXPECT_EQ(s.value("File1").toString(), "/jobs/a.vxp");
  EXPECT_EQ(s.value("File2").toString(), "/jobs/b.vxp");
  EXPECT_EQ(s.value("File3").toString(), "");
}

TEST_F(Startup, BadStoredValuesFallBackSilently) {
  struct Case {
    const char* zoom;
    const char* toolbar;
    int expectedZoom;
    bool expectedToolbar;
  };
  const Case cases[] = {{"12", "maybe", 5, true},
                        {"abc", "", 5, true},
                        {"-1", "true", 5, true},
                        {"7", "FALSE", 7, false},
                        {"0", "True", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    writeSettings(
        {{"Template", "/no/such/template.vxt"}, {"Zoom", c.zoom}, {"Toolbar", c.toolbar}});
    auto store = app::openSettings();
    const auto v = app::ReadStartupSettings(*store);
    EXPECT_EQ(v.zoom, c.expectedZoom);
    EXPECT_EQ(v.toolbar, c.expectedToolbar);
  }
  start();
  EXPECT_EQ(state().templatePath, path("data/NORMAL.VXT"));
  EXPECT_TRUE(messages.records.empty());
}

TEST_F(Startup, ADamagedTemplateIsReportedAndTheDefaultTemplateTakesOver) {
  const std::string bad = path("Broken.vxt");
  writeText(bad, "not a workbook at all");
  writeSettings({{"Template", bad.c_str()}});
  start();
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text.rfind("Unable to Open File : " + bad + "\n", 0), 0u);
  EXPECT_EQ(messages.records[0].icon, ui::Icon::Critical);
  EXPECT_EQ(state().templatePath, path("data/NORMAL.VXT"));
  EXPECT_EQ(named("WindSpeed"), 90);  // the built-in data
}

TEST_F(Startup, TheDefaultTemplateIsWrittenAfreshEveryStart) {
  start();
  const std::string normal = path("data/NORMAL.VXT");
  writeText(normal, "edited by hand");
  data::projectSession() = data::ProjectSession{};
  start();
  workbook::Book back("", false);
  EXPECT_NO_THROW(workbook::ReadFile(back, normal));
}

TEST_F(Startup, CommandLine) {
  start();
  const std::string project = writeProject("Job 5.vxp", {{"WindSpeed", 111}});
  const std::string damaged = path("Damaged.vxp");
  writeText(damaged, "{ broken");

  struct Case {
    std::string commandLine;
    double windSpeed;
    std::string projectPath;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"\"" + project + "\"", 111, project, ""},
      {"  " + project + "  ", 111, project, ""},  // quotes are dropped only when present
      {"\"" + path("none.vxp") + "\"", 90, "PROJECT1.VXP", ""},
      {"\"" + damaged + "\"", 90, "PROJECT1.VXP", "Unable to open file : \n" + damaged},
      {"", 90, "PROJECT1.VXP", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    data::projectSession() = data::ProjectSession{};
    messages.records.clear();
    recent.clear();
    start(c.commandLine);
    EXPECT_EQ(named("WindSpeed"), c.windSpeed);
    EXPECT_EQ(state().projectPath, c.projectPath);
    if (c.message.empty()) {
      EXPECT_TRUE(messages.records.empty());
    } else {
      ASSERT_EQ(messages.records.size(), 1u);
      // The first lines as always; the reader's reason follows.
      EXPECT_EQ(messages.records[0].text.rfind(c.message + "\n", 0), 0u)
          << messages.records[0].text;
    }
    if (c.projectPath == project) {
      EXPECT_EQ(caption, " Vorlund Tolvane - [JOB 5.VXP]");
      EXPECT_EQ(recent, std::vector<std::string>{project});
    } else {
      EXPECT_EQ(caption, " Vorlund Tolvane - [PROJECT1.VXP]");
      EXPECT_TRUE(recent.empty());
    }
  }
}

TEST_F(Startup, ARelativeCommandLinePathIsKeptInFull) {
  start();
  const std::string project = writeProject("Job 6.vxp", {{"WindSpeed", 112}});
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(QString::fromStdString(project)).absolutePath()));
  data::projectSession() = data::ProjectSession{};
  recent.clear();
  start("\"Job 6.vxp\"");
  QDir::setCurrent(before);
  EXPECT_EQ(named("WindSpeed"), 112);
  // The recent list opens the file again from any folder.
  EXPECT_EQ(state().projectPath, project);
  EXPECT_EQ(recent, std::vector<std::string>{project});
}

TEST_F(Startup, TheEighteenNamesAreDefinedOnceAndStayTheSame) {
  start();
  workbook::Book& w = wind();
  w.deleteName("Note5Applies");
  app::DefineStartupNames(w);
  std::vector<std::string> refs;
  for (const auto& n : data::StartupNames()) {
    EXPECT_TRUE(w.hasName(n.name)) << n.name;
    refs.push_back(w.nameRefText(n.name));
  }
  EXPECT_EQ(data::StartupNames().size(), 18u);
  EXPECT_EQ(w.nameRefText("Note5Applies"), "Sheet1!$B$200");
  app::DefineStartupNames(w);
  for (std::size_t i = 0; i < refs.size(); ++i)
    EXPECT_EQ(w.nameRefText(data::StartupNames()[i].name), refs[i]);
}

TEST(RecentFiles, AddingComparesExactlyAndDropsTheFifth) {
  tolvane::app::RecentFiles r;
  for (const char* p : {"/a.vxp", "/b.vxp", "/c.vxp", "/d.vxp"}) r.add(p);
  r.add("/b.vxp");  // already listed: nothing changes, not even the order
  EXPECT_EQ(r.caption(0), "/d.vxp");
  EXPECT_EQ(r.caption(2), "/b.vxp");
  r.add("/B.VXP");  // another letter case is another entry
  EXPECT_EQ(r.caption(0), "/B.VXP");
  EXPECT_EQ(r.caption(3), "/b.vxp");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.enabled(i));
}

}  // namespace
}  // namespace tolvane::test
