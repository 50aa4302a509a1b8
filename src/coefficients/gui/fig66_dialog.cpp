/*
 * Builds the Fig. 6-6 dialog: a wall group with the leeward L/B box and a button to the geometry
 * dialog, and a roof group with windward and leeward angles, each with a slider, plus h/L and
 * area, followed by the shared QiFrame and ParapetFrame. Every number box keeps its text as a
 * string in Fig66State. load fills the widgets from LoadFig66 through setState. validate and store
 * rebuild the state with state() and hand it to ValidateFig66 or StoreFig66. The geometry button
 * goes through the host, so it needs the DesignHost the dialog was built with.
 */
#include "coefficients/gui/fig66_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/messages.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

Fig66Dialog::Fig66Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Fig66", tr("External Pressure Coefficients, Cp, Fig.6-6"),
                        parent) {
  auto* layout = new QVBoxLayout(this);

  auto* walls = new QGroupBox(tr("Wall Pressure Coefficients, Cp"), this);
  // L/B is limited by its rule to 0 through 1000.
  lb_ = NumberBox("Text1", ">=0,<=1000.0", walls);
  auto* geometry = new QPushButton(tr("Wall Geometry..."), walls);
  geometry->setObjectName("cmdGeometry");
  // Not auto-default, so this button never becomes the default button when it has focus, and Enter
  // in a field does not open the geometry dialog.
  geometry->setAutoDefault(false);
  connect(geometry, &QPushButton::clicked, this, &Fig66Dialog::showWallGeometry);
  auto* wallRow = new QHBoxLayout(walls);
  wallRow->addWidget(ui::BuddyLabel(tr("L/&B for Leeward Wall:"), lb_, walls));
  wallRow->addWidget(lb_);
  wallRow->addStretch(1);
  wallRow->addWidget(geometry);
  layout->addWidget(walls);

  auto* roof = new QGroupBox(tr("Roof Pressure Coefficients, Cp"), this);
  auto* grid = new QGridLayout(roof);
  grid->addWidget(new QLabel(tr("Surface"), roof), 0, 0);
  grid->addWidget(new QLabel(tr("Angle (deg.)"), roof), 0, 1);
  windward_ = NumberBox("Text2", ">=0,<=90", roof);
  // The slider is made for the windward box with 90 as its upper end, the same bound as that box's
  // rule.
  auto* windSlider = AngleSlider("Slider1", windward_, 90, roof);
  leeward_ = NumberBox("Text3", ">=0,<=90", roof);
  auto* leeSlider = AngleSlider("Slider2", leeward_, 90, roof);
  hl_ = NumberBox("Text5", ">=0,<=1000", roof);
  // Area is the only box here whose lower bound is 1 rather than 0, and its upper bound is 10000
  // sq ft.
  area_ = NumberBox("Text4", ">=1,<=10000", roof);
  grid->addWidget(ui::BuddyLabel(tr("&Windward"), windward_, roof), 1, 0);
  grid->addWidget(windward_, 1, 1);
  grid->addWidget(windSlider, 1, 2);
  grid->addWidget(ui::BuddyLabel(tr("L&eeward"), leeward_, roof), 2, 0);
  grid->addWidget(leeward_, 2, 1);
  grid->addWidget(leeSlider, 2, 2);
  grid->addWidget(ui::BuddyLabel(tr("h/&L :"), hl_, roof), 3, 0);
  grid->addWidget(hl_, 3, 1);
  grid->addWidget(ui::BuddyLabel(tr("&Area (sq ft) :"), area_, roof), 4, 0);
  grid->addWidget(area_, 4, 1);
  // Column 2 holds the sliders and takes all the spare width.
  grid->setColumnStretch(2, 1);
  layout->addWidget(roof);

  qi_ = new QiFrame({"Option1", "Option2", "Text6"}, this);
  layout->addWidget(qi_);
  parapet_ = new ParapetFrame(tr("Include combined net pressure for parapet"), this);
  layout->addWidget(parapet_);
  layout->addWidget(buttonRow());
}

void Fig66Dialog::load() { setState(LoadFig66(wind(), messages())); }

void Fig66Dialog::setState(const Fig66State& s) {
  lb_->setText(QString::fromStdString(s.lb));
  windward_->setText(QString::fromStdString(s.windward));
  leeward_->setText(QString::fromStdString(s.leeward));
  hl_->setText(QString::fromStdString(s.hl));
  area_->setText(QString::fromStdString(s.area));
  qi_->setState(s.qi);
  parapet_->setState(s.parapet);
}

Fig66State Fig66Dialog::state() const {
  Fig66State s;
  s.lb = lb_->text().toStdString();
  s.windward = windward_->text().toStdString();
  s.leeward = leeward_->text().toStdString();
  s.hl = hl_->text().toStdString();
  s.area = area_->text().toStdString();
  s.qi = qi_->state();
  s.parapet = parapet_->state();
  return s;
}

std::string Fig66Dialog::validate() { return ValidateFig66(state(), messages()); }

void Fig66Dialog::store() { StoreFig66(state(), wind(), messages()); }

// Goes through the host, so the geometry dialog is the one of the project that opened this dialog;
// no field here is reloaded after it returns.
void Fig66Dialog::showWallGeometry() { host().showGeometry(this, 1); }

bool ShowFig66(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  // A new window at each opening, destroyed when it closes.
  Fig66Dialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
