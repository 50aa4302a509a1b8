#pragma once
// The two sign dialogs: Figure620 " Force Coefficients for Solid Walls & Signs, Cf, Figure 6-20"
// and Figure621, open signs and lattice frameworks (Fig. 6-22).

#include "coefficients/gui/coefficient_dialog.h"
#include "coefficients/signs_model.h"

namespace tolvane::coefficients {

class Figure620Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Figure620Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure620State& s);
  Figure620State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* horizontal_;
  ui::RuleLineEdit* height_;
  ui::RuleLineEdit* vertical_;
  ui::RuleLineEdit* solidity_;
  ui::RuleLineEdit* corner_;
};

class OpenSignsDialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit OpenSignsDialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const OpenSignsState& s);
  OpenSignsState state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::OptionGroup* shape_;
  ui::RuleLineEdit* ratio_;
  ui::RuleLineEdit* diameter_;
  QLabel* diameterLabel_;
};

// Show the dialog modally over parent on the project data; true when it was closed with OK.
bool ShowFigure620(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);
bool ShowOpenSigns(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
