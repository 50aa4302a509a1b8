#include "coefficients/gui/signs_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/validation.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::coefficients {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---- Figure620 ----

Figure620Dialog::Figure620Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Figure620",
                        tr(" Force Coefficients for Solid Walls & Signs, Cf, Figure 6-20"),
                        parent) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  struct Row {
    const char* name;
    QString label;
    const char* rules;
    bool feet;
    ui::RuleLineEdit** box;
  };
  const Row rows[] = {
      {"HorzDimEditBox", tr("Horizontal Dimension, B:"), data::kPositiveDimensionRule, true,
       &horizontal_},
      {"HeightEditBox", tr("Height to top, h:"), data::kPositiveHeightRule, true, &height_},
      {"VertDimEditBox", tr("Vertical Dimension, s:"), data::kPositiveDimensionRule, true,
       &vertical_},
      {"RatioOfSolidAreaToGrossAreaEditBox", tr("Ratio of solid area to gross area, epsilon:"),
       ">=0.7,<=1", false, &solidity_},
      {"HorzDimOfReturnCornerEditBox", tr("Horizontal Dimension of return corner, Lr:"),
       data::kNonNegativeDimensionRule, true, &corner_},
  };
  int r = 0;
  for (const Row& row : rows) {
    *row.box = NumberBox(row.name, row.rules, this);
    auto* label = new QLabel(row.label, this);
    label->setBuddy(*row.box);
    grid->addWidget(label, r, 0);
    grid->addWidget(*row.box, r, 1);
    if (row.feet) grid->addWidget(new QLabel(tr("ft."), this), r, 2);
    ++r;
  }
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);
  layout->addWidget(buttonRow());
  const std::pair<const char*, const char*> names[] = {
      {"Command1", "OKButton"}, {"Command2", "CancelButton"}, {"Command3", "HelpButton"}};
  for (const auto& [from, to] : names)
    if (auto* b = findChild<QPushButton*>(from)) b->setObjectName(to);
  // Tab order: B, s, h, epsilon, Lr.
  setTabOrder(horizontal_, vertical_);
  setTabOrder(vertical_, height_);
  setTabOrder(height_, solidity_);
  setTabOrder(solidity_, corner_);
}

void Figure620Dialog::load() {
  setState(LoadFigure620(wind(), messages()));
  horizontal_->setFocus(Qt::OtherFocusReason);
}

void Figure620Dialog::setState(const Figure620State& s) {
  horizontal_->setText(Q(s.horizontal));
  height_->setText(Q(s.height));
  vertical_->setText(Q(s.vertical));
  solidity_->setText(Q(s.solidity));
  corner_->setText(Q(s.corner));
}

Figure620State Figure620Dialog::state() const {
  return {horizontal_->text().toStdString(), height_->text().toStdString(),
          vertical_->text().toStdString(), solidity_->text().toStdString(),
          corner_->text().toStdString()};
}

std::string Figure620Dialog::validate() {
  const std::string failed = ValidateFigure620(state(), messages());
  if (failed == "HeightEditBox") height_->selectAll();
  return failed;
}

void Figure620Dialog::store() { StoreFigure620(state(), wind(), messages()); }

// ---- Figure621 ----

OpenSignsDialog::OpenSignsDialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent)
    : CoefficientDialog(wind, host, "Figure621",
                        tr("Force Coefficients for Open Signs, Cf, Figure 6-22"), parent) {
  auto* layout = new QVBoxLayout(this);
  auto* members = new QGroupBox(tr("&Member type"), this);
  auto* flat = new QRadioButton(tr("&Flat-Sided Member"), members);
  flat->setObjectName("Option1_0");
  auto* round = new QRadioButton(tr("&Rounded Members"), members);
  round->setObjectName("Option1_1");
  shape_ = new ui::OptionGroup(this);
  shape_->addButton(flat, 0);
  shape_->addButton(round, 1);
  auto* memberLayout = new QVBoxLayout(members);
  memberLayout->addWidget(flat);
  memberLayout->addWidget(round);
  layout->addWidget(members);

  auto* grid = new QGridLayout;
  ratio_ = NumberBox("Text1", ">=0,<=0.7", this);
  auto* ratioLabel = new QLabel(tr("Ratio of solid area to gross area :"), this);
  ratioLabel->setObjectName("Label1");
  ratioLabel->setBuddy(ratio_);
  diameter_ = NumberBox("Text2", ">0,<=30", this);
  diameterLabel_ = new QLabel(tr("Diameter (ft) :"), this);
  diameterLabel_->setObjectName("Label2");
  diameterLabel_->setBuddy(diameter_);
  grid->addWidget(ratioLabel, 0, 0);
  grid->addWidget(ratio_, 0, 1);
  grid->addWidget(diameterLabel_, 1, 0);
  grid->addWidget(diameter_, 1, 1);
  grid->setColumnStretch(2, 1);
  layout->addLayout(grid);
  layout->addWidget(buttonRow());
  // Rounded members alone have a diameter.
  connect(shape_, &ui::OptionGroup::valueChanged, this, [this](int code) {
    diameter_->setEnabled(code == 1);
    diameterLabel_->setEnabled(code == 1);
  });
}

void OpenSignsDialog::load() { setState(LoadOpenSigns(wind(), messages())); }

void OpenSignsDialog::setState(const OpenSignsState& s) {
  ratio_->setText(Q(s.ratio));
  diameter_->setText(Q(s.diameter));
  shape_->setValue(s.shape);
  diameter_->setEnabled(s.shape == 1);
  diameterLabel_->setEnabled(s.shape == 1);
}

OpenSignsState OpenSignsDialog::state() const {
  return {shape_->value() == 1 ? 1 : 0, ratio_->text().toStdString(),
          diameter_->text().toStdString()};
}

std::string OpenSignsDialog::validate() { return ValidateOpenSigns(state(), messages()); }

void OpenSignsDialog::store() { StoreOpenSigns(state(), wind(), messages()); }

bool ShowFigure620(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  Figure620Dialog dialog(wind, host, parent);
  return dialog.run();
}

bool ShowOpenSigns(workbook::Book& wind, QWidget* parent, wind::DesignHost& host) {
  OpenSignsDialog dialog(wind, host, parent);
  return dialog.run();
}

}  // namespace tolvane::coefficients
