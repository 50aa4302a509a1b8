#include "ui/widgets/rule_line_edit.h"

#include <QFocusEvent>
#include <QPalette>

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

void showBoxEnabled(QLineEdit* box, bool enabled) {
  box->setEnabled(enabled);
  QPalette p = box->palette();
  p.setColor(QPalette::Active, QPalette::Base, Qt::white);
  p.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
  box->setPalette(p);
}

}  // namespace tolvane::ui
