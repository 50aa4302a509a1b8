#include "wind/gui/gust_calc_dialog.h"

#include "ui/messages.h"
#include "ui/widgets/box_number_text.h"
#include "ui/widgets/dialog_helpers.h"
#include "workbook/view/grid_view.h"
#include "workbook/view/print_book.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::wind {

namespace {

QLineEdit* numberBox(const char* name, const char* initial, QWidget* parent) {
  auto* box = new QLineEdit(initial, parent);
  box->setObjectName(name);
  box->setMaximumWidth(90);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

GustCalcDialog::GustCalcDialog(ui::MessageService& messages, QWidget* parent)
    : QDialog(parent), book_(BuildGustCalcBook()) {
  setObjectName("frmGustCalc");
  setWindowTitle("Gust Factor Calculator");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  stack_ = new QStackedWidget(this);
  outer->addWidget(stack_);

  picture1_ = new QWidget(stack_);
  picture1_->setObjectName("Picture1");
  auto* layout = new QGridLayout(picture1_);
  layout->setContentsMargins(5, 6, 5, 5);

  auto* exposureFrame = new QGroupBox("Wind Exposure", picture1_);
  auto* el = new QHBoxLayout(exposureFrame);
  combo1_ = new QComboBox(exposureFrame);
  combo1_->setObjectName("Combo1");
  combo1_->addItems({" A", " B", " C", " D"});
  auto* category = new QLabel("Category : ", exposureFrame);
  category->setBuddy(combo1_);
  el->addWidget(category);
  el->addWidget(combo1_);
  el->addStretch(1);

  auto* dynamicFrame = new QGroupBox("Dynamic Properties", picture1_);
  auto* dl = new QFormLayout(dynamicFrame);
  txWind_ = numberBox("txWind", "90.00", dynamicFrame);
  txFreq_ = numberBox("txFreq", "1.00", dynamicFrame);
  txBeta_ = numberBox("txBeta", " 1.00 ", dynamicFrame);
  dl->addRow(ui::BuddyLabel("&Wind Speed (mph) :", txWind_, dynamicFrame), txWind_);
  dl->addRow(ui::BuddyLabel("&Natural &Frequency (Hz) :", txFreq_, dynamicFrame), txFreq_);
  dl->addRow(ui::BuddyLabel("Damping &Ratio (%) :", txBeta_, dynamicFrame), txBeta_);

  auto* dimensionFrame = new QGroupBox("Dimensions (ft)", picture1_);
  auto* ml = new QFormLayout(dimensionFrame);
  txHeight_ = numberBox("txHeight", " 1.00", dimensionFrame);
  txWidth_ = numberBox("txWidth", " 1.00", dimensionFrame);
  txDepth_ = numberBox("txDepth", "  1.00", dimensionFrame);
  ml->addRow(ui::BuddyLabel("&Height :", txHeight_, dimensionFrame), txHeight_);
  ml->addRow(ui::BuddyLabel("W&idth  : ", txWidth_, dimensionFrame), txWidth_);
  ml->addRow(ui::BuddyLabel("D&epth  :", txDepth_, dimensionFrame), txDepth_);

  auto* resultFrame = new QGroupBox("Calculated Gust Factor", picture1_);
  auto* rl = new QHBoxLayout(resultFrame);
  lblGust_ = new QLabel(" Gust Factor = ", resultFrame);
  lblGust_->setObjectName("lblGust");
  QFont big = lblGust_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  lblGust_->setFont(big);
  rl->addWidget(lblGust_);

  auto* buttons = new QHBoxLayout;
  cmdPrint_ = new QPushButton("Print", picture1_);
  cmdPrint_->setObjectName("cmdPrint");
  cmdView_ = new QPushButton("View...", picture1_);
  cmdView_->setObjectName("cmdView");
  cmdClose_ = new QPushButton("Close", picture1_);
  cmdClose_->setObjectName("cmdClose");
  for (QPushButton* b : {cmdPrint_, cmdView_, cmdClose_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }

  layout->addWidget(exposureFrame, 0, 0);
  layout->addWidget(dimensionFrame, 1, 0);
  layout->addWidget(dynamicFrame, 0, 1, 2, 1);
  layout->addWidget(resultFrame, 2, 0, 1, 2);
  layout->addLayout(buttons, 3, 0, 1, 2);
  stack_->addWidget(picture1_);

  // The workbook view: the grid of the current page and a tab per page.
  workbookPage_ = new QWidget(stack_);
  auto* wl = new QVBoxLayout(workbookPage_);
  wl->setContentsMargins(0, 0, 0, 0);
  wl->setSpacing(0);
  grid_ = new workbook::view::GridView(workbookPage_);
  grid_->setObjectName("GustCalc");
  grid_->setBook(book_.get());
  wl->addWidget(grid_, 1);
  pages_ = new QTabBar(workbookPage_);
  pages_->setObjectName("GustCalcPages");
  pages_->setShape(QTabBar::RoundedSouth);
  pages_->setExpanding(false);
  pages_->setDrawBase(false);
  for (int s = 1; s <= book_->sheetCount(); ++s)
    pages_->addTab(QString::fromStdString(book_->sheetName(s)));
  wl->addWidget(pages_);
  connect(pages_, &QTabBar::currentChanged, this, [this](int index) {
    if (index < 0) return;
    book_->setCurrentSheet(index + 1);
    grid_->refresh();
  });
  stack_->addWidget(workbookPage_);
  connect(grid_, &workbook::view::GridView::mouseButton, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& at) {
            if (button != Qt::RightButton || (modifiers & Qt::ShiftModifier)) return;
            QMenu* menu = makeWorkbookMenu();
            if (popupRunner)
              popupRunner(menu, at);
            else
              menu->exec(at);
            menu->deleteLater();
          });

  connect(cmdPrint_, &QPushButton::clicked, this, &GustCalcDialog::printBook);
  connect(cmdView_, &QPushButton::clicked, this, &GustCalcDialog::showWorkbook);
  connect(cmdClose_, &QPushButton::clicked, this, &GustCalcDialog::close);

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(100);
  connect(timer1_, &QTimer::timeout, this, &GustCalcDialog::calculate);

  print = [this, &messages](workbook::Book& book) {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
      workbook::view::printBook(printer, book);
    } catch (const workbook::view::PrintError& e) {
      messages.show(e.what(), "Error", ui::Icon::Critical, ui::Buttons::Ok);
    }
  };

  combo1_->setCurrentIndex(0);
  calculate();
  adjustSize();
  calculatorSize_ = size();
  setFixedSize(calculatorSize_);
  timer1_->start();
}

GustCalcDialog::~GustCalcDialog() = default;

void GustCalcDialog::calculate() {
  GustInputs in;
  in.exposure = combo1_->currentText().trimmed().toStdString();
  in.windSpeed = ui::leadingNumber(txWind_->text());
  in.height = ui::leadingNumber(txHeight_->text());
  in.width = ui::leadingNumber(txWidth_->text());
  in.depth = ui::leadingNumber(txDepth_->text());
  in.frequency = ui::leadingNumber(txFreq_->text());
  in.damping = ui::leadingNumber(txBeta_->text()) / 100.0;
  WriteGustInputs(*book_, in);
  lblGust_->setText(QString::fromStdString(" G = " + GustResultText(*book_)));
}

void GustCalcDialog::showWorkbook() {
  // The workbook shows what the boxes hold now, not the state of the last tick.
  calculate();
  timer1_->stop();
  viewMark_ = 1;
  setMinimumSize(200, 150);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  stack_->setCurrentWidget(workbookPage_);
  grid_->refresh();
  resize(std::max(width(), 760), std::max(height(), 520));
}

void GustCalcDialog::returnToCalculator() {
  stack_->setCurrentWidget(picture1_);
  viewMark_ = 0;
  setWindowState(Qt::WindowNoState);
  setFixedSize(calculatorSize_);
  timer1_->start();
}

QMenu* GustCalcDialog::makeWorkbookMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName("mnuGustPopup");
  QAction* copy = menu->addAction("&Copy", this, [this] { grid_->copySelection(); });
  copy->setObjectName("mnuCopy");
  QAction* all = menu->addAction("Select &All", this, [this] {
    grid_->select(1, 1, 70, 12);  // A1:L70
  });
  all->setObjectName("mnuSelectAll");
  menu->addSeparator();
  QAction* printItem = menu->addAction("&Print...", this, &GustCalcDialog::printBook);
  printItem->setObjectName("mnuPrint");
  menu->addSeparator();
  QAction* back =
      menu->addAction("Return to Calculator", this, &GustCalcDialog::returnToCalculator);
  back->setObjectName("mnuReturn");
  return menu;
}

void GustCalcDialog::printBook() {
  if (print) print(*book_);
}

void GustCalcDialog::closeEvent(QCloseEvent* event) {
  if (viewMark_ == 1) {
    event->ignore();
    returnToCalculator();
    return;
  }
  timer1_->stop();
  QDialog::closeEvent(event);
}

void GustCalcDialog::reject() {
  // Escape acts as the close box.
  if (viewMark_ == 1) {
    returnToCalculator();
    return;
  }
  timer1_->stop();
  QDialog::reject();
}

void GustCalcDialog::changeEvent(QEvent* event) {
  // The calculator view keeps its size: no maximising or minimising away from it.
  if (event->type() == QEvent::WindowStateChange && viewMark_ == 0 &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowNoState); });
  QDialog::changeEvent(event);
}

void ShowGustCalculator(QWidget* parent, ui::MessageService& messages) {
  GustCalcDialog dialog(messages, parent);
  dialog.exec();
}

}  // namespace tolvane::wind
