/*
 * Builds three small modal windows over the wind workbook: the report's units, the 10 psf minimum
 * design pressure switch and the topography sketches. The units and minimum-pressure dialogs read
 * their stored values from the book when they are built. They write back only in accept(), then
 * run the caller's report rebuild and mark the project modified. The topography window keeps both
 * sketches hidden until showHillType picks one. Each Show function builds its window on the stack
 * and runs it modally, so it lasts only for that one showing.
 */
#include "wind/gui/units_dialogs.h"

#include "data/project_session.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace tolvane::wind {

namespace {

// Makes a captioned frame with two radio buttons, coded 0 and 1, and adds the frame to `into`.
// Object names join `name` and the code, so "Option1" gives "Option1_0" and "Option1_1". The group
// is parented to the dialog, not to the frame, and the caller keeps the returned pointer to read
// and set the choice.
ui::OptionGroup* optionFrame(QDialog* dialog, QVBoxLayout* into, const char* frameCaption,
                             const char* name, const char* first, const char* second) {
  auto* frame = new QGroupBox(frameCaption, dialog);
  auto* layout = new QVBoxLayout(frame);
  auto* group = new ui::OptionGroup(dialog);
  int code = 0;
  for (const char* caption : {first, second}) {
    auto* button = new QRadioButton(caption, frame);
    // `code` is still the pre-increment value here, so the name and the button's code in the group
    // match.
    button->setObjectName(QString("%1_%2").arg(name).arg(code));
    group->addButton(button, code++);
    layout->addWidget(button);
  }
  into->addWidget(frame);
  return group;
}

}  // namespace

// ---- Units ----

UnitsDialog::UnitsDialog(workbook::Book& wind, data::ProjectSession& state,
                         ui::MessageService& messages, ReportRebuild rebuild, QWidget* parent)
    : QDialog(parent),
      wind_(wind),
      state_(state),
      messages_(messages),
      rebuild_(std::move(rebuild)) {
  setObjectName("Units");
  setWindowTitle("Units");
  auto* layout = new QVBoxLayout(this);
  // The three groups are made in the same order that chosen() reads them: pressure, force, moment.
  option1_ = optionFrame(this, layout, "Pressure", "Option1", "Pounds per square foot (psf)",
                         "Kips per square foot (ksf)");
  option2_ = optionFrame(this, layout, "Force", "Option2", "Pounds", "Kips");
  option3_ = optionFrame(this, layout, "Moment", "Option3", "Lbs-Ft", "Ft-Kips");
  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, "Command1", "Command2", "Command3");
  command1_ = buttons.ok;
  command2_ = buttons.cancel;
  command3_ = buttons.help;
  layout->addLayout(buttons.layout);
  connect(command1_, &QPushButton::clicked, this, &UnitsDialog::accept);
  connect(command2_, &QPushButton::clicked, this, &UnitsDialog::reject);
  // Help opens the manual found at the session's manualPath, and `messages_` reports any failure
  // to open it.
  connect(command3_, &QPushButton::clicked, this,
          [this] { ui::OpenUserManual(state_.manualPath, messages_); });

  // Loading comes last because the three groups must exist before setValue can select the stored
  // codes.
  const UnitsChoice stored = LoadUnits(wind_, messages_);
  option1_->setValue(stored.pressure);
  option2_->setValue(stored.force);
  option3_->setValue(stored.moment);
}

// Reads the selected index of each group into a UnitsChoice in pressure, force, moment order, the
// same order the constructor filled them from LoadUnits.
UnitsChoice UnitsDialog::chosen() const {
  return {ui::GetOptionIndex(*option1_), ui::GetOptionIndex(*option2_),
          ui::GetOptionIndex(*option3_)};
}

// The choice is stored before the dialog closes, so the rebuild that follows already sees the new
// units.
void UnitsDialog::accept() {
  StoreUnits(wind_, chosen(), messages_);
  QDialog::accept();
  // An empty rebuildKeepingPlace function is skipped. The project is still marked modified.
  if (rebuild_.rebuildKeepingPlace) rebuild_.rebuildKeepingPlace();
  state_.projectModified = true;
}

// ---- frmMinPressure ----

MinPressureDialog::MinPressureDialog(workbook::Book& wind, data::ProjectSession& state,
                                     ui::MessageService& messages, ReportRebuild rebuild,
                                     QWidget* parent)
    : QDialog(parent),
      wind_(wind),
      state_(state),
      messages_(messages),
      rebuild_(std::move(rebuild)) {
  setObjectName("frmMinPressure");
  setWindowTitle("Minimum Pressure");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  // The sketch has a fixed 252 by 168 size, and the right column takes the stretch factor 1 in the
  // row.
  auto* picture = new QSvgWidget(QStringLiteral(":/pictures/minimum-pressure.svg"), this);
  picture->setObjectName("Picture1");
  picture->setFixedSize(252, 168);
  row->addWidget(picture);
  auto* right = new QVBoxLayout;
  check_ = new QCheckBox("Use Minimum Pressure of 10.0 psf", this);
  check_->setObjectName("chkMinPressure");
  auto* explanation = new QLabel(
      "The wind load in the design of a structure or components there of shall not be less "
      "than 10 psf times its projected area normal to the wind direction.",
      this);
  explanation->setObjectName("Label1");
  explanation->setWordWrap(true);
  explanation->setMinimumWidth(240);
  right->addWidget(check_);
  right->addWidget(explanation);
  right->addStretch(1);
  row->addLayout(right, 1);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  command1_ = new QPushButton("OK", this);
  command1_->setObjectName("Command1");
  // setDefault makes Enter trigger OK. Escape falls through to QDialog::reject and stores nothing.
  command1_->setDefault(true);
  command2_ = new QPushButton("Cancel", this);
  command2_->setObjectName("Command2");
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);
  layout->addLayout(buttons);
  connect(command1_, &QPushButton::clicked, this, &MinPressureDialog::accept);
  connect(command2_, &QPushButton::clicked, this, &MinPressureDialog::reject);

  // Runs after check_ exists, so the stored switch is shown the moment the dialog opens.
  ui::SetCheckValue(check_, LoadUseMinimumPressure(wind_, messages_));
}

void MinPressureDialog::accept() {
  // The check box's state is stored before closing, so the rebuild below reads the new switch.
  StoreUseMinimumPressure(wind_, ui::GetCheckValue(check_), messages_);
  QDialog::accept();
  // The minimum is part of the project and of every pressure of the report: the change is
  // shown at once and asked about before it could be lost.
  if (rebuild_.rebuildKeepingPlace) rebuild_.rebuildKeepingPlace();
  state_.projectModified = true;
}

// ---- Topography ----

TopographyWindow::TopographyWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("Topography");
  setWindowTitle("View Topography");
  auto* layout = new QVBoxLayout(this);
  // Both sketches start hidden at a fixed 720 by 392 size, and showHillType makes one of them
  // visible.
  image1_ = new QSvgWidget(QStringLiteral(":/pictures/ridge-or-hill.svg"), this);
  image1_->setObjectName("Image1");
  image2_ = new QSvgWidget(QStringLiteral(":/pictures/escarpment.svg"), this);
  image2_->setObjectName("Image2");
  for (QSvgWidget* image : {image1_, image2_}) {
    image->setFixedSize(720, 392);
    image->setVisible(false);
    layout->addWidget(image);
  }
  // SetFixedSize sizes the dialog to its layout's size hint, so with one sketch visible the window
  // is about as large as that sketch.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TopographyWindow::showHillType(int hillType) {
  // Both images are hidden first, so a second call never leaves two sketches showing.
  image1_->setVisible(false);
  image2_->setVisible(false);
  // Ridge and axisymmetrical hill share one sketch, both escarpments the other.
  if (hillType == 0 || hillType == 3) {
    image1_->setVisible(true);
    return true;
  }
  if (hillType == 1 || hillType == 2) {
    image2_->setVisible(true);
    return true;
  }
  return false;
}

// ---- openers ----

void ShowUnits(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages,
               ReportRebuild rebuild, QWidget* parent) {
  // The dialog lives only for this call, and all storing happens inside its accept().
  UnitsDialog dialog(wind, state, messages, std::move(rebuild), parent);
  dialog.exec();
}

void ShowMinPressure(workbook::Book& wind, data::ProjectSession& state,
                     ui::MessageService& messages, ReportRebuild rebuild, QWidget* parent) {
  MinPressureDialog dialog(wind, state, messages, std::move(rebuild), parent);
  dialog.exec();
}

void ShowTopography(QWidget* parent, int hillType) {
  // Nothing is shown for a hill type with no sketch, and the window is discarded when the function
  // returns.
  TopographyWindow window(parent);
  if (!window.showHillType(hillType)) return;
  window.exec();
}

}  // namespace tolvane::wind
