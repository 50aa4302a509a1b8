// File > New of the report types: a few looked at closely, then every type checked for pages
// that show nothing and for texts cut off by the cell beside them.
#include "flows.h"

#include "data/project_session.h"
#include "workbook/book.h"

#include <QFont>
#include <QFontMetricsF>

#include <cstdio>
#include <set>

namespace tolvane::walk {

namespace {

// The report types of the File > New list, by row.
constexpr int kReportTypes = 40;

}  // namespace

// Rows 3, 10, 20 and 2 of File > New; the callback receives the New dialog and the chosen row's
// caption, so the dialog is pictured with that choice.
void newProjects(Walk& w) {
  for (int type : {3, 10, 20, 2}) {
    std::printf("== File > New, type row %d\n", type);
    w.newProject(type, [&](QWidget* d, const QString& caption) {
      std::printf("  chose '%s'\n", qPrintable(caption));
      w.save(d, QString("new_dialog_%1").arg(type));
    });
    w.dumpReport("after new");
    std::printf("  status %s  caption '%s'\n", w.statusLine().c_str(),
                qPrintable(w.window.windowTitle()));
    w.save(&w.window, QString("after_new_%1").arg(type));
  }
}

// A page counts as empty when no visible row from 7 on has a cell in columns 1 to 12 showing more
// than nothing or a single space; a sheet 3 whose last used row is 6 never enters the row loop and
// prints as '3(last row 6)'. Only reports with an empty page are dumped, labelled by caption.
void everyReportType(Walk& w) {
  for (int type = 0; type < kReportTypes; ++type) {
    QString label;
    w.newProject(type, [&](QWidget*, const QString& caption) { label = caption.trimmed(); });
    auto* b = data::projectSession().reportBook;
    std::string empties;
    for (int s = 1; s <= b->sheetCount(); ++s) {
      int shown = 0;
      for (int r = 7; r <= b->lastUsedRow(s); ++r) {
        if (b->rowHidden(s, r)) continue;
        for (int c = 1; c <= 12; ++c)
          if (!b->shownText(s, r, c).empty() && b->shownText(s, r, c) != " ") {
            ++shown;
            break;
          }
      }
      if (shown == 0)
        empties += " " + std::to_string(s) + "(last row " + std::to_string(b->lastUsedRow(s)) + ")";
    }
    std::printf("  %2d %-40s pages %d empty:%s\n", type, qPrintable(label), b->sheetCount(),
                empties.c_str());
    if (!empties.empty()) w.dumpReport(qPrintable(label));
  }
}

// Right- and center-aligned texts are skipped, so only left-aligned ones, which spill to the
// right, are measured; `seen` keeps each text and blocker pair printed once across all types.
void clippedTexts(Walk& w) {
  std::set<std::string> seen;
  for (int type = 0; type < kReportTypes; ++type) {
    w.newProject(type);
    auto* b = data::projectSession().reportBook;
    for (int sh = 1; sh <= b->sheetCount(); ++sh) {
      const int lastCol = b->lastUsedCol(sh);
      for (int r = 1; r <= b->lastUsedRow(sh); ++r) {
        if (b->rowHidden(sh, r)) continue;
        for (int c = 1; c <= lastCol; ++c) {
          if (b->cellType(sh, r, c) != workbook::ValueType::Text) continue;
          const QString text = QString::fromStdString(b->shownText(sh, r, c));
          if (text.trimmed().isEmpty()) continue;
          const auto& st = b->style(sh, r, c);
          if (st.hAlign == workbook::HAlign::Right || st.hAlign == workbook::HAlign::Center)
            continue;
          QFont f(QString::fromStdString(st.font.name));
          f.setPointSizeF(st.font.size);
          f.setBold(st.font.bold);
          QFontMetricsF fm(f);
          const double need = fm.horizontalAdvance(text) + 4;
          // The room a left-aligned text has: its own column and the empty ones to its right.
          int c2 = c;
          // Column width times 7 plus 5 gives pixels: width 10 gives 75, and a text needing 120
          // takes in an empty next column of width 8 to reach 136.
          double room = 7.0 * b->columnWidth(sh, c) + 5;
          while (room < need && c2 < lastCol &&
                 b->cellType(sh, r, c2 + 1) == workbook::ValueType::Empty)
            room += 7.0 * b->columnWidth(sh, ++c2) + 5;
          // Room still short while stopped before the last column means the next cell is not empty
          // and cuts the text; running out of columns at lastCol is not reported.
          if (room < need && c2 < lastCol) {
            const std::string blocker = b->shownText(sh, r, c2 + 1);
            if (seen.insert(text.toStdString() + " <- " + blocker).second)
              std::printf("  type %2d %s R%dC%d '%s' (%.0f > %.0f px) blocked by '%s'\n", type,
                          b->sheetName(sh).c_str(), r, c, qPrintable(text), need, room,
                          blocker.c_str());
          }
        }
      }
    }
  }
}

}  // namespace tolvane::walk
