#pragma once
// A started program without windows: the project with a recording view and recording stand-ins
// for message boxes, status panels and file dialogs, the program's state, the settings in a file
// of the test's own and the per-user data folder in a temporary folder.

#include "app/settings.h"
#include "app/project.h"
#include "app/shell.h"
#include "app/startup.h"
#include "data/project_session.h"
#include "gui_app.h"
#include "ui/services.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::test {

class ShellTest : public ::testing::Test {
 protected:
  // The windows' side of the project, recorded.
  struct RecordingView : app::ProjectView {
    ShellTest* t;
    explicit RecordingView(ShellTest* test) : t(test) {}
    void showCaption(const std::string& c) override { t->caption = c; }
    void addToRecentFiles(const std::string& p) override { t->recent.push_back(p); }
    std::optional<int> newReportBox() override {
      ++t->newDialogs;
      if (t->newChoice < 0) return std::nullopt;
      return t->newChoice;
    }
  };

  ShellTest() {
    guiApp();
    data::projectSession() = data::ProjectSession{};
    app::setDataFolder(path("data"));
    app::setSettingsFile(path("settings.ini"));
    project = std::make_unique<app::Project>(services.services());
    project->setView(&view);
  }

  ~ShellTest() override {
    project.reset();
    data::projectSession() = data::ProjectSession{};
    app::setDataFolder("");
    app::setSettingsFile("");
  }

  // Starts the program headless (no main window) with this command line.
  void start(const std::string& commandLine = "") {
    // A new project at each start, as a new run of the program has.
    project = std::make_unique<app::Project>(services.services());
    project->setView(&view);
    app::StartApplication(*project, nullptr, commandLine);
  }

  std::string path(const std::string& name) const {
    return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  workbook::Book& wind() { return *data::projectSession().windBook; }
  data::ProjectSession& state() { return data::projectSession(); }

  // The number of a named cell of the project data.
  double named(const std::string& name) {
    const auto r = wind().nameRange(name);
    return wind().value(r.sheet, r.row1, r.col1).asNumber();
  }
  void setNamed(const std::string& name, double v) {
    const auto r = wind().nameRange(name);
    wind().setNumber(r.sheet, r.row1, r.col1, v);
  }

  // A project file holding the built-in data with some values changed.
  std::string writeProject(const std::string& name,
                           const std::vector<std::pair<std::string, double>>& values) {
    auto book = workbook::Book("WindData", false);
    workbook::ReadFile(book, app::DefaultTemplatePath());
    for (const auto& [n, v] : values) {
      const auto r = book.nameRange(n);
      book.setNumber(r.sheet, r.row1, r.col1, v);
    }
    const std::string p = path(name);
    workbook::WriteFile(book, p);
    return p;
  }

  void writeText(const std::string& p, const std::string& text) {
    QFile f(QString::fromStdString(p));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }

  static std::string readText(const std::string& p) {
    QFile f(QString::fromStdString(p));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }

  void writeSettings(const std::vector<std::pair<const char*, const char*>>& values) {
    QSettings s(QString::fromStdString(path("settings.ini")), QSettings::IniFormat);
    s.beginGroup("Startup");
    for (const auto& [k, v] : values) s.setValue(k, v);
    s.endGroup();
    s.sync();
  }

  // Answers for the dialogs, in order.
  void answerSave(const std::string& p, int filterIndex) {
    dialogs.answers.push_back({p, filterIndex});
  }
  void answerOpen(const std::string& p) { dialogs.answers.push_back({p, 0}); }
  void cancelDialog() { dialogs.answers.push_back({}); }

  QTemporaryDir dir;
  // The project's services.
  ui::RecordingServices services;
  ui::RecordingMessages& messages = services.messages;
  ui::RecordingFileDialogs& dialogs = services.fileDialogs;
  RecordingView view{this};
  std::unique_ptr<app::Project> project;
  std::string caption;
  std::vector<std::string> recent;
  int newChoice = -1;  // the New dialog's answer: -1 Cancel, else the report type chosen
  int newDialogs = 0;
};

}  // namespace tolvane::test
