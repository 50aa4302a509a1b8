#include "wind/gui/simplified_dialog.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "data/project_session.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/gui/host_for_showing.h"
#include "wind/gui/wind_prop_dialog.h"

namespace tolvane::wind {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kCaption = "Simplified Procedure- Design Parameters";

// The zones of Fig. 6-3: a roof plan with its corner (3), edge (2) and interior (1) zones, and
// a wall with its end (5) and interior (4) zones.
class ZonePicture : public QWidget {
 public:
  explicit ZonePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMinimumSize(300, 150);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor interior(0xF4, 0xF4, 0xF4), edge(0xC8, 0xD8, 0xE8), corner(0x80, 0xA8, 0xD0);
    const int h = height() - 30, w = width() / 2 - 20;
    const QRectF roof(10, 10, w, h);
    const double a = std::min(w, h) * 0.18;
    p.fillRect(roof, interior);
    p.fillRect(QRectF(roof.left(), roof.top(), roof.width(), a), edge);
    p.fillRect(QRectF(roof.left(), roof.bottom() - a, roof.width(), a), edge);
    p.fillRect(QRectF(roof.left(), roof.top(), a, roof.height()), edge);
    p.fillRect(QRectF(roof.right() - a, roof.top(), a, roof.height()), edge);
    for (const QPointF c :
         {roof.topLeft(), QPointF(roof.right() - a, roof.top()),
          QPointF(roof.left(), roof.bottom() - a), QPointF(roof.right() - a, roof.bottom() - a)})
      p.fillRect(QRectF(c, QSizeF(a, a)), corner);
    p.setPen(Qt::black);
    p.drawRect(roof);
    p.drawText(roof, Qt::AlignCenter, "1");
    p.drawText(QRectF(roof.left() + a, roof.top(), roof.width() - 2 * a, a), Qt::AlignCenter, "2");
    p.drawText(QRectF(roof.topLeft(), QSizeF(a, a)), Qt::AlignCenter, "3");
    p.drawText(QRectF(roof.left(), roof.bottom() + 2, roof.width(), 18), Qt::AlignCenter,
               "Roof (plan)");

    const QRectF wall(width() / 2.0 + 10, 10 + h * 0.3, w, h * 0.7);
    p.fillRect(wall, interior);
    p.fillRect(QRectF(wall.left(), wall.top(), a, wall.height()), edge);
    p.fillRect(QRectF(wall.right() - a, wall.top(), a, wall.height()), edge);
    p.drawRect(wall);
    p.drawText(wall, Qt::AlignCenter, "4");
    p.drawText(QRectF(wall.left(), wall.top(), a, wall.height()), Qt::AlignCenter, "5");
    p.drawText(QRectF(wall.right() - a, wall.top(), a, wall.height()), Qt::AlignCenter, "5");
    p.drawText(QRectF(wall.left(), wall.bottom() + 2, wall.width(), 18), Qt::AlignCenter,
               "Wall (elevation)");
  }
};

QGroupBox* frame(const char* title, QWidget* parent) {
  return new QGroupBox(QString::fromUtf8(title), parent);
}

}  // namespace

// ---------------------------------------------------------------- WindAreasFrm

WindAreasDialog::WindAreasDialog(workbook::Book& wind, DesignHost& host, QWidget* parent)
    : QDialog(parent), form_(wind, host.projectState(), host.services().messages()) {
  setObjectName("WindAreasFrm");
  setWindowTitle("Effective Wind Areas");
  auto* heading = new QLabel("Effective wind areas (sq ft) per Figure 6-3", this);
  heading->setObjectName("Label6");
  auto* grid = new QGridLayout;
  for (int zone = 1; zone <= 5; ++zone) {
    auto* label = new QLabel(QString("Zone %1:").arg(zone), this);
    label->setObjectName(QString("Label%1").arg(zone));
    auto* box = new ui::RuleLineEdit(WindAreasForm::BoxRules(zone), this);
    box->setObjectName(WindAreasForm::BoxName(zone));
    label->setBuddy(box);
    boxes_[static_cast<std::size_t>(zone - 1)] = box;
    connect(box, &QLineEdit::textEdited, this,
            [this, zone](const QString& text) { form_.SetText(zone, text.toStdString()); });
    grid->addWidget(label, zone - 1, 0);
    grid->addWidget(box, zone - 1, 1);
  }
  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, "Command1", "Command2", "Command3");
  connect(buttons.ok, &QPushButton::clicked, this, &WindAreasDialog::okClicked);
  connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(buttons.help, &QPushButton::clicked, this, [&host] {
    ui::OpenUserManual(host.projectState().manualPath, host.services().messages());
  });
  auto* top = new QHBoxLayout;
  top->addLayout(grid);
  top->addWidget(new ZonePicture(this), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(top);
  layout->addLayout(buttons.layout);
  setModal(true);
}

void WindAreasDialog::load() {
  form_.Load();
  for (int zone = 1; zone <= 5; ++zone) box(zone)->setText(q(form_.text(zone)));
}

void WindAreasDialog::okClicked() {
  if (form_.Ok()) {
    accept();
    return;
  }
  if (const auto zone = form_.focusRequest()) {
    box(*zone)->setFocus(Qt::OtherFocusReason);
    box(*zone)->selectAll();
  }
}

// ---------------------------------------------------------------- frmSimplified

SimplifiedDialog::SimplifiedDialog(workbook::Book& wind, DesignHost& host, QWidget* parent)
    : QDialog(parent), form_(wind, host) {
  setObjectName("frmSimplified");
  setWindowTitle(kCaption);
  form_.parentWidget = this;
  form_.showAreas = [this] {
    WindAreasDialog areas(form_.wind(), form_.host(), this);
    areas.load();
    return areas.exec() == QDialog::Accepted;
  };
  form_.showTopography = [this] { return ShowTopographyHandOff(form_.wind(), this, form_.host()); };

  auto options = [this](const char* name, QWidget* parent, const QStringList& captions,
                        int firstCode, void (SimplifiedForm::*select)(int)) {
    auto* group = new ui::OptionGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
      auto* button = new QRadioButton(captions[i], parent);
      button->setObjectName(QString("%1_%2").arg(name).arg(firstCode + i));
      group->addButton(button, firstCode + i);
    }
    connect(group, &ui::OptionGroup::valueChanged, this, [this, select](int code) {
      if (!syncing_ && code >= 0) act([&] { (form_.*select)(code); });
    });
    return group;
  };

  auto* systemFrame = frame("System Type", this);
  system_ = options("System", systemFrame, {"Main Wind-Force System", "Components And Cladding"}, 0,
                    &SimplifiedForm::SelectSystem);
  auto* sl = new QVBoxLayout(systemFrame);
  for (int i = 0; i < 2; ++i) sl->addWidget(system_->button(i));

  auto* speedFrame = frame("Wind Speed (mph)", this);
  auto* mapButton = new QPushButton("&View map...", speedFrame);
  mapButton->setObjectName("Command4");
  connect(mapButton, &QPushButton::clicked, this, [this] { act([&] { form_.Command4_Click(); }); });
  auto* speedLayout = new QHBoxLayout(speedFrame);
  speedLayout->addWidget(makeBox(SimplifiedBox::WindSpeed, speedFrame));
  speedLayout->addWidget(mapButton);

  auto* importanceFrame = frame("Importance Factor, I", this);
  option3_ = options("Option3", importanceFrame, {"I", "II", "III", "IV"}, 0,
                     &SimplifiedForm::SelectCategory);
  check1_ = new QCheckBox("Hurricane Prone Region with V >100", importanceFrame);
  check1_->setObjectName("Check1");
  connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) act([&] { form_.SetHurricane(on); });
  });
  auto* il = new QGridLayout(importanceFrame);
  for (int i = 0; i < 4; ++i) il->addWidget(option3_->button(i), 0, i);
  il->addWidget(check1_, 1, 0, 1, 4);

  auto* exposureFrame = frame("Exposure Category", this);
  option4_ = options("Option4", exposureFrame, {"B", "C", "D"}, 1, &SimplifiedForm::SelectExposure);
  auto* el = new QHBoxLayout(exposureFrame);
  for (int i = 1; i <= 3; ++i) el->addWidget(option4_->button(i));

  auto* heightFrame = frame("Mean Roof Height (ft.)", this);
  (new QHBoxLayout(heightFrame))->addWidget(makeBox(SimplifiedBox::MeanRoofHeight, heightFrame));

  auto* angleFrame = frame("Roof Angle (deg.)", this);
  slider_ = new QSlider(Qt::Horizontal, angleFrame);
  slider_->setObjectName("Slider1");
  slider_->setRange(0, 45);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(5);
  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    if (!syncing_) act([&] { form_.SliderMoved(value); });
  });
  auto* al = new QGridLayout(angleFrame);
  al->addWidget(makeBox(SimplifiedBox::RoofAngle, angleFrame), 0, 0, 1, 3);
  al->addWidget(slider_, 1, 0, 1, 3);
  al->addWidget(new QLabel("0", angleFrame), 2, 0, Qt::AlignLeft);
  al->addWidget(new QLabel("45", angleFrame), 2, 2, Qt::AlignRight);

  sfText_ =
      new QLabel("Effective wind area (sq ft) must be defined for each zone per Figure 6-3", this);
  sfText_->setObjectName("SFText");
  sfText_->setWordWrap(true);
  areaButton_ = new QPushButton("Define Areas...", this);
  areaButton_->setObjectName("AreaButton");
  connect(areaButton_, &QPushButton::clicked, this,
          [this] { act([&] { form_.AreaButton_Click(); }); });
  auto* topographyButton = new QPushButton("Topography...", this);
  topographyButton->setObjectName("TopographyButton");
  connect(topographyButton, &QPushButton::clicked, this, [this] {
    act([&] { form_.TopographyButton_Click(); });
    focusRequested();
  });

  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, "Command1", "Command2", "Command3");
  connect(buttons.ok, &QPushButton::clicked, this, &SimplifiedDialog::okClicked);
  connect(buttons.cancel, &QPushButton::clicked, this, &SimplifiedDialog::cancelClicked);
  connect(buttons.help, &QPushButton::clicked, this, [this] {
    ui::OpenUserManual(form_.host().projectState().manualPath, form_.host().services().messages());
  });

  auto* left = new QVBoxLayout;
  left->addWidget(systemFrame);
  left->addWidget(speedFrame);
  left->addWidget(importanceFrame);
  left->addWidget(exposureFrame);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(heightFrame);
  right->addWidget(angleFrame);
  right->addWidget(sfText_);
  auto* areaRow = new QHBoxLayout;
  areaRow->addWidget(areaButton_);
  areaRow->addWidget(topographyButton);
  right->addLayout(areaRow);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons.layout);
  setModal(true);
}

SimplifiedDialog::~SimplifiedDialog() = default;

ui::RuleLineEdit* SimplifiedDialog::makeBox(SimplifiedBox b, QWidget* parent) {
  auto* box = new ui::RuleLineEdit(SimplifiedBoxRules(b), parent);
  box->setObjectName(SimplifiedBoxName(b));
  boxes_[static_cast<std::size_t>(b)] = box;
  connect(box, &QLineEdit::textEdited, this, [this, b](const QString& text) {
    if (!syncing_) act([&] { form_.SetText(b, text.toStdString()); });
  });
  return box;
}

void SimplifiedDialog::act(const std::function<void()>& action) {
  action();
  syncFromForm();
}

void SimplifiedDialog::syncFromForm() {
  syncing_ = true;
  const SimplifiedControls& c = form_.controls();
  system_->setValue(c.system);
  option3_->setValue(c.category);
  option4_->setValue(c.exposure);
  check1_->setChecked(c.hurricane);
  for (SimplifiedBox b : kSimplifiedBoxes) {
    const QString text = q(c.box(b));
    if (box(b)->text() != text) box(b)->setText(text);
  }
  slider_->setValue(c.slider);
  sfText_->setVisible(c.areasShown);
  areaButton_->setEnabled(c.areasShown);
  syncing_ = false;
}

void SimplifiedDialog::load() {
  setWindowTitle(kCaption);
  form_.Load();
  syncFromForm();
}

Outcome SimplifiedDialog::showModal() {
  load();
  exec();
  if (form_.outcome() == Outcome::Open) form_.CloseBox();
  return form_.outcome();
}

void SimplifiedDialog::focusRequested() {
  if (const auto failed = form_.focusRequest()) {
    box(*failed)->setFocus(Qt::OtherFocusReason);
    box(*failed)->selectAll();
  }
}

void SimplifiedDialog::okClicked() {
  const bool closed = form_.Ok();
  syncFromForm();
  if (closed) {
    accept();
    return;
  }
  focusRequested();
}

void SimplifiedDialog::cancelClicked() {
  form_.Cancel();
  QDialog::reject();
}

void SimplifiedDialog::reject() {
  if (form_.outcome() == Outcome::Open) form_.Cancel();
  QDialog::reject();
}

void SimplifiedDialog::closeEvent(QCloseEvent* event) {
  // The dialog is kept for its next opening: closing hides it.
  if (form_.outcome() == Outcome::Open) form_.CloseBox();
  event->accept();
  QDialog::done(QDialog::Rejected);
}

namespace {
QPointer<SimplifiedDialog>& keptDialog() {
  static QPointer<SimplifiedDialog> dialog;
  return dialog;
}
}  // namespace

Outcome ShowSimplified(workbook::Book& wind, QWidget* parent, DesignHost& host) {
  auto& kept = keptDialog();
  data::ProjectSession& state = host.projectState();
  // A dialog made for another project (a test's, an earlier one) is not reused.
  if (kept && (&kept->form().wind() != &wind || &kept->form().state() != &state)) {
    delete kept.data();
    kept = nullptr;
  }
  if (!kept) kept = new SimplifiedDialog(wind, host, parent);
  const HostForShowing<SimplifiedDialog> showing(*kept, host);
  return kept->showModal();
}

SimplifiedDialog* frmSimplified() { return keptDialog().data(); }

}  // namespace tolvane::wind
