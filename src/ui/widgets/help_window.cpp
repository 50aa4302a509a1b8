#include "ui/widgets/help_window.h"

#include "ui/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace tolvane::ui {

namespace {

QString& manualVersion() {
  static QString version = QStringLiteral("(version not stated)");
  return version;
}

// The manual as the program carries it, with the version on its title page.
QString manualHtml() {
  QFile file(QStringLiteral(":/manual/manual.html"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<p>The manual is missing.</p>");
  QString html = QString::fromUtf8(file.readAll());
  html.replace(QLatin1String("@PROGRAM_VERSION@"), manualVersion().toHtmlEscaped());
  return html;
}

constexpr int kPositionRole = Qt::UserRole;

}  // namespace

void SetManualVersion(const std::string& version) {
  manualVersion() = QString::fromStdString(version);
}

HelpWindow::HelpWindow(const std::string& pdfPath, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Window), pdfPath_(pdfPath), messages_(&messages) {
  setObjectName("frmHelp");
  setWindowTitle("Tolvane Help");
  setModal(false);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("txtManual");
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // Pictures are found beside the manual, among the program's resources.
  browser_->document()->setBaseUrl(QUrl(QStringLiteral("qrc:/manual/")));
  browser_->setSearchPaths({QStringLiteral(":/manual")});
  browser_->setHtml(manualHtml());

  contents_ = new QTreeWidget(this);
  contents_->setObjectName("tvwContents");
  contents_->setHeaderHidden(true);
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    scrollToPosition(item->data(0, kPositionRole).toInt());
  });
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    scrollToPosition(item->data(0, kPositionRole).toInt());
  });

  auto* searchPage = new QWidget(this);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* findLabel = new QLabel("&Find:", searchPage);
  find_ = new QLineEdit(searchPage);
  find_->setObjectName("txtFind");
  find_->setPlaceholderText("a word or a phrase");
  findLabel->setBuddy(find_);
  found_ = new QLabel(searchPage);
  found_->setObjectName("lblFound");
  found_->setWordWrap(true);
  results_ = new QListWidget(searchPage);
  results_->setObjectName("lstFound");
  searchLayout->addWidget(findLabel);
  searchLayout->addWidget(find_);
  searchLayout->addWidget(found_);
  searchLayout->addWidget(results_, 1);
  // Enter searches; Enter again without a change goes to the next place.
  connect(find_, &QLineEdit::returnPressed, this, [this] {
    if (!hits_.empty() && find_->text() == lastSearch_)
      findNext();
    else
      search(find_->text());
  });
  connect(results_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { scrollToPosition(item->data(kPositionRole).toInt()); });
  connect(results_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { scrollToPosition(item->data(kPositionRole).toInt()); });

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabHelp");
  tabs_->addTab(contents_, "&Contents");
  tabs_->addTab(searchPage, "&Search");

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({320, 640});

  print_ = new QPushButton("&Print...", this);
  print_->setObjectName("cmdPrint");
  print_->setToolTip("Opens the manual as a PDF file for printing");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  // Enter belongs to the search box: no button takes it.
  for (QPushButton* b : {print_, close}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(print_, &QPushButton::clicked, this, &HelpWindow::printManual);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(print_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(960, 700);
  buildContents();
}

void HelpWindow::buildContents() {
  headings_.clear();
  contents_->clear();
  QTreeWidgetItem* chapter = nullptr;
  for (QTextBlock b = browser_->document()->begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level != 2 && level != 3) continue;
    const QString text = b.text().simplified();
    // The manual's own list of contents is not a chapter of it.
    if (text.isEmpty() || text == QLatin1String("Contents")) continue;
    headings_.push_back({b.position(), text});
    QTreeWidgetItem* item = nullptr;
    if (level == 2 || !chapter) {
      item = new QTreeWidgetItem(contents_, {text});
      chapter = item;
    } else {
      item = new QTreeWidgetItem(chapter, {text});
    }
    item->setData(0, kPositionRole, b.position());
    item->setToolTip(0, text);
  }
}

void HelpWindow::scrollToPosition(int position) {
  QTextDocument* doc = browser_->document();
  const QTextBlock block = doc->findBlock(position);
  QTextCursor cursor(doc);
  cursor.setPosition(position);
  browser_->setTextCursor(cursor);
  // The heading (or the line of the place found) at the top of the view.
  const QRectF rect = doc->documentLayout()->blockBoundingRect(block);
  browser_->verticalScrollBar()->setValue(static_cast<int>(rect.top()));
}

bool HelpWindow::showSection(const QString& heading) {
  for (const Heading& h : headings_)
    if (h.text.startsWith(heading)) {
      tabs_->setCurrentIndex(0);
      scrollToPosition(h.position);
      return true;
    }
  return false;
}

QString HelpWindow::sectionAt(int position) const {
  QString section = QStringLiteral("Title page");
  for (const Heading& h : headings_) {
    if (h.position > position) break;
    section = h.text;
  }
  return section;
}

int HelpWindow::search(const QString& text) {
  tabs_->setCurrentIndex(1);
  if (find_->text() != text) find_->setText(text);
  lastSearch_ = text;
  hits_.clear();
  results_->clear();
  current_ = -1;
  QList<QTextEdit::ExtraSelection> marks;
  const QString word = text.trimmed();
  hitLength_ = static_cast<int>(word.size());
  if (!word.isEmpty()) {
    QTextDocument* doc = browser_->document();
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 236, 120));
    // Places by section, in the manual's order.
    std::map<int, std::pair<QString, int>> sections;
    // The title page and the list of contents are not searched: the list would only repeat
    // the headings.
    const int start = headings_.empty() ? 0 : headings_.front().position;
    for (QTextCursor c = doc->find(word, start); !c.isNull(); c = doc->find(word, c)) {
      hits_.push_back(c.selectionStart());
      marks.push_back({c, marked});
      const QString section = sectionAt(c.selectionStart());
      int key = 0;
      for (const Heading& h : headings_)
        if (h.position <= c.selectionStart()) key = h.position;
      auto& entry = sections[key];
      if (entry.second++ == 0) entry.first = section;
    }
    for (const auto& [key, entry] : sections) {
      // The list goes to the first place in the section, not to its heading.
      int first = 0;
      for (int hit : hits_)
        if (sectionAt(hit) == entry.first) {
          first = hit;
          break;
        }
      auto* item = new QListWidgetItem(QString("%1  (%2)").arg(entry.first).arg(entry.second));
      item->setData(kPositionRole, first);
      results_->addItem(item);
    }
  }
  browser_->setExtraSelections(marks);
  const int n = static_cast<int>(hits_.size());
  if (word.isEmpty())
    found_->clear();
  else if (n == 0)
    found_->setText(QString("\"%1\" is not in the manual.").arg(word));
  else
    found_->setText(QString("%1 place%2 in %3 section%4; Enter goes to the next.")
                        .arg(n)
                        .arg(n == 1 ? "" : "s")
                        .arg(results_->count())
                        .arg(results_->count() == 1 ? "" : "s"));
  if (n > 0) findNext();
  return n;
}

void HelpWindow::findNext() {
  if (hits_.empty()) return;
  current_ = (current_ + 1) % static_cast<int>(hits_.size());
  const int at = hits_[static_cast<std::size_t>(current_)];
  QTextCursor cursor(browser_->document());
  cursor.setPosition(at);
  cursor.setPosition(at + hitLength_, QTextCursor::KeepAnchor);
  browser_->setTextCursor(cursor);
  browser_->ensureCursorVisible();
}

void HelpWindow::printManual() {
  const QString path = QString::fromStdString(pdfPath_);
  if (!QFileInfo(path).isFile()) {
    messages_->show("The printable manual (Tolvane.pdf) is not installed beside the program.",
                    "Tolvane", Icon::Information, Buttons::Ok);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    messages_->show("There is no application associated with the .pdf filename extension.\n" +
                        pdfPath_ + " can be printed with any PDF viewer.",
                    "Error", Icon::Exclamation, Buttons::Ok);
}

HelpWindow* ShowHelpWindow(const std::string& pdfPath, MessageService& messages) {
  static QPointer<HelpWindow> current;
  // A modal dialog takes input only for itself and its own windows: the help belongs to the
  // dialog in front, or to the program's active window.
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  if (current && owner == current.data()) owner = current->parentWidget();
  if (current && current->parentWidget() != owner) {
    current->close();
    delete current.data();
  }
  if (!current) {
    current = new HelpWindow(pdfPath, messages, owner);
    current->setAttribute(Qt::WA_DeleteOnClose);
  }
  current->show();
  current->raise();
  current->activateWindow();
  return current.data();
}

}  // namespace tolvane::ui
