// Project files: headings, Save As, Open, Open recent, export, page setup kept through saving,
// opening and rebuilding; templates saved, chosen in the template dialog and opened.
#include "flows.h"

#include "data/project_session.h"
#include "workbook/book.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>

#include <cstdio>

namespace tolvane::walk {

namespace {

// The four places of File's recent list; `withHidden` names the hidden ones too.
std::string recentFiles(Walk& w, bool withHidden) {
  // Reads mnuFileArray0 to 3 in order; a visible 'a' and a hidden 'b' give '[a][b hidden]' with
  // withHidden and '[a]' without.
  std::string r;
  for (int i = 0; i < 4; ++i) {
    QAction* a = w.window.action(QString("mnuFileArray%1").arg(i));
    if (withHidden)
      r += "[" + a->text().toStdString() + (a->isVisible() ? "" : " hidden") + "]";
    else if (a->isVisible())
      r += "[" + a->text().toStdString() + "]";
  }
  return r;
}

// Each report sheet's page header and top margin, a line each.
void printHeaders(const char* when) {
  // Sheets run from 1 to sheetCount; the `when` label lets lines for the same sheet before and
  // after a step be matched in the log.
  auto* b = data::projectSession().reportBook;
  for (int s = 1; s <= b->sheetCount(); ++s)
    std::printf("  %s sheet %d header='%s' top=%.2f\n", when, s, b->pageSetup(s).header.c_str(),
                b->pageSetup(s).marginTop);
}

// Each report sheet's page setup (header, top margin, fit to pages, scale) on one line.
void printPageSetups(const char* when) {
  // fitToPages and scale are cast to int so they fit the %d in the format.
  auto* b = data::projectSession().reportBook;
  std::printf("  %s:", when);
  for (int s = 1; s <= b->sheetCount(); ++s)
    std::printf(" [%d '%s' top %.2f fit %d scale %d]", s, b->pageSetup(s).header.c_str(),
                b->pageSetup(s).marginTop, (int)b->pageSetup(s).fitToPages,
                (int)b->pageSetup(s).scale);
  std::printf("\n");
}

}  // namespace

void projectFiles(Walk& w) {
  std::printf("== Headings: project 'Warehouse 12'\n");
  w.withCommand("mnuPropertiesHeadings", [&](QWidget* d) {
    w.save(d, "headings_open");
    // Text1_0 is the first headings box; Command3 accepts the dialog.
    setText(d, "Text1_0", "Warehouse 12");
    click(d, "Command3");
  });
  w.dumpReport("after headings");
  w.save(&w.window, "after_headings");

  // Saved into the output folder so the project file, and any Properties.txt written beside it,
  // can be checked afterwards.
  const QString vxp = w.out + "/W1.VXP";
  std::printf("== Save As %s\n", qPrintable(vxp));
  // answerFile queues the path the next file dialog returns, so it must come before runCommand
  // opens that dialog.
  w.answerFile(vxp);
  w.window.runCommand("mnuFileSaveAs");
  std::printf("  exists=%d caption '%s' modified=%d recent %s\n", QFile::exists(vxp),
              qPrintable(w.window.windowTitle()), data::projectSession().projectModified,
              recentFiles(w, true).c_str());
  std::printf("  Properties.txt beside: %d\n", QFile::exists(w.out + "/Properties.txt"));

  std::printf("== Wind speed 110, OK\n");
  // Changing V after the save leaves the project modified; with no answer queued, the save prompt
  // on the Open below is answered No, so the reopened file's V shows whether the saved 115-era
  // value or 110 is loaded.
  w.acceptWindSpeed("110");
  std::printf("  V=%s modified=%d status %s\n", named("WindSpeed").c_str(),
              data::projectSession().projectModified, w.statusLine().c_str());

  std::printf("== Open %s back (answer No to save)\n", qPrintable(vxp));
  w.answerFile(vxp);
  w.window.runCommand("mnuFileOpen");
  std::printf("  V=%s caption '%s' status %s recent %s\n", named("WindSpeed").c_str(),
              qPrintable(w.window.windowTitle()), w.statusLine().c_str(),
              recentFiles(w, true).c_str());
  w.dumpReport("after open");
  w.save(&w.window, "after_open");

  // Save As filters 1 and 2, the export filters of the heading, each given a name without
  // extension (W1, W1x); the caption and modified flag after each show whether exporting changed
  // the project's own file name.
  for (int f : {1, 2}) {
    const QString e = w.out + (f == 1 ? "/W1" : "/W1x");
    std::printf("== Export filter %d as %s\n", f, qPrintable(e));
    w.answerFile(e, f);
    w.window.runCommand("mnuFileSaveAs");
    std::printf("  caption '%s' modified=%d\n", qPrintable(w.window.windowTitle()),
                data::projectSession().projectModified);
  }

  // Text1 is the header and Text3 the top margin; the per-sheet lines printed before and after the
  // wind speed rebuild show whether the rebuild keeps them.
  std::printf("== Page Setup: header 'HDR', top 1.5, OK\n");
  w.withCommand("mnuFilePageSetup", [&](QWidget* d) {
    w.save(d, "pagesetup_open");
    setText(d, "Text1", "HDR");
    setText(d, "Text3", "1.5");
    click(d, "Command1");
  });
  printHeaders("after OK");
  std::printf("== Wind speed 120 OK (rebuild)\n");
  w.acceptWindSpeed("120");
  printHeaders("after rebuild");
  // A preview picture shows the header and margin as they land on the page.
  w.window.action("mnuFilePrintPreview")->trigger();
  w.save(&w.window, "preview_after_pagesetup");
  w.window.leavePreview();

  std::printf("== Recent files: %s\n", recentFiles(w, true).c_str());
  // The modified flag is printed first because opening over unsaved changes raises a prompt,
  // answered No when no answer is queued.
  std::printf("== Open recent 0 (modified=%d)\n", data::projectSession().projectModified);
  w.window.runCommand("mnuFileArray0");
  std::printf("  V=%s caption '%s'\n", named("WindSpeed").c_str(),
              qPrintable(w.window.windowTitle()));
  printHeaders("after recent open");

  std::printf("== Exit with unsaved changes (answer Cancel)\n");
  // Forced modified so Exit must ask; Cancel is queued for that prompt and catchQuit records a
  // quit instead of ending the program, so quit called 0 with the window visible shows Cancel kept
  // it open.
  data::projectSession().projectModified = true;
  w.messages.answers.push_back(ui::Answer::Cancel);
  w.catchQuit();
  w.window.runCommand("mnuFileExit");
  std::printf("  quit called=%d visible=%d\n", w.quitCalled, w.window.isVisible());
}

// Builds two files with different page setups, A from row 2 with header ABC, top 2 and scale 80,
// and B from row 1 as New makes it, then opens them by Open and by the recent list, printing every
// sheet's setup after each to see which file's setup the report carries.
void pageSetupsKeptInFiles(Walk& w) {
  std::printf("== New Fig 6-6; page setup header 'ABC' top 2, scale 80 no fit; Save As A.VXP\n");
  w.newProject(2);
  w.withCommand("mnuFilePageSetup", [&](QWidget* d) {
    setText(d, "Text1", "ABC");
    setText(d, "Text3", "2");
    // Check2 is clicked only when checked, so it ends unchecked from either state; the heading
    // calls this 'no fit'.
    if (auto* c = d->findChild<QAbstractButton*>("Check2"))
      if (c->isChecked()) c->click();
    setText(d, "Text9", "80");
    w.save(d, "pagesetup_filled");
    click(d, "Command1");
  });
  printPageSetups("after page setup");
  const QString a = w.out + "/A.VXP", b = w.out + "/B.VXP";
  w.answerFile(a);
  w.window.runCommand("mnuFileSaveAs");
  std::printf("== New Fig 6-10 (No to save), Save As B.VXP\n");
  w.newProject(1);
  printPageSetups("after new");
  w.answerFile(b);
  w.window.runCommand("mnuFileSaveAs");
  std::printf("  recent %s\n", recentFiles(w, false).c_str());
  std::printf("== Open A\n");
  w.answerFile(a);
  w.window.runCommand("mnuFileOpen");
  printPageSetups("after open A");
  std::printf("  recent %s caption '%s'\n", recentFiles(w, false).c_str(),
              qPrintable(w.window.windowTitle()));
  w.dumpReport("open A");
  std::printf("== V=125 OK (rebuild)\n");
  w.acceptWindSpeed("125");
  printPageSetups("after rebuild");
  std::printf("== Open B via Open (answer No)\n");
  w.answerFile(b);
  w.window.runCommand("mnuFileOpen");
  printPageSetups("after open B");
  std::printf("  recent %s\n", recentFiles(w, false).c_str());
  std::printf("== Recent 1 (A)\n");
  // Entry 1 is taken to be A because B was opened last; the recent list and caption printed after
  // show whether it is.
  w.window.runCommand("mnuFileArray1");
  printPageSetups("after recent A");
  std::printf("  recent %s caption '%s' V=%s\n", recentFiles(w, false).c_str(),
              qPrintable(w.window.windowTitle()), named("WindSpeed").c_str());
  w.previewWholePage();
  w.save(&w.window, "preview_A");
  w.window.leavePreview();
  std::printf("== Save (unmodified, answer Yes to replace)\n");
  // Yes is queued for the replace question the heading expects when saving an unmodified project.
  w.messages.answers.push_back(ui::Answer::Yes);
  w.window.runCommand("mnuFileSave");
  std::printf("  Properties.txt: %d\n", QFile::exists(w.out + "/Properties.txt"));
}

// Filter 3 of Save As writes the template T.VXT while V is 120; V is then set to 100, so the V
// after New shows whether New takes its values from the chosen template.
void templates(Walk& w) {
  std::printf("== V=120 OK, Save As template T.VXT\n");
  w.acceptWindSpeed("120");
  const QString t = w.out + "/T.VXT";
  w.answerFile(t, 3);
  w.window.runCommand("mnuFileSaveAs");
  std::printf("  exists %d caption '%s' modified %d\n", QFile::exists(t),
              qPrintable(w.window.windowTitle()), data::projectSession().projectModified);
  std::printf("== V=100 OK; Template dialog: Active... picks T.VXT, OK\n");
  w.acceptWindSpeed("100");
  // cmdActive opens a file dialog, so T.VXT is queued before the template dialog opens.
  w.answerFile(t);
  w.withCommand("mnuFileTemplate", [&](QWidget* d) {
    click(d, "cmdActive");
    settle();
    std::printf("  text now '%s'\n", qPrintable(d->findChild<QLineEdit*>("Text1")->text()));
    w.save(d, "template_chosen");
    // OK is clicked only if the dialog is still shown after cmdActive.
    if (d->isVisible()) click(d, "cmdOK");
  });
  std::printf("  templatePath '%s' V=%s status %s\n", data::projectSession().templatePath.c_str(),
              named("WindSpeed").c_str(), w.statusLine().c_str());
  std::printf("== New Normal (No to save)\n");
  w.newProject(0);
  std::printf("  V=%s status %s caption '%s'\n", named("WindSpeed").c_str(), w.statusLine().c_str(),
              qPrintable(w.window.windowTitle()));
  w.dumpReport("new from T");
  std::printf("== Open T.VXT via Open (filter 1)\n");
  // 105 differs from both 120 and 100, so the V printed after opening T.VXT with filter 1 shows
  // whether the template's 120 came back.
  w.acceptWindSpeed("105");
  w.answerFile(t, 1);
  w.window.runCommand("mnuFileOpen");
  std::printf("  V=%s status %s caption '%s' path '%s'\n", named("WindSpeed").c_str(),
              w.statusLine().c_str(), qPrintable(w.window.windowTitle()),
              data::projectSession().projectPath.c_str());
}

}  // namespace tolvane::walk
