#include "coefficients/gui/coefficient_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "data/project_session.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/form_validation.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"
#include "ui/widgets/slider_binder.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"

namespace tolvane::coefficients {

CoefficientDialog::CoefficientDialog(workbook::Book& wind, wind::DesignHost& host,
                                     const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), wind_(wind), host_(host) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void CoefficientDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui::FitWidthToCaption(this);
}

bool CoefficientDialog::run() {
  load();
  return exec() == QDialog::Accepted;
}

void CoefficientDialog::accept() {
  // The messages name a refused box by its caption in this dialog.
  const ScopedBoxCaptions captions([this](const std::string& control) {
    return ui::BoxCaption(findChild<QWidget*>(QString::fromStdString(control)));
  });
  const std::string failed = validate();
  if (!failed.empty()) {
    // The failing box takes the focus; nothing is stored and the dialog stays open.
    if (auto* box = findChild<QWidget*>(QString::fromStdString(failed)))
      box->setFocus(Qt::OtherFocusReason);
    return;
  }
  store();
  auto& state = host().projectState();
  // What an accepted coefficient dialog stores is a change to the project that the report
  // does not show yet.
  state.projectModified = true;
  state.reportOutOfDate = true;
  QDialog::accept();
}

void CoefficientDialog::reject() { QDialog::reject(); }

void CoefficientDialog::help() { ui::OpenUserManual(host().projectState().manualPath, messages()); }

QWidget* CoefficientDialog::buttonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  struct Button {
    const char* name;
    QString caption;
    void (CoefficientDialog::*slot)();
  };
  for (const Button& b : {Button{"Command1", tr("OK"), &CoefficientDialog::accept},
                          Button{"Command2", tr("Cancel"), &CoefficientDialog::reject},
                          Button{"Command3", tr("Help"), &CoefficientDialog::help}}) {
    auto* button = new QPushButton(b.caption, row);
    button->setObjectName(b.name);
    button->setAutoDefault(false);
    if (b.slot == &CoefficientDialog::accept) button->setDefault(true);
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, b.slot);
  }
  return row;
}

ui::RuleLineEdit* NumberBox(const QString& name, const QString& rules, QWidget* parent) {
  auto* box = new ui::RuleLineEdit(rules, parent);
  box->setObjectName(name);
  box->setNumeric(true);
  box->setMinimumWidth(70);
  box->setMaximumWidth(90);
  return box;
}

QSlider* AngleSlider(const QString& name, ui::RuleLineEdit* box, int maximum, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(0, maximum);
  slider->setPageStep(5);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(maximum / 9 > 0 ? maximum / 9 : 1);
  slider->setMinimumWidth(150);
  new ui::SliderBinder(slider, box, "0.00");
  return slider;
}

// ---- qi pair ----

QiFrame::QiFrame(const Names& names, QWidget* parent)
    : QGroupBox(tr("Velocity Pressure, qi"), parent) {
  qh_ = new QRadioButton(tr("Use qi = qh (conservative)"), this);
  qh_->setObjectName(names.qh);
  qz_ = new QRadioButton(tr("Use qi = qz where z (ft) ="), this);
  qz_->setObjectName(names.qz);
  z_ = NumberBox(names.z, QString(), this);
  options_ = new ui::OptionGroup(this);
  options_->addButton(qh_, 0);
  options_->addButton(qz_, 1);
  connect(options_, &ui::OptionGroup::valueChanged, this, [this] { sync(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(qh_);
  auto* row = new QHBoxLayout;
  row->addWidget(qz_);
  row->addWidget(z_);
  row->addStretch(1);
  layout->addLayout(row);
}

void QiFrame::setState(const QiState& qi) {
  available_ = qi.available;
  z_->setText(QString::fromStdString(qi.z));
  options_->setValue(qi.option == 1 ? 1 : 0);
  sync();
}

QiState QiFrame::state() const {
  return QiState{available_, options_->value() == 1 ? 1 : 0, z_->text().toStdString()};
}

void QiFrame::sync() {
  qh_->setEnabled(available_);
  qz_->setEnabled(available_);
  z_->setEnabled(available_ && options_->value() == 1);
}

// ---- parapet ----

ParapetFrame::ParapetFrame(const QString& checkCaption, QWidget* parent)
    : QGroupBox(tr("Parapet"), parent) {
  check_ = new QCheckBox(checkCaption, this);
  check_->setObjectName("Check1");
  elevation_ = NumberBox("Text7", QString(), this);
  auto* label = new QLabel(tr("Parapet Elevation (ft):"), this);
  label->setBuddy(elevation_);
  connect(check_, &QCheckBox::toggled, elevation_, &QWidget::setEnabled);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(check_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(elevation_);
  row->addStretch(1);
  layout->addLayout(row);
}

void ParapetFrame::setState(const ParapetState& p) {
  elevation_->setText(QString::fromStdString(p.elevation));
  ui::SetCheckValue(check_, p.has);
  elevation_->setEnabled(p.has);
}

ParapetState ParapetFrame::state() const {
  return ParapetState{ui::GetCheckValue(check_), elevation_->text().toStdString()};
}

// ---- per-interval grids ----

GridMenuCaptions ChimneysMenuCaptions() {
  return {QObject::tr("Cu&t"),
          QObject::tr("&Copy"),
          QObject::tr("&Paste"),
          QObject::tr("Cle&ar"),
          QObject::tr("Copy Do&wn"),
          {"mnuEdit", "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete", "mnuCopyDown"}};
}

GridMenuCaptions GridMenuCaptionsStandard() {
  return {
      QObject::tr("&Cut"),
      QObject::tr("C&opy"),
      QObject::tr("&Paste"),
      QObject::tr("Cle&ar"),
      QObject::tr("Copy &Down"),
      {"mnuGrid", "mnuGridCut", "mnuGridCopy", "mnuGridPaste", "mnuGridClear", "mnuGridFillDown"}};
}

QMenu* GridEditMenu(workbook::view::GridView* grid, const GridMenuCaptions& captions,
                    int firstValueCol, ui::MessageService& messages, QWidget* parent) {
  auto* menu = new QMenu(QObject::tr("Edit"), parent);
  menu->setObjectName(QString::fromUtf8(captions.names[0]));
  struct Item {
    QString caption;
    GridCommand command;
    QKeySequence key;  // the grid's own key for the command, shown beside the caption
  };
  const Item items[] = {
      {captions.cut, GridCommand::Cut, QKeySequence::Cut},
      {captions.copy, GridCommand::Copy, QKeySequence::Copy},
      {captions.paste, GridCommand::Paste, QKeySequence::Paste},
      {captions.clear, GridCommand::Clear, QKeySequence(Qt::Key_Delete)},
      {captions.copyDown, GridCommand::CopyDown, QKeySequence()},
  };
  QPointer<workbook::view::GridView> view(grid);
  int n = 1;
  for (const auto& item : items) {
    if (item.command == GridCommand::CopyDown) menu->addSeparator();
    QAction* action = menu->addAction(item.caption);
    action->setObjectName(QString::fromUtf8(captions.names[n++]));
    // Shown only: the grid's own shortcuts run the commands while the menu is closed.
    action->setShortcut(item.key);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, menu,
                     [view, command = item.command, firstValueCol, &messages] {
                       if (!view || !view->book()) return;
                       RunGridCommand(*view->book(), command, messages, firstValueCol);
                       view->refresh();
                     });
  }
  return menu;
}

void AttachGridEditMenu(workbook::view::GridView* grid, const GridMenuCaptions& captions,
                        int firstValueCol, std::function<ui::MessageService&()> messages) {
  QObject::connect(grid, &workbook::view::GridView::mouseButton, grid,
                   [grid, captions, firstValueCol, messages](
                       Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& globalPos) {
                     if (button != Qt::RightButton) return;
                     QMenu* menu = GridEditMenu(grid, captions, firstValueCol, messages(), grid);
                     menu->setAttribute(Qt::WA_DeleteOnClose);
                     menu->popup(globalPos);
                   });
}

}  // namespace tolvane::coefficients
