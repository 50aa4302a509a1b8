/*
 * Declares the arched-roof cladding dialog, whose load, validate and store go through the
 * Figure68Comp functions of the curved-cladding models, and ShowFigure68Comp, which runs it
 * modally over parent and returns run()'s result.
 */
#pragma once
// The dialog "Figure 6-8 Components and Cladding" (window Figure68comp): arched roofs.

#include "coefficients/cladding_curved_models.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Figure68CompDialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Figure68CompDialog(workbook::Book& wind, wind::DesignHost& host,
                              QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure68CompState& s);
  Figure68CompState state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  // Option index 0 is the roof on an elevated structure; 1 is the roof springing from ground
  // level.
  ui::OptionGroup* condition_;
  ui::RuleLineEdit* ratio_;
  ui::RuleLineEdit* zone1_;
  ui::RuleLineEdit* zone2_;
  ui::RuleLineEdit* zone3_;
  ui::RuleLineEdit* angle_;
  QiFrame* qi_;
};

bool ShowFigure68Comp(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
