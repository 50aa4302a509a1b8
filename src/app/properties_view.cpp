#include "app/properties_view.h"

#include "app/shell.h"
#include "data/project_session.h"
#include "data/workbook_utils.h"
#include "workbook/book.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace tolvane::app {

using workbook::Book;

namespace {

int sheet1(const Book& wind) {
  const int s = wind.sheetIndex("Sheet1");
  return s ? s : 1;
}

// The lists whose choice changes the layout of the report.
bool reportDependsOn(const std::string& name) {
  static const char* const names[] = {"oSystem", "oStructure", "oInterval",
                                      "oOrder",  "oFigure",    "oTable"};
  for (const char* n : names)
    if (QString::fromStdString(name).compare(n, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- model

const std::vector<std::string>& PropertiesSections() {
  static const std::vector<std::string> captions = {
      "Headings",      "Design Equation", "Wind Data",
      "Topography",    "Dimensions",      "Physical Properties",
      "Gust Response", "Heights",         "Figures And Tables",
      "Fig_63",        "Fig_64",          "Fig_65A",
      "Fig_65B",       "Fig_66",          "Fig_67A",
      "Fig_67B",       "Fig_68",          "Table_64",
      "Table_65",      "Table_66",        "Table_67",
      "Table_68",      "Table_69",        "Table_6_10"};
  return captions;
}

std::string SectionName(const std::string& caption) {
  std::string name;
  for (char c : caption)
    if (c != ' ') name += c;
  if (name == "PhysicalProperties")
    name = "PhysicalProp";
  else if (name == "FiguresAndTables")
    name = "FiguresTables";
  return name;
}

int SectionRow(const Book& wind, const std::string& caption) {
  const std::string name = SectionName(caption);
  if (!wind.hasName(name)) return 0;
  const workbook::CellRange r = wind.nameRange(name);
  return r.sheet == sheet1(wind) ? r.row1 : 0;
}

int DropDownAtCell(Book& wind, int row, int col) {
  const int s = sheet1(wind);
  const int current = wind.currentSheet();
  wind.setCurrentSheet(s);
  const int activeRow = wind.activeRow(s), activeCol = wind.activeCol(s);
  std::string name;
  try {
    name = data::FindDefinedNameAtCell(wind, row, col);
  } catch (const workbook::WorkbookError&) {
    // A cell the book cannot name has no drop-down list: the view shows the plain cell.
  }
  wind.setActiveCell(s, activeRow, activeCol);
  wind.setCurrentSheet(current);
  if (name.empty()) return 0;
  return wind.dropDownIdByName("o" + name);
}

void SyncDropDownsFromCells(Book& wind) {
  for (auto& d : wind.dropDowns()) {
    if (d.linkSheet < 1 || d.linkSheet > wind.sheetCount()) continue;
    const workbook::Value v = wind.value(d.linkSheet, d.linkRow, d.linkCol);
    int item = 0;
    if (v.isNumber()) {
      const double code = std::nearbyint(v.asNumber());
      if (code >= 0 && code < static_cast<double>(d.items.size()))
        item = static_cast<int>(code) + 1;
    }
    d.selection = item;
  }
}

void WriteDropDownsToCells(Book& wind) {
  for (const auto& d : wind.dropDowns()) {
    if (d.linkSheet < 1 || d.linkSheet > wind.sheetCount() || d.selection < 1) continue;
    if (wind.hasFormula(d.linkSheet, d.linkRow, d.linkCol)) continue;
    const workbook::Value v = wind.value(d.linkSheet, d.linkRow, d.linkCol);
    const double code = d.selection - 1;
    if (!(v.isNumber() && v.asNumber() == code))
      wind.setNumber(d.linkSheet, d.linkRow, d.linkCol, code);
  }
}

void ChooseDropDownItem(Book& wind, data::ProjectSession& state, int id, int item) {
  workbook::DropDown* d = wind.dropDown(id);
  if (!d || item < 0 || item > static_cast<int>(d->items.size()) || d->selection == item) return;
  d->selection = item;
  if (reportDependsOn(d->name)) state.reportOutOfDate = true;
}

bool EditPropertiesCell(Book& wind, data::ProjectSession& state, int row, int col,
                        const std::string& entry) {
  const int s = sheet1(wind);
  if (wind.hasFormula(s, row, col)) return false;
  try {
    wind.setEntry(s, row, col, entry);
  } catch (const workbook::WorkbookError&) {
    return false;
  }
  // A code typed into a coded cell is what its list shows from now on, so that closing the
  // view does not put the list's old choice back.
  for (auto& d : wind.dropDowns()) {
    if (d.linkSheet != s || d.linkRow != row || d.linkCol != col) continue;
    const workbook::Value v = wind.value(s, row, col);
    if (v.isNumber()) {
      const double code = std::nearbyint(v.asNumber());
      if (code >= 0 && code < static_cast<double>(d.items.size()))
        ChooseDropDownItem(wind, state, d.id, static_cast<int>(code) + 1);
    }
  }
  return true;
}

void CloseProjectProperties(Book& wind, data::ProjectSession& state) {
  WriteDropDownsToCells(wind);
  state.projectModified = true;
}

// ---------------------------------------------------------------- window

PropertiesView::PropertiesView(Book& wind, data::ProjectSession& state, QWidget* parent)
    : QDialog(parent), wind_(wind), state_(state) {
  setObjectName("WindDataFrm");
  setWindowTitle("Project Properties    ");
  setModal(true);
  combo1_ = new QComboBox(this);
  combo1_->setObjectName("Combo1");
  for (const auto& c : PropertiesSections()) combo1_->addItem(QString::fromStdString(c));
  panel_ = new QFrame(this);
  panel_->setObjectName("SSPanel1");
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  grid_ = new QTableWidget(panel_);
  grid_->setObjectName("WindData");
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  connect(combo1_, &QComboBox::textActivated, this, &PropertiesView::chooseSection);
  connect(grid_, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int, int) { cellMoved(row, column); });
  connect(grid_, &QTableWidget::cellChanged, this, &PropertiesView::cellEdited);
  resize(640, 560);
  reload();
  combo1_->setCurrentIndex(0);
  chooseSection(combo1_->currentText());
}

void PropertiesView::fillCell(int row, int column) {
  const int s = sheet1(wind_);
  auto* item =
      new QTableWidgetItem(QString::fromStdString(wind_.shownText(s, row + 1, column + 1)));
  if (wind_.hasFormula(s, row + 1, column + 1)) {
    // Derived values: shown, never overwritten from here.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setForeground(QColor(0, 0, 160));
  }
  grid_->setItem(row, column, item);
}

void PropertiesView::reload() {
  loading_ = true;
  const int s = sheet1(wind_);
  const int rows = std::max(wind_.lastUsedRow(s), 1);
  const int cols = std::max(wind_.lastUsedCol(s), 2);
  grid_->clear();
  grid_->setRowCount(rows);
  grid_->setColumnCount(cols);
  QStringList headers;
  for (int c = 1; c <= cols; ++c) headers << QString::fromStdString(Book::columnLetters(c));
  grid_->setHorizontalHeaderLabels(headers);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) fillCell(r, c);
  grid_->setColumnWidth(0, 260);
  loading_ = false;
}

void PropertiesView::chooseSection(const QString& caption) {
  const int row = SectionRow(wind_, caption.toStdString());
  if (row <= 0 || row > grid_->rowCount()) return;  // a section the book lacks: nothing happens
  wind_.setSelection(sheet1(wind_), row, 1, row, 1);
  wind_.setTopLeftVisible(sheet1(wind_), row, 1);
  grid_->scrollToItem(grid_->item(row - 1, 0), QAbstractItemView::PositionAtTop);
  grid_->setCurrentCell(row - 1, 0);
}

void PropertiesView::moveTo(int row, int col) { grid_->setCurrentCell(row - 1, col - 1); }

void PropertiesView::closeList() {
  if (openList_) {
    grid_->removeCellWidget(openList_->property("row").toInt(), 1);
    openList_ = nullptr;
  }
  openListId_ = 0;
}

void PropertiesView::cellMoved(int row, int column) {
  closeList();
  if (row < 0 || column < 0) return;
  const int id = DropDownAtCell(wind_, row + 1, column + 1);
  workbook::DropDown* d = id ? wind_.dropDown(id) : nullptr;
  if (!d) return;
  // The list opens over column B of its cell.
  auto* list = new QComboBox;
  list->setObjectName(QString::fromStdString(d->name));
  list->setProperty("row", d->linkRow - 1);
  for (const auto& item : d->items) list->addItem(QString::fromStdString(item));
  list->setCurrentIndex(d->selection - 1);
  connect(list, &QComboBox::activated, this,
          [this, id](int index) { ChooseDropDownItem(wind_, state_, id, index + 1); });
  grid_->setCellWidget(d->linkRow - 1, 1, list);
  openList_ = list;
  openListId_ = id;
}

void PropertiesView::cellEdited(int row, int column) {
  if (loading_) return;
  QTableWidgetItem* item = grid_->item(row, column);
  if (!item) return;
  EditPropertiesCell(wind_, state_, row + 1, column + 1, item->text().toStdString());
  // Show what the book holds now (formatted, or the refused edit undone), and let the report
  // show the new values.
  loading_ = true;
  const int s = sheet1(wind_);
  for (int r = 0; r < grid_->rowCount(); ++r)
    for (int c = 0; c < grid_->columnCount(); ++c)
      if (wind_.hasFormula(s, r + 1, c + 1) || (r == row && c == column)) fillCell(r, c);
  loading_ = false;
  if (edited_) edited_();
}

void PropertiesView::showEvent(QShowEvent* event) {
  SyncDropDownsFromCells(wind_);
  reload();
  QDialog::showEvent(event);
  grid_->setFocus();
}

void PropertiesView::keyPressEvent(QKeyEvent* event) {
  // Esc, the arrows and Enter close an open list; Esc does not close the view.
  switch (event->key()) {
    case Qt::Key_Escape:
      closeList();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      closeList();
      break;
    default:
      break;
  }
  QDialog::keyPressEvent(event);
}

void PropertiesView::closeEvent(QCloseEvent* event) {
  event->ignore();
  CloseProjectProperties(wind_, state_);
  hide();
}

void PropertiesView::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (width() < 267) {  // at least 4000 twips
    resize(267, height());
    return;
  }
  combo1_->setGeometry(4, 4, 240, combo1_->sizeHint().height());
  const int top = combo1_->geometry().bottom() + 6;
  panel_->setGeometry(2, top, width() - 4, height() - top - 2);
  grid_->setGeometry(2, 2, panel_->width() - 4, panel_->height() - 4);
  const int b = grid_->width() - grid_->verticalHeader()->width() - grid_->columnWidth(0) -
                grid_->verticalScrollBar()->sizeHint().width() - 6;
  if (b > 0 && grid_->columnCount() >= 2) grid_->setColumnWidth(1, b);
}

void ShowProjectProperties(data::ProjectSession& state, QWidget* parent,
                           const std::function<void()>& edited) {
  Book* wind = state.windBook;
  if (!wind) return;
  static QPointer<PropertiesView> view;
  static Book* viewBook = nullptr;
  static data::ProjectSession* viewState = nullptr;
  if (!view || viewBook != wind || viewState != &state) {
    delete view;
    view = new PropertiesView(*wind, state, parent);
    viewBook = wind;
    viewState = &state;
  }
  view->onEdited(edited);
  view->exec();
}

}  // namespace tolvane::app
