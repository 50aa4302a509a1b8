#pragma once
// File > New: the forty report types, their presets of the design choice, the New dialog and
// the command.

#include <QDialog>

#include <array>
#include <string>

class QComboBox;
class QListWidget;

namespace tolvane::ui {
class MessageService;
}
namespace tolvane::workbook {
class Book;
}

namespace tolvane::app {

class Project;

// One report type. -1 leaves the cell at the template's value.
struct ReportPreset {
  const char* type;         // item of the report-type list
  const char* description;  // the same item of the description box
  int system, structure, table, gustType, figure, roofType, height;
};
inline constexpr int kReportTypeCount = 40;
const std::array<ReportPreset, kReportTypeCount>& ReportPresets();

// Writes preset `index` (1..39; 0 writes nothing) into the project data book. Besides the design
// choice of the table, a preset also clears what would keep its report from being chosen: the
// simplified-procedure switch, the gust method of the rigid building and sign types, and Note 5 of
// the free roofs of Fig. 6-18.
void WriteReportPreset(workbook::Book& wind, int index, ui::MessageService& messages);

// File > New. True when a new project replaced the open one.
bool NewProject(Project& project);

// The New dialog (caption "New"): the report-type list `List1`, the description box
// `cobDescription`, OK and Cancel.
class NewDialog : public QDialog {
  Q_OBJECT
 public:
  // `initial` (0..39) is the type chosen first: the one chosen last time.
  explicit NewDialog(int initial, QWidget* parent = nullptr);
  QListWidget* list() const { return list_; }
  QComboBox* descriptions() const { return descriptions_; }
  // Shows the dialog modally: 1 OK (`choice()` is the type chosen), 2 Cancel or the close box.
  int NewReportBox();
  // The report type chosen with OK; before OK, the one the dialog started on.
  int choice() const { return choice_; }
  // OK and a double click on the list: the type chosen is the dialog's answer.
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  QComboBox* descriptions_;
  int choice_;
};

}  // namespace tolvane::app
