#pragma once
// The dialog "External Pressure Coefficients, GCp, Fig. 6-17" (window Fig617).

#include "coefficients/fig617_model.h"
#include "coefficients/gui/cladding_frames.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::coefficients {

class Fig617Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  explicit Fig617Dialog(workbook::Book& wind, wind::DesignHost& host, QWidget* parent = nullptr);

  void load() override;
  void setState(const Fig617State& s);
  Fig617State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  CladdingAreaBoxes areas_;
  QiFrame* qi_;
  CladdingParapetFrame* parapet_;
};

// Shows the dialog modally over parent on the project data; true when it was closed with OK.
bool ShowFig617(workbook::Book& wind, QWidget* parent, wind::DesignHost& host);

}  // namespace tolvane::coefficients
