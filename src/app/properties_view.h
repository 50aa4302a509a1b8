#pragma once
// The Project Properties view: a raw view of the project data book for the people who maintain
// the program, with a section navigator, the drop-down lists over the coded cells and direct
// editing of the input table. Formula cells are shown but cannot be overwritten here.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QTableWidget;
class QFrame;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::data {
struct ProjectSession;
}

namespace tolvane::app {

// ---- model (headless) ----
const std::vector<std::string>& PropertiesSections();
// The defined name a navigator caption stands for ("Physical Properties" -> "PhysicalProp").
std::string SectionName(const std::string& caption);
// The Sheet1 row of a section's header; 0 when the book lacks the name.
int SectionRow(const workbook::Book& wind, const std::string& caption);
// Id of the drop-down object "o" + the defined name at (row, col) of Sheet1; 0 when none.
int DropDownAtCell(workbook::Book& wind, int row, int col);
// Every drop-down shows the item of its cell's code (code k is item k + 1).
void SyncDropDownsFromCells(workbook::Book& wind);
// Every drop-down's chosen item written into its cell as the code (item - 1).
void WriteDropDownsToCells(workbook::Book& wind);
// Choosing an item; sets reportOutOfDate for the lists the report's layout depends on.
void ChooseDropDownItem(workbook::Book& wind, data::ProjectSession& state, int id, int item);
// A typed entry for Sheet1 (row, col). False (and nothing changes) for a formula cell. An
// entry into a coded cell moves its drop-down to the same code.
bool EditPropertiesCell(workbook::Book& wind, data::ProjectSession& state, int row, int col,
                        const std::string& entry);
// Closing the view: the lists' choices go into their cells and the project counts as modified.
void CloseProjectProperties(workbook::Book& wind, data::ProjectSession& state);

// ---- the window ----
class PropertiesView : public QDialog {
  Q_OBJECT
 public:
  PropertiesView(workbook::Book& wind, data::ProjectSession& state, QWidget* parent = nullptr);
  QComboBox* navigator() const { return combo1_; }
  QTableWidget* grid() const { return grid_; }
  // The drop-down list opened over column B, or null.
  QComboBox* openList() const { return openList_; }
  int openListId() const { return openListId_; }
  // Puts the grid's current cell on (row, col) of Sheet1 (1-based).
  void moveTo(int row, int col);
  void chooseSection(const QString& caption);
  // Reloads the grid from the book.
  void reload();
  // Called after each edit of a cell.
  void onEdited(std::function<void()> edited) { edited_ = std::move(edited); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void cellMoved(int row, int column);
  void cellEdited(int row, int column);
  void closeList();
  void fillCell(int row, int column);

  workbook::Book& wind_;
  data::ProjectSession& state_;
  QComboBox* combo1_;
  QFrame* panel_;
  QTableWidget* grid_;
  QComboBox* openList_ = nullptr;
  int openListId_ = 0;
  bool loading_ = false;
  std::function<void()> edited_;
};

// Ctrl+Shift+P: shows the view modally over the state's project data book; `edited` follows
// every edit (the report's views repaint).
void ShowProjectProperties(data::ProjectSession& state, QWidget* parent,
                           const std::function<void()>& edited);

}  // namespace tolvane::app
