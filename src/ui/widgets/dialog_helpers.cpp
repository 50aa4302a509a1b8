#include "ui/widgets/dialog_helpers.h"

#include "ui/widgets/help_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "ui/messages.h"

namespace tolvane::ui {

bool GetCheckValue(const QCheckBox* box) { return box && box->checkState() == Qt::Checked; }

void SetCheckValue(QCheckBox* box, bool flag) {
  if (box) box->setCheckState(flag ? Qt::Checked : Qt::Unchecked);
}

OkCancelHelpRow MakeOkCancelHelpRow(QWidget* dialog, const char* okName, const char* cancelName,
                                    const char* helpName) {
  OkCancelHelpRow row{new QHBoxLayout, new QPushButton("OK", dialog),
                      new QPushButton("Cancel", dialog), new QPushButton("Help", dialog)};
  row.ok->setObjectName(okName);
  row.ok->setDefault(true);
  row.cancel->setObjectName(cancelName);
  row.help->setObjectName(helpName);
  row.layout->addStretch(1);
  row.layout->addWidget(row.ok);
  row.layout->addWidget(row.cancel);
  row.layout->addWidget(row.help);
  return row;
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

void CenterForm(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.x() + (area.width() - size.width()) / 2,
               area.y() + (area.height() - size.height()) / 2);
}

bool OpenUserManual(const std::string& manualPath, MessageService& messages) {
  return ShowHelpWindow(manualPath, messages) != nullptr;
}

int CaptionWidth(const QWidget* window) {
  QFont bold = window->font();
  bold.setBold(true);
  const QFontMetrics m(bold);
  // Title bars draw the caption in their own, often bold, face; the icon and the three
  // buttons (minimise, maximise, close) take about a line height each, with padding.
  return m.horizontalAdvance(window->windowTitle()) + 6 * m.height();
}

void FitWidthToCaption(QWidget* window) {
  const int need = CaptionWidth(window);
  if (window->width() < need) window->resize(need, window->height());
}

}  // namespace tolvane::ui
