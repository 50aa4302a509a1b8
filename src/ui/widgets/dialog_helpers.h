#pragma once

#include <string>

#include "ui/messages.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace tolvane::ui {

// True only for a checked box (a partly checked box counts false).
bool GetCheckValue(const QCheckBox* box);
// Checks or clears the box; toggled fires only when that changes its state.
void SetCheckValue(QCheckBox* box, bool flag);

// The OK, Cancel and Help buttons at the foot of a dialog, to the right of a stretch, OK the
// default button. Each button carries the object name given; the caller connects them.
struct OkCancelHelpRow {
  QHBoxLayout* layout;
  QPushButton* ok;
  QPushButton* cancel;
  QPushButton* help;
};
OkCancelHelpRow MakeOkCancelHelpRow(QWidget* dialog, const char* okName, const char* cancelName,
                                    const char* helpName);

// A label with an access key (the letter after "&") that gives the focus to `buddy`.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);

// Places the window in the middle of its screen's available area.
void CenterForm(QWidget* window);

// The width a window needs for its whole caption in the title bar: the caption in a bold face
// of the window's font, with room for the window icon and the title bar's buttons.
int CaptionWidth(const QWidget* window);
// Widens the window (never narrows it) so that its caption is not cut short.
void FitWidthToCaption(QWidget* window);

// Shows the user manual in the program's help window (ui/widgets/help_window.h), which needs no
// outside viewer; manualPath names the PDF of the same manual that its Print button opens, and
// `messages` shows what keeps it from opening.
bool OpenUserManual(const std::string& manualPath, MessageService& messages);

}  // namespace tolvane::ui
