#pragma once
// One showing of a kept design dialog (the design-parameters and simplified-procedure dialogs,
// made at their first opening and kept, hidden, until the program ends). The kept dialog must
// not hold on to the host that opened it: the next showing may come from another project, and
// the one that opened it last may be gone by then. So the opener's host is lent to the dialog's
// form for the showing alone and taken back when the showing ends, however it ends: by a
// return, by an exception, or with the dialog itself gone (deleted with the window it was made
// over), which the guarded pointer sees. Between showings the form holds no host at all and
// asking it for one throws (LentHost), rather than reaching a project that may be gone.

#include <QPointer>

#include "wind/design_host.h"

namespace tolvane::wind {

template <class Dialog>
class HostForShowing {
 public:
  HostForShowing(Dialog& dialog, DesignHost& host) : dialog_(&dialog) {
    dialog.form().lentHost().lend(host);
  }
  ~HostForShowing() {
    if (dialog_) dialog_->form().lentHost().takeBack();
  }
  HostForShowing(const HostForShowing&) = delete;
  HostForShowing& operator=(const HostForShowing&) = delete;

 private:
  QPointer<Dialog> dialog_;
};

}  // namespace tolvane::wind
