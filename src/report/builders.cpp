// The report builders. They share one skeleton: read the inputs, copy the template into the
// report book, extend the per-interval blocks to one row per height interval, paste heights and
// per-interval inputs, write the totals under each forces table, and make the builder's own
// edits. The template copy is an in-memory clone of the template book.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "data/design_parameters.h"
#include "report/report.h"
#include "report/templates.h"
#include "report/templates/simplified.h"
#include "ui/messages.h"
#include "workbook/book.h"

namespace tolvane::report {

using workbook::Book;
using workbook::CellRange;

namespace {

struct Plan {
  bool title = false;                // components-and-cladding title on page 1
  bool firstTable = false;           // Start / TopRow
  bool secondTable = false;          // Start1 / TopRow1 (Fig. 6-17)
  const char* perRow = nullptr;      // anchor of the per-row column
  const char* perRowList = nullptr;  // its list in the project data
  const char* perRowWhat = nullptr;
  bool forces = false;         // Start2 / TopRow2 / StartArea
  bool forces2 = false;        // Start3 / TopRow3 / StartArea2
  bool userAreas = false;      // areas from TableSpecialProjAreas
  bool diameterAreas = false;  // areas computed in the template from each band's diameter
  bool solidArea = false;      // forces on the solid area Af beside the gross area
  bool multiplierNote = false;
};

Plan PlanFor(BuilderKind k) {
  Plan p;
  switch (k) {
    case BuilderKind::Figure622:
      p.title = p.firstTable = p.forces = p.solidArea = true;
      p.perRow = "RatioE", p.perRowList = data::cells::kTowerSolidityRatios,
      p.perRowWhat = "solidity ratios";
      break;
    case BuilderKind::Figure621:
      p.title = p.firstTable = p.forces = p.solidArea = true;
      break;
    case BuilderKind::Figure619:
      p.title = p.firstTable = p.forces = p.multiplierNote = p.diameterAreas = true;
      p.perRow = "StartDiam", p.perRowList = data::cells::kChimneyDiameters,
      p.perRowWhat = "diameters";
      break;
    case BuilderKind::TableSpecial:
      p.title = p.firstTable = p.forces = p.userAreas = true;
      p.perRow = "CfFactors", p.perRowList = data::cells::kSpecialForceCoefficients,
      p.perRowWhat = "force coefficients";
      break;
    case BuilderKind::Figure66:
      p.firstTable = p.forces = p.forces2 = true;
      break;
    case BuilderKind::Figure617:
      p.firstTable = p.secondTable = true;
      break;
    case BuilderKind::Figure610:
    case BuilderKind::PlainFigure:
      p.title = true;
      break;
    default:
      break;
  }
  return p;
}

bool UsesIntervals(const Plan& p) { return p.firstTable || p.forces; }

std::string JoinLines(const std::vector<std::string>& values) {
  std::string s;
  for (const auto& v : values) s += v + "\r\n";
  return s;
}

CellRange Anchor(const Book& book, const char* name) {
  CellRange r = book.nameRange(name);
  if (r.sheet == 0)
    throw workbook::WorkbookError(workbook::kErrUndefinedName, std::string("anchor ") + name);
  return r;
}

// A thin bottom border under the block's last row, from the heights column to its last column;
// the border's colour stays as it was.
void BottomBorder(Book& book, int sheet, int row, int col1, int col2) {
  for (int c = col1; c <= col2; ++c) {
    workbook::Border b = book.border(sheet, row, c, workbook::BorderEdge::Bottom);
    b.style = workbook::BorderStyle::Thin;
    book.setBorder(sheet, row, c, row, c, workbook::BorderEdge::Bottom, b);
  }
}

// Step 5: heights into Start (two columns), the formula row TopRow filled down over n rows.
// Returns the TopRow range after filling.
CellRange FillPressureTable(Book& book, const char* start, const char* top,
                            const IntervalTable& iv) {
  const int n = iv.count;
  CellRange s = Anchor(book, start);
  book.fillDown(s.sheet, s.row1, s.col1, s.row1 + n - 1, s.col1 + 1);
  book.pasteText(s.sheet, s.row1, s.col1, iv.text);
  CellRange t = Anchor(book, top);
  book.fillDown(t.sheet, t.row1, t.col1, t.row1 + n - 1, t.col2);
  BottomBorder(book, t.sheet, t.row1 + n - 1, t.col1 - 2, t.col2);
  t.row2 = t.row1 + n - 1;
  return t;
}

std::string TotalsFormat(short unitCode) { return unitCode == 1 ? "#,##0.00" : "#,##0"; }

// Steps 7.1 to 7.7 for one forces table. Empty `areas` leaves the template's own area formulas;
// `solidArea` adds the total of the solid areas (the column two right of the gross area).
// Returns the row of its "Total Area" line.
int FillForcesTable(Book& book, const Book& wind, ui::MessageService& messages, const char* start,
                    const char* top, const char* areaAnchor, const IntervalTable& iv,
                    const std::string& areas, bool multiplierNote, bool solidArea = false) {
  const int n = iv.count;
  CellRange s = Anchor(book, start);
  const int sheet = s.sheet, c = s.col1;
  book.fillDown(sheet, s.row1, c, s.row1 + n - 1, c + 1);
  book.pasteText(sheet, s.row1, c, iv.text);
  const int T = s.row1 + n - 1 + 4;

  CellRange t = Anchor(book, top);
  const int order = NamedInteger(wind, data::cells::kIntervalOrder, messages);
  const int baseRow = order == 0 ? t.row1 + n - 1 : t.row1;
  const int momentCol = t.col2, shearCol = t.col2 - 2;
  book.fillDown(t.sheet, t.row1, t.col1, t.row1 + n - 1, t.col2);
  BottomBorder(book, t.sheet, t.row1 + n - 1, t.col1 - 2, t.col2);

  CellRange a = Anchor(book, areaAnchor);
  if (!areas.empty()) book.pasteText(a.sheet, a.row1, a.col1, areas);
  const std::string sumRange = Book::formatRange(a.row1, a.col1, a.row1 + n - 1, a.col1);

  if (multiplierNote) {
    const float factor = NamedSingle(wind, "Sect_6_5_15_1_MultFactor", messages);
    if (factor > 1.0f) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(factor));
      book.setText(sheet, T - 2, c,
                   std::string("Note: Forces multiplied by a factor of ") + buf + " per 6.5.15.1");
    }
  }

  const std::string shearRef = Book::formatRef(baseRow, shearCol, true);
  const std::string momentRef = Book::formatRef(baseRow, momentCol, true);
  book.setEntry(sheet, T, c, "Total Area");
  book.setFormula(sheet, T, c + 2, "Sum(" + sumRange + ")");
  book.setNumberFormat(sheet, T, c + 2, T, c + 2, "#,##0");
  book.setEntry(sheet, T, c + 3, "(sq ft)");
  int shearRow = T + 1;
  if (solidArea) {
    book.setEntry(sheet, T + 1, c, "Total Af");
    book.setFormula(
        sheet, T + 1, c + 2,
        "Sum(" + Book::formatRange(a.row1, a.col1 + 2, a.row1 + n - 1, a.col1 + 2) + ")");
    book.setNumberFormat(sheet, T + 1, c + 2, T + 1, c + 2, "#,##0");
    book.setEntry(sheet, T + 1, c + 3, "(sq ft)");
    ++shearRow;
  }
  book.setEntry(sheet, shearRow, c, "Base Shear");
  book.setFormula(sheet, shearRow, c + 2, shearRef);
  book.setNumberFormat(sheet, shearRow, c + 2, shearRow, c + 2,
                       TotalsFormat(NamedInteger(wind, data::cells::kForceUnit, messages)));
  book.setFormula(sheet, shearRow, c + 3, "[WindData]sheet3!U_Str_Force");
  book.setEntry(sheet, shearRow + 1, c, "Base Moment");
  book.setFormula(sheet, shearRow + 1, c + 2, momentRef);
  book.setNumberFormat(sheet, shearRow + 1, c + 2, shearRow + 1, c + 2,
                       TotalsFormat(NamedInteger(wind, data::cells::kMomentUnit, messages)));
  book.setFormula(sheet, shearRow + 1, c + 3, "[WindData]sheet3!U_Str_Moment");
  return T;
}

void DeleteSheetIfPresent(Book& book, int sheet);

// A reference to a cell of another sheet of the report: 'Page 6'!$D$27.
std::string SheetRef(const Book& book, int sheet, int row, int col) {
  return "'" + book.sheetName(sheet) + "'!" + Book::formatRef(row, col, true);
}

void BoldRight(Book& book, int sheet, int row, int col) {
  book.modifyStyle(sheet, row, col, row, col, [](workbook::Style& st) {
    st.font.bold = true;
    st.hAlign = workbook::HAlign::Right;
  });
}

// The forces pages of buildings: each says where its areas come from; with the minimum on, each
// shows the along-wind base shear and moment beside those of the minimum load case and which
// governs; with the minimum off the minimum load case's page goes and the along-wind page says
// so. `alongT` and `minimumT` are the "Total Area" rows of the two tables.
void BuildingForcesPages(Book& book, const Book& wind, ui::MessageService& messages,
                         const std::string& areaSource, int alongT, int minimumT) {
  const CellRange along = Anchor(book, "Start2"), minimum = Anchor(book, "Start3");
  const CellRange source = Anchor(book, "AreaSource");
  book.setText(source.sheet, source.row1, source.col1, areaSource);
  const int c = along.col1;
  if (NamedInteger(wind, data::cells::kUseMinWindPressure, messages) == 0) {
    book.setText(along.sheet, alongT + 4, c,
                 "The minimum load case of section 6.1.4.1 is switched off (Parameters > Minimum "
                 "Wind Pressure).");
    DeleteSheetIfPresent(book, minimum.sheet);
    return;
  }
  const CellRange source2 = Anchor(book, "AreaSource2");
  book.setText(source2.sheet, source2.row1, source2.col1, areaSource);
  const std::string shearFormat =
      TotalsFormat(NamedInteger(wind, data::cells::kForceUnit, messages));
  const std::string momentFormat =
      TotalsFormat(NamedInteger(wind, data::cells::kMomentUnit, messages));
  for (const auto& [sheet, T] :
       {std::pair{along.sheet, alongT}, std::pair{minimum.sheet, minimumT}}) {
    const int r = T + 4;
    book.setText(sheet, r, c, "Load case");
    book.modifyStyle(sheet, r, c, r, c, [](workbook::Style& st) { st.font.bold = true; });
    book.setText(sheet, r, c + 2, "Base Shear");
    BoldRight(book, sheet, r, c + 2);
    book.setText(sheet, r, c + 4, "Base Moment");
    BoldRight(book, sheet, r, c + 4);
    const std::pair<int, int> rows[] = {{along.sheet, alongT}, {minimum.sheet, minimumT}};
    for (int i = 0; i < 2; ++i) {
      const int line = r + 1 + i;
      const auto [from, fromT] = rows[i];
      book.setText(sheet, line, c, i == 0 ? "Along-wind loads" : "Minimum load case");
      book.setFormula(sheet, line, c + 2, SheetRef(book, from, fromT + 1, c + 2));
      book.setNumberFormat(sheet, line, c + 2, line, c + 2, shearFormat);
      book.setFormula(sheet, line, c + 3, "[WindData]sheet3!U_Str_Force");
      book.setFormula(sheet, line, c + 4, SheetRef(book, from, fromT + 2, c + 2));
      book.setNumberFormat(sheet, line, c + 4, line, c + 4, momentFormat);
      book.setFormula(sheet, line, c + 5, "[WindData]sheet3!U_Str_Moment");
    }
    const auto cell = [&](int row, int col) { return Book::formatRef(row, col); };
    const auto larger = [&](int col) {
      return "IF(" + cell(r + 2, col) + ">" + cell(r + 1, col) +
             ",\"the minimum load case\",\"the along-wind loads\")";
    };
    book.setFormula(
        sheet, r + 3, c,
        "\"Governs: base shear, \"&" + larger(c + 2) + "&\"; base moment, \"&" + larger(c + 4));
  }
}

// Fig. 6-10 gives surface pressures only; with the minimum on, its page closes with the minimum
// load case: the minimum design wind load on the projected area of the outline, its base shear
// and its moment about the base (each interval's area at its mid-height, the lever arms of the
// forces pages).
void LowRiseMinimumLoadCase(Book& report, const Book& wind, const ReportContext& context) {
  if (NamedInteger(wind, data::cells::kUseMinWindPressure, context.messages) == 0) return;
  auto& services = reportServices();
  if (!services.intervals || !services.projectedAreas) return;
  const IntervalTable iv = services.intervals(wind, context);
  if (iv.count < 1 || iv.count > kMaxReportIntervals) return;
  const std::vector<std::string> areas =
      IntervalList(services.projectedAreas(wind, context), iv.count, "", context.messages);
  std::istringstream heights(iv.text);
  double total = 0, firstMoment = 0;
  for (const std::string& a : areas) {
    double bottom = 0, top = 0;
    heights >> bottom >> top;
    const double area = std::strtod(a.c_str(), nullptr);
    total += area;
    firstMoment += area * (top + std::max(0.0, bottom - 0.01)) / 2;
  }
  const int sheet = 3, c = 2;
  int r = 54;
  report.setText(sheet, r, c, "Minimum Load Case (section 6.1.4.1)");
  report.modifyStyle(sheet, r, c, r, c, [](workbook::Style& st) { st.font.bold = true; });
  if (services.areaSource) report.setText(sheet, r + 1, c, services.areaSource(wind, context));
  const std::string force =
      TotalsFormat(NamedInteger(wind, data::cells::kForceUnit, context.messages));
  const std::string moment =
      TotalsFormat(NamedInteger(wind, data::cells::kMomentUnit, context.messages));
  auto line = [&](int row, const char* label, const std::string& formula, const std::string& format,
                  const std::string& unit) {
    report.setText(sheet, row, c, label);
    report.setFormula(sheet, row, c + 2, formula);
    report.setNumberFormat(sheet, row, c + 2, row, c + 2, format);
    if (unit.rfind("[", 0) == 0)
      report.setFormula(sheet, row, c + 3, unit);
    else
      report.setText(sheet, row, c + 3, unit);
  };
  line(r + 2, "Total Area", "0", "#,##0", "(sq ft)");
  report.setNumber(sheet, r + 2, c + 2, total);
  line(r + 3, "Area x Ybar", "0", "#,##0", "(cu ft)");
  report.setNumber(sheet, r + 3, c + 2, firstMoment);
  line(r + 4, "p", "MinP", kPressureFormat, "[WindData]sheet3!U_Str_Pressure");
  const std::string p = Book::formatRef(r + 4, c + 2), a = Book::formatRef(r + 2, c + 2),
                    ay = Book::formatRef(r + 3, c + 2);
  line(r + 5, "Base Shear", p + "*" + a + "*[WindData]Sheet1!U_Force", force,
       "[WindData]sheet3!U_Str_Force");
  line(r + 6, "Base Moment", p + "*" + ay + "*[WindData]Sheet1!U_Force*[WindData]Sheet1!U_Moment",
       moment, "[WindData]sheet3!U_Str_Moment");
  report.setText(sheet, r + 7, c,
                 "The horizontal load of the surface pressures above is to be no less than this "
                 "load case.");
  report.setText(sheet, r + 8, c, "Area x Ybar: each interval's area times its mid-height.");
}

void ClearAnchor(Book& book, const char* name) {
  CellRange r = book.nameRange(name);
  if (r.sheet == 0) return;
  book.clearRange(r.sheet, r.row1, r.col1, r.row2, r.col2, workbook::ClearKind::All);
}

void DeleteSheetIfPresent(Book& book, int sheet) {
  if (book.sheetCount() >= sheet && book.sheetCount() > 1) book.deleteSheets(sheet, sheet);
}

void EndOnFirstSheet(Book& book) {
  book.setCurrentSheet(1);
  book.setActiveCell(1, 1, 1);
}

void ReportFailure(Book& report, const std::string& text, ui::MessageService& messages) {
  report.clear();
  messages.show(text, "Error", ui::Icon::Critical, ui::Buttons::Ok);
}

bool Build(BuilderKind kind, const CatalogueEntry& tmpl, Book& wind, Book& report,
           const ReportContext& context) {
  const Plan plan = PlanFor(kind);
  auto& services = reportServices();

  // 1. Inputs.
  IntervalTable iv;
  std::string areas;
  std::string areaSource;
  std::string perRowText;
  if (UsesIntervals(plan)) {
    iv = services.intervals ? services.intervals(wind, context) : IntervalTable{"0\t1\r\n", 1};
    if (iv.count < 1) iv = IntervalTable{"0\t1\r\n", 1};
    if (iv.count > kMaxReportIntervals) {
      ReportFailure(report,
                    "The project has " + std::to_string(iv.count) +
                        " height intervals; a report holds at most " +
                        std::to_string(kMaxReportIntervals) + ". Choose a larger height interval.",
                    context.messages);
      return false;
    }
    // The lists the user typed are warned about together, in one message.
    std::vector<NamedIntervalList> typed;
    if (plan.perRow)
      typed.push_back({NamedText(wind, plan.perRowList, context.messages), plan.perRowWhat});
    if (plan.forces && plan.userAreas)
      typed.push_back({NamedText(wind, data::cells::kSpecialProjectedAreas, context.messages),
                       "projected areas"});
    WarnIntervalListLengths(typed, iv.count, context.messages);
    if (plan.perRow)
      perRowText = JoinLines(IntervalList(typed.front().text, iv.count, "", context.messages));
    if (plan.forces && !plan.diameterAreas) {
      const std::string raw =
          plan.userAreas
              ? typed.back().text
              : (services.projectedAreas ? services.projectedAreas(wind, context) : std::string());
      areas = JoinLines(IntervalList(raw, iv.count, "", context.messages));
      if (kind == BuilderKind::Figure66 && services.areaSource)
        areaSource = services.areaSource(wind, context);
    }
  }

  // 2, 3. A fresh copy of the template replaces the report book.
  CopyBookInto(TemplateBook(tmpl), report);

  // 4. Components-and-cladding title.
  if (plan.title && NamedInteger(wind, data::cells::kSystem, context.messages) == 1) {
    report.setText(1, 14, 2, "Components");
    report.setText(1, 15, 2, "and Cladding");
  }

  // 5, 6. Pressure tables and the per-row column.
  if (plan.firstTable) FillPressureTable(report, "Start", "TopRow", iv);
  if (plan.secondTable) FillPressureTable(report, "Start1", "TopRow1", iv);
  if (plan.perRow) {
    CellRange r = Anchor(report, plan.perRow);
    report.pasteText(r.sheet, r.row1, r.col1, perRowText);
  }

  // 7, 8. Forces tables and totals.
  int forcesT = 0, forces2T = 0;
  if (plan.forces)
    forcesT = FillForcesTable(report, wind, context.messages, "Start2", "TopRow2", "StartArea", iv,
                              areas, plan.multiplierNote, plan.solidArea);
  if (plan.forces2)
    forces2T = FillForcesTable(report, wind, context.messages, "Start3", "TopRow3", "StartArea2",
                               iv, areas, false);

  // 9. The builder's own edits.
  switch (kind) {
    case BuilderKind::Figure66:
      if (NamedInteger(wind, data::cells::kFigure, context.messages) == 1 &&
          NamedInteger(wind, data::cells::kHasParapet, context.messages) == 0)
        ClearAnchor(report, "IncludeParapet");
      BuildingForcesPages(report, wind, context.messages, areaSource, forcesT, forces2T);
      break;
    case BuilderKind::Figure610:
      if (NamedInteger(wind, data::cells::kHasParapet, context.messages) == 0)
        ClearAnchor(report, "IncludeParapet");
      LowRiseMinimumLoadCase(report, wind, context);
      break;
    case BuilderKind::Figure617:
      // Roofs of 10 degrees or less have no positive coefficient: the additional table goes.
      if (NamedSingle(wind, data::cells::kTallRoofAngle, context.messages) <= 10.0f)
        ClearAnchor(report, "AddTable");
      if (NamedInteger(wind, "HasParapets", context.messages) == 0 && report.sheetCount() >= 4) {
        DeleteSheetIfPresent(report, 4);
        for (int s = 4; s <= report.sheetCount() && s <= 5; ++s)
          report.setSheetName(s, "Page " + std::to_string(s));
      }
      break;
    case BuilderKind::Figure611:
      if (NamedInteger(wind, data::cells::kHasParapet, context.messages) == 0)
        DeleteSheetIfPresent(report, 4);
      break;
    case BuilderKind::SimplifiedMwfrs:
      if (NamedInteger(wind, data::cells::kSystem, context.messages) == 0 &&
          NamedSingle(wind, data::cells::kSimplifiedAngle, context.messages) <= 25.0f)
        report.setRowsHidden(1, kSimplifiedLoadCase2FirstRow, kSimplifiedLoadCase2LastRow, true);
      if (NamedInteger(wind, data::cells::kSystem, context.messages) == 0 &&
          NamedInteger(wind, data::cells::kUseMinWindPressure, context.messages) != 1)
        report.setRowsHidden(1, kSimplifiedMinimumFirstRow, kSimplifiedMinimumLastRow, true);
      EndOnFirstSheet(report);
      break;
    case BuilderKind::Fig620:
      if (NamedSingle(wind, "AspectRatio", context.messages) < 2.0f) {
        const int sheet = NamedInteger(wind, data::cells::kGustType, context.messages) == 0 ? 3 : 4;
        if (report.sheetCount() >= sheet) report.setRowsHidden(sheet, 28, 39, true);
      }
      EndOnFirstSheet(report);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

bool RunBuilder(const CatalogueEntry& tmpl, Book& wind, Book& report,
                const ReportContext& context) {
  return Build(tmpl.builder, tmpl, wind, report, context);
}

}  // namespace tolvane::report
