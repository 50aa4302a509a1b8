/*
 * Creates a new project from the template file for a report type the user picks. ReportPresets
 * holds one row per report type, and its order is both the dialog's row order and the index that
 * WriteReportPreset takes. NewProject asks about unsaved changes, gets a chosen type, reads the
 * template, and has WriteReportPreset overwrite the template's named cells for that type. It then
 * resets the project globals and rebuilds the report from its first page. NewDialog shows the same
 * table as a list of types, with a description box that follows the selected row.
 */
#include "app/new_project.h"

#include "app/printing.h"
#include "app/project.h"
#include "app/project_files.h"
#include "app/shell.h"
#include "app/status_bar.h"
#include "data/project_session.h"
#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "report/page_setup.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/io/book_file.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace tolvane::app {

namespace {

// A preset field equal to X is skipped by setNamedInteger, so that cell keeps whatever value the
// template was saved with.
constexpr int X = -1;  // keep the template's value

}  // namespace

// The table is built once, on the first call. Row 0 ("Normal") is all X, and WriteReportPreset
// never applies it, so choosing Normal leaves the template exactly as read.
const std::array<ReportPreset, kReportTypeCount>& ReportPresets() {
  static const std::array<ReportPreset, kReportTypeCount> table = {{
      {" Normal", "Normal", X, X, X, X, X, X, X},
      {"  MWFRS Figure 6-10", "  Low-Rise Buildings - Gable Roof", 0, 0, X, X, X, X, 60},
      {"  MWFRS Figure 6-6", "  Buildings of All Heights", 0, 1, X, X, 1, X, 60},
      {"  MWFRS Figure 6-7", "  Domed Roofs", 0, 1, X, X, 9, X, 60},
      {"  MWFRS Figure 6-8", "  Arched Roofs", 0, 1, X, X, 8, X, 60},
      {"  MWFRS Figure 6-6 Flexible", "  Buildings of All Heights", 0, 2, X, 2, 1, X, 60},
      {"  MWFRS Figure 6-7 Flexible", "  Domed Roofs", 0, 2, X, 2, 9, X, 60},
      {"  MWFRS Figure 6-8 Flexible", "  Arched Roofs ", 0, 2, X, 2, 8, X, 60},
      {"  CLADDING Figure 6-11", "  Gabled, Hipped Roofs", 1, 0, X, X, 3, X, 60},
      {"  CLADDING Figure 6-12", "  Stepped Roofs", 1, 0, X, X, 3, X, 60},
      {"  CLADDING Figure 6-13", "  Multispan Gabled Roofs ", 1, 0, X, X, 4, X, 60},
      {"  CLADDING Figure 6-14A", "  Monoslope Roofs", 1, 0, X, X, 5, X, 60},
      {"  CLADDING Figure 6-15", "  Sawtooth Roofs-Two or More Spans", 1, 0, X, X, 6, X, 60},
      {"  CLADDING Figure 6-16", "  Domed Roofs", 1, 2, X, X, 9, X, 60},
      {"  CLADDING Figure 6-17", "  Mean Roof Height > 60.0", 1, 1, X, X, X, X, 70},
      {"  CLADDING Figure 6-8", "  Arched Roofs", 1, 2, X, X, 8, X, 70},
      {"  OBOS Figure 6-18A", "  Monoslope Free Roofs", 2, 0, 1, 0, 1, 1, 60},
      {"  OBOS Figure 6-18B", "  Pitched Free Roofs", 2, 0, 1, 0, 1, 2, 60},
      {"  OBOS Figure 6-18C", "  Troughed Free Roofs", 2, 0, 1, 0, 1, 3, 60},
      {"  OBOS Figure 6-18D", "  Free Roofs", 2, 0, 1, 0, 1, 4, 60},
      {"  OBOS Figure 6-19A", "  Monoslope Free Roofs", 2, 0, 2, 0, 1, 1, 60},
      {"  OBOS Figure 6-19B", "  Pitched Free Roofs", 2, 0, 2, 0, 1, 2, 60},
      {"  OBOS Figure 6-19C", "  Troughed Free Roofs", 2, 0, 2, 0, 1, 3, 60},
      {"  OBOS Figure 6-20", "  Solid Freestanding Walls & Solid Signs", 2, 0, 3, X, X, X, 60},
      {"  OBOS Figure 6-21", "  Chimneys, Tanks, Rooftop Equipment & Similar Structures", 2, 0, 4,
       0, 1, X, 60},
      {"  OBOS Figure 6-22", "  Open Signs and Lattice Frameworks", 2, 0, 5, 0, 1, X, 60},
      {"  OBOS Figure 6-23", "  Trussed Towers", 2, 0, 6, 0, 1, X, 60},
      {"  OBOS Special Case", "  Special Case ", 2, 0, 7, 0, 1, X, 60},
      {"  OBOS Figure 6-18A Flexible", "  Monoslope Free Roofs", 2, 1, 1, 2, 1, 1, 60},
      {"  OBOS Figure 6-18B Flexible", "  Pitched Free Roofs", 2, 1, 1, 2, 1, 2, 60},
      {"  OBOS Figure 6-18C Flexible", "  Troughed Free Roofs", 2, 1, 1, 2, 1, 3, 60},
      {"  OBOS Figure 6-18D Flexible", "  Free Roofs", 2, 1, 1, 2, 1, 4, 60},
      {"  OBOS Figure 6-19A Flexible", "  Monoslope Free Roofs", 2, 1, 2, 2, 1, 1, 60},
      {"  OBOS Figure 6-19B Flexible", "  Pitched Free Roofs", 2, 1, 2, 2, 1, 2, 60},
      {"  OBOS Figure 6-19C Flexible", "  Troughed Free Roofs", 2, 1, 2, 2, 1, 3, 60},
      {"  OBOS Figure 6-20 Flexible", "  Solid Freestanding Walls & Solid Signs", 2, 1, 3, 2, X, X,
       60},
      {"  OBOS Figure 6-21 Flexible", "  Chimneys, Tanks, Rooftop Equipment & Similar Structures",
       2, 1, 4, 2, 1, X, 60},
      {"  OBOS Figure 6-22 Flexible", "  Open Signs and Lattice Frameworks", 2, 1, 5, 2, 1, X, 60},
      {"  OBOS Figure 6-23 Flexible", "  Trussed Towers ", 2, 1, 6, 2, 1, X, 60},
      {"  OBOS Special Case Flexible", "  Special Case", 2, 1, 7, 2, 1, X, 60},
  }};
  return table;
}

namespace {

void setNamedInteger(workbook::Book& wind, const char* name, int value,
                     ui::MessageService& messages) {
  // X means no write at all; every other value is narrowed to the 16-bit integer that the named
  // cell takes.
  if (value != X) data::SetNamedInteger(wind, name, static_cast<std::int16_t>(value), messages);
}

}  // namespace

void WriteReportPreset(workbook::Book& wind, int index, ui::MessageService& messages) {
  // Index 0 and any out-of-range index return before writing anything, so the template's cells
  // stay as they were.
  if (index <= 0 || index >= kReportTypeCount) return;
  const ReportPreset& p = ReportPresets()[static_cast<std::size_t>(index)];
  setNamedInteger(wind, data::cells::kSystem, p.system, messages);
  setNamedInteger(wind, data::cells::kStructure, p.structure, messages);
  setNamedInteger(wind, data::cells::kTable, p.table, messages);
  int gust = p.gustType;
  // Types without a gust method of their own keep the template's (a template saved with the
  // complete analysis keeps it), unless it contradicts the type: a rigid building (Fig. 6-6,
  // 6-7, 6-8) or solid sign takes only a rigid method (0 or 1), or no report of the chosen type
  // exists.
  using data::FromCode;
  // The preset's system and structure codes are turned back into enums so that the rigid test
  // below compares named values.
  const auto system = FromCode<data::System>(static_cast<std::int16_t>(p.system));
  const auto structure = FromCode<data::Structure>(static_cast<std::int16_t>(p.structure));
  const bool rigid =
      (system == data::System::Mwfrs && structure == data::Structure::RigidAllHeights) ||
      (system == data::System::OpenOrOther && structure == data::Structure::RigidStructure);
  // Only applies when the preset leaves the gust method to the template. If the template's cell
  // holds Rigid or RigidComplete, gust stays X and nothing is written. Any other stored method is
  // replaced by Rigid's code, so the cell always ends with a rigid method.
  if (gust == X && rigid) {
    const auto kept =
        FromCode<data::GustType>(data::GetNamedInteger(wind, data::cells::kGustType, messages));
    if (kept != data::GustType::Rigid && kept != data::GustType::RigidComplete)
      gust = data::CodeOf(data::GustType::Rigid);
  }
  // A non-rigid type whose preset gust is X reaches this line with X, so the template's method is
  // kept unchanged.
  setNamedInteger(wind, data::cells::kGustType, gust, messages);
  setNamedInteger(wind, data::cells::kFigure, p.figure, messages);
  setNamedInteger(wind, data::cells::kFreeRoofType, p.roofType, messages);
  setNamedInteger(wind, data::cells::kHeight, p.height, messages);
  // Two writes beyond the preset table, both so that the first report is of the type chosen:
  // every type of the list is one of the analytical procedure, and a template saved with the
  // simplified procedure switched on (B124) would otherwise show the simplified report.
  setNamedInteger(wind, data::cells::kUseSimplified, 0, messages);
  // Note 5 of Fig. 6-18 narrows the roof's height-to-length range from 0.25..1.0 to 0.05..0.25;
  // the preset height of 60 ft is meant for the standard range, so a template's Note 5 would
  // refuse the first free-roof report. A new free roof starts without it.
  if (system == data::System::OpenOrOther &&
      FromCode<data::Table>(static_cast<std::int16_t>(p.table)) == data::Table::FreeRoofMwfrs)
    setNamedInteger(wind, data::cells::kNote5Applies, 0, messages);
}

// Returns false, leaving the open project in place, in these cases: the save prompt is cancelled,
// the save fails, no type is chosen, there is no wind book, or the template cannot be read. The
// order matters: the preset is written after the template is read, because reading the template
// replaces the cells the preset sets.
bool NewProject(Project& project) {
  auto& s = project.state();
  if (s.projectModified) {
    const ui::Answer a = project.messages().show("Save changes to " + s.projectPath + "?", "Save",
                                                 ui::Icon::Exclamation, ui::Buttons::YesNoCancel);
    if (a == ui::Answer::Cancel) return false;
    // A save that was cancelled or failed keeps the project open.
    if (a == ui::Answer::Yes && !SaveProjectAs(project)) return false;
  }
  const std::optional<int> chosen = AskNewReportType(project);
  // The wind book is checked before the template is read, so a later step never dereferences a
  // null book.
  if (!chosen || !s.windBook) return false;

  // The template is read completely before it replaces the open project.
  if (!ReadProjectFile(project, s.templatePath)) {
    project.messages().show(UnableToOpenText("Unable to Open File : " + s.templatePath), "Error",
                            ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  // The new project gets the next default name instead of the template's path.
  s.projectPath = GetNextDefaultProjectName(s);
  WriteReportPreset(*s.windBook, *chosen, project.messages());

  // Globals are reset only after the preset is written, just before the caption and status bar
  // show the new project.
  data::ResetProjectGlobals(s);
  SetMainCaption(project, s.projectPath);
  project.refreshStatus();
  // Must come before RebuildReport so that the new report is shown from its first page and row,
  // not from the old report's place.
  ReadNextReportFromStart(project);
  RebuildReport(project);
  // The page setup is applied after the rebuild because the rebuild produces the sheets it is
  // copied onto; with no report book, this step is skipped.
  if (s.reportBook)
    report::ApplyPageSetupToSheets(*s.reportBook, s.pageSetup, printerLandscape(), true);
  ReportChanged(project);
  return true;
}

// ---------------------------------------------------------------- the dialog

NewDialog::NewDialog(int initial, QWidget* parent)
    : QDialog(parent), choice_(initial >= 0 && initial < kReportTypeCount ? initial : 0) {
  setObjectName("frmNew");
  setWindowTitle("New");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("New Report Type:", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  descriptions_ = new QComboBox(this);
  descriptions_->setObjectName("cobDescription");
  descriptions_->setEditable(false);
  // Types and descriptions are added in the same order, so list row i and combo item i describe
  // the same preset. The row-change handler below relies on that.
  for (const auto& p : ReportPresets()) {
    list_->addItem(QString::fromUtf8(p.type));
    descriptions_->addItem(QString::fromUtf8(p.description));
  }
  layout->addWidget(list_);
  layout->addWidget(descriptions_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("cmdCancel");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &NewDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &NewDialog::reject);

  list_->setCurrentRow(choice_);
  descriptions_->setCurrentIndex(choice_);
  // The description always follows the chosen type.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 (no current item) leaves the description as it is.
    if (row >= 0) descriptions_->setCurrentIndex(row);
  });
  // A double-click on a type accepts the dialog as OK does, and stores the clicked row through
  // accept().
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  // Typing into the description box changes nothing.
  descriptions_->installEventFilter(this);
  resize(420, 420);
}

// Key and wheel events aimed at the description box are consumed here, so only a change of list
// row can change the shown description.
bool NewDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == descriptions_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
       event->type() == QEvent::Wheel))
    return true;
  return QDialog::eventFilter(watched, event);
}

void NewDialog::accept() {
  // With no current row, the previous choice (the clamped initial index) is kept.
  if (list_->currentRow() >= 0) choice_ = list_->currentRow();
  // Ends with result 1. Cancel goes through reject(), which gives QDialog's Rejected result (0)
  // instead.
  done(1);
}

// Maps the exec result to 1 for OK (or a double-click) and 2 for anything else, including Cancel
// and closing the window.
int NewDialog::NewReportBox() { return exec() == 1 ? 1 : 2; }

}  // namespace tolvane::app
