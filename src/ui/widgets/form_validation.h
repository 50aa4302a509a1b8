#pragma once

#include <string>

class QWidget;

namespace tolvane::ui {

class MessageService;

// Checks the boxes of a window on OK, in tab order:
// every enabled RuleLineEdit with rules, and every enabled numeric one without (it must hold a
// number). At the first failure the rule check has shown its message; the box then gets the focus
// (its tab page is brought forward first) and the result is false. Disabled boxes are not checked:
// what the user cannot change cannot block OK.
// Messages, on `messages`, name the box by BoxCaption.
bool ValidateFormInputs(QWidget* window, MessageService& messages);

// The name of a box in messages: its "fieldName" property where it has one, else the caption of
// the label that leads to it (its buddy), without access keys and colon; empty when neither.
std::string BoxCaption(const QWidget* box);

}  // namespace tolvane::ui
