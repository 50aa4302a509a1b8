#pragma once
// The geometry and intervals dialog ("Structure"): the band scheme and row order, the lengths of
// user-defined bands, and the structure outline with its net area, chart and DXF import.

#include <QDialog>

#include <functional>
#include <memory>

#include "data/project_session.h"
#include "geometry/geometry_form.h"
#include "ui/services.h"

class QCheckBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace tolvane::workbook {
class Book;
namespace view {
class GridView;
}
}  // namespace tolvane::workbook

namespace tolvane::ui {
class OptionGroup;
}

namespace tolvane::geometry {

// What the dialog needs from the windows around it; every entry but the state may stay empty.
struct GeometryDialogServices {
  // After OK: rebuilds the report and redraws it (the project's; empty: nothing is rebuilt).
  std::function<void()> rebuildReport;
  // The per-interval values dialog of a `Table` code (4, 6 or 7), modal over parent; true when
  // it stored its values.
  std::function<bool(QWidget* parent, int table)> editPerIntervalValues;
  // Help: the user manual.
  std::function<void()> help;
  // The project's state (area switch, modified and out-of-date flags, DXF read), which the
  // opener must give, and its messages and file dialogs (default: the stand-ins of a run
  // without windows).
  data::ProjectSession* state = nullptr;
  ui::Services uiServices;
};

class GeometryDialog : public QDialog {
  Q_OBJECT
 public:
  GeometryDialog(workbook::Book& project, GeometryDialogServices services,
                 QWidget* parent = nullptr);
  ~GeometryDialog() override;

  // Loads the project into the dialog and shows `tab` (0 Intervals, 1 Geometry).
  void load(int tab);

  const GeometryFormState& state() const { return state_; }
  workbook::Book& intervalGrid() { return *intervalGrid_; }
  workbook::Book& outlineGrid() { return *outlineGrid_; }
  QTabWidget* tabs() const { return tabs_; }

 public slots:
  // OK: the checks, then the project is written, the height checked and the report rebuilt.
  void accept() override;
  // Cancel, Escape and the close box: the project stays as it was when the dialog opened.
  void reject() override;
  void calculateArea();
  void viewGeometry();
  void readDxf();

 private:
  void onSchemeChosen(int scheme);
  void askIntervalChange();
  void showEditMenu(workbook::view::GridView* grid, const QPoint& globalPos);
  void runEditCommand(int command);
  void followEntryRow();

  workbook::Book& project_;
  GeometryDialogServices services_;
  GeometryFormState state_;
  bool loading_ = false;
  std::unique_ptr<workbook::Book> intervalGrid_;
  std::unique_ptr<workbook::Book> outlineGrid_;
  QTabWidget* tabs_ = nullptr;
  ui::OptionGroup* schemes_ = nullptr;
  ui::OptionGroup* orders_ = nullptr;
  workbook::view::GridView* intervalView_ = nullptr;
  workbook::view::GridView* outlineView_ = nullptr;
  workbook::view::GridView* editTarget_ = nullptr;
  QCheckBox* ignoreAreas_ = nullptr;
  QLabel* netArea_ = nullptr;
  QMenu* editMenu_ = nullptr;
};

// Opens the dialog modally over parent on `tab`, loaded from the project, and returns when it
// closes. The services' state's reportOutOfDate then says whether inputs changed without a
// rebuild.
void ShowGeometry(workbook::Book& project, int tab, QWidget* parent,
                  const GeometryDialogServices& services);

}  // namespace tolvane::geometry
