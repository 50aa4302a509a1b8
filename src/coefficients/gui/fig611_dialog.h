#pragma once
// The dialog "External Pressure Coefficients, GCp, Fig. 6-11 Thru 6-15" (window Fig611).

#include "coefficients/fig611_model.h"
#include "coefficients/gui/cladding_frames.h"
#include "coefficients/gui/coefficient_dialog.h"

class QLabel;

namespace tolvane::coefficients {

class Fig611Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  // `figureCode` is the design-parameters dialog's figure code (3 to 6) the dialog opens on.
  Fig611Dialog(workbook::Book& wind, wind::DesignHost& host, int figureCode,
               QWidget* parent = nullptr);

  void load() override;
  void setState(const Fig611State& s);
  Fig611State state() const;
  // The figure code of the roof type chosen (valid after OK).
  int figureCode() const { return state().roofType + kFig611FirstFigure; }

 protected:
  std::string validate() override;
  void store() override;

 private:
  void chooseRoofType(int type);
  void syncPrimes(bool enabled);

  int figureCode_;
  ui::OptionGroup* roofType_;
  CladdingAreaBoxes areas_;
  ui::RuleLineEdit* zone2p_;
  ui::RuleLineEdit* zone3p_;
  QLabel* label2p_;
  QLabel* label3p_;
  CladdingParapetFrame* parapet_;
};

// Shows the dialog modally on the figure code `figure` (3 to 6); on OK the values are stored and
// `figure` takes the code of the roof type chosen. True when it was closed with OK.
bool ShowFig611(workbook::Book& wind, int& figure, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
