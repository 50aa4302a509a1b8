#pragma once
// The catalogue of the sixty report template books: where each lives (container and control),
// its book title, pages and margins, the title line of page 1, the builder that turns it into a
// report and the family that supplies its own pages.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::report {

enum class BuilderKind {
  None,  // unused books
  Figure610,
  Figure66,
  Figure611,
  Figure617,
  PlainFigure,
  SimplifiedMwfrs,
  SimplifiedCandC,
  Fig620,
  Figure619,
  Figure621,
  Figure622,
  TableSpecial,
};

// Which pages a template carries beyond the common ones.
enum class Family {
  Unused,
  Figure66,        // MWFRS of buildings of all heights, Fig. 6-6
  Figure610,       // MWFRS of low-rise buildings, Fig. 6-10
  ArchedDomed,     // MWFRS of arched and domed roofs
  CandC,           // components and cladding
  Simplified,      // simplified procedure
  FreeRoof,        // free roofs
  OpenStructures,  // walls and signs, chimneys, lattice frameworks, towers, special case
};

// How the gust effect factor is shown.
enum class GustKind {
  None,      // no gust line (simplified procedure, GCpf of low-rise buildings, unused books)
  Rigid085,  // G = 0.85 on page 2
  Complete,  // G by complete analysis on page 3
  Flexible,  // Gf by rational analysis: constants close page 2, the rest on page 3
};

struct Anchor {
  std::string name;  // "Start", "TopRow", ...
  int page = 0;
  std::string range;  // "B15", "D15:N15"
};

struct CatalogueEntry {
  std::string container;  // "ContainerD"
  std::string control;    // "Figure66A"
  std::string title;      // book title, "Figure66A(D)"
  int pages = 1;
  std::string margins;    // one digit per page joined by dashes, "2-1-1-3-2-2-3"
  std::string titleLine;  // "Equation 6-17 (ASCE 7-05)"; empty for none
  BuilderKind builder = BuilderKind::None;
  Family family = Family::Unused;
  std::vector<Anchor> anchors;  // the anchors the builder addresses

  bool used() const { return builder != BuilderKind::None; }
  GustKind gust() const;
  std::vector<int> marginDigits() const;
  const Anchor* anchor(std::string_view name) const;
  std::string key() const { return container + "." + control; }
};

// All sixty books, in container order A, B, D, F, G and catalogue order within a container.
const std::vector<CatalogueEntry>& Catalogue();
// By container and control name (exact, as the dispatch names them); nullptr when unknown.
const CatalogueEntry* FindTemplate(std::string_view container, std::string_view control);

}  // namespace tolvane::report
