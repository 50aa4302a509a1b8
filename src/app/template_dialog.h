#pragma once
// File > Template (the active template of new projects) and Help > About.

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::ui {
class MessageService;
}

namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::app {

class Project;

// The text the template box shows for a template path: without ".VXT" (any case).
std::string TemplateBoxText(const std::string& templatePath);
// OK of the Template dialog: "" means "Normal"; a name without extension gets ".VXT"; a name
// without folder is looked up in the current folder. Returns the absolute path of an existing
// file, or nothing after the message "This template does not exist.".
std::optional<std::string> AcceptTemplateName(const std::string& text,
                                              ui::MessageService& messages);

// The Template dialog (caption "Template"): box `Text1`, buttons OK, Cancel, Help, Active....
// OK stores the chosen file as the state's templatePath.
class TemplateDialog : public QDialog {
  Q_OBJECT
 public:
  // The project whose active template it shows and chooses.
  explicit TemplateDialog(Project& project, QWidget* parent = nullptr);
  QLineEdit* box() const { return text1_; }
  // "Active...": a file chosen in the open dialog goes into the box.
  void chooseActive();
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* text1_;
  Project& project_;
};

void ShowTemplateDialog(Project& project);
// The About box's text: the program, its version (project version and commit of the build) and
// what it computes.
QString AboutText();
void ShowAboutDialog();
// Opens the user manual of the project's state; false when nothing could open it.
bool OpenUserManual(const data::ProjectSession& state, ui::MessageService& messages);

}  // namespace tolvane::app
