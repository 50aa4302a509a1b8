// The coefficient dialogs opened from the design-parameters dialog's force tab: Fig. 6-6
// confirmed and cancelled, the free roofs (Figs. 6-18D, 6-19A) and the curved roofs (arched,
// Fig. 6-8; domed, Fig. 6-7); with them the gust choices and the small windows of the misc step.
#include "flows.h"

#include "data/project_session.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <utility>

namespace tolvane::walk {

namespace {

// File > New of report type `type`, its caption announced as "== <flow>: New <caption>".
void newProjectAnnounced(Walk& w, int type, const char* flow) {
  w.newProject(type, [&](QWidget*, const QString& caption) {
    std::printf("== %s: New %s\n", flow, qPrintable(caption.trimmed()));
  });
}

void printOpened(QWidget* dialog) {
  std::printf("  opened '%s' (%s)\n", qPrintable(dialog->windowTitle()),
              qPrintable(dialog->objectName()));
}

// The Fig. 6-6 dialog from the force tab: area 700 typed, the dialog closed with `figureButton`,
// then the design-parameters dialog with `designButton`.
void figure66Area700(Walk& w, const char* figureButton, const char* designButton) {
  w.withCommand("mnuPopupForce", [&](QWidget* d) {
    withButton(d, "Command10", [&](QWidget* f) {
      setText(f, "Text4", "700");
      clickCaption(f, figureButton);
    });
    click(d, designButton);
  });
  std::printf("  Figure63Area=%s modified=%d\n", named("Figure63Area").c_str(),
              data::projectSession().projectModified);
}

}  // namespace

void figure66(Walk& w) {
  std::printf("== Fig. 6-6 Properties...\n");
  w.withCommand("mnuPopupForce", [&](QWidget* d) {
    w.save(d, "windprop_force_tab");
    withButton(d, "Command10", [&](QWidget* f) {
      printOpened(f);
      w.save(f, "fig66_open");
      for (auto* e : f->findChildren<QLineEdit*>())
        std::printf("    box %s = '%s'\n", qPrintable(e->objectName()), qPrintable(e->text()));
      setText(f, "Text4", "500");
      setText(f, "Text2", "30");
      setText(f, "Text5", "0.8");
      w.save(f, "fig66_changed");
      clickCaption(f, "OK");
    });
    w.save(d, "windprop_after_fig66");
    click(d, "Command1");
  });
  w.dumpReport("after fig66");
  w.save(&w.window, "after_fig66");
}

void smallWindows(Walk& w) {
  std::printf("== New Fig 6-6 then gust II OK, then gust I OK: G in report\n");
  w.newProject(2);
  w.dumpReport("new 6-6");
  for (const char* opt : {"Option5_1", "Option5_0"}) {
    w.withCommand("mnuPropertiesGust", [&](QWidget* d) {
      click(d, opt);
      click(d, "Command1");
    });
    std::printf("  %s GustType=%s\n", opt, named("GustType").c_str());
    w.dumpReport(opt);
  }
  std::printf("== Fig66 Cancel\n");
  figure66Area700(w, "Cancel", "Command1");
  w.dumpReport("after fig66 cancel");
  std::printf("== Fig66 OK then design dialog Cancel\n");
  figure66Area700(w, "OK", "Command2");
  w.dumpReport("after fig66 ok + cancel");
  w.save(&w.window, "after_fig66_ok_cancel");

  std::printf("== Project properties view\n");
  withModal(
      [&] {
        w.window.runCommand("mnuEditProperties");
        if (!QApplication::activeModalWidget()) w.window.hooks().projectProperties();
      },
      [&](QWidget* d) {
        std::printf("  '%s' %s\n", qPrintable(d->windowTitle()), qPrintable(d->objectName()));
        w.save(d, "properties_view");
        d->close();
      });
  std::printf("== Template dialog\n");
  w.withCommand("mnuFileTemplate", [&](QWidget* d) {
    std::printf("  '%s'\n", qPrintable(d->windowTitle()));
    w.save(d, "template_dialog");
    QMetaObject::invokeMethod(d, "reject");
  });
  std::printf("== About\n");
  w.withCommand("mnuHelpAbout", [&](QWidget* d) {
    w.save(d, "about");
    QMetaObject::invokeMethod(d, "reject");
  });
}

void freeRoofs(Walk& w) {
  // New projects of two free-roof report types (Fig. 6-18D, Fig. 6-19A); each opens its dialog
  // from the force tab, is looked at and cancelled, then opened again and accepted.
  for (const auto& job : {std::pair{19, "3"}, std::pair{20, "22.5"}}) {
    // Named copies, not structured bindings: the lambdas below capture them.
    const int type = job.first;
    const char* const angle = job.second;
    newProjectAnnounced(w, type, "free roofs");
    for (const char* button : {"CancelButton", "OKButton"}) {
      w.withCommand("mnuPopupForce", [&](QWidget* d) {
        withButton(d, "Command5", [&](QWidget* f) {
          printOpened(f);
          setText(f, "RoofAngleEditBox", angle);
          w.save(f, QString("%1_%2").arg(f->objectName()).arg(button));
          click(f, button);
        });
        click(d, "Command1");
      });
      std::printf("  after %s: Table66Angle=%s Table66RoofType=%s Note5Applies=%s\n", button,
                  named("Table66Angle").c_str(), named("Table66RoofType").c_str(),
                  named("Note5Applies").c_str());
    }
    w.dumpReport("free roof");
    w.save(&w.window, QString("free_roof_%1").arg(type));
  }
}

void curvedRoofs(Walk& w) {
  // New projects of the arched-roof and domed-roof MWFRS types (Figs. 6-8 and 6-7); each opens
  // its dialog from the force tab, is refused once (r 0.65; f/D 0.025) and then accepted; the
  // roof page is looked at in the print preview.
  for (const auto& [type, page] : {std::pair{4, 3}, std::pair{3, 3}}) {
    newProjectAnnounced(w, type, "curved roofs");
    w.withCommand("mnuPopupForce", [&](QWidget* d) {
      withButton(d, "Command10", [&](QWidget* f) {
        printOpened(f);
        const bool arched = f->objectName() == "Figure68";
        setText(f, "Text1", arched ? "0.65" : "2");
        click(f, "Command1");
        setText(f, "Text1", arched ? "0.25" : "20");
        w.save(f, f->objectName() + "_open");
        click(f, "Command1");
      });
      click(d, "Command1");
    });
    std::printf("  after OK: Table65Ratio=%s DomeF=%s DomeZoneA=%s\n",
                named("Table65Ratio").c_str(), named("DomeF").c_str(), named("DomeZoneA").c_str());
    w.dumpReport("curved roof");
    w.save(&w.window, QString("curved_roof_%1").arg(type));
    w.window.action("mnuFilePrintPreview")->trigger();
    for (int i = 1; i < page; ++i) w.window.turnPage(1);
    w.save(&w.window, QString("curved_roof_%1_preview").arg(type));
    w.window.leavePreview();
  }
}

}  // namespace tolvane::walk
