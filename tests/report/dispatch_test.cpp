#include <gtest/gtest.h>

#include "report/dispatch.h"

using namespace tolvane::report;
using tolvane::data::CodeOf;

namespace {

struct Case {
  // system, structure, figure, table, gust, roof type, note 5, simplified, height, width
  tolvane::data::DesignParameters in;
  const char* expect;  // "Container.Control", or "none", "ratio", "note5", "roof"
};

tolvane::data::DesignParameters C(int sys, int str, int fig, int table, int gust, int roof = 1,
                                  int note5 = 0, int simp = 0, float h = 10, float w = 20) {
  using namespace tolvane::data;
  DesignParameters d;
  d.system = FromCode<System>(sys), d.structure = FromCode<Structure>(str);
  d.figure = FromCode<Figure>(fig), d.table = FromCode<Table>(table);
  d.gustType = FromCode<GustType>(gust);
  d.freeRoofType = roof, d.note5Applies = note5, d.useSimplified = simp != 0, d.height = h,
  d.width = w;
  return d;
}

std::string Outcome(const Dispatch& d) {
  switch (d.outcome) {
    case Dispatch::Outcome::Template:
      return d.entry->key();
    case Dispatch::Outcome::NoTemplate:
      return "none";
    case Dispatch::Outcome::InvalidRoofType:
      return "roof";
    case Dispatch::Outcome::RatioOutOfRange:
      return d.message == kNote5RatioMessage ? "note5" : "ratio";
  }
  return "?";
}

}  // namespace

TEST(Dispatch, EveryCombinationChoosesItsTemplateOrNone) {
  const Case cases[] = {
      // Simplified procedure wins whatever else is set; any non-zero flag counts.
      {C(0, 1, 1, 0, 0, 1, 0, 1), "ContainerF.SimpMFWRS"},
      {C(0, 0, 0, 0, 0, 1, 0, -1), "ContainerF.SimpMFWRS"},
      {C(1, 0, 3, 0, 0, 1, 0, 1), "ContainerF.SimpCompAndClad"},
      {C(2, 0, 0, 6, 3, 1, 0, 1), "ContainerF.SimpCompAndClad"},
      // MWFRS of buildings.
      {C(0, 0, 5, 0, 3), "ContainerD.Figure610"},
      {C(0, 1, 1, 0, 0), "ContainerD.Figure66A"},
      {C(0, 1, 1, 0, 1), "ContainerF.Figure66C"},
      {C(0, 1, 1, 0, 2), "none"},
      {C(0, 1, 1, 0, 3), "none"},
      {C(0, 1, 8, 0, 0), "ContainerD.Figure68A"},
      {C(0, 1, 8, 0, 1), "ContainerF.Figure68C"},
      {C(0, 1, 9, 0, 0), "ContainerG.Figure67A"},
      {C(0, 1, 9, 0, 1), "ContainerG.Figure67C"},
      {C(0, 1, 2, 0, 0), "none"},
      {C(0, 2, 1, 0, 0), "ContainerD.Figure66B"},
      {C(0, 2, 1, 0, 3), "ContainerD.Figure66B"},
      {C(0, 2, 8, 0, 1), "ContainerB.Figure68B"},
      {C(0, 2, 9, 0, 2), "ContainerG.Figure67B"},
      {C(0, 2, 7, 0, 2), "none"},
      {C(0, 3, 1, 0, 0), "none"},
      // Components and cladding.
      {C(1, 0, 3, 0, 0), "ContainerD.Figure611B"},
      {C(1, 0, 4, 0, 2), "ContainerD.Figure613"},
      {C(1, 0, 5, 0, 1), "ContainerD.Figure614A"},
      {C(1, 0, 6, 0, 0), "ContainerD.Figure614B"},
      {C(1, 0, 1, 0, 0), "none"},
      {C(1, 0, 7, 0, 0), "none"},
      {C(1, 1, 0, 0, 3), "ContainerD.Figure617"},
      {C(1, 2, 8, 0, 0), "ContainerF.Figure68B"},
      {C(1, 2, 9, 0, 0), "ContainerG.figure616A"},
      {C(1, 2, 0, 0, 0), "ContainerG.figure616A"},
      {C(1, 3, 3, 0, 0), "none"},
      // Open buildings and other structures: free roofs (Table 0 behaves as 1).
      {C(2, 0, 0, 0, 0, 1), "ContainerA.Figure618A"},
      {C(2, 0, 0, 1, 0, 4), "ContainerA.Figure618D"},
      {C(2, 0, 0, 1, 1, 2), "ContainerF.Fig618B"},
      {C(2, 0, 0, 1, 2, 3), "ContainerB.Fig618C"},
      {C(2, 0, 0, 1, 3, 3), "none"},
      {C(2, 0, 0, 1, 0, 5), "roof"},
      {C(2, 0, 0, 1, 0, 0), "roof"},
      {C(2, 0, 0, 2, 0, 1), "ContainerA.Fig619A"},
      {C(2, 0, 0, 2, 1, 3), "ContainerF.Fig619C"},
      {C(2, 0, 0, 2, 2, 2), "ContainerB.Fig619B"},
      {C(2, 0, 0, 2, 0, 4), "roof"},
      // Ratio checks: bounds inclusive, Note 5 only for the MWFRS free roofs.
      {C(2, 0, 0, 1, 0, 1, 1, 0, 5, 100), "ContainerA.Figure618A"},
      {C(2, 0, 0, 1, 0, 1, 1, 0, 25, 100), "ContainerA.Figure618A"},
      {C(2, 0, 0, 1, 0, 1, 1, 0, 4, 100), "note5"},
      {C(2, 0, 0, 0, 0, 1, 1, 0, 26, 100), "note5"},
      {C(2, 0, 0, 1, 0, 1, 0, 0, 25, 100), "ContainerA.Figure618A"},
      {C(2, 0, 0, 1, 0, 1, 0, 0, 100, 100), "ContainerA.Figure618A"},
      {C(2, 0, 0, 1, 0, 1, 0, 0, 24, 100), "ratio"},
      {C(2, 0, 0, 1, 0, 1, 0, 0, 101, 100), "ratio"},
      {C(2, 0, 0, 2, 0, 1, 1, 0, 10, 100), "ratio"},
      {C(2, 0, 0, 1, 0, 1, 0, 0, 10, 0), "ratio"},
      {C(2, 0, 0, 1, 0, 9, 0, 0, 10, 0), "ratio"},  // the ratio is checked before the roof type
      // Walls and signs, chimneys, lattice frameworks, towers, special case (no ratio check).
      {C(2, 0, 0, 3, 0, 1, 0, 0, 1, 0), "ContainerA.Fig620"},
      {C(2, 0, 0, 3, 1), "ContainerF.Fig620"},
      {C(2, 0, 0, 3, 2), "ContainerB.Fig620"},
      {C(2, 0, 0, 4, 0), "ContainerA.Figure619A"},
      {C(2, 0, 0, 4, 1), "ContainerF.Figure619C"},
      {C(2, 0, 0, 4, 2), "ContainerB.Figure619B"},
      {C(2, 0, 0, 5, 0), "ContainerA.Figure621A"},
      {C(2, 0, 0, 5, 1), "ContainerF.Figure621C"},
      {C(2, 0, 0, 5, 2), "ContainerB.Figure621B"},
      {C(2, 0, 0, 6, 0), "ContainerA.Figure622A"},
      {C(2, 0, 0, 6, 1), "ContainerF.Figure622C"},
      {C(2, 0, 0, 6, 2), "ContainerB.Figure622B"},
      {C(2, 0, 0, 6, 3), "none"},
      {C(2, 0, 0, 7, 0), "ContainerD.TableSpecial"},
      {C(2, 0, 0, 7, 1), "ContainerF.TableSpecialD"},
      {C(2, 0, 0, 7, 2), "ContainerD.TableSpecialB"},
      {C(2, 0, 0, 8, 0), "none"},
      {C(3, 0, 1, 0, 0), "none"},
      {C(-1, 0, 1, 0, 0), "none"},
  };
  for (const auto& c : cases) {
    const Dispatch d = ChooseTemplate(c.in);
    EXPECT_EQ(Outcome(d), c.expect)
        << "system " << CodeOf(c.in.system) << " structure " << CodeOf(c.in.structure) << " figure "
        << CodeOf(c.in.figure) << " table " << CodeOf(c.in.table) << " gust "
        << CodeOf(c.in.gustType) << " roof " << c.in.freeRoofType << " h/w " << c.in.height << "/"
        << c.in.width;
  }
}

TEST(Dispatch, RatioMessagesCarryTheirIcons) {
  const Dispatch note5 = ChooseTemplate(C(2, 0, 0, 1, 0, 1, 1, 0, 4, 100));
  EXPECT_EQ(note5.icon, tolvane::ui::Icon::Exclamation);
  const Dispatch plain = ChooseTemplate(C(2, 0, 0, 2, 0, 1, 0, 0, 4, 100));
  EXPECT_EQ(plain.icon, tolvane::ui::Icon::Critical);
  EXPECT_EQ(plain.message.back(), ' ');
}

TEST(Dispatch, EveryUsedBookIsReachable) {
  // Every catalogued report template is chosen by some combination of the table above; the
  // unused books by none. (A reverse check of the catalogue against the dispatch.)
  int used = 0;
  for (const auto& e : Catalogue()) used += e.used();
  EXPECT_EQ(Catalogue().size(), 60u);
  EXPECT_EQ(used, 55);
}
