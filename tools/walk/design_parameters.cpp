// The design-parameters dialog and the windows beside it: values typed and confirmed or
// cancelled, by mouse and by keys, every tab, a tall building, units, the minimum pressure, the
// wind speed map, the topography sketch and the gust factor calculator.
#include "data/design_parameters.h"
#include "flows.h"

#include "app/report_area.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "workbook/book.h"
#include "workbook/view/grid_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <cstdio>
#include <utility>
#include <vector>

namespace tolvane::walk {

namespace {

void showTab(QWidget* dialog, int tab) {
  if (auto* t = dialog->findChild<QTabWidget*>("SStab1")) t->setCurrentIndex(tab);
}

}  // namespace

void designParameters(Walk& w) {
  QElapsedTimer clock;
  std::printf("== Parameters > Wind Data: V=130, exposure D; OK\n");
  std::printf("  before: V=%s Exposure=%s Height=%s status %s\n", named("WindSpeed").c_str(),
              named("Exposure").c_str(), named("Height").c_str(), w.statusLine().c_str());
  w.withCommand("mnuPropertiesWind", [&](QWidget* d) {
    w.save(d, "windprop_open");
    setText(d, "Text6", "130");
    click(d, "Option4_3");
    showTab(d, 2);
    setText(d, "Text1", "75");
    w.save(d, "windprop_building_changed");
    showTab(d, 3);
    w.save(d, "windprop_gust");
    click(d, "Option5_1");
    clock.start();
    click(d, "Command1");
  });
  std::printf("  OK to return took %lld ms\n", static_cast<long long>(clock.elapsed()));
  std::printf("  after: V=%s Exposure=%s Height=%s GustType=%s status %s\n",
              named("WindSpeed").c_str(), named("Exposure").c_str(), named("Height").c_str(),
              named("GustType").c_str(), w.statusLine().c_str());
  w.dumpReport("after params OK");
  w.save(&w.window, "after_params_ok");

  std::printf("== Parameters > Wind Data: V=90; Cancel\n");
  w.withCommand("mnuPropertiesWind", [&](QWidget* d) {
    setText(d, "Text6", "90");
    click(d, "Command2");
  });
  std::printf("  after cancel: V=%s status %s\n", named("WindSpeed").c_str(),
              w.statusLine().c_str());
  w.save(&w.window, "after_params_cancel");
}

void bigBuilding(Walk& w) {
  std::printf("== Big: Fig 6-6, 1 ft intervals, h = 1500 ft via the dialog\n");
  w.newProject(2);
  data::SetNamedInteger(*data::projectSession().windBook, data::cells::kInterval, 1, w.messages);
  QElapsedTimer t;
  w.withCommand("mnuPropertiesBuilding", [&](QWidget* d) {
    setText(d, "Text1", "1500");
    t.start();
    click(d, "Command1");
  });
  std::printf("  OK -> back: %lld ms\n", (long long)t.elapsed());
  t.start();
  settle();
  std::printf("  settle (paint): %lld ms\n", (long long)t.elapsed());
  w.dumpReport("big");
  w.save(&w.window, "big_grid");
  t.start();
  w.window.action("mnuFilePrintPreview")->trigger();
  settle();
  std::printf("  preview: %lld ms\n", (long long)t.elapsed());
  t.start();
  for (int i = 0; i < 4; ++i) {
    w.window.turnPage(1);
    QApplication::processEvents();
  }
  std::printf("  4 page turns: %lld ms\n", (long long)t.elapsed());
  w.save(&w.window, "big_preview");
  t.start();
  w.acceptWindSpeed("100", &t);
  settle();
  std::printf("  OK in preview -> back+paint: %lld ms\n", (long long)t.elapsed());
  w.window.leavePreview();
}

void keyboard(Walk& w) {
  std::printf("== Keyboard: Wind Data, type 'abc' in V, Enter\n");
  w.withCommand("mnuPropertiesWind", [&](QWidget* d) {
    auto* e = d->findChild<QLineEdit*>("Text6");
    e->setFocus();
    typeOver(e, "abc");
    std::printf("  status while typing %s\n", w.statusLine().c_str());
    QTest::keyClick(e, Qt::Key_Return);
    settle();
    std::printf(
        "  dialog visible after Enter: %d, focus %s\n", d->isVisible(),
        QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
    w.save(d, "keys_bad_value");
    typeOver(e, "150");
    std::printf("  status while typing 150: %s\n", w.statusLine().c_str());
    QTest::keyClick(e, Qt::Key_Return);
    settle();
    std::printf("  dialog visible after Enter: %d\n", d->isVisible());
    if (d->isVisible()) click(d, "Command2");
  });
  std::printf("  V=%s status %s\n", named("WindSpeed").c_str(), w.statusLine().c_str());
  std::printf("== Escape cancels\n");
  w.withCommand("mnuPropertiesWind", [&](QWidget* d) {
    auto* e = d->findChild<QLineEdit*>("Text6");
    e->setFocus();
    typeOver(e, "95");
    QTest::keyClick(e, Qt::Key_Escape);
    settle();
    std::printf("  visible after Esc %d\n", d->isVisible());
    if (d->isVisible()) click(d, "Command2");
  });
  std::printf("  V=%s status %s\n", named("WindSpeed").c_str(), w.statusLine().c_str());
  std::printf("== Ctrl+N via key event on the main window\n");
  w.window.activateWindow();
  QApplication::setActiveWindow(&w.window);
  settle();
  std::printf(
      "  active %d new enabled %d visible %d menubar %d viewMode %d focus %s\n",
      w.window.isActiveWindow(), w.window.action("mnuFileNew")->isEnabled(),
      w.window.action("mnuFileNew")->isVisible(), w.window.menuBar()->isVisible(),
      static_cast<int>(w.window.view().mode),
      QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-");
  withModal([&] { QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier); },
            [&](QWidget* d) {
              std::printf("  opened '%s'\n", qPrintable(d->windowTitle()));
              QMetaObject::invokeMethod(d, "reject");
            });
  std::printf("== Preview, PageDown key\n");
  w.window.action("mnuFilePrintPreview")->trigger();
  settle();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w.window,
                  Qt::Key_PageDown);
  settle();
  std::printf("  current sheet after PgDn %d\n", data::projectSession().reportBook->currentSheet());
  w.window.leavePreview();
  std::printf("== Right-click on the report\n");
  QWidget* area = w.window.reportArea()->grid()->viewport();
  w.window.popupRunner = [&](QMenu* m, const QPoint&) {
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

void equationChoices(Walk& w) {
  auto title = [&] {
    auto* b = data::projectSession().reportBook;
    return b->sheetCount() ? b->shownText(1, 8, 2) + " / " + b->shownText(1, 14, 4) + " " +
                                 b->shownText(1, 15, 4)
                           : std::string("<empty>");
  };
  std::printf("== start: %s\n", title().c_str());
  for (const auto& choice :
       std::vector<std::pair<const char*, const char*>>{{"Option1_1", "Option2_0"},
                                                        {"Option1_1", "Option2_1"},
                                                        {"Option1_0", "Option2_1"},
                                                        {"Option1_0", "Option2_2"},
                                                        {"Option1_2", "Option2_0"},
                                                        {"Option1_2", "Option2_2"},
                                                        {"Option1_0", "Option2_0"}}) {
    // Named copies, not structured bindings: the lambda below captures them.
    const char* const sys = choice.first;
    const char* const st = choice.second;
    w.withCommand("mnuPropertiesEquation", [&](QWidget* d) {
      click(d, sys);
      click(d, st);
      auto* b2 = d->findChild<QAbstractButton*>(st);
      std::printf("  %s %s ('%s') fig '%s'\n", sys, st, b2 ? qPrintable(b2->text()) : "?",
                  qPrintable(d->findChild<QLabel*>("Label3")->text()));
      w.save(d, QString("eq_%1_%2").arg(sys).arg(st));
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
  w.withCommand("mnuPopupForce", [&](QWidget* d) {
    w.save(d, "force_tab_610");
    withButton(d, "Command10", [&](QWidget* f) {
      std::printf("  opened '%s'\n", qPrintable(f->windowTitle()));
      w.save(f, "fig610");
      clickCaption(f, "Cancel");
    });
    click(d, "Command2");
  });
}

void designTabs(Walk& w) {
  w.newProject(5);
  w.withCommand("mnuPropertiesEquation", [&](QWidget* d) {
    auto* t = d->findChild<QTabWidget*>("SStab1");
    for (int i = 0; i < t->count(); ++i) {
      t->setCurrentIndex(i);
      w.save(d, QString("tab%1").arg(i));
    }
    click(d, "Option6_1");
    t->setCurrentIndex(4);
    w.save(d, "tab4_hill");
    click(d, "Command2");
  });
}

void heightCancelled(Walk& w) {
  std::printf("== Building tab: height typed 80, then Cancel\n");
  w.withCommand("mnuPropertiesBuilding", [&](QWidget* d) {
    auto* e = d->findChild<QLineEdit*>("Text1");
    e->setFocus();
    typeOver(e, "80");
    settle();
    std::printf("  while typing: Height=%s status %s\n", named("Height").c_str(),
                w.statusLine().c_str());
    click(d, "Command2");
  });
  std::printf("  after Cancel: Height=%s status %s\n", named("Height").c_str(),
              w.statusLine().c_str());
  w.dumpReport("after height cancel");
}

void unitsAndTools(Walk& w) {
  std::printf("== Format > Units: ksf and kips; OK\n");
  w.withCommand("mnuPropertiesUnits", [&](QWidget* d) {
    w.save(d, "units_open");
    click(d, "Option1_1");
    click(d, "Option2_1");
    click(d, "Command1");
  });
  std::printf("  after: Pressure=%s Force=%s Moment=%s U_Pressure=%s\n", named("Pressure").c_str(),
              named("Force").c_str(), named("Moment").c_str(), named("U_Pressure").c_str());
  w.dumpReport("after units ksf");
  w.save(&w.window, "after_units_ksf");
  w.withCommand("mnuPropertiesUnits", [&](QWidget* d) {
    click(d, "Option1_0");
    click(d, "Option2_0");
    click(d, "Command1");
  });
  std::printf("== Parameters > Minimum Wind Pressure: off; OK, then on again\n");
  for (const char* state : {"off", "on"}) {
    w.withCommand("mnuMinPressure", [&](QWidget* d) {
      w.save(d, QString("minpressure_") + state);
      click(d, "chkMinPressure");
      click(d, "Command1");
    });
    std::printf("  UseMinWindPressure=%s MinPressure=%s\n", named("UseMinWindPressure").c_str(),
                named("MinPressure").c_str());
  }
  std::printf("== Wind Data > View map...: zoom in, close; Topography > View Topography...\n");
  w.withCommand("mnuPropertiesWind", [&](QWidget* d) {
    withButton(d, "Command7", [&](QWidget* m) {
      w.save(m, "map_open");
      click(m, "Command1");
      w.save(m, "map_zoomed");
      click(m, "Command3");
    });
    showTab(d, 4);
    click(d, "Option6_1");
    withButton(d, "Command4", [&](QWidget* p) {
      w.save(p, "topography_escarpment");
      p->close();
    });
    click(d, "Command2");
  });
  std::printf("== Tools > Gust Factor Calculator (the menu is hidden; its command)\n");
  w.withCommand("mnuToolsGustCalc", [&](QWidget* d) {
    QTest::qWait(250);
    if (auto* l = d->findChild<QLabel*>("lblGust")) std::printf("  %s\n", qPrintable(l->text()));
    w.save(d, "gustcalc");
    click(d, "cmdClose");
  });
}

}  // namespace tolvane::walk
