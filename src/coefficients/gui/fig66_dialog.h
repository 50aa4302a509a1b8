#pragma once
// The Fig. 6-6 dialog "External Pressure Coefficients, Cp, Fig.6-6".

#include "coefficients/fig66_model.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Fig66Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Fig66Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Fig66State& s);
  Fig66State state() const;

  // "Wall Geometry...": the geometry dialog on its wall-geometry tab, over this one; the fields
  // here keep what was typed.
  void showWallGeometry();

 protected:
  std::string validate() override;
  void store() override;

 private:
  ui::RuleLineEdit* lb_;
  ui::RuleLineEdit* windward_;
  ui::RuleLineEdit* leeward_;
  ui::RuleLineEdit* hl_;
  ui::RuleLineEdit* area_;
  QiFrame* qi_;
  ParapetFrame* parapet_;
};

// Shows the dialog modally over parent on the project data; true when it was closed with OK.
// `host`: the project that opened it, for the geometry dialog (null: not available).
bool ShowFig66(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
