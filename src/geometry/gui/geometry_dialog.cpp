/*
 * Builds the Structure dialog around two grid books it owns, the interval grid and the outline
 * grid, and connects its widgets to the form functions. load fills the grids and the
 * GeometryFormState through LoadGeometryForm, with loading_ set so that the option handlers
 * neither mark the report out of date nor ask questions. accept runs both grid checks before
 * StoreGeometryForm writes the project; reject hands the state to RevertGeometryForm. A
 * right-click Edit menu runs workbook commands on the grid that opened it, and every change to the
 * interval grid rewrites its From and To formulas.
 */
#include "geometry/gui/geometry_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/project_session.h"
#include "geometry/dxf.h"
#include "geometry/gui/elevation_chart.h"
#include "report/report.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "ui/widgets/dialog_helpers.h"
#include "ui/widgets/option_group.h"
#include "workbook/book.h"
#include "workbook/current_sheet_calls.h"
#include "workbook/error.h"
#include "workbook/view/grid_view.h"

namespace tolvane::geometry {

namespace {

// Column C, counted from 1. It is the only column of the interval grid the user may edit or that
// Edit commands act on.
constexpr int kLengthCol = 3;

// The first four values follow the order of the Edit menu's items, which lets the item loop hand
// each action its command by counting from kCut. Copy Down is connected on its own.
enum EditCommand { kCut, kCopy, kPaste, kClear, kCopyDown };

// The text last put on the system clipboard by a grid, so that Paste takes the grid's own block
// (with its formats) when nothing else was copied since.
QString& lastCopiedText() {
  // One text is shared by both grids, so a block copied in one grid and pasted in the other also
  // takes the internal paste.
  static QString text;
  return text;
}

// The view shows `book` without copying it; the dialog's unique_ptr members hold both books for
// the dialog's lifetime.
workbook::view::GridView* MakeGrid(QWidget* parent, const char* name, workbook::Book& book,
                                   const QStringList& headings) {
  auto* view = new workbook::view::GridView(parent);
  view->setObjectName(name);
  view->setHeadingsVisible(true);
  view->setColumnHeadings(headings);
  view->setGridLinesVisible(true);
  view->setBook(&book);
  return view;
}

}  // namespace

GeometryDialog::GeometryDialog(workbook::Book& project, GeometryDialogServices services,
                               QWidget* parent)
    : QDialog(parent),
      project_(project),
      services_(std::move(services)),
      intervalGrid_(std::make_unique<workbook::Book>("Intervals", false)),
      outlineGrid_(std::make_unique<workbook::Book>("Outline", false)) {
  setObjectName("Geometry");
  setWindowTitle(tr("Structure"));
  PrepareGridBook(*intervalGrid_);
  PrepareGridBook(*outlineGrid_);
  intervalGrid_->setColumnWidth(1, 1, 3, 9);
  outlineGrid_->setColumnWidth(1, 1, 2, 11);

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SStab1");
  layout->addWidget(tabs_);

  // ---- Intervals ----
  auto* intervals = new QWidget(tabs_);
  intervals->setObjectName("frTab_0");
  auto* il = new QHBoxLayout(intervals);
  auto* left = new QVBoxLayout;
  auto* heights = new QGroupBox(tr("Heights"), intervals);
  heights->setObjectName("Frame1");
  auto* hl = new QVBoxLayout(heights);
  schemes_ = new ui::OptionGroup(this);
  const char* schemeCaptions[] = {"&Standard", "&1 - foot", "&5-Feet",
                                  "1&0-Feet",  "&20-Feet",  "&User defined"};
  // Button ids 0 to 5 equal the scheme codes of GeometryFormState, so the group's value goes
  // straight into state_.scheme.
  for (int i = 0; i < 6; ++i) {
    auto* b = new QRadioButton(tr(schemeCaptions[i]), heights);
    b->setObjectName(QString("Option1_%1").arg(i));
    schemes_->addButton(b, i);
    hl->addWidget(b);
  }
  left->addWidget(heights);
  auto* order = new QGroupBox(tr(" Order "), intervals);
  order->setObjectName("Frame2");
  auto* ol = new QVBoxLayout(order);
  orders_ = new ui::OptionGroup(this);
  const char* orderCaptions[] = {"&Descending", "&Ascending"};
  // Ids 0 and 1 are the Order codes, descending and ascending.
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(tr(orderCaptions[i]), order);
    b->setObjectName(QString("Option2_%1").arg(i));
    orders_->addButton(b, i);
    ol->addWidget(b);
  }
  left->addWidget(order);
  left->addStretch(1);
  il->addLayout(left);
  auto* user = new QGroupBox(tr("User Defined Intervals"), intervals);
  user->setObjectName("Frame3");
  auto* ul = new QVBoxLayout(user);
  intervalView_ =
      MakeGrid(user, "F1Book1", *intervalGrid_, {"From\n[ ft ]", "To\n[ ft ]", "Length\n[ ft ]"});
  intervalView_->setCellEditable(
      [](int row, int col) { return col == kLengthCol && row >= 1 && row <= kIntervalGridRows; });
  ul->addWidget(intervalView_);
  il->addWidget(user, 1);
  tabs_->addTab(intervals, tr("Intervals"));

  // ---- Geometry ----
  auto* geometry = new QWidget(tabs_);
  geometry->setObjectName("frTab_1");
  auto* gl = new QGridLayout(geometry);
  outlineView_ =
      MakeGrid(geometry, "F1Book2", *outlineGrid_, {"X-Coord.\n( ft )", "Y-Coord.\n( ft )"});
  outlineView_->setCellEditable([](int row, int col) {
    // X and Y (columns 1 and 2), rows 1 to kOutlineGridRows, are editable.
    return col <= 2 && row >= 1 && row <= static_cast<int>(kOutlineGridRows);
  });
  gl->addWidget(outlineView_, 0, 0, 2, 1);
  auto* tools = new QVBoxLayout;
  auto* calc = new QPushButton(tr("Calculate Area"), geometry);
  calc->setObjectName("Command6");
  auto* view = new QPushButton(tr("View Geometry..."), geometry);
  view->setObjectName("Command5");
  auto* dxf = new QPushButton(tr("Read DXF file..."), geometry);
  dxf->setObjectName("Command4");
  for (QPushButton* b : {calc, view, dxf}) {
    // autoDefault off keeps a focused tool button from becoming the default button, which Enter
    // would press.
    b->setAutoDefault(false);
    tools->addWidget(b);
  }
  netArea_ = new QLabel(geometry);
  netArea_->setObjectName("Label1");
  netArea_->setFrameShape(QFrame::Panel);
  netArea_->setFrameShadow(QFrame::Sunken);
  netArea_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  netArea_->setMinimumWidth(150);
  tools->addWidget(netArea_);
  tools->addStretch(1);
  gl->addLayout(tools, 0, 1);
  ignoreAreas_ =
      new QCheckBox(tr("Ignore area calculation when calculating wind forces."), geometry);
  ignoreAreas_->setObjectName("Check1");
  gl->addWidget(ignoreAreas_, 2, 0, 1, 2);
  gl->setColumnStretch(0, 1);
  tabs_->addTab(geometry, tr("Geometry"));

  const ui::OkCancelHelpRow row = ui::MakeOkCancelHelpRow(this, "Command1", "Command2", "Command3");
  layout->addLayout(row.layout);
  connect(row.ok, &QPushButton::clicked, this, &GeometryDialog::accept);
  connect(row.cancel, &QPushButton::clicked, this, &GeometryDialog::reject);
  connect(row.help, &QPushButton::clicked, this, [this] {
    // With no help service set, Help does nothing.
    if (services_.help) services_.help();
  });
  connect(calc, &QPushButton::clicked, this, &GeometryDialog::calculateArea);
  connect(view, &QPushButton::clicked, this, &GeometryDialog::viewGeometry);
  connect(dxf, &QPushButton::clicked, this, &GeometryDialog::readDxf);
  connect(schemes_, &ui::OptionGroup::valueChanged, this, &GeometryDialog::onSchemeChosen);
  connect(orders_, &ui::OptionGroup::valueChanged, this, [this](int code) {
    state_.order = code;
    // A change made by load itself, which runs with loading_ set, does not count as a change to
    // the report's inputs.
    if (!loading_) state_.reportOutOfDate = true;
  });

  // The Edit menu of both grids.
  editMenu_ = new QMenu(tr("Edit"), this);
  editMenu_->setObjectName("mnuEdit");
  const std::pair<const char*, const char*> items[] = {
      {"mnuCut", "Cu&t"}, {"mnuCopy", "&Copy"}, {"mnuPaste", "&Paste"}, {"mnuClear", "Cle&ar"}};
  // The counter goes up with each item, giving Cut, Copy, Paste and Clear the commands kCut to
  // kClear.
  int command = kCut;
  for (const auto& [name, caption] : items) {
    QAction* a = editMenu_->addAction(tr(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, c = command] { runEditCommand(c); });
    ++command;
  }
  editMenu_->addSeparator();
  QAction* down = editMenu_->addAction(tr("Copy &Down"));
  down->setObjectName("mnuCopyDown");
  connect(down, &QAction::triggered, this, [this] { runEditCommand(kCopyDown); });
  for (auto* grid : {intervalView_, outlineView_}) {
    connect(grid, &workbook::view::GridView::mouseButton, this,
            [this, grid](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& globalPos) {
              // Only a right button opens the menu; other buttons pass through to the grid.
              if (button == Qt::RightButton) showEditMenu(grid, globalPos);
            });
  }
  connect(intervalView_, &workbook::view::GridView::selectionChanged, this,
          &GeometryDialog::followEntryRow);
  connect(intervalView_, &workbook::view::GridView::cellEdited, this,
          [this] { WriteIntervalFormulas(*intervalGrid_), intervalView_->refresh(); });
  // Any outline edit makes a shown net area stale, so it is cleared rather than kept.
  connect(outlineView_, &workbook::view::GridView::cellEdited, this, [this] { netArea_->clear(); });
  resize(600, 460);
}

GeometryDialog::~GeometryDialog() = default;

void GeometryDialog::load(int tab) {
  // The flag is set before anything is filled. The option handlers then record values only, and
  // onSchemeChosen asks no question.
  loading_ = true;
  state_ = LoadGeometryForm(project_, *intervalGrid_, *outlineGrid_,
                            services_.state->geometry.ignoreAreas, services_.uiServices.messages());
  schemes_->setValue(state_.scheme);
  onSchemeChosen(state_.scheme);  // the grid's state also when the value did not change
  orders_->setValue(state_.order);
  ui::SetCheckValue(ignoreAreas_, state_.ignoreAreas);
  netArea_->clear();
  intervalView_->refresh();
  outlineView_->refresh();
  tabs_->setCurrentIndex(tab == 1 ? 1 : 0);
  // Opening changes nothing the report depends on, so the flag starts false.
  state_.reportOutOfDate = false;
  loading_ = false;
}

void GeometryDialog::onSchemeChosen(int scheme) {
  // A negative value (no button chosen) leaves the state and the grid as they are.
  if (scheme < 0) return;
  state_.scheme = scheme;
  if (!loading_) state_.reportOutOfDate = true;
  const bool user = scheme == 5;
  intervalView_->setEnabled(user);
  QPalette pal = intervalView_->viewport()->palette();
  // The interval grid is disabled and greyed for every fixed scheme. It is white only for scheme
  // 5, whose lengths it holds.
  pal.setColor(QPalette::Window, user ? Qt::white : QColor(128, 128, 128));
  intervalView_->viewport()->setPalette(pal);
  // Leaving the user-defined scheme by hand asks at once about per-interval values. Choosing
  // scheme 5 asks later, in accept, after the new lengths are stored.
  if (!user && !loading_) askIntervalChange();
}

void GeometryDialog::askIntervalChange() {
  // No question (nothing stale) or No leaves the project untouched.
  const auto question = ConfirmIntervalChange(project_, state_, services_.uiServices.messages());
  if (!question) return;
  if (services_.uiServices.messages().show(question->text, "Tolvane", ui::Icon::Exclamation,
                                           ui::Buttons::YesNo) != ui::Answer::Yes)
    return;
  // The scheme is written before the per-interval dialog opens, so that dialog edits the values of
  // the new bands. RevertGeometryForm takes the write back on Cancel.
  WriteSchemeForChildDialog(project_, state_, services_.uiServices.messages());
  if (!services_.editPerIntervalValues) {
    services_.uiServices.messages().show("The per-interval values dialog is not available yet.",
                                         "Tolvane", ui::Icon::Information, ui::Buttons::Ok);
    return;
  }
  // The callback answers true when the per-interval dialog stored values. childAccepted makes
  // reject still mark the report out of date.
  if (services_.editPerIntervalValues(this, question->table)) {
    state_.childAccepted = true;
    services_.state->projectModified = true;
  }
}

void GeometryDialog::accept() {
  // The validators have already shown their message and set the active cell. The dialog only
  // brings the grid's tab forward, redraws it and gives it focus.
  if (!ValidateGeometryForm(state_, *intervalGrid_, services_.uiServices.messages())) {
    tabs_->setCurrentIndex(0);
    intervalView_->refresh();
    intervalView_->setFocus();
    return;
  }
  if (!ValidateOutlineGrid(*outlineGrid_, services_.uiServices.messages())) {
    tabs_->setCurrentIndex(1);
    outlineView_->refresh();
    outlineView_->setFocus();
    return;
  }
  // The check box is read only here. Cancel leaves the session's ignoreAreas as it was.
  state_.ignoreAreas = ui::GetCheckValue(ignoreAreas_);
  StoreGeometryForm(state_, *intervalGrid_, *outlineGrid_, project_,
                    services_.uiServices.messages());
  auto& app = *services_.state;
  app.geometry.ignoreAreas = state_.ignoreAreas;
  app.projectModified = true;
  // Its answer is not used; a too-large step only shows its message and the dialog still closes.
  CheckHeightInterval(project_, services_.uiServices.messages());
  if (state_.scheme == 5) askIntervalChange();
  // The session's flag is set before the dialog closes and before rebuildReport runs.
  app.reportOutOfDate = state_.reportOutOfDate;
  QDialog::accept();
  if (services_.rebuildReport) services_.rebuildReport();
}

void GeometryDialog::reject() {
  RevertGeometryForm(state_, project_, services_.uiServices.messages());
  // What an accepted per-interval dialog stored is a change the report must follow.
  services_.state->reportOutOfDate = state_.childAccepted;
  QDialog::reject();
}

void GeometryDialog::calculateArea() {
  netArea_->setText(
      QString::fromStdString(NetAreaText(*outlineGrid_, services_.uiServices.messages())));
}

void GeometryDialog::viewGeometry() {
  ElevationChart::ViewGeometry(*outlineGrid_, *services_.state, services_.uiServices.messages(),
                               this);
}

void GeometryDialog::readDxf() {
  netArea_->clear();
  auto& app = *services_.state;
  // The flag is cleared first, so a cancelled or failed import leaves it false.
  app.geometry.dxfRead = false;
  ui::FileDialogRequest request;
  request.title = "Read DXF File";
  request.filter = "AutoCad DXF Files (*.DXF)|*.DXF";
  const ui::FileDialogResult chosen = services_.uiServices.fileDialogs().open(request);
  if (chosen.cancelled()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const DxfImport import = ImportDxfGeometry(chosen.path, services_.uiServices.messages());
  QApplication::restoreOverrideCursor();
  if (import.read) {
    // A successful import replaces the whole outline grid; the area is then shown again unless
    // areas are ignored.
    PasteOutlineRows(*outlineGrid_, import.rows);
    outlineView_->refresh();
    app.geometry.dxfRead = true;
    if (!ui::GetCheckValue(ignoreAreas_)) calculateArea();
    state_.reportOutOfDate = true;
  }
}

void GeometryDialog::showEditMenu(workbook::view::GridView* grid, const QPoint& globalPos) {
  editTarget_ = grid;
  if (grid == intervalView_) {
    // The interval grid selects the cell under the pointer first.
    int row = 0, col = 0;
    if (grid->cellAt(grid->viewport()->mapFromGlobal(globalPos), row, col))
      grid->select(row, col, row, col);
  }
  editMenu_->popup(globalPos);
}

void GeometryDialog::runEditCommand(int command) {
  // Without a right-click yet, commands act on the outline grid.
  workbook::view::GridView* grid = editTarget_ ? editTarget_ : outlineView_;
  workbook::Book& book = *grid->book();
  const int sheet = book.currentSheet();
  if (grid == intervalView_) {
    // Only the lengths are edited; the band limits beside them are formulas.
    const workbook::CellRange sel = book.selection(sheet);
    // Example: a selection of A5:B120 becomes C5:C100, so no command reaches the formulas or the
    // rows below 100.
    book.setSelection(sheet, sel.row1, kLengthCol, std::min(sel.row2, kIntervalGridRows),
                      kLengthCol);
  }
  try {
    workbook::CurrentSheetCalls calls(book);
    switch (command) {
      case kCut:
      case kCopy:
        // The grid's own text is remembered so that Paste can tell it apart from text copied
        // elsewhere.
        lastCopiedText() = grid->selectionText();
        QApplication::clipboard()->setText(lastCopiedText());
        if (command == kCut)
          calls.CutSelection();
        else
          calls.CopySelection();
        break;
      case kPaste: {
        // Text copied from another program (a spreadsheet, a text editor) is pasted as text.
        const QString text = QApplication::clipboard()->text();
        const workbook::CellRange sel = book.selection(sheet);
        if (!text.isEmpty() && text != lastCopiedText())
          book.pasteText(sheet, sel.row1, sel.col1, text.toStdString());
        else
          calls.PasteToSelection();
        break;
      }
      case kClear:
        calls.ClearRange(static_cast<int>(workbook::ClearKind::Values));
        break;
      case kCopyDown:
        calls.FillDown();
        break;
    }
  } catch (const workbook::WorkbookError& e) {
    // A workbook error is shown as a message. The grid is still refreshed below, with whatever
    // part of the command took effect.
    report::ShowWorkbookError(e.code(), book, services_.uiServices.messages());
  }
  // The formulas are rewritten after every command, failed ones included, so the band limits
  // follow the lengths as they now stand.
  if (grid == intervalView_) WriteIntervalFormulas(book);
  netArea_->clear();
  grid->refresh();
}

// Example: with lengths in rows 1 to 4, a click on row 9 moves the selection to C5. A click on row
// 3 stays where it is.
void GeometryDialog::followEntryRow() {
  const int sheet = intervalGrid_->currentSheet();
  const int row = intervalGrid_->activeRow(sheet);
  const int entry = IntervalEntryRow(*intervalGrid_, row);
  if (entry != row) intervalView_->select(entry, kLengthCol, entry, kLengthCol);
}

void ShowGeometry(workbook::Book& project, int tab, QWidget* parent,
                  const GeometryDialogServices& services) {
  // The dialog lives on the stack and is loaded before exec. Its grids are filled from the project
  // each time it opens.
  GeometryDialog dialog(project, services, parent);
  dialog.load(tab);
  dialog.exec();
}

}  // namespace tolvane::geometry
