// Report pages as the user reads them: every report type of File > New, built on the built-in
// project data, is drawn with the report font: no label may be cut off by a filled cell beside
// it (a text runs on only into neighbours that show nothing), every heading of a column of
// numbers stands over its values, and every number fits its own cell (the painter would set it
// smaller or run it over the next column). And on paper: every template of the catalogue
// printed to PDF shows every text of its pages whole.

#include "app/new_project.h"
#include "data/design_parameters.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "gui_app.h"
#include "printed_texts.h"
#include "report/catalogue.h"
#include "report/dispatch.h"
#include "report/page_setup.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/view/cell_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tolvane::test {
namespace {

using workbook::Book;
using workbook::HAlign;
using workbook::ValueType;

QFont reportFont(const workbook::Style& style) {
  QFont font(QString::fromStdString(style.font.name));
  font.setPointSizeF(style.font.size);
  font.setBold(style.font.bold);
  font.setItalic(style.font.italic);
  return font;
}

// Advance of a cell's shown text in points (the metrics are in pixels at 96 dpi).
double textPoints(const Book& b, int sheet, int row, int col) {
  return QFontMetricsF(reportFont(b.style(sheet, row, col)))
             .horizontalAdvance(QString::fromStdString(b.shownText(sheet, row, col))) *
         0.75;
}

// The cell's width on paper in points, as the page renderer lays it out.
double widthPoints(const Book& b, int sheet, int col) {
  return workbook::view::columnWidthPoints(b.columnWidth(sheet, col));
}

// Whether a text runs on over the cell: it is empty or shows nothing (a formula giving "").
bool runsOver(const Book& b, int sheet, int row, int col) {
  const ValueType t = b.cellType(sheet, row, col);
  return t == ValueType::Empty || (t == ValueType::Text && b.shownText(sheet, row, col).empty());
}

// Left-aligned texts of the sheet that do not fit their cell and the empty cells after it
// before a filled cell stops them: "Page 3!B12 'Building Surface' stopped by '1'".
std::vector<std::string> cutLabels(const Book& b, int sheet) {
  std::vector<std::string> cut;
  const int lastCol = b.lastUsedCol(sheet);
  for (int r = 1; r <= b.lastUsedRow(sheet); ++r) {
    if (b.rowHidden(sheet, r)) continue;
    for (int c = 1; c < lastCol; ++c) {
      if (b.cellType(sheet, r, c) != ValueType::Text) continue;
      const QString text = QString::fromStdString(b.shownText(sheet, r, c));
      const auto& style = b.style(sheet, r, c);
      if (text.trimmed().isEmpty() || style.hAlign == HAlign::Right ||
          style.hAlign == HAlign::Center)
        continue;
      // Text advance in points (the metrics are in pixels at 96 dpi) and the painter's
      // padding of 1.5 points on each side.
      const double need = QFontMetricsF(reportFont(style)).horizontalAdvance(text) * 0.75 + 3.0;
      double room = widthPoints(b, sheet, c);
      int next = c + 1;
      while (room < need && next <= lastCol && runsOver(b, sheet, r, next))
        room += widthPoints(b, sheet, next++);
      if (room < need && next <= lastCol)
        cut.push_back(b.sheetName(sheet) + "!R" + std::to_string(r) + "C" + std::to_string(c) +
                      " '" + text.toStdString() + "' stopped by '" + b.shownText(sheet, r, next) +
                      "'");
    }
  }
  return cut;
}

// Each test starts and ends with the state of a fresh program, its messages recorded.
class ReportLayout : public ::testing::Test {
 protected:
  ReportLayout() {
    guiApp();
    data::projectSession() = data::ProjectSession{};
  }
  ~ReportLayout() override { data::projectSession() = data::ProjectSession{}; }

  ui::RecordingMessages messages;
};

// Builds the report of every type of File > New on the built-in project data and hands it to
// `check` with the type's name.
template <class Check>
void forEveryReportType(ui::MessageService& messages, Check check) {
  for (int type = 0; type < app::kReportTypeCount; ++type) {
    auto wind = data::BuildWindDataBook(true);
    app::WriteReportPreset(*wind, type, messages);
    Book report("Report", false);
    report::CreateReport(*wind, report, {messages, ui::noStatus(), data::projectSession()});
    check(std::string(app::ReportPresets()[static_cast<std::size_t>(type)].type), report);
  }
  // The simplified procedure's two reports (MWFRS and components and cladding), which its own
  // dialog chooses rather than File > New.
  for (int system : {0, 1}) {
    auto wind = data::BuildWindDataBook(true);
    data::SetNamedInteger(*wind, "System", static_cast<std::int16_t>(system), messages);
    data::SetNamedSingle(*wind, "Height", 30, messages);
    data::SetNamedInteger(*wind, "B124", 1, messages);
    Book report("Report", false);
    report::CreateReport(*wind, report, {messages, ui::noStatus(), data::projectSession()});
    check(system == 0 ? "Simplified MWFRS" : "Simplified cladding", report);
  }
}

// The same at a tall building (300 ft in 10 ft intervals) where the report type takes one: the
// long columns and the large numbers of a tall building must fit too.
template <class Check>
void forEveryReportTypeTall(ui::MessageService& messages, Check check) {
  for (int type = 0; type < app::kReportTypeCount; ++type) {
    auto wind = data::BuildWindDataBook(true);
    app::WriteReportPreset(*wind, type, messages);
    data::SetNamedSingle(*wind, "Height", 300, messages);
    data::SetNamedInteger(*wind, "Interval", 2, messages);
    Book report("Report", false);
    ui::RecordingMessages quiet;  // a type for low buildings refuses 300 ft: no report
    report::CreateReport(*wind, report, {quiet, ui::noStatus(), data::projectSession()});
    if (report.sheetCount() < 1 || report.lastUsedRow(1) < 1) continue;
    check(std::string(app::ReportPresets()[static_cast<std::size_t>(type)].type) + " at 300 ft",
          report);
  }
}

// Where each text of a row is drawn, in points from the row's left, as the painter lays it out:
// a text wider than its cell runs on into empty neighbours on the side it is aligned away from
// and is cut where it finds none. Two texts closer than `kLeastGap` read as one ("q = qz qi+ =
// qh"); a cut text loses its end.
constexpr double kLeastGap = 4.0;  // points: more than a blank of the report font

struct Drawn {
  int col;
  double left, right;
  std::string text;
  bool cut;
};

std::vector<Drawn> drawnTexts(const Book& b, int sheet, int row) {
  std::vector<Drawn> out;
  const int lastCol = b.lastUsedCol(sheet);
  std::vector<double> x(static_cast<std::size_t>(lastCol) + 2, 0.0);
  for (int c = 1; c <= lastCol; ++c)
    x[static_cast<std::size_t>(c) + 1] = x[static_cast<std::size_t>(c)] + widthPoints(b, sheet, c);
  auto X = [&](int c) { return x[static_cast<std::size_t>(c)]; };
  auto empty = [&](int c) { return runsOver(b, sheet, row, c); };
  const double pad = 1.5;
  for (int c = 1; c <= lastCol; ++c) {
    const ValueType type = b.cellType(sheet, row, c);
    if (type == ValueType::Empty || widthPoints(b, sheet, c) <= 0) continue;
    const std::string shown = b.shownText(sheet, row, c);
    if (QString::fromStdString(shown).trimmed().isEmpty()) continue;
    HAlign h = b.style(sheet, row, c).hAlign;
    if (h != HAlign::Left && h != HAlign::Right && h != HAlign::Center)
      h = type == ValueType::Number ? HAlign::Right : HAlign::Left;
    const double t = textPoints(b, sheet, row, c), need = t + 2 * pad;
    double left = X(c), right = X(c + 1);
    if (need > right - left && type == ValueType::Text) {
      int c1 = c, c2 = c;
      if (h != HAlign::Right)
        while (c2 < lastCol && right - left < need && empty(c2 + 1)) right = X(++c2 + 1);
      if (c2 == lastCol && right - left < need) right = left + need;  // into the margin
      if (h != HAlign::Left)
        while (c1 > 1 && right - left < need && empty(c1 - 1)) left = X(--c1);
      if (right - left < need && h != HAlign::Left) {
        left = X(c);
        right = X(c + 1);
        c2 = c;
        while (c2 < lastCol && right - left < need && empty(c2 + 1)) right = X(++c2 + 1);
        h = HAlign::Left;
      }
    }
    if (type == ValueType::Number && need > right - left) continue;  // set smaller: its own test
    Drawn d{c, 0, 0, shown, need > right - left + 0.01};
    if (h == HAlign::Left) d.left = left + pad;
    if (h == HAlign::Right) d.left = right - pad - t;
    if (h == HAlign::Center) d.left = (left + right - t) / 2;
    d.left = std::max(d.left, left + pad);
    d.right = std::min(d.left + t, right - pad);
    out.push_back(d);
  }
  return out;
}

// Texts of the sheet that are cut or stand so close to the next one that they read as one.
std::vector<std::string> collisions(const Book& b, int sheet) {
  std::vector<std::string> found;
  for (int r = 1; r <= b.lastUsedRow(sheet); ++r) {
    if (b.rowHidden(sheet, r)) continue;
    const std::vector<Drawn> texts = drawnTexts(b, sheet, r);
    const std::string at = b.sheetName(sheet) + "!R" + std::to_string(r);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].cut)
        found.push_back(at + "C" + std::to_string(texts[i].col) + " '" + texts[i].text + "' cut");
      // A number followed by its unit ("10.00 (psf)") reads as it should.
      const bool unit = b.cellType(sheet, r, texts[i].col) == ValueType::Number &&
                        i + 1 < texts.size() && texts[i + 1].text.front() == '(' &&
                        texts[i + 1].text.back() == ')';
      if (i + 1 < texts.size() && !unit && texts[i + 1].left - texts[i].right < kLeastGap)
        found.push_back(at + " '" + texts[i].text + "' against '" + texts[i + 1].text + "'");
    }
  }
  return found;
}

TEST_F(ReportLayout, NoTextOfAnyReportTypeIsCutOrRunsIntoTheNext) {
  auto check = [](const std::string& type, const Book& report) {
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (const auto& c : collisions(report, s)) ADD_FAILURE() << type << ": " << c;
  };
  forEveryReportType(messages, check);
  forEveryReportTypeTall(messages, check);
}

TEST_F(ReportLayout, NoLabelOfAnyReportTypeIsCutByTheCellBesideIt) {
  forEveryReportType(messages, [](const std::string& type, const Book& report) {
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (const auto& label : cutLabels(report, s)) ADD_FAILURE() << type << ": " << label;
  });
}

// Where the text of a cell that fits it is drawn: [left, right] in points from the cell's left.
struct Extent {
  double left, right;
};
Extent drawnExtent(const Book& b, int sheet, int row, int col) {
  const double w = widthPoints(b, sheet, col), pad = 1.5, t = textPoints(b, sheet, row, col);
  HAlign h = b.style(sheet, row, col).hAlign;
  if (h == HAlign::General)
    h = b.cellType(sheet, row, col) == ValueType::Number ? HAlign::Right : HAlign::Left;
  if (h == HAlign::Right) return {w - pad - t, w - pad};
  if (h == HAlign::Center) return {(w - t) / 2, (w + t) / 2};
  return {pad, pad + t};
}

// Headings of number columns that stand beside their values: a bold text in a row of bold
// texts whose column holds a number within three rows below (past units and empty cells) must
// be drawn over some part of that number.
std::vector<std::string> headingsOffTheirValues(const Book& b, int sheet) {
  std::vector<std::string> off;
  const int lastRow = b.lastUsedRow(sheet), lastCol = b.lastUsedCol(sheet);
  auto boldText = [&](int r, int c) {
    return b.cellType(sheet, r, c) == ValueType::Text && b.style(sheet, r, c).font.bold &&
           !b.shownText(sheet, r, c).empty();
  };
  for (int r = 1; r <= lastRow; ++r) {
    if (b.rowHidden(sheet, r)) continue;
    int bold = 0;
    for (int c = 1; c <= lastCol; ++c) bold += boldText(r, c) ? 1 : 0;
    if (bold < 2) continue;
    for (int c = 1; c <= lastCol; ++c) {
      if (!boldText(r, c) || widthPoints(b, sheet, c) <= 0) continue;
      for (int below = r + 1; below <= std::min(r + 3, lastRow); ++below) {
        const ValueType t = b.cellType(sheet, below, c);
        if (t == ValueType::Number) {
          const Extent head = drawnExtent(b, sheet, r, c), value = drawnExtent(b, sheet, below, c);
          if (head.right <= value.left || head.left >= value.right)
            off.push_back(b.sheetName(sheet) + "!R" + std::to_string(r) + "C" + std::to_string(c) +
                          " '" + b.shownText(sheet, r, c) + "' beside '" +
                          b.shownText(sheet, below, c) + "'");
          break;
        }
        if (t != ValueType::Empty && (boldText(below, c) || t != ValueType::Text)) break;
      }
    }
  }
  return off;
}

TEST_F(ReportLayout, HeadingsOfNumberColumnsStandOverTheirValuesInEveryReportType) {
  auto check = [](const std::string& type, const Book& report) {
    for (int s = 1; s <= report.sheetCount(); ++s)
      for (const auto& heading : headingsOffTheirValues(report, s))
        ADD_FAILURE() << type << ": " << heading;
  };
  forEveryReportType(messages, check);
  forEveryReportTypeTall(messages, check);
}

// Numbers of the sheet wider than their own cell (with the painter's padding).
std::vector<std::string> numbersPastTheirCell(const Book& b, int sheet) {
  std::vector<std::string> wide;
  for (int c = 1; c <= b.lastUsedCol(sheet); ++c) {
    const double room = widthPoints(b, sheet, c) - 3.0;
    if (room <= -3.0) continue;
    for (int r = 1; r <= b.lastUsedRow(sheet); ++r) {
      if (b.rowHidden(sheet, r) || b.cellType(sheet, r, c) != ValueType::Number) continue;
      if (textPoints(b, sheet, r, c) > room)
        wide.push_back(b.sheetName(sheet) + "!R" + std::to_string(r) + "C" + std::to_string(c) +
                       " '" + b.shownText(sheet, r, c) + "'");
    }
  }
  return wide;
}

TEST_F(ReportLayout, EveryNumberFitsItsColumnInEveryReportTypeAndATallReportInPounds) {
  // Checks the report and returns its longest shown number.
  auto check = [](const Book& report, const std::string& what) {
    std::string longest;
    for (int s = 1; s <= report.sheetCount(); ++s) {
      for (const auto& number : numbersPastTheirCell(report, s))
        ADD_FAILURE() << what << ": " << number;
      for (int r = 1; r <= report.lastUsedRow(s); ++r)
        for (int c = 1; c <= report.lastUsedCol(s); ++c)
          if (report.cellType(s, r, c) == ValueType::Number &&
              report.shownText(s, r, c).size() > longest.size())
            longest = report.shownText(s, r, c);
    }
    return longest;
  };
  forEveryReportType(messages,
                     [&](const std::string& type, const Book& report) { check(report, type); });
  // Fig. 6-6, 2,000 ft divided every foot, a 50 ft wide outline, forces in lb and lb-ft: the
  // moments at the base run to ten digits.
  auto wind = data::BuildWindDataBook(true);
  data::SetNamedInteger(*wind, "System", 0, messages);
  data::SetNamedInteger(*wind, "Structure", 1, messages);
  data::SetNamedInteger(*wind, "Figure", 1, messages);
  data::SetNamedInteger(*wind, "GustType", 0, messages);
  data::SetNamedSingle(*wind, "Height", 2000, messages);
  data::SetNamedInteger(*wind, "Interval", 1, messages);
  const int sheet1 = wind->sheetIndex("Sheet1");
  for (int row : {105, 106, 107}) wind->setNumber(sheet1, row, 2, 0);  // psf, lb, lb-ft
  const double outline[][2] = {{0, 0}, {0, 2000}, {50, 2000}, {50, 0}, {0, 0}};
  const int sheet2 = wind->sheetIndex("Sheet2");
  wind->clearRange(sheet2, 1, 1, 100, 2, workbook::ClearKind::All);
  for (int i = 0; i < 5; ++i) {
    wind->setNumber(sheet2, i + 1, 1, outline[i][0]);
    wind->setNumber(sheet2, i + 1, 2, outline[i][1]);
  }
  Book report("Report", false);
  report::CreateReport(*wind, report, {messages, ui::noStatus(), data::projectSession()});
  EXPECT_GE(check(report, "2,000 ft report in lb-ft").size(), 16u);  // "1,234,567,890.12"
}

// The design choices that select each template of the catalogue (the first found).
std::map<std::string, data::DesignParameters> choicesByTemplate() {
  using namespace data;
  std::map<std::string, DesignParameters> out;
  for (int simplified = 0; simplified <= 1; ++simplified)
    for (int system = 0; system <= 2; ++system)
      for (int structure = 0; structure <= 2; ++structure)
        for (int figure = 0; figure <= 9; ++figure)
          for (int table = 0; table <= 7; ++table)
            for (int gust = 0; gust <= 2; ++gust)
              for (int roof = 1; roof <= 4; ++roof) {
                DesignParameters d;
                d.system = FromCode<System>(std::int16_t(system));
                d.structure = FromCode<Structure>(std::int16_t(structure));
                d.figure = FromCode<Figure>(std::int16_t(figure));
                d.table = FromCode<Table>(std::int16_t(table));
                d.gustType = FromCode<GustType>(std::int16_t(gust));
                d.freeRoofType = std::int16_t(roof);
                d.useSimplified = simplified != 0;
                d.height = 10;
                d.width = 20;
                const report::Dispatch r = report::ChooseTemplate(d);
                if (r.outcome == report::Dispatch::Outcome::Template)
                  out.emplace(r.entry->key(), d);
              }
  return out;
}

// Every template of the catalogue printed as the program prints a report (the page setup of a
// new project applied after the build), on the built-in project data and on an enclosed
// building, whose internal-pressure section says why Ri is 1.0 in a long note: every text of
// every page reaches the paper whole and no word is cut away.
TEST_F(ReportLayout, EveryTextOfEveryTemplateIsPrintedWhole) {
  const auto choices = choicesByTemplate();
  int printed = 0;
  for (const auto& entry : report::Catalogue()) {
    if (!entry.used()) continue;
    const auto choice = choices.find(entry.key());
    ASSERT_NE(choice, choices.end()) << entry.key() << ": no design choice selects it";
    for (const int enclosure : {-1, 2}) {  // -1: as the built-in data have it
      const data::DesignParameters& d = choice->second;
      auto wind = data::BuildWindDataBook(true);
      data::SetNamedInteger(*wind, "System", data::CodeOf(d.system), messages);
      data::SetNamedInteger(*wind, "Structure", data::CodeOf(d.structure), messages);
      data::SetNamedInteger(*wind, "Figure", data::CodeOf(d.figure), messages);
      data::SetNamedInteger(*wind, "Table", data::CodeOf(d.table), messages);
      data::SetNamedInteger(*wind, "GustType", data::CodeOf(d.gustType), messages);
      data::SetNamedInteger(*wind, "Table66RoofType", d.freeRoofType, messages);
      data::SetNamedInteger(*wind, "B124", d.useSimplified, messages);
      if (d.system == data::System::OpenOrOther) {
        data::SetNamedSingle(*wind, "Height", d.height, messages);
        data::SetNamedSingle(*wind, "Width", d.width, messages);
      }
      data::SetNamedInteger(*wind, "HasParapet", 1, messages);  // every page of the cladding
      if (enclosure >= 0)
        data::SetNamedInteger(*wind, "Table64", std::int16_t(enclosure), messages);
      Book report("Report", false);
      report::CreateReport(*wind, report, {messages, ui::noStatus(), data::projectSession()});
      ASSERT_GT(report.sheetCount(), 0) << entry.key();
      report::ApplyPageSetupToSheets(report, data::PageSetupBlock{}, false, true);
      for (const auto& fault : textsNotPrintedWhole(report))
        ADD_FAILURE() << entry.key() << (enclosure >= 0 ? " (enclosed)" : "") << ": " << fault;
      ++printed;
    }
  }
  EXPECT_EQ(printed, 2 * 55);
}

}  // namespace
}  // namespace tolvane::test
