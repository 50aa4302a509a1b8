#pragma once
// The small windows of the report's units, the minimum design pressure and the topography
// pictures.

#include <QDialog>

#include <functional>

#include "wind/units_form.h"

class QCheckBox;
class QPushButton;
class QSvgWidget;

namespace tolvane::data {
struct ProjectSession;
}
namespace tolvane::ui {
class OptionGroup;
}

namespace tolvane::wind {

// What an accepted units or minimum-pressure dialog does after storing: rebuild the report,
// keeping the page and the place in it that were shown.
struct ReportRebuild {
  std::function<void()> rebuildKeepingPlace;
};

// `Units`: the units of pressure, force and moment of the report. OK stores the three codes,
// rebuilds the report and marks the project modified; Cancel, Escape and the close box store
// nothing.
class UnitsDialog : public QDialog {
  Q_OBJECT
 public:
  UnitsDialog(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages,
              ReportRebuild rebuild, QWidget* parent = nullptr);

  ui::OptionGroup* pressure() const { return option1_; }
  ui::OptionGroup* force() const { return option2_; }
  ui::OptionGroup* moment() const { return option3_; }
  QPushButton* okButton() const { return command1_; }
  QPushButton* cancelButton() const { return command2_; }
  QPushButton* helpButton() const { return command3_; }
  UnitsChoice chosen() const;

 public slots:
  void accept() override;

 private:
  workbook::Book& wind_;
  data::ProjectSession& state_;
  ui::MessageService& messages_;
  ReportRebuild rebuild_;
  ui::OptionGroup* option1_ = nullptr;
  ui::OptionGroup* option2_ = nullptr;
  ui::OptionGroup* option3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
};

// `frmMinPressure`: switches the 10 psf minimum design pressure. OK stores the switch,
// rebuilds the report and marks the project modified; Cancel stores nothing.
class MinPressureDialog : public QDialog {
  Q_OBJECT
 public:
  MinPressureDialog(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages,
                    ReportRebuild rebuild, QWidget* parent = nullptr);

  QCheckBox* checkBox() const { return check_; }
  QPushButton* okButton() const { return command1_; }
  QPushButton* cancelButton() const { return command2_; }

 public slots:
  void accept() override;

 private:
  workbook::Book& wind_;
  data::ProjectSession& state_;
  ui::MessageService& messages_;
  ReportRebuild rebuild_;
  QCheckBox* check_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

// `Topography` ("View Topography"): the sketch of a ridge or hill (`Image1`) or of an
// escarpment (`Image2`), one at a time. Closed by its close box.
class TopographyWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TopographyWindow(QWidget* parent = nullptr);

  // Makes the picture of hill type 0..3 the visible one; false, showing none, for any other
  // type (4: no feature).
  bool showHillType(int hillType);
  QSvgWidget* image1() const { return image1_; }
  QSvgWidget* image2() const { return image2_; }

 private:
  QSvgWidget* image1_ = nullptr;
  QSvgWidget* image2_ = nullptr;
};

// The modal openers the menus and the design-parameters dialog use.
// `messages` shows the help's and the project data's failures.
void ShowUnits(workbook::Book& wind, data::ProjectSession& state, ui::MessageService& messages,
               ReportRebuild rebuild, QWidget* parent);
void ShowMinPressure(workbook::Book& wind, data::ProjectSession& state,
                     ui::MessageService& messages, ReportRebuild rebuild, QWidget* parent);
// Hill type 4 (no feature) or any code outside 0..3 shows nothing.
void ShowTopography(QWidget* parent, int hillType);

}  // namespace tolvane::wind
