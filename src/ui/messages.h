#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/error_sink.h"

namespace tolvane::ui {

// Every message box of the program goes through a service handed to the code that shows it, so
// commands and form models run in tests with a recording stand-in. Texts are UTF-8. The project
// data's helpers report their failures to it as an ErrorSink.
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class MessageService : public data::ErrorSink {
 public:
  virtual Answer show(const std::string& text, const std::string& title, Icon icon,
                      Buttons buttons) = 0;
  // The critical message with OK.
  void error(const std::string& text, const std::string& title) final {
    show(text, title, Icon::Critical, Buttons::Ok);
  }
  void warning(const std::string& text, const std::string& title) final {
    show(text, title, Icon::Exclamation, Buttons::Ok);
  }
};

// Records every message and answers from a queue (default: the first button).
class RecordingMessages : public MessageService {
 public:
  struct Record {
    std::string text;
    std::string title;
    Icon icon;
    Buttons buttons;
  };
  Answer show(const std::string& text, const std::string& title, Icon icon,
              Buttons buttons) override;
  void beep() override { ++beeps; }

  std::vector<Record> records;
  std::deque<Answer> answers;  // popped in order; empty means the first button
  int beeps = 0;
};

// Panel texts of the status bar reach it through this sink; code below the main window never
// sees the widget.
class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void setPanelText(int panel, const std::string& text) = 0;
  // The text a panel shows now, so that a long operation can put it back afterwards.
  virtual std::string panelText(int panel) const { return {}; }
};

}  // namespace tolvane::ui
