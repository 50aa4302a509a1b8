// The content of the built-in project data workbook, checked as data (no engine needed).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "data/wind_data_layout.h"
#include "ui/services.h"

using namespace tolvane::data;

namespace {

// Scans every layout cell in order and returns the first one on that sheet, row and column, with
// column 1 being column A. It returns null for a cell the layout never writes, which the tests use
// to check that blank cells stay empty.
const LayoutCell* FindCell(const std::string& sheet, int row, int col) {
  for (const auto& c : GetWindDataLayout().cells)
    if (c.sheet == sheet && c.row == row && c.col == col) return &c;
  return nullptr;
}

// Compares names exactly, with case counting, although the duplicate check below folds case, so a
// lookup must use the stored spelling.
const LayoutName* FindName(const std::string& name) {
  for (const auto& n : GetWindDataLayout().names)
    if (n.name == name) return &n;
  return nullptr;
}

}  // namespace

// The sheet order is the stored order, not numeric: Sheet7 sits between Sheet3 and Sheet4. In the
// header and footer codes, &F prints the file name, &A the sheet name and &P the page number.
TEST(WindDataLayout, BookTitleSheetsAndPageSetups) {
  const auto& L = GetWindDataLayout();
  EXPECT_EQ(L.title, "WindData");
  EXPECT_EQ(L.sheets, (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3", "Sheet7", "Sheet4",
                                                "Sheet5", "Sheet6"}));
  // Asserted rather than expected, so that the indexed loop below never reads past the end.
  ASSERT_EQ(L.pageSetups.size(), 7u);
  EXPECT_EQ(L.pageSetups[0].header, "&F");
  for (size_t i = 1; i < 7; ++i) EXPECT_EQ(L.pageSetups[i].header, "&A");
  for (const auto& p : L.pageSetups) {
    EXPECT_EQ(p.footer, "Page &P");
    EXPECT_EQ(p.marginLeft, 0.75);
    EXPECT_EQ(p.marginRight, 0.75);
    EXPECT_EQ(p.marginTop, 1.0);
    EXPECT_EQ(p.marginBottom, 1.0);
    // Printed fitted to one page wide and one high, as a new project's page setup starts.
    EXPECT_TRUE(p.fitToPages);
    EXPECT_EQ(p.pagesWide, 1);
    EXPECT_EQ(p.pagesHigh, 1);
  }
}

// No cell is written twice and no name is defined twice: two blocks that overlap would silently
// overwrite each other's tables.
TEST(WindDataLayout, NoCellOrNameIsWrittenTwice) {
  // Keyed on sheet, row and column together, so the same address on two different sheets is not a
  // clash.
  std::set<std::tuple<std::string, int, int>> seen;
  for (const auto& c : GetWindDataLayout().cells) {
    EXPECT_TRUE(seen.insert({c.sheet, c.row, c.col}).second)
        << c.sheet << "!" << CellRef(c.row, c.col) << " written twice";
  }
  // Names are lower-cased before insertion, so two names that differ only in case still count as a
  // double definition.
  std::set<std::string> names;
  for (const auto& n : GetWindDataLayout().names) {
    std::string lower;
    for (char ch : n.name) lower += char(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(names.insert(lower).second) << n.name << " defined twice";
  }
}

// Each row gives the column-A label, the defined name expected on column B (or null), the column-B
// kind ("n" number, "t" text, "f" formula) and the column-B content.
TEST(WindDataLayout, Sheet1InputTable) {
  struct Row {
    int row;
    const char* a;
    const char* name;
    const char* kind;
    const char* value;
  };
  const Row rows[] = {
      {1, "Description", nullptr, "t", "Value"},
      {3, "Company", "Company", "t", " "},
      {7, "FileNo", "Fileno", "t", " "},
      {8, "Date", "Date", "f", "=NOW()"},
      {16, "Exposure", "Exposure", "n", "2"},
      {18, "Topography", "Kd", "n", "1"},
      {35, "User Intervals", "UserIntervals", "t", "1,"},
      {41, "Fig63WindwardAngle (\xC2\xB0)", "Figure63WinAng", "n", "23"},
      {90, "Table67Diameters", "Table67Dia", "t", "50,50,50,50,50,50,50"},
      {103, "Table6-10Ratio(e)", "Table610Ratios", "t", ".10,.10,.10,.10,.10,.10,.10"},
      {128, "Zone1Neg", "Zone1Neg", "f",
       "=IF(SimplifiedAngle<=7,'Sheet4'!G462,IF(SimplifiedAngle<=27,'Sheet4'!G581,'Sheet4'!G702))"},
      {152, "Simplified Enclosure Classificaiton", "EncClassSim", "n", "1"},
      {156, "Figure 6-3, 6-8 Zg", "Zg", "f", "=CHOOSE(Exposure+1,1500,1200,900,700)"},
      {178, "Has Parapets:", "HasParapets", "n", "0"},
      {180, "Parapet Internal Coefficient ", "ParapetGCpi", "n", "0"},
      {212, "OK Button pressed", "OKPressedOnGeometryForm", "n", "0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const LayoutCell* a = FindCell("Sheet1", r.row, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, r.a);
    const LayoutCell* b = FindCell("Sheet1", r.row, 2);
    ASSERT_NE(b, nullptr);
    // Numbers are compared as doubles parsed from the string, so "2" must match 2.0 exactly. Text
    // and formula cells are compared as stored strings, including a formula's leading "=" and text
    // cells that hold a single space.
    if (std::string(r.kind) == "n") {
      EXPECT_EQ(b->kind, LayoutCellKind::Number);
      EXPECT_EQ(b->number, std::stod(r.value));
    } else {
      EXPECT_EQ(b->kind,
                std::string(r.kind) == "t" ? LayoutCellKind::Text : LayoutCellKind::Formula);
      EXPECT_EQ(b->text, r.value);
    }
    // A named row must have its name pointing at column B of that same row on Sheet1, not at the
    // label in column A.
    if (r.name) {
      const LayoutName* n = FindName(r.name);
      ASSERT_NE(n, nullptr) << r.name;
      EXPECT_EQ(n->sheet, "Sheet1");
      EXPECT_EQ(n->row1, r.row);
      EXPECT_EQ(n->col1, 2);
    }
  }
  // Blank built-in cells stay empty; section headers are named in column A.
  EXPECT_EQ(FindCell("Sheet1", 124, 2), nullptr);
  EXPECT_EQ(FindCell("Sheet1", 115, 2), nullptr);
  const LayoutName* headings = FindName("Headings");
  ASSERT_NE(headings, nullptr);
  EXPECT_EQ(headings->col1, 1);
  // A second name, HasParapet, sits on the same row as HasParapets, and the name Topography points
  // at the label in column A while Kd is the name for the value in column B.
  EXPECT_EQ(FindName("HasParapet")->row1, 178);
  EXPECT_EQ(FindName("Topography")->col1, 1);
}

// The solid-sign ratios agree with the sign dimensions (B 20, h 20, s 5, Lr 2.5), also after a
// dimension changes: they are formulas of the dimensions.
TEST(WindDataLayout, SignRatiosFollowTheDimensions) {
  // Worked numbers with B 20, h 20, s 5, Lr 2.5: ClearanceRatio is s/h = 5/20 = 0.25, AspectRatio
  // is B/s = 20/5 = 4, and DepthRatio is Lr/s = 2.5/5 = 0.5. After SignVertDim is set to 10 these
  // become 0.5, 2 and 0.25, so SignVertDim is the s dimension.
  auto book = BuildWindDataBook(false);
  auto value = [&](const char* name) {
    return double(GetNamedSingle(*book, name, tolvane::ui::silentMessages()));
  };
  EXPECT_DOUBLE_EQ(value("ClearanceRatio"), 0.25);
  EXPECT_DOUBLE_EQ(value("AspectRatio"), 4);
  EXPECT_DOUBLE_EQ(value("DepthRatio"), 0.5);
  SetNamedSingle(*book, "SignVertDim", 10, tolvane::ui::silentMessages());
  EXPECT_DOUBLE_EQ(value("ClearanceRatio"), 0.5);
  EXPECT_DOUBLE_EQ(value("AspectRatio"), 2);
  EXPECT_DOUBLE_EQ(value("DepthRatio"), 0.25);
}

// Each startup name must exist in the layout, and its reference must equal the sheet name, "!" and
// the address that CellRef builds with its third argument true, the same dollar-sign form that
// ParseCellRef accepts below.
TEST(WindDataLayout, StartupNamesAreInTheBuiltInBook) {
  ASSERT_EQ(StartupNames().size(), 18u);
  for (const auto& s : StartupNames()) {
    const LayoutName* n = FindName(s.name);
    ASSERT_NE(n, nullptr) << s.name;
    const std::string ref = n->sheet + "!" + CellRef(n->row1, n->col1, true);
    EXPECT_EQ(ref, s.reference);
  }
}

TEST(WindDataLayout, DropDownObjects) {
  const auto& d = GetWindDataLayout().dropDowns;
  ASSERT_EQ(d.size(), 22u);
  std::map<std::string, const LayoutDropDown*> byName;
  // If two drop-downs shared a name, the later one would replace the earlier in this map. The at
  // calls throw for an absent name, which fails the test.
  for (const auto& x : d) byName[x.name] = &x;
  EXPECT_EQ(byName.at("oOrder")->row, 34);
  EXPECT_EQ(byName.at("oOrder")->items,
            (std::vector<std::string>{"0 - Descending", "1 - Ascending"}));
  EXPECT_EQ(byName.at("oCategory")->items.back(), " 4- Category I .77");
  EXPECT_EQ(byName.at("oTable")->items.back(), "6 - Special case ");
  EXPECT_EQ(byName.at("oInterval")->items[1], "1 -  1.00  ft");
  EXPECT_EQ(byName.at("oMoment")->row, 107);
  EXPECT_EQ(byName.at("oTable68")->row, 92);
}

// Letters give the column, counting A as 1, Z as 26 and AA as 27, so AE is 31. Digits give a row
// of at least 1, and a dollar sign may precede either part.
TEST(WindDataLayout, CellAddressParsing) {
  int r = 0, c = 0;
  EXPECT_TRUE(ParseCellRef("B124", r, c));
  EXPECT_EQ(r, 124);
  EXPECT_EQ(c, 2);
  EXPECT_TRUE(ParseCellRef("$B$115", r, c));
  EXPECT_EQ(r, 115);
  EXPECT_TRUE(ParseCellRef("AE12", r, c));
  EXPECT_EQ(c, 31);
  // Rejected inputs are the empty string, letters only, digits only, row zero, three letters,
  // trailing characters and a sheet prefix. The function reports failure by returning false.
  for (const char* bad : {"", "B", "12", "Height", "B0", "ABC1", "B12x", "Sheet1!B2"})
    EXPECT_FALSE(ParseCellRef(bad, r, c)) << bad;
}
