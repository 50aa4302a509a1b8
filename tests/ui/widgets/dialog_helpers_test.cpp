#include "ui/widgets/dialog_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/messages.h"

using namespace tolvane::ui;

TEST(DialogHelpers, CheckValues) {
  QCheckBox box;
  QSignalSpy toggled(&box, &QCheckBox::toggled);
  SetCheckValue(&box, true);
  EXPECT_TRUE(GetCheckValue(&box));
  SetCheckValue(&box, true);
  EXPECT_EQ(toggled.count(), 1);  // no change, no handler
  SetCheckValue(&box, false);
  EXPECT_FALSE(GetCheckValue(&box));
  box.setTristate(true);
  box.setCheckState(Qt::PartiallyChecked);
  EXPECT_FALSE(GetCheckValue(&box));
}

TEST(DialogHelpers, CenterFormPlacesTheWindowInTheMiddle) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  CenterForm(&window);
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
  EXPECT_NEAR(frame.center().y(), area.center().y(), 1);
}

namespace {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

}  // namespace

// The manual opens inside the program; its Print button hands the PDF to the desktop, as a file
// URL that no shell ever sees.
TEST(DialogHelpers, OpenUserManualShowsTheHelpWindowItsPrintOpensThePdf) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  QTemporaryDir dir;
  const QString manual = dir.filePath("Tolvane manual; rm -rf ~.pdf");
  auto pressPrint = [] {
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmHelp" && w->isVisible()) help = w;
    EXPECT_NE(help, nullptr);
    if (!help) return;
    if (auto* print = help->findChild<QAbstractButton*>("cmdPrint")) print->click();
    help->close();
  };
  {
    // Without the PDF the manual still shows; Print says the PDF is not there.
    RecordingMessages messages;
    EXPECT_TRUE(OpenUserManual(manual.toStdString(), messages));
    pressPrint();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_NE(messages.records[0].text.find("Tolvane.pdf"), std::string::npos);
    EXPECT_TRUE(catcher.urls.isEmpty());
  }
  QFile file(manual);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  {
    RecordingMessages messages;
    EXPECT_TRUE(OpenUserManual(manual.toStdString(), messages));
    pressPrint();
    EXPECT_TRUE(messages.records.empty());
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(manual));
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

#include "dialog_helpers_test.moc"
