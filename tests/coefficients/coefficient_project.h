#pragma once
// The project a coefficient-dialog test works on: the built-in project data, message boxes
// recorded instead of shown, and the program's dialog flags as a freshly started program has
// them, so that a test sees only what its own dialog did.

#include <memory>
#include <string>

#include "data/project_session.h"
#include "data/wind_data_book.h"
#include "ui/services.h"
#include "wind/design_host.h"
#include "workbook/book.h"

namespace tolvane::test {

// It is also the design host of the dialogs a test opens on it (`Fig66Dialog dialog(*p, p)`):
// their messages are recorded here, their flags are the program's state.
struct CoefficientProject : wind::DesignHost {
  std::unique_ptr<workbook::Book> book;
  ui::RecordingMessages messages;

  ui::Services services() const override {
    return {const_cast<ui::RecordingMessages&>(messages), ui::noStatus(),
            ui::cancelledFileDialogs()};
  }
  data::ProjectSession& projectState() override { return data::projectSession(); }

  // `registered`: the book answers to "[WindData]...", as report building needs.
  explicit CoefficientProject(bool registered = false) : book(data::BuildWindDataBook(registered)) {
    auto& state = data::projectSession();
    state.reportOutOfDate = false;
    state.projectModified = false;
    state.chimneyValuesStored = false;
    state.towerValuesStored = false;
    state.freeRoofType = 1;
    state.note5Applies = 0;
  }

  workbook::Book& operator*() { return *book; }
  // The text of the last message shown, "" when none was.
  std::string lastMessage() const {
    return messages.records.empty() ? std::string() : messages.records.back().text;
  }
};

}  // namespace tolvane::test
