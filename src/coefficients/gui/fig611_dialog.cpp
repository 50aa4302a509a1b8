/*
 * The dialog for Figs. 6-11 to 6-15 offers four roof types, the shared cladding area and angle
 * boxes, two extra zone boxes 2' and 3', and the cladding parapet frame. It opens on a figure
 * code, which load passes to LoadFig611. Picking another roof type reads the current boxes, lets
 * ChooseFig611RoofType swap in that type's stored values, and shows them again. setState blocks
 * the option group's signals so that this redisplay does not start the swap again. After OK,
 * figureCode() turns the chosen type back into a figure code.
 */
#include "coefficients/gui/fig611_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "coefficients/gui/cladding_frames.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

namespace {

// A label that selects an option when clicked ("and Stepped (Fig. 6-12)" under the first).
class OptionLabel : public QLabel {
 public:
  OptionLabel(const QString& text, QRadioButton* option, QWidget* parent)
      : QLabel(text, parent), option_(option) {}

 protected:
  // click() runs a full click of the option, so the group reports the change just as it would for
  // a direct click.
  void mousePressEvent(QMouseEvent*) override { option_->click(); }

 private:
  QRadioButton* option_;
};

}  // namespace

Fig611Dialog::Fig611Dialog(workbook::Book& wind, wind::DesignHost& host, int figureCode,
                           QWidget* parent)
    : CoefficientDialog(wind, host, "Fig611",
                        tr("External Pressure Coefficients, GCp, Fig. 6-11 Thru 6-15"), parent),
      figureCode_(figureCode) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  auto* roof = new QGroupBox(tr("Roof type"), this);
  auto* roofLayout = new QVBoxLayout(roof);
  roofType_ = new ui::OptionGroup(this);
  const QString captions[] = {
      tr("&Gabled and Hipped    (Fig. 6-11)"), tr("&Multispan Gabled       (Fig. 6-13)"),
      tr("Mo&noslope and ...      (Fig. 6-14)"), tr("Multispan Sa&wtooth   (Fig 6-15)")};
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(captions[i], roof);
    option->setObjectName(QString("Option1_%1").arg(i));
    roofType_->addButton(option, i);
    roofLayout->addWidget(option);
    // Only the first option gets the extra label, so clicking "and Stepped (Fig. 6-12)" picks type
    // 0.
    if (i == 0) {
      auto* stepped = new OptionLabel(tr("and Stepped              (Fig. 6-12)"), option, roof);
      stepped->setObjectName("Label13");
      stepped->setIndent(20);
      roofLayout->addWidget(stepped);
    }
  }
  connect(roofType_, &ui::OptionGroup::valueChanged, this, [this](int type) {
    // Negative values are ignored, so only a real roof type triggers the reload.
    if (type >= 0) chooseRoofType(type);
  });
  top->addWidget(roof);

  AreaFrame* roofAreas = areas_.addAreaFrames(top, this);
  zone2p_ = roofAreas->addZone(tr("2 '"), "Text7", "Label14");
  // lastLabel is read right after each addZone, so it returns that zone's label.
  label2p_ = roofAreas->lastLabel();
  zone3p_ = roofAreas->addZone(tr("3 '"), "Text8", "Label15");
  label3p_ = roofAreas->lastLabel();
  zone2p_->setRules(">=1,<=1000");
  zone3p_->setRules(">=1,<=1000");
  layout->addLayout(top);
  layout->addWidget(areas_.angleFrame(tr("Roof Angle (deg.)"), this));

  parapet_ = new CladdingParapetFrame("Text9", QString(), "Option2", this);
  layout->addWidget(parapet_);
  layout->addWidget(buttonRow());
}

void Fig611Dialog::load() { setState(LoadFig611(wind(), figureCode_, messages())); }

void Fig611Dialog::setState(const Fig611State& s) {
  {
    // The group is blocked so that setting it here does not emit valueChanged and call
    // chooseRoofType, which itself ends in setState.
    const QSignalBlocker block(roofType_);
    roofType_->setValue(s.roofType);
  }
  areas_.show(s);
  zone2p_->setText(QString::fromStdString(s.zone2p));
  zone3p_->setText(QString::fromStdString(s.zone3p));
  // The 2' and 3' boxes and their labels are enabled or disabled together from the state's
  // primesEnabled().
  syncPrimes(s.primesEnabled());
  parapet_->elevationBox()->setText(QString::fromStdString(s.parapet.elevation));
  parapet_->setChecked(s.parapet.has);
  parapet_->internalPressure()->setValue(s.internalPressure);
}

Fig611State Fig611Dialog::state() const {
  Fig611State s;
  // A negative group value becomes type 0, and below, a negative internal-pressure value becomes
  // 0.
  s.roofType = roofType_->value() < 0 ? 0 : roofType_->value();
  areas_.read(s);
  s.zone2p = zone2p_->text().toStdString();
  s.zone3p = zone3p_->text().toStdString();
  s.parapet = {ui::GetCheckValue(parapet_->check()),
               parapet_->elevationBox()->text().toStdString()};
  s.internalPressure = std::max(0, parapet_->internalPressure()->value());
  return s;
}

void Fig611Dialog::chooseRoofType(int type) {
  // The boxes show the stored values of the type chosen; the parapet stays as typed.
  Fig611State s = state();
  // state() is read before the swap so that the parapet and the other typed values go in; only
  // what ChooseFig611RoofType changes differs when setState shows them.
  ChooseFig611RoofType(s, type, wind(), messages());
  setState(s);
}

void Fig611Dialog::syncPrimes(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(zone2p_), static_cast<QWidget*>(zone3p_),
                     static_cast<QWidget*>(label2p_), static_cast<QWidget*>(label3p_)})
    w->setEnabled(enabled);
}

std::string Fig611Dialog::validate() { return ValidateFig611(state(), messages()); }

void Fig611Dialog::store() { StoreFig611(state(), wind(), messages()); }

bool ShowFig611(workbook::Book& wind, int& figure, QWidget* parent, wind::DesignHost& host) {
  Fig611Dialog dialog(wind, host, figure, parent);
  // On Cancel, `figure` keeps the code the caller passed.
  if (!dialog.run()) return false;
  figure = dialog.figureCode();
  return true;
}

}  // namespace tolvane::coefficients
