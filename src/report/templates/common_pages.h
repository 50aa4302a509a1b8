#pragma once
// What the template families share: references into the project data book, the page heading,
// page 1 (title and velocity pressure), page 2 (Kz, Kzt, topography, Kd, G), the gust-effect-
// factor pages, the per-interval velocity-pressure columns, the design-forces pages and the
// blocks the building families reuse (internal pressure, qh and qi, parapet). Only the template
// builders under src/report/templates include this.

#include <string>

#include "report/catalogue.h"
#include "report/template_doc.h"
#include "report/templates.h"
#include "report/templates/project_refs.h"
#include "report/templates/velocity_pressure.h"

namespace tolvane::report::templates {

inline const std::string kUnitP = "=[WindData]Sheet1!U_Str_Pressure";
inline const std::string kUnitF = "=[WindData]Sheet1!U_Str_Force";
inline const std::string kUnitM = "=[WindData]Sheet1!U_Str_Moment";
inline const std::string kPressureMin = "=[WindData]Sheet4!MinPressure*[WindData]Sheet3!U_Pressure";
// Pressures in the report's unit: two decimals in psf; the report switches them to four in ksf.
inline const std::string kP = kPressureFormat;

inline std::string R(int row) { return std::to_string(row); }

// Page 1 quantities (cells of the velocity-pressure block).
inline const std::string kP1Speed = "'Page 1'!G44";
inline const std::string kP1Width = "'Page 1'!G45";
inline const std::string kP1Depth = "'Page 1'!G46";
inline const std::string kP1Freq = "'Page 1'!G47";
inline const std::string kP1Damping = "'Page 1'!G48";
inline const std::string kP1Height = "'Page 1'!G49";

// The template being built and the choices every page builder reads.
struct Context {
  const CatalogueEntry& e;
  TemplateDoc& doc;
  GustKind gust;
  bool singleHeight = false;   // low-rise and cladding buildings: values at h only
  bool mwfrsBuilding = false;  // families with qz and qh
};

// Rows 1 to 5 of every page. The right-hand pair sits in columns rightLabel and rightLabel + 1.
void Heading(TemplatePage& p, int rightLabel = 10);

// Page 1: title, equation legend and the velocity-pressure block.
void PageOne(Context& c);
// Page 2: Kz, Kzt, topography (rows 19 to 28, hidden as a block without a feature), Kd, G.
// Returns the first free row for the family.
int PageTwo(Context& c);
// The gust-effect-factor pages. Complete analysis: all on page 3. Flexible: the heading and the
// constants Zmin, e and l close page 2 (from `page2Row`), the rest fills page 3.
void GustPages(Context& c, int page2Row);
// The per-interval velocity-pressure columns on `page` with the data row `row` (column B and C
// heights, D Kz, E Kzt at the row's own height, F Kd, G qz). The family adds its columns from
// H on.
void IntervalColumns(TemplatePage& p, int row);
// A design-forces page: data row 14, p from `pressureRef` (the matching row of the pressure
// table). `open` selects the IF form of the shear and F * Ybar columns; `second` anchors it as
// the second forces table (Start3, TopRow3, StartArea2). `forceFactor` names a cell that
// multiplies every force besides Area · p (a chimney's force multiplier); empty for none.
// `solidRatioRef` (the matching row's solidity ratio e) makes the area column the gross area
// and adds the columns e and Af = e · gross area, on which the forces act; empty for none.
void ForcesPage(TemplateDoc& doc, int page, const std::string& suffix, const std::string& note,
                const std::string& pressureRef, bool open, bool second,
                const std::string& forceFactor = {}, const std::string& solidRatioRef = {});

// The forces pages of the MWFRS of buildings. The along-wind page: per interval the windward
// wall's external pressure qz G Cp (from `qzRef`, the qz cell of the matching row of the
// windward-wall table) and force, the leeward wall's qh G Cp (`leewardCp` names its Cp) on the
// same area, acting along the wind, their total, and shear, F * Ybar and moment of the total.
// The internal pressure acts on both walls and cancels, so it takes no part. Anchored as the
// first forces table (Start2, TopRow2, StartArea); `AreaSource` is the line where the report
// says where its areas come from.
void AlongWindForcesPage(TemplateDoc& doc, int page, const std::string& qzRef,
                         const std::string& leewardCp);
// The minimum load case: the minimum design wind load on each interval's projected area, as a
// forces table of its own (Start3, TopRow3, StartArea2; `AreaSource2`).
void MinimumLoadCasePage(TemplateDoc& doc, int page);
// The minimum design wind load of the MWFRS pages at `row` of `page` (pmin in G, named `name`,
// its unit in H), with the line under it saying that it is a load case of its own, not a
// floor under each pressure.
void MinimumLoadCaseLine(TemplateDoc& doc, int page, int row, const std::string& name);
// The text that replaces the minimum line where there is no room for two lines.
inline const char* kPressuresAsComputed =
    "Pressures are shown as computed: the minimum design wind load is a load case of its own "
    "(forces pages)";

// Blocks of the building families.
// Internal pressure coefficients from `row` of page 2; returns the next free row.
int InternalPressure(TemplateDoc& doc, int row);
// The parapet block (10 or 11 rows from `row`): pp = GCpn · qp at the parapet top.
void ParapetBlock(TemplatePage& p, int row, KzFloor floor);
// qh and the internal velocity pressures on page 2 from `row`; returns the next free row.
int VelocityAtHeights(TemplateDoc& doc, int row, bool withQi);
// A "Minimum design pressure" line at `row` of `page`: pmin in G, named `name`, its unit in H.
void MinimumLine(TemplateDoc& doc, int page, int row, const std::string& name);

}  // namespace tolvane::report::templates
