/*
 * IntervalGridDialog is the shared base for three dialogs that pair option widgets with an
 * editable grid of interval rows. It owns the grid book, shows it in a GridView with column
 * captions, an entry check, an edit menu and Cut, Copy, Paste and Delete shortcuts, and keeps the
 * row count. Each subclass builds its own widgets around gridView() in its constructor; load then
 * fetches a state and the grid contents from the workbook, setRows limits the view, and the view
 * is refreshed. validate and store rebuild the state from the widgets and pass it, with grid(), to
 * the model functions; a validation failure that names the grid refreshes it through focusGridOn.
 */
#include "coefficients/gui/interval_grid_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/messages.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"

namespace tolvane::coefficients {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The grids' own messages carry the program's name as their title.
constexpr const char* kGridAppName = "Tolvane";

// An option frame: its buttons, named `name` and their index, in a column.
QGroupBox* OptionFrame(const QString& title, const char* name, const QStringList& captions,
                       ui::OptionGroup*& group, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(frame);
  // Button ids are their indices from 0, so the group's value is the index of the checked caption.
  group = new ui::OptionGroup(frame);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(captions[i], frame);
    // Object names are `name` followed by an underscore and the index, as in Option1_0.
    b->setObjectName(QString("%1_%2").arg(name).arg(i));
    group->addButton(b, i);
    layout->addWidget(b);
  }
  return frame;
}

}  // namespace

// ---- the shared grid ----

IntervalGridDialog::IntervalGridDialog(workbook::Book& wind, wind::DesignHost& host,
                                       const QString& name, const QString& caption,
                                       std::unique_ptr<workbook::Book> grid,
                                       const QStringList& captions, const GridMenuCaptions& menu,
                                       QWidget* parent)
    : CoefficientDialog(wind, host, name, caption, parent), grid_(std::move(grid)) {
  view_ = new workbook::view::GridView(this);
  // The object name is kGridControl, which focusGridOn compares against the name of the failed
  // control.
  view_->setObjectName(kGridControl);
  view_->setHeadingsVisible(true);
  view_->setGridLinesVisible(true);
  view_->setColumnHeadings(captions);
  view_->setMinimumSize(360, 220);
  // Only the value columns take entries; the interval bounds come from the project. A value
  // typed with thousands separators ("1,500") is read as the number when it is checked.
  view_->setCellEditable([this](int row, int col) { return col >= 3 && row <= view_->rowLimit(); });
  // A typed entry the column does not take is refused at once, with the column's prompt, and
  // stays in the editor to be mended.
  view_->setEntryCheck([this](int row, int col, const QString& text) {
    // An empty result means the grid takes the text; otherwise the refusal it holds is the message
    // shown, and false keeps the entry in the editor.
    const auto refusal = GridEntryRefusal(*grid_, row, col, text.toStdString());
    if (!refusal) return true;
    messages().show(*refusal, kGridAppName, ui::Icon::Exclamation, ui::Buttons::Ok);
    return false;
  });
  // Until setRows is called from a load the view has 0 rows; the column count is fixed at the
  // number of captions.
  view_->setLimits(0, static_cast<int>(captions.size()));
  // grid_ is owned by this dialog through the unique_ptr; the view is given the raw pointer.
  view_->setBook(grid_.get());
  // Every column in view without scrolling sideways.
  view_->setMinimumWidth(view_->contentSize().width() + int(34 * view_->pxPerPoint()) +
                         view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                         4);
  // The interval columns are never edited by the menu.
  AttachGridEditMenu(view_, menu, 3, [this]() -> ui::MessageService& { return messages(); });
  // Each shortcut is made with Qt::WidgetShortcut on the view, so it fires only while the grid has
  // focus and not in the dialog's other fields.
  struct Key {
    QKeySequence key;
    GridCommand command;
  };
  for (const Key& k :
       {Key{QKeySequence::Cut, GridCommand::Cut}, Key{QKeySequence::Copy, GridCommand::Copy},
        Key{QKeySequence::Paste, GridCommand::Paste},
        Key{QKeySequence(Qt::Key_Delete), GridCommand::Clear}}) {
    auto* shortcut = new QShortcut(k.key, view_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, view_, [this, command = k.command] {
      // The same first editable column, 3, that the menu gets is passed here, and the view is
      // refreshed afterwards to show what the command changed in the book.
      RunGridCommand(*grid_, command, messages(), 3);
      view_->refresh();
    });
  }
}

IntervalGridDialog::~IntervalGridDialog() = default;

void IntervalGridDialog::setRows(int rows) {
  // rows_ backs rows(), which each subclass puts into its state; the view keeps its column count
  // and takes the new row limit, which the cell-editable check reads.
  rows_ = rows;
  view_->setLimits(rows, view_->columnLimit());
}

std::string IntervalGridDialog::focusGridOn(const std::string& failed) {
  // Only a failure on the grid refreshes it; the name is returned unchanged in every case so it
  // can be the result of validate().
  if (failed == kGridControl) view_->refresh();
  return failed;
}

// ---- Figure619 ----

ChimneysDialog::ChimneysDialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : IntervalGridDialog(
          wind, host, "Figure619",
          tr("  Force Coefficient for Chimney, Tanks, and Similar..., Cf, Figure 6-21"),
          MakeChimneysGrid(), {tr("From\n[ ft ]"), tr("To\n[ ft ]"), tr("Hrz.\nDim.")},
          ChimneysMenuCaptions(), parent) {
  // Options and the rooftop group go on the left; the grid, which takes the stretch, and the
  // button row go on the right.
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(
      OptionFrame(tr("Cross-Section"), "Option1",
                  {tr("&Square (wind normal to face)"), tr("Squar&e (wind along diagonal)"),
                   tr("He&xagonal or octagonal"), tr("&Round    (D*sqrt(qz) > 2.5)       Smooth"),
                   tr("Roun&d    (D*sqrt(qz) > 2.5)       Rough"),
                   tr("Ro&und    (D*sqrt(qz) > 2.5)       Very Rough"),
                   tr("Rou&nd    (D*sqrt(qz) < 2.5)       ")},
                  cross_, this));
  auto* rooftop = new QGroupBox(tr("Rooftop structures (6.5.15.1)"), this);
  rooftop_ = new QCheckBox(tr("Use 6.5.15.1"), rooftop);
  rooftop_->setObjectName("Use_6_5_15_1_CheckBox");
  afbh_ = NumberBox("AfBhRatioEditBox", ">=0.0,<=1.0", rooftop);
  afbhLabel_ = new QLabel(tr("Af/Bh:"), rooftop);
  afbhLabel_->setBuddy(afbh_);
  auto* row = new QHBoxLayout(rooftop);
  row->addWidget(rooftop_);
  row->addSpacing(12);
  row->addWidget(afbhLabel_);
  row->addWidget(afbh_);
  row->addStretch(1);
  // The toggle links the Af/Bh box and its label to the tick; setState sets them directly from the
  // loaded state.
  connect(rooftop_, &QCheckBox::toggled, this, [this](bool on) {
    afbh_->setEnabled(on);
    afbhLabel_->setEnabled(on);
  });
  left->addWidget(rooftop);
  left->addStretch(1);
  layout->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(gridView(), 1);
  right->addWidget(buttonRow());
  layout->addLayout(right, 1);
}

void ChimneysDialog::load() {
  setState(LoadChimneys(wind(), grid(), host().services().messages()));
}

void ChimneysDialog::setState(const ChimneysState& s) {
  setRows(s.rows);
  cross_->setValue(s.crossSection);
  // The checkbox may be disabled by the loaded state while still ticked; the Af/Bh box and label
  // follow the tick, not the checkbox's enabled state.
  rooftop_->setEnabled(s.rooftopEnabled);
  ui::SetCheckValue(rooftop_, s.rooftop);
  afbh_->setText(Q(s.afbh));
  afbh_->setEnabled(s.rooftop);
  afbhLabel_->setEnabled(s.rooftop);
  // The refresh comes after setRows so the view shows the rows the load wrote into the grid.
  gridView()->refresh();
}

ChimneysState ChimneysDialog::state() const {
  ChimneysState s;
  // A negative value, with no option set, becomes the first cross-section.
  s.crossSection = std::max(0, cross_->value());
  s.rooftop = ui::GetCheckValue(rooftop_);
  // The enabled flag is read back from the widget, so it returns what load set.
  s.rooftopEnabled = rooftop_->isEnabled();
  s.afbh = afbh_->text().toStdString();
  s.rows = rows();
  return s;
}

std::string ChimneysDialog::validate() {
  return focusGridOn(ValidateChimneys(state(), grid(), messages()));
}

void ChimneysDialog::store() {
  // Store gets the grid as edited together with the host's project state.
  StoreChimneys(state(), grid(), wind(), host().projectState(), messages());
}

// ---- Figure622 ----

TrussedTowersDialog::TrussedTowersDialog(workbook::Book& wind, wind::DesignHost& host,
                                         QWidget* parent)
    : IntervalGridDialog(
          wind, host, "Figure622", tr("Force Coefficients for Trussed Towers, Figure 6-23"),
          MakeTrussedTowersGrid(), {tr("From\n[ ft ]"), tr("To\n[ ft ]"), tr("Ratio : e\n[As/Ag]")},
          GridMenuCaptionsStandard(), parent) {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(OptionFrame(tr("&Tower Cross Section"), "Option1",
                              {tr("S&quare"), tr("Triangl&e")}, cross_, this));
  left->addWidget(
      OptionFrame(tr("&Member Shape"), "Option2", {tr("&Flat-Sided"), tr("&Round")}, shape_, this));
  // The direction frame is kept in a member so its enabled state can follow the cross-section, and
  // its object name becomes Frame3.
  directionFrame_ = OptionFrame(tr("&Wind Direction"), "Option3",
                                {tr("&Perpendicular"), tr("Along &Diagonal")}, direction_, this);
  directionFrame_->setObjectName("Frame3");
  left->addWidget(directionFrame_);
  left->addStretch(1);
  layout->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(gridView(), 1);
  right->addWidget(buttonRow());
  layout->addLayout(right, 1);
  // The wind direction matters for square towers only.
  connect(cross_, &ui::OptionGroup::valueChanged, this,
          [this](int code) { directionFrame_->setEnabled(code == 0); });
}

void TrussedTowersDialog::load() {
  setState(LoadTrussedTowers(wind(), grid(), host().services().messages()));
}

void TrussedTowersDialog::setState(const TrussedTowersState& s) {
  setRows(s.rows);
  cross_->setValue(s.crossSection);
  shape_->setValue(s.shape);
  direction_->setValue(s.direction);
  // The enabled state comes from the state's own directionEnabled(), not from the constructor's
  // connection.
  directionFrame_->setEnabled(s.directionEnabled());
  gridView()->refresh();
}

TrussedTowersState TrussedTowersDialog::state() const {
  TrussedTowersState s;
  // Each negative option value, with no option set, becomes 0.
  s.crossSection = std::max(0, cross_->value());
  s.shape = std::max(0, shape_->value());
  s.direction = std::max(0, direction_->value());
  s.rows = rows();
  return s;
}

std::string TrussedTowersDialog::validate() {
  return focusGridOn(ValidateTrussedTowers(state(), grid(), messages()));
}

void TrussedTowersDialog::store() {
  StoreTrussedTowers(state(), grid(), wind(), host().projectState(), messages());
}

// ---- TableSpecial ----

TableSpecialDialog::TableSpecialDialog(workbook::Book& wind, wind::DesignHost& host,
                                       QWidget* parent)
    : IntervalGridDialog(wind, host, "TableSpecial",
                         tr(" Special Case : Force Coefficients and Net Area"),
                         MakeTableSpecialGrid(),
                         {tr("From\n[ ft ]"), tr("To\n[ ft ]"), tr("Af\n[sq ft]"), tr("Cf\n")},
                         GridMenuCaptionsStandard(), parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gridView(), 1);
  auto* row = new QHBoxLayout;
  // The Kd box is given an empty rule string, unlike the other number boxes in these dialogs.
  kd_ = NumberBox("Text1", QString(), this);
  auto* label = new QLabel(tr("Wind Directionality Factor Kd:"), this);
  label->setBuddy(kd_);
  row->addWidget(label);
  row->addWidget(kd_);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addWidget(buttonRow());
}

void TableSpecialDialog::load() {
  // There is no setState here: load sets the rows and Kd itself, then refreshes the grid.
  const TableSpecialState s = LoadTableSpecial(wind(), grid(), host().services().messages());
  setRows(s.rows);
  kd_->setText(Q(s.kd));
  gridView()->refresh();
}

// The brace order must follow TableSpecialState's members: the Kd text first, then the row count.
TableSpecialState TableSpecialDialog::state() const { return {kd_->text().toStdString(), rows()}; }

std::string TableSpecialDialog::validate() {
  return focusGridOn(ValidateTableSpecial(state(), grid(), messages()));
}

// Unlike the other two grid dialogs, store does not receive the host's project state.
void TableSpecialDialog::store() { StoreTableSpecial(state(), grid(), wind(), messages()); }

bool ShowChimneys(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  // Each Show function builds its dialog on the stack and returns run()'s result.
  ChimneysDialog dialog(wind, host, parent);
  return dialog.run();
}

bool ShowTrussedTowers(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  TrussedTowersDialog dialog(wind, host, parent);
  return dialog.run();
}

bool ShowTableSpecial(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  TableSpecialDialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
