#pragma once
// frmGustCalc, the gust effect factor calculator: the user types an exposure, a wind speed, the
// structure's dimensions, natural frequency and damping, and the window shows G as computed by
// its own workbook "GustCalc", ten times a second. It reads and writes nothing of the project.
// "View..." shows the workbook itself, which can be copied and printed.

#include <QDialog>

#include <functional>
#include <memory>

#include "ui/messages.h"
#include "wind/gust_calc_book.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;

namespace tolvane::workbook::view {
class GridView;
}

namespace tolvane::wind {

class GustCalcDialog : public QDialog {
  Q_OBJECT
 public:
  // `messages` shows what keeps the calculator from printing.
  explicit GustCalcDialog(ui::MessageService& messages, QWidget* parent = nullptr);
  ~GustCalcDialog() override;

  workbook::Book& book() { return *book_; }
  QComboBox* exposureBox() const { return combo1_; }
  QLineEdit* windSpeedBox() const { return txWind_; }
  QLineEdit* heightBox() const { return txHeight_; }
  QLineEdit* widthBox() const { return txWidth_; }
  QLineEdit* depthBox() const { return txDepth_; }
  QLineEdit* frequencyBox() const { return txFreq_; }
  QLineEdit* dampingBox() const { return txBeta_; }
  QLabel* resultLabel() const { return lblGust_; }
  QTimer* timer() const { return timer1_; }
  workbook::view::GridView* workbookView() const { return grid_; }
  QTabBar* pageTabs() const { return pages_; }
  QPushButton* printButton() const { return cmdPrint_; }
  QPushButton* viewButton() const { return cmdView_; }
  QPushButton* closeButton() const { return cmdClose_; }
  // 0: the calculator is shown, 1: the workbook.
  int viewMark() const { return viewMark_; }

  // The calculation step: the boxes into "Page 1", G back into the label.
  void calculate();
  // "View...": the workbook instead of the calculator, the timer stopped.
  void showWorkbook();
  // "Return to Calculator" (and the close box in the workbook view).
  void returnToCalculator();
  // The workbook's context menu, built fresh for each right button press.
  QMenu* makeWorkbookMenu();

  // Prints the whole workbook (default: the print dialog, then every page). Tests replace it.
  std::function<void(workbook::Book&)> print;
  // Shows a context menu at a global position (default: QMenu::exec). Tests replace it.
  std::function<void(QMenu*, const QPoint&)> popupRunner;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void changeEvent(QEvent* event) override;

 private:
  void printBook();

  std::unique_ptr<workbook::Book> book_;
  QStackedWidget* stack_ = nullptr;
  QWidget* picture1_ = nullptr;
  QWidget* workbookPage_ = nullptr;
  workbook::view::GridView* grid_ = nullptr;
  QTabBar* pages_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QLineEdit* txWind_ = nullptr;
  QLineEdit* txHeight_ = nullptr;
  QLineEdit* txWidth_ = nullptr;
  QLineEdit* txDepth_ = nullptr;
  QLineEdit* txFreq_ = nullptr;
  QLineEdit* txBeta_ = nullptr;
  QLabel* lblGust_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
  QPushButton* cmdView_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QTimer* timer1_ = nullptr;
  int viewMark_ = 0;
  QSize calculatorSize_;
};

// Shows the calculator modally over parent; a new window each time (the Tools menu's command).
void ShowGustCalculator(QWidget* parent, ui::MessageService& messages);

}  // namespace tolvane::wind
