#include "ui/widgets/guarded_application.h"

#include <exception>
#include <vector>

#include "ui/services.h"

namespace tolvane::ui {

namespace {

std::vector<std::string>& actions() {
  static std::vector<std::string> stack;
  return stack;
}

int& failures() {
  static int count = 0;
  return count;
}

}  // namespace

ActionInProgress::ActionInProgress(std::string what) { actions().push_back(std::move(what)); }

ActionInProgress::~ActionInProgress() { actions().pop_back(); }

int UnexpectedFailureCount() { return failures(); }

void ReportUnexpectedFailure(const std::string& what, MessageService& messages) {
  ++failures();
  std::string action = "The last action";
  if (!actions().empty() && !actions().front().empty()) action = "\"" + actions().front() + "\"";
  const std::string reason = what.empty() ? std::string("an unexpected error") : what;
  try {
    messages.show(action + " could not be completed: " + reason +
                      ".\nThe project is still open and can be saved.",
                  "Error", Icon::Critical, Buttons::Ok);
  } catch (...) {
    // The message itself failed: the program still goes on.
  }
}

std::string FailureText(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    // A failure of no standard type carries no text: the caller's message stands alone.
  }
  return {};
}

bool DeliverGuarded(const std::function<bool()>& deliver, MessageService& messages) {
  try {
    return deliver();
  } catch (...) {
    ReportUnexpectedFailure(FailureText(std::current_exception()), messages);
  }
  return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv), messages_(&silentMessages()) {}

void GuardedApplication::setMessages(MessageService* messages) {
  messages_ = messages ? messages : &silentMessages();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, *messages_);
}

}  // namespace tolvane::ui
