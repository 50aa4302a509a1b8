// A coefficient dialog is never narrower than its caption: the title bar shows the whole
// "External Pressure Coefficient, GCpf, Fig. 6-10", not "External Pressur...".

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "../coefficient_project.h"
#include "coefficients/gui/fig610_dialog.h"

namespace tolvane::coefficients {
namespace {

TEST(CoefficientDialogCaption, TheFig610DialogIsWideEnoughForItsWholeCaption) {
  test::CoefficientProject p;
  Fig610Dialog dialog(*p, p);
  dialog.load();
  dialog.show();
  QApplication::processEvents();
  QFont titleFont = dialog.font();
  titleFont.setBold(true);
  const QFontMetrics m(titleFont);
  // The caption in a bold title face, the window icon and three title-bar buttons of about a
  // line height each: more than the dialog's contents ask for.
  const int captionRoom = m.horizontalAdvance(dialog.windowTitle()) + 4 * m.height();
  ASSERT_GT(captionRoom, dialog.sizeHint().width());
  EXPECT_GE(dialog.width(), captionRoom);
  // Opened again it keeps the width; it is never narrowed below its contents.
  const int width = dialog.width();
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.width(), width);
  EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
}

}  // namespace
}  // namespace tolvane::coefficients
