/*
 * The Domed Roofs, Figure 6-16 dialog has three dimension boxes, f, hD and D, with no rule strings
 * of their own, so ValidateFig616 does all range checks when OK is pressed. Load fills the boxes
 * from LoadFig616 through setState. On OK, the texts read by state() go first to ValidateFig616
 * and then to StoreFig616.
 */
#include "coefficients/gui/fig616_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

Fig616Dialog::Fig616Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Fig616", tr("Domed Roofs, Figure 6-16"), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(tr("Dimensions (ft)"), this);
  auto* grid = new QGridLayout(frame);
  f_ = NumberBox("Text1", QString(), frame);
  hD_ = NumberBox("Text2", QString(), frame);
  D_ = NumberBox("Text3", QString(), frame);
  const QString labels[] = {tr("f:"), tr("h<sub>D</sub>:"), tr("D:")};
  ui::RuleLineEdit* boxes[] = {f_, hD_, D_};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(labels[i], frame);
    // Rich text makes h<sub>D</sub> show D as a subscript instead of showing the tags.
    label->setTextFormat(Qt::RichText);
    // Each label is buddy to the box in its own row, so the labels and boxes arrays must stay in
    // the same order.
    label->setBuddy(boxes[i]);
    grid->addWidget(label, i, 0);
    grid->addWidget(boxes[i], i, 1);
  }
  layout->addWidget(frame);
  layout->addWidget(buttonRow());
}

void Fig616Dialog::load() { setState(LoadFig616(wind(), messages())); }

void Fig616Dialog::setState(const Fig616State& s) {
  f_->setText(QString::fromStdString(s.f));
  hD_->setText(QString::fromStdString(s.hD));
  D_->setText(QString::fromStdString(s.D));
}

Fig616State Fig616Dialog::state() const {
  // The braced values follow Fig616State member order: f, hD, D.
  return {f_->text().toStdString(), hD_->text().toStdString(), D_->text().toStdString()};
}

std::string Fig616Dialog::validate() { return ValidateFig616(state(), messages()); }

void Fig616Dialog::store() { StoreFig616(state(), wind(), messages()); }

bool ShowFig616(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  Fig616Dialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
