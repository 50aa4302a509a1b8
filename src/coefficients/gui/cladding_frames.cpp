#include "coefficients/gui/cladding_frames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "coefficients/gui/coefficient_dialog.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

AreaFrame::AreaFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  grid_ = new QGridLayout(this);
  grid_->addWidget(new QLabel(tr("Zone"), this), 0, 0);
  grid_->addWidget(new QLabel(tr("Area (sq ft)"), this), 0, 1);
}

ui::RuleLineEdit* AreaFrame::addZone(const QString& caption, const QString& boxName,
                                     const QString& labelName) {
  auto* box = NumberBox(boxName, QString(), this);
  auto* label = new QLabel(caption, this);
  label->setBuddy(box);
  if (!labelName.isEmpty()) label->setObjectName(labelName);
  grid_->addWidget(label, rows_, 0);
  grid_->addWidget(box, rows_, 1);
  ++rows_;
  lastLabel_ = label;
  return box;
}

AreaFrame* CladdingAreaBoxes::addAreaFrames(QHBoxLayout* row, QWidget* parent) {
  auto* walls = new AreaFrame(AreaFrame::tr("Wall Effective Wind Areas"), parent);
  boxes_[0] = walls->addZone(AreaFrame::tr("&4"), "Text1");
  boxes_[1] = walls->addZone(AreaFrame::tr("&5"), "Text2");
  row->addWidget(walls);
  auto* roof = new AreaFrame(AreaFrame::tr("Roof Effective Wind Areas"), parent);
  boxes_[2] = roof->addZone(AreaFrame::tr("&1"), "Text3");
  boxes_[3] = roof->addZone(AreaFrame::tr("&2"), "Text4");
  boxes_[4] = roof->addZone(AreaFrame::tr("&3"), "Text5");
  row->addWidget(roof);
  return roof;
}

QGroupBox* CladdingAreaBoxes::angleFrame(const QString& title, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  boxes_[5] = NumberBox("Text6", ">=0,<=45", frame);
  auto* slider = AngleSlider("Slider1", boxes_[5], 45, frame);
  auto* row = new QHBoxLayout(frame);
  row->addWidget(boxes_[5]);
  row->addWidget(new QLabel(QStringLiteral("0"), frame));
  row->addWidget(slider, 1);
  row->addWidget(new QLabel(QStringLiteral("45"), frame));
  return frame;
}

void CladdingAreaBoxes::setTexts(const std::array<std::string, 6>& texts) const {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    boxes_[i]->setText(QString::fromStdString(texts[i]));
}

std::array<std::string, 6> CladdingAreaBoxes::texts() const {
  std::array<std::string, 6> t;
  for (std::size_t i = 0; i < boxes_.size(); ++i) t[i] = boxes_[i]->text().toStdString();
  return t;
}

CladdingParapetFrame::CladdingParapetFrame(const QString& elevationName, const QString& heightName,
                                           const QString& optionPrefix, QWidget* parent)
    : QGroupBox(tr("Parapet"), parent) {
  check_ = new QCheckBox(tr("Include design wind pressure for parapet"), this);
  check_->setObjectName("Check1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(check_);
  auto* boxes = new QGridLayout;
  elevation_ = NumberBox(elevationName, QString(), this);
  auto* elevationLabel = new QLabel(tr("Parapet Elevation (ft):"), this);
  elevationLabel->setBuddy(elevation_);
  boxes->addWidget(elevationLabel, 0, 0);
  boxes->addWidget(elevation_, 0, 1);
  if (!heightName.isEmpty()) {
    height_ = NumberBox(heightName, QString(), this);
    auto* heightLabel = new QLabel(tr("Parapet Height (ft):"), this);
    heightLabel->setBuddy(height_);
    boxes->addWidget(heightLabel, 1, 0);
    boxes->addWidget(height_, 1, 1);
  }
  boxes->setColumnStretch(2, 1);
  layout->addLayout(boxes);
  connect(check_, &QCheckBox::toggled, this, &CladdingParapetFrame::setChecked);

  auto* heads = new QHBoxLayout;
  heads->addWidget(new QLabel(tr("Internal Pressure ( Fig. 6-5):"), this));
  heads->addStretch(1);
  heads->addWidget(new QLabel(tr("+GCpi, -GCpi"), this));
  layout->addLayout(heads);
  options_ = new ui::OptionGroup(this);
  const QString captions[] = {tr("Open"), tr("Partially Enclosed"), tr("Enclosed")};
  const QString values[] = {QStringLiteral("0.00,  0.00"), QStringLiteral("+0.55, -0.55"),
                            QStringLiteral("+0.18, -0.18")};
  auto* grid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(captions[i], this);
    option->setObjectName(optionPrefix + "_" + QString::number(i));
    options_->addButton(option, i);
    grid->addWidget(option, i, 0);
    grid->addWidget(new QLabel(values[i], this), i, 1, Qt::AlignRight);
  }
  layout->addLayout(grid);
}

void CladdingParapetFrame::setChecked(bool on) {
  ui::SetCheckValue(check_, on);
  elevation_->setEnabled(on);
  if (height_) height_->setEnabled(on);
}

}  // namespace tolvane::coefficients
