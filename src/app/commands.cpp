#include "app/commands.h"

#include "ui/messages.h"

#include <algorithm>

namespace tolvane::app {

void NotAvailableYet(std::string_view what, ui::MessageService& messages) {
  messages.show("The " + std::string(what) + " is not available yet.", "Tolvane",
                ui::Icon::Information, ui::Buttons::Ok);
}

namespace {

// Shorthands for the table below.
MenuItemSpec menu(const char* name, const char* parent, const char* caption, bool visible = true) {
  MenuItemSpec s{name, parent, caption, ""};
  s.isMenu = true;
  s.visible = visible;
  return s;
}

MenuItemSpec sep(const char* name, const char* parent, bool visible = true) {
  MenuItemSpec s{name, parent, "-", ""};
  s.visible = visible;
  return s;
}

// A command: status-bar reset and LastCmd rule as the command conventions give them.
MenuItemSpec cmd(const char* name, const char* parent, const char* caption, const char* key,
                 bool resets, LastCmdRule last) {
  MenuItemSpec s{name, parent, caption, key};
  s.resetsStatus = resets;
  s.lastCmd = last;
  return s;
}

MenuItemSpec hidden(MenuItemSpec s, bool enabled = true) {
  s.visible = false;
  s.enabled = enabled;
  return s;
}

MenuItemSpec checked(MenuItemSpec s, bool on) {
  s.checkable = true;
  s.checked = on;
  return s;
}

MenuItemSpec popup(const char* name, const char* caption, const char* standsFor) {
  MenuItemSpec s{name, "mnuPopup", caption, ""};
  s.standsFor = standsFor;
  return s;
}

constexpr auto Yes = LastCmdRule::After;
constexpr auto No = LastCmdRule::No;

std::vector<MenuItemSpec> buildTable() {
  std::vector<MenuItemSpec> t;
  t.push_back(menu("mnuFile", "", "&File"));
  t.push_back(cmd("mnuFileNew", "mnuFile", "&New...", "Ctrl+N", true, Yes));
  t.push_back(cmd("mnuFileOpen", "mnuFile", "&Open...", "Ctrl+O", true, Yes));
  t.push_back(cmd("mnuFileTemplate", "mnuFile", "&Template...", "", true, Yes));
  t.push_back(sep("bar1", "mnuFile"));
  t.push_back(cmd("mnuFileSave", "mnuFile", "&Save", "Ctrl+S", true, Yes));
  t.push_back(cmd("mnuFileSaveAs", "mnuFile", "Save &As...", "Ctrl+A", true, Yes));
  t.push_back(sep("Bar2", "mnuFile"));
  t.push_back(cmd("mnuFilePrintSetup", "mnuFile", "Print Set&up...", "", true, Yes));
  t.push_back(cmd("mnuFilePageSetup", "mnuFile", "Pag&e Setup...", "", true, Yes));
  t.push_back(cmd("mnuFilePrintReport", "mnuFile", "&Print...", "Ctrl+P", false, Yes));
  t.push_back(cmd("mnuFilePrintPreview", "mnuFile", "Print Pre&view", "", false, No));
  t.push_back(sep("Bar4", "mnuFile"));
  {
    auto e = cmd("mnuFileArray0", "mnuFile", "(Empty)", "", false, No);
    e.enabled = false;
    t.push_back(e);
    t.push_back(hidden(cmd("mnuFileArray1", "mnuFile", "", "", false, No)));
    t.push_back(hidden(cmd("mnuFileArray2", "mnuFile", "", "", false, No)));
    t.push_back(hidden(cmd("mnuFileArray3", "mnuFile", "", "", false, No)));
  }
  t.push_back(sep("Bar5", "mnuFile"));
  t.push_back(cmd("mnuFileExit", "mnuFile", "E&xit", "", false, No));

  t.push_back(menu("mnuEdit", "", "&Edit"));
  t.push_back(cmd("mnuEditCopy", "mnuEdit", "&Copy", "Ctrl+C", false, Yes));
  t.push_back(sep("bar15", "mnuEdit"));
  t.push_back(cmd("mnuEditLastCmd", "mnuEdit", "&Repeat Command", "F4", false, No));
  t.push_back(sep("Bar6", "mnuEdit", false));
  t.push_back(
      hidden(cmd("mnuEditProperties", "mnuEdit", "Project Properties...", "F5", false, No)));

  t.push_back(menu("mnuView", "", "&View"));
  t.push_back(checked(cmd("mnuViewNormal", "mnuView", "&Normal", "", false, No), true));
  t.push_back(checked(cmd("mnuViewFullScreen", "mnuView", "F&ull Screen", "", false, No), false));
  t.push_back(sep("mnuBar21", "mnuView"));
  t.push_back(checked(cmd("mnuViewToolBar", "mnuView", "&Toolbar", "", false, Yes), true));
  t.push_back(checked(cmd("mnuViewStatus", "mnuView", "&Statusbar", "", false, Yes), true));
  t.push_back(sep("bar13", "mnuView"));
  t.push_back(menu("mnuZoom", "mnuView", "Zoom"));
  static const char* zoomNames[] = {"mnuZoomItem0", "mnuZoomItem1", "mnuZoomItem2", "mnuZoomItem3",
                                    "mnuZoomItem4", "mnuZoomItem5", "mnuZoomItem6", "mnuZoomItem7"};
  for (int i = 0; i < 8; ++i)
    t.push_back(checked(cmd(zoomNames[i], "mnuZoom", kZoomCaptions[i], "", false, No),
                        i == kDefaultZoomIndex));

  t.push_back(menu("mnuParameters", "", "&Parameters"));
  t.push_back(
      cmd("mnuPropertiesEquation", "mnuParameters", "A&nalytical Procedure", "", true, Yes));
  t.push_back(hidden(cmd("mnuPropertiesWind", "mnuParameters", "&Wind Data...", "", true, Yes)));
  t.push_back(hidden(
      cmd("mnuPropertiesBuilding", "mnuParameters", "&Building or Structure...", "", true, Yes)));
  t.push_back(hidden(cmd("mnuPropertiesGust", "mnuParameters", "&Gust Factor...", "", true, Yes)));
  t.push_back(hidden(cmd("mnuPropertiesTopo", "mnuParameters", "", "", true, Yes), false));
  t.push_back(cmd("mnuSimplified", "mnuParameters", "&Simplified Procedure", "", true, Yes));
  t.push_back(hidden(
      cmd("mnuInternal", "mnuParameters", "&Internal Pressure Coefficient...", "", true, Yes)));
  t.push_back(cmd("mnuMinPressure", "mnuParameters", "&Minimum Wind Pressure...", "", false, Yes));
  t.push_back(sep("Bar8", "mnuParameters"));
  t.push_back(
      cmd("mnuPropertiesIntervals", "mnuParameters", "&Height Intervals...", "", true, Yes));
  t.push_back(cmd("mnuPropertiesGeometry", "mnuParameters", "Define Geometry...", "", true, Yes));
  t.push_back(sep("Bar9", "mnuParameters"));
  t.push_back(cmd("mnuPropertiesHeadings", "mnuParameters", "Page Headings...", "", true, Yes));

  t.push_back(menu("mnuFormat", "", "F&ormat"));
  t.push_back(cmd("mnuFormatWidth", "mnuFormat", "Column &Width", "", false, Yes));
  t.push_back(cmd("mnuFormatNumber", "mnuFormat", "Custom &Number", "", false, Yes));
  t.push_back(sep("mnuBar15", "mnuFormat"));
  t.push_back(cmd("mnuPropertiesUnits", "mnuFormat", "&Units...", "", false, LastCmdRule::Before));

  {
    auto tools = menu("mnuTools", "", "&Tools", false);
    tools.enabled = false;
    t.push_back(tools);
  }
  t.push_back(cmd("mnuToolsConvert", "mnuTools", "&Convert Wind...", "", false, No));
  t.push_back(cmd("mnuToolsGustCalc", "mnuTools", "&Gust Factor Calculator...", "", false, No));
  t.push_back(sep("mnuBar5", "mnuTools", false));
  t.push_back(hidden(cmd("mnuToolsCustomize", "mnuTools", "C&ustomize...", "", false, No)));
  t.push_back(hidden(cmd("mnuOptions", "mnuTools", "&Options...", "", false, No)));

  t.push_back(menu("mnuHelp", "", "&Help"));
  t.push_back(cmd("mnuHelpContents", "mnuHelp", "&Contents", "F1", false, Yes));
  t.push_back(cmd("mnuHelpAbout", "mnuHelp", "&About ", "", false, Yes));

  // The report's context menu; never in the menu bar.
  t.push_back(menu("mnuPopup", "", "Popup", false));
  t.push_back(popup("mnuPopupCopy", "&Copy", "mnuEditCopy"));
  t.push_back(sep("mnuBar1", "mnuPopup"));
  t.push_back(popup("mnuPopupPressure", "&Design Equation...", "mnuPropertiesEquation"));
  t.push_back(popup("mnuPopupWind", "&Wind Data...", "mnuPropertiesWind"));
  t.push_back(hidden(
      popup("mnuPopupBuilding", "&Building or Structure...", "mnuPropertiesBuilding"), false));
  // The gust item has no caption: kept for its name, never shown as a blank, selectable line.
  t.push_back(hidden(popup("mnuPopupGust", "", "mnuPropertiesGust")));
  {
    auto force =
        cmd("mnuPopupForce", "mnuPopup", "&Force or Pressure Coefficients...", "", true, No);
    t.push_back(force);
  }
  t.push_back(hidden(popup("mnuPopupInternal", "&Internal Pressure Coefficients...", "mnuInternal"),
                     false));
  t.push_back(sep("mnuBar2", "mnuPopup"));
  t.push_back(popup("mnuPopupUnits", "&Units...", "mnuPropertiesUnits"));
  return t;
}

}  // namespace

const std::vector<MenuItemSpec>& menuItems() {
  static const std::vector<MenuItemSpec> table = buildTable();
  return table;
}

const MenuItemSpec* findMenuItem(std::string_view name) {
  for (const auto& s : menuItems())
    if (name == s.name) return &s;
  return nullptr;
}

const std::vector<std::string>& repeatCandidates() {
  static const std::vector<std::string> names = {"mnuFileNew",
                                                 "mnuFileOpen",
                                                 "mnuFileSave",
                                                 "mnuFileTemplate",
                                                 "mnuFileSaveAs",
                                                 "mnuFilePrintSetup",
                                                 "mnuFilePageSetup",
                                                 "mnuFilePrintReport",
                                                 "mnuEditCopy",
                                                 "mnuViewToolBar",
                                                 "mnuViewStatus",
                                                 "mnuPropertiesEquation",
                                                 "mnuPropertiesWind",
                                                 "mnuPropertiesBuilding",
                                                 "mnuPropertiesGust",
                                                 "mnuPropertiesTopo",
                                                 "mnuPropertiesIntervals",
                                                 "mnuPropertiesGeometry",
                                                 "mnuPropertiesHeadings",
                                                 "mnuSimplified",
                                                 "mnuMinPressure",
                                                 "mnuPropertiesUnits",
                                                 "mnuInternal",
                                                 "mnuFormatWidth",
                                                 "mnuFormatNumber",
                                                 "mnuHelpContents",
                                                 "mnuHelpAbout"};
  return names;
}

RecentFiles::RecentFiles() { captions_[0] = kEmpty; }

bool RecentFiles::visible(int index) const { return !captions_[index].empty(); }

bool RecentFiles::enabled(int index) const { return visible(index) && captions_[index] != kEmpty; }

void RecentFiles::setCaptions(const std::array<std::string, kCount>& captions) {
  captions_ = captions;
  normalise();
}

void RecentFiles::add(const std::string& path) {
  if (path.empty() || std::find(captions_.begin(), captions_.end(), path) != captions_.end())
    return;
  for (int i = kCount - 1; i > 0; --i) captions_[i] = captions_[i - 1];
  captions_[0] = path;
  for (auto& c : captions_)
    if (c == kEmpty) c.clear();
}

void RecentFiles::moveToTop(int index) {
  if (index <= 0 || index >= kCount) return;
  std::string path = captions_[index];
  for (int i = index; i > 0; --i) captions_[i] = captions_[i - 1];
  captions_[0] = path;
}

void RecentFiles::remove(int index) {
  if (index < 0 || index >= kCount) return;
  for (int i = index; i < kCount - 1; ++i) captions_[i] = captions_[i + 1];
  captions_[kCount - 1].clear();
  normalise();
}

void RecentFiles::normalise() {
  // "(Empty)" only ever stands alone in the first entry.
  for (int i = 1; i < kCount; ++i)
    if (captions_[i] == kEmpty) captions_[i].clear();
  if (captions_[0].empty() || captions_[0] == kEmpty) {
    bool any = false;
    for (int i = 1; i < kCount; ++i) any = any || !captions_[i].empty();
    if (!any)
      captions_[0] = kEmpty;
    else if (captions_[0].empty()) {
      // A gap at the top: close it.
      for (int i = 0; i < kCount - 1; ++i) captions_[i] = captions_[i + 1];
      captions_[kCount - 1].clear();
      normalise();
    }
  }
}

}  // namespace tolvane::app
