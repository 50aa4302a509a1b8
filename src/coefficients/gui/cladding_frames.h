#pragma once
// Frames shared by the components-and-cladding dialogs: the effective-wind-area columns and the
// parapet frame with its internal-pressure options.

#include <QGroupBox>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace tolvane::ui {
class OptionGroup;
class RuleLineEdit;
}  // namespace tolvane::ui

namespace tolvane::coefficients {

// A frame of effective wind areas: column heads "Zone" and "Area (sq ft)", then one row per box
// with its zone caption as the box's buddy label.
class AreaFrame : public QGroupBox {
  Q_OBJECT
 public:
  AreaFrame(const QString& title, QWidget* parent = nullptr);
  // Adds a row; the label's object name is `labelName` when given.
  ui::RuleLineEdit* addZone(const QString& caption, const QString& boxName,
                            const QString& labelName = {});
  QLabel* lastLabel() const { return lastLabel_; }

 private:
  QGridLayout* grid_;
  int rows_ = 1;
  QLabel* lastLabel_ = nullptr;
};

// The boxes the Fig. 6-11 and Fig. 6-17 dialogs open with: the wall areas of zones 4 and 5
// (Text1, Text2), the roof areas of zones 1 to 3 (Text3 to Text5) and the roof angle (Text6,
// 0 to 45 degrees, with its slider Slider1).
class CladdingAreaBoxes {
 public:
  // The frames "Wall Effective Wind Areas" and "Roof Effective Wind Areas" side by side in
  // `row`; the roof frame is returned for the zones a dialog adds of its own.
  AreaFrame* addAreaFrames(QHBoxLayout* row, QWidget* parent);
  // The frame `title` of the roof angle: the box, "0", the slider and "45".
  QGroupBox* angleFrame(const QString& title, QWidget* parent);

  // A state's wall4, wall5, zone1 to zone3 and angle, into the boxes and back.
  template <class State>
  void show(const State& s) const {
    setTexts({s.wall4, s.wall5, s.zone1, s.zone2, s.zone3, s.angle});
  }
  template <class State>
  void read(State& s) const {
    const std::array<std::string, 6> t = texts();
    s.wall4 = t[0], s.wall5 = t[1], s.zone1 = t[2], s.zone2 = t[3], s.zone3 = t[4];
    s.angle = t[5];
  }

 private:
  void setTexts(const std::array<std::string, 6>& texts) const;
  std::array<std::string, 6> texts() const;

  // wall 4, wall 5, zones 1 to 3, angle
  std::array<ui::RuleLineEdit*, 6> boxes_{};
};

// The parapet frame of the cladding dialogs: "Include design wind pressure for parapet", the
// elevation box and, for buildings above 60 ft, the height box, both enabled by the check box;
// under "Internal Pressure ( Fig. 6-5):" the options Open, Partially Enclosed, Enclosed.
class CladdingParapetFrame : public QGroupBox {
  Q_OBJECT
 public:
  CladdingParapetFrame(const QString& elevationName, const QString& heightName,
                       const QString& optionPrefix, QWidget* parent = nullptr);

  QCheckBox* check() const { return check_; }
  ui::RuleLineEdit* elevationBox() const { return elevation_; }
  ui::RuleLineEdit* heightBox() const { return height_; }  // null without one
  ui::OptionGroup* internalPressure() const { return options_; }

  void setChecked(bool on);

 private:
  QCheckBox* check_;
  ui::RuleLineEdit* elevation_;
  ui::RuleLineEdit* height_ = nullptr;
  ui::OptionGroup* options_;
};

}  // namespace tolvane::coefficients
