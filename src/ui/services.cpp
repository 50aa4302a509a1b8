#include "ui/services.h"

namespace tolvane::ui {

Services::Services()
    : messages_(&silentMessages()), status_(&noStatus()), fileDialogs_(&cancelledFileDialogs()) {}

Services::Services(MessageService& messages, StatusSink& status, FileDialogService& fileDialogs)
    : messages_(&messages), status_(&status), fileDialogs_(&fileDialogs) {}

void Services::setStatus(StatusSink* status) { status_ = status ? status : &noStatus(); }

}  // namespace tolvane::ui
