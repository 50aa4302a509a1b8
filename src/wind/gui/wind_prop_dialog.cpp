/*
 * Shows the seven-tab design-parameters dialog as a view over a WindPropForm model held in
 * `form_`. Every user action, such as typing, a radio choice, a list row, a click or a box gaining
 * focus, reaches the model through act(). act() then redraws every control from form_.controls()
 * in syncFromForm. While syncFromForm runs, `syncing_` is set so that signals raised by the redraw
 * are not sent back to the model. One dialog is kept in a static QPointer and reused as long as
 * the same book and project state are passed. ShowDesignParameters and ShowTopographyHandOff load
 * it on a tab, run it modally and return the outcome the form settled on.
 */
#include "wind/gui/wind_prop_dialog.h"
#include "wind/gui/wind_prop_names.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/project_session.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/gui/host_for_showing.h"
#include "wind/wind_prop_texts.h"

namespace tolvane::wind {

namespace {

// Converts the model's std::string texts and the UTF-8 C-string constants into QString for the
// widgets.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

QGroupBox* frame(const char* title, QWidget* parent) { return new QGroupBox(q(title), parent); }

}  // namespace

WindPropDialog::WindPropDialog(workbook::Book& wind, DesignHost& host, QWidget* parent)
    : QDialog(parent), form_(wind, host) {
  setObjectName(names::kDialog);
  setWindowTitle(q(texts::kCaption));
  form_.parentWidget = this;
  // A warning about a new system or structure is shown over the window that shows the choice.
  form_.beforeWarning = [this] { syncFromForm(); };

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(names::kTabs);
  // Every tab caption in view: the dialog is as wide as the strip.
  tabs_->setUsesScrollButtons(false);
  // The position of each page in this array is its tab index, so the index given to onTabChosen,
  // texts::kTabCaptions and the "picTab_N" object names all follow this order.
  QWidget* pages[7] = {buildDesignEquationTab(),  buildWindDataTab(),
                       buildBuildingTab(),        buildGustTab(),
                       buildTopographyTab(),      buildForceCoefficientsTab(),
                       buildInternalPressureTab()};
  for (int i = 0; i < 7; ++i) {
    pages[i]->setObjectName(QString("picTab_%1").arg(i));
    tabs_->addTab(pages[i], q(texts::kTabCaptions[static_cast<std::size_t>(i)]));
  }
  // currentChanged also fires when syncFromForm calls setCurrentIndex, so syncing_ stops that
  // echo. An index of -1 means no tab is current and is ignored.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (!syncing_ && index >= 0) act([&] { form_.onTabChosen(index); });
  });

  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, names::kOk, names::kCancel, names::kHelp);
  connect(buttons.ok, &QPushButton::clicked, this, &WindPropDialog::okClicked);
  connect(buttons.cancel, &QPushButton::clicked, this, &WindPropDialog::cancelClicked);
  connect(buttons.help, &QPushButton::clicked, this, [this] {
    ui::OpenUserManual(form_.host().projectState().manualPath, form_.host().services().messages());
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons.layout);
  setModal(true);
}

WindPropDialog::~WindPropDialog() = default;

// Each box is listed in boxes_ under its Box value, which syncFromForm and eventFilter use to find
// it. textEdited fires only for user edits, not for setText, and syncing_ guards as well. The
// event filter lets eventFilter report FocusIn to the model.
ui::RuleLineEdit* WindPropDialog::makeBox(Box b, QWidget* parent) {
  auto* box = new ui::RuleLineEdit(q(BoxRules(b)), parent);
  box->setObjectName(q(BoxName(b)));
  // Aog and Vi are stored as typed; OK checks them itself.
  box->setNumeric(b != Box::OpeningArea && b != Box::InternalVolume);
  boxes_[static_cast<std::size_t>(b)] = box;
  connect(box, &QLineEdit::textEdited, this, [this, b](const QString& text) {
    if (!syncing_) act([&] { form_.SetText(b, text.toStdString()); });
  });
  box->installEventFilter(this);
  return box;
}

// Makes one radio button per caption, coded firstCode, firstCode+1 and so on, and named
// "<name>_<code>". With firstCode 1 and three captions, the codes are 1..3, and button(1) to
// button(3) fetch them. The buttons are not laid out here, so each caller adds them to its frame's
// layout.
ui::OptionGroup* WindPropDialog::makeOptions(const char* name, QWidget* parent,
                                             const std::vector<QString>& captions, int firstCode,
                                             void (WindPropForm::*select)(int)) {
  auto* group = new ui::OptionGroup(this);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int code = firstCode + static_cast<int>(i);
    auto* button = new QRadioButton(captions[i], parent);
    button->setObjectName(QString("%1_%2").arg(name).arg(code));
    group->addButton(button, code);
  }
  // Negative codes are dropped, so clearing a choice never calls the model's select function. Any
  // other user choice calls the given WindPropForm member on form_.
  connect(group, &ui::OptionGroup::valueChanged, this, [this, select](int code) {
    if (!syncing_ && code >= 0) act([&] { (form_.*select)(code); });
  });
  return group;
}

// ---------------------------------------------------------------- tabs

QWidget* WindPropDialog::buildDesignEquationTab() {
  auto* page = new QWidget;
  auto* systemFrame = frame("System Type", page);
  std::vector<QString> systems;
  for (const char* c : texts::kSystemCaptions) systems.push_back(q(c));
  // Codes start at 0, and only buttons 0..2 are placed in the frame's layout.
  systemOptions_ =
      makeOptions(names::kSystemOptions, systemFrame, systems, 0, &WindPropForm::chooseSystem);
  auto* sl = new QVBoxLayout(systemFrame);
  for (int i = 0; i < 3; ++i) sl->addWidget(systemOptions_->button(i));

  auto* structureFrame = frame("Structure Type", page);
  // The three structure captions start empty. syncFromForm fills them from
  // controls().structureCaptions and hides the third when the model says so.
  structureOptions_ = makeOptions(names::kStructureOptions, structureFrame, {"", "", ""}, 0,
                                  &WindPropForm::chooseStructure);
  auto* tl = new QVBoxLayout(structureFrame);
  for (int i = 0; i < 3; ++i) tl->addWidget(structureOptions_->button(i));

  auto* equationFrame = frame(names::kEquationFrame, page);
  // The equation and figure labels stay empty until the first syncFromForm.
  equation_ = new QLabel(equationFrame);
  equation_->setObjectName(names::kEquation);
  (new QVBoxLayout(equationFrame))->addWidget(equation_);
  auto* figureFrame = frame("Table or Figure", page);
  figureLabel_ = new QLabel(figureFrame);
  figureLabel_->setObjectName(names::kFigureLabel);
  (new QVBoxLayout(figureFrame))->addWidget(figureLabel_);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(equationFrame, 1);
  bottom->addWidget(figureFrame, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(systemFrame);
  layout->addWidget(structureFrame);
  layout->addLayout(bottom);
  layout->addStretch(1);
  return page;
}

QWidget* WindPropDialog::buildWindDataTab() {
  auto* page = new QWidget;
  auto* windSpeedCaption = new QLabel(q(texts::kWindSpeedLabel), page);
  windSpeedCaption->setObjectName(names::kWindSpeedCaption);
  auto* windSpeedBox = makeBox(Box::WindSpeed, page);
  windSpeedCaption->setBuddy(windSpeedBox);
  auto* viewMap = new QPushButton(q(texts::kViewMap), page);
  viewMap->setObjectName(names::kViewMap);
  // The map is opened through act, so whatever the model changes while it is open is redrawn
  // afterwards.
  connect(viewMap, &QPushButton::clicked, this, [this] { act([&] { form_.onViewMap(); }); });

  auto* exposureFrame = frame(texts::kExposureFrame, page);
  // Exposure codes run 1..3 rather than 0..2, which matches the button(code) loop below.
  exposureOptions_ = makeOptions(names::kExposureOptions, exposureFrame,
                                 {q(texts::kExposureCaptions[0]), q(texts::kExposureCaptions[1]),
                                  q(texts::kExposureCaptions[2])},
                                 1, &WindPropForm::chooseExposure);
  auto* el = new QHBoxLayout(exposureFrame);
  for (int code = 1; code <= 3; ++code) el->addWidget(exposureOptions_->button(code));
  el->addStretch(1);

  auto* importanceFrame = frame(texts::kImportanceFrame, page);
  std::vector<QString> categories;
  for (const char* c : texts::kCategoryCaptions) categories.push_back(q(c));
  categoryOptions_ = makeOptions(names::kCategoryOptions, importanceFrame, categories, 0,
                                 &WindPropForm::chooseCategory);
  hurricane_ = new QCheckBox(q(texts::kHurricane), importanceFrame);
  hurricane_->setObjectName(names::kHurricane);
  // `clicked` fires only on user toggles, so the setChecked calls in syncFromForm do not reach
  // SetHurricane.
  connect(hurricane_, &QCheckBox::clicked, this,
          [this](bool on) { act([&] { form_.SetHurricane(on); }); });
  auto* il = new QVBoxLayout(importanceFrame);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) row->addWidget(categoryOptions_->button(i));
  row->addStretch(1);
  il->addLayout(row);
  il->addWidget(hurricane_);

  kd_ = new QCheckBox(q(texts::kKd), page);
  kd_->setObjectName(names::kKd);
  // The Kd check box follows the same rule: only user clicks call SetKd.
  connect(kd_, &QCheckBox::clicked, this, [this](bool on) { act([&] { form_.SetKd(on); }); });

  auto* constantFrame = frame(texts::kConstantFrame, page);
  auto* elevationCaption = new QLabel(q(texts::kElevationLabel), constantFrame);
  elevationCaption->setObjectName(names::kElevationCaption);
  auto* elevationBox = makeBox(Box::Elevation, constantFrame);
  elevationBox->setMaximumWidth(120);
  elevationCaption->setBuddy(elevationBox);
  // Air density and the velocity constant are display-only labels, set from the model's texts on
  // every sync.
  airDensity_ = new QLabel(constantFrame);
  airDensity_->setObjectName(names::kAirDensity);
  velocityConstant_ = new QLabel(constantFrame);
  velocityConstant_->setObjectName(names::kVelocityConstant);
  auto* cl = new QGridLayout(constantFrame);
  cl->addWidget(elevationCaption, 0, 0);
  cl->addWidget(elevationBox, 0, 1);
  cl->addWidget(new QLabel(q(texts::kElevationUnit), constantFrame), 0, 2);
  cl->addWidget(airDensity_, 1, 0, 1, 3);
  cl->addWidget(velocityConstant_, 2, 0, 1, 3);
  cl->setColumnStretch(3, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(windSpeedCaption);
  top->addWidget(windSpeedBox);
  top->addSpacing(12);
  top->addWidget(viewMap);
  top->addStretch(1);
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(exposureFrame);
  left->addWidget(importanceFrame);
  left->addWidget(kd_);
  left->addStretch(1);
  middle->addLayout(left, 3);
  auto* right = new QVBoxLayout;
  right->addWidget(constantFrame);
  right->addStretch(1);
  middle->addLayout(right, 2);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addLayout(middle);
  return page;
}

QWidget* WindPropDialog::buildBuildingTab() {
  auto* page = new QWidget;
  auto* dims = frame(texts::kDimensionsFrame, page);
  auto* dl = new QFormLayout(dims);
  // Each box is paired with its label's object name. dimLabels supplies the captions in the same
  // order, and boxLabels_ records each label so that syncFromForm enables it together with its
  // box.
  const std::pair<Box, const char*> dimRows[] = {{Box::Height, names::kHeightCaption},
                                                 {Box::Width, names::kWidthCaption},
                                                 {Box::Depth, names::kDepthCaption}};
  const char* dimLabels[] = {texts::kHeightLabel, texts::kWidthLabel, texts::kDepthLabel};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(q(dimLabels[i]), dims);
    label->setObjectName(dimRows[i].second);
    auto* box = makeBox(dimRows[i].first, dims);
    label->setBuddy(box);
    boxLabels_[dimRows[i].first] = label;
    dl->addRow(label, box);
  }
  // The whole frame is enabled or disabled from dynamicPropertiesEnabled. The boxes inside it also
  // get their own states from the model.
  dynamicProperties_ = frame(texts::kDynamicFrame, page);
  dynamicProperties_->setObjectName(names::kDynamicProperties);
  auto* fl = new QFormLayout(dynamicProperties_);
  const std::pair<Box, const char*> dynRows[] = {{Box::Frequency, names::kFrequencyCaption},
                                                 {Box::Damping, names::kDampingCaption}};
  const char* dynLabels[] = {texts::kFrequencyLabel, texts::kDampingLabel};
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(q(dynLabels[i]), dynamicProperties_);
    label->setObjectName(dynRows[i].second);
    auto* box = makeBox(dynRows[i].first, dynamicProperties_);
    label->setBuddy(box);
    boxLabels_[dynRows[i].first] = label;
    fl->addRow(label, box);
  }
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addWidget(dims);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(dynamicProperties_);
  right->addStretch(1);
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  return page;
}

QWidget* WindPropDialog::buildGustTab() {
  auto* page = new QWidget;
  auto* gust = frame(texts::kGustFrame, page);
  std::vector<QString> captions;
  for (const char* c : texts::kGustCaptions) captions.push_back(q(c));
  // Gust codes run 0..3. syncFromForm can disable each button separately through gustTypeEnabled.
  gustOptions_ = makeOptions(names::kGustOptions, gust, captions, 0, &WindPropForm::chooseGustType);
  auto* gl = new QVBoxLayout(gust);
  for (int i = 0; i < 4; ++i) gl->addWidget(gustOptions_->button(i));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(gust);
  layout->addStretch(1);
  return page;
}

QWidget* WindPropDialog::buildTopographyTab() {
  auto* page = new QWidget;
  auto* hill = frame(texts::kHillFrame, page);
  std::vector<QString> captions;
  for (const char* c : texts::kHillCaptions) captions.push_back(q(c));
  // Hill codes run 0..4, and all five buttons are laid out above the View Topography button.
  hillOptions_ = makeOptions(names::kHillOptions, hill, captions, 0, &WindPropForm::chooseHillType);
  viewTopography_ = new QPushButton(q(texts::kViewTopography), hill);
  viewTopography_->setObjectName(names::kViewTopography);
  connect(viewTopography_, &QPushButton::clicked, this,
          [this] { act([&] { form_.onViewTopography(); }); });
  auto* hl = new QVBoxLayout(hill);
  for (int i = 0; i < 5; ++i) hl->addWidget(hillOptions_->button(i));
  hl->addWidget(viewTopography_, 0, Qt::AlignLeft);

  hillDimensions_ = frame(texts::kHillDimensionsFrame, page);
  auto* dl = new QGridLayout(hillDimensions_);
  // The captions are named Label9_0 to Label9_2 in the order height, Lh, x. Each caption is
  // enabled with its box through boxLabels_.
  const Box boxes[] = {Box::HillHeight, Box::HillLh, Box::HillX};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(q(texts::kHillLabels[static_cast<std::size_t>(i)]), hillDimensions_);
    label->setObjectName(QString("Label9_%1").arg(i));
    auto* box = makeBox(boxes[i], hillDimensions_);
    box->setMaximumWidth(90);
    label->setBuddy(box);
    boxLabels_[boxes[i]] = label;
    dl->addWidget(label, i, 0);
    dl->addWidget(box, i, 1);
    dl->addWidget(new QLabel(q(texts::kFeet), hillDimensions_), i, 2);
  }
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addWidget(hill);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(hillDimensions_);
  right->addStretch(1);
  layout->addLayout(left, 2);
  layout->addLayout(right, 3);
  return page;
}

QWidget* WindPropDialog::buildForceCoefficientsTab() {
  auto* page = new QWidget;
  figureListCaption_ = new QLabel(q(texts::kLabel13), page);
  figureListCaption_->setObjectName(names::kFigureListCaption);
  // The figure list starts empty and is filled by syncFromForm. The table list gets its fixed
  // items just below.
  figureList_ = new QListWidget(page);
  figureList_->setObjectName(names::kFigureList);
  figureListCaption_->setBuddy(figureList_);
  figureItem_ = new QLabel(page);
  figureItem_->setObjectName(names::kFigureItem);
  figureItem_->setFrameShape(QFrame::Panel);
  figureItem_->setFrameShadow(QFrame::Sunken);
  figureProperties_ = new QPushButton(q(texts::kProperties), page);
  figureProperties_->setObjectName(names::kFigureProperties);

  tableListCaption_ = new QLabel(q(texts::kLabel12), page);
  tableListCaption_->setObjectName(names::kTableListCaption);
  tableList_ = new QListWidget(page);
  tableList_->setObjectName(names::kTableList);
  for (const char* item : texts::kTableItems) tableList_->addItem(q(item));
  tableListCaption_->setBuddy(tableList_);
  tableItem_ = new QLabel(page);
  tableItem_->setObjectName(names::kTableItem);
  tableItem_->setFrameShape(QFrame::Panel);
  tableItem_->setFrameShadow(QFrame::Sunken);
  tableProperties_ = new QPushButton(q(texts::kProperties), page);
  tableProperties_->setObjectName(names::kTableProperties);

  // Setting the current row inside syncFromForm also emits this signal, so syncing_ and the row >=
  // 0 check keep the redraw and list clearing from calling back into the model.
  connect(figureList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!syncing_ && row >= 0) act([&] { form_.selectFigureItem(row); });
  });
  connect(tableList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!syncing_ && row >= 0) act([&] { form_.selectTableItem(row); });
  });
  connect(figureList_, &QListWidget::itemDoubleClicked, this,
          [this] { act([&] { form_.onFigureItemDoubleClicked(); }); });
  connect(tableList_, &QListWidget::itemDoubleClicked, this,
          [this] { act([&] { form_.onTableItemDoubleClicked(); }); });
  connect(figureProperties_, &QPushButton::clicked, this,
          [this] { act([&] { form_.onFigureProperties(); }); });
  connect(tableProperties_, &QPushButton::clicked, this,
          [this] { act([&] { form_.onTableProperties(); }); });

  // Each list as tall as its longest contents, no taller.
  const int rowHeight = tableList_->sizeHintForRow(0);
  // tableList_ already has its items while figureList_ is still empty, so its first row gives the
  // height for both lists. With a 16 px row and a 1 px frame, the figure list is 16*4+2+4 = 70 px
  // tall and the table list 16*7+2+4 = 118 px.
  figureList_->setFixedHeight(rowHeight * 4 + 2 * figureList_->frameWidth() + 4);
  tableList_->setFixedHeight(rowHeight * 7 + 2 * tableList_->frameWidth() + 4);
  auto* grid = new QGridLayout(page);
  grid->addWidget(figureListCaption_, 0, 0, 1, 2);
  grid->addWidget(figureList_, 1, 0, 1, 2);
  grid->addWidget(figureItem_, 2, 0);
  grid->addWidget(figureProperties_, 2, 1);
  grid->addWidget(tableListCaption_, 3, 0, 1, 2);
  grid->addWidget(tableList_, 4, 0, 1, 2);
  grid->addWidget(tableItem_, 5, 0);
  grid->addWidget(tableProperties_, 5, 1);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* WindPropDialog::buildInternalPressureTab() {
  auto* page = new QWidget;
  auto* enclosure = frame(texts::kEnclosureFrame, page);
  std::vector<QString> captions;
  for (const auto& c : texts::kEnclosureCaptions) captions.push_back(q(c));
  enclosureOptions_ =
      makeOptions(names::kEnclosureOptions, enclosure, captions, 0, &WindPropForm::chooseEnclosure);
  auto* gcpiColumn = new QLabel(q(texts::kGCpiColumn), enclosure);
  gcpiColumn->setObjectName(names::kGCpiColumn);
  // The column heading ends where the captions' coefficient pairs end.
  auto* el = new QGridLayout(enclosure);
  // The heading takes row 0, so the three buttons sit in rows 1..3 of the same column.
  el->addWidget(gcpiColumn, 0, 0, Qt::AlignRight);
  for (int i = 0; i < 3; ++i) el->addWidget(enclosureOptions_->button(i), i + 1, 0);
  el->setColumnStretch(1, 1);

  auto* ri = frame(texts::kRiFrame, page);
  riOptions_ =
      makeOptions(names::kRiOptions, ri, {q(texts::kRiCaptions[0]), q(texts::kRiCaptions[1])}, 0,
                  &WindPropForm::chooseRiMethod);
  auto* rl = new QGridLayout(ri);
  rl->addWidget(riOptions_->button(0), 0, 0);
  rl->addWidget(riOptions_->button(1), 1, 0);
  // The captions name the units as the report does ("sq ft", "cu ft"); a click on one chooses
  // enclosed buildings.
  auto addRow = [&](int row, Box b, const char* name, const char* text) {
    auto* caption = new QLabel(q(text), ri);
    caption->setObjectName(name);
    // With the filter installed, eventFilter sees mouse releases on this caption. riLabels_ lets
    // syncFromForm enable it from riInputsEnabled, because these captions are not in boxLabels_.
    caption->installEventFilter(this);
    riLabels_.push_back(caption);
    auto* box = makeBox(b, ri);
    box->setMaximumWidth(110);
    rl->addWidget(caption, row, 1);
    rl->addWidget(box, row, 2);
  };
  addRow(0, Box::OpeningArea, names::kOpeningAreaCaption, "Aog (sq ft):");
  addRow(1, Box::InternalVolume, names::kInternalVolumeCaption, "Vi (cu ft):");
  rl->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(enclosure);
  layout->addWidget(ri);
  layout->addStretch(1);
  return page;
}

// ---------------------------------------------------------------- binding

void WindPropDialog::act(const std::function<void()>& action) {
  action();
  syncFromForm();
}

void WindPropDialog::syncFromForm() {
  // From here until the reset at the end, signals raised by setValue, setCurrentRow,
  // setCurrentIndex and setText are ignored by the handlers.
  syncing_ = true;
  const WindPropControls& c = form_.controls();
  // A negative tab becomes tab 0. The current page is enabled before it is made current, and the
  // loop below keeps it enabled even when the strip is closed.
  const int current = c.tab >= 0 ? c.tab : 0;
  tabs_->setTabEnabled(current, true);
  tabs_->setCurrentIndex(current);
  tabs_->tabBar()->setEnabled(c.tabsEnabled);
  // A closed strip must hold against the keyboard too (Ctrl+Tab switches pages past a disabled
  // tab bar): the other pages close with it.
  for (int i = 0; i < tabs_->count(); ++i) {
    if (i != current) tabs_->setTabEnabled(i, c.tabsEnabled);
  }

  systemOptions_->setValue(c.system);
  for (int i = 0; i < 3; ++i)
    structureOptions_->button(i)->setText(q(c.structureCaptions[static_cast<std::size_t>(i)]));
  structureOptions_->button(2)->setVisible(c.structureThirdVisible);
  structureOptions_->setValue(c.structure);
  equation_->setText(q(c.equation));
  figureLabel_->setText(q(c.figureLabel));

  QStringList items;
  for (const auto& item : c.figureItems) items << q(item);
  QStringList shown;
  for (int i = 0; i < figureList_->count(); ++i) shown << figureList_->item(i)->text();
  // The figure list is cleared and refilled only when its texts differ from the model's, so an
  // unchanged list keeps its state and is not cleared on every sync.
  if (shown != items) {
    figureList_->clear();
    figureList_->addItems(items);
  }
  figureList_->setCurrentRow(c.figureIndex);
  tableList_->setCurrentRow(c.tableIndex);
  // A negative index leaves no current row, and clearSelection removes any highlight that remains.
  if (c.figureIndex < 0) figureList_->clearSelection();
  if (c.tableIndex < 0) tableList_->clearSelection();
  figureItem_->setText(q(c.figureItem));
  tableItem_->setText(q(c.tableItem));
  figureList_->setEnabled(c.figureListEnabled);
  tableList_->setEnabled(c.tableListEnabled);
  figureListCaption_->setEnabled(c.figureListLabelEnabled);
  tableListCaption_->setEnabled(c.tableListLabelEnabled);
  figureProperties_->setEnabled(c.figurePropertiesEnabled);
  tableProperties_->setEnabled(c.tablePropertiesEnabled);
  figureItem_->setEnabled(c.figureItemEnabled);
  tableItem_->setEnabled(c.tableItemEnabled);

  categoryOptions_->setValue(c.category);
  exposureOptions_->setValue(c.exposure);
  hurricane_->setChecked(c.hurricane);
  kd_->setChecked(c.kd);
  airDensity_->setText(q(c.airDensity));
  velocityConstant_->setText(q(c.velocityConstant));

  dynamicProperties_->setEnabled(c.dynamicPropertiesEnabled);
  gustOptions_->setValue(c.gustType);
  for (int i = 0; i < 4; ++i)
    gustOptions_->button(i)->setEnabled(c.gustTypeEnabled[static_cast<std::size_t>(i)]);

  hillOptions_->setValue(c.hillType);
  viewTopography_->setEnabled(c.topographyPictureEnabled);
  hillDimensions_->setEnabled(c.hillDimensionsEnabled);

  enclosureOptions_->setValue(c.enclosure);
  for (int i = 0; i < 3; ++i)
    enclosureOptions_->button(i)->setEnabled(c.enclosureEnabled[static_cast<std::size_t>(i)]);
  riOptions_->setValue(c.riMethod);
  for (int i = 0; i < 2; ++i)
    riOptions_->button(i)->setEnabled(c.riMethodEnabled[static_cast<std::size_t>(i)]);
  for (QLabel* label : riLabels_) label->setEnabled(c.riInputsEnabled);

  for (int i = 0; i < kBoxCount; ++i) {
    const auto b = static_cast<Box>(i);
    ui::RuleLineEdit* edit = box(b);
    const QString text = q(c.box(b).text);
    // Text is replaced only when it differs, so a box the user is typing in keeps its cursor. Its
    // rules are then refreshed from RulesNow.
    if (edit->text() != text) edit->setText(text);
    edit->setRules(q(form_.RulesNow(b)));
    // Frames switch their boxes with them; the box's own state comes from the model.
    ui::showBoxEnabled(edit, c.box(b).enabled);
    if (auto it = boxLabels_.find(b); it != boxLabels_.end())
      it->second->setEnabled(c.box(b).enabled);
  }
  syncing_ = false;
}

// A box gaining focus is reported to the model, except during a sync. A mouse release on the Aog
// or Vi caption runs the model's caption handler and is consumed. Every other event goes on to
// QDialog.
bool WindPropDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && !syncing_) {
    for (int i = 0; i < kBoxCount; ++i) {
      if (watched == boxes_[static_cast<std::size_t>(i)]) {
        act([&] { form_.BoxGotFocus(static_cast<Box>(i)); });
        break;
      }
    }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const QString name = watched->objectName();
    if (name == names::kOpeningAreaCaption || name == names::kInternalVolumeCaption) {
      act([&] {
        if (name == names::kOpeningAreaCaption)
          form_.onOpeningAreaCaption();
        else
          form_.onInternalVolumeCaption();
      });
      // The release is consumed after focus moves to enclosure button 2, so the caption handles no
      // further processing of it.
      enclosureOptions_->button(2)->setFocus(Qt::MouseFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- showing and closing

void WindPropDialog::load(int tab) {
  // The form's CurrentTab is set before Load, and the widgets are redrawn from the loaded model
  // before the dialog is shown.
  setWindowTitle(q(texts::kCaption));
  form_.CurrentTab = tab;
  form_.Load();
  syncFromForm();
}

Outcome WindPropDialog::showOn(int tab) {
  load(tab);
  // exec blocks until one of OK, Cancel, reject or the close box ends the loop. If the outcome is
  // still Open afterwards, the close box is applied.
  exec();
  // Whatever ended the modal loop, the showing has an outcome.
  if (form_.outcome() == Outcome::Open) form_.CloseBox();
  return form_.outcome();
}

Outcome WindPropDialog::showHandOff() {
  // The hand-off showing carries the tag and a closed tab strip, opens on the topography tab, and
  // restores both afterwards so the next ordinary showing starts with tabs enabled and no tag.
  form_.Tag = texts::kHandOffTag;
  form_.setTabsEnabled(false);
  const Outcome outcome = showOn(kTabTopography);
  form_.setTabsEnabled(true);
  form_.Tag.clear();
  return outcome;
}

void WindPropDialog::okClicked() {
  // The model decides whether OK closes the dialog. The redraw runs either way, so a failed OK
  // still shows the model's new state.
  const bool closed = form_.Ok();
  syncFromForm();
  if (closed) {
    accept();
    return;
  }
  // Moving focus to the failed box raises FocusIn. Because syncing_ is false at that point,
  // eventFilter also reports BoxGotFocus for that box.
  if (const auto failed = form_.focusRequest()) box(*failed)->setFocus(Qt::OtherFocusReason);
}

void WindPropDialog::cancelClicked() {
  form_.Cancel();
  // QDialog::reject is called directly, skipping the override, so Cancel reaches the model only
  // once.
  QDialog::reject();
}

void WindPropDialog::reject() {
  // Escape and any other rejection cancel only while the outcome is still Open, so a settled
  // outcome is not overwritten.
  if (form_.outcome() == Outcome::Open) form_.Cancel();
  QDialog::reject();
}

void WindPropDialog::closeEvent(QCloseEvent* event) {
  // The dialog is kept for its next opening: closing hides it.
  if (form_.outcome() == Outcome::Open) form_.CloseBox();
  event->accept();
  // done(Rejected) hides the dialog and ends exec without going through the reject override, since
  // CloseBox has already settled the outcome.
  QDialog::done(QDialog::Rejected);
}

namespace {
QPointer<WindPropDialog>& keptDialog() {
  // A function-local static holds the one kept dialog. The QPointer turns null if the dialog is
  // deleted, for example together with its parent.
  static QPointer<WindPropDialog> dialog;
  return dialog;
}

WindPropDialog& dialogFor(workbook::Book& wind, DesignHost& host, QWidget* parent) {
  auto& kept = keptDialog();
  data::ProjectSession& state = host.projectState();
  // A dialog made for another project (a test's, an earlier one) is not reused.
  if (kept && (&kept->form().wind() != &wind || &kept->form().state() != &state)) {
    delete kept.data();
    kept = nullptr;
  }
  if (!kept) kept = new WindPropDialog(wind, host, parent);
  return *kept;
}
}  // namespace

Outcome ShowDesignParameters(workbook::Book& wind, int tab, QWidget* parent, DesignHost& host) {
  auto& dialog = dialogFor(wind, host, parent);
  // The showing object lasts for the whole modal run and is released when the function returns.
  const HostForShowing<WindPropDialog> showing(dialog, host);
  return dialog.showOn(tab);
}

Outcome ShowTopographyHandOff(workbook::Book& wind, QWidget* parent, DesignHost& host) {
  auto& dialog = dialogFor(wind, host, parent);
  const HostForShowing<WindPropDialog> showing(dialog, host);
  return dialog.showHandOff();
}

// Returns the kept dialog, or null if none has been made yet or it has been deleted.
WindPropDialog* frmWindProp() { return keptDialog().data(); }

}  // namespace tolvane::wind
