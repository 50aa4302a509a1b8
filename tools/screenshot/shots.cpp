#include "shots.h"

#include <QApplication>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace tolvane::screenshot {

void settle() {
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

bool save(QWidget* w, const QString& path) {
  settle();
  const bool ok = w->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

}  // namespace tolvane::screenshot
