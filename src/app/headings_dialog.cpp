#include "app/headings_dialog.h"

#include "data/project_session.h"
#include "ui/messages.h"
#include "ui/widgets/dialog_helpers.h"
#include "workbook/book.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::app {

HeadingsDialog::HeadingsDialog(workbook::Book& wind, data::ProjectSession& state,
                               ui::MessageService& messages, QWidget* parent)
    : QDialog(parent), wind_(wind), state_(state), messages_(messages) {
  setObjectName("Headings");
  setWindowTitle("Page Headings");
  auto* grid = new QGridLayout;
  const char* captions[] = {"&Company Name :", "&Project :",  "&Location :",
                            "&Subject :",      "&File No. :", "&Engineer initials :"};
  for (int i = 0; i < 6; ++i) {
    text1_[i] = new QLineEdit(this);
    text1_[i]->setObjectName(QString("Text1_%1").arg(i));
    text1_[i]->setMinimumWidth(280);
    auto* label = new QLabel(captions[i], this);
    label->setBuddy(text1_[i]);
    grid->addWidget(label, i, 0);
    grid->addWidget(text1_[i], i, 1);
    text1_[i]->installEventFilter(this);
    connect(text1_[i], &QLineEdit::textChanged, this, [this](const QString& t) {
      if (!loading_ && t.isEmpty())
        messages_.show("Zero length values are not allowed", "Heading Error", ui::Icon::Critical,
                       ui::Buttons::Ok);
    });
  }
  text2_ = new QLineEdit(this);
  text2_->setObjectName("Text2");
  text2_->installEventFilter(this);
  auto* dateLabel = new QLabel("&Date :", this);
  dateLabel->setBuddy(text2_);
  grid->addWidget(dateLabel, 6, 0);
  grid->addWidget(text2_, 6, 1);

  const ui::OkCancelHelpRow buttons =
      ui::MakeOkCancelHelpRow(this, "Command3", "Command2", "Command1");
  connect(buttons.ok, &QPushButton::clicked, this, &HeadingsDialog::accept);
  connect(buttons.cancel, &QPushButton::clicked, this, &HeadingsDialog::reject);
  connect(buttons.help, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons.layout);

  loading_ = true;
  const report::HeadingsForm f = report::LoadHeadingsForm(wind_, messages_);
  for (int i = 0; i < 6; ++i) text1_[i]->setText(QString::fromStdString(f.texts[i]));
  text2_->setText(QString::fromStdString(f.date));
  loading_ = false;
}

report::HeadingsForm HeadingsDialog::form() const {
  report::HeadingsForm f;
  for (int i = 0; i < 6; ++i) f.texts[i] = text1_[i]->text().toStdString();
  f.date = text2_->text().toStdString();
  return f;
}

void HeadingsDialog::accept() {
  report::StoreHeadingsForm(form(), wind_, messages_);
  // The headings are saved with the project: Exit, Open and New must ask before losing them.
  state_.projectModified = true;
  QDialog::accept();
  if (rebuildReport) rebuildReport();
}

bool HeadingsDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit && event->type() == QEvent::FocusIn) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  if (edit == text2_ && event->type() == QEvent::FocusOut)
    text2_->setText(
        QString::fromStdString(report::CheckedHeadingDate(text2_->text().toStdString())));
  return QDialog::eventFilter(watched, event);
}

}  // namespace tolvane::app
