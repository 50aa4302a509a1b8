/*
 * Checks the DXF reader against a table of texts: ImportDxfGeometryText either turns LINE entities
 * into closed outlines written as grid rows, or records exactly one Critical message and reads
 * nothing. The helpers build files the way a drawing program writes them, and rowsOf flattens a
 * result so that each case compares a single string. Further tests read through a real file on
 * disk and cap the number of grid rows. They also call SortLines directly, to check that chaining
 * joins equal numbers and walks each segment once.
 */
#include "geometry/dxf.h"
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace tolvane::geometry;
using tolvane::ui::RecordingMessages;

namespace {

// A LINE entity as a drawing program writes it, with layer, Z values and CR LF line ends.
std::string line(const std::string& x1, const std::string& y1, const std::string& x2,
                 const std::string& y2) {
  // Each DXF group is a code line followed by its value line. Here 0 names the entity, 5 and 8 are
  // handle and layer, 10/20/30 are the start X, Y and Z, and 11/21/31 are the end X, Y and Z.
  return "  0\r\nLINE\r\n  5\r\n2A\r\n  8\r\n0\r\n 10\r\n" + x1 + "\r\n 20\r\n" + y1 +
         "\r\n 30\r\n0.0\r\n 11\r\n" + x2 + "\r\n 21\r\n" + y2 + "\r\n 31\r\n0.0\r\n";
}

// Puts the entities after a HEADER section, inside an ENTITIES section, and ends the text with
// EOF, so line numbers in messages count these 14 leading lines too.
std::string file(const std::string& entities) {
  return "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n"
         "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" +
         entities + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// A 10 x 20 rectangle, segments out of order and one reversed.
const std::string kRectangle = line("10", "0", "10", "20") + line("0", "0", "10", "0") +
                               line("0", "20", "10", "20") + line("0", "0", "0", "20");
// A 2 x 3 rectangle at x 30 to 32, y 5 to 8, whose third segment runs against the walk. It is
// expected back as 30,5 32,5 32,8 30,8 30,5.
const std::string kSecond = line("30", "5", "32", "5") + line("32", "5", "32", "8") +
                            line("30", "8", "32", "8") + line("30", "8", "30", "5");

// An empty row (both texts empty) separates two outlines and shows as "| ". Any other row shows as
// "x,y " with the texts as read.
std::string rowsOf(const DxfImport& r) {
  std::string s;
  for (const auto& [x, y] : r.rows) s += x.empty() && y.empty() ? "| " : x + "," + y + " ";
  return s;
}

// The leading space is part of the expected text.
const std::string kIncomplete = " Incomplete geometry. Check DXF file";

}  // namespace

// Every case is imported under the name "drawing.dxf", which the read errors quote.
TEST(Dxf, TableOfFiles) {
  // An LWPOLYLINE is not a LINE; the cases below expect it to add no segment.
  const std::string polyline =
      "  0\r\nLWPOLYLINE\r\n  8\r\n0\r\n 90\r\n4\r\n 70\r\n1\r\n"
      " 10\r\n0\r\n 20\r\n0\r\n 10\r\n5\r\n 20\r\n0\r\n 10\r\n5\r\n 20\r\n5\r\n";
  // The TEXT and MTEXT values are the word LINE; the final pair opens a LINE entity that carries
  // no coordinates at all.
  const std::string textLine =
      "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n1\r\n 20\r\n1\r\n  1\r\nLINE\r\n"
      "  0\r\nMTEXT\r\n  1\r\nLINE\r\n  0\r\nLINE\r\n";
  // title and message stay empty for a case that reads; rows stays empty for one that fails.
  struct Case {
    const char* what;
    std::string text;
    std::string rows;  // expected grid rows; empty when the import fails
    std::string title;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"rectangle in any order and direction", file(kRectangle), "10,0 10,20 0,20 0,0 10,0 ", "",
       ""},
      {"two separate rectangles", file(kRectangle + kSecond),
       "10,0 10,20 0,20 0,0 10,0 | 30,5 32,5 32,8 30,8 30,5 ", "", ""},
      {"an X value of 20 is a value, not a code",
       file(line("20", "0", "30", "0") + line("30", "0", "30", "20") + line("30", "20", "20", "0")),
       "20,0 30,0 30,20 20,0 ", "", ""},
      {"10.0 joins 10; each point keeps the text written first",
       file(line("0", "0", "10.0", "0") + line("10", "0", "10", "20") +
            line("10", "20.00", "0", "0")),
       "0,0 10.0,0 10,20 0,0 ", "", ""},
      {"polylines ignored, text entities holding the word LINE ignored",
       file(polyline + textLine + kRectangle), "", "File Error", kIncomplete},
      {"polylines and texts before the lines",
       file(polyline + "  0\r\nTEXT\r\n  1\r\nLINE\r\n 10\r\n3\r\n" + kRectangle),
       "10,0 10,20 0,20 0,0 10,0 ", "", ""},
      {"LF line ends and blanks around values",
       "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n 0\n20\n0 "
       "\n11\n5\n21\n0\n0\nLINE\n10\n5\n20\n0\n11\n5\n21\n5\n"
       "0\nLINE\n10\n5\n20\n5\n11\n0\n21\n0\n0\nENDSEC\n0\nEOF\n",
       "0,0 5,0 5,5 0,0 ", "", ""},
      {"CR line ends",
       "0\rLINE\r10\r0\r20\r0\r11\r5\r21\r0\r0\rLINE\r10\r5\r20\r0\r11\r0\r21\r5\r"
       "0\rLINE\r10\r0\r20\r5\r11\r0\r21\r0\r0\rEOF\r",
       "0,0 5,0 0,5 0,0 ", "", ""},
      {"CR CR LF line ends and a byte-order mark",
       "\xEF\xBB\xBF"
       "0\r\r\nLINE\r\r\n10\r\r\n0\r\r\n20\r\r\n0\r\r\n11\r\r\n5\r\r\n21\r\r\n0\r\r\n"
       "0\r\r\nLINE\r\r\n10\r\r\n5\r\r\n20\r\r\n0\r\r\n11\r\r\n0\r\r\n21\r\r\n5\r\r\n"
       "0\r\r\nLINE\r\r\n10\r\r\n0\r\r\n20\r\r\n5\r\r\n11\r\r\n0\r\r\n21\r\r\n0\r\r\n0\r\r\nEOF\r\r"
       "\n",
       "0,0 5,0 0,5 0,0 ", "", ""},
      {"open polyline of three segments",
       file(line("0", "0", "10", "0") + line("10", "0", "10", "20") + line("10", "20", "0", "20")),
       "", "File Error", kIncomplete},
      {"a stray segment beside a closed rectangle", file(kRectangle + line("50", "50", "60", "50")),
       "", "File Error", kIncomplete},
      {"a segment ending where it starts belongs to no outline but adds nothing",
       file(kRectangle + line("50", "50", "50", "50")), "10,0 10,20 0,20 0,0 10,0 ", "", ""},
      {"LINE without its end Y",
       file(kRectangle + "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n1\r\n 11\r\n2\r\n"), "", "File Error",
       kIncomplete},
      {"truncated entity: the file stops after a group code",
       file(kRectangle).substr(0, file(kRectangle).size() - 40) + " 10\r\n", "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 83: \"2 10\" is not a group code."},
      {"a group code on the last line", "  0\r\nLINE\r\n 10\r\n", "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 3: \"10\" is a group code without its "
       "value."},
      {"truncated file: stops inside a LINE",
       kRectangle + "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n1\r\n", "", "File Error", kIncomplete},
      {"a value where a group code belongs", "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\nLINE\r\n", "",
       "Error", "Unable to Read DXF File : drawing.dxf\r\nLine 6: \"LINE\" is not a number."},
      // A coordinate that is no number names its line and what it holds.
      {"a coordinate that is not a number", file(line("0", "0", "1x", "0") + kRectangle), "",
       "Error", "Unable to Read DXF File : drawing.dxf\r\nLine 28: \"1x\" is not a number."},
      {"a NaN coordinate", file(line("0", "nan", "1", "0") + kRectangle), "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 24: \"nan\" is not a number."},
      {"an infinite coordinate", file(line("0", "0", "1", "-inf") + kRectangle), "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 30: \"-inf\" is not a number."},
      {"a coordinate beyond a double", file(line("0", "0", "1e999", "0") + kRectangle), "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 28: \"1e999\" is not a number."},
      // Coordinates beyond the sizes an outline takes (5,000 ft either way) are refused by
      // their first line; the largest are read.
      {"coordinates too large for the project (1E+308)",
       file(line("0", "0", "1e308", "0") + line("1e308", "0", "1e308", "20") +
            line("1e308", "20", "0", "0")),
       "", "File Error",
       "Line 28 of the DXF file holds the coordinate 1e308, out of range.\r\n"
       "Valid values are numbers from -5000.000 to 5000.000 (ft).\r\nNo outline was read."},
      {"a coordinate just beyond the largest",
       file(line("-5000", "0", "5000", "0") + line("5000", "0", "5000", "5000.5") +
            line("5000", "5000.5", "-5000", "0")),
       "", "File Error",
       "Line 48 of the DXF file holds the coordinate 5000.5, out of range.\r\n"
       "Valid values are numbers from -5000.000 to 5000.000 (ft).\r\nNo outline was read."},
      {"the largest coordinates",
       file(line("-5000", "-5000", "5000", "-5000") + line("5000", "-5000", "5000", "5000") +
            line("5000", "5000", "-5000", "-5000")),
       "-5000,-5000 5000,-5000 5000,5000 -5000,-5000 ", "", ""},
      {"a single LINE", file(line("0", "0", "1", "0")), "", "Error",
       "Unable to Read DXF File : drawing.dxf"},
      {"no LINE at all", file(polyline), "", "Error", "Unable to Read DXF File : drawing.dxf"},
      {"empty file", "", "", "Error", "Unable to Read DXF File : drawing.dxf"},
      {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x01\x02", "", "Error",
       "Unable to Read DXF File : drawing.dxf\r\nLine 1: \"AutoCAD Binary DXF\" is not a group "
       "code."},
  };
  // SCOPED_TRACE names the failing case in any expectation message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMessages msgs;
    const DxfImport r = ImportDxfGeometryText(c.text, "drawing.dxf", msgs);
    // read is true exactly when no message is expected.
    EXPECT_EQ(r.read, c.message.empty());
    EXPECT_EQ(rowsOf(r), c.rows);
    if (c.message.empty()) {
      EXPECT_TRUE(msgs.records.empty());
    } else {
      // ASSERT so that records[0] is never read when nothing was recorded.
      ASSERT_EQ(msgs.records.size(), 1u);
      EXPECT_EQ(msgs.records[0].title, c.title);
      EXPECT_EQ(msgs.records[0].text, c.message);
      EXPECT_EQ(msgs.records[0].icon, tolvane::ui::Icon::Critical);
    }
  }
}

// TOLVANE_BINARY_DIR is defined at build time; the file is written there and removed again below.
TEST(Dxf, GridTextPointsAndFileReading) {
  const std::string path = std::string(TOLVANE_BINARY_DIR) + "/dxf_test_two_rectangles.dxf";
  {
    // Binary mode writes the CR LF line ends byte for byte. The inner scope closes the stream, so
    // the text is on disk before the import reads it.
    std::ofstream out(path, std::ios::binary);
    out << file(kRectangle + kSecond);
  }
  RecordingMessages msgs;
  const DxfImport r = ImportDxfGeometry(path, msgs);
  // Removing the file right away is what makes the second import of the same path fail.
  std::remove(path.c_str());
  ASSERT_TRUE(r.read);
  // gridText writes a tab between X and Y and a CR after each row, so the separating empty row
  // becomes "\t\r".
  EXPECT_EQ(r.gridText(),
            "10\t0\r10\t20\r0\t20\r0\t0\r10\t0\r\t\r30\t5\r32\t5\r32\t8\r30\t8\r30\t5\r");
  // 11 grid rows but 10 points: the separator row is not a point, and index 9 is the closing point
  // of the second rectangle.
  ASSERT_EQ(r.points.size(), 10u);
  EXPECT_EQ(r.points[9].x, 30.0);
  EXPECT_EQ(r.points[9].y, 5.0);

  EXPECT_FALSE(ImportDxfGeometry(path, msgs).read);  // now gone
  EXPECT_FALSE(ImportDxfGeometry("", msgs).read);
  // The successful import recorded nothing, so the two records are the two failures; an empty path
  // is quoted as is.
  ASSERT_EQ(msgs.records.size(), 2u);
  EXPECT_EQ(msgs.records[0].text, "Unable to Read DXF File : " + path);
  EXPECT_EQ(msgs.records[1].text, "Unable to Read DXF File : ");
}

// The last argument caps the rows: 11 fits two rectangles exactly, while 10 is refused with one
// message.
TEST(Dxf, GridHoldsAtMostItsRows) {
  // Two rectangles take 5 + 1 + 5 rows.
  RecordingMessages msgs;
  EXPECT_TRUE(ImportDxfGeometryText(file(kRectangle + kSecond), "a.dxf", msgs, 11).read);
  EXPECT_FALSE(ImportDxfGeometryText(file(kRectangle + kSecond), "a.dxf", msgs, 10).read);
  ASSERT_EQ(msgs.records.size(), 1u);
  EXPECT_EQ(msgs.records[0].title, "File Error");
  EXPECT_EQ(msgs.records[0].text,
            "The DXF file holds more points than the coordinate grid takes.\r\nAt most 10 rows can "
            "be read.");
}

// The segments here are given directly, so SortLines is checked without parsing.
TEST(Dxf, ChainingJoinsNumbersAndWalksEachOutlineOnce) {
  // The texts come from std::to_string (six decimals); chaining has to compare the numbers, since
  // -0.0 prints as "-0.000000" and 0 as "0.000000".
  auto seg = [](double x1, double y1, double x2, double y2) {
    return DxfSegment{{x1, y1, std::to_string(x1), std::to_string(y1)},
                      {x2, y2, std::to_string(x2), std::to_string(y2)}};
  };
  // Two triangles sharing a vertex: every point has an even number of ends, so it closes.
  const auto bow = SortLines({seg(0, 0, 1, 1), seg(1, 1, 2, 0), seg(2, 0, 0, 0), seg(1, 1, 0, 2),
                              seg(0, 2, 2, 2), seg(2, 2, 1, 1)});
  // The shared vertex (1,1) has four ends, so the walk can pass it twice and still close.
  ASSERT_EQ(bow.status, ChainStatus::Closed);
  std::size_t points = 0;
  for (const auto& o : bow.outlines) {
    EXPECT_EQ(o.front().x, o.back().x);
    EXPECT_EQ(o.front().y, o.back().y);
    // Each outline repeats its first point at the end, so size() - 1 is its count of segments.
    points += o.size() - 1;
  }
  // 3 + 3 segments, so no segment was left over or walked twice.
  EXPECT_EQ(points, 6u);  // every segment used once
  // -0 joins 0.
  EXPECT_EQ(SortLines({seg(-0.0, 0, 1, 0), seg(1, 0, 1, 1), seg(1, 1, 0, 0)}).status,
            ChainStatus::Closed);
  // Two segments leave (0,0) and (1,1) with one end each, so the chain stays open.
  EXPECT_EQ(SortLines({seg(0, 0, 1, 0), seg(1, 0, 1, 1)}).status, ChainStatus::Open);
}
