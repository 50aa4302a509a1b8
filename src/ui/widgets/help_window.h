#pragma once
// The user manual inside the program: the HTML manual with its pictures (compiled into the
// program), a table of contents built from its chapter and section headings, and a search over
// its text. The PDF of the same manual stays for printing.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

#include "ui/messages.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace tolvane::ui {

// The version text the manual's title page shows (set once at start-up).
void SetManualVersion(const std::string& version);

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  // pdfPath: the printable manual that "Print..." opens ("" when there is none); `messages`
  // says why it cannot.
  HelpWindow(const std::string& pdfPath, MessageService& messages, QWidget* parent = nullptr);

  // Shows the chapter or section whose heading starts with `heading`; false when none does.
  bool showSection(const QString& heading);
  // Searches the manual for `text` (case-insensitive): marks every place, lists the sections
  // that hold it and shows the first place. Returns the number of places.
  int search(const QString& text);
  // The next place of the last search, from the top again after the last one.
  void findNext();

  QTextBrowser* browser() const { return browser_; }
  QTreeWidget* contents() const { return contents_; }
  QListWidget* results() const { return results_; }

 private:
  struct Heading {
    int position;  // of the heading's block in the document
    QString text;
  };
  void buildContents();
  void scrollToPosition(int position);
  QString sectionAt(int position) const;
  void printManual();

  std::string pdfPath_;
  MessageService* messages_;
  QTextBrowser* browser_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* find_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* found_ = nullptr;
  QPushButton* print_ = nullptr;
  std::vector<Heading> headings_;
  QString lastSearch_;
  std::vector<int> hits_;  // start of each place of the last search
  int hitLength_ = 0;
  int current_ = -1;
};

// Opens the help window (one at a time), over the window in front: from a modal dialog's Help
// button it belongs to that dialog, so that it takes input while the dialog is open. Returns the
// window shown. Its messages (no printable manual, no PDF viewer) go to `messages`.
HelpWindow* ShowHelpWindow(const std::string& pdfPath, MessageService& messages);

}  // namespace tolvane::ui
