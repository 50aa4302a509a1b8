#pragma once
// The program's application object: no exception leaves an event handler (a command, a dialog's
// button, a slot, a timer). Qt cannot carry an exception through its event loop; one that got
// there would end the program with the user's unsaved work. The last-resort handler says what
// failed and lets the program go on; the project stays open and can be saved.

#include <exception>
#include <functional>
#include <string>

#include <QApplication>

namespace tolvane::ui {

class MessageService;

// Its failure messages go to the messages it is given (the running project wires its own, see
// app::Project::attachWindow); until then to the silent stand-in.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // Null puts back the silent stand-in.
  void setMessages(MessageService* messages);
  MessageService& messages() const { return *messages_; }

 private:
  MessageService* messages_;
};

// Runs `deliver` (one event's handling); an exception it throws is reported by
// ReportUnexpectedFailure on `messages` and counts as an event not handled.
bool DeliverGuarded(const std::function<bool()>& deliver, MessageService& messages);

// Shows on `messages` the critical message "<action> could not be completed: <what>" (the action
// being the one ActionInProgress names, when there is one) with the reassurance that the project
// is still open, and counts the failure.
void ReportUnexpectedFailure(const std::string& what, MessageService& messages);

// The text of an exception caught with catch (...): its what() or "an unexpected error".
std::string FailureText(std::exception_ptr failure);

// Failures reported since the program started; a command compares the count before and after
// to learn that something inside it failed.
int UnexpectedFailureCount();

// Names what the user asked for while it runs ("Wind Data...", "OK of the Design Parameters
// dialog"), so a failure message can say what did not happen. Nested actions: the outermost
// names it, as the user sees it.
class ActionInProgress {
 public:
  explicit ActionInProgress(std::string what);
  ~ActionInProgress();
  ActionInProgress(const ActionInProgress&) = delete;
  ActionInProgress& operator=(const ActionInProgress&) = delete;
};

}  // namespace tolvane::ui
