// Walks the typical flows of the program as a user would, on the real main window and dialogs
// (menus, dialog buttons, keys and mouse), prints what the project data, the report, the status
// bar and the caption hold after each step, saves a screenshot of each window it meets and a text
// dump of the report after each rebuild. Message boxes are printed and answered (No, OK or the
// next queued answer); file dialogs answer from a queue. Run under a display:
//   scripts/walk.sh [OUTPUT_FOLDER [STEP,STEP,...]]
// Steps (all but exit and restart when none is named): new params fig66 files files2 zoom
// previewrebuild misc allnew big keys equation tabs prevdialogs pages template help clip grid
// preview print rawview heightcancel units simplified curvedroofs exitask; "exit" closes the window
// after changing settings, "restart" reports what a start brought back. WALK_HOME keeps settings
// and the data folder between runs; WALK_OPEN is the command line.
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/report_area.h"
#include "workbook/view/grid_view.h"
#include "app/project.h"
#include "app/startup.h"
#include "coefficients/gui/registration.h"
#include "data/app_state.h"
#include "data/named_cells.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "workbook/book.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtTest/QTest>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <set>
#include <QFontMetricsF>
#include <functional>

using namespace tolvane;

namespace {

QString out;
int shot = 0;

void settle() {
  for (int i = 0; i < 10; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

void save(QWidget* w, const QString& name) {
  settle();
  const QString p = QString("%1/%2_%3.png").arg(out).arg(++shot, 2, 10, QChar('0')).arg(name);
  w->grab().save(p);
  std::printf("  [shot] %s\n", qPrintable(p));
}

// Messages: printed, answered from a queue (default: the first button's usual answer).
struct LoggingMessages : ui::MessageService {
  std::deque<ui::Answer> answers;
  ui::Answer show(const std::string& text, const std::string& title, ui::Icon,
                  ui::Buttons buttons) override {
    std::printf("  [msg] title=\"%s\" text=\"%s\"\n", title.c_str(), text.c_str());
    if (!answers.empty()) {
      auto a = answers.front();
      answers.pop_front();
      return a;
    }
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
};

// Runs `trigger`, which opens a modal window; `handler` gets that window when it shows.
void withModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handler) {
  auto* timer = new QTimer;
  timer->setInterval(50);
  bool done = false;
  QWidget* before = QApplication::activeModalWidget();
  QObject::connect(timer, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (done || !m || m == before) return;
    done = true;
    timer->stop();
    handler(m);
  });
  timer->start();
  trigger();
  timer->stop();
  delete timer;
  if (!done) std::printf("  [!] no modal window opened\n");
}

template <class T>
T* child(QWidget* w, const QString& name) {
  T* c = w->findChild<T*>(name);
  if (!c) std::printf("  [!] no child %s\n", qPrintable(name));
  return c;
}

void click(QWidget* w, const QString& name) {
  if (auto* b = child<QAbstractButton>(w, name)) b->click();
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

std::string statusLine(app::MainWindow& w) {
  std::string s;
  for (int i = 1; i <= 5; ++i)
    s += "|" + (w.statusPanel(i) ? w.statusPanel(i)->text().toStdString() : "?");
  return s;
}

[[maybe_unused]] std::string cellText(int sheet, int row, int col) {
  auto* b = data::appState().ReportBook;
  if (!b || sheet > b->sheetCount()) return "<none>";
  return b->shownText(sheet, row, col);
}

int dumps = 0;
void dumpReport(const char* what) {
  auto* b = data::appState().ReportBook;
  std::printf("  [report %s] sheets=%d", what, b ? b->sheetCount() : -1);
  if (b && b->sheetCount() > 0) {
    std::printf(" first sheet '%s' current %d", b->sheetName(1).c_str(), b->currentSheet());
    QFile f(QString("%1/report_%2.txt").arg(out).arg(++dumps, 2, 10, QChar('0')));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray("== ") + what + "\n");
    for (int s = 1; s <= b->sheetCount(); ++s) {
      f.write(QByteArray("-- sheet ") + b->sheetName(s).c_str() + "\n");
      for (int r = 1; r <= 80; ++r) {
        std::string line;
        for (int c = 1; c <= 12; ++c) line += b->shownText(s, r, c) + "\t";
        while (!line.empty() && line.back() == '\t') line.pop_back();
        if (!line.empty())
          f.write((std::to_string(r) + (b->rowHidden(s, r) ? "(hidden)" : "") + ": " + line + "\n")
                      .c_str());
      }
    }
    std::printf(" -> report_%02d.txt", dumps);
  }
  std::printf("\n");
}

std::string named(const char* name) {
  int s = 0, r = 0, c = 0;
  auto* w = data::appState().WindBook;
  if (!data::ResolveNamedCell(*w, name, s, r, c)) return "<no name>";
  return w->shownText(s, r, c);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Tolvane05");
  QApplication::setApplicationName("Tolvane05");
  out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("/tmp/walk");
  QDir().mkpath(out);
  QTemporaryDir tmp;
  const QDir scratch(qEnvironmentVariableIsSet("WALK_HOME") ? qEnvironmentVariable("WALK_HOME")
                                                            : tmp.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));
  app::setDataFolder(scratch.filePath("data").toStdString());
  QDir().mkpath(scratch.filePath("data"));

  LoggingMessages messages;
  ui::setMessageService(&messages);
  ui::RecordingFileDialogs files;
  ui::setFileDialogService(&files);

  app::Project project;
  tolvane::coefficients::AddCoefficientDialogs(project.coefficientDialogs());
  app::MainWindow window(nullptr, &project.state());
  window.resize(1180, 900);
  app::StartApplication(project, &window,
                        qEnvironmentVariableIsSet("WALK_OPEN")
                            ? qEnvironmentVariable("WALK_OPEN").toStdString()
                            : "");
  window.show();

  const QStringList steps = argc > 2 ? QString(argv[2]).split(',') : QStringList{};
  auto want = [&](const char* s) { return steps.isEmpty() || steps.contains(s); };
  QElapsedTimer clock;

  std::printf("== start-up\n");
  dumpReport("start");
  std::printf("  status %s\n  caption '%s'\n", statusLine(window).c_str(),
              qPrintable(window.windowTitle()));
  save(&window, "start");

  if (steps.contains("exit")) {
    std::printf(
        "== zoom 125%%, hide toolbar, Save As E.VXP, page setup header EXIT, then the close box\n");
    window.runCommand("mnuZoomItem6");
    window.runCommand("mnuViewToolBar");
    const QString e = out + "/E.VXP";
    files.answers.push_back({e.toStdString(), 0});
    window.runCommand("mnuFileSaveAs");
    withModal([&] { window.runCommand("mnuFilePageSetup"); },
              [&](QWidget* d) {
                setText(d, "Text1", "EXIT");
                click(d, "Command1");
              });
    std::printf("  modified %d\n", data::appState().ProjectModified);
    bool quit = false;
    window.hooks().quit = [&] { quit = true; };
    window.close();
    std::printf("  quit %d\n", quit);
    return 0;
  }
  if (steps.contains("restart")) {
    std::printf("== after restart: zoom item %d toolbar %d recent '%s' caption '%s'\n",
                window.checkedZoomItem(), window.action("mnuViewToolBar")->isChecked(),
                qPrintable(window.action("mnuFileArray0")->text()),
                qPrintable(window.windowTitle()));
    auto* b = data::appState().ReportBook;
    std::printf("  header '%s'\n", b->pageSetup(1).header.c_str());
    save(&window, "restart");
  }

  if (want("new")) {
    for (int type : {3, 10, 20, 2}) {
      std::printf("== File > New, type row %d\n", type);
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  auto* list = d->findChild<QListWidget*>("List1");
                  if (list) {
                    list->setCurrentRow(type);
                    std::printf("  chose '%s'\n", qPrintable(list->currentItem()->text()));
                  }
                  save(d, QString("new_dialog_%1").arg(type));
                  QMetaObject::invokeMethod(d, "accept");
                });
      dumpReport("after new");
      std::printf("  status %s  caption '%s'\n", statusLine(window).c_str(),
                  qPrintable(window.windowTitle()));
      save(&window, QString("after_new_%1").arg(type));
    }
  }

  if (want("params")) {
    std::printf("== Parameters > Wind Data: V=130, exposure D; OK\n");
    std::printf("  before: V=%s Exposure=%s Height=%s status %s\n", named("WindSpeed").c_str(),
                named("Exposure").c_str(), named("Height").c_str(), statusLine(window).c_str());
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                save(d, "windprop_open");
                setText(d, "Text6", "130");
                click(d, "Option4_3");
                if (auto* t = d->findChild<QTabWidget*>("SStab1")) t->setCurrentIndex(2);
                setText(d, "Text1", "75");
                save(d, "windprop_building_changed");
                if (auto* t = d->findChild<QTabWidget*>("SStab1")) t->setCurrentIndex(3);
                save(d, "windprop_gust");
                click(d, "Option5_1");
                clock.start();
                click(d, "Command1");
              });
    std::printf("  OK to return took %lld ms\n", static_cast<long long>(clock.elapsed()));
    std::printf("  after: V=%s Exposure=%s Height=%s GustType=%s status %s\n",
                named("WindSpeed").c_str(), named("Exposure").c_str(), named("Height").c_str(),
                named("GustType").c_str(), statusLine(window).c_str());
    dumpReport("after params OK");
    save(&window, "after_params_ok");

    std::printf("== Parameters > Wind Data: V=90; Cancel\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "90");
                click(d, "Command2");
              });
    std::printf("  after cancel: V=%s status %s\n", named("WindSpeed").c_str(),
                statusLine(window).c_str());
    save(&window, "after_params_cancel");
  }

  if (want("fig66")) {
    std::printf("== Fig. 6-6 Properties...\n");
    withModal([&] { window.runCommand("mnuPopupForce"); },
              [&](QWidget* d) {
                save(d, "windprop_force_tab");
                withModal([&] { click(d, "Command10"); },
                          [&](QWidget* f) {
                            std::printf("  opened '%s' (%s)\n", qPrintable(f->windowTitle()),
                                        qPrintable(f->objectName()));
                            save(f, "fig66_open");
                            for (auto* e : f->findChildren<QLineEdit*>())
                              std::printf("    box %s = '%s'\n", qPrintable(e->objectName()),
                                          qPrintable(e->text()));
                            setText(f, "Text4", "500");
                            setText(f, "Text2", "30");
                            setText(f, "Text5", "0.8");
                            save(f, "fig66_changed");
                            for (auto* b : f->findChildren<QAbstractButton*>())
                              if (b->text().remove('&') == "OK") {
                                b->click();
                                break;
                              }
                          });
                save(d, "windprop_after_fig66");
                click(d, "Command1");
              });
    dumpReport("after fig66");
    save(&window, "after_fig66");
  }

  if (want("files")) {
    auto recentList = [&] {
      std::string r;
      for (int i = 0; i < 4; ++i) {
        QAction* a = window.action(QString("mnuFileArray%1").arg(i));
        r += "[" + a->text().toStdString() + (a->isVisible() ? "" : " hidden") + "]";
      }
      return r;
    };
    std::printf("== Headings: project 'Warehouse 12'\n");
    withModal([&] { window.runCommand("mnuPropertiesHeadings"); },
              [&](QWidget* d) {
                save(d, "headings_open");
                setText(d, "Text1_0", "Warehouse 12");
                click(d, "Command3");
              });
    dumpReport("after headings");
    save(&window, "after_headings");

    const QString vxp = out + "/W1.VXP";
    std::printf("== Save As %s\n", qPrintable(vxp));
    files.answers.push_back({vxp.toStdString(), 0});
    window.runCommand("mnuFileSaveAs");
    std::printf("  exists=%d caption '%s' modified=%d recent %s\n", QFile::exists(vxp),
                qPrintable(window.windowTitle()), data::appState().ProjectModified,
                recentList().c_str());
    std::printf("  Properties.txt beside: %d\n", QFile::exists(out + "/Properties.txt"));

    std::printf("== Wind speed 110, OK\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "110");
                click(d, "Command1");
              });
    std::printf("  V=%s modified=%d status %s\n", named("WindSpeed").c_str(),
                data::appState().ProjectModified, statusLine(window).c_str());

    std::printf("== Open %s back (answer No to save)\n", qPrintable(vxp));
    files.answers.push_back({vxp.toStdString(), 0});
    window.runCommand("mnuFileOpen");
    std::printf("  V=%s caption '%s' status %s recent %s\n", named("WindSpeed").c_str(),
                qPrintable(window.windowTitle()), statusLine(window).c_str(), recentList().c_str());
    dumpReport("after open");
    save(&window, "after_open");

    for (int f : {1, 2}) {
      const QString e = out + (f == 1 ? "/W1" : "/W1x");
      std::printf("== Export filter %d as %s\n", f, qPrintable(e));
      files.answers.push_back({e.toStdString(), f});
      window.runCommand("mnuFileSaveAs");
      std::printf("  caption '%s' modified=%d\n", qPrintable(window.windowTitle()),
                  data::appState().ProjectModified);
    }

    std::printf("== Page Setup: header 'HDR', top 1.5, OK\n");
    withModal([&] { window.runCommand("mnuFilePageSetup"); },
              [&](QWidget* d) {
                save(d, "pagesetup_open");
                setText(d, "Text1", "HDR");
                setText(d, "Text3", "1.5");
                click(d, "Command1");
              });
    auto ps = [&](const char* when) {
      auto* b = data::appState().ReportBook;
      for (int s = 1; s <= b->sheetCount(); ++s)
        std::printf("  %s sheet %d header='%s' top=%.2f\n", when, s, b->pageSetup(s).header.c_str(),
                    b->pageSetup(s).marginTop);
    };
    ps("after OK");
    std::printf("== Wind speed 120 OK (rebuild)\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "120");
                click(d, "Command1");
              });
    ps("after rebuild");
    window.action("mnuFilePrintPreview")->trigger();
    save(&window, "preview_after_pagesetup");
    window.leavePreview();

    std::printf("== Recent files: %s\n", recentList().c_str());
    std::printf("== Open recent 0 (modified=%d)\n", data::appState().ProjectModified);
    window.runCommand("mnuFileArray0");
    std::printf("  V=%s caption '%s'\n", named("WindSpeed").c_str(),
                qPrintable(window.windowTitle()));
    ps("after recent open");

    std::printf("== Exit with unsaved changes (answer Cancel)\n");
    data::appState().ProjectModified = true;
    messages.answers.push_back(ui::Answer::Cancel);
    bool quitCalled = false;
    window.hooks().quit = [&] { quitCalled = true; };
    window.runCommand("mnuFileExit");
    std::printf("  quit called=%d visible=%d\n", quitCalled, window.isVisible());
  }

  if (want("zoom")) {
    std::printf("== Zoom 150%% (item?) then rebuild\n");
    for (int i = 0; i < 8; ++i)
      std::printf("  zoom item %d '%s'\n", i,
                  qPrintable(window.action(QString("mnuZoomItem%1").arg(i))->text()));
    window.runCommand("mnuZoomItem2");
    std::printf("  checked %d area %d%%\n", window.checkedZoomItem(),
                window.reportArea()->zoomPercent());
    save(&window, "zoom_set");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "115");
                click(d, "Command1");
              });
    std::printf("  after rebuild checked %d area %d%%\n", window.checkedZoomItem(),
                window.reportArea()->zoomPercent());
    save(&window, "zoom_after_rebuild");
    window.runCommand("mnuZoomItem4");
  }

  if (want("previewrebuild")) {
    std::printf("== Preview page 2, then design parameters V=140 OK from the menu\n");
    window.action("mnuFilePrintPreview")->trigger();
    window.preview()->setZoomText("Whole Page");
    window.layoutPreviewPage();
    window.turnPage(1);
    std::printf("  menu bar visible in preview: %d\n", window.menuBar()->isVisible());
    save(&window, "prev_before");
    clock.start();
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "140");
                clock.start();
                click(d, "Command1");
              });
    std::printf("  rebuild took %lld ms; current sheet %d\n", (long long)clock.elapsed(),
                data::appState().ReportBook->currentSheet());
    save(&window, "prev_after_params");
    std::printf("== Headings from preview\n");
    withModal([&] { window.runCommand("mnuPropertiesHeadings"); },
              [&](QWidget* d) {
                d->findChild<QLineEdit*>("Text1_1")->setText("Warehouse 12");
                click(d, "Command3");
              });
    std::printf("  current sheet %d\n", data::appState().ReportBook->currentSheet());
    save(&window, "prev_after_headings");
    std::printf("== New from preview\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(9);
                QMetaObject::invokeMethod(d, "accept");
              });
    std::printf("  current sheet %d of %d\n", data::appState().ReportBook->currentSheet(),
                data::appState().ReportBook->sheetCount());
    save(&window, "prev_after_new");
    for (int i = 0; i < 5; ++i) window.turnPage(1);
    save(&window, "prev_after_new_last");
    window.leavePreview();
  }

  if (want("misc")) {
    std::printf("== New Fig 6-6 then gust II OK, then gust I OK: G in report\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(2);
                QMetaObject::invokeMethod(d, "accept");
              });
    dumpReport("new 6-6");
    for (const char* opt : {"Option5_1", "Option5_0"}) {
      withModal([&] { window.runCommand("mnuPropertiesGust"); },
                [&](QWidget* d) {
                  click(d, opt);
                  click(d, "Command1");
                });
      std::printf("  %s GustType=%s\n", opt, named("GustType").c_str());
      dumpReport(opt);
    }
    std::printf("== Fig66 Cancel\n");
    withModal([&] { window.runCommand("mnuPopupForce"); },
              [&](QWidget* d) {
                withModal([&] { click(d, "Command10"); },
                          [&](QWidget* f) {
                            setText(f, "Text4", "700");
                            for (auto* b : f->findChildren<QAbstractButton*>())
                              if (b->text().remove('&') == "Cancel") {
                                b->click();
                                break;
                              }
                          });
                click(d, "Command1");
              });
    std::printf("  Figure63Area=%s modified=%d\n", named("Figure63Area").c_str(),
                data::appState().ProjectModified);
    dumpReport("after fig66 cancel");
    std::printf("== Fig66 OK then design dialog Cancel\n");
    withModal([&] { window.runCommand("mnuPopupForce"); },
              [&](QWidget* d) {
                withModal([&] { click(d, "Command10"); },
                          [&](QWidget* f) {
                            setText(f, "Text4", "700");
                            for (auto* b : f->findChildren<QAbstractButton*>())
                              if (b->text().remove('&') == "OK") {
                                b->click();
                                break;
                              }
                          });
                click(d, "Command2");
              });
    std::printf("  Figure63Area=%s modified=%d\n", named("Figure63Area").c_str(),
                data::appState().ProjectModified);
    dumpReport("after fig66 ok + cancel");
    save(&window, "after_fig66_ok_cancel");

    std::printf("== Project properties view\n");
    withModal(
        [&] {
          window.runCommand("mnuEditProperties");
          if (!QApplication::activeModalWidget()) window.hooks().projectProperties();
        },
        [&](QWidget* d) {
          std::printf("  '%s' %s\n", qPrintable(d->windowTitle()), qPrintable(d->objectName()));
          save(d, "properties_view");
          d->close();
        });
    std::printf("== Template dialog\n");
    withModal([&] { window.runCommand("mnuFileTemplate"); },
              [&](QWidget* d) {
                std::printf("  '%s'\n", qPrintable(d->windowTitle()));
                save(d, "template_dialog");
                QMetaObject::invokeMethod(d, "reject");
              });
    std::printf("== About\n");
    withModal([&] { window.runCommand("mnuHelpAbout"); },
              [&](QWidget* d) {
                save(d, "about");
                QMetaObject::invokeMethod(d, "reject");
              });
  }

  if (want("freeroofs")) {
    // New projects of two free-roof report types (Fig. 6-18D, Fig. 6-19A); each opens its dialog
    // from the force tab, is looked at and cancelled, then opened again and accepted.
    for (const auto& [type, angle] : {std::pair{19, "3"}, std::pair{20, "22.5"}}) {
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  auto* l = d->findChild<QListWidget*>("List1");
                  l->setCurrentRow(type);
                  std::printf("== free roofs: New %s\n",
                              qPrintable(l->currentItem()->text().trimmed()));
                  QMetaObject::invokeMethod(d, "accept");
                });
      for (const char* button : {"CancelButton", "OKButton"}) {
        withModal([&] { window.runCommand("mnuPopupForce"); },
                  [&](QWidget* d) {
                    withModal([&] { click(d, "Command5"); },
                              [&](QWidget* f) {
                                std::printf("  opened '%s' (%s)\n", qPrintable(f->windowTitle()),
                                            qPrintable(f->objectName()));
                                setText(f, "RoofAngleEditBox", angle);
                                save(f, QString("%1_%2").arg(f->objectName()).arg(button));
                                click(f, button);
                              });
                    click(d, "Command1");
                  });
        std::printf("  after %s: Table66Angle=%s Table66RoofType=%s Note5Applies=%s\n", button,
                    named("Table66Angle").c_str(), named("Table66RoofType").c_str(),
                    named("Note5Applies").c_str());
      }
      dumpReport("free roof");
      save(&window, QString("free_roof_%1").arg(type));
    }
  }

  if (want("curvedroofs")) {
    // New projects of the arched-roof and domed-roof MWFRS types (Figs. 6-8 and 6-7); each opens
    // its dialog from the force tab, is refused once (r 0.65; f/D 0.025) and then accepted; the
    // roof page is looked at in the print preview.
    for (const auto& [type, page] : {std::pair{4, 3}, std::pair{3, 3}}) {
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  auto* l = d->findChild<QListWidget*>("List1");
                  l->setCurrentRow(type);
                  std::printf("== curved roofs: New %s\n",
                              qPrintable(l->currentItem()->text().trimmed()));
                  QMetaObject::invokeMethod(d, "accept");
                });
      withModal([&] { window.runCommand("mnuPopupForce"); },
                [&](QWidget* d) {
                  withModal([&] { click(d, "Command10"); },
                            [&](QWidget* f) {
                              std::printf("  opened '%s' (%s)\n", qPrintable(f->windowTitle()),
                                          qPrintable(f->objectName()));
                              const bool arched = f->objectName() == "Figure68";
                              setText(f, "Text1", arched ? "0.65" : "2");
                              click(f, "Command1");
                              setText(f, "Text1", arched ? "0.25" : "20");
                              save(f, f->objectName() + "_open");
                              click(f, "Command1");
                            });
                  click(d, "Command1");
                });
      std::printf("  after OK: Table65Ratio=%s DomeF=%s DomeZoneA=%s\n",
                  named("Table65Ratio").c_str(), named("DomeF").c_str(),
                  named("DomeZoneA").c_str());
      dumpReport("curved roof");
      save(&window, QString("curved_roof_%1").arg(type));
      window.action("mnuFilePrintPreview")->trigger();
      for (int i = 1; i < page; ++i) window.turnPage(1);
      save(&window, QString("curved_roof_%1_preview").arg(type));
      window.leavePreview();
    }
  }

  if (want("simplified")) {
    // The simplified procedure from its toolbar button: components and cladding, areas defined,
    // the topography hand-off (a 2-D escarpment) accepted, then OK; afterwards the
    // design-parameters dialog's OK brings the analytical report back.
    std::printf("== Simplified: C&C, 110 mph, D, 35 ft, 30 deg; Define Areas; Topography; OK\n");
    withModal([&] { window.runToolbarButton("Simplified"); },
              [&](QWidget* d) {
                save(d, "simplified_open");
                click(d, "System_1");
                setText(d, "Text1", "110");
                click(d, "Option4_3");
                setText(d, "Text2", "35");
                setText(d, "Text6", "30");
                std::printf("  status while typing: %s\n", statusLine(window).c_str());
                withModal([&] { click(d, "AreaButton"); },
                          [&](QWidget* a) {
                            setText(a, "Text1", "20");
                            setText(a, "Text4", "50");
                            save(a, "wind_areas");
                            click(a, "Command1");
                          });
                withModal([&] { click(d, "TopographyButton"); },
                          [&](QWidget* w) {
                            save(w, "simplified_topography_handoff");
                            click(w, "Option6_1");
                            click(w, "Command1");
                          });
                std::printf("  after the hand-off: B124=%s HillType=%s\n", named("B124").c_str(),
                            named("HillType").c_str());
                save(d, "simplified_before_ok");
                click(d, "Command1");
              });
    std::printf(
        "  after OK: B124=%s System=%s WindSpeed=%s Exposure=%s Height=%s "
        "SimplifiedAngle=%s Zone1Area=%s Zone4Area=%s\n",
        named("B124").c_str(), named("System").c_str(), named("WindSpeed").c_str(),
        named("Exposure").c_str(), named("Height").c_str(), named("SimplifiedAngle").c_str(),
        named("Zone1Area").c_str(), named("Zone4Area").c_str());
    dumpReport("simplified procedure");
    save(&window, "simplified_report");
    withModal([&] { window.runToolbarButton("Analytical"); },
              [&](QWidget* d) { click(d, "Command1"); });
    std::printf("  after the design-parameters dialog's OK: B124=%s\n", named("B124").c_str());
    dumpReport("back to the analytical procedure");
  }

  if (want("allnew")) {
    for (int type = 0; type < 40; ++type) {
      QString label;
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  auto* l = d->findChild<QListWidget*>("List1");
                  l->setCurrentRow(type);
                  label = l->currentItem()->text().trimmed();
                  QMetaObject::invokeMethod(d, "accept");
                });
      auto* b = data::appState().ReportBook;
      std::string empties;
      for (int s = 1; s <= b->sheetCount(); ++s) {
        int shown = 0;
        for (int r = 7; r <= b->lastUsedRow(s); ++r) {
          if (b->rowHidden(s, r)) continue;
          for (int c = 1; c <= 12; ++c)
            if (!b->shownText(s, r, c).empty() && b->shownText(s, r, c) != " ") {
              ++shown;
              break;
            }
        }
        if (shown == 0)
          empties +=
              " " + std::to_string(s) + "(last row " + std::to_string(b->lastUsedRow(s)) + ")";
      }
      std::printf("  %2d %-40s pages %d empty:%s\n", type, qPrintable(label), b->sheetCount(),
                  empties.c_str());
      if (!empties.empty()) dumpReport(qPrintable(label));
    }
  }

  if (want("big")) {
    std::printf("== Big: Fig 6-6, 1 ft intervals, h = 1500 ft via the dialog\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(2);
                QMetaObject::invokeMethod(d, "accept");
              });
    data::SetNamedInteger(*data::appState().WindBook, "Interval", 1);
    QElapsedTimer t;
    withModal([&] { window.runCommand("mnuPropertiesBuilding"); },
              [&](QWidget* d) {
                setText(d, "Text1", "1500");
                t.start();
                click(d, "Command1");
              });
    std::printf("  OK -> back: %lld ms\n", (long long)t.elapsed());
    t.start();
    settle();
    std::printf("  settle (paint): %lld ms\n", (long long)t.elapsed());
    dumpReport("big");
    save(&window, "big_grid");
    t.start();
    window.action("mnuFilePrintPreview")->trigger();
    settle();
    std::printf("  preview: %lld ms\n", (long long)t.elapsed());
    t.start();
    for (int i = 0; i < 4; ++i) {
      window.turnPage(1);
      QApplication::processEvents();
    }
    std::printf("  4 page turns: %lld ms\n", (long long)t.elapsed());
    save(&window, "big_preview");
    t.start();
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "100");
                t.start();
                click(d, "Command1");
              });
    settle();
    std::printf("  OK in preview -> back+paint: %lld ms\n", (long long)t.elapsed());
    window.leavePreview();
  }

  if (want("files2")) {
    auto recentList = [&] {
      std::string r;
      for (int i = 0; i < 4; ++i) {
        QAction* a = window.action(QString("mnuFileArray%1").arg(i));
        if (a->isVisible()) r += "[" + a->text().toStdString() + "]";
      }
      return r;
    };
    auto ps = [&](const char* when) {
      auto* b = data::appState().ReportBook;
      std::printf("  %s:", when);
      for (int s = 1; s <= b->sheetCount(); ++s)
        std::printf(" [%d '%s' top %.2f fit %d scale %d]", s, b->pageSetup(s).header.c_str(),
                    b->pageSetup(s).marginTop, (int)b->pageSetup(s).fitToPages,
                    (int)b->pageSetup(s).scale);
      std::printf("\n");
    };
    std::printf("== New Fig 6-6; page setup header 'ABC' top 2, scale 80 no fit; Save As A.VXP\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(2);
                QMetaObject::invokeMethod(d, "accept");
              });
    withModal([&] { window.runCommand("mnuFilePageSetup"); },
              [&](QWidget* d) {
                setText(d, "Text1", "ABC");
                setText(d, "Text3", "2");
                if (auto* c = d->findChild<QAbstractButton*>("Check2"))
                  if (c->isChecked()) c->click();
                setText(d, "Text9", "80");
                save(d, "pagesetup_filled");
                click(d, "Command1");
              });
    ps("after page setup");
    const QString a = out + "/A.VXP", b = out + "/B.VXP";
    files.answers.push_back({a.toStdString(), 0});
    window.runCommand("mnuFileSaveAs");
    std::printf("== New Fig 6-10 (No to save), Save As B.VXP\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(1);
                QMetaObject::invokeMethod(d, "accept");
              });
    ps("after new");
    files.answers.push_back({b.toStdString(), 0});
    window.runCommand("mnuFileSaveAs");
    std::printf("  recent %s\n", recentList().c_str());
    std::printf("== Open A\n");
    files.answers.push_back({a.toStdString(), 0});
    window.runCommand("mnuFileOpen");
    ps("after open A");
    std::printf("  recent %s caption '%s'\n", recentList().c_str(),
                qPrintable(window.windowTitle()));
    dumpReport("open A");
    std::printf("== V=125 OK (rebuild)\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "125");
                click(d, "Command1");
              });
    ps("after rebuild");
    std::printf("== Open B via Open (answer No)\n");
    files.answers.push_back({b.toStdString(), 0});
    window.runCommand("mnuFileOpen");
    ps("after open B");
    std::printf("  recent %s\n", recentList().c_str());
    std::printf("== Recent 1 (A)\n");
    window.runCommand("mnuFileArray1");
    ps("after recent A");
    std::printf("  recent %s caption '%s' V=%s\n", recentList().c_str(),
                qPrintable(window.windowTitle()), named("WindSpeed").c_str());
    window.action("mnuFilePrintPreview")->trigger();
    window.preview()->setZoomText("Whole Page");
    window.layoutPreviewPage();
    save(&window, "preview_A");
    window.leavePreview();
    std::printf("== Save (unmodified, answer Yes to replace)\n");
    messages.answers.push_back(ui::Answer::Yes);
    window.runCommand("mnuFileSave");
    std::printf("  Properties.txt: %d\n", QFile::exists(out + "/Properties.txt"));
  }

  if (want("keys")) {
    std::printf("== Keyboard: Wind Data, type 'abc' in V, Enter\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                auto* e = d->findChild<QLineEdit*>("Text6");
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "abc");
                std::printf("  status while typing %s\n", statusLine(window).c_str());
                QTest::keyClick(e, Qt::Key_Return);
                settle();
                std::printf("  dialog visible after Enter: %d, focus %s\n", d->isVisible(),
                            QApplication::focusWidget()
                                ? qPrintable(QApplication::focusWidget()->objectName())
                                : "-");
                save(d, "keys_bad_value");
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "150");
                std::printf("  status while typing 150: %s\n", statusLine(window).c_str());
                QTest::keyClick(e, Qt::Key_Return);
                settle();
                std::printf("  dialog visible after Enter: %d\n", d->isVisible());
                if (d->isVisible()) click(d, "Command2");
              });
    std::printf("  V=%s status %s\n", named("WindSpeed").c_str(), statusLine(window).c_str());
    std::printf("== Escape cancels\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                auto* e = d->findChild<QLineEdit*>("Text6");
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "95");
                QTest::keyClick(e, Qt::Key_Escape);
                settle();
                std::printf("  visible after Esc %d\n", d->isVisible());
                if (d->isVisible()) click(d, "Command2");
              });
    std::printf("  V=%s status %s\n", named("WindSpeed").c_str(), statusLine(window).c_str());
    std::printf("== Ctrl+N via key event on the main window\n");
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    settle();
    std::printf(
        "  active %d new enabled %d visible %d menubar %d viewMode %d focus %s\n",
        window.isActiveWindow(), window.action("mnuFileNew")->isEnabled(),
        window.action("mnuFileNew")->isVisible(), window.menuBar()->isVisible(),
        data::appState().ViewMode,
        QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-");
    withModal([&] { QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); },
              [&](QWidget* d) {
                std::printf("  opened '%s'\n", qPrintable(d->windowTitle()));
                QMetaObject::invokeMethod(d, "reject");
              });
    std::printf("== Preview, PageDown key\n");
    window.action("mnuFilePrintPreview")->trigger();
    settle();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_PageDown);
    settle();
    std::printf("  current sheet after PgDn %d\n", data::appState().ReportBook->currentSheet());
    window.leavePreview();
    std::printf("== Right-click on the report\n");
    QWidget* area = window.reportArea()->grid()->viewport();
    window.popupRunner = [&](QMenu* m, const QPoint&) {
      std::string items;
      for (auto* a : m->actions())
        if (a->isVisible())
          items += "[" + a->text().toStdString() + (a->isEnabled() ? "" : " off") + "]";
      std::printf("  popup: %s\n", items.c_str());
    };
    QTest::mouseClick(area, Qt::RightButton, {}, QPoint(200, 200));
    settle();
    QTest::mousePress(area, Qt::RightButton, {}, QPoint(200, 200));
    QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(200, 200));
    settle();
  }

  if (want("equation")) {
    auto title = [&] {
      auto* b = data::appState().ReportBook;
      return b->sheetCount() ? b->shownText(1, 8, 2) + " / " + b->shownText(1, 14, 4) + " " +
                                   b->shownText(1, 15, 4)
                             : std::string("<empty>");
    };
    std::printf("== start: %s\n", title().c_str());
    for (auto [sys, st] :
         std::vector<std::pair<const char*, const char*>>{{"Option1_1", "Option2_0"},
                                                          {"Option1_1", "Option2_1"},
                                                          {"Option1_0", "Option2_1"},
                                                          {"Option1_0", "Option2_2"},
                                                          {"Option1_2", "Option2_0"},
                                                          {"Option1_2", "Option2_2"},
                                                          {"Option1_0", "Option2_0"}}) {
      withModal([&] { window.runCommand("mnuPropertiesEquation"); },
                [&](QWidget* d) {
                  click(d, sys);
                  click(d, st);
                  auto* b2 = d->findChild<QAbstractButton*>(st);
                  std::printf("  %s %s ('%s') fig '%s'\n", sys, st,
                              b2 ? qPrintable(b2->text()) : "?",
                              qPrintable(d->findChild<QLabel*>("Label3")->text()));
                  save(d, QString("eq_%1_%2").arg(sys).arg(st));
                  click(d, "Command1");
                  if (d->isVisible()) {
                    std::printf("  still open\n");
                    click(d, "Command2");
                  }
                });
      std::printf("  -> System=%s Structure=%s Figure=%s Table=%s report: %s\n",
                  named("System").c_str(), named("Structure").c_str(), named("Figure").c_str(),
                  named("Table").c_str(), title().c_str());
    }
    std::printf("== Fig 6-10 Properties\n");
    withModal([&] { window.runCommand("mnuPopupForce"); },
              [&](QWidget* d) {
                save(d, "force_tab_610");
                withModal([&] { click(d, "Command10"); },
                          [&](QWidget* f) {
                            std::printf("  opened '%s'\n", qPrintable(f->windowTitle()));
                            save(f, "fig610");
                            for (auto* b : f->findChildren<QAbstractButton*>())
                              if (b->text().remove('&') == "Cancel") {
                                b->click();
                                break;
                              }
                          });
                click(d, "Command2");
              });
  }

  if (want("tabs")) {
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(5);
                QMetaObject::invokeMethod(d, "accept");
              });
    withModal([&] { window.runCommand("mnuPropertiesEquation"); },
              [&](QWidget* d) {
                auto* t = d->findChild<QTabWidget*>("SStab1");
                for (int i = 0; i < t->count(); ++i) {
                  t->setCurrentIndex(i);
                  save(d, QString("tab%1").arg(i));
                }
                click(d, "Option6_1");
                t->setCurrentIndex(4);
                save(d, "tab4_hill");
                click(d, "Command2");
              });
  }

  if (want("prevdialogs")) {
    window.action("mnuFilePrintPreview")->trigger();
    window.preview()->setZoomText("Whole Page");
    window.layoutPreviewPage();
    window.turnPage(1);
    window.turnPage(1);
    std::printf("== preview on sheet %d; Headings OK\n",
                data::appState().ReportBook->currentSheet());
    withModal([&] { window.runCommand("mnuPropertiesHeadings"); },
              [&](QWidget* d) {
                d->findChild<QLineEdit*>("Text1_1")->setText("Warehouse 12");
                click(d, "Command3");
              });
    std::printf("  sheet %d\n", data::appState().ReportBook->currentSheet());
    save(&window, "prev_headings_p3");
    std::printf("== Page setup in preview: header XYZ\n");
    withModal([&] { window.runCommand("mnuFilePageSetup"); },
              [&](QWidget* d) {
                setText(d, "Text1", "XYZ");
                click(d, "Command1");
              });
    std::printf("  sheet %d\n", data::appState().ReportBook->currentSheet());
    save(&window, "prev_pagesetup");
    std::printf("== Full screen toggle\n");
    window.runCommand("mnuViewFullScreen");
    save(&window, "fullscreen");
    std::printf("  viewMode %d\n", data::appState().ViewMode);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Escape);
    settle();
    std::printf("  after Esc viewMode %d\n", data::appState().ViewMode);
    window.leavePreview();
    std::printf("  after leave viewMode %d menubar %d toolbar %d status %d\n",
                data::appState().ViewMode, window.menuBar()->isVisible(),
                window.mainToolBar()->isVisible(), window.statusBar()->isVisible());
    save(&window, "after_fullscreen");
  }

  if (want("pages")) {
    for (int type : {1, 2, 5}) {
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  d->findChild<QListWidget*>("List1")->setCurrentRow(type);
                  QMetaObject::invokeMethod(d, "accept");
                });
      window.action("mnuFilePrintPreview")->trigger();
      window.preview()->setZoomText("Whole Page");
      window.layoutPreviewPage();
      const int n = data::appState().ReportBook->sheetCount();
      for (int i = 1; i <= n; ++i) {
        save(window.preview(), QString("type%1_page%2").arg(type).arg(i));
        window.turnPage(1);
      }
      window.leavePreview();
    }
  }

  if (want("template")) {
    std::printf("== V=120 OK, Save As template T.VXT\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "120");
                click(d, "Command1");
              });
    const QString t = out + "/T.VXT";
    files.answers.push_back({t.toStdString(), 3});
    window.runCommand("mnuFileSaveAs");
    std::printf("  exists %d caption '%s' modified %d\n", QFile::exists(t),
                qPrintable(window.windowTitle()), data::appState().ProjectModified);
    std::printf("== V=100 OK; Template dialog: Active... picks T.VXT, OK\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "100");
                click(d, "Command1");
              });
    files.answers.push_back({t.toStdString(), 0});
    withModal([&] { window.runCommand("mnuFileTemplate"); },
              [&](QWidget* d) {
                click(d, "cmdActive");
                settle();
                std::printf("  text now '%s'\n",
                            qPrintable(d->findChild<QLineEdit*>("Text1")->text()));
                save(d, "template_chosen");
                if (d->isVisible()) click(d, "cmdOK");
              });
    std::printf("  TemplatePath '%s' V=%s status %s\n", data::appState().TemplatePath.c_str(),
                named("WindSpeed").c_str(), statusLine(window).c_str());
    std::printf("== New Normal (No to save)\n");
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(0);
                QMetaObject::invokeMethod(d, "accept");
              });
    std::printf("  V=%s status %s caption '%s'\n", named("WindSpeed").c_str(),
                statusLine(window).c_str(), qPrintable(window.windowTitle()));
    dumpReport("new from T");
    std::printf("== Open T.VXT via Open (filter 1)\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "105");
                click(d, "Command1");
              });
    files.answers.push_back({t.toStdString(), 1});
    window.runCommand("mnuFileOpen");
    std::printf("  V=%s status %s caption '%s' path '%s'\n", named("WindSpeed").c_str(),
                statusLine(window).c_str(), qPrintable(window.windowTitle()),
                data::appState().ProjectPath.c_str());
  }

  if (want("help")) {
    std::printf("== Help > Contents (manual '%s' exists %d)\n", data::appState().ManualPath.c_str(),
                QFile::exists(QString::fromStdString(data::appState().ManualPath)));
    window.runCommand("mnuHelpContents");
    std::printf("== Help button of the design dialog\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                click(d, "Command3");
                settle();
                click(d, "Command2");
              });
    std::printf("== Help of Page Setup\n");
    withModal([&] { window.runCommand("mnuFilePageSetup"); },
              [&](QWidget* d) {
                click(d, "Command3");
                settle();
                click(d, "Command2");
              });
    std::printf("== Help of Template\n");
    withModal([&] { window.runCommand("mnuFileTemplate"); },
              [&](QWidget* d) {
                click(d, "cmdHelp");
                settle();
                click(d, "cmdCancel");
              });
  }

  if (want("clip")) {
    std::set<std::string> seen;
    for (int type = 0; type < 40; ++type) {
      withModal([&] { window.action("mnuFileNew")->trigger(); },
                [&](QWidget* d) {
                  d->findChild<QListWidget*>("List1")->setCurrentRow(type);
                  QMetaObject::invokeMethod(d, "accept");
                });
      auto* b = data::appState().ReportBook;
      for (int sh = 1; sh <= b->sheetCount(); ++sh) {
        const int lastCol = b->lastUsedCol(sh);
        for (int r = 1; r <= b->lastUsedRow(sh); ++r) {
          if (b->rowHidden(sh, r)) continue;
          for (int c = 1; c <= lastCol; ++c) {
            if (b->cellType(sh, r, c) != workbook::ValueType::Text) continue;
            const QString text = QString::fromStdString(b->shownText(sh, r, c));
            if (text.trimmed().isEmpty()) continue;
            const auto& st = b->style(sh, r, c);
            if (st.hAlign == workbook::HAlign::Right || st.hAlign == workbook::HAlign::Center)
              continue;
            QFont f(QString::fromStdString(st.font.name));
            f.setPointSizeF(st.font.size);
            f.setBold(st.font.bold);
            QFontMetricsF fm(f);
            const double need = fm.horizontalAdvance(text) + 4;
            double room = 0;
            int c2 = c;
            room = 7.0 * b->columnWidth(sh, c) + 5;
            while (room < need && c2 < lastCol &&
                   b->cellType(sh, r, c2 + 1) == workbook::ValueType::Empty)
              room += 7.0 * b->columnWidth(sh, ++c2) + 5;
            if (room < need && c2 < lastCol) {
              const std::string key =
                  b->sheetName(sh) + "|" + std::to_string(r) + "|" + text.toStdString();
              const std::string k2 = text.toStdString() + " <- " + b->shownText(sh, r, c2 + 1);
              if (seen.insert(k2).second)
                std::printf("  type %2d %s R%dC%d '%s' (%.0f > %.0f px) blocked by '%s'\n", type,
                            b->sheetName(sh).c_str(), r, c, qPrintable(text), need, room,
                            b->shownText(sh, r, c2 + 1).c_str());
            }
          }
        }
      }
    }
  }

  if (want("grid")) {
    withModal([&] { window.action("mnuFileNew")->trigger(); },
              [&](QWidget* d) {
                d->findChild<QListWidget*>("List1")->setCurrentRow(2);
                QMetaObject::invokeMethod(d, "accept");
              });
    auto* tabs = window.reportArea()->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      save(&window, QString("grid_page%1").arg(i + 1));
    }
    std::printf("  current sheet after tabs %d\n", data::appState().ReportBook->currentSheet());
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                setText(d, "Text6", "101");
                click(d, "Command1");
              });
    std::printf("  after rebuild: sheet %d tab %d\n", data::appState().ReportBook->currentSheet(),
                tabs->currentIndex());
    save(&window, "grid_after_rebuild");
  }

  if (want("print")) {
    std::printf("== toolbar Print (no printer here)\n");
    window.runToolbarButton("Print");
    std::printf("== File > Print... (dialog)\n");
    withModal([&] { window.runCommand("mnuFilePrintReport"); },
              [&](QWidget* d) {
                std::printf("  opened '%s' %s\n", qPrintable(d->windowTitle()),
                            d->metaObject()->className());
                save(d, "print_dialog");
                QMetaObject::invokeMethod(d, "reject");
              });
    std::printf("== Print Setup\n");
    withModal([&] { window.runCommand("mnuFilePrintSetup"); },
              [&](QWidget* d) {
                std::printf("  opened '%s' %s\n", qPrintable(d->windowTitle()),
                            d->metaObject()->className());
                QMetaObject::invokeMethod(d, "reject");
              });
    std::printf("== Preview Print button\n");
    window.action("mnuFilePrintPreview")->trigger();
    if (auto* b = window.preview()->findChild<QAbstractButton*>("cmdPrint"))
      b->click();
    else
      for (auto* b : window.preview()->findChildren<QAbstractButton*>())
        std::printf("   button %s '%s'\n", qPrintable(b->objectName()), qPrintable(b->text()));
    window.leavePreview();
  }

  if (want("rawview")) {
    std::printf("== Project Properties view: Basic Wind Speed (row 17, B) typed 120, close\n");
    const std::string before = [&] {
      auto* b = data::appState().ReportBook;
      std::string t;
      for (int r = 1; r <= b->lastUsedRow(1); ++r)
        if (b->shownText(1, r, 4) == "Basic Wind Speed") t = b->shownText(1, r, 7);
      return t;
    }();
    withModal([&] { window.hooks().projectProperties(); },
              [&](QWidget* d) {
                auto* g = d->findChild<QTableWidget*>();
                if (g) {
                  g->setCurrentCell(16, 1);
                  g->editItem(g->item(16, 1));
                  settle();
                  if (auto* e = QApplication::focusWidget()) {
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, "120");
                    QTest::keyClick(e, Qt::Key_Return);
                  }
                  settle();
                }
                save(d, "raw_view_edited");
                d->close();
              });
    auto* b = data::appState().ReportBook;
    std::string after;
    for (int r = 1; r <= b->lastUsedRow(1); ++r)
      if (b->shownText(1, r, 4) == "Basic Wind Speed") after = b->shownText(1, r, 7);
    std::printf("  WindSpeed=%s modified=%d report V before '%s' after '%s' status %s\n",
                named("WindSpeed").c_str(), data::appState().ProjectModified, before.c_str(),
                after.c_str(), statusLine(window).c_str());
  }

  if (want("heightcancel")) {
    std::printf("== Building tab: height typed 80, then Cancel\n");
    withModal([&] { window.runCommand("mnuPropertiesBuilding"); },
              [&](QWidget* d) {
                auto* e = d->findChild<QLineEdit*>("Text1");
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, "80");
                settle();
                std::printf("  while typing: Height=%s status %s\n", named("Height").c_str(),
                            statusLine(window).c_str());
                click(d, "Command2");
              });
    std::printf("  after Cancel: Height=%s status %s\n", named("Height").c_str(),
                statusLine(window).c_str());
    dumpReport("after height cancel");
  }

  if (want("preview")) {
    std::printf("== Print preview\n");
    window.action("mnuFilePrintPreview")->trigger();
    save(&window, "preview");
    window.turnPage(1);
    save(&window, "preview_page2");
    window.turnPage(-1);
    if (auto* z = window.preview()) z->setZoomText("Whole Page");
    window.layoutPreviewPage();
    save(&window, "preview_whole");
    window.leavePreview();
    save(&window, "back_normal");
  }

  if (want("units")) {
    std::printf("== Format > Units: ksf and kips; OK\n");
    withModal([&] { window.runCommand("mnuPropertiesUnits"); },
              [&](QWidget* d) {
                save(d, "units_open");
                click(d, "Option1_1");
                click(d, "Option2_1");
                click(d, "Command1");
              });
    std::printf("  after: Pressure=%s Force=%s Moment=%s U_Pressure=%s\n",
                named("Pressure").c_str(), named("Force").c_str(), named("Moment").c_str(),
                named("U_Pressure").c_str());
    dumpReport("after units ksf");
    save(&window, "after_units_ksf");
    withModal([&] { window.runCommand("mnuPropertiesUnits"); },
              [&](QWidget* d) {
                click(d, "Option1_0");
                click(d, "Option2_0");
                click(d, "Command1");
              });
    std::printf("== Parameters > Minimum Wind Pressure: off; OK, then on again\n");
    for (const char* state : {"off", "on"}) {
      withModal([&] { window.runCommand("mnuMinPressure"); },
                [&](QWidget* d) {
                  save(d, (std::string("minpressure_") + state).c_str());
                  click(d, "chkMinPressure");
                  click(d, "Command1");
                });
      std::printf("  UseMinWindPressure=%s MinPressure=%s\n", named("UseMinWindPressure").c_str(),
                  named("MinPressure").c_str());
    }
    std::printf("== Wind Data > View map...: zoom in, close; Topography > View Topography...\n");
    withModal([&] { window.runCommand("mnuPropertiesWind"); },
              [&](QWidget* d) {
                withModal([&] { click(d, "Command7"); },
                          [&](QWidget* m) {
                            save(m, "map_open");
                            click(m, "Command1");
                            save(m, "map_zoomed");
                            click(m, "Command3");
                          });
                if (auto* t = d->findChild<QTabWidget*>("SStab1")) t->setCurrentIndex(4);
                click(d, "Option6_1");
                withModal([&] { click(d, "Command4"); },
                          [&](QWidget* p) {
                            save(p, "topography_escarpment");
                            p->close();
                          });
                click(d, "Command2");
              });
    std::printf("== Tools > Gust Factor Calculator (the menu is hidden; its command)\n");
    withModal([&] { window.runCommand("mnuToolsGustCalc"); },
              [&](QWidget* d) {
                QTest::qWait(250);
                if (auto* l = d->findChild<QLabel*>("lblGust"))
                  std::printf("  %s\n", qPrintable(l->text()));
                save(d, "gustcalc");
                click(d, "cmdClose");
              });
  }

  if (want("exitask")) {
    // Last: a finished Exit leaves the window as it ends the program.
    std::printf("== Exit, Yes to save, cancel the Save As\n");
    data::appState().ProjectModified = true;
    messages.answers.push_back(ui::Answer::Yes);
    bool quitCalled = false;
    window.hooks().quit = [&] { quitCalled = true; };
    window.runCommand("mnuFileExit");
    std::printf("  quit called=%d\n", quitCalled);
    std::printf("== Exit, No\n");
    messages.answers.push_back(ui::Answer::No);
    window.runCommand("mnuFileExit");
    std::printf("  quit called=%d\n", quitCalled);
  }

  std::printf("== messages so far recorded above; done\n");
  window.hooks().quit = [] {};
  ui::setMessageService(nullptr);
  ui::setFileDialogService(nullptr);
  return 0;
}
