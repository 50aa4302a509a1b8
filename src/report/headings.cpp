/*
 * Converts heading dates between three forms: the text typed, the ISO text kept in the project
 * book, and the m/d/yyyy form that is shown. It also moves the six heading texts and the date
 * between the book's named cells and the dialog form. NormaliseHeadingDate is the single parser;
 * ShownHeadingDate, CheckedHeadingDate and StoreHeadingsForm all go through it, so a text it
 * cannot read is kept as typed. Loading turns a numeric cell into a date through serialToDate and
 * re-reads any other content from its displayed text.
 */
#include "report/headings.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include "data/named_cells.h"
#include "workbook/book.h"
#include "workbook/cell_number_format.h"

namespace tolvane::report {

namespace {

// QDate rejects impossible dates such as April 31 or month 13; the empty string returned then
// tells NormaliseHeadingDate there is no date.
std::string iso(int y, int m, int d) {
  const QDate date(y, m, d);
  return date.isValid() ? date.toString("yyyy-MM-dd").toStdString() : std::string();
}

int monthOf(const QString& name) {
  static const char* names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                "jul", "aug", "sep", "oct", "nov", "dec"};
  // Only the first three letters are compared, ignoring case, so "December", "Dec" and "DEC" all
  // give 12.
  const QString n = name.left(3).toLower();
  for (int i = 0; i < 12; ++i)
    if (n == names[i] && name.size() >= 3) return i + 1;
  return 0;
}

// Two-digit years pivot at 50: 49 gives 2049 and 50 gives 1950; longer years are kept as they are.
int fullYear(int y, int digits) { return digits <= 2 ? (y < 50 ? 2000 + y : 1900 + y) : y; }

}  // namespace

std::optional<std::string> NormaliseHeadingDate(const std::string& text) {
  const QString t = QString::fromStdString(text).trimmed();
  QRegularExpressionMatch m;
  std::string out;
  if ((m = QRegularExpression(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)").match(t)).hasMatch()) {
    out = iso(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  } else if ((m = QRegularExpression(R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})$)").match(t))
                 .hasMatch()) {
    // The slash form is read month first: "12/13/26" gives month 12, day 13, year 2026.
    out = iso(fullYear(m.captured(3).toInt(), m.captured(3).size()), m.captured(1).toInt(),
              m.captured(2).toInt());
  } else if ((m = QRegularExpression(R"(^(\d{1,2})[ -]([A-Za-z]{3,9})[ -](\d{2}|\d{4})$)").match(t))
                 .hasMatch()) {
    const int month = monthOf(m.captured(2));
    if (month)
      out =
          iso(fullYear(m.captured(3).toInt(), m.captured(3).size()), month, m.captured(1).toInt());
  } else if ((m = QRegularExpression(R"(^([A-Za-z]{3,9})\.? (\d{1,2}),? (\d{4})$)").match(t))
                 .hasMatch()) {
    const int month = monthOf(m.captured(1));
    if (month) out = iso(m.captured(3).toInt(), month, m.captured(2).toInt());
  }
  // out stays empty when no pattern matches, when the month name is unknown, or when iso rejects
  // the date.
  if (out.empty()) return std::nullopt;
  return out;
}

std::string TodayIso() { return QDate::currentDate().toString("yyyy-MM-dd").toStdString(); }

std::string ShownHeadingDate(const std::string& text) {
  const auto d = NormaliseHeadingDate(text);
  if (!d) return text;
  // m/d/yyyy: no leading zeros, four-digit year.
  return QDate::fromString(QString::fromStdString(*d), "yyyy-MM-dd")
      .toString("M/d/yyyy")
      .toStdString();
}

std::string CheckedHeadingDate(const std::string& text) {
  const auto d = NormaliseHeadingDate(text);
  // For example, "13 Dec 2026" becomes "12/13/2026", while "soon" becomes today's date in m/d/yyyy
  // form.
  return ShownHeadingDate(d ? *d : TodayIso());
}

HeadingsForm LoadHeadingsForm(workbook::Book& wind, ui::MessageService& messages) {
  HeadingsForm f;
  for (std::size_t i = 0; i < kHeadingNames.size(); ++i)
    f.texts[i] = data::GetNamedText(wind, kHeadingNames[i], messages);
  int sheet = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(wind, kHeadingDateName, sheet, row, col)) {
    const workbook::Value v = wind.value(sheet, row, col);
    if (v.isNumber()) {
      // A date serial (the built-in book holds =NOW()).
      int y = 0, mo = 0, d = 0;
      workbook::serialToDate(v.asNumber(), y, mo, d);
      f.date = ShownHeadingDate(iso(y, mo, d));
    } else {
      f.date = ShownHeadingDate(wind.shownText(sheet, row, col));
    }
  } else {
    f.date = ShownHeadingDate(data::GetNamedText(wind, kHeadingDateName, messages));
  }
  return f;
}

void StoreHeadingsForm(const HeadingsForm& form, workbook::Book& wind,
                       ui::MessageService& messages) {
  for (std::size_t i = 0; i < kHeadingNames.size(); ++i)
    data::SetNamedText(wind, kHeadingNames[i], form.texts[i], messages);
  auto d = NormaliseHeadingDate(form.date);
  // A text that is no date is stored as typed rather than cleared.
  data::SetNamedText(wind, kHeadingDateName, d ? *d : form.date, messages);
}

}  // namespace tolvane::report
