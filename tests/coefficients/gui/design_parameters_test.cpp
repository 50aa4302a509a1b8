// The Fig. 6-6 and Fig. 6-10 dialogs opened by the design-parameters dialog's "Properties..."
// button: an accepted dialog marks the report out of date, and the report rebuilt by the
// design-parameters OK shows the coefficients of ASCE 7-05 for the values typed (taken here from
// the standard's tables by hand). A cancelled one changes nothing.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "program_dialogs_host.h"
#include "../../report/asce7.h"
#include "coefficients/gui/fig610_dialog.h"
#include "coefficients/gui/fig66_dialog.h"
#include "coefficients/gui/registration.h"
#include "data/project_session.h"
#include "data/named_cells.h"
#include "report/report.h"
#include "ui/widgets/rule_line_edit.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"
#include "workbook/book.h"
#include "ui/services.h"

using namespace tolvane;
using coefficients::CoefficientDialog;

namespace {

// A project of the given structure and height, enclosed, without the minimum pressure.
struct Session : test::DesignSession {
  Session(int structure, float height) {
    data::SetNamedInteger(*wind, "System", 0, tolvane::ui::silentMessages());
    data::SetNamedInteger(*wind, "Structure", static_cast<std::int16_t>(structure),
                          tolvane::ui::silentMessages());
    data::SetNamedSingle(*wind, "Height", height, tolvane::ui::silentMessages());
    data::SetNamedInteger(*wind, "Table64", 2, tolvane::ui::silentMessages());  // enclosed
    data::SetNamedInteger(*wind, "UseMinWindPressure", 0, tolvane::ui::silentMessages());
  }
};

// Types into the open coefficient dialog's boxes, then presses the button.
void AnswerDialog(std::vector<std::pair<const char*, QString>> boxes, const char* button) {
  QTimer::singleShot(0, [boxes = std::move(boxes), button] {
    auto* d = qobject_cast<CoefficientDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    for (const auto& [name, text] : boxes) {
      auto* box = d->findChild<ui::RuleLineEdit*>(name);
      ASSERT_NE(box, nullptr) << name;
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, text);
    }
    QTest::mouseClick(d->findChild<QAbstractButton*>(button), Qt::LeftButton);
  });
}

double Num(const workbook::Book& b, int sheet, int row, int col) {
  const auto v = b.value(sheet, row, col);
  EXPECT_TRUE(v.isNumber()) << "R" << row << "C" << col << ": " << v.toString();
  return v.asNumber();
}

}  // namespace

TEST(FromDesignParameters, Fig66AcceptedMarksTheReportAndTheRebuiltReportShowsTheNewCp) {
  Session s(1, 60);
  const auto form = s.loadForm();
  form->selectFigureItem(0);
  ASSERT_EQ(form->Figure, 1);

  // Cancelled: nothing stored, the report stays current.
  AnswerDialog({{"Text2", "45"}}, "Command2");
  EXPECT_FALSE(form->onFigureProperties());
  EXPECT_FALSE(s.state.reportOutOfDate);
  EXPECT_EQ(data::GetNamedSingle(*s.wind, "Figure63WinAng", tolvane::ui::silentMessages()), 23);

  AnswerDialog({{"Text1", "3"}, {"Text2", "32"}, {"Text3", "12"}, {"Text5", "0.25"}}, "Command1");
  EXPECT_TRUE(form->onFigureProperties());
  EXPECT_TRUE(s.state.reportOutOfDate);
  EXPECT_EQ(form->Figure, 1);
  ASSERT_TRUE(form->Ok());
  // Six pages: without the minimum there is no minimum load case page.
  ASSERT_EQ(s.report.sheetCount(), 6)
      << (s.messages.records.empty() ? "" : s.messages.records[0].text);

  // Fig. 6-6: leeward wall at L/B 3 -0.25; windward roof at 32 degrees, h/L 0.25, -0.12 and
  // 0.34; leeward roof at 12 degrees -0.38.
  const double qh = asce7::qz(asce7::Kz(60, asce7::C), 1, 0.85, 90, asce7::Importance(0));
  const struct {
    int row;
    double cp;
  } rows[] = {{31, -0.25}, {33, -0.12}, {34, 0.34}, {35, -0.38}};
  for (const auto& r : rows) {
    EXPECT_NEAR(Num(s.report, 3, r.row, 4), r.cp, 1e-6) << "Cp row " << r.row;
    EXPECT_NEAR(Num(s.report, 3, r.row, 11), qh * 0.85 * r.cp - qh * 0.18, 1e-4)
        << "p+ row " << r.row;
  }
}

TEST(FromDesignParameters, Fig610AcceptedMarksTheReportAndTheRebuiltReportShowsTheNewGCpf) {
  Session s(0, 30);
  const auto form = s.loadForm();
  form->selectFigureItem(0);
  ASSERT_EQ(form->Figure, 2);

  AnswerDialog({{"Text1", "25"}}, "Command1");
  EXPECT_TRUE(form->onFigureProperties());
  EXPECT_TRUE(s.state.reportOutOfDate);
  ASSERT_TRUE(form->Ok());
  ASSERT_EQ(s.report.sheetCount(), 3);
  // Fig. 6-10 at 25 degrees, halfway between the 20 and 30 degree rows.
  const double gcpf[] = {0.545, -0.24, -0.455, -0.40, 0.745, -0.40, -0.61, -0.56};
  for (int z = 0; z < 8; ++z)
    EXPECT_NEAR(Num(s.report, 3, 22 + z, 4), gcpf[z], 1e-6) << "zone " << z;
}
