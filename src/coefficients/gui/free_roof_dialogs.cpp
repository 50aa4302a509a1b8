/*
 * Builds the two free-roof dialogs, Figure618 and Fig619, from a shared angle row (box, 0 to 45
 * slider and end labels) and radio-button roof-type groups whose ids are the roof-type codes. Each
 * load gets a state from the workbook, shows it through setState, reports a stored roof type the
 * model marked invalid, and puts focus on the angle box. validate and store rebuild the state from
 * the widgets; Figure618 checks it against the height and width it was built with, and both store
 * with the host's project state. The Show functions build a dialog on the stack and return run()'s
 * result.
 */
#include "coefficients/gui/free_roof_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "data/project_session.h"
#include "data/validation.h"
#include "ui/messages.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/wind_formulas.h"

namespace tolvane::coefficients {

namespace {

// These dialogs name their buttons OKButton, CancelButton and HelpButton.
QWidget* NamedButtonRow(QWidget* row) {
  // Each pair maps the generic name to the new one; a button not found under its generic name is
  // skipped and the row is returned as it was for that button.
  const char* names[][2] = {
      {"Command1", "OKButton"}, {"Command2", "CancelButton"}, {"Command3", "HelpButton"}};
  for (const auto& n : names)
    if (auto* b = row->findChild<QPushButton*>(n[0])) b->setObjectName(n[1]);
  return row;
}

// The angle box, its slider (0 to 45) and the slider's end labels, in one row.
QSlider* AngleRow(QGridLayout* grid, int row, ui::RuleLineEdit* box, QWidget* parent,
                  const char* lowerName, const char* upperName) {
  // Every slider made here is named RoofAngleSlider, whichever dialog it is in.
  auto* slider = AngleSlider("RoofAngleSlider", box, 45, parent);
  auto* lower = new QLabel("0", parent);
  auto* upper = new QLabel("45", parent);
  // A null name leaves that end label without an object name.
  if (lowerName) lower->setObjectName(lowerName);
  if (upperName) upper->setObjectName(upperName);
  grid->addWidget(box, row, 1);
  grid->addWidget(lower, row, 2);
  grid->addWidget(slider, row, 3);
  grid->addWidget(upper, row, 4);
  // Column 3, the slider's, takes the spare width; column 0 is left for the caller's label.
  grid->setColumnStretch(3, 1);
  return slider;
}

// Adds a radio button with `code` as its id in group, so the group's value is that code while it
// is checked.
QRadioButton* Option(ui::OptionGroup* group, int code, const char* name, const QString& caption,
                     QWidget* parent) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  group->addButton(b, code);
  return b;
}

}  // namespace

// ---------------------------------------------------------------- Figure618

Figure618Dialog::Figure618Dialog(workbook::Book& wind, wind::DesignHost& host, float height,
                                 float width, QWidget* parent)
    : CoefficientDialog(wind, host, "Figure618",
                        tr("Net Pressure Coefficients for Free Roofs..., Cn, Figures 6-18A-D"),
                        parent),
      height_(height),
      width_(width) {
  auto* layout = new QVBoxLayout(this);
  auto* angleRow = new QWidget(this);
  auto* grid = new QGridLayout(angleRow);
  // No margins, so the angle row lines up with the group box below it.
  grid->setContentsMargins(0, 0, 0, 0);
  angle_ = NumberBox("RoofAngleEditBox", ">=0,<=45", angleRow);
  auto* label = new QLabel(tr("&Roof angle (deg.)"), angleRow);
  label->setBuddy(angle_);
  grid->addWidget(label, 0, 0);
  // The caller's label sits in column 0; AngleRow fills columns 1 to 4.
  QSlider* slider = AngleRow(grid, 0, angle_, angleRow, nullptr, nullptr);
  layout->addWidget(angleRow);

  auto* frame = new QGroupBox(tr("Roof Type"), this);
  auto* options = new QVBoxLayout(frame);
  roofType_ = new ui::OptionGroup(this);
  // Codes 1 to 4 follow the figure letters A to D.
  QRadioButton* buttons[] = {
      Option(roofType_, 1, "MonoslopeRadioButton", tr("Monoslope (Fig. 6-18A)"), frame),
      Option(roofType_, 2, "PitchedRadioButton", tr("Pitched (Fig.6-18B)"), frame),
      Option(roofType_, 3, "TroughedRadioButton", tr("Troughed (Fig. 6-18C)"), frame),
      Option(roofType_, 4, "FreeRadioButton", tr("Free (Fig. 6-18D)"), frame)};
  for (auto* b : buttons) options->addWidget(b);
  note5_ = new QCheckBox(tr("Note 5 applies"), frame);
  note5_->setObjectName("Note5CheckBox");
  options->addWidget(note5_);
  layout->addWidget(frame);
  // The row from buttonRow() is renamed to OKButton, CancelButton and HelpButton before it is
  // added.
  layout->addWidget(NamedButtonRow(buttonRow()));

  // Only the free roof of all shapes has a Note 5; leaving it keeps the tick as it is.
  connect(roofType_, &ui::OptionGroup::valueChanged, this,
          [this](int code) { note5_->setEnabled(code == 4); });
  // Starts disabled because no roof type is set yet; setState sets it again from the loaded type.
  note5_->setEnabled(false);

  // The explicit tab chain runs angle box, slider, then the four roof-type buttons in order; the
  // Note 5 box and the button row are not placed in it.
  setTabOrder(angle_, slider);
  setTabOrder(slider, buttons[0]);
  for (int i = 0; i < 3; ++i) setTabOrder(buttons[i], buttons[i + 1]);
}

void Figure618Dialog::load() {
  const Figure618State s = LoadFigure618(wind(), messages());
  setState(s);
  // The message comes after the widgets show the loaded values, under the program's title with no
  // icon.
  if (s.invalidStoredType)
    host().services().messages().show(kInvalidRoofTypeValue, "Tolvane", ui::Icon::None,
                                      ui::Buttons::Ok);
  // Focus goes to the angle box after any message, so typing starts there.
  angle_->setFocus(Qt::OtherFocusReason);
}

void Figure618Dialog::setState(const Figure618State& s) {
  angle_->setText(QString::fromStdString(s.angle));
  // No valid roof type leaves the options as they are.
  if (s.roofType >= 1 && s.roofType <= 4) roofType_->setValue(s.roofType);
  // The enabled state follows the option actually shown, which after an invalid stored type is
  // whatever was set before; the tick is restored whether or not the box is enabled.
  note5_->setEnabled(roofType_->value() == 4);
  note5_->setChecked(s.note5);
}

Figure618State Figure618Dialog::state() const {
  Figure618State s;
  s.angle = angle_->text().toStdString();
  // A negative group value, meaning no option, becomes 0, which lies outside the valid codes 1 to
  // 4.
  s.roofType = roofType_->value() < 0 ? 0 : roofType_->value();
  s.note5 = note5_->isChecked();
  return s;
}

std::string Figure618Dialog::validate() {
  // Uses the height and width given at construction and the host's message service rather than
  // messages().
  return ValidateFigure618(state(), height_, width_, host().services().messages());
}

void Figure618Dialog::store() {
  // Besides the workbook, store also receives the host's project state.
  StoreFigure618(state(), wind(), host().projectState(), messages());
}

bool ShowFigure618(workbook::Book& wind, float height, float width, QWidget* parent,
                   wind::DesignHost& host) {
  Figure618Dialog dialog(wind, host, height, width, parent);
  return dialog.run();
}

// ---------------------------------------------------------------- Fig619

Figure619Dialog::Figure619Dialog(workbook::Book& wind, wind::DesignHost& host, float a,
                                 QWidget* parent)
    : CoefficientDialog(wind, host, "Fig619",
                        tr("Net Pressure Coefficients for Free Roofs..., Cn, Figures 6-19A-C"),
                        parent),
      a_(a) {
  auto* layout = new QVBoxLayout(this);

  auto* angleGroup = new QGroupBox(tr("Roof Angle (deg.)"), this);
  auto* angleGrid = new QGridLayout(angleGroup);
  angle_ = NumberBox("RoofAngleEditBox", ">=0,<=45", angleGroup);
  QSlider* slider = AngleRow(angleGrid, 0, angle_, angleGroup, "RoofAngleLowerValueStaticText",
                             "RoofAngleUpperValueStaticText");
  layout->addWidget(angleGroup);

  auto* middle = new QHBoxLayout;
  auto* aGroup = new QGroupBox(tr("Dimension, a:"), this);
  auto* aLayout = new QHBoxLayout(aGroup);
  dimensionA_ = NumberBox("Dimension_a_EditBox", ">=0", aGroup);
  dimensionA_->setEnabled(false);  // computed from the width, depth and height
  aLayout->addWidget(dimensionA_);
  aLayout->addWidget(new QLabel(tr("ft"), aGroup));
  aLayout->addStretch(1);
  middle->addWidget(aGroup, 0, Qt::AlignTop);

  auto* areas = new QGroupBox(tr("Effective Wind Area"), this);
  auto* areaGrid = new QGridLayout(areas);
  areaGrid->addWidget(new QLabel(tr("Zone"), areas), 0, 0);
  areaGrid->addWidget(new QLabel(tr("Area (sq ft)"), areas), 0, 1);
  for (int z = 0; z < 3; ++z) {
    const QString name = QString("Zone%1EditBox").arg(z + 1);
    // The zone boxes use the shared effective-area rule rather than a range written here.
    zones_[z] = NumberBox(name, data::kEffectiveAreaRule, areas);
    areaGrid->addWidget(new QLabel(QString::number(z + 1), areas), z + 1, 0, Qt::AlignCenter);
    areaGrid->addWidget(zones_[z], z + 1, 1);
  }
  middle->addWidget(areas);

  auto* typeGroup = new QGroupBox(tr("Roof Type"), this);
  auto* typeLayout = new QVBoxLayout(typeGroup);
  roofType_ = new ui::OptionGroup(this);
  QRadioButton* buttons[] = {
      Option(roofType_, 1, "MonoslopeRadioButton", tr("Monoslope (Fig. 6-19A)"), typeGroup),
      Option(roofType_, 2, "PitchedRadioButton", tr("Pitched (Fig. 6-19B)"), typeGroup),
      Option(roofType_, 3, "TroughedRadioButton", tr("Troughed (Fig. 6-19C)"), typeGroup)};
  for (auto* b : buttons) typeLayout->addWidget(b);
  typeLayout->addStretch(1);
  middle->addWidget(typeGroup);
  layout->addLayout(middle);
  layout->addWidget(NamedButtonRow(buttonRow()));

  // The disabled dimension box is in the chain, but Qt skips disabled widgets when tabbing.
  setTabOrder(angle_, slider);
  setTabOrder(slider, dimensionA_);
  setTabOrder(dimensionA_, zones_[0]);
  setTabOrder(zones_[0], zones_[1]);
  setTabOrder(zones_[1], zones_[2]);
  setTabOrder(zones_[2], buttons[0]);
  setTabOrder(buttons[0], buttons[1]);
  setTabOrder(buttons[1], buttons[2]);
}

void Figure619Dialog::load() {
  const Figure619State s = LoadFigure619(wind(), a_, messages());
  setState(s);
  // The same report as in Figure618, but titled Error and shown with an exclamation icon.
  if (s.invalidStoredType)
    host().services().messages().show(kInvalidRoofTypeValue, "Error", ui::Icon::Exclamation,
                                      ui::Buttons::Ok);
  angle_->setFocus(Qt::OtherFocusReason);
}

void Figure619Dialog::setState(const Figure619State& s) {
  angle_->setText(QString::fromStdString(s.angle));
  dimensionA_->setText(QString::fromStdString(s.a));
  const std::string* texts[] = {&s.zone1, &s.zone2, &s.zone3};
  for (int z = 0; z < 3; ++z) zones_[z]->setText(QString::fromStdString(*texts[z]));
  // Only codes 1 to 3 exist in this dialog; any other stored type leaves the options as they are.
  if (s.roofType >= 1 && s.roofType <= 3) roofType_->setValue(s.roofType);
}

Figure619State Figure619Dialog::state() const {
  Figure619State s;
  s.angle = angle_->text().toStdString();
  s.a = dimensionA_->text().toStdString();
  s.zone1 = zones_[0]->text().toStdString();
  s.zone2 = zones_[1]->text().toStdString();
  s.zone3 = zones_[2]->text().toStdString();
  // A negative group value becomes 0, outside the valid codes.
  s.roofType = roofType_->value() < 0 ? 0 : roofType_->value();
  return s;
}

std::string Figure619Dialog::validate() { return ValidateFigure619(state(), messages()); }

void Figure619Dialog::store() {
  StoreFigure619(state(), wind(), host().projectState(), messages());
}

bool ShowFigure619(workbook::Book& wind, double width, double depth, float height, QWidget* parent,
                   wind::DesignHost& host) {
  // Dimension a is computed once from the width, depth and height passed in, before the dialog is
  // built; load hands it to LoadFigure619.
  Figure619Dialog dialog(wind, host, wind::DimensionA(width, depth, height), parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
