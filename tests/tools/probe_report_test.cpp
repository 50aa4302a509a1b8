// The probe's report command: the report of the project data, stacked as the export writes it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>
#include <stdexcept>

#include "data/project_session.h"
#include "probe/probe.h"
#include "report/report.h"
#include "ui/messages.h"
#include "workbook/book.h"

using tolvane::probe::RunProbe;

TEST(ProbeReport, PrintsEveryPageStackedAndWritesTheSameText) {
  std::ostringstream out, err;
  // The built-in project with Fig. 6-6: no outline confirmed, so the building's own 100 ft wide,
  // 60 ft high rectangle. The report date is
  // fixed so that the runs below print the same text whatever the clock says.
  const std::vector<std::string> project = {"--set", "Structure=1", "--set", "Date=2026-12-13"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), project.begin(), project.end());
    return args;
  };
  ASSERT_EQ(RunProbe(with({"report"}), out, err), 0) << err.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("Design Wind Pressure, p, Equation 6-17  (ASCE 7-05)"), std::string::npos);
  EXPECT_NE(text.find("\tTotal Area\t\t6,000\t(sq ft)"), std::string::npos);
  EXPECT_NE(text.find("Design Wind Forces, Along-Wind: Windward and Leeward Walls"),
            std::string::npos);
  EXPECT_NE(text.find("Design Wind Forces, Minimum Load Case (section 6.1.4.1)"),
            std::string::npos);

  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/report.txt";
  std::ostringstream out2, err2;
  ASSERT_EQ(RunProbe(with({"report", "--out", path}), out2, err2), 0) << err2.str();
  EXPECT_TRUE(out2.str().empty());
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray written = f.readAll();
  EXPECT_EQ(written.toStdString(), text) << "the file holds what the probe prints";

  // Excel 5.0: an OLE2 compound file.
  const std::string xls = dir.path().toStdString() + "/report.xls";
  ASSERT_EQ(RunProbe(with({"report", "--out", xls}), out2, err2), 0) << err2.str();
  QFile x(QString::fromStdString(xls));
  ASSERT_TRUE(x.open(QIODevice::ReadOnly));
  EXPECT_TRUE(x.read(8).startsWith("\xD0\xCF\x11\xE0"));
  EXPECT_NE(RunProbe({"report", "--bogus"}, out2, err2), 0);
}

// A report that fails part way leaves no pointers to the probe's books in the process state.
TEST(ProbeReport, AFailedBuildLeavesNoBooksInTheProcessState) {
  // A failure part way through the build: the status panels throw, as a missing printer did
  // in the page setup once.
  struct FailingStatus : tolvane::ui::StatusSink {
    void setPanelText(int, const std::string&) override { throw std::runtime_error("no printer"); }
  } failing;
  std::ostringstream out, err;
  const int status = RunProbe({"report"}, out, err, failing);
  EXPECT_EQ(status, 2);
  EXPECT_NE(err.str().find("no printer"), std::string::npos) << err.str();
  EXPECT_EQ(tolvane::data::projectSession().windBook, nullptr);
  EXPECT_EQ(tolvane::data::projectSession().reportBook, nullptr);
}

// A build the program refuses clears the report after saying why: the probe prints no report
// and ends with status 1, so a script does not take the empty book for a report.
TEST(ProbeReport, ARefusedBuildPrintsNoReportAndFails) {
  std::ostringstream out, err;
  EXPECT_EQ(RunProbe({"--set", "WindSpeed=0", "report"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("Basic wind speed V (mph) = 0"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("no report was built"), std::string::npos) << err.str();

  // A flexible building holding the gust method of rigid structures: its report computes Gf
  // all the same, so a frequency it cannot take is named, not printed as #NUM!.
  std::ostringstream out2, err2;
  EXPECT_EQ(RunProbe({"--set", "System=0", "--set", "Structure=2", "--set", "Figure=1", "--set",
                      "GustType=0", "--set", "Frequency=-1", "report"},
                     out2, err2),
            1);
  EXPECT_EQ(out2.str(), "");
  EXPECT_NE(err2.str().find("Natural frequency n1 (Hz) = -1"), std::string::npos) << err2.str();
}
