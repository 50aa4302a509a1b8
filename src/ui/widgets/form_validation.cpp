#include "ui/widgets/form_validation.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include "data/validation.h"
#include "ui/messages.h"
#include "ui/widgets/rule_line_edit.h"

namespace tolvane::ui {

namespace {

void bringForward(QWidget* box) {
  QWidget* child = box;
  for (QWidget* p = box->parentWidget(); p; child = p, p = p->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(p);
    if (!stack) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
      tabs->setCurrentWidget(child);
    else
      stack->setCurrentWidget(child);
  }
}

// The window's boxes in tab order, the order the user meets them.
QList<RuleLineEdit*> boxesInTabOrder(QWidget* window) {
  QList<RuleLineEdit*> boxes;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    auto* box = qobject_cast<RuleLineEdit*>(w);
    if (box && window->isAncestorOf(box) && !boxes.contains(box)) boxes << box;
  }
  for (RuleLineEdit* box : window->findChildren<RuleLineEdit*>()) {
    if (!boxes.contains(box)) boxes << box;
  }
  return boxes;
}

}  // namespace

bool ValidateFormInputs(QWidget* window, MessageService& messages) {
  if (!window) return true;
  for (RuleLineEdit* box : boxesInTabOrder(window)) {
    if (!box->isEnabled() || (box->rules().isEmpty() && !box->isNumeric())) continue;
    if (!data::CheckValueAgainstRules(box->rules().toStdString(), box->text().toStdString(),
                                      messages, BoxCaption(box))) {
      bringForward(box);
      box->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  return true;
}

std::string BoxCaption(const QWidget* box) {
  if (!box) return {};
  const QVariant named = box->property("fieldName");
  if (named.isValid() && !named.toString().isEmpty())
    return data::FieldName(named.toString().toStdString());
  for (const QLabel* label : box->window()->findChildren<QLabel*>())
    if (label->buddy() == box) return data::FieldName(label->text().toStdString());
  return {};
}

}  // namespace tolvane::ui
