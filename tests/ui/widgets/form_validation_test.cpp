#include "ui/widgets/form_validation.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "ui/messages.h"
#include "ui/widgets/rule_line_edit.h"

using namespace tolvane::ui;

namespace {

// Notes which widget had the focus when each message was shown.
class FocusNotingMessages : public RecordingMessages {
 public:
  Answer show(const std::string& text, const std::string& title, Icon icon,
              Buttons buttons) override {
    focusAtMessage.push_back(QApplication::focusWidget());
    return RecordingMessages::show(text, title, icon, buttons);
  }
  std::vector<QWidget*> focusAtMessage;
};

// A window with a tab widget: page one holds an angle and a plain text box, page two a group of
// a disabled box and a ratio box.
struct Dialog {
  QWidget window;
  QTabWidget* tabs = new QTabWidget(&window);
  QWidget* page1 = new QWidget;
  QWidget* page2 = new QWidget;
  RuleLineEdit* angle = new RuleLineEdit(QStringLiteral(">=0,<=45"), page1);
  QLineEdit* plain = new QLineEdit(QStringLiteral("not a number"), page1);
  RuleLineEdit* name = new RuleLineEdit(page1);
  QGroupBox* group = new QGroupBox(page2);
  RuleLineEdit* disabled = new RuleLineEdit(QStringLiteral(">0"), group);
  RuleLineEdit* ratio = new RuleLineEdit(QStringLiteral(">=0.0,<=1.0"), group);
  RuleLineEdit* count = new RuleLineEdit(group);  // numeric, no rules

  Dialog() {
    auto* l1 = new QVBoxLayout(page1);
    l1->addWidget(angle);
    l1->addWidget(plain);
    l1->addWidget(name);
    name->setNumeric(false);
    name->setText(QStringLiteral("Building A"));
    auto* lg = new QVBoxLayout(group);
    lg->addWidget(disabled);
    lg->addWidget(ratio);
    lg->addWidget(count);
    (new QVBoxLayout(page2))->addWidget(group);
    tabs->addTab(page1, QStringLiteral("One"));
    tabs->addTab(page2, QStringLiteral("Two"));
    (new QVBoxLayout(&window))->addWidget(tabs);
    angle->setText(QStringLiteral("30"));
    disabled->setText(QStringLiteral("0"));
    disabled->setEnabled(false);
    ratio->setText(QStringLiteral("0.5"));
    count->setText(QStringLiteral("3"));
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

}  // namespace

TEST(ValidateFormInputs, PassesWhenEveryCheckedBoxHolds) {
  Dialog d;
  FocusNotingMessages messages;
  EXPECT_TRUE(ValidateFormInputs(&d.window, messages));  // the disabled box's 0 does not count
  EXPECT_TRUE(messages.records.empty());
}

TEST(ValidateFormInputs, ShowsTheMessageThenFocusesTheBoxOnItsPage) {
  Dialog d;
  d.angle->setFocus();
  d.ratio->setText(QStringLiteral("1.5"));
  FocusNotingMessages messages;
  EXPECT_FALSE(ValidateFormInputs(&d.window, messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Valid values are numbers from 0.000 to 1.000");
  EXPECT_EQ(messages.records[0].title, "     Range Error    ");
  EXPECT_EQ(messages.focusAtMessage[0], d.angle);  // the message comes first
  EXPECT_EQ(d.tabs->currentWidget(), d.page2);
  EXPECT_TRUE(d.ratio->hasFocus());
  EXPECT_EQ(d.ratio->selectedText(), QStringLiteral("1.5"));
}

TEST(ValidateFormInputs, StopsAtTheFirstFailingBoxInOrder) {
  Dialog d;
  d.angle->setText(QStringLiteral("50"));
  d.ratio->setText(QStringLiteral("x"));
  FocusNotingMessages messages;
  EXPECT_FALSE(ValidateFormInputs(&d.window, messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "Valid values are numbers from 0.000 to 45.000");
  EXPECT_TRUE(d.angle->hasFocus());
}

TEST(ValidateFormInputs, NumericBoxWithoutRulesRefusesANonNumber) {
  Dialog d;
  d.count->setText(QStringLiteral("3 ft"));
  FocusNotingMessages messages;
  EXPECT_FALSE(ValidateFormInputs(&d.window, messages));
  ASSERT_EQ(messages.records.size(), 1u);
  EXPECT_EQ(messages.records[0].text, "  Type mismatch  ");
  EXPECT_TRUE(d.count->hasFocus());
}

TEST(ValidateFormInputs, SkipsDisabledBoxesAlsoThroughTheirParent) {
  Dialog d;
  d.ratio->setText(QStringLiteral("9"));
  d.group->setEnabled(false);
  FocusNotingMessages messages;
  EXPECT_TRUE(ValidateFormInputs(&d.window, messages));
  EXPECT_TRUE(messages.records.empty());
}

TEST(ValidateFormInputs, ChecksHiddenEnabledBoxes) {
  Dialog d;
  d.ratio->setText(QStringLiteral("9"));
  d.ratio->hide();
  FocusNotingMessages messages;
  EXPECT_FALSE(ValidateFormInputs(&d.window, messages));
  EXPECT_EQ(messages.records.size(), 1u);
}
