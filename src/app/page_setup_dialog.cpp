/*
 * Builds the Page Setup dialog and moves one page-setup block between the report book, the project
 * session and the dialog's boxes. The constructor reads the block from the report's current sheet
 * into state_.pageSetup, sets the shared printer orientation from it and fills the boxes through
 * setForm. form() and setForm() map the nine text boxes and five check boxes to a
 * report::PageSetupForm in one fixed order. accept() validates the form, stores it back into the
 * session, applies it to the report sheets, marks the project modified and only then calls
 * onApplied.
 */
#include "app/page_setup_dialog.h"

#include "app/printing.h"
#include "data/project_session.h"
#include "ui/widgets/dialog_helpers.h"
#include "workbook/book.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::app {

PageSetupDialog::PageSetupDialog(workbook::Book& report, data::ProjectSession& state,
                                 ui::MessageService& messages, QWidget* parent)
    : QDialog(parent), report_(report), state_(state), messages_(messages) {
  setObjectName("PageSetup");
  setWindowTitle("Page Setup");
  // The nine boxes keep form order: 0 header, 1 footer, 2..5 the top, bottom, left and right
  // margins, 6 pages wide, 7 pages high, 8 scale; form(), setForm(), box() and accept() all rely
  // on this order.
  for (int i = 0; i < 9; ++i) {
    text_[i] = new QLineEdit(this);
    text_[i]->setObjectName(QString("Text%1").arg(i + 1));
  }
  auto* top = new QGridLayout;
  top->addWidget(ui::BuddyLabel("Hea&der", text_[0], this), 0, 0);
  top->addWidget(text_[0], 0, 1);
  top->addWidget(ui::BuddyLabel("&Footer", text_[1], this), 1, 0);
  top->addWidget(text_[1], 1, 1);

  auto* margins = new QGroupBox("&Margins", this);
  auto* mg = new QGridLayout(margins);
  const char* marginCaptions[] = {"&Top", "&Bottom", "&Left", "&Right"};
  for (int i = 0; i < 4; ++i) {
    // Margin i uses text_[2 + i], so Top is text_[2] (Text3) and Right is text_[5] (Text6).
    mg->addWidget(ui::BuddyLabel(marginCaptions[i], text_[2 + i], this), i, 0);
    mg->addWidget(text_[2 + i], i, 1);
    mg->addWidget(new QLabel("in", margins), i, 2);  // margins are in inches
  }
  auto* options = new QGroupBox("&Print Options", this);
  auto* og = new QVBoxLayout(options);
  const char* optionCaptions[] = {"Center Hori&zontal", "Center &Vertically", "Print &Grid Lines",
                                  "Print Blac&k and White"};
  // check1_[i] maps to f.options[i] in form() and setForm(), in the order of the captions.
  for (int i = 0; i < 4; ++i) {
    check1_[i] = new QCheckBox(optionCaptions[i], options);
    check1_[i]->setObjectName(QString("Check1_%1").arg(i));
    og->addWidget(check1_[i]);
  }
  auto* scale = new QGroupBox("Scale", this);
  auto* sg = new QGridLayout(scale);
  check2_ = new QCheckBox("Fit To Pag&e(s)", scale);
  check2_->setObjectName("Check2");
  sg->addWidget(check2_, 0, 0, 1, 3);
  sg->addWidget(ui::BuddyLabel("Pages &Wide", text_[6], this), 1, 0);
  sg->addWidget(text_[6], 1, 1);
  sg->addWidget(ui::BuddyLabel("P&ages High", text_[7], this), 2, 0);
  sg->addWidget(text_[7], 2, 1);
  sg->addWidget(ui::BuddyLabel("&Scale", text_[8], this), 3, 0);
  sg->addWidget(text_[8], 3, 1);
  sg->addWidget(new QLabel("%", scale), 3, 2);

  // The printer's orientation is set here too: the program has one page setup.
  auto* orientation = new QGroupBox("Orientation", this);
  auto* orl = new QVBoxLayout(orientation);
  portrait_ = new QRadioButton("P&ortrait", orientation);
  portrait_->setObjectName("optPortrait");
  landscapeButton_ = new QRadioButton("La&ndscape", orientation);
  landscapeButton_->setObjectName("optLandscape");
  orl->addWidget(portrait_);
  orl->addWidget(landscapeButton_);
  orl->addStretch(1);

  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, "Command1", "Command2", "Command3");
  connect(buttons.ok, &QPushButton::clicked, this, &PageSetupDialog::accept);
  connect(buttons.cancel, &QPushButton::clicked, this, &PageSetupDialog::reject);
  // Help does nothing when no onHelp handler has been set.
  connect(buttons.help, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp();
  });

  auto* middle = new QHBoxLayout;
  middle->addWidget(margins);
  middle->addWidget(options);
  middle->addWidget(scale);
  middle->addWidget(orientation);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(buttons.layout);

  // Number boxes select their whole text when they get the focus.
  for (int i = 2; i < 9; ++i) text_[i]->installEventFilter(this);

  // The dialog shows the block as the report's current sheet holds it.
  auto& block = state_.pageSetup;
  // ReadPageSetupFromBook fills the session's block from the report and returns whether the page
  // is landscape; the printer is set from that result before a radio button is checked, so the
  // printer and the buttons agree from the start.
  const bool landscape = report::ReadPageSetupFromBook(report_, block);
  setPrinterLandscape(landscape);
  (landscape ? landscapeButton_ : portrait_)->setChecked(true);
  // The boxes are filled only after the block has been read, since LoadPageSetupForm converts the
  // block just read.
  setForm(report::LoadPageSetupForm(block));
}

QLineEdit* PageSetupDialog::box(int text) const {
  // Numbers outside 1..9 give nullptr; box(3) is text_[2], the Top margin.
  return text >= 1 && text <= 9 ? text_[text - 1] : nullptr;
}

report::PageSetupForm PageSetupDialog::form() const {
  report::PageSetupForm f;
  // The pointer list follows the order of text_, so text_[i] is written to *fields[i].
  std::string* fields[] = {&f.header, &f.footer,    &f.top,       &f.bottom, &f.left,
                           &f.right,  &f.pagesWide, &f.pagesHigh, &f.scale};
  for (int i = 0; i < 9; ++i) *fields[i] = text_[i]->text().toStdString();
  for (int i = 0; i < 4; ++i) f.options[i] = check1_[i]->isChecked();
  f.fitToPages = check2_->isChecked();
  return f;
}

void PageSetupDialog::setForm(const report::PageSetupForm& f) {
  const std::string* fields[] = {&f.header, &f.footer,    &f.top,       &f.bottom, &f.left,
                                 &f.right,  &f.pagesWide, &f.pagesHigh, &f.scale};
  for (int i = 0; i < 9; ++i) text_[i]->setText(QString::fromStdString(*fields[i]));
  for (int i = 0; i < 4; ++i) check1_[i]->setChecked(f.options[i]);
  check2_->setChecked(f.fitToPages);
}

void PageSetupDialog::accept() {
  const report::PageSetupForm f = form();
  // A negative result means every box passed; otherwise the result counts from text_[2], so 0
  // focuses the Top margin and 6 the Scale box, and the dialog stays open.
  const int failing = report::ValidatePageSetupForm(f, messages_);
  if (failing >= 0) {
    text_[2 + failing]->setFocus();
    return;
  }
  auto& block = state_.pageSetup;
  // The session's block is replaced only after validation passes, so Cancel or a refused box
  // leaves it as the constructor read it.
  block = report::StorePageSetupForm(f);
  // Every report sheet takes the block, fit and scale as set here.
  setPrinterLandscape(landscapeButton_->isChecked());
  // The orientation goes to the printer first, so ApplyPageSetupToSheets receives the new value
  // through printerLandscape().
  report::ApplyPageSetupToSheets(report_, block, printerLandscape(), true);
  // The page setup is saved with the project: Exit, Open and New must ask before losing it.
  state_.projectModified = true;
  QDialog::accept();
  // onApplied runs after the dialog has been accepted, once the block is stored and applied.
  if (onApplied) onApplied();
}

bool PageSetupDialog::eventFilter(QObject* watched, QEvent* event) {
  // A zero-delay timer runs selectAll after the focus event, and any mouse press that caused it,
  // has been handled, so the selection is not replaced by the cursor a click places; the event
  // itself is still passed on.
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

}  // namespace tolvane::app
