#include "report/dispatch.h"

namespace tolvane::report {

namespace {

using data::DesignParameters;
using data::Figure;
using data::GustType;
using data::Structure;
using data::System;
using data::Table;

Dispatch Found(const char* container, const char* control) {
  Dispatch d;
  d.entry = FindTemplate(container, control);
  d.outcome = d.entry ? Dispatch::Outcome::Template : Dispatch::Outcome::NoTemplate;
  return d;
}

Dispatch None() { return Dispatch{}; }

// Notes each design input as the choice consults it.
struct Read {
  std::vector<const char*>& names;
  void operator()(const char* name) const { names.push_back(name); }
};

// The name of the rigid (G = 0.85), complete-analysis or flexible variant; nullptr for another
// method.
const char* ByGust(GustType gust, const char* a, const char* f, const char* b) {
  switch (gust) {
    case GustType::Rigid:
      return a;
    case GustType::RigidComplete:
      return f;
    case GustType::Flexible:
      return b;
    default:
      return nullptr;
  }
}

Dispatch OpenStructures(const DesignParameters& c, Read& read) {
  namespace cells = data::cells;
  const Table table = c.table;
  read(cells::kTable);
  const bool mwfrs = data::IsFreeRoofMwfrs(table);
  if (mwfrs || table == Table::FreeRoofCladding) {
    // Height-to-width ratio, formed and compared in single precision; a zero width cannot form
    // it and counts as out of range.
    if (mwfrs) read(cells::kNote5Applies);
    read(cells::kHeight), read(cells::kWidth);
    const bool note5 = mwfrs && c.note5Applies != 0;
    const float lo = note5 ? 0.05f : 0.25f, hi = note5 ? 0.25f : 1.0f;
    bool ok = c.width != 0.0f;
    if (ok) {
      const float r = c.height / c.width;
      ok = r >= lo && r <= hi;
    }
    if (!ok) {
      Dispatch d;
      d.outcome = Dispatch::Outcome::RatioOutOfRange;
      d.message = note5 ? kNote5RatioMessage : kRatioMessage;
      d.icon = note5 ? ui::Icon::Exclamation : ui::Icon::Critical;
      return d;
    }
    read(cells::kFreeRoofType);
    const int maxType = mwfrs ? 4 : 3;
    if (c.freeRoofType < 1 || c.freeRoofType > maxType) {
      Dispatch d;
      d.outcome = Dispatch::Outcome::InvalidRoofType;
      d.message = kInvalidRoofTypeMessage;
      return d;
    }
    read(cells::kGustType);
    const char* container = ByGust(c.gustType, "ContainerA", "ContainerF", "ContainerB");
    if (!container) return None();
    const char letter = static_cast<char>('A' + c.freeRoofType - 1);
    std::string control;
    if (!mwfrs)
      control = std::string("Fig619") + letter;
    else
      control = std::string(c.gustType == GustType::Rigid ? "Figure618" : "Fig618") + letter;
    return Found(container, control.c_str());
  }
  read(cells::kGustType);
  const char* container = ByGust(c.gustType, "ContainerA", "ContainerF", "ContainerB");
  if (!container) return None();
  switch (table) {
    case Table::SolidWallsSigns:
      return Found(container, "Fig620");
    case Table::ChimneysTanks:
      return Found(container, ByGust(c.gustType, "Figure619A", "Figure619C", "Figure619B"));
    case Table::OpenSignsLattice:
      return Found(container, ByGust(c.gustType, "Figure621A", "Figure621C", "Figure621B"));
    case Table::TrussedTowers:
      return Found(container, ByGust(c.gustType, "Figure622A", "Figure622C", "Figure622B"));
    case Table::SpecialCase:
      return Found(ByGust(c.gustType, "ContainerD", "ContainerF", "ContainerD"),
                   ByGust(c.gustType, "TableSpecial", "TableSpecialD", "TableSpecialB"));
    default:
      return None();
  }
}

Dispatch BuildingMwfrs(const DesignParameters& c, Read& read) {
  read(data::cells::kStructure);
  switch (c.structure) {
    case Structure::LowRise:
      return Found("ContainerD", "Figure610");
    case Structure::RigidAllHeights: {
      read(data::cells::kGustType);
      if (c.gustType != GustType::Rigid && c.gustType != GustType::RigidComplete) return None();
      const bool rigid = c.gustType == GustType::Rigid;
      read(data::cells::kFigure);
      switch (c.figure) {
        case Figure::AllHeights:
          return rigid ? Found("ContainerD", "Figure66A") : Found("ContainerF", "Figure66C");
        case Figure::Arched:
          return rigid ? Found("ContainerD", "Figure68A") : Found("ContainerF", "Figure68C");
        case Figure::Domed:
          return rigid ? Found("ContainerG", "Figure67A") : Found("ContainerG", "Figure67C");
        default:
          return None();
      }
    }
    case Structure::FlexibleBuilding:
      read(data::cells::kFigure);
      switch (c.figure) {
        case Figure::AllHeights:
          return Found("ContainerD", "Figure66B");
        case Figure::Arched:
          return Found("ContainerB", "Figure68B");
        case Figure::Domed:
          return Found("ContainerG", "Figure67B");
        default:
          return None();
      }
    default:
      return None();
  }
}

Dispatch BuildingCladding(const DesignParameters& c, Read& read) {
  read(data::cells::kStructure);
  switch (c.structure) {
    case Structure::CladdingLowRise:
      read(data::cells::kFigure);
      switch (c.figure) {
        case Figure::GableHipped:
          return Found("ContainerD", "Figure611B");
        case Figure::MultispanGable:
          return Found("ContainerD", "Figure613");
        case Figure::Monoslope:
          return Found("ContainerD", "Figure614A");
        case Figure::Sawtooth:
          return Found("ContainerD", "Figure614B");
        default:
          return None();
      }
    case Structure::CladdingTall:
      return Found("ContainerD", "Figure617");
    case Structure::CladdingCurved:
      read(data::cells::kFigure);
      return c.figure == Figure::Arched ? Found("ContainerF", "Figure68B")
                                        : Found("ContainerG", "figure616A");
    default:
      return None();
  }
}

}  // namespace

Dispatch ChooseTemplate(const DesignParameters& c) {
  std::vector<const char*> names;
  Read read{names};
  Dispatch d = [&] {
    read(data::cells::kUseSimplified), read(data::cells::kSystem);
    if (c.useSimplified)
      return c.system == System::Mwfrs ? Found("ContainerF", "SimpMFWRS")
                                       : Found("ContainerF", "SimpCompAndClad");
    switch (c.system) {
      case System::Mwfrs:
        return BuildingMwfrs(c, read);
      case System::Cladding:
        return BuildingCladding(c, read);
      case System::OpenOrOther:
        return OpenStructures(c, read);
      default:
        return None();
    }
  }();
  d.read = std::move(names);
  return d;
}

}  // namespace tolvane::report
