// Every dialog of the project data, and every hand-off from one dialog to another, opened on a
// project whose values carry more digits than the boxes show and then cancelled (or closed),
// leaves the project data exactly as it was: loading a dialog writes nothing, and the writes made
// for a child dialog are taken back. OK without an edit keeps every digit as typed.

#include "app/main_window.h"
#include "coefficients/gui/registration.h"
#include "data/named_cells.h"
#include "modal_driver.h"
#include "shell_fixture.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tolvane::test {
namespace {

class CancelledDialogs : public ShellTest {
 protected:
  CancelledDialogs() {
    window = std::make_unique<app::MainWindow>(nullptr, &data::projectSession());
    app::StartApplication(*project, window.get(), "");
    coefficients::AddCoefficientDialogs(project->coefficientDialogs());
    // A chimney (Fig. 6-21), its dimensions typed with three decimals, and every other stored
    // number that is not whole given a third decimal, so that a box showing two decimals
    // differs from the value it stands for.
    for (int i = 1; i <= wind().definedNameCount(); ++i) {
      const auto r = wind().nameRange(wind().definedNameByIndex(i));
      if (r.sheet == 0 || r.row2 != r.row1 || r.col2 != r.col1) continue;
      const auto v = wind().value(r.sheet, r.row1, r.col1);
      if (wind().entryText(r.sheet, r.row1, r.col1).rfind('=', 0) == 0 || !v.isNumber()) continue;
      if (std::nearbyint(v.asNumber()) != v.asNumber())
        wind().setNumber(r.sheet, r.row1, r.col1, v.asNumber() + 0.00125);
    }
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, double>>{{"System", 2},
                                                               {"Structure", 0},
                                                               {"Table", 4},
                                                               {"Height", 60.123},
                                                               {"Width", 40.456},
                                                               {"Depth", 30.789},
                                                               {"MeanSeaLevel", 100.555},
                                                               {"WindSpeed", 110.125}})
      setNamed(name, value);
    // Inputs of the coefficient dialogs, which show two or three decimals.
    for (const char* name :
         {"Figure63LB",     "Figure63WinAng", "Figure63LeeAng", "Figure63Area",   "Figure64Angle",
          "Figure65AZone4", "Figure65AZone5", "Figure65BZone1", "Figure65BZone2", "Figure65BZone3",
          "Figure65BAngle", "Figure68Zone1",  "Figure68Zone4",  "Figure68Angle",  "Table66Angle",
          "Zone1Area",      "SignHorzDim",    "SignHeight",     "SignVertDim",    "AfBhRatio",
          "Table69Dia"})
      setNamed(name, named(name) + 0.1234);
    project->rebuildReport();
    state().projectModified = false;
  }
  ~CancelledDialogs() override { window.reset(); }

  // Every cell of the project data as entered (values and formulas), by address.
  std::map<std::string, std::string> contents() {
    std::map<std::string, std::string> cells;
    for (int sheet = 1; sheet <= wind().sheetCount(); ++sheet)
      for (int r = 1; r <= wind().lastUsedRow(sheet); ++r)
        for (int c = 1; c <= wind().lastUsedCol(sheet); ++c)
          if (auto e = wind().entryText(sheet, r, c); !e.empty())
            cells[std::to_string(sheet) + "!R" + std::to_string(r) + "C" + std::to_string(c)] =
                std::move(e);
    return cells;
  }
  // The cells that differ from `before`: "address: before -> now", one a line. With
  // `typedOnly`, only cells that held a number typed with more than two decimals.
  std::string changedSince(const std::map<std::string, std::string>& before,
                           bool typedOnly = false) {
    const auto typed = [](const std::string& e) {
      const auto dot = e.find('.');
      return dot != std::string::npos && e.size() - dot > 3 &&
             e.find_first_not_of("-0123456789.") == std::string::npos;
    };
    std::string changed;
    auto now = contents();
    for (const auto& [address, entry] : before)
      if (now[address] != entry && (!typedOnly || typed(entry)))
        changed += address + ": " + entry + " -> " + now[address] + "\n";
    if (typedOnly) return changed;
    for (const auto& [address, entry] : now)
      if (!before.count(address) && !entry.empty()) changed += address + ": -> " + entry + "\n";
    return changed;
  }
  std::string entry(const char* name) {
    const auto r = wind().nameRange(name);
    return wind().entryText(r.sheet, r.row1, r.col1);
  }

  // Opens the command's dialog and hands it to `act`.
  void open(const char* command, const std::function<void(QWidget*)>& act) {
    withModal([&] { window->runCommand(command); }, act);
  }

  // A coefficient dialog as the geometry dialog hands off to one (a design-parameters form
  // loaded for it), answered by `act`; what the dialog returned.
  bool showCoefficientDialog(const char* name, const std::function<void(QWidget*)>& act) {
    wind::WindPropForm form(wind(), *project);
    form.Load();
    wind::CoefficientDialogRequest request{wind(), form, window.get(), *project};
    bool stored = false;
    withModal([&] { stored = project->showCoefficientDialog(name, request); }, act);
    return stored;
  }

  std::unique_ptr<app::MainWindow> window;
};

// Every coefficient dialog, by the name the project's table holds it under.
const char* const kCoefficientDialogs[] = {"Fig66",     "Fig610",    "Fig611",       "Fig617",
                                           "Figure67",  "Figure68",  "Figure68comp", "Fig616",
                                           "Figure618", "Fig619",    "Figure620",    "Figure619",
                                           "Figure621", "Figure622", "TableSpecial"};

void cancel(QWidget* d) { pressCaption(d, "Cancel"); }

TEST_F(CancelledDialogs, LeaveEveryCellOfTheProjectAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const auto cancelCommand = [this](const char* command) {
    return [this, command] { open(command, cancel); };
  };
  const Case cases[] = {
      {"design equation", cancelCommand("mnuPropertiesEquation")},
      {"wind data", cancelCommand("mnuPropertiesWind")},
      {"building", cancelCommand("mnuPropertiesBuilding")},
      {"gust factor", cancelCommand("mnuPropertiesGust")},
      {"topography", cancelCommand("mnuPropertiesTopo")},
      {"force coefficients", cancelCommand("mnuPopupForce")},
      {"internal pressure", cancelCommand("mnuPopupInternal")},
      {"design parameters, close box",
       [this] { open("mnuPropertiesWind", [](QWidget* d) { d->close(); }); }},
      {"design parameters, chimney grid",
       [this] {
         open("mnuPopupForce", [](QWidget* d) {
           withModal([&] { press(d, "Command5"); }, cancel);
           cancel(d);
         });
       }},
      {"height intervals", cancelCommand("mnuPropertiesIntervals")},
      {"geometry", cancelCommand("mnuPropertiesGeometry")},
      {"height intervals, 10 ft, chimney grid",
       [this] {
         messages.answers = {ui::Answer::Yes};
         open("mnuPropertiesIntervals", [](QWidget* d) {
           withModal([&] { press(d, "Option1_3"); }, cancel);
           cancel(d);
         });
       }},
      {"simplified procedure", cancelCommand("mnuSimplified")},
      {"simplified procedure, areas",
       [this] {
         open("mnuSimplified", [](QWidget* d) {
           withModal([&] { press(d, "AreaButton"); }, cancel);
           cancel(d);
         });
       }},
      {"simplified procedure, topography",
       [this] {
         open("mnuSimplified", [](QWidget* d) {
           type(d, "Text2", "45.5");  // the procedure's height limit
           withModal([&] { press(d, "TopographyButton"); }, cancel);
           cancel(d);
         });
       }},
      {"units", cancelCommand("mnuPropertiesUnits")},
      {"minimum pressure", cancelCommand("mnuMinPressure")},
      {"page headings", cancelCommand("mnuPropertiesHeadings")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = contents();
    c.run();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(entry("Height"), "60.123");
    EXPECT_FALSE(state().projectModified);
  }

  // Each coefficient dialog as the geometry dialog hands off to one: a design-parameters form
  // loaded for it, the dialog cancelled.
  for (const char* name : kCoefficientDialogs) {
    SCOPED_TRACE(name);
    const auto before = contents();
    EXPECT_FALSE(showCoefficientDialog(name, cancel));
    EXPECT_EQ(changedSince(before), "");
    EXPECT_FALSE(state().projectModified);
  }
}

TEST_F(CancelledDialogs, OkWithoutAnEditKeepsTheTypedDigits) {
  open("mnuPropertiesBuilding", [](QWidget* d) { press(d, "Command1"); });
  EXPECT_EQ(entry("Height"), "60.123");
  EXPECT_EQ(entry("Width"), "40.456");
  EXPECT_EQ(entry("Depth"), "30.789");
  EXPECT_EQ(entry("MeanSeaLevel"), "100.555");
  EXPECT_EQ(entry("WindSpeed"), "110.125");
  EXPECT_TRUE(state().projectModified);

  // The hand-off of the intervals to the chimney grid, and OK in the geometry dialog: the new
  // scheme is stored, the height stays as typed.
  messages.answers = {ui::Answer::Yes};
  open("mnuPropertiesIntervals", [](QWidget* d) {
    withModal([&] { press(d, "Option1_3"); }, cancel);
    press(d, "Command1");
  });
  EXPECT_EQ(entry("Interval"), "3");
  EXPECT_EQ(entry("Height"), "60.123");
  // Each coefficient dialog closed with OK at once: it may store what follows from the project
  // (qi at the roof height, the zone width a, a list fitted to the intervals), but no value
  // typed with three decimals is rounded to the two its box shows.
  for (const char* name : kCoefficientDialogs) {
    SCOPED_TRACE(name);
    const auto before = contents();
    showCoefficientDialog(name, [](QWidget* d) { pressCaption(d, "OK"); });
    EXPECT_EQ(changedSince(before, /*typedOnly=*/true), "");
  }
}

}  // namespace
}  // namespace tolvane::test
