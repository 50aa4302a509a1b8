/*
 * Builds the Fig. 6-17 cladding dialog from the shared area, angle, QiFrame and parapet frames,
 * and moves its values between those widgets and a Fig617State. load reads the state from the
 * workbook through LoadFig617 and shows it with setState. validate and store each rebuild the
 * state from the widgets with state() and pass it to ValidateFig617 or StoreFig617. ShowFig617
 * makes one dialog on the stack and returns what run() gives.
 */
#include "coefficients/gui/fig617_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "coefficients/gui/cladding_frames.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

Fig617Dialog::Fig617Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Fig617", tr("External Pressure Coefficients, GCp, Fig. 6-17"),
                        parent) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // The area frames go side by side in one row, above the angle frame added below.
  areas_.addAreaFrames(top, this);
  layout->addLayout(top);
  layout->addWidget(areas_.angleFrame(tr("&Roof Angle (deg.)"), this));

  qi_ = new QiFrame({"Option1_0", "Option2", "Text7"}, this);
  layout->addWidget(qi_);
  parapet_ = new CladdingParapetFrame("Text8", "Text9", "Option3", this);
  layout->addWidget(parapet_);
  layout->addWidget(buttonRow());
}

void Fig617Dialog::load() { setState(LoadFig617(wind(), messages())); }

void Fig617Dialog::setState(const Fig617State& s) {
  areas_.show(s);
  qi_->setState(s.qi);
  parapet_->elevationBox()->setText(QString::fromStdString(s.elevation));
  parapet_->heightBox()->setText(QString::fromStdString(s.parapetHeight));
  parapet_->setChecked(s.hasParapet);
  parapet_->internalPressure()->setValue(s.internalPressure);
}

Fig617State Fig617Dialog::state() const {
  Fig617State s;
  areas_.read(s);
  s.qi = qi_->state();
  s.hasParapet = ui::GetCheckValue(parapet_->check());
  s.elevation = parapet_->elevationBox()->text().toStdString();
  s.parapetHeight = parapet_->heightBox()->text().toStdString();
  // A negative internal-pressure value is raised to 0, so the state never holds a value below
  // zero.
  s.internalPressure = std::max(0, parapet_->internalPressure()->value());
  return s;
}

std::string Fig617Dialog::validate() { return ValidateFig617(state(), messages()); }

void Fig617Dialog::store() { StoreFig617(state(), wind(), messages()); }

bool ShowFig617(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  Fig617Dialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
