#include "app/template_dialog.h"

#include "app/program_version.h"
#include "app/project.h"
#include "app/project_files.h"
#include "app/shell.h"
#include "data/project_session.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"
#include "ui/widgets/dialog_helpers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvane::app {

std::string TemplateBoxText(const std::string& templatePath) {
  const std::string ext = GetFileExtension(templatePath);
  if (QString::fromStdString(ext).compare(".VXT", Qt::CaseInsensitive) == 0)
    return RemoveFileExtension(templatePath);
  return templatePath;
}

std::optional<std::string> AcceptTemplateName(const std::string& text,
                                              ui::MessageService& messages) {
  std::string name = text.empty() ? std::string("Normal") : text;
  if (GetFileExtension(name).empty()) name += ".VXT";
  if (FileExists(name))
    return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
  messages.show("This template does not exist.", kProductName, ui::Icon::Information,
                ui::Buttons::Ok);
  return std::nullopt;
}

TemplateDialog::TemplateDialog(Project& project, QWidget* parent)
    : QDialog(parent), project_(project) {
  setObjectName("Template");
  setWindowTitle("Template");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Template &File", this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QHBoxLayout(frame);
  text1_ = new QLineEdit(frame);
  text1_->setObjectName("Text1");
  text1_->installEventFilter(this);
  frameLayout->addWidget(text1_);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* ok = add("cmdOK", "OK");
  ok->setDefault(true);
  QPushButton* cancel = add("cmdCancel", "Cancel");
  QPushButton* help = add("cmdHelp", "Help");
  QPushButton* active = add("cmdActive", "Active...");
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TemplateDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &TemplateDialog::reject);
  connect(help, &QPushButton::clicked, this,
          [this] { ui::OpenUserManual(project_.state().manualPath, project_.messages()); });
  connect(active, &QPushButton::clicked, this, &TemplateDialog::chooseActive);
  resize(460, 120);
}

void TemplateDialog::showEvent(QShowEvent* event) {
  text1_->setText(QString::fromStdString(TemplateBoxText(project_.state().templatePath)));
  if (QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, text1_, [box = text1_] { box->selectAll(); });
  return QDialog::eventFilter(watched, event);
}

void TemplateDialog::chooseActive() {
  ui::FileDialogRequest request;
  request.title = "Active Template";
  request.filter = TemplateFilter();
  const ui::FileDialogResult chosen = project_.services().fileDialogs().open(request);
  if (chosen.cancelled()) return;
  text1_->setText(QString::fromStdString(chosen.path));
}

void TemplateDialog::accept() {
  if (auto path = AcceptTemplateName(text1_->text().toStdString(), project_.messages())) {
    project_.state().templatePath = *path;
    QDialog::accept();
  }
}

void ShowTemplateDialog(Project& project) {
  TemplateDialog dialog(project, QApplication::activeWindow());
  dialog.exec();
}

QString AboutText() {
  return QString("<b>%1</b><br>Version %2<br>Design wind loads to ASCE 7-05, Chapter 6.")
      .arg(kProductName, QString::fromUtf8(ProgramVersion()).toHtmlEscaped());
}

void ShowAboutDialog() {
  QDialog dialog(QApplication::activeWindow());
  dialog.setObjectName("About");
  dialog.setWindowTitle(QString("About ") + kProductName);
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(AboutText(), &dialog);
  label->setObjectName("lblTitle");
  // The version can be copied into a calculation's cover sheet or a fault report.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.exec();
}

bool OpenUserManual(const data::ProjectSession& state, ui::MessageService& messages) {
  return ui::OpenUserManual(state.manualPath, messages);
}

}  // namespace tolvane::app
