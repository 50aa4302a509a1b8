#pragma once
// The Fig. 6-10 dialog "External Pressure Coefficient, GCpf, Fig. 6-10".

#include "coefficients/fig610_model.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Fig610Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Fig610Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Fig610State& s);
  Fig610State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* angle_;
  ParapetFrame* parapet_;
};

// Shows the dialog modally over parent on the project data; true when it was closed with OK.
bool ShowFig610(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
