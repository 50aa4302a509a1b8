#pragma once

// Drives the program's modal windows as a user would, for the tests that walk a job through the
// real main window.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

namespace tolvane::test {

// Runs `open`, which shows a modal window, and hands that window to `act` once it shows; a
// window the test failed to close is rejected, so that a failure never hangs the run.
inline void withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
  QWidget* before = QApplication::activeModalWidget();
  bool handled = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (handled || !m || m == before) return;
    handled = true;
    timer.stop();
    act(m);
  });
  QTimer watchdog;
  watchdog.setInterval(3000);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  timer.start();
  watchdog.start();
  open();
  ASSERT_TRUE(handled) << "no modal window opened";
}

// Types `text` over a box's contents as a user does: the dialogs follow the user's edits, not
// texts set from code.
inline void type(QWidget* dialog, const char* box, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>(box);
  ASSERT_TRUE(edit) << box;
  edit->setFocus();
  edit->selectAll();
  edit->insert(text);
}

inline void press(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QAbstractButton*>(name);
  ASSERT_TRUE(button) << name;
  button->click();
}

inline void pressCaption(QWidget* dialog, const QString& caption) {
  for (auto* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == caption) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

}  // namespace tolvane::test
