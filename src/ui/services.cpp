#include "ui/services.h"

namespace tolvane::ui {

Services::Services()
    : messages_(&silentMessages()), status_(&noStatus()), fileDialogs_(&cancelledFileDialogs()) {}

Services::Services(MessageService& messages, StatusSink& status, FileDialogService& fileDialogs)
    : messages_(&messages), status_(&status), fileDialogs_(&fileDialogs) {}

void Services::setMessages(MessageService* messages) {
  messages_ = messages ? messages : &silentMessages();
}

void Services::setStatus(StatusSink* status) { status_ = status ? status : &noStatus(); }

void Services::setFileDialogs(FileDialogService* fileDialogs) {
  fileDialogs_ = fileDialogs ? fileDialogs : &cancelledFileDialogs();
}

Services InstalledServices() { return {messages(), status(), fileDialogs()}; }

}  // namespace tolvane::ui
