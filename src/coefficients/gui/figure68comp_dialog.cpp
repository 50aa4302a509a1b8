/*
 * Builds the arched-roof components and cladding dialog: a two-way condition choice, the
 * rise-to-span ratio, three roof zone areas, a roof angle with a 0 to 45 slider, and the shared
 * QiFrame. Every value travels as text in Figure68CompState, except the condition, which is an
 * option index. load shows LoadFigure68Comp's result through setState. validate and store rebuild
 * the state with state() and pass it to ValidateFigure68Comp or StoreFigure68Comp.
 */
#include "coefficients/gui/figure68comp_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "coefficients/gui/cladding_frames.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

Figure68CompDialog::Figure68CompDialog(workbook::Book& wind, wind::DesignHost& host,
                                       QWidget* parent)
    : CoefficientDialog(wind, host, "Figure68comp", tr("Figure 6-8 Components and Cladding"),
                        parent) {
  auto* layout = new QVBoxLayout(this);
  auto* conditionFrame = new QGroupBox(tr("Condition"), this);
  auto* conditionLayout = new QVBoxLayout(conditionFrame);
  condition_ = new ui::OptionGroup(this);
  const QString captions[] = {tr("Roof on &elevated structure"),
                              tr("Roof &springing from ground level")};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(captions[i], conditionFrame);
    // Object names are Option3_0 and Option3_1, with the same index as the button's id in the
    // group.
    option->setObjectName(QString("Option3_%1").arg(i));
    condition_->addButton(option, i);
    conditionLayout->addWidget(option);
  }
  layout->addWidget(conditionFrame);

  auto* ratioRow = new QHBoxLayout;
  // The ratio rule allows 0 through 0.6.
  ratio_ = NumberBox("Text1", ">=0,<=0.6", this);
  auto* ratioLabel = new QLabel(tr("&Rise to span ratio :"), this);
  ratioLabel->setBuddy(ratio_);
  ratioRow->addWidget(ratioLabel);
  ratioRow->addWidget(ratio_);
  ratioRow->addStretch(1);
  layout->addLayout(ratioRow);

  auto* areas = new AreaFrame(tr("Roof Effective Wind Areas"), this);
  // The zones are added in order 1, 2, 3 but are named Text4, Text2 and Text3.
  zone1_ = areas->addZone(tr("&1"), "Text4");
  zone2_ = areas->addZone(tr("&2"), "Text2");
  zone3_ = areas->addZone(tr("&3"), "Text3");
  // All three zone boxes get one range, 1 to 1000, set after addZone has created them.
  for (auto* box : {zone1_, zone2_, zone3_}) box->setRules(">=1,<=1000");
  layout->addWidget(areas);

  auto* angleRow = new QHBoxLayout;
  angle_ = NumberBox("Text6", ">=0,<=45", this);
  auto* angleLabel = new QLabel(tr("&Roof Angle (deg.)"), this);
  angleLabel->setBuddy(angle_);
  angleRow->addWidget(angleLabel);
  angleRow->addWidget(angle_);
  angleRow->addWidget(new QLabel(tr("0"), this));
  // Stretch factor 1 gives the slider the spare width between the fixed 0 and 45 labels.
  angleRow->addWidget(AngleSlider("Slider1", angle_, 45, this), 1);
  angleRow->addWidget(new QLabel(tr("45"), this));
  layout->addLayout(angleRow);

  qi_ = new QiFrame({"Option1_0", "Option4_0", "Text7"}, this);
  layout->addWidget(qi_);
  layout->addWidget(buttonRow());
}

void Figure68CompDialog::load() { setState(LoadFigure68Comp(wind(), messages())); }

void Figure68CompDialog::setState(const Figure68CompState& s) {
  condition_->setValue(s.condition);
  ratio_->setText(QString::fromStdString(s.ratio));
  zone1_->setText(QString::fromStdString(s.zone1));
  zone2_->setText(QString::fromStdString(s.zone2));
  zone3_->setText(QString::fromStdString(s.zone3));
  angle_->setText(QString::fromStdString(s.angle));
  qi_->setState(s.qi);
}

Figure68CompState Figure68CompDialog::state() const {
  Figure68CompState s;
  // Any value other than 1, including a negative one when no option is set, is stored as 0, so the
  // state holds only 0 or 1.
  s.condition = condition_->value() == 1 ? 1 : 0;
  s.ratio = ratio_->text().toStdString();
  s.zone1 = zone1_->text().toStdString();
  s.zone2 = zone2_->text().toStdString();
  s.zone3 = zone3_->text().toStdString();
  s.angle = angle_->text().toStdString();
  s.qi = qi_->state();
  return s;
}

std::string Figure68CompDialog::validate() { return ValidateFigure68Comp(state(), messages()); }

void Figure68CompDialog::store() { StoreFigure68Comp(state(), wind(), messages()); }

bool ShowFigure68Comp(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  Figure68CompDialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
