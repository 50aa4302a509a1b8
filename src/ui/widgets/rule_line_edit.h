#pragma once

#include <QLineEdit>

#include <string_view>

namespace tolvane::ui {

// A text box of a dialog. It carries the range rules checked on OK (">=0,<=45"), selects its whole
// text whenever it receives the focus, and as a numeric box reads the leading number of its text
// (a text that does not begin with a number counts 0). A numeric box is checked on OK even
// without rules: a text that is not a number is refused.
class RuleLineEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString rules READ rules WRITE setRules)
  Q_PROPERTY(bool numeric READ isNumeric WRITE setNumeric)
 public:
  explicit RuleLineEdit(QWidget* parent = nullptr);
  RuleLineEdit(const QString& rules, QWidget* parent);

  QString rules() const { return rules_; }
  void setRules(const QString& rules) { rules_ = rules; }
  bool isNumeric() const { return numeric_; }
  void setNumeric(bool numeric) { numeric_ = numeric; }

  double number() const;
  // Shows value by pattern ("0.00"); textChanged fires only when the text changes.
  void setNumber(double value, std::string_view pattern);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString rules_;
  bool numeric_ = true;
  bool selectOnRelease_ = false;
};

// Enables or disables a text box the way the dialogs show it: enabled on white; disabled on grey
// (C0C0C0) with its value still legible, in a dark grey that keeps a contrast of at least 4.5:1
// against the grey, as the platform's own disabled text boxes keep theirs readable. (The
// style's disabled text colour is meant for a light box and nearly vanishes on this grey.)
void showBoxEnabled(QLineEdit* box, bool enabled);

}  // namespace tolvane::ui
