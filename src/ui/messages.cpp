#include "ui/messages.h"

#include "ui/services.h"

namespace tolvane::ui {

namespace {

Answer firstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
      return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return Answer::Yes;
    case Buttons::RetryCancel:
      return Answer::Retry;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
  }
  return Answer::Ok;
}

class SilentMessages : public MessageService {
 public:
  Answer show(const std::string&, const std::string&, Icon, Buttons buttons) override {
    return firstButton(buttons);
  }
};

class NoStatus : public StatusSink {
 public:
  void setPanelText(int, const std::string&) override {}
};

SilentMessages silent;
MessageService* currentMessages = &silent;
NoStatus none;
StatusSink* currentStatus = &none;

}  // namespace

MessageService& silentMessages() { return silent; }
StatusSink& noStatus() { return none; }

MessageService& messages() { return *currentMessages; }
void setMessageService(MessageService* service) { currentMessages = service ? service : &silent; }

void showError(const std::string& text, const std::string& title) {
  messages().show(text, title, Icon::Critical, Buttons::Ok);
}

void showMessage(const std::string& text, const std::string& title, Icon icon) {
  messages().show(text, title, icon, Buttons::Ok);
}

Answer RecordingMessages::show(const std::string& text, const std::string& title, Icon icon,
                               Buttons buttons) {
  records.push_back({text, title, icon, buttons});
  if (answers.empty()) return firstButton(buttons);
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

ScopedRecordingMessages::ScopedRecordingMessages() : previous_(&messages()) {
  setMessageService(this);
}

ScopedRecordingMessages::~ScopedRecordingMessages() { setMessageService(previous_); }

StatusSink& status() { return *currentStatus; }
void setStatusSink(StatusSink* sink) { currentStatus = sink ? sink : &none; }

}  // namespace tolvane::ui
