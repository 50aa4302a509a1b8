// The simplified-procedure dialog's form model and its effective-area dialog, headless, on the
// built-in project data with the program's own report building: loading, the checks of OK,
// storing (UseSimplified, the importance category), Cancel, the topography hand-off and the
// switch between the simplified and the analytical report.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "report/report.h"
#include "ui/messages.h"
#include "wind/simplified_form.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "wind/wind_prop_texts.h"
#include "wind_form_fixture.h"
#include "workbook/book.h"

namespace tolvane::wind {
namespace {

using B = SimplifiedBox;

// The test is the design host the form reports to: it counts the rebuilds (building the report
// each time) and stands in for the map.
struct Simplified : testing::Test, DesignHost {
  std::unique_ptr<workbook::Book> book = data::BuildWindDataBook(true);
  workbook::Book report{"Report", false};
  data::ProjectSession state;
  ui::RecordingMessages messages;
  test::RecordingStatus status;
  int rebuilds = 0;
  SimplifiedForm form{*book, *this};
  std::function<void(QWidget*)> onMap;  // empty: the map is not there yet

  void rebuildReport() override {
    ++rebuilds;
    report::CreateReport(*book, report, {messages, ui::noStatus(), state});
  }
  void refreshStatus() override { status.panels[2] = "(project)"; }
  data::ProjectSession& projectState() override { return state; }
  // The form's messages and panels are recorded here.
  ui::Services services() const override {
    auto& self = const_cast<Simplified&>(*this);
    return {self.messages, self.status, ui::cancelledFileDialogs()};
  }
  void showWindSpeedMap(QWidget* parent) override {
    if (onMap)
      onMap(parent);
    else
      DesignHost::showWindSpeedMap(parent);
  }

  void SetUp() override {
    state.windBook = book.get();
    state.reportBook = &report;
    // An enclosed low-rise building within the procedure's limits, on the analytical report.
    set("Height", 30), set("SimplifiedAngle", 20), set("WindSpeed", 90), set("B124", 0);
    report::CreateReport(*book, report, {messages, ui::noStatus(), state});
  }

  void set(const std::string& name, double v) {
    data::SetNamedSingle(*book, name, static_cast<float>(v), messages);
  }
  double number(const std::string& name) {
    return static_cast<double>(data::ReadNamedSingle(*book, name, messages));
  }
  std::vector<std::string> sheet1() {
    std::vector<std::string> entries;
    for (int row = 1; row <= 220; ++row) entries.push_back(book->entryText(1, row, 2));
    return entries;
  }
  // The title line of the report's first page.
  std::string reportTitle() { return report.value(1, 8, 2).toString(); }
  bool simplifiedReport() { return reportTitle().rfind("Simplified Procedure", 0) == 0; }
  std::string lastMessage() { return messages.records.empty() ? "" : messages.records.back().text; }

  // A design-parameters dialog shown for the hand-off: the topography tab only, where it picks
  // a 2-D escarpment, then OK or Cancel.
  void handOffAnswers(bool ok, std::string* tagSeen = nullptr) {
    form.showTopography = [this, ok, tagSeen] {
      WindPropForm design(*book, *this);
      design.Tag = texts::kHandOffTag;
      design.CurrentTab = kTabTopography;
      design.setTabsEnabled(false);
      design.Load();
      if (tagSeen) *tagSeen = design.Tag;
      design.chooseHillType(1);
      if (ok)
        EXPECT_TRUE(design.Ok()) << lastMessage();
      else
        design.Cancel();
      return design.outcome();
    };
  }
};

TEST_F(Simplified, LoadingShowsTheProjectsValuesWithItsCodesMapped) {
  set("System", 2), set("Exposure", 0), set("Category", 4), set("WindSpeed", 112.5);
  set("SimplifiedAngle", 22.5), set("Height", 35);
  form.Load();
  const auto& c = form.controls();
  EXPECT_EQ(c.system, 1);  // components and cladding
  EXPECT_TRUE(c.areasShown);
  EXPECT_EQ(c.exposure, 1);  // B: the procedure has no exposure A
  EXPECT_EQ(c.category, 0);
  EXPECT_TRUE(c.hurricane);
  EXPECT_EQ(c.box(B::WindSpeed), "112.5");
  EXPECT_EQ(c.box(B::RoofAngle), "22.5");
  EXPECT_EQ(c.slider, 22);  // rounded half to even
  EXPECT_EQ(c.box(B::MeanRoofHeight), "35");
  // Every opening reads the project again, whatever was typed before a Cancel.
  form.SetText(B::WindSpeed, "150");
  form.SelectSystem(0);
  form.Cancel();
  set("Category", 2);
  form.Load();
  EXPECT_EQ(form.controls().box(B::WindSpeed), "112.5");
  EXPECT_EQ(form.controls().system, 1);
  EXPECT_EQ(form.controls().category, 2);
  EXPECT_FALSE(form.controls().hurricane);
}

TEST_F(Simplified, LiveFeedbackOfTheBoxesSliderAndStatusPanels) {
  form.Load();
  form.SetText(B::WindSpeed, "95");
  EXPECT_EQ(status.panels[2], " V = 95.00 mph");
  form.SelectExposure(3);
  EXPECT_EQ(status.panels[4], " Exposure = D");
  form.SetText(B::MeanRoofHeight, "7");
  EXPECT_EQ(status.panels[5], " Height = 7.00 ft ");
  form.SetText(B::RoofAngle, "12.9");
  EXPECT_EQ(form.controls().slider, 12);  // the integer part
  form.SetText(B::RoofAngle, "-3");
  EXPECT_EQ(form.controls().slider, 12);  // a negative angle leaves the slider
  form.SliderMoved(30);
  EXPECT_EQ(form.controls().box(B::RoofAngle), "30.00");
  state.reportOutOfDate = false;
  form.SelectCategory(2);
  EXPECT_TRUE(state.reportOutOfDate);
  // Cancel withdraws the live texts: the panels come from the project again.
  form.Cancel();
  EXPECT_EQ(status.panels[2], "(project)");
  EXPECT_FALSE(state.reportOutOfDate);
}

TEST_F(Simplified, OkChecksHeightAreasAndRulesInOrder) {
  struct Case {
    const char* speed;
    const char* height;
    const char* angle;
    const char* message;  // empty: accepted
    B focus;
  };
  const Case cases[] = {
      {"90", "60", "20", "", B::WindSpeed},
      {"90", "60.01", "20", "Building height must be less than or equal to 60", B::MeanRoofHeight},
      {"84.99", "30", "20", "", B::WindSpeed},
      {"170.01", "30", "20", "", B::WindSpeed},
      {"85", "30", "45", "", B::WindSpeed},
      {"170", "30", "0", "", B::WindSpeed},
      {"90", "30", "45.5", "", B::RoofAngle},
      {"90", "tall", "20", "", B::MeanRoofHeight},  // not a number: refused, never stored
      {"fast", "30", "20", "", B::WindSpeed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.speed) + " mph, " + k.height + " ft, " + k.angle + " deg");
    form.Load();
    form.SetText(B::WindSpeed, k.speed), form.SetText(B::MeanRoofHeight, k.height);
    form.SetText(B::RoofAngle, k.angle);
    messages.records.clear();
    const auto before = sheet1();
    const std::string v(k.speed), h(k.height), a(k.angle);
    const bool valid =
        (v == "90" || v == "85" || v == "170") && (h == "60" || h == "30") && a != "45.5";
    EXPECT_EQ(form.Ok(), valid);
    if (valid) {
      EXPECT_TRUE(messages.records.empty()) << lastMessage();
      continue;
    }
    ASSERT_EQ(messages.records.size(), 1u);
    if (*k.message) {
      EXPECT_EQ(lastMessage(), k.message);
      EXPECT_EQ(messages.records.back().title, "Range Error");
      EXPECT_EQ(messages.records.back().icon, ui::Icon::None);
    }
    EXPECT_EQ(form.focusRequest(), k.focus);
    EXPECT_EQ(sheet1(), before);
    EXPECT_EQ(form.outcome(), Outcome::Open);
    form.Cancel();
  }
}

TEST_F(Simplified, ZeroAreasBlockOkOnlyForComponentsAndCladding) {
  set("Zone4Area", 0);
  set("System", 0);
  form.Load();
  EXPECT_TRUE(form.Ok());
  set("System", 1);
  form.Load();
  messages.records.clear();
  EXPECT_FALSE(form.Ok());
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(lastMessage(), "You must enter effective wind areas for each zone");
  EXPECT_EQ(messages.records.back().title, "Error");
  EXPECT_EQ(messages.records.back().icon, ui::Icon::Critical);
}

TEST_F(Simplified, OkStoresTheInputsAndSwitchesToTheSimplifiedReport) {
  ASSERT_FALSE(simplifiedReport()) << reportTitle();
  form.Load();
  form.SelectSystem(1);
  form.SetText(B::WindSpeed, "110");
  form.SelectCategory(2);
  form.SelectExposure(2);
  form.SetText(B::MeanRoofHeight, "42.5");
  form.SetText(B::RoofAngle, "12.5");
  state.projectModified = false;
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(form.outcome(), Outcome::Accepted);
  EXPECT_EQ(number("System"), 1);
  EXPECT_EQ(number("WindSpeed"), 110);
  EXPECT_EQ(number("Category"), 2);
  EXPECT_EQ(number("Exposure"), 2);
  EXPECT_EQ(number("Height"), 42.5);
  EXPECT_EQ(number("SimplifiedAngle"), 12.5);
  EXPECT_EQ(number("B124"), 1);
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(reportTitle(), "Simplified Procedure - Components and Cladding");

  // The design-parameters dialog's OK returns the project to the analytical procedure.
  WindPropForm design(*book, *this);
  design.Load();
  ASSERT_TRUE(design.Ok()) << lastMessage();
  EXPECT_EQ(number("B124"), 0);
  EXPECT_FALSE(simplifiedReport()) << reportTitle();
  // And this dialog's OK back to the simplified one, now the MWFRS page.
  form.Load();
  form.SelectSystem(0);
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(reportTitle(), "Simplified Procedure - Main Wind Force Resisting System");
}

TEST_F(Simplified, HurricaneCategoryOnlyForCategoryIAboveOneHundredMph) {
  struct Case {
    int category;
    const char* speed;
    int stored;
  };
  for (const Case k : {Case{0, "110", 4}, Case{0, "100", 0}, Case{0, "100.01", 4},
                       Case{1, "150", 1}, Case{3, "150", 3}}) {
    form.Load();
    form.SelectCategory(k.category);
    form.SetHurricane(true);
    form.SetText(B::WindSpeed, k.speed);
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(number("Category"), k.stored) << k.category << " at " << k.speed;
  }
}

TEST_F(Simplified, CancelAndCloseBoxLeaveTheProjectAsItWas) {
  for (const bool closeBox : {false, true}) {
    const auto before = sheet1();
    form.Load();
    form.SelectSystem(1);
    form.SetText(B::WindSpeed, "130");
    form.AreaButton_Click();  // no areas dialog here: says so, writes the system choice
    EXPECT_EQ(number("System"), 1);
    state.reportOutOfDate = true;
    closeBox ? form.CloseBox() : form.Cancel();
    EXPECT_EQ(sheet1(), before);
    EXPECT_EQ(state.reportOutOfDate, closeBox);  // Cancel clears it, the close box leaves it
    EXPECT_EQ(rebuilds, 0);
  }
}

TEST_F(Simplified, AcceptedAreasAreKeptByCancelAndFollowedByTheReport) {
  set("B124", 1), set("System", 1);
  form.Load();
  form.showAreas = [this] {
    WindAreasForm areas(*book, state, messages);
    areas.Load();
    areas.SetText(1, "50");
    return areas.Ok();
  };
  state.projectModified = false;
  form.AreaButton_Click();
  EXPECT_TRUE(state.projectModified);
  form.Cancel();
  EXPECT_EQ(number("Zone1Area"), 50);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(simplifiedReport());
}

TEST_F(Simplified, WindAreasLoadCheckAndStore) {
  set("Zone1Area", 0), set("Zone4Area", 250);
  WindAreasForm areas(*book, state, messages);
  areas.Load();
  EXPECT_EQ(areas.text(1), "10");  // an area of 0 shows the smallest tabulated one
  EXPECT_EQ(areas.text(4), "250");
  struct Case {
    int zone;
    const char* text;
    bool ok;
  };
  for (const Case k : {Case{1, "9.99", false}, Case{2, "100.01", false}, Case{3, "100", true},
                       Case{4, "500.01", false}, Case{5, "500", true}, Case{4, "10", true},
                       Case{2, "big", false}}) {
    areas.Load();
    areas.SetText(k.zone, k.text);
    messages.records.clear();
    EXPECT_EQ(areas.Ok(), k.ok) << "zone " << k.zone << " " << k.text;
    if (k.ok) {
      EXPECT_EQ(number("Zone" + std::to_string(k.zone) + "Area"), std::stod(k.text));
    } else {
      EXPECT_EQ(areas.focusRequest(), k.zone);
      EXPECT_EQ(messages.records.size(), 1u);
    }
  }
}

// ---------------------------------------------------------------- the topography hand-off

TEST_F(Simplified, HandOffOkThenOkKeepsTheTopographyOnTheSimplifiedReport) {
  std::string tag;
  handOffAnswers(true, &tag);
  form.Load();
  form.SetText(B::WindSpeed, "120");
  state.projectModified = false;
  form.TopographyButton_Click();
  EXPECT_EQ(tag, "Invoked by Topography button on Simplified form");
  EXPECT_TRUE(state.projectModified);
  EXPECT_EQ(number("HillType"), 1);
  EXPECT_EQ(number("WindSpeed"), 120);  // stored before the design dialog read it
  EXPECT_EQ(number("B124"), 0);         // its OK: the analytical procedure, not rebuilt
  EXPECT_EQ(rebuilds, 0);
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(number("B124"), 1);
  EXPECT_EQ(number("HillType"), 1);
  EXPECT_TRUE(simplifiedReport());
}

TEST_F(Simplified, HandOffOkThenCancelLeavesTheProjectOnTheAnalyticalReport) {
  set("B124", 1);
  report::CreateReport(*book, report, {messages, ui::noStatus(), state});
  ASSERT_TRUE(simplifiedReport());
  handOffAnswers(true);
  form.Load();
  form.SetText(B::WindSpeed, "120");
  form.SetText(B::RoofAngle, "35");
  form.TopographyButton_Click();
  form.Cancel();
  EXPECT_EQ(number("B124"), 0);
  EXPECT_EQ(number("HillType"), 1);
  EXPECT_EQ(number("WindSpeed"), 120);       // what the design dialog stored stays
  EXPECT_EQ(number("SimplifiedAngle"), 20);  // what only this dialog wrote goes back
  EXPECT_EQ(rebuilds, 1);
  EXPECT_FALSE(simplifiedReport()) << reportTitle();
}

TEST_F(Simplified, HandOffCancelledThenCancelChangesNothing) {
  handOffAnswers(false);
  const auto before = sheet1();
  form.Load();
  form.SetText(B::WindSpeed, "120");
  form.SelectExposure(3);
  form.TopographyButton_Click();
  EXPECT_EQ(number("WindSpeed"), 120);  // stored for the design dialog
  EXPECT_EQ(number("B124"), 1);
  form.Cancel();
  EXPECT_EQ(sheet1(), before);
  EXPECT_EQ(rebuilds, 0);
  // ... and the hand-off cancelled, then OK: the values typed here are stored.
  form.Load();
  form.SetText(B::WindSpeed, "125");
  form.TopographyButton_Click();
  ASSERT_TRUE(form.Ok());
  EXPECT_EQ(number("WindSpeed"), 125);
  EXPECT_EQ(number("HillType"), 4);
  EXPECT_TRUE(simplifiedReport());
}

TEST_F(Simplified, HandOffRefusesValuesOkWouldRefuse) {
  bool shown = false;
  form.showTopography = [&] {
    shown = true;
    return Outcome::Cancelled;
  };
  const auto before = sheet1();
  form.Load();
  form.SetText(B::RoofAngle, "50");
  form.TopographyButton_Click();
  EXPECT_FALSE(shown);
  EXPECT_EQ(form.focusRequest(), B::RoofAngle);
  form.SetText(B::RoofAngle, "20");
  form.SetText(B::MeanRoofHeight, "75");
  form.TopographyButton_Click();
  EXPECT_FALSE(shown);
  EXPECT_EQ(lastMessage(), "Building height must be less than or equal to 60");
  EXPECT_EQ(sheet1(), before);
}

TEST_F(Simplified, ViewMapOpensTheMapOrSaysItIsNotThereYet) {
  form.Load();
  form.Command4_Click();
  EXPECT_EQ(lastMessage(), "The basic wind speed map is not available yet.");
  int shown = 0;
  onMap = [&](QWidget*) { ++shown; };
  form.Command4_Click();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tolvane::wind
