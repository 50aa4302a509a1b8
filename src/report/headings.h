#pragma once
// The Page Headings dialog's form model: the seven heading cells of the project data book.
// The date is kept in the project as an ISO text (2026-12-13), so the file reads the same on
// every machine whatever its date settings; it is shown in one format everywhere, the heading's
// own m/d/yyyy (12/13/2026): in the dialog, on every report page, on paper.

#include <array>
#include <optional>
#include <string>
#include "ui/messages.h"

namespace tolvane::workbook {
class Book;
}

namespace tolvane::report {

// Defined names of the six text boxes, in the dialog's order, and of the date.
inline constexpr std::array<const char*, 6> kHeadingNames = {"Company", "Project", "Location",
                                                             "Subject", "FileNo",  "Engineer"};
inline constexpr const char* kHeadingDateName = "Date";

// The number format of the report heading's date cell, the one format a date is shown in.
inline constexpr const char* kHeadingDateFormat = "m/d/yyyy";

struct HeadingsForm {
  std::array<std::string, 6> texts;  // Text1(0..5)
  std::string date;                  // Text2, as shown: 12/13/2026
};

// The date a typed text stands for, as ISO text: "2026-12-13", "12/13/2026", "12/13/26",
// "13 Dec 2026", "Dec 13, 2026", "13-Dec-26" are read; nothing for a text that is no date
// (a thirteenth month, a 31st of April, words).
std::optional<std::string> NormaliseHeadingDate(const std::string& text);
// Today as ISO text.
std::string TodayIso();
// A date as it is shown (12/13/2026) from any text NormaliseHeadingDate reads; any other text
// unchanged.
std::string ShownHeadingDate(const std::string& text);
// What the date box holds after it loses the focus: the date as shown, or today's date when
// the text is no date.
std::string CheckedHeadingDate(const std::string& text);

HeadingsForm LoadHeadingsForm(workbook::Book& wind, ui::MessageService& messages);
// Writes the seven cells (Company, Project, Location, Subject, FileNo, Engineer, Date, in that
// order); the date in ISO form when it is one.
void StoreHeadingsForm(const HeadingsForm& form, workbook::Book& wind,
                       ui::MessageService& messages);

}  // namespace tolvane::report
