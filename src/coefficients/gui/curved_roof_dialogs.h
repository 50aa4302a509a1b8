#pragma once
// The MWFRS dialogs of curved roofs: Figure68 " External Pressure Coefficients for Arched Roofs,
// Cp, Figure 6-8" and Figure67 "External Pressure Coefficients, Cp, Figure 6-7" (domes).

#include "coefficients/curved_roof_models.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Figure68Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Figure68Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure68State& s);
  Figure68State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::OptionGroup* condition_;
  ui::RuleLineEdit* ratio_;
  ui::RuleLineEdit* lb_;
  ui::RuleLineEdit* hl_;
  ui::RuleLineEdit* area_;
  QiFrame* qi_;
};

class Figure67Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Figure67Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure67State& s);
  Figure67State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* f_;
  ui::RuleLineEdit* hD_;
  ui::RuleLineEdit* d_;
  QiFrame* qi_;
};

// Show the dialog modally over parent on the project data; true when it was closed with OK.
bool ShowFigure68(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);
bool ShowFigure67(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
