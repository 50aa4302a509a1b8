#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::ui {
class MessageService;
}

namespace tolvane::app {

// "The <what> is not available yet.": what a command says when nothing provides its dialog.
void NotAvailableYet(std::string_view what, ui::MessageService& messages);

// When a menu command records its caption for Edit > Repeat Command.
enum class LastCmdRule { No, After, Before };

// One row of the main window's menu tree. The tree is data: the window builds its menu bar,
// context menu and shortcuts from this table, and tests read it back from the window.
struct MenuItemSpec {
  const char* name;      // Qt object name of the action (or of the menu for a parent)
  const char* parent;    // object name of the menu it belongs to; "" for a top-level menu
  const char* caption;   // with the access key marked by '&'; "-" is a separator
  const char* shortcut;  // portable key-sequence text, "" for none
  bool visible = true;
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  bool isMenu = false;        // a menu or submenu, not a command
  bool resetsStatus = false;  // the status bar is reset before the command runs
  LastCmdRule lastCmd = LastCmdRule::No;
  const char* standsFor = "";  // context items run the command of this item
};

// Every item of the menu bar and of the report's context menu, in menu order.
const std::vector<MenuItemSpec>& menuItems();
const MenuItemSpec* findMenuItem(std::string_view name);

// The items Edit > Repeat Command compares the last command with, in this order.
const std::vector<std::string>& repeatCandidates();

// The item whose current caption equals lastCmd (exact, case-sensitive), or "" when none does.
// Before any command ran, lastCmd is empty and matches the one item without a caption, the
// topography tab of the design-parameters dialog: F4 right after start-up opens that tab.
template <class CaptionOf>
std::string repeatTarget(const std::string& lastCmd, CaptionOf captionOf) {
  for (const auto& name : repeatCandidates())
    if (captionOf(name) == lastCmd) return name;
  return {};
}

// The zoom items of the normal view and their captions.
inline constexpr std::array<const char*, 8> kZoomCaptions = {"25%", "50%",  "75%",  "80%",
                                                             "90%", "100%", "125%", "150%"};
inline constexpr int kDefaultZoomIndex = 5;

// The four recent-file entries of the File menu. Entry 0 reads "(Empty)" (disabled) while
// the list is empty; entries with an empty caption are hidden.
class RecentFiles {
 public:
  static constexpr int kCount = 4;
  static constexpr const char* kEmpty = "(Empty)";

  RecentFiles();
  const std::string& caption(int index) const { return captions_[index]; }
  bool visible(int index) const;
  bool enabled(int index) const;

  // Restores the stored captions (missing ones as "").
  void setCaptions(const std::array<std::string, kCount>& captions);
  // Puts path on top unless it is already listed (exact comparison).
  void add(const std::string& path);
  // Moves entry index to the top after a successful open.
  void moveToTop(int index);
  // Drops entry index after a failed open; later entries move up.
  void remove(int index);

 private:
  void normalise();
  std::array<std::string, kCount> captions_;
};

}  // namespace tolvane::app
