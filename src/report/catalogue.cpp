/*
 * Holds the fixed list of report templates and the lookups on it. Each entry pairs a container and
 * a control with a title, a page count, a margins string with one digit per page, a title line,
 * the builder that fills it, a family, and anchors: records of a name, a page number and a cell
 * range, whose names match the ones the report builders look up. Small helpers compose the anchor
 * lists, and join concatenates them in order. Catalogue() builds the list on first use and keeps
 * it, so the pointers that FindTemplate and anchor() return stay valid; gust() derives its kind
 * rather than storing one.
 */
#include "report/catalogue.h"

#include <sstream>

namespace tolvane::report {

namespace {

using B = BuilderKind;
using F = Family;

// Title lines passed to add as titleLine; the unused books and SimpMFWRS get an empty one instead.
const char* kE17 = "Equation 6-17 (ASCE 7-05)";
const char* kE18 = "Equation 6-18 (ASCE 7-05)";
const char* kE19 = "Equation 6-19 (ASCE 7-05)";
const char* kE22 = "Equation 6-22 (ASCE 7-05)";
const char* kE23 = "Equation 6-23 (ASCE 7-05)";
const char* kE25 = "Equation 6-25 (ASCE 7-05)";
const char* kE26 = "Equation 6-26 (ASCE 7-05)";
const char* kE27 = "Equation 6-27 (ASCE 7-05)";
const char* kE28 = "Equation 6-28 (ASCE 7-05)";

// Per-interval pressure table on page p at row r, spanning columns D to `last`.
std::vector<Anchor> pressureTable(int p, int r, const std::string& last) {
  // Both anchors share row r. For example, pressureTable(5, 15, "N") puts Start at B15 and TopRow
  // at D15:N15 on page 5, so the formula row begins just right of columns B and C, which Start's
  // heights fill in the builders.
  const std::string rs = std::to_string(r);
  return {{"Start", p, "B" + rs}, {"TopRow", p, "D" + rs + ":" + last + rs}};
}

// Forces table of the open-structure and special templates, always at row 14 of page p; StartArea
// is the first cell of the formula row.
std::vector<Anchor> forces(int p) {
  return {{"Start2", p, "B14"}, {"TopRow2", p, "D14:I14"}, {"StartArea", p, "D14"}};
}

// The forces pages of buildings: the along-wind forces on page p (columns B to L, data row 17)
// and the minimum load case on page p + 1 (B to I, row 15), each with the line that says where
// its areas come from.
std::vector<Anchor> buildingForces(int p) {
  return {{"Start2", p, "B17"},         {"TopRow2", p, "D17:L17"},    {"StartArea", p, "D17"},
          {"AreaSource", p, "B13"},     {"Start3", p + 1, "B15"},     {"TopRow3", p + 1, "D15:I15"},
          {"StartArea2", p + 1, "D15"}, {"AreaSource2", p + 1, "B12"}};
}

// Keeps every part in the order given, duplicates included; because anchor() returns the first
// match, an earlier anchor hides a later one with the same name.
std::vector<Anchor> join(std::initializer_list<std::vector<Anchor>> parts) {
  std::vector<Anchor> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Open-structure force templates: pressure table on page p, forces on page p + 1. `solid`: the
// forces table carries the solidity ratio and the solid area (columns E and F) before p, so it
// runs to column K.
std::vector<Anchor> openForces(int p, const std::string& last, const char* perRow,
                               bool solid = false) {
  // openForces(3, "K", "RatioE", true) gives Start B15 and TopRow D15:K15 on page 3, Start2 B14,
  // TopRow2 D14:K14 and StartArea D14 on page 4, and RatioE I15 on page 3.
  auto a = join({pressureTable(p, 15, last), forces(p + 1)});
  // Only TopRow2 is widened; without `solid` it stays D14:I14, as forces() sets it.
  if (solid)
    for (Anchor& x : a)
      if (x.name == "TopRow2") x.range = "D14:K14";
  if (perRow) a.push_back({perRow, p, "I15"});
  return a;
}

// Entries are pushed in this order, and FindTemplate returns the first with a matching container
// and control.
std::vector<CatalogueEntry> makeCatalogue() {
  std::vector<CatalogueEntry> c;
  // Moves each argument into a new entry. Entries added without anchors get an empty list, for
  // example plain figures, Fig620, the Figure611 builder's entries, the simplified books and the
  // unused books.
  auto add = [&](std::string container, std::string control, std::string title, int pages,
                 std::string margins, std::string titleLine, B builder, F family,
                 std::vector<Anchor> anchors = {}) {
    CatalogueEntry e;
    e.container = std::move(container);
    e.control = std::move(control);
    e.title = std::move(title);
    e.pages = pages;
    e.margins = std::move(margins);
    e.titleLine = std::move(titleLine);
    e.builder = builder;
    e.family = family;
    e.anchors = std::move(anchors);
    c.push_back(std::move(e));
  };

  // ContainerA: rigid open structures, G = 0.85.
  add("ContainerA", "Fig619A", "Figure619A(A)", 3, "3-3-3", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Fig619B", "Figure619B(A)", 3, "3-3-3", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Fig619C", "Figure619C(A)", 3, "3-3-3", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Fig620", "Figure620(A)", 3, "2-2-2", kE27, B::Fig620, F::OpenStructures);
  add("ContainerA", "Figure618A", "Figure618A(A)", 3, "5-3-3", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Figure618B", "Figure618B(A)", 3, "3-3-3", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Figure618C", "Figure618C(A)", 3, "3-3-3", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerA", "Figure618D", "Figure618D(A)", 3, "3-3-3", kE25, B::PlainFigure, F::FreeRoof);
  // Control, title and builder do not carry one figure number: control Figure619A is titled
  // Figure621(A) and filled by the Figure619 builder, whose per-row column StartDiam is at I15 of
  // page 3.
  add("ContainerA", "Figure619A", "Figure621(A)", 4, "2-2-2-2", kE28, B::Figure619,
      F::OpenStructures, openForces(3, "L", "StartDiam"));
  add("ContainerA", "Figure621A", "Figure622(A)", 4, "2-2-2-2", kE28, B::Figure621,
      F::OpenStructures, openForces(3, "K", nullptr, true));
  add("ContainerA", "Figure622A", "Figure623(A)", 4, "2-2-2-2", kE28, B::Figure622,
      F::OpenStructures, openForces(3, "K", "RatioE", true));

  // ContainerB: flexible open structures and the flexible arched roof, Gf by rational analysis.
  add("ContainerB", "Fig618A", "Figure618A(B)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig618B", "Figure618B(B)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig618C", "Figure618C(B)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig618D", "Figure618D(B)", 4, "1-1-1-3", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig619A", "Figure619A(B)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig619B", "Figure619B(B)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig619C", "Figure619C(B)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerB", "Fig620", "Figure620(B)", 4, "2-1-1-2", kE27, B::Fig620, F::OpenStructures);
  add("ContainerB", "Figure619B", "Figure621(B)", 5, "2-1-1-2-2", kE28, B::Figure619,
      F::OpenStructures, openForces(4, "L", "StartDiam"));
  add("ContainerB", "Figure621B", "Figure622(B)", 5, "2-1-1-2-2", kE28, B::Figure621,
      F::OpenStructures, openForces(4, "K", nullptr, true));
  add("ContainerB", "Figure622B", "Figure623(B)", 5, "2-1-1-2-2", kE28, B::Figure622,
      F::OpenStructures, openForces(4, "K", "RatioE", true));
  // Every entry with the Figure66 builder carries the buildingForces anchors, whose names are the
  // ones that builder looks up. Here the pressure table is at row 28 of page 5, and the forces are
  // on pages 6 and 7.
  add("ContainerB", "Figure68B", "Figure68(B)", 7, "1-1-1-3-3-3-3", kE19, B::Figure66,
      F::ArchedDomed, join({pressureTable(5, 28, "N"), buildingForces(6)}));

  // ContainerD: buildings, the special case and two unused books.
  add("ContainerD", "Figure610", "Figure610(D)", 3, "1-1-4", kE18, B::Figure610, F::Figure610,
      {{"IncludeParapet", 3, "B42:H52"}});
  add("ContainerD", "Figure611B", "Figure611(D)", 4, "1-1-3-1", kE22, B::Figure611, F::CandC);
  add("ContainerD", "Figure613", "Figure613(D)", 4, "1-1-3-1", kE22, B::Figure611, F::CandC);
  add("ContainerD", "Figure614A", "Figure614(D)", 4, "1-1-3-1", kE22, B::Figure611, F::CandC);
  add("ContainerD", "Figure614B", "Figure615(D)", 4, "1-1-3-1", kE22, B::Figure611, F::CandC);
  add("ContainerD", "Figure617", "Figure617(D)", 6, "1-1-4-3-3-1", kE23, B::Figure617, F::CandC,
      join({pressureTable(5, 15, "N"),
            {{"Start1", 6, "B15"}, {"TopRow1", 6, "D15:N15"}, {"AddTable", 3, "B35:J40"}}}));
  add("ContainerD", "Figure66A", "Figure66A(D)", 7, "2-1-1-3-2-2-3", kE17, B::Figure66, F::Figure66,
      join({pressureTable(5, 15, "N"), buildingForces(6), {{"IncludeParapet", 4, "B27:H36"}}}));
  add("ContainerD", "Figure66B", "Figure66B(D)", 8, "1-1-1-1-3-1-3-2", kE19, B::Figure66,
      F::Figure66,
      join({pressureTable(6, 15, "N"), buildingForces(7), {{"IncludeParapet", 5, "B27:H36"}}}));
  add("ContainerD", "Figure68A", "Figure68(D)", 6, "2-2-3-3-3-3", kE17, B::Figure66, F::ArchedDomed,
      join({pressureTable(4, 28, "N"), buildingForces(5)}));
  add("ContainerD", "TableSpecial", "TableSpecial(D)", 4, "2-2-2-2", kE28, B::TableSpecial,
      F::OpenStructures, join({pressureTable(3, 15, "J"), forces(4), {{"CfFactors", 3, "I15"}}}));
  add("ContainerD", "TableSpecialB", "TableSpecialB(D)", 5, "2-1-1-2-2", kE28, B::TableSpecial,
      F::OpenStructures, join({pressureTable(4, 15, "J"), forces(5), {{"CfFactors", 4, "I15"}}}));
  // Unused books have builder None, no title line and no anchors; gust() gives them GustKind::None
  // from their family.
  add("ContainerD", "F1Book1", "F1Book1", 1, "1", "", B::None, F::Unused);
  add("ContainerD", "GustCalc", "GustCalc", 2, "1-1", "", B::None, F::Unused);

  // ContainerF: rigid structures by complete analysis, arched roof cladding, the simplified
  // procedure and three unused books.
  add("ContainerF", "Fig618A", "Figure618A(F)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig618B", "Figure618B(F)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig618C", "Figure618C(F)", 4, "1-1-1-1", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig618D", "Figure618D(F)", 4, "1-1-1-3", kE25, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig619A", "Figure619A(F)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig619B", "Figure619B(F)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig619C", "Figure619C(F)", 4, "1-1-1-1", kE26, B::PlainFigure, F::FreeRoof);
  add("ContainerF", "Fig620", "Figure620C(F)", 4, "2-1-1-2", kE27, B::Fig620, F::OpenStructures);
  add("ContainerF", "Figure619C", "Figure621(F)", 5, "2-1-1-2-2", kE28, B::Figure619,
      F::OpenStructures, openForces(4, "L", "StartDiam"));
  add("ContainerF", "Figure621C", "Figure622(F)", 5, "2-1-1-2-2", kE28, B::Figure621,
      F::OpenStructures, openForces(4, "K", nullptr, true));
  add("ContainerF", "Figure622C", "Figure623(F)", 5, "2-1-1-2-2", kE28, B::Figure622,
      F::OpenStructures, openForces(4, "K", "RatioE", true));
  add("ContainerF", "Figure66C", "Figure66(F)", 8, "2-1-3-1-3-2-2-1", kE17, B::Figure66,
      F::Figure66,
      join({pressureTable(6, 15, "O"), buildingForces(7), {{"IncludeParapet", 5, "B26:H35"}}}));
  // This plain CandC figure is excluded by name from gust()'s ContainerF rule, so it falls through
  // to Rigid085.
  add("ContainerF", "Figure68B", "Figure68(F)", 3, "2-2-2", kE19, B::PlainFigure, F::CandC);
  add("ContainerF", "Figure68C", "Figure68(F)", 7, "2-2-3-3-3-3-2", kE17, B::Figure66,
      F::ArchedDomed, join({pressureTable(5, 29, "N"), buildingForces(6)}));
  add("ContainerF", "SimpCompAndClad", "Figure64(F)", 1, "1",
      "Simplified Procedure - Components and Cladding", B::SimplifiedCandC, F::Simplified);
  add("ContainerF", "SimpMFWRS", "SimpMFWRS(F)", 1, "1", "", B::SimplifiedMwfrs, F::Simplified);
  add("ContainerF", "TableSpecialD", "TableSpecialD(F)", 5, "2-1-1-2-2", kE28, B::TableSpecial,
      F::OpenStructures, join({pressureTable(4, 15, "J"), forces(5), {{"CfFactors", 4, "I15"}}}));
  add("ContainerF", "Report", "Report", 1, "1", "", B::None, F::Unused);
  add("ContainerF", "Table66D", "Table66D", 4, "1-1-1-1", "", B::None, F::Unused);
  add("ContainerF", "TableSpecialC", "TableSpecialC(F)", 4, "1-1-1-1", "", B::None, F::Unused);

  // ContainerG: domed roofs.
  add("ContainerG", "Figure67A", "Figure67A(G)", 6, "2-1-3-3-3-1", kE17, B::Figure66,
      F::ArchedDomed, join({pressureTable(4, 29, "N"), buildingForces(5)}));
  add("ContainerG", "Figure67B", "Figure67B(G)", 7, "1-1-1-3-3-3-1", kE19, B::Figure66,
      F::ArchedDomed, join({pressureTable(5, 29, "N"), buildingForces(6)}));
  add("ContainerG", "Figure67C", "Figure67C(G)", 7, "2-1-3-3-3-3-1", kE17, B::Figure66,
      F::ArchedDomed, join({pressureTable(5, 29, "T"), buildingForces(6)}));
  add("ContainerG", "figure616A", "Figure616(G)", 3, "2-1-1", kE22, B::PlainFigure, F::CandC);
  return c;
}

}  // namespace

// The checks run in order, and the first match decides. ContainerF.SimpMFWRS stops at the family
// check with None. ContainerF.Figure66C reaches the third check and gets Complete.
// ContainerD.Figure66A matches nothing and gets Rigid085.
GustKind CatalogueEntry::gust() const {
  if (family == Family::Unused || family == Family::Simplified || family == Family::Figure610)
    return GustKind::None;
  // All of ContainerB is Flexible, plus three entries from other containers, named by key.
  if (container == "ContainerB" || key() == "ContainerD.Figure66B" ||
      key() == "ContainerG.Figure67B" || key() == "ContainerD.TableSpecialB")
    return GustKind::Flexible;
  // All ContainerF entries except control Figure68B, and ContainerG.Figure67C alone among its
  // container, get Complete.
  if ((container == "ContainerF" && control != "Figure68B") || key() == "ContainerG.Figure67C")
    return GustKind::Complete;
  return GustKind::Rigid085;
}

// Keeps each decimal digit and drops every other character, so "2-1-1-3-2-2-3" gives {2, 1, 1, 3,
// 2, 2, 3}; a two-digit number would split into two entries. Every margins string in the catalogue
// has one digit per page, so the result's size equals pages.
std::vector<int> CatalogueEntry::marginDigits() const {
  std::vector<int> d;
  for (char ch : margins)
    if (ch >= '0' && ch <= '9') d.push_back(ch - '0');
  return d;
}

// Linear search, first match by name. The pointer refers into this entry's anchors; null means the
// entry has no such anchor.
const Anchor* CatalogueEntry::anchor(std::string_view name) const {
  for (const auto& a : anchors)
    if (a.name == name) return &a;
  return nullptr;
}

const std::vector<CatalogueEntry>& Catalogue() {
  // Built on the first call only. The language initialises a function-local static once, even when
  // first calls are concurrent, and the list is never modified afterwards.
  static const std::vector<CatalogueEntry> catalogue = makeCatalogue();
  return catalogue;
}

// Linear search in build order. Returns null for an unknown pair; otherwise it returns a pointer
// into the static list, which lives until the program ends.
const CatalogueEntry* FindTemplate(std::string_view container, std::string_view control) {
  for (const auto& e : Catalogue())
    if (e.container == container && e.control == control) return &e;
  return nullptr;
}

}  // namespace tolvane::report
