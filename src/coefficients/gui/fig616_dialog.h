#pragma once
// The dialog "Domed Roofs, Figure 6-16" (window Fig616): f, hD and D of a domed roof, checked
// against the figure's range.

#include "coefficients/cladding_curved_models.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Fig616Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Fig616Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Fig616State& s);
  Fig616State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* f_;
  ui::RuleLineEdit* hD_;
  ui::RuleLineEdit* D_;
};

bool ShowFig616(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
