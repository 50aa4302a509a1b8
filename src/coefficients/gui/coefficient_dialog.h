#pragma once
// The frame every coefficient dialog is built on: a modal QDialog over the project data with
// OK, Cancel and Help, and the widgets the dialogs share (angle box with its slider, the qi pair,
// the parapet box, the per-interval grid's edit menu).
//
// A dialog loads its fields when it is run and stores them only on an accepted OK, after its
// checks pass. Cancel, Escape and the close box store nothing. Nothing is loaded or stored on
// window activation: message boxes and other programs take the activation too.

#include <QDialog>
#include <QGroupBox>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

#include "coefficients/form_model.h"
#include "wind/design_host.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tolvane::workbook {
class Book;
namespace view {
class GridView;
}
}  // namespace tolvane::workbook

namespace tolvane::ui {
class OptionGroup;
class RuleLineEdit;
}  // namespace tolvane::ui

namespace tolvane::coefficients {

class CoefficientDialog : public QDialog {
  Q_OBJECT
 public:
  // A dialog of the project `host` stands for, on its project data `wind`.
  CoefficientDialog(workbook::Book& wind, wind::DesignHost& host, const QString& name,
                    const QString& caption, QWidget* parent = nullptr);

  // Loads the fields and runs the dialog modally. True when it was closed with OK, its values
  // then stored.
  bool run();

  // Fills every field from the project data (run does this first).
  virtual void load() = 0;

  workbook::Book& wind() const { return wind_; }
  // The project that opened the dialog (its state and services), for the windows it opens
  // itself (the geometry dialog).
  wind::DesignHost& host() const { return host_; }
  // The host's messages: the dialog's own and those of the project data it reads and writes.
  ui::MessageService& messages() const { return host_.services().messages(); }

 public slots:
  // OK: the checks first; the first failing box shows its message and gets the focus, and the
  // dialog stays open. When all pass the values are stored and the dialog closes accepted.
  void accept() override;
  // Cancel, Escape and the close box: nothing is stored.
  void reject() override;
  void help();

 protected:
  // The caption ("External Pressure Coefficient, GCpf, Fig. 6-10") is never cut short: a dialog
  // narrower than its caption is widened to it.
  void showEvent(QShowEvent* event) override;
  // The control name of the first box that fails its check (its message shown); empty when
  // every check passes.
  virtual std::string validate() = 0;
  virtual void store() = 0;

  // The OK, Cancel and Help row (Command1, Command2, Command3).
  QWidget* buttonRow();

 private:
  workbook::Book& wind_;
  wind::DesignHost& host_;
};

// A text box of a coefficient dialog: numeric, with its rule string, selecting its whole text on
// focus.
ui::RuleLineEdit* NumberBox(const QString& name, const QString& rules, QWidget* parent);

// A roof-angle slider (0 to `maximum`) bound to its box: the user moving it writes "0.00" into
// the box, a typed value moves it to its integer part, a negative one leaves it.
QSlider* AngleSlider(const QString& name, ui::RuleLineEdit* box, int maximum, QWidget* parent);

// The qi pair in its frame "Velocity Pressure, qi": "Use qi = qh (conservative)",
// "Use qi = qz where z (ft) =" and the z box, enabled only with qz chosen and only for a
// partially enclosed building.
class QiFrame : public QGroupBox {
  Q_OBJECT
 public:
  struct Names {
    QString qh, qz, z;
  };
  QiFrame(const Names& names, QWidget* parent = nullptr);

  void setState(const QiState& qi);
  QiState state() const;

  QRadioButton* qhOption() const { return qh_; }
  QRadioButton* qzOption() const { return qz_; }
  ui::RuleLineEdit* zBox() const { return z_; }

 private:
  void sync();

  QRadioButton* qh_;
  QRadioButton* qz_;
  ui::RuleLineEdit* z_;
  ui::OptionGroup* options_;
  bool available_ = true;
};

// The parapet frame: the check box (Check1) enables the elevation box (Text7).
class ParapetFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit ParapetFrame(const QString& checkCaption, QWidget* parent = nullptr);

  void setState(const ParapetState& p);
  ParapetState state() const;

  QCheckBox* check() const { return check_; }
  ui::RuleLineEdit* elevationBox() const { return elevation_; }

 private:
  QCheckBox* check_;
  ui::RuleLineEdit* elevation_;
};

// Captions of a per-interval grid's popup menu, in the order cut, copy, paste, clear, copy down.
struct GridMenuCaptions {
  QString cut, copy, paste, clear, copyDown;
  // Object names of the menu and of its five items, in the order above.
  std::array<const char*, 6> names{"mnuEdit",  "mnuCut",   "mnuCopy",
                                   "mnuPaste", "mnuClear", "mnuCopyDown"};
};
// The chimney and tank grid's captions, and those of the trussed-tower and special-case grids.
GridMenuCaptions ChimneysMenuCaptions();
GridMenuCaptions GridMenuCaptionsStandard();

// The grid's Edit popup menu: each item runs its command on the grid's selection (see
// RunGridCommand; with firstValueCol > 1 the interval columns are never edited) and redraws.
// A failed command is shown on `messages`.
QMenu* GridEditMenu(workbook::view::GridView* grid, const GridMenuCaptions& captions,
                    int firstValueCol, ui::MessageService& messages, QWidget* parent);
// Opens that menu at a right-button press on the grid, with the messages `messages` gives then
// (the dialog's host's).
void AttachGridEditMenu(workbook::view::GridView* grid, const GridMenuCaptions& captions,
                        int firstValueCol, std::function<ui::MessageService&()> messages);

}  // namespace tolvane::coefficients
