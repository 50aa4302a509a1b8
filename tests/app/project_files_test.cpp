#include "app/main_window.h"
#include "app/project_files.h"
#include "shell_fixture.h"
#include "../workbook/io/xls_reader.h"

#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tolvane::test {
namespace {

using app::GetFileExtension;
using app::MainWindow;
using ui::Answer;

TEST(FileNames, ExtensionsNamesAndTypes) {
  struct Case {
    const char* name;
    const char* extension;
    int type;
  };
  const Case cases[] = {
      {"a.VXP", ".VXP", 5},
      {"/p/x.vqz", ".vqz", 5},
      {"C:\\p\\Old.vqt", ".vqt", 30001},
      {"n.Vxt", ".Vxt", 30001},
      {"r.XLS", ".XLS", 4},
      {"r.txt", ".txt", 3},
      {"r.doc", ".doc", 0},
      {"a.xl", ".xl", 0},
      {"a.b", ".b", 0},
      {"ab", "", 0},
      {"report.xlsx", "", 0},  // the last dot lies more than four characters from the end
      {"/dir.vxp/name", "", 0},
      {"archive.tar.gz", ".gz", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetFileExtension(c.name), c.extension);
    EXPECT_EQ(app::GetFileTypeFromExtension(GetFileExtension(c.name)), c.type);
  }
  EXPECT_EQ(app::GetFileNameFromPath("/a/b/Job 7.vxp"), "Job 7.vxp");
  EXPECT_EQ(app::GetFileNameFromPath("C:\\a\\Job.vxp"), "Job.vxp");
  EXPECT_EQ(app::RemoveFileExtension("/a/b/job.vxp"), "/a/b/job");
  EXPECT_EQ(app::GetUpperBaseName("/p/Old.vqt"), "OLD");
  EXPECT_EQ(app::GetUpperBaseName(""), "");
  EXPECT_EQ(app::MakeProjectFileName("/jobs/Tower b.vqz"), "TOWER B.VXP");
  EXPECT_EQ(app::MakeProjectFileName(""), "");
}

TEST(FileNames, DefaultProjectNamesCountUp) {
  data::ProjectSession state;
  EXPECT_EQ(app::GetNextDefaultProjectName(state), "PROJECT1.VXP");
  EXPECT_EQ(app::GetNextDefaultProjectName(state), "PROJECT2.VXP");
  EXPECT_EQ(state.projectCounter, 3);
}

TEST(FileNames, FiltersListEveryTypeInOrder) {
  const auto open = ui::parseFileFilter(app::OpenFilter());
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].description, "Tolvane Files (*.VXP)");
  EXPECT_EQ(open[1].description, "Template (*.VXT)");
  EXPECT_EQ(open[0].patterns, (std::vector<std::string>{"*.VXP", "*.VQZ"}));
  EXPECT_EQ(open[1].patterns, (std::vector<std::string>{"*.VXT", "*.VQT"}));
  const auto save = ui::parseFileFilter(app::SaveAsFilter());
  ASSERT_EQ(save.size(), 4u);
  EXPECT_EQ(save[0].description, "Tolvane File (*.VXP)");
  EXPECT_EQ(save[1].description, "Report As Text Tab Delimited (*.TXT)");
  EXPECT_EQ(save[2].description, "Report As Microsoft Excel 5.0 (*.XLS)");
  EXPECT_EQ(save[3].description, "Template (*.VXT)");
}

using ProjectFiles = ShellTest;

TEST_F(ProjectFiles, SaveAsProjectWritesTheDataWithTheReportsPageSetup) {
  start();
  state().projectModified = true;
  setNamed("WindSpeed", 133);
  state().reportBook->pageSetup(1).header = "Job 12 header";
  answerSave(path("Tower"), 0);  // no extension typed: the chosen type's is added

  EXPECT_TRUE(app::SaveProjectAs(*project));
  const std::string file = path("Tower.VXP");
  ASSERT_TRUE(app::FileExists(file));
  EXPECT_EQ(state().projectPath, file);
  EXPECT_FALSE(state().projectModified);
  EXPECT_EQ(caption, " Vorlund Tolvane - [TOWER.VXP]");
  EXPECT_TRUE(recent.empty());
  EXPECT_TRUE(messages.records.empty());
  ASSERT_EQ(dialogs.records.size(), 1u);
  EXPECT_TRUE(dialogs.records[0].save);
  EXPECT_EQ(dialogs.records[0].request.title, "Save As");
  EXPECT_TRUE(dialogs.records[0].request.confirmOverwrite);

  workbook::Book back("", false);
  workbook::ReadFile(back, file);
  const auto r = back.nameRange("WindSpeed");
  EXPECT_EQ(back.value(r.sheet, r.row1, r.col1).asNumber(), 133);
  EXPECT_EQ(back.pageSetup(1).header, "Job 12 header");
  // Save As never writes the companion text.
  EXPECT_FALSE(app::FileExists(path("Properties.txt")));
}

TEST_F(ProjectFiles, SaveAsTemplateNamesTheProjectAfterItAndKeepsTheActiveTemplate) {
  start();
  const std::string active = state().templatePath;
  state().projectModified = true;
  answerSave(path("Office.vxt"), 3);
  EXPECT_TRUE(app::SaveProjectAs(*project));
  EXPECT_TRUE(app::FileExists(path("Office.vxt")));
  // The project is still to be saved as OFFICE.VXP; the caption names the file written.
  EXPECT_EQ(state().projectPath, "OFFICE.VXP");
  EXPECT_EQ(caption, " Vorlund Tolvane - [OFFICE.VXT]");
  EXPECT_EQ(state().templatePath, active);
  EXPECT_FALSE(state().projectModified);
}

TEST_F(ProjectFiles, TextExportStacksThePagesAndLeavesTheProjectUnsaved) {
  start();
  workbook::Book& report = *state().reportBook;
  ASSERT_GE(report.sheetCount(), 2);
  state().projectModified = true;
  const std::string projectPath = state().projectPath;
  answerSave(path("report.TXT"), 1);

  EXPECT_FALSE(app::SaveProjectAs(*project));
  EXPECT_TRUE(messages.records.empty());
  EXPECT_TRUE(state().projectModified);
  EXPECT_EQ(state().projectPath, projectPath);

  // Expected: every page's rows as the report shows them (shown texts, TAB between cells; the
  // rows it hides, here the topography block of a site without a feature, left out), one empty
  // row between pages.
  std::vector<std::string> expected;
  int width = 0, hidden = 0;
  for (int s = 1; s <= report.sheetCount(); ++s) width = std::max(width, report.lastUsedCol(s));
  for (int s = 1; s <= report.sheetCount(); ++s) {
    if (report.lastUsedRow(s) == 0) continue;
    if (!expected.empty()) expected.push_back("");
    for (int r = 1; r <= report.lastUsedRow(s); ++r) {
      if (report.rowHidden(s, r)) {
        ++hidden;
        continue;
      }
      std::string line;
      for (int c = 1; c <= report.lastUsedCol(s); ++c)
        line += (c > 1 ? "\t" : "") + report.shownText(s, r, c);
      expected.push_back(line);
    }
  }
  EXPECT_GT(hidden, 0);
  const QString text = QString::fromStdString(readText(path("report.TXT")));
  QStringList lines = text.split("\r\n");
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Trailing empty cells may be written or not; compare without them.
    auto trim = [](QString s) {
      while (s.endsWith('\t')) s.chop(1);
      return s;
    };
    EXPECT_EQ(trim(lines[static_cast<qsizetype>(i)]).toStdString(),
              trim(QString::fromStdString(expected[i])).toStdString())
        << "line " << i + 1;
  }
}

TEST_F(ProjectFiles, ExcelExportReadsBackWithAnIndependentReader) {
  start();
  workbook::Book& report = *state().reportBook;
  answerSave(path("report.xls"), 2);
  EXPECT_FALSE(app::SaveProjectAs(*project));
  ASSERT_TRUE(messages.records.empty());
  const QJsonObject xls = workbook::testing::ReadXls(path("report.xls"));
  const QJsonArray sheets = xls["sheets"].toArray();
  ASSERT_EQ(sheets.size(), 1);
  // Index the cells read back by (row, column).
  std::map<std::pair<int, int>, QJsonArray> cells;
  for (const auto& c : sheets[0].toObject()["cells"].toArray()) {
    const QJsonArray a = c.toArray();
    cells[{a[0].toInt(), a[1].toInt()}] = a;
  }
  int at = 0;  // row of the export (from 0) that the next shown report row lands on
  int numbers = 0, hidden = 0;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    const int rows = report.lastUsedRow(s);
    if (rows == 0) continue;
    for (int r = 1; r <= rows; ++r) {
      // Rows the report hides are not exported.
      if (report.rowHidden(s, r)) {
        ++hidden;
        continue;
      }
      const int row = at++;
      for (int c = 1; c <= report.lastUsedCol(s); ++c) {
        const workbook::Value v = report.value(s, r, c);
        const auto it = cells.find({row, c - 1});
        if (v.isEmpty() || (v.isText() && v.asText().empty())) {
          continue;
        }
        ASSERT_NE(it, cells.end()) << "page " << s << " row " << r << " col " << c;
        if (v.isNumber()) {
          ++numbers;
          // A number in a date format reads back as a date serial.
          const QString type = it->second[2].toString();
          EXPECT_TRUE(type == "number" || type == "xldate") << type.toStdString();
          EXPECT_NEAR(it->second[3].toDouble(), v.asNumber(),
                      1e-9 * std::max(1.0, std::abs(v.asNumber())));
        } else if (v.isText()) {
          EXPECT_EQ(it->second[3].toString().toStdString(), v.asText());
        }
      }
    }
    // The row after a page stays empty.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(cells.count({at, c}), 0u);
    ++at;
  }
  EXPECT_GT(numbers, 20);
  // The report hides rows (the topography block without a feature); the file holds none of them.
  EXPECT_GT(hidden, 0);
  EXPECT_TRUE(sheets[0].toObject()["hidden"].toArray().isEmpty());
}

TEST_F(ProjectFiles, CancelledUnknownAndFailedSavesKeepTheProjectUnsaved) {
  start();
  const std::string projectPath = state().projectPath;
  state().projectModified = true;

  cancelDialog();
  EXPECT_FALSE(app::SaveProjectAs(*project));
  EXPECT_TRUE(messages.records.empty());

  answerSave(path("notes.doc"), 0);
  EXPECT_FALSE(app::SaveProjectAs(*project));
  EXPECT_FALSE(app::FileExists(path("notes.doc")));

  answerSave(path("no/such/folder/p.vxp"), 0);
  EXPECT_FALSE(app::SaveProjectAs(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  // The first line as always, then the file and the system's reason.
  const std::string& saveText = messages.records[0].text;
  EXPECT_EQ(saveText.substr(0, saveText.find('\n')), "Unable to save project. ");
  EXPECT_NE(saveText.find(path("no/such/folder/p.vxp")), std::string::npos) << saveText;
  EXPECT_NE(saveText.find("cannot be written"), std::string::npos) << saveText;
  EXPECT_EQ(messages.records[0].title, "Error");
  EXPECT_EQ(messages.records[0].icon, ui::Icon::Critical);

  EXPECT_TRUE(state().projectModified);
  EXPECT_EQ(state().projectPath, projectPath);
}

TEST_F(ProjectFiles, SaveWritesTheProjectAndPropertiesTextBesideIt) {
  start();
  // The current folder is not where the files go.
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  struct Back {
    QString folder;
    ~Back() { QDir::setCurrent(folder); }
  } back{cwd};
  // A project the user never named goes through Save As.
  answerSave(path("job/A.vxp"), 0);
  QDir().mkpath(QString::fromStdString(path("job")));
  EXPECT_TRUE(app::SaveProject(*project));
  EXPECT_EQ(dialogs.records.size(), 1u);
  EXPECT_EQ(state().projectPath, path("job/A.vxp"));

  // Saved under a name, then edited: Save writes to that file at once, asking nothing, and the
  // project is no longer modified; Properties.txt goes beside it.
  setNamed("WindSpeed", 101);
  state().projectModified = true;
  EXPECT_TRUE(app::SaveProject(*project));
  EXPECT_TRUE(messages.records.empty());
  EXPECT_EQ(dialogs.records.size(), 1u);
  EXPECT_FALSE(state().projectModified);
  const std::string props = readText(path("job/Properties.txt"));
  EXPECT_NE(props.find("101"), std::string::npos);
  EXPECT_NE(props.find("\t"), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path("Properties.txt"))));
  auto savedSpeed = [&] {
    workbook::Book saved("", false);
    workbook::ReadFile(saved, path("job/A.vxp"));
    const auto r = saved.nameRange("WindSpeed");
    return saved.value(r.sheet, r.row1, r.col1).asNumber();
  };
  EXPECT_EQ(savedSpeed(), 101);

  // A write that fails says so and keeps the project modified; the file on disk is untouched.
  setNamed("WindSpeed", 77);
  state().projectModified = true;
  state().projectPath = path("job/missing/A.vxp");
  EXPECT_FALSE(app::SaveProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].title, "Error");
  EXPECT_TRUE(state().projectModified);
  EXPECT_EQ(savedSpeed(), 101);

  // A new project under its default name: Save runs Save As (here cancelled).
  state().projectPath = "PROJECT2.VXP";
  cancelDialog();
  EXPECT_FALSE(app::SaveProject(*project));
  EXPECT_EQ(dialogs.records.size(), 2u);
  EXPECT_TRUE(state().projectModified);
}

TEST_F(ProjectFiles, OpenReadsProjectsAndTemplates) {
  start();
  // A project saved with a page header of its own.
  const std::string bridge = writeProject("Bridge.vqz", {{"WindSpeed", 145}, {"Exposure", 3}});
  {
    workbook::Book b("", false);
    workbook::ReadFile(b, bridge);
    b.pageSetup(1).header = "Bridge header";
    workbook::WriteFile(b, bridge);
  }
  answerOpen(bridge);
  state().projectModified = false;
  EXPECT_TRUE(app::OpenProject(*project));
  ASSERT_EQ(dialogs.records.size(), 1u);
  EXPECT_FALSE(dialogs.records[0].save);
  EXPECT_EQ(dialogs.records[0].request.title, "Open Project");
  EXPECT_EQ(named("WindSpeed"), 145);
  EXPECT_EQ(state().projectPath, bridge);
  EXPECT_EQ(caption, " Vorlund Tolvane - [BRIDGE.VQZ]");
  EXPECT_EQ(recent, std::vector<std::string>{bridge});
  // Its page setup is on the report and stays there through the next rebuild.
  EXPECT_EQ(state().reportBook->pageSetup(1).header, "Bridge header");
  EXPECT_EQ(state().pageSetup.pageHeader, "Bridge header");
  app::RebuildReport(*project);
  EXPECT_EQ(state().reportBook->pageSetup(1).header, "Bridge header");

  const std::string tmpl = writeProject("Old.vqt", {{"WindSpeed", 99}});
  const std::string active = state().templatePath;
  answerOpen(tmpl);
  EXPECT_TRUE(app::OpenProject(*project));
  EXPECT_EQ(named("WindSpeed"), 99);
  EXPECT_EQ(state().projectPath, "OLD.VXP");
  EXPECT_EQ(caption, " Vorlund Tolvane - [OLD.VQT]");
  EXPECT_EQ(recent.size(), 1u);  // templates are not recent files
  EXPECT_EQ(state().templatePath, active);
  EXPECT_TRUE(messages.records.empty());
}

TEST_F(ProjectFiles, AFailedReadLeavesTheOpenProjectAsItWas) {
  start();
  setNamed("WindSpeed", 123);
  state().projectModified = true;
  messages.answers = {Answer::No};
  const std::string damaged = path("damaged.vxp");
  writeText(damaged, "{\"format\": \"not a book\"");
  answerOpen(damaged);
  const std::string projectPath = state().projectPath;

  EXPECT_FALSE(app::OpenProject(*project));
  ASSERT_EQ(messages.records.size(), 2u);
  // The first line as always, then what the reader found.
  const std::string& openText = messages.records[1].text;
  EXPECT_EQ(openText.substr(0, openText.find('\n')), "Unable to Open File : " + damaged);
  EXPECT_NE(openText.find('\n'), std::string::npos);
  EXPECT_NE(openText.find(damaged, openText.find('\n')), std::string::npos) << openText;
  EXPECT_EQ(messages.records[1].title, "Error");
  EXPECT_EQ(messages.records[1].icon, ui::Icon::Critical);
  EXPECT_EQ(named("WindSpeed"), 123);
  EXPECT_EQ(state().projectPath, projectPath);
  EXPECT_TRUE(state().projectModified);

  // A cancelled dialog ends silently.
  state().projectModified = false;
  messages.records.clear();
  cancelDialog();
  EXPECT_FALSE(app::OpenProject(*project));
  EXPECT_TRUE(messages.records.empty());
}

// A well-formed workbook that is not a project (no input table, no named inputs) is refused
// with one message that names the file and what it lacks; the open project stays.
TEST_F(ProjectFiles, AWorkbookThatIsNotAProjectIsRefusedAsOne) {
  const std::string foreign = path("foreign.vxp");
  writeText(foreign,
            R"({"format": "tolvane-workbook", "version": 1, "title": "T", "sheets": [{"name": )"
            R"("Sheet1", "cells": [{"r": 1, "c": 1, "f": "B1+1"}, {"r": 1, "c": 2, "f": "A1+1"}, )"
            R"({"r": 1, "c": 3, "f": "A1"}]}], "names": []})");
  // From the command line: the start goes on with the template's data.
  start("\"" + foreign + "\"");
  ASSERT_EQ(messages.records.size(), 1u);
  const std::string& text = messages.records[0].text;
  EXPECT_NE(text.find(foreign), std::string::npos) << text;
  EXPECT_NE(text.find("not a project of this program"), std::string::npos) << text;
  EXPECT_NE(text.find("Sheet2"), std::string::npos) << text;
  EXPECT_NE(text.find("WindSpeed"), std::string::npos) << text;
  EXPECT_EQ(named("WindSpeed"), 90);
  EXPECT_EQ(wind().title(), "WindData");

  // Through File > Open.
  setNamed("WindSpeed", 123);
  const std::string projectPath = state().projectPath;
  messages.records.clear();
  answerOpen(foreign);
  EXPECT_FALSE(app::OpenProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text.substr(0, messages.records[0].text.find('\n')),
            "Unable to Open File : " + foreign);
  EXPECT_NE(messages.records[0].text.find("lacks"), std::string::npos);
  EXPECT_EQ(named("WindSpeed"), 123);
  EXPECT_EQ(state().projectPath, projectPath);
}

// Inputs no dialog would accept build no report: opening such a project says which they are and
// clears the report.
TEST_F(ProjectFiles, InputsOutOfRangeClearTheReportAndAreNamed) {
  start();
  const std::string bad = writeProject("Bad.vxp", {{"WindSpeed", 0}, {"Height", -5}});
  answerOpen(bad);
  state().projectModified = false;
  EXPECT_TRUE(app::OpenProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  const std::string& text = messages.records[0].text;
  EXPECT_NE(text.find("Basic wind speed V (mph) = 0 (must be greater than 0"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Height h (ft) = -5 (must be at least 1"), std::string::npos) << text;
  EXPECT_NE(text.find("The report has been cleared"), std::string::npos) << text;
  EXPECT_EQ(state().reportBook->lastUsedRow(1), 0);

  // Corrected inputs build the report again.
  messages.records.clear();
  setNamed("WindSpeed", 90);
  setNamed("Height", 30);
  app::RebuildReport(*project);
  EXPECT_TRUE(messages.records.empty());
  EXPECT_GT(state().reportBook->lastUsedRow(1), 0);

  // A flexible building's report computes Gf whatever gust method the project names: its
  // frequency is asked for with the method of rigid structures too.
  messages.records.clear();
  const std::string flexible = writeProject(
      "Flexible.vxp",
      {{"System", 0}, {"Structure", 2}, {"Figure", 1}, {"GustType", 0}, {"Frequency", -1}});
  answerOpen(flexible);
  EXPECT_TRUE(app::OpenProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find("Natural frequency n1 (Hz) = -1"), std::string::npos)
      << messages.records[0].text;
  EXPECT_EQ(state().reportBook->lastUsedRow(1), 0);
}

// An arched roof's rise-to-span ratio r outside what the arched-roof dialogs take (0 to 0.6;
// Fig. 6-8 gives no windward coefficient above 0.6) builds no report from a hand-edited
// project, like the other inputs; r is checked only in the reports that read it.
TEST_F(ProjectFiles, AnArchedRoofRatioTheDialogsRefuseBuildsNoReport) {
  start();
  using Values = std::vector<std::pair<std::string, double>>;
  const Values mwfrs = {{"System", 0}, {"Structure", 1}, {"Figure", 8}, {"GustType", 0}};
  const Values flexible = {{"System", 0}, {"Structure", 2}, {"Figure", 8}, {"GustType", 2}};
  const Values cladding = {{"System", 1}, {"Structure", 2}, {"Figure", 8}};
  const Values figure66 = {{"System", 0}, {"Structure", 1}, {"Figure", 1}, {"GustType", 0}};
  auto with = [](Values v, const Values& more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  const std::string refused = "Rise to span ratio r of the arched roof = ";
  struct Case {
    const char* what;
    Values values;
    std::string refusal;  // empty: the report is built
  };
  const Case cases[] = {
      {"ground level, r 0.7", with(mwfrs, {{"Table65", 1}, {"Table65Ratio", 0.7}}),
       refused + "0.7 (must be at least 0 and at most 0.6)"},
      {"elevated, r 0.7", with(mwfrs, {{"Table65", 0}, {"Table65Ratio", 0.7}}),
       refused + "0.7 (must be at least 0 and at most 0.6)"},
      {"negative r", with(mwfrs, {{"Table65", 1}, {"Table65Ratio", -0.1}}),
       refused + "-0.1 (must be at least 0 and at most 0.6)"},
      {"flexible, r 0.65", with(flexible, {{"Table65", 1}, {"Table65Ratio", 0.65}}),
       refused + "0.65 (must be at least 0 and at most 0.6)"},
      {"cladding, r 0.7", with(cladding, {{"Table65", 1}, {"T65Ratio", 0.7}}),
       refused + "0.7 (must be at least 0 and at most 0.6)"},
      {"ground level, r 0.6", with(mwfrs, {{"Table65", 1}, {"Table65Ratio", 0.6}}), ""},
      // As the dialog stores it: the single nearest 0.6, a little above it.
      {"r 0.6 as a single", with(mwfrs, {{"Table65", 1}, {"Table65Ratio", double(0.6f)}}), ""},
      {"r 0", with(mwfrs, {{"Table65", 0}, {"Table65Ratio", 0}}), ""},
      {"cladding, r 0.6", with(cladding, {{"Table65", 1}, {"T65Ratio", 0.6}}), ""},
      // Each report reads its own r only.
      {"cladding, MWFRS r 0.7", with(cladding, {{"T65Ratio", 0.3}, {"Table65Ratio", 0.7}}), ""},
      {"Fig. 6-6, r 0.7", with(figure66, {{"Table65Ratio", 0.7}, {"T65Ratio", 0.7}}), ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.records.clear();
    answerOpen(writeProject("Arched" + std::to_string(++n) + ".vxp", c.values));
    EXPECT_TRUE(app::OpenProject(*project));
    if (c.refusal.empty()) {
      EXPECT_TRUE(messages.records.empty());
      EXPECT_GT(state().reportBook->lastUsedRow(1), 0);
      continue;
    }
    ASSERT_EQ(messages.records.size(), 1u);
    const std::string& text = messages.records[0].text;
    EXPECT_NE(text.find("    " + c.refusal + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("The report has been cleared"), std::string::npos) << text;
    EXPECT_EQ(state().reportBook->lastUsedRow(1), 0);
  }
}

// Nothing the user made is lost: a save that is cancelled or fails stops the command that asked
// for it, for Open, New, the recent-file menu and Exit.
// Another program or a second copy of the program writes the project's file after it was
// opened or saved here: Save says so and offers to keep either version, never overwriting the
// other one after only the usual question.
TEST_F(ProjectFiles, AFileChangedOnDiskSinceItWasSavedHereIsNotReplacedUnasked) {
  start();
  answerSave(path("C.vxp"), 0);
  ASSERT_TRUE(app::SaveProjectAs(*project));
  auto windSpeedIn = [](const std::string& file) {
    workbook::Book book("", false);
    workbook::ReadFile(book, file);
    const auto r = book.nameRange("WindSpeed");
    return book.value(r.sheet, r.row1, r.col1).asNumber();
  };
  const std::string changedOnDisk = "This file has been changed on disk";

  // The other instance saves 140 mph; this one has 101 and answers Cancel: nothing is written.
  writeProject("C.vxp", {{"WindSpeed", 140}});
  setNamed("WindSpeed", 101);
  messages.answers = {Answer::Cancel};
  EXPECT_FALSE(app::SaveProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find(changedOnDisk), std::string::npos)
      << messages.records[0].text;
  EXPECT_EQ(messages.records[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(windSpeedIn(path("C.vxp")), 140);

  // No keeps the file on disk and saves this project under another name.
  messages.records.clear();
  messages.answers = {Answer::No};
  answerSave(path("D.vxp"), 0);
  EXPECT_TRUE(app::SaveProject(*project));
  EXPECT_EQ(windSpeedIn(path("C.vxp")), 140);
  EXPECT_EQ(windSpeedIn(path("D.vxp")), 101);
  EXPECT_EQ(state().projectPath, path("D.vxp"));

  // Yes replaces the other version; the next Save writes in place without a question again.
  writeProject("D.vxp", {{"WindSpeed", 150}});
  messages.records.clear();
  messages.answers = {Answer::Yes};
  EXPECT_TRUE(app::SaveProject(*project));
  EXPECT_EQ(windSpeedIn(path("D.vxp")), 101);
  EXPECT_TRUE(app::SaveProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find(changedOnDisk), std::string::npos);

  // A project opened from a file is watched the same way.
  const std::string other = writeProject("E.vxp", {{"WindSpeed", 120}});
  answerOpen(other);
  ASSERT_TRUE(app::OpenProject(*project));
  writeProject("E.vxp", {{"WindSpeed", 130}});
  messages.records.clear();
  messages.answers = {Answer::Cancel};
  EXPECT_FALSE(app::SaveProject(*project));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_NE(messages.records[0].text.find(changedOnDisk), std::string::npos);
  EXPECT_EQ(windSpeedIn(other), 130);
}

// A full disk is named as such (the system's text for it is "Unknown error"), and the project
// file that was there is left whole. The test needs a small file system of its own: a tmpfs it
// can mount (as root), otherwise it is skipped.
TEST_F(ProjectFiles, ADiskThatIsFullIsNamedAndTheOldFileStaysWhole) {
  start();
  const std::string folder = path("small");
  QDir().mkpath(QString::fromStdString(folder));
  const std::string mount = "mount -t tmpfs -o size=64k tmpfs '" + folder + "' 2>/dev/null";
  if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "no tmpfs can be mounted here";
  struct Unmount {
    std::string folder;
    ~Unmount() { std::system(("umount '" + folder + "'").c_str()); }
  } unmount{folder};
  // A project file that fits, then a larger one that does not.
  const std::string file = folder + "/Job.vxp";
  answerSave(file, 0);
  const bool fits = app::SaveProjectAs(*project);
  if (!fits) {
    // The whole book is larger than the file system: its message is the one under test.
    ASSERT_EQ(messages.records.size(), 1u);
  } else {
    // Filling the rest of the file system leaves no room for the next save.
    QFile filler(QString::fromStdString(folder + "/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    setNamed("WindSpeed", 111);
    messages.answers = {Answer::Yes};
    state().projectModified = true;
    answerSave(file, 0);
    EXPECT_FALSE(app::SaveProjectAs(*project));
    // The file written before is still there, whole.
    workbook::Book back("", false);
    EXPECT_NO_THROW(workbook::ReadFile(back, file));
  }
  ASSERT_FALSE(messages.records.empty());
  const std::string& text = messages.records.back().text;
  EXPECT_NE(text.find("the disk is full"), std::string::npos) << text;
  EXPECT_EQ(text.find("Unknown error"), std::string::npos) << text;
}

TEST_F(ProjectFiles, ACancelledOrFailedSaveStopsTheCommandThatAskedForIt) {
  start();
  const std::string other = writeProject("Other.vxp", {{"WindSpeed", 150}});
  MainWindow window(nullptr, &data::projectSession());
  project->attachWindow(window);
  // The New dialog answers OK; the window repaints as its own view does.
  struct NewAnswersOk : app::ProjectView {
    int& count;
    MainWindow* w;
    NewAnswersOk(int& dialogs, MainWindow* window) : count(dialogs), w(window) {}
    std::optional<int> newReportBox() override {
      ++count;
      return 0;  // " Normal"
    }
    void reportChanged() override { w->reportChanged(); }
  } answers(newDialogs, &window);
  project->setView(&answers);
  bool quit = false;
  window.hooks().quit = [&quit] { quit = true; };
  window.addToRecentFiles(other);

  struct Case {
    const char* command;
    bool saveFails;  // true: the save's file cannot be written; false: its dialog is cancelled
  };
  const Case cases[] = {{"open", false},   {"open", true},   {"new", false},  {"new", true},
                        {"recent", false}, {"recent", true}, {"exit", false}, {"exit", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.saveFails ? " / failed save" : " / cancelled"));
    setNamed("WindSpeed", 117);
    state().projectModified = true;
    const std::string projectPath = state().projectPath;
    messages.records.clear();
    messages.answers = {Answer::Yes};
    dialogs.records.clear();
    dialogs.answers.clear();
    if (c.saveFails)
      answerSave(path("missing/folder/p.vxp"), 0);
    else
      cancelDialog();
    answerOpen(other);  // would be taken by an Open that went on
    newDialogs = 0;

    const std::string cmd = c.command;
    if (cmd == "open")
      app::OpenProject(*project);
    else if (cmd == "new")
      window.runCommand("mnuFileNew");
    else if (cmd == "recent")
      window.openRecentFile(0);
    else
      window.runCommand("mnuFileExit");

    EXPECT_EQ(named("WindSpeed"), 117);
    EXPECT_TRUE(state().projectModified);
    EXPECT_EQ(state().projectPath, projectPath);
    EXPECT_EQ(newDialogs, 0);
    EXPECT_FALSE(quit);
    EXPECT_EQ(dialogs.records.size(), 1u);  // only the save dialog
    EXPECT_EQ(messages.records.front().title, "Save");
    if (cmd == "open" || cmd == "recent") {
      EXPECT_EQ(messages.records.front().text, "Save " + projectPath + "?");
    }
  }
}

TEST_F(ProjectFiles, ExitSavesAProjectOnlyUnderANameTheUserChooses) {
  start();
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(dir.path());
  MainWindow window(nullptr, &data::projectSession());
  project->attachWindow(window);
  bool quit = false;
  window.hooks().quit = [&quit] { quit = true; };
  setNamed("WindSpeed", 131);
  state().projectModified = true;
  messages.answers = {Answer::Yes};
  answerSave(path("Chosen.vxp"), 0);
  window.runCommand("mnuFileExit");
  QDir::setCurrent(cwd);
  EXPECT_TRUE(quit);
  ASSERT_EQ(dialogs.records.size(), 1u);
  EXPECT_TRUE(dialogs.records[0].save);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("PROJECT1.VXP")));
  workbook::Book saved("", false);
  workbook::ReadFile(saved, path("Chosen.vxp"));
  const auto r = saved.nameRange("WindSpeed");
  EXPECT_EQ(saved.value(r.sheet, r.row1, r.col1).asNumber(), 131);
  // The settings were written on the way out.
  QSettings s(QString::fromStdString(path("settings.ini")), QSettings::IniFormat);
  EXPECT_EQ(s.value("Startup/Zoom").toString(), "5");
}

TEST_F(ProjectFiles, RecentFileOpenGoesThroughTheSameReadAndCaption) {
  start();
  const std::string other = writeProject("Mast.vxp", {{"WindSpeed", 140}});
  MainWindow window(nullptr, &data::projectSession());
  project->attachWindow(window);
  window.addToRecentFiles(other);
  window.openRecentFile(0);
  EXPECT_EQ(named("WindSpeed"), 140);
  EXPECT_EQ(state().projectPath, other);
  EXPECT_EQ(window.windowTitle().toStdString(), " Vorlund Tolvane - [MAST.VXP]");
  EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace tolvane::test
