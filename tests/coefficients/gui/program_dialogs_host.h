#pragma once
// The project a design-dialog test opens the design-parameters form for: the program's own
// coefficient dialogs, and the report rebuilt when the form says so.

#include <memory>
#include <string>

#include "coefficients/gui/registration.h"
#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/services.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"

namespace tolvane::test {

struct ProgramDialogsHost : wind::DesignHost {
  workbook::Book& wind;
  workbook::Book& report;
  wind::CoefficientDialogs dialogs;

  // The report is rebuilt with the session's messages and state.
  ui::MessageService& messages;
  data::ProjectSession& state;

  ProgramDialogsHost(workbook::Book& w, workbook::Book& r, ui::MessageService& m,
                     data::ProjectSession& s)
      : wind(w), report(r), messages(m), state(s) {
    coefficients::AddCoefficientDialogs(dialogs);
  }
  void rebuildReport() override {
    report::RememberBuild(report::CreateReport(wind, report, {messages, ui::noStatus(), state}),
                          state);
  }
  // The coefficient dialogs' messages are recorded with the session's; the form and the
  // coefficient dialogs work on the session's state.
  ui::Services services() const override {
    return {messages, ui::noStatus(), ui::cancelledFileDialogs()};
  }
  data::ProjectSession& projectState() override { return state; }
  bool showCoefficientDialog(const std::string& name,
                             wind::CoefficientDialogRequest& request) override {
    return dialogs.show(name, request);
  }
};

// A project opened in the design-parameters dialog: its data (registered, so that reports
// build), its report, the state the form works on, message boxes recorded, and the program's
// coefficient dialogs behind "Properties...".
struct DesignSession {
  std::unique_ptr<workbook::Book> wind = data::BuildWindDataBook(true);
  workbook::Book report{"Report", false};
  data::ProjectSession ownState;
  data::ProjectSession& state;
  ui::RecordingMessages messages;
  ProgramDialogsHost host{*wind, report, messages, state};

  // `programState`: the form works on the process-wide state, where the per-interval dialogs
  // mark their coefficients updated, instead of a state of its own.
  explicit DesignSession(bool programState = false)
      : state(programState ? data::projectSession() : ownState) {
    state.windBook = wind.get();
    state.reportBook = &report;
  }
  ~DesignSession() {
    state.windBook = nullptr;
    state.reportBook = nullptr;
  }
  DesignSession(const DesignSession&) = delete;
  DesignSession& operator=(const DesignSession&) = delete;

  // The design-parameters form on the project as it stands now, loaded and reporting here.
  std::unique_ptr<wind::WindPropForm> loadForm() {
    auto form = std::make_unique<wind::WindPropForm>(*wind, host);
    form->Load();
    return form;
  }
};

}  // namespace tolvane::test
