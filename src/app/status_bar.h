#pragma once
// The five status panels: a hint, then wind speed, importance factor, exposure and height of
// the project, read from the project data without messages.

#include <array>
#include <string>

namespace tolvane::workbook {
class Book;
}

namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::ui {
class StatusSink;
}

namespace tolvane::app {

// The panel texts for the project data `wind` (panel 1 first).
std::array<std::string, 5> StatusBarTexts(const workbook::Book& wind);
// Writes the panels for the state's project data book (panel 1 only without one).
void UpdateStatusBar(const data::ProjectSession& state, ui::StatusSink& status);

}  // namespace tolvane::app
