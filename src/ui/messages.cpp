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
NoStatus none;

}  // namespace

MessageService& silentMessages() { return silent; }
StatusSink& noStatus() { return none; }

Answer RecordingMessages::show(const std::string& text, const std::string& title, Icon icon,
                               Buttons buttons) {
  records.push_back({text, title, icon, buttons});
  if (answers.empty()) return firstButton(buttons);
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

}  // namespace tolvane::ui
