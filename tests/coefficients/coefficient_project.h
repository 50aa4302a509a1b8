#pragma once
// The project a coefficient-dialog test works on: the built-in project data, message boxes
// recorded instead of shown, and the program's dialog flags as a freshly started program has
// them, so that a test sees only what its own dialog did.

#include <memory>
#include <string>

#include "data/app_state.h"
#include "data/wind_data_book.h"
#include "ui/messages.h"
#include "workbook/book.h"

namespace tolvane::test {

struct CoefficientProject {
  std::unique_ptr<workbook::Book> book;
  ui::ScopedRecordingMessages messages;

  // `registered`: the book answers to "[WindData]...", as report building needs.
  explicit CoefficientProject(bool registered = false) : book(data::BuildWindDataBook(registered)) {
    auto& state = data::appState();
    state.ReportOutOfDate = false;
    state.ProjectModified = false;
    state.Table4CoefUpdated = 0;
    state.Table6CoefUpdated = 0;
    state.FreeRoofType = 1;
    state.Note5Flag = 0;
  }

  workbook::Book& operator*() { return *book; }
  // The text of the last message shown, "" when none was.
  std::string lastMessage() const {
    return messages.records.empty() ? std::string() : messages.records.back().text;
  }
};

}  // namespace tolvane::test
