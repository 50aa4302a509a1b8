#pragma once

#include "report/page_setup.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::app {

// The Page Setup dialog: header, footer, margins (inches), print options, scale and the
// printer's orientation of the report; File > Print Setup opens it too.
// It shows the page-setup block as the report's current sheet holds it; OK checks every
// number box, stores the block in the project's state (which marks the project modified) and
// applies it to every report sheet.
class PageSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // `messages` shows the boxes' refusals.
  PageSetupDialog(workbook::Book& report, data::ProjectSession& state, ui::MessageService& messages,
                  QWidget* parent = nullptr);

  report::PageSetupForm form() const;
  void setForm(const report::PageSetupForm& form);
  QLineEdit* box(int text) const;  // Text1..Text9
  std::function<void()> onHelp;
  std::function<void()> onApplied;  // after OK stored and applied (redraw the page)

 public slots:
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  workbook::Book& report_;
  data::ProjectSession& state_;
  ui::MessageService& messages_;
  QLineEdit* text_[9] = {};
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscapeButton_ = nullptr;
  QCheckBox* check1_[4] = {};
  QCheckBox* check2_ = nullptr;
};

}  // namespace tolvane::app
