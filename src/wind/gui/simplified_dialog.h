#pragma once
// The simplified-procedure dialog frmSimplified and its effective-wind-area dialog WindAreasFrm,
// over the form models SimplifiedForm and WindAreasForm. The dialogs build the widgets, forward
// the user's actions to the models and show the models' state.

#include <QDialog>

#include <array>
#include <functional>

#include "wind/simplified_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tolvane::ui {
class OptionGroup;
class RuleLineEdit;
}  // namespace tolvane::ui

namespace tolvane::wind {

class WindAreasDialog : public QDialog {
  Q_OBJECT
 public:
  // The areas of the project `host` stands for: its state, its messages.
  WindAreasDialog(workbook::Book& wind, DesignHost& host, QWidget* parent = nullptr);

  WindAreasForm& form() { return form_; }
  ui::RuleLineEdit* box(int zone) const { return boxes_[static_cast<std::size_t>(zone - 1)]; }
  // Loads the stored areas into the boxes.
  void load();

 private:
  void okClicked();

  WindAreasForm form_;
  std::array<ui::RuleLineEdit*, 5> boxes_{};
};

class SimplifiedDialog : public QDialog {
  Q_OBJECT
 public:
  // The dialog of the project `host` stands for: the form reports to it and works on its state.
  SimplifiedDialog(workbook::Book& wind, DesignHost& host, QWidget* parent = nullptr);
  ~SimplifiedDialog() override;

  SimplifiedForm& form() { return form_; }
  // Loads the project data and shows the dialog modally; answers how the showing ended.
  Outcome showModal();
  // The loading part of showModal, without the modal loop (tests show the dialog themselves).
  void load();

  ui::RuleLineEdit* box(SimplifiedBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
  QSlider* slider() const { return slider_; }
  void syncFromForm();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape: Cancel

 private:
  ui::RuleLineEdit* makeBox(SimplifiedBox b, QWidget* parent);
  void act(const std::function<void()>& action);
  void okClicked();
  void cancelClicked();
  void focusRequested();

  SimplifiedForm form_;
  bool syncing_ = false;
  std::array<ui::RuleLineEdit*, 3> boxes_{};
  ui::OptionGroup* system_ = nullptr;
  ui::OptionGroup* option3_ = nullptr;
  ui::OptionGroup* option4_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QSlider* slider_ = nullptr;
  QLabel* sfText_ = nullptr;
  QPushButton* areaButton_ = nullptr;
};

// The one simplified-procedure dialog of the program: created at the first opening over parent
// and kept, hidden, until the program ends. Loads the project data, shows it modally and
// answers how the showing ended. `host` is the project that opens it for this showing (report
// rebuilt, status refreshed); the form holds it only while shown.
Outcome ShowSimplified(workbook::Book& wind, QWidget* parent, DesignHost& host);
// The kept dialog, or null before the first opening.
SimplifiedDialog* frmSimplified();

}  // namespace tolvane::wind
