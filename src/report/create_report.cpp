#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "geometry/project_geometry.h"
#include "report/dispatch.h"
#include "report/input_check.h"
#include "report/report.h"
#include "report/templates.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/cell_number_format.h"

namespace tolvane::report {

using workbook::Book;

namespace {

IntervalTable ProjectIntervals(const Book& wind, const ReportContext& context) {
  return {geometry::GetHeightIntervalsText(wind, context.messages),
          geometry::CountHeightIntervals(wind, context.messages)};
}

std::string ProjectAreas(const Book& wind, const ReportContext& context) {
  const bool ignore = context.state.geometry.ignoreAreas;
  if (!ignore && context.result) context.result->outlineNote = geometry::OutlineMismatchNote(wind);
  return geometry::CalculateProjectedAreas(wind, ignore, context.messages, context.status);
}

std::string ProjectAreaSource(const Book& wind, const ReportContext& context) {
  if (context.state.geometry.ignoreAreas)
    return "Areas: 1.00 sq ft per interval (the area calculation is switched off)";
  return geometry::ProjectedAreaSource(wind);
}

}  // namespace

ReportServices& reportServices() {
  static ReportServices services = [] {
    ReportServices s;
    s.intervals = ProjectIntervals;
    s.projectedAreas = ProjectAreas;
    s.areaSource = ProjectAreaSource;
    return s;
  }();
  return services;
}

// The project data is read as the named-cell accessors every dialog uses read it, without
// moving its selection: a name that cannot be read shows their message and reads as 0 (or "").
short NamedInteger(const Book& wind, const std::string& name, ui::MessageService& messages) {
  return data::ReadNamedInteger(wind, name, messages);
}

float NamedSingle(const Book& wind, const std::string& name, ui::MessageService& messages) {
  return data::ReadNamedSingle(wind, name, messages);
}

std::string NamedText(const Book& wind, const std::string& name, ui::MessageService& messages) {
  return data::ReadNamedText(wind, name, messages);
}

namespace {

std::vector<std::string> IntervalValues(const std::string& text) {
  // Semicolons and colons separate values too; blanks, commas, TABs and line breaks always do.
  return data::TokenizeToCollection(data::FormatTokenList(text, 0));
}

std::string Values(int count) {
  return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

void WarnIntervalListLengths(const std::vector<NamedIntervalList>& lists, int n,
                             ui::MessageService& messages) {
  std::vector<std::pair<std::string, int>> off;  // what, how many values
  for (const NamedIntervalList& list : lists) {
    const int had = static_cast<int>(IntervalValues(list.text).size());
    if (had != n && !list.what.empty()) off.emplace_back(list.what, had);
  }
  if (off.empty()) return;
  std::string text;
  bool shorter = false, longer = false, same = true;
  for (const auto& [what, had] : off) {
    (had < n ? shorter : longer) = true;
    same = same && had == off.front().second;
  }
  if (off.size() == 1) {
    text = "The list of " + off[0].first + " holds " + Values(off[0].second);
  } else if (same) {
    text = "The lists of ";
    for (std::size_t i = 0; i < off.size(); ++i)
      text += (i == 0 ? "" : i + 1 == off.size() ? " and " : ", ") + off[i].first;
    text += " hold " + Values(off[0].second) + " each";
  } else {
    for (std::size_t i = 0; i < off.size(); ++i)
      text += (i == 0                ? "The list of "
               : i + 1 == off.size() ? " and the list of "
                                     : ", the list of ") +
              off[i].first + " holds " + Values(off[i].second);
  }
  text += " for " + std::to_string(n) + " height intervals";
  if (shorter)
    text += off.size() == 1
                ? "; its last value is used for the remaining intervals"
                : "; the last value of a shorter list is used for the remaining intervals";
  if (longer) text += "; the values beyond the last interval are not used";
  messages.show(text + ".", "Warning", ui::Icon::Exclamation, ui::Buttons::Ok);
}

std::vector<std::string> IntervalList(const std::string& text, int n, const std::string& what,
                                      ui::MessageService& messages) {
  std::vector<std::string> values = IntervalValues(text);
  WarnIntervalListLengths({{text, what}}, n, messages);
  if (values.empty()) values.push_back("0");
  while (static_cast<int>(values.size()) < n) values.push_back(values.back());
  values.resize(static_cast<size_t>(std::max(n, 0)));
  return values;
}

namespace {

// Messages of a reading held back until the caller knows whether they are worth showing.
class DeferredErrors : public data::ErrorSink {
 public:
  void error(const std::string& text, const std::string& title) override {
    held_.push_back({text, title, true});
  }
  void warning(const std::string& text, const std::string& title) override {
    held_.push_back({text, title, false});
  }
  void replay(data::ErrorSink& to) const {
    for (const auto& m : held_)
      m.critical ? to.error(m.text, m.title) : to.warning(m.text, m.title);
  }

 private:
  struct Held {
    std::string text, title;
    bool critical;
  };
  std::vector<Held> held_;
};

// The program's error message: "Tolvane error : ", line feed and carriage return, the cause.
void ShowErrorText(const std::string& text, ui::MessageService& messages) {
  messages.show("Tolvane error : \n\r" + text, "Error", ui::Icon::Critical, ui::Buttons::Ok);
}

}  // namespace

void ShowWorkbookError(int code, const Book&, ui::MessageService& messages) {
  if (code == 0 || code == 23) return;
  ShowErrorText(workbook::ErrorText(code), messages);
}

namespace {

// Advance of a shown number in points, from the widths of the report font's glyphs (the
// sans-serif widths every metric-compatible Arial shares, in 1/1000 em); other characters take
// a wide letter's width.
double NumberTextPoints(std::string_view text, const workbook::Font& font) {
  // Widths by byte, for regular and bold: continuation bytes of one UTF-8 character add nothing.
  static const auto kWidths = [] {
    std::array<std::array<std::uint16_t, 256>, 2> w{};
    for (int bold = 0; bold < 2; ++bold)
      for (int ch = 0; ch < 256; ++ch) {
        std::uint16_t em = bold ? 778 : 722;
        if (ch >= 0x80 && ch < 0xC0)
          em = 0;
        else if (ch >= '0' && ch <= '9')
          em = 556;
        else if (ch == '.' || ch == ',' || ch == ' ' || ch == 'f' || ch == 't')
          em = 278;
        else if (ch == '-' || ch == '(' || ch == ')')
          em = 333;
        w[bold][ch] = em;
      }
    return w;
  }();
  const auto& widths = kWidths[font.bold ? 1 : 0];
  unsigned em = 0;
  for (const unsigned char ch : text) em += widths[ch];
  return em / 1000.0 * font.size;
}

// Widens every column whose numbers would not fit it: the cell painter sets a number that
// does not fit in a smaller size or lets it run over the neighbouring column, so each column
// is made as wide as the largest value it shows (with room for hinted glyphs). Under a fixed
// pattern the longest text of a column's numbers of one style is that of its largest or its
// smallest number (workbook::shownLengthGrowsWithMagnitude), so only those are formatted here;
// the others are formatted when first shown.
void WidenColumnsForNumbers(Book& report, int sheet) {
  const int rows = report.lastUsedRow(sheet), cols = report.lastUsedCol(sheet);
  struct Extremes {
    const workbook::Style* style;
    double low, high;
  };
  std::vector<Extremes> extremes;
  std::string shown;
  for (int c = 1; c <= cols; ++c) {
    // A column of n characters is 7 n + 5 pixels at 96 dpi, as the page renderer lays it out.
    const double chars = report.columnWidth(sheet, c);
    if (chars <= 0) continue;
    const double have = (7.0 * chars + 5.0) * 0.75;
    double need = 0;
    extremes.clear();
    const workbook::Style* fixed = nullptr;  // the last style found to have a fixed pattern
    for (int r = 1; r <= rows; ++r) {
      double x = 0;
      const workbook::Style* style = nullptr;
      if (!report.numberAt(sheet, r, c, x, style)) continue;
      if (style != fixed) {
        if (!workbook::shownLengthGrowsWithMagnitude(style->numberFormat)) {
          shown.clear();
          report.appendShownNumber(sheet, r, c, shown);
          need = std::max(need, NumberTextPoints(shown, style->font));
          continue;
        }
        fixed = style;
      }
      auto e = std::find_if(extremes.begin(), extremes.end(),
                            [style](const Extremes& k) { return k.style == style; });
      if (e == extremes.end())
        extremes.push_back({style, x, x});
      else
        e->low = std::min(e->low, x), e->high = std::max(e->high, x);
    }
    for (const Extremes& e : extremes)
      for (const double x : {e.low, e.high}) {
        shown = workbook::formatValue(workbook::Value(x), e.style->numberFormat);
        need = std::max(need, NumberTextPoints(shown, e.style->font));
      }
    // The painter's padding of 1.5 points on each side, and 8 % for glyphs hinted wider.
    need = need * 1.08 + 3.0 + 1.0;
    // A number wider than the widest column keeps the column at its limit; the painter then
    // shows it as #s, as spreadsheets do.
    if (need > have)
      report.setColumnWidth(sheet, c, c,
                            std::min(Book::kMaxColumnWidth, std::ceil((need / 0.75 - 5.0) / 7.0)));
  }
}

}  // namespace

void FinishReportBook(Book& report, const Book& wind, ui::MessageService& messages) {
  const bool noFeature = NamedInteger(wind, data::cells::kHillType, messages) == 4;
  // Pressures in ksf keep four decimals: 17.43 psf would otherwise read 0.02 ksf.
  const bool ksf = NamedInteger(wind, data::cells::kPressureUnit, messages) == 1;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    if (ksf) {
      const int rows = report.lastUsedRow(s), cols = report.lastUsedCol(s);
      for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
          if (report.numberFormat(s, r, c) == kPressureFormat)
            report.setNumberFormat(s, r, c, r, c, kKsfPressureFormat);
    }
    WidenColumnsForNumbers(report, s);
    report.setCurrentSheet(s);
    auto& ps = report.pageSetup(s);
    ps.printArea.clear();
    report.setSelection(s, 1, 1, 1, 1);
    report.setTopLeftVisible(s, 1, 1);
    report.setActiveCell(s, 1, 1);
    if (s == 2 && noFeature) {
      for (int r = 1; r <= 50; ++r) {
        const workbook::Value v = report.value(s, r, 4);
        if (v.isText() && v.asText() == "Topography") {
          report.setRowsHidden(s, r + 1, r + 10, true);
          break;
        }
      }
    }
  }
  report.setCurrentSheet(1);
}

namespace {

BuildEnd BuildAndFinish(Book& wind, Book& report, const ReportContext& context,
                        BuildResult& result) {
  auto& messages = context.messages;
  auto& status = context.status;
  // The one reading of the design parameters; what it cannot read is said after the check,
  // which names a design input holding no usable code more plainly, and only for the inputs the
  // choice consulted.
  DeferredErrors readErrors;
  const data::DesignParameters choice = data::ReadDesignParameters(wind, readErrors);
  result.freeRoofType = choice.freeRoofType;
  result.note5 = choice.note5Applies;
  status.setPanelText(1, "Creating report...");
  const Dispatch d = ChooseTemplate(choice);
  // Inputs no dialog would accept build no report that looks right: those the choice was made
  // from, and those the chosen report reads.
  if (const auto problems = InputsOutOfRange(wind, choice, d); !problems.empty()) {
    report.clear();
    messages.show(InputsOutOfRangeMessage(problems), "Warning", ui::Icon::Exclamation,
                  ui::Buttons::Ok);
    status.setPanelText(1, " Press F1 for Help");
    return BuildEnd::Refused;
  }
  // The check has passed every design input the choice consulted; what is left to say is a
  // consulted name the project data lack. The other design inputs choose nothing here.
  const bool lacksName = std::any_of(d.read.begin(), d.read.end(), [&](const char* name) {
    int sheet = 0, row = 0, col = 0;
    return !data::ResolveNamedCell(wind, name, sheet, row, col);
  });
  if (lacksName) readErrors.replay(messages);

  switch (d.outcome) {
    case Dispatch::Outcome::Template:
      try {
        RunBuilder(*d.entry, wind, report, context);
      } catch (const workbook::WorkbookError& e) {
        report.clear();
        ShowWorkbookError(e.code(), report, messages);
      } catch (const std::exception& e) {
        // Whatever else stops a build (an outline that cannot be read, memory) leaves no
        // half-built report behind and reaches the user, not the event loop.
        report.clear();
        ShowErrorText(e.what(), messages);
      }
      break;
    case Dispatch::Outcome::RatioOutOfRange:
      // A stale report is never shown as current: the report is cleared before the message.
      report.clear();
      messages.show(d.message, "Error", d.icon, ui::Buttons::Ok);
      status.setPanelText(1, "");
      return BuildEnd::RatioOutOfRange;
    case Dispatch::Outcome::InvalidRoofType:
      report.clear();
      messages.show(d.message, "Tolvane", ui::Icon::None, ui::Buttons::Ok);
      break;
    case Dispatch::Outcome::NoTemplate:
      report.clear();
      messages.show(kNoTemplateMessage, "Error", ui::Icon::Exclamation, ui::Buttons::Ok);
      break;
  }

  // Finishing steps.
  try {
    report.setIteration(true, 100, 0.001);
  } catch (const workbook::WorkbookError& e) {
    ShowWorkbookError(e.code(), report, messages);
  }
  for (int s = 1; s <= report.sheetCount(); ++s) {
    auto& ps = report.pageSetup(s);
    ps.gridLines = false;
    ps.header.clear();
    ps.footer = "&A";
  }
  status.setPanelText(1, "Refreshing report...");
  // One full recalculation evaluates every formula, links included. One that fails ends in
  // CreateReport's message, with no half-calculated report left behind.
  report.recalc();
  status.setPanelText(
      1, result.outlineNote.empty() ? std::string(" Press F1 for Help") : result.outlineNote);
  FinishReportBook(report, wind, messages);
  return BuildEnd::Finished;
}

}  // namespace

BuildResult CreateReport(Book& wind, Book& report, const ReportContext& context) {
  BuildResult result;
  ReportContext run = context;
  run.result = &result;
  try {
    result.end = BuildAndFinish(wind, report, run, result);
  } catch (const std::exception& e) {
    // Whatever stops the finishing steps leaves no half-finished report behind and reaches the
    // user, not the event loop; the project data are as they were.
    report.clear();
    ShowErrorText(std::string("The report could not be built: ") + e.what(), context.messages);
    context.status.setPanelText(1, " Press F1 for Help");
    result.end = BuildEnd::Refused;
  }
  return result;
}

void RememberBuild(const BuildResult& result, data::ProjectSession& state) {
  state.freeRoofType = result.freeRoofType;
  state.note5Applies = result.note5;
  state.outlineNote = result.outlineNote;
}

}  // namespace tolvane::report
