#pragma once
// The free-roof dialogs: Figure618 "Net Pressure Coefficients for Free Roofs..., Cn, Figures
// 6-18A-D" (MWFRS) and Fig619 "Net Pressure Coefficients for Free Roofs..., Cn, Figures 6-19A-C"
// (components and cladding).

#include "coefficients/free_roof_models.h"
#include "coefficients/gui/coefficient_dialog.h"

namespace tolvane::ui {
class OptionGroup;
}

namespace tolvane::coefficients {

class Figure618Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  // `height` and `width`: the structure as the design dialog has it typed, for the Note 5 check.
  Figure618Dialog(workbook::Book& wind, wind::DesignHost& host, float height, float width,
                  QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure618State& s);
  Figure618State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  float height_, width_;
  ui::RuleLineEdit* angle_;
  ui::OptionGroup* roofType_;
  QCheckBox* note5_;
};

class Figure619Dialog : public CoefficientDialog {
  Q_OBJECT
 public:
  // `a`: the zone width for the dimensions as the design dialog has them typed.
  Figure619Dialog(workbook::Book& wind, wind::DesignHost& host, float a, QWidget* parent = nullptr);

  void load() override;
  void setState(const Figure619State& s);
  Figure619State state() const;

 protected:
  std::string validate() override;
  void store() override;

 private:
  float a_;
  ui::RuleLineEdit* angle_;
  ui::RuleLineEdit* dimensionA_;
  ui::RuleLineEdit* zones_[3];
  ui::OptionGroup* roofType_;
};

// Show the dialogs modally over parent on the project data; true when closed with OK.
bool ShowFigure618(workbook::Book& wind, float height, float width, QWidget* parent,
                   wind::DesignHost& host);
bool ShowFigure619(workbook::Book& wind, double width, double depth, float height, QWidget* parent,
                   wind::DesignHost& host);

}  // namespace tolvane::coefficients
