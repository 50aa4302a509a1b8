#include "ui/widgets/rule_line_edit.h"

#include <QFocusEvent>

#include "ui/widgets/box_number_text.h"

namespace tolvane::ui {

RuleLineEdit::RuleLineEdit(QWidget* parent) : QLineEdit(parent) {}

RuleLineEdit::RuleLineEdit(const QString& rules, QWidget* parent)
    : QLineEdit(parent), rules_(rules) {}

double RuleLineEdit::number() const { return leadingNumber(text()); }

void RuleLineEdit::setNumber(double value, std::string_view pattern) {
  const QString shown = format(value, pattern);
  if (shown != text()) setText(shown);
}

void RuleLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // The press that gave the focus would place the cursor; select again on its release unless
  // the user dragged a selection of their own.
  selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void RuleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_ && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

}  // namespace tolvane::ui
