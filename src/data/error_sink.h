#pragma once
// Where the helpers of the project data report what the user must see: a message box with an OK
// button, or the system beep. The data layer knows no windows: every caller hands in its own
// sink, and the message appears as the helper meets the fault. ui::MessageService is one (the
// project's message boxes, a test's recording stand-in).

#include <string>

namespace tolvane::data {

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  // A critical message with OK ("Invalid defined name: ...", titled "Error").
  virtual void error(const std::string& text, const std::string& title) = 0;
  // An exclamation with OK.
  virtual void warning(const std::string& text, const std::string& title) = 0;
  virtual void beep() {}
};

}  // namespace tolvane::data
