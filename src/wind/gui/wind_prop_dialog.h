#pragma once
// The design-parameters dialog frmWindProp: seven tabs over the form model WindPropForm. The
// dialog only builds the widgets, forwards the user's actions to the model and shows the
// model's state; loading happens when it is shown, storing on an accepted OK.

#include <QDialog>

#include <array>
#include <functional>
#include <map>

#include "wind/wind_prop_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tolvane::ui {
class OptionGroup;
class RuleLineEdit;
}  // namespace tolvane::ui

namespace tolvane::wind {

class WindPropDialog : public QDialog {
  Q_OBJECT
 public:
  // The dialog of the project `host` stands for: the form reports to it and works on its state.
  WindPropDialog(workbook::Book& wind, DesignHost& host, QWidget* parent = nullptr);
  ~WindPropDialog() override;

  WindPropForm& form() { return form_; }

  // Loads the project data, shows the dialog modally on tab (0..6) and answers how the
  // showing ended.
  Outcome showOn(int tab);
  // The simplified procedure's topography hand-off: the Topography tab alone, with the tab
  // strip disabled; stores without rebuilding the report.
  Outcome showHandOff();
  // The loading part of showOn, without the modal loop (tests show the dialog themselves).
  void load(int tab);

  // The widget of a text box, by its control.
  ui::RuleLineEdit* box(Box b) const { return boxes_[static_cast<std::size_t>(b)]; }
  // Shows the model's state in the widgets.
  void syncFromForm();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape: Cancel
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildDesignEquationTab();
  QWidget* buildWindDataTab();
  QWidget* buildBuildingTab();
  QWidget* buildGustTab();
  QWidget* buildTopographyTab();
  QWidget* buildForceCoefficientsTab();
  QWidget* buildInternalPressureTab();
  ui::RuleLineEdit* makeBox(Box b, QWidget* parent);
  ui::OptionGroup* makeOptions(const char* name, QWidget* parent,
                               const std::vector<QString>& captions, int firstCode,
                               void (WindPropForm::*select)(int));
  // Runs a model action, then shows the state.
  void act(const std::function<void()>& action);
  void okClicked();
  void cancelClicked();

  WindPropForm form_;
  bool syncing_ = false;

  QTabWidget* tabs_ = nullptr;
  std::array<ui::RuleLineEdit*, kBoxCount> boxes_{};
  std::map<Box, QLabel*> boxLabels_;
  ui::OptionGroup* systemOptions_ = nullptr;
  ui::OptionGroup* structureOptions_ = nullptr;
  ui::OptionGroup* categoryOptions_ = nullptr;
  ui::OptionGroup* exposureOptions_ = nullptr;
  ui::OptionGroup* gustOptions_ = nullptr;
  ui::OptionGroup* hillOptions_ = nullptr;
  ui::OptionGroup* enclosureOptions_ = nullptr;
  ui::OptionGroup* riOptions_ = nullptr;
  QLabel* equation_ = nullptr;
  QLabel* figureLabel_ = nullptr;
  QListWidget* figureList_ = nullptr;
  QListWidget* tableList_ = nullptr;
  QLabel* tableListCaption_ = nullptr;
  QLabel* figureListCaption_ = nullptr;
  QLabel* figureItem_ = nullptr;
  QLabel* tableItem_ = nullptr;
  QPushButton* tableProperties_ = nullptr;
  QPushButton* figureProperties_ = nullptr;
  QCheckBox* hurricane_ = nullptr;
  QCheckBox* kd_ = nullptr;
  QLabel* airDensity_ = nullptr;
  QLabel* velocityConstant_ = nullptr;
  QGroupBox* dynamicProperties_ = nullptr;
  QPushButton* viewTopography_ = nullptr;
  QGroupBox* hillDimensions_ = nullptr;
  std::vector<QLabel*> riLabels_;
};

// The one design-parameters dialog of the program: created at the first opening over parent
// and kept, hidden, until the program ends. Opens it on tab (the main window's commands) and
// answers how the showing ended. `host` is the project that opens it for this showing: the form
// reports its outcome there (report rebuilt, status refreshed) and holds it only while shown.
Outcome ShowDesignParameters(workbook::Book& wind, int tab, QWidget* parent, DesignHost& host);
// The topography hand-off of the simplified procedure (tab 4, tab strip disabled, the tag set).
Outcome ShowTopographyHandOff(workbook::Book& wind, QWidget* parent, DesignHost& host);
// The kept dialog, or null before the first opening.
WindPropDialog* frmWindProp();

}  // namespace tolvane::wind
