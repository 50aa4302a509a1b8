// Geometry commands of the probe: interval rows, projected areas, DXF import and --outline.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "probe_run.h"
#include "workbook/io/book_file.h"
#include "ui/services.h"

using tolvane::probe::testing::Probe;
using tolvane::probe::testing::ProbeRun;

namespace {

struct TempFile {
  std::string path;
  TempFile(const std::string& name, const std::string& text)
      : path(std::string(TOLVANE_BINARY_DIR) + "/probe_geometry_" + name) {
    std::ofstream(path, std::ios::binary) << text;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

std::string Line(int x1, int y1, int x2, int y2) {
  std::ostringstream s;
  s << "0\nLINE\n8\n0\n10\n" << x1 << "\n20\n" << y1 << "\n11\n" << x2 << "\n21\n" << y2 << "\n";
  return s.str();
}

}  // namespace

TEST(ProbeGeometry, IntervalsAndAreasOfTheBuiltInProject) {
  // The built-in project: H = 60 ft, standard bands, highest first; no outline was ever
  // confirmed, so the wall is the building's own 100 ft x 60 ft.
  ProbeRun r = Probe({"intervals"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "50.01\t60\n40.01\t50\n30.01\t40\n25.01\t30\n20.01\t25\n15.01\t20\n0\t15\n");
  r = Probe({"areas"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1000.00 1000.00 1000.00 500.00 500.00 500.00 1500.00 \n");
  r = Probe({"areas", "--ignore-areas"});
  EXPECT_EQ(r.out, "1.00 1.00 1.00 1.00 1.00 1.00 1.00 \n");
  r = Probe({"--set", "Order=1", "--set", "Interval=4", "intervals"});
  EXPECT_EQ(r.out, "0\t20\n20.01\t40\n40.01\t60\n");
}

TEST(ProbeGeometry, OutlineFromAPointFileOrADrawing) {
  const TempFile points("wall.txt",
                        "0\t0\n10\t0\n10\t60\n0\t60\n0\t0\n\n4,38\n6,38\n6 42\n4\t42\n4\t38\n");
  ProbeRun r = Probe({"--set", "Order=1", "--outline", points.path, "areas"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "150.00 50.00 50.00 50.00 96.00 96.00 100.00 \n");
  EXPECT_EQ(r.err, "");

  const TempFile drawing("wall.dxf", Line(0, 0, 10, 0) + Line(10, 60, 10, 0) + Line(10, 60, 0, 60) +
                                         Line(0, 0, 0, 60) + "0\nEOF\n");
  r = Probe({"--set", "Order=1", "--outline", drawing.path, "areas"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "150.00 50.00 50.00 50.00 100.00 100.00 100.00 \n");
  r = Probe({"dxf", drawing.path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0\t0\n10\t0\n10\t60\n0\t60\n0\t0\n");

  // An open outline: the import's message and status 2; so with --outline.
  const TempFile open("open.dxf", Line(0, 0, 10, 0) + Line(10, 0, 10, 60) + Line(10, 60, 0, 60));
  r = Probe({"dxf", open.path});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tolvane-probe: File Error:  Incomplete geometry. Check DXF file\n");
  r = Probe({"--outline", open.path, "areas"});
  EXPECT_EQ(r.status, 2);
  r = Probe({"--outline", "/no/such/outline.txt", "areas"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tolvane-probe: cannot read /no/such/outline.txt\n");
}

TEST(ProbeGeometry, AreaMessagesGoToTheErrorStream) {
  const TempFile points("short.txt", "0 0\n10 0\n10 70\n0 70\n0 0\n");
  const ProbeRun r = Probe({"--outline", points.path, "areas"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "100.00 100.00 100.00 50.00 50.00 50.00 150.00 \n");
  EXPECT_NE(r.err.find("Geometry max Y-coordinated exceeds structure height."), std::string::npos);
}

// The outline the forces are computed on. One never confirmed is the building's own rectangle
// and follows Width and Height; a confirmed one holds, and the report says when it disagrees
// with the building by more than 1 %. Areas of the rectangle are width x band height; the
// report's total is the sum over the bands.
TEST(ProbeGeometry, OutlineFollowsTheBuildingUntilTheUserConfirmsOne) {
  const TempFile wide("wide.txt", "0 0\n0 100\n100 100\n100 0\n0 0\n");
  const TempFile narrow("narrow.txt", "0 0\n0 100\n50 100\n50 0\n0 0\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* totalArea;  // the bands stop at Height, whatever the outline's top
    bool noted;
  };
  const std::vector<std::string> building = {"--set", "System=0", "--set", "Structure=1",
                                             "--set", "Figure=1", "--set", "Height=100"};
  const Case cases[] = {
      {"never confirmed, 100 ft wide", {"--set", "Width=100"}, "10,000", false},
      {"never confirmed, 200 ft wide", {"--set", "Width=200"}, "20,000", false},
      {"never confirmed, 37.5 ft wide", {"--set", "Width=37.5"}, "3,750", false},
      {"confirmed 100 ft, Width 0.5 % more",
       {"--set", "Width=100.5", "--outline", wide.path},
       "10,000",
       false},
      {"confirmed 100 ft high, Height 98 ft",
       {"--set", "Width=100", "--set", "Height=98", "--outline", wide.path},
       "9,800",
       true},
      {"confirmed 50 ft, Width 100",
       {"--set", "Width=100", "--outline", narrow.path},
       "5,000",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = building;
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("report");
    const ProbeRun r = Probe(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("\tTotal Area\t\t") + c.totalArea + "\t(sq ft)"),
              std::string::npos)
        << r.out.substr(r.out.find("Total Area") - 2, 40);
    const bool noted = r.err.find("tolvane-probe: Status: Outline is") != std::string::npos;
    EXPECT_EQ(noted, c.noted) << r.err;
  }
  // The note names the dimensions that disagree.
  std::vector<std::string> args = building;
  args.insert(args.end(), {"--set", "Width=100", "--outline", narrow.path, "report"});
  const ProbeRun r = Probe(args);
  EXPECT_NE(r.err.find(" Outline is 50.00 ft wide and 100.00 ft high, but Width = 100.00 ft: "),
            std::string::npos)
      << r.err;
}

// A project file saved before any outline was confirmed still holds the built-in 50 ft x 60 ft
// outline; opened, it takes the rectangle of its own Width and Height. A confirmed project keeps
// its outline whatever Width says.
TEST(ProbeGeometry, ProjectFilesTakeTheRectangleUntilAnOutlineWasConfirmed) {
  for (const int confirmed : {0, 1}) {
    SCOPED_TRACE(confirmed);
    auto book = tolvane::data::BuildWindDataBook(false);
    tolvane::data::SetNamedSingle(*book, "Width", 80, tolvane::ui::silentMessages());
    tolvane::data::SetNamedSingle(*book, "Height", 60, tolvane::ui::silentMessages());
    tolvane::data::SetNamedInteger(*book, "OKPressedOnGeometryForm",
                                   static_cast<std::int16_t>(confirmed),
                                   tolvane::ui::silentMessages());
    const std::string path = std::string(TOLVANE_BINARY_DIR) + "/probe_geometry_old.VXP";
    tolvane::workbook::WriteFile(*book, path);
    const ProbeRun r = Probe({"--project", path, "--set", "Order=1", "areas"});
    std::remove(path.c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    const double width = confirmed ? 50 : 80;  // the stored outline is 50 ft wide
    std::ostringstream expected;
    expected.setf(std::ios::fixed);
    expected.precision(2);
    const double limits[] = {0, 15, 20, 25, 30, 40, 50, 60};
    for (int i = 1; i < 8; ++i) expected << width * (limits[i] - limits[i - 1]) << " ";
    EXPECT_EQ(r.out, expected.str() + "\n");
  }
}
