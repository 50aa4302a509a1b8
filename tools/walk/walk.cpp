#include "walk.h"

#include "data/project_session.h"
#include "data/named_cells.h"
#include "workbook/book.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>

#include "app/preview_pane.h"

namespace tolvane::walk {

namespace {

template <class T>
T* child(QWidget* w, const QString& name) {
  // findChild searches all descendants by object name; a missing child is printed and returned as
  // null, so click and setText do nothing instead of failing.
  T* c = w->findChild<T*>(name);
  if (!c) std::printf("  [!] no child %s\n", qPrintable(name));
  return c;
}

}  // namespace

ui::Answer LoggingMessages::show(const std::string& text, const std::string& title, ui::Icon,
                                 ui::Buttons buttons) {
  std::printf("  [msg] title=\"%s\" text=\"%s\"\n", title.c_str(), text.c_str());
  // Queued answers are used first in, first out, one for each message box.
  if (!answers.empty()) {
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  // With the queue empty, YesNo and YesNoCancel get No, and every other button set gets Ok.
  switch (buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel:
      return ui::Answer::No;
    case ui::Buttons::OkCancel:
      return ui::Answer::Ok;
    default:
      return ui::Answer::Ok;
  }
}

void Walk::save(QWidget* w, const QString& name) {
  // Settling first lets pending paints finish before the window is grabbed.
  settle();
  // The counter is incremented before use, so the first shot is 01; with out "/w", the third shot
  // named "x" becomes "/w/03_x.png".
  const QString p = QString("%1/%2_%3.png").arg(out).arg(++shots_, 2, 10, QChar('0')).arg(name);
  w->grab().save(p);
  std::printf("  [shot] %s\n", qPrintable(p));
}

void Walk::dumpReport(const char* what) {
  auto* b = data::projectSession().reportBook;
  // Prints -1 when there is no report book.
  std::printf("  [report %s] sheets=%d", what, b ? b->sheetCount() : -1);
  if (b && b->sheetCount() > 0) {
    std::printf(" first sheet '%s' current %d", b->sheetName(1).c_str(), b->currentSheet());
    QFile f(QString("%1/report_%2.txt").arg(out).arg(++dumps_, 2, 10, QChar('0')));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray("== ") + what + "\n");
    for (int s = 1; s <= b->sheetCount(); ++s) {
      f.write(QByteArray("-- sheet ") + b->sheetName(s).c_str() + "\n");
      // Only rows 1–80 and columns 1–12 of each sheet are dumped, with sheets, rows and columns
      // all counted from 1.
      for (int r = 1; r <= 80; ++r) {
        std::string line;
        for (int c = 1; c <= 12; ++c) line += b->shownText(s, r, c) + "\t";
        while (!line.empty() && line.back() == '\t') line.pop_back();
        if (!line.empty())
          f.write((std::to_string(r) + (b->rowHidden(s, r) ? "(hidden)" : "") + ": " + line + "\n")
                      .c_str());
      }
    }
    std::printf(" -> report_%02d.txt", dumps_);
  }
  std::printf("\n");
}

std::string Walk::statusLine() const {
  std::string s;
  for (int i = 1; i <= 5; ++i)
    s += "|" + (window.statusPanel(i) ? window.statusPanel(i)->text().toStdString() : "?");
  return s;
}

void Walk::withCommand(const char* name, const WindowHandler& handler) {
  // name is captured by reference, which works because withModal only returns after the command
  // has finished.
  withModal([&] { window.runCommand(name); }, handler);
}

void Walk::newProject(int row, const std::function<void(QWidget*, const QString&)>& chosen) {
  withModal([&] { window.action("mnuFileNew")->trigger(); },
            [&](QWidget* d) {
              if (auto* list = child<QListWidget>(d, "List1")) {
                list->setCurrentRow(row);
                // chosen runs only when List1 exists; accept is invoked either way.
                if (chosen) chosen(d, list->currentItem()->text());
              }
              QMetaObject::invokeMethod(d, "accept");
            });
}

void Walk::acceptWindSpeed(const char* speed, QElapsedTimer* clock) {
  withCommand("mnuPropertiesWind", [&](QWidget* d) {
    setText(d, "Text6", speed);
    // The clock starts just before OK, so it measures the OK alone, not the typing.
    if (clock) clock->start();
    click(d, "Command1");
  });
}

void Walk::answerFile(const QString& path, int filter) {
  files.answers.push_back({path.toStdString(), filter});
}

void Walk::previewWholePage() {
  window.action("mnuFilePrintPreview")->trigger();
  window.preview()->setZoomText("Whole Page");
  window.layoutPreviewPage();
}

void Walk::catchQuit() {
  quitCalled = false;
  // The hook captures this, so the Walk must outlive any quit the window triggers.
  window.hooks().quit = [this] { quitCalled = true; };
}

void settle() {
  // Ten rounds of event processing with 10 ms sleeps between them, about 100 ms in all.
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

void withModal(const std::function<void()>& trigger, const WindowHandler& handler) {
  auto* timer = new QTimer;
  timer->setInterval(50);
  bool done = false;
  // The modal window that was already active is remembered, so withButton called from inside a
  // handler waits for the new child window, not its parent.
  QWidget* before = QApplication::activeModalWidget();
  QObject::connect(timer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    // done makes sure the handler runs once, even if the timer fires again inside the handler's
    // own nested windows.
    if (done || !m || m == before) return;
    done = true;
    timer->stop();
    handler(m);
  });
  timer->start();
  // trigger blocks while the modal window runs; the timer keeps firing from that window's event
  // loop.
  trigger();
  timer->stop();
  delete timer;
  // done stays false when no new modal window appeared while trigger ran.
  if (!done) std::printf("  [!] no modal window opened\n");
}

void withButton(QWidget* w, const char* name, const WindowHandler& handler) {
  withModal([&] { click(w, name); }, handler);
}

void click(QWidget* w, const QString& name) {
  if (auto* b = child<QAbstractButton>(w, name)) b->click();
}

void clickCaption(QWidget* w, const QString& caption) {
  for (auto* b : w->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == caption) {
      b->click();
      break;
    }
}

void setText(QWidget* w, const QString& name, const QString& text) {
  if (auto* e = child<QLineEdit>(w, name)) {
    e->setFocus();
    e->selectAll();
    e->clear();
    e->insert(text);
    e->setFocus();
  }
}

void typeOver(QWidget* w, const char* keys) {
  // Ctrl+A selects the existing text, so the typed keys replace it.
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w, keys);
}

std::string named(const char* name) {
  int s = 0, r = 0, c = 0;
  auto* w = data::projectSession().windBook;
  // ResolveNamedCell fills s, r and c; a name it doesn't know gives "<no name>".
  if (!data::ResolveNamedCell(*w, name, s, r, c)) return "<no name>";
  return w->shownText(s, r, c);
}

}  // namespace tolvane::walk
