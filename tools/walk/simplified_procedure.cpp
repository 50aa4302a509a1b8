// The simplified procedure from its toolbar button, and back to the analytical procedure.
#include "flows.h"

#include <cstdio>

namespace tolvane::walk {

void simplifiedProcedure(Walk& w) {
  // Components and cladding, areas defined, the topography hand-off (a 2-D escarpment) accepted,
  // then OK; afterwards the design-parameters dialog's OK brings the analytical report back.
  std::printf("== Simplified: C&C, 110 mph, D, 35 ft, 30 deg; Define Areas; Topography; OK\n");
  // withModal runs the toolbar button and hands the dialog to this lambda once it is the active
  // modal window, so every step below, including the nested withButton windows, happens while the
  // Simplified dialog is still open.
  withModal([&] { w.window.runToolbarButton("Simplified"); },
            [&](QWidget* d) {
              w.save(d, "simplified_open");
              click(d, "System_1");
              setText(d, "Text1", "110");
              click(d, "Option4_3");
              setText(d, "Text2", "35");
              setText(d, "Text6", "30");
              // The status panels are printed before any OK so they show what the window reads
              // while the dialog is still being filled in.
              std::printf("  status while typing: %s\n", w.statusLine().c_str());
              // withButton clicks AreaButton and waits for the window it opens; the screenshot
              // comes before Command1 so it shows the two typed areas.
              withButton(d, "AreaButton", [&](QWidget* a) {
                setText(a, "Text1", "20");
                setText(a, "Text4", "50");
                w.save(a, "wind_areas");
                click(a, "Command1");
              });
              // The topography window opens on top of the Simplified dialog in the same way, and
              // its choice is confirmed with Command1.
              withButton(d, "TopographyButton", [&](QWidget* t) {
                w.save(t, "simplified_topography_handoff");
                click(t, "Option6_1");
                click(t, "Command1");
              });
              // These named cells are read before the dialog's OK, so they show what the
              // topography hand-off alone left in the project data.
              std::printf("  after the hand-off: B124=%s HillType=%s\n", named("B124").c_str(),
                          named("HillType").c_str());
              w.save(d, "simplified_before_ok");
              click(d, "Command1");
            });
  // Read after the dialog closes, to compare with the values typed above and with B124 as it was
  // before OK.
  std::printf(
      "  after OK: B124=%s System=%s WindSpeed=%s Exposure=%s Height=%s "
      "SimplifiedAngle=%s Zone1Area=%s Zone4Area=%s\n",
      named("B124").c_str(), named("System").c_str(), named("WindSpeed").c_str(),
      named("Exposure").c_str(), named("Height").c_str(), named("SimplifiedAngle").c_str(),
      named("Zone1Area").c_str(), named("Zone4Area").c_str());
  w.dumpReport("simplified procedure");
  w.save(&w.window, "simplified_report");
  // The Analytical button's dialog only has Command1 pressed; B124 is printed again so it can be
  // compared with its value after the simplified OK.
  withModal([&] { w.window.runToolbarButton("Analytical"); },
            [&](QWidget* d) { click(d, "Command1"); });
  std::printf("  after the design-parameters dialog's OK: B124=%s\n", named("B124").c_str());
  w.dumpReport("back to the analytical procedure");
}

}  // namespace tolvane::walk
