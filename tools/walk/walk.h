#pragma once
// What every flow of the walk works with: the main window of the running project, the stand-ins
// that print and answer the message boxes and file dialogs, the folder the screenshots and report
// dumps go to, and the small moves a user makes (open a window by its command, type into a box,
// press a button, choose a report type in File > New).

#include "app/main_window.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"

#include <QString>

#include <deque>
#include <functional>
#include <string>

class QElapsedTimer;
class QWidget;

namespace tolvane::walk {

// Messages: printed, answered from a queue (default: the first button's usual answer).
struct LoggingMessages : ui::MessageService {
  std::deque<ui::Answer> answers;
  ui::Answer show(const std::string& text, const std::string& title, ui::Icon,
                  ui::Buttons buttons) override;
};

using WindowHandler = std::function<void(QWidget*)>;

struct Walk {
  Walk(app::MainWindow& window, LoggingMessages& messages, ui::RecordingFileDialogs& files,
       QString out)
      : window(window), messages(messages), files(files), out(std::move(out)) {}

  app::MainWindow& window;
  LoggingMessages& messages;
  ui::RecordingFileDialogs& files;
  const QString out;  // screenshots, report dumps and the project files the walk saves
  bool quitCalled = false;

  // A screenshot of `w`, numbered in the order taken: OUT/NN_name.png.
  void save(QWidget* w, const QString& name);
  // Prints the report's sheet count and writes its shown texts to OUT/report_NN.txt.
  void dumpReport(const char* what);
  // The five status-bar panels, "|" before each.
  std::string statusLine() const;
  // Runs the main window's command `name`, which opens a modal window; `handler` gets it.
  void withCommand(const char* name, const WindowHandler& handler);
  // File > New, report type `row` chosen and accepted; `chosen` sees the dialog and the type's
  // caption first.
  void newProject(int row,
                  const std::function<void(QWidget* dialog, const QString& caption)>& chosen = {});
  // Parameters > Wind Data: the basic wind speed typed, then OK; `clock` starts before OK.
  void acceptWindSpeed(const char* speed, QElapsedTimer* clock = nullptr);
  // The next file dialog answers `path` with the file type `filter`.
  void answerFile(const QString& path, int filter = 0);
  // File > Print Preview at "Whole Page".
  void previewWholePage();
  // The window's quit records itself in quitCalled (cleared) in place of ending the program.
  void catchQuit();

 private:
  int shots_ = 0;
  int dumps_ = 0;
};

// Lets the windows paint and the queued events run.
void settle();
// Runs `trigger`, which opens a modal window; `handler` gets that window when it shows.
void withModal(const std::function<void()>& trigger, const WindowHandler& handler);
// Clicks the button `name` of `w`, which opens a modal window; `handler` gets it.
void withButton(QWidget* w, const char* name, const WindowHandler& handler);
void click(QWidget* w, const QString& name);
// Clicks the first button whose caption reads `caption` ("OK", "Cancel") without its "&".
void clickCaption(QWidget* w, const QString& caption);
// Replaces the text of the line edit `name` as typing would.
void setText(QWidget* w, const QString& name, const QString& text);
// Ctrl+A, then `keys` typed into `w`.
void typeOver(QWidget* w, const char* keys);
// The shown text of a named cell of the project data.
std::string named(const char* name);

}  // namespace tolvane::walk
