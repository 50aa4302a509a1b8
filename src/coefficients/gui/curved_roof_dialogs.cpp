/*
 * Two MWFRS dialogs for curved roofs, arched (Figure68) and domed (Figure67), are built on the
 * CoefficientDialog frame. Each constructor only builds the widgets. run() calls load(), which
 * takes a state struct from the model's Load function and pushes it into the boxes through
 * setState. On OK the base calls validate() and then store(), and both read the boxes back through
 * state(), so the values checked are the values stored. Every box keeps its value as text, and all
 * number parsing and range checks sit in the model's Validate and Store functions.
 */
#include "coefficients/gui/curved_roof_dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

// ---------------------------------------------------------------- Figure68

Figure68Dialog::Figure68Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Figure68",
                        tr(" External Pressure Coefficients for Arched Roofs, Cp, Figure 6-8"),
                        parent) {
  auto* layout = new QVBoxLayout(this);

  auto* roof = new QGroupBox(tr("Condition"), this);
  // Button ids 0 and 1 are the condition values of Figure68State: 0 for a roof on an elevated
  // structure, 1 for a roof springing from ground level.
  condition_ = new ui::OptionGroup(this);
  auto* elevated = new QRadioButton(tr("Roof on &elevated structure"), roof);
  elevated->setObjectName("Option1_0");
  auto* ground = new QRadioButton(tr("Roof &springing from ground level"), roof);
  ground->setObjectName("Option1_1");
  condition_->addButton(elevated, 0);
  condition_->addButton(ground, 1);
  // The rule string limits the rise-to-span ratio to 0 through 0.6; the other three boxes get
  // their own bounds below.
  ratio_ = NumberBox("Text1", ">=0,<=0.6", roof);
  auto* roofLayout = new QVBoxLayout(roof);
  roofLayout->addWidget(elevated);
  roofLayout->addWidget(ground);
  auto* ratioRow = new QHBoxLayout;
  ratioRow->addWidget(ui::BuddyLabel(tr("&Rise to span ratio :"), ratio_, roof));
  ratioRow->addWidget(ratio_);
  ratioRow->addStretch(1);
  roofLayout->addLayout(ratioRow);
  layout->addWidget(roof);

  auto* walls = new QGroupBox(tr("Wall Pressure Coefficients, Cp"), this);
  lb_ = NumberBox("Text2", ">=0,<=1000.0", walls);
  auto* wallRow = new QHBoxLayout(walls);
  wallRow->addWidget(ui::BuddyLabel(tr("L/&B for Leeward Wall:"), lb_, walls));
  wallRow->addWidget(lb_);
  wallRow->addStretch(1);
  layout->addWidget(walls);

  auto* parallel = new QGroupBox(tr("Wind Directed Parallel to Axis of Arch"), this);
  hl_ = NumberBox("Text3", ">=0,<=1000.0", parallel);
  area_ = NumberBox("Text4", ">=1,<=10000", parallel);
  auto* form = new QFormLayout(parallel);
  form->addRow(ui::BuddyLabel(tr("h/L:"), hl_, parallel), hl_);
  form->addRow(ui::BuddyLabel(tr("&Area (sq ft) :"), area_, parallel), area_);
  layout->addWidget(parallel);

  // Both dialogs give the qi frame the same control names: Option3 for qh, Option2 for qz and
  // Text7 for z.
  qi_ = new QiFrame({"Option3", "Option2", "Text7"}, this);
  layout->addWidget(qi_);
  layout->addWidget(buttonRow());
}

void Figure68Dialog::load() { setState(LoadFigure68(wind(), messages())); }

void Figure68Dialog::setState(const Figure68State& s) {
  condition_->setValue(s.condition);
  ratio_->setText(QString::fromStdString(s.ratio));
  lb_->setText(QString::fromStdString(s.lb));
  hl_->setText(QString::fromStdString(s.hl));
  area_->setText(QString::fromStdString(s.area));
  qi_->setState(s.qi);
}

Figure68State Figure68Dialog::state() const {
  Figure68State s;
  // Any group value other than 1 becomes 0, so the state holds only 0 or 1; for example 1 gives 1,
  // while 0 or -1 gives 0.
  s.condition = condition_->value() == 1 ? 1 : 0;
  s.ratio = ratio_->text().toStdString();
  s.lb = lb_->text().toStdString();
  s.hl = hl_->text().toStdString();
  s.area = area_->text().toStdString();
  s.qi = qi_->state();
  return s;
}

// Returns the control name of the first failing box, or empty when all checks pass; the base
// accept() then either keeps the dialog open or stores.
std::string Figure68Dialog::validate() { return ValidateFigure68(state(), messages()); }

void Figure68Dialog::store() { StoreFigure68(state(), wind(), messages()); }

bool ShowFigure68(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  // Every opening loads the project's current values.
  Figure68Dialog dialog(wind, host, parent);
  return dialog.run();
}

// ---------------------------------------------------------------- Figure67

Figure67Dialog::Figure67Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Figure67",
                        tr("External Pressure Coefficients, Cp, Figure 6-7"), parent) {
  auto* layout = new QVBoxLayout(this);

  auto* dims = new QGroupBox(tr("Dimensions (ft)"), this);
  // No range of their own: OK checks f > 0, hD >= 0, D > 0 and then the range of f/D.
  f_ = NumberBox("Text1", QString(), dims);
  hD_ = NumberBox("Text2", QString(), dims);
  d_ = NumberBox("Text3", QString(), dims);
  auto* form = new QFormLayout(dims);
  form->addRow(ui::BuddyLabel(tr("f   :"), f_, dims), f_);
  form->addRow(ui::BuddyLabel(tr("h<sub>D</sub>  :"), hD_, dims), hD_);
  form->addRow(ui::BuddyLabel(tr("D   :"), d_, dims), d_);
  // The note states the f/D range that OK enforces, 0.05 to 0.5; for example f = 10 and D = 100
  // give 0.1, which is inside it.
  auto* note = new QLabel(tr("f: rise of the dome, hD: height of its base (springline) above "
                             "ground, D: base diameter; 0.05 <= f/D <= 0.5"),
                          dims);
  note->setObjectName("lblDimensions");
  note->setWordWrap(true);
  form->addRow(note);
  layout->addWidget(dims);

  qi_ = new QiFrame({"Option3", "Option2", "Text7"}, this);
  layout->addWidget(qi_);
  layout->addWidget(buttonRow());
}

void Figure67Dialog::load() { setState(LoadFigure67(wind(), messages())); }

// Only texts are written here; nothing is checked until OK, so a loaded value outside the range
// shows as it is.
void Figure67Dialog::setState(const Figure67State& s) {
  f_->setText(QString::fromStdString(s.f));
  hD_->setText(QString::fromStdString(s.hD));
  d_->setText(QString::fromStdString(s.d));
  qi_->setState(s.qi);
}

Figure67State Figure67Dialog::state() const {
  Figure67State s;
  s.f = f_->text().toStdString();
  s.hD = hD_->text().toStdString();
  s.d = d_->text().toStdString();
  s.qi = qi_->state();
  return s;
}

std::string Figure67Dialog::validate() {
  // host().services().messages() is the same service that messages() returns, so the checks report
  // to the same place as Store does.
  return ValidateFigure67(state(), host().services().messages());
}

void Figure67Dialog::store() { StoreFigure67(state(), wind(), messages()); }

bool ShowFigure67(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  Figure67Dialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
