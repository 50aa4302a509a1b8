// "Design Equation" and "Force Pressure Coefficients": system and structure type, the equation
// and figures that apply, the figure and table lists and their coefficient dialogs.

#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/text_utils.h"
#include "ui/messages.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "wind/wind_prop_texts.h"

namespace tolvane::wind {

namespace {

bool contains(const std::string& text, const char* pattern) {
  int position = 0;
  return data::FindText(text, pattern, position);
}

// What a figure item's caption stands for, in the order the captions are searched.
struct FigureItem {
  const char* pattern;
  int figure;
  int heightRange;  // 0 none, -1 h <= 60, +1 h > 60
  bool writesTable64;
};
constexpr FigureItem kFigureItems[] = {
    {"Figure 6-6", 1, 0, true},
    {"Figure 6-10", 2, -1, false},
    {"Figure 6-11", 3, -1, false},
    {"Figure 6-13", 4, -1, false},
    {"Figure 6-14", 5, -1, false},
    {"Figure 6-15", 6, -1, false},
    {"Figure 6-17", 7, +1, true},
    {"Arched Roofs, Figure 6-8", 8, 0, true},
    {"Domed Roofs, Figure 6-7", 9, 0, false},
    {"Figure 6-16", 9, 0, false},
};

// The building figure list's item of a figure code; -1 when the list has none.
int FigureListIndex(int system, int figure) {
  if (system == 0) {
    switch (figure) {
      case 1:
        return 0;
      case 9:
        return 1;
      case 8:
        return 2;
      default:
        return -1;
    }
  }
  switch (figure) {
    case 1:
    case 3:
    case 7:
    case 8:
      return 0;
    case 4:
    case 9:
      return 1;
    case 5:
      return 2;
    case 6:
      return 3;
    default:
      return -1;
  }
}

const FigureItem* findFigureItem(const std::string& caption) {
  for (const auto& item : kFigureItems) {
    if (contains(caption, item.pattern)) return &item;
  }
  return nullptr;
}

}  // namespace

void WindPropForm::onSystemChosen(int index) { Choose(system_, index); }

void WindPropForm::onStructureChosen(int index) { Choose(structure_, index); }

void WindPropForm::Choose(int& choice, int index) {
  ++choosing_;
  choice = index;
  UpdatePressureScreen();
  UpdateGustScreen();
  UpdateForceFactorScreen();
  UpdateDimScreen();
  state_.reportOutOfDate = true;
  --choosing_;
  ShowPendingWarning();
}

void WindPropForm::WarnHeight(const char* text, const char* title) {
  if (choosing_ == 0) {
    host_->services().messages().show(text, title, ui::Icon::Exclamation, ui::Buttons::Ok);
    return;
  }
  // The first warning of a choice says it; the figure list, refilled by the same choice, would
  // only say it again.
  if (!pendingWarning_) {
    pendingWarning_ = text;
    pendingTitle_ = title;
  }
}

void WindPropForm::ShowPendingWarning() {
  if (choosing_ > 0 || !pendingWarning_) return;
  const char* text = pendingWarning_;
  const char* title = pendingTitle_;
  pendingWarning_ = pendingTitle_ = nullptr;
  // The window shows the new choice before the warning about it.
  if (beforeWarning) beforeWarning();
  host_->services().messages().show(text, title, ui::Icon::Exclamation, ui::Buttons::Ok);
}

void WindPropForm::UpdatePressureScreen() {
  BuildingHeight = data::GetNamedSingle(wind_, data::cells::kHeight, messages());
  if (system_ < 0 || system_ > 2) return;
  for (int i = 0; i < 3; ++i)
    c_.structureCaptions[static_cast<std::size_t>(i)] = texts::kEquations[system_][i].structure;
  c_.structureThirdVisible = system_ != 2;
  if (structure_ >= 0 && structure_ <= 2 && !(system_ == 2 && structure_ == 2)) {
    const auto& row = texts::kEquations[system_][structure_];
    c_.equation = row.equation;
    c_.figureLabel = row.figureLabel;
    if (row.figure >= 0) Figure = row.figure;
  }
  if (system_ == 2 && structure_ == 2) {
    // Left over from the building systems: open structures have two types.
    structure_ = 1;
    chooseStructure(1);
    c_.equation = texts::kEquations[2][1].equation;
    c_.figureLabel = texts::kEquations[2][1].figureLabel;
    // The table chosen before the visit to the building systems, free roofs by default.
    Table = rememberedTable_ >= 1 && rememberedTable_ <= 7 ? rememberedTable_ : 1;
    rememberedTable_ = Table;
  }
  if (!Tag.empty()) return;
  const float h = BuildingHeight;
  if (system_ == 0 && structure_ == 0 && h > 60)
    WarnHeight(texts::kLowRiseWarning, texts::kWarning);
  else if (system_ == 1 && structure_ == 0 && h > 60)
    WarnHeight(texts::kCandCWarningEquation, texts::kWarning);
  else if (system_ == 1 && structure_ == 1 && h <= 60)
    WarnHeight(texts::kHighRiseWarning, texts::kWarning);
}

void WindPropForm::UpdateForceFactorScreen() {
  c_.figureListEnabled = c_.tableListEnabled = false;
  c_.figureListLabelEnabled = c_.tableListLabelEnabled = false;
  c_.tablePropertiesEnabled = c_.figurePropertiesEnabled = false;
  c_.tableItemEnabled = c_.figureItemEnabled = false;
  c_.tableItem.clear();
  c_.figureItem.clear();

  auto refill = [this](bool selectFirst) {
    // Emptying the list clears its selection without a click.
    c_.figureItems = texts::FigureListItems(system_, structure_);
    c_.figureIndex = -1;
    if (selectFirst) setFigureIndex(0);
  };

  if (system_ == 0 || system_ == 1) {
    setTableIndex(-1);
    if (structure_ < 0 || structure_ > 2) return;
    refill(system_ == 0 && structure_ == 0);
    const int index = FigureListIndex(system_, Figure);
    if (index >= 0 && index < static_cast<int>(c_.figureItems.size())) setFigureIndex(index);
    c_.figureItem = c_.figureIndex >= 0 ? c_.figureItems[static_cast<std::size_t>(c_.figureIndex)]
                                        : std::string();
    c_.figureListEnabled = c_.figureListLabelEnabled = c_.figurePropertiesEnabled =
        c_.figureItemEnabled = true;
  } else if (system_ == 2) {
    setFigureIndex(-1);
    // A table chosen before a visit to the building systems comes back with system 2.
    if (Table == 0 && rememberedTable_ >= 1 && rememberedTable_ <= 7) Table = rememberedTable_;
    setTableIndex(Table >= 1 && Table <= 7 ? Table - 1 : -1);
    c_.tableListEnabled = c_.tablePropertiesEnabled = c_.tableListLabelEnabled =
        c_.tableItemEnabled = true;
    c_.tableItem = c_.tableIndex >= 0 ? texts::kTableItems[static_cast<std::size_t>(c_.tableIndex)]
                                      : std::string();
  }
}

void WindPropForm::setFigureIndex(int index) {
  if (index >= static_cast<int>(c_.figureItems.size())) index = -1;
  if (c_.figureIndex == index) return;
  c_.figureIndex = index;
  onFigureItemChosen();
}

void WindPropForm::setTableIndex(int index) {
  if (index < -1 || index > 6) index = -1;
  if (c_.tableIndex == index) return;
  c_.tableIndex = index;
  onTableItemChosen();
}

void WindPropForm::selectFigureItem(int index) {
  if (index < 0 || index >= static_cast<int>(c_.figureItems.size())) return;
  c_.figureIndex = index;
  onFigureItemChosen();
}

void WindPropForm::selectTableItem(int index) {
  if (index < 0 || index > 6) return;
  c_.tableIndex = index;
  onTableItemChosen();
}

void WindPropForm::onFigureItemChosen() {
  c_.figureItem = c_.figureIndex >= 0 ? c_.figureItems[static_cast<std::size_t>(c_.figureIndex)]
                                      : std::string();
  SelectFigureFromCaption();
}

void WindPropForm::onTableItemChosen() {
  if (c_.tableIndex >= 0) {
    c_.tableItem = texts::kTableItems[static_cast<std::size_t>(c_.tableIndex)];
    Table = c_.tableIndex + 1;
    rememberedTable_ = Table;
  } else {
    // The table code means nothing under the building systems; the last one chosen is kept
    // aside for a return to open structures.
    c_.tableItem.clear();
    Table = 0;
  }
}

bool WindPropForm::onFigureItemDoubleClicked() { return onFigureProperties(); }
bool WindPropForm::onTableItemDoubleClicked() { return onTableProperties(); }

bool WindPropForm::FigureHeightAllowed(bool atMost60) {
  if (!Tag.empty()) return true;
  const float h = BuildingHeight;
  const bool ok = atMost60 ? h <= 60 : h > 60;
  if (!ok) WarnHeight(atMost60 ? texts::kAtMost60 : texts::kAbove60, texts::kHeightRangeError);
  return ok;
}

void WindPropForm::SelectFigureFromCaption() {
  const FigureItem* item = findFigureItem(c_.figureItem);
  if (!item) return;
  if (item->heightRange != 0 && !FigureHeightAllowed(item->heightRange < 0)) {
    // The figure code stays; so must the list, or it would show a figure the report does
    // not use.
    if (item->figure != Figure) {
      const int kept = FigureListIndex(system_, Figure);
      c_.figureIndex = kept < static_cast<int>(c_.figureItems.size()) ? kept : -1;
      c_.figureItem = c_.figureIndex >= 0 ? c_.figureItems[static_cast<std::size_t>(c_.figureIndex)]
                                          : std::string();
    }
    return;
  }
  if (item->writesTable64) WriteTable64FromEnclosure();
  Figure = item->figure;
}

bool WindPropForm::onFigureProperties() {
  const int remembered = Figure;
  const FigureItem* item = findFigureItem(c_.figureItem);
  if (!item) return false;
  if (item->heightRange != 0 && !FigureHeightAllowed(item->heightRange < 0)) return false;
  // The domed-roof item of the building figures belongs to the MWFRS list only.
  if (item->figure == 9 && item->pattern[0] == 'D' && system_ != 0) return false;
  if (item->writesTable64 || (item->figure == 9 && item->pattern[0] == 'D'))
    WriteTable64FromEnclosure();
  Figure = item->figure;
  const bool accepted = RunCoefficientDialog(FigureDialogName(system_, Figure));
  if (accepted)
    state_.reportOutOfDate = true;
  else
    Figure = remembered;
  return accepted;
}

bool WindPropForm::onTableProperties() {
  const int remembered = Table;
  if (c_.tableIndex < 0 || c_.tableIndex > 6) return false;
  Table = c_.tableIndex + 1;
  const bool accepted = RunCoefficientDialog(TableDialogName(Table));
  if (accepted) {
    state_.reportOutOfDate = true;
    rememberedTable_ = Table;
  } else {
    Table = remembered;
  }
  return accepted;
}

}  // namespace tolvane::wind
