#pragma once

#include "report/headings.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tolvane::workbook {
class Book;
}
namespace tolvane::data {
struct ProjectSession;
}
namespace tolvane::ui {
class MessageService;
}

namespace tolvane::app {

// The Page Headings dialog: company, project, location, subject, file number, engineer and
// date of every report page. OK stores them into the project data, marks the project modified
// in `state` and rebuilds the report; Cancel leaves both alone. An emptied box says so on
// `messages`.
class HeadingsDialog : public QDialog {
  Q_OBJECT
 public:
  HeadingsDialog(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages,
                 QWidget* parent = nullptr);

  QLineEdit* text1(int index) const { return text1_[index]; }
  QLineEdit* text2() const { return text2_; }
  report::HeadingsForm form() const;

  std::function<void()> onHelp;
  // Rebuilds the report after OK stored the headings (the current page is kept by it).
  std::function<void()> rebuildReport;

 public slots:
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  workbook::Book& wind_;
  data::ProjectSession& state_;
  ui::MessageService& messages_;
  QLineEdit* text1_[6] = {};
  QLineEdit* text2_ = nullptr;
  bool loading_ = false;
};

}  // namespace tolvane::app
