/*
 * The Fig. 6-10 dialog has one roof-angle box tied to a slider, plus the parapet frame. run()
 * fills both through load and setState from LoadFig610. On OK, ValidateFig610 and then StoreFig610
 * receive the same Fig610State that state() reads back from the widgets.
 */
#include "coefficients/gui/fig610_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

Fig610Dialog::Fig610Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Fig610", tr("External Pressure Coefficient, GCpf, Fig. 6-10"),
                        parent) {
  auto* layout = new QVBoxLayout(this);

  auto* roof = new QGroupBox(tr("Roof Angle (deg)"), this);
  angle_ = NumberBox("Text1", ">=0,<=90", roof);
  // The slider's maximum of 90 matches the box's upper bound of 90, and the label placed after the
  // slider shows that end.
  auto* slider = AngleSlider("Slider1", angle_, 90, roof);
  auto* grid = new QGridLayout(roof);
  grid->addWidget(angle_, 0, 0);
  grid->addWidget(slider, 0, 1);
  auto* end = new QLabel(tr("90.0"), roof);
  end->setObjectName("lblSliderEnd");
  grid->addWidget(end, 0, 2);
  grid->setColumnStretch(1, 1);
  layout->addWidget(roof);

  // Only the check box's caption is passed in; the frame itself enables the elevation box from its
  // check box.
  parapet_ = new ParapetFrame(tr("Include combined net pressure for parapet"), this);
  layout->addWidget(parapet_);
  layout->addWidget(buttonRow());
}

void Fig610Dialog::load() { setState(LoadFig610(wind(), messages())); }

void Fig610Dialog::setState(const Fig610State& s) {
  angle_->setText(QString::fromStdString(s.angle));
  parapet_->setState(s.parapet);
}

Fig610State Fig610Dialog::state() const {
  // Fields follow Fig610State order: the angle text first, then the parapet frame's state.
  return Fig610State{angle_->text().toStdString(), parapet_->state()};
}

std::string Fig610Dialog::validate() { return ValidateFig610(state(), messages()); }

void Fig610Dialog::store() { StoreFig610(state(), wind(), messages()); }

bool ShowFig610(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  // Every opening loads the project's current values, so a fresh window shows the same as one
  // kept hidden between uses would.
  Fig610Dialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
