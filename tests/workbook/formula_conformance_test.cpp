// Formula conformance: each row is a formula and the value a spreadsheet gives for it.
// The fixture sheet holds: A1 = 2, A2 = 3, A3 = "abc", A4 = TRUE, A5 = #N/A (error), A6 empty,
// A7 = "12" (text that looks like a number), A8 = -2.5; a lookup table in C1:E4 (ascending
// keys 10, 20, 30, 40 with texts and numbers); D10:D13 = "Apple", "banana", "Cherry", "date".

#include <gtest/gtest.h>

#include <cmath>

#include "workbook/book.h"
#include "workbook/cell_number_format.h"

using namespace tolvane::workbook;

namespace {

struct Case {
  const char* formula;
  Value expected;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.formula << " -> " << c.expected.toString();
}

class Conformance : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    book_ = new Book("ConformanceBook", false);
    Book& b = *book_;
    b.setNumber(1, 1, 1, 2);
    b.setNumber(1, 2, 1, 3);
    b.setText(1, 3, 1, "abc");
    b.setBoolean(1, 4, 1, true);
    b.setError(1, 5, 1, ErrorCode::NA);
    b.setText(1, 7, 1, "12");
    b.setNumber(1, 8, 1, -2.5);
    const double keys[] = {10, 20, 30, 40};
    const char* names[] = {"ten", "twenty", "thirty", "forty"};
    for (int i = 0; i < 4; ++i) {
      b.setNumber(1, i + 1, 3, keys[i]);
      b.setText(1, i + 1, 4, names[i]);
      b.setNumber(1, i + 1, 5, keys[i] * 1.5);
    }
    b.setText(1, 10, 4, "Apple");
    b.setText(1, 11, 4, "banana");
    b.setText(1, 12, 4, "Cherry");
    b.setText(1, 13, 4, "date");
    b.defineName("Exposure", 1, 1, 1);
    b.defineName("Table", 1, 1, 3, 4, 5);
  }
  static void TearDownTestSuite() {
    delete book_;
    book_ = nullptr;
  }
  static Book* book_;
};
Book* Conformance::book_ = nullptr;

TEST_P(Conformance, Evaluates) {
  const Case& c = GetParam();
  book_->setFormula(1, 20, 10, c.formula);
  Value v = book_->value(1, 20, 10);
  if (c.expected.isNumber() && v.isNumber()) {
    EXPECT_NEAR(v.asNumber(), c.expected.asNumber(),
                1e-12 * std::max(1.0, std::fabs(c.expected.asNumber())))
        << c.formula;
  } else {
    EXPECT_EQ(v, c.expected) << c.formula << " gave " << v.toString();
  }
}

const ErrorCode kDiv0 = ErrorCode::Div0, kVal = ErrorCode::Value, kRef = ErrorCode::Ref,
                kName = ErrorCode::Name, kNum = ErrorCode::Num, kNA = ErrorCode::NA;

INSTANTIATE_TEST_SUITE_P(
    Precedence, Conformance,
    ::testing::Values(Case{"=-2^2", 4.0},  // unary minus binds tighter than ^
                      Case{"=-(2^2)", -4.0}, Case{"=2^3^2", 64.0},  // ^ is left-associative
                      Case{"=1+2*3", 7.0}, Case{"=(1+2)*3", 9.0}, Case{"=10-4-3", 3.0},
                      Case{"=2*3^2", 18.0}, Case{"=1+2&3", "33"},  // & below arithmetic
                      Case{"=1&2=12", false},  // comparison below &: "12" = 12 is text vs number
                      Case{"=\"12\"=1&2", true}, Case{"=1+1=2", true}, Case{"=3>2=TRUE", true},
                      Case{"=50%", 0.5}, Case{"=-A1^2", 4.0}, Case{"=2^-1", 0.5},
                      Case{"=--A1", 2.0}, Case{"=+A1", 2.0}));

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Conformance,
    ::testing::Values(Case{"=A1/0", kDiv0},
                      Case{"=A7*2", 24.0},  // text that looks like a number counts in arithmetic
                      Case{"=A3*2", kVal}, Case{"=A4+1", 2.0}, Case{"=A6+1", 1.0},
                      Case{"=A5+1", kNA}, Case{"=1/0+A5", kDiv0},  // the left error comes first
                      Case{"=0^0", kNum}, Case{"=(-8)^(1/3)", kNum}, Case{"=A1&A3", "2abc"},
                      Case{"=A4&\"\"", "TRUE"}, Case{"=0.1+0.2&\"\"", "0.3"},
                      Case{"=1E+308*10", kNum}));

INSTANTIATE_TEST_SUITE_P(
    Comparison, Conformance,
    ::testing::Values(Case{"=\"abc\"=\"ABC\"", true},  // text comparisons ignore case
                      Case{"=A3=\"ABC\"", true}, Case{"=\"a\"<\"B\"", true},
                      Case{"=\"b\">\"A\"", true},
                      Case{"=1<\"a\"", true},  // numbers sort before texts, texts before Booleans
                      Case{"=\"z\"<TRUE", true}, Case{"=A6=0", true}, Case{"=A6=\"\"", true},
                      Case{"=A7=12", false}, Case{"=2<>2", false}, Case{"=2<=2", true},
                      Case{"=3>=4", false}, Case{"=A5=1", kNA},
                      Case{"=0.1+0.2=0.3", true},  // equal to 15 significant digits
                      Case{"=IF(0.1*3<=0.3,1,2)", 1.0}, Case{"=1.0000000000001=1", false}));

INSTANTIATE_TEST_SUITE_P(
    Logic, Conformance,
    ::testing::Values(
        Case{"=IF(A1>1,\"big\",\"small\")", "big"}, Case{"=IF(A1>5,\"big\")", false},
        Case{"=IF(A1>1,1/0,2)", kDiv0},
        Case{"=IF(A1>1,2,1/0)", 2.0},  // the branch not taken never raises
        Case{"=IF(A1<1,A5,7)", 7.0}, Case{"=IF(A5,1,2)", kNA}, Case{"=IF(A3,1,2)", kVal},
        Case{"=IF(\"true\",1,2)", 1.0}, Case{"=IF(0,1,)", 0.0}, Case{"=AND(A1>1,A2>2)", true},
        Case{"=AND(A1>1,A2>3)", false}, Case{"=AND(FALSE,1/0)", false},  // stops at the first FALSE
        Case{"=AND(TRUE,1/0)", kDiv0}, Case{"=OR(TRUE,A5)", true},       // stops at the first TRUE
        Case{"=OR(FALSE,0)", false}, Case{"=OR(A3)", kVal}, Case{"=AND(C1:C4)", true},
        Case{"=AND(D1:D4)", kVal},  // no logical values at all
        Case{"=NOT(A4)", false}, Case{"=CHOOSE(2,\"a\",\"b\",\"c\")", "b"},
        Case{"=CHOOSE(2.9,1,2,3)", 2.0}, Case{"=CHOOSE(0,1,2)", kVal}, Case{"=CHOOSE(3,1,2)", kVal},
        Case{"=CHOOSE(1,5,1/0)", 5.0}, Case{"=CHOOSE(A5,1,2)", kNA},
        Case{"=CHOOSE(Exposure+1,1500,1200,900,700)", 900.0},
        Case{"=SUM(CHOOSE(2,A1:A2,C1:C4))", 100.0}));

INSTANTIATE_TEST_SUITE_P(
    Lookup, Conformance,
    ::testing::Values(
        Case{"=VLOOKUP(25,C1:E4,2)", "twenty"},  // approximate: largest key <= 25
        Case{"=VLOOKUP(40,C1:E4,3)", 60.0}, Case{"=VLOOKUP(99,C1:E4,2,TRUE)", "forty"},
        Case{"=VLOOKUP(5,C1:E4,2)", kNA}, Case{"=VLOOKUP(25,C1:E4,2,FALSE)", kNA},
        Case{"=VLOOKUP(30,C1:E4,2,FALSE)", "thirty"}, Case{"=VLOOKUP(30,C1:E4,0)", kVal},
        Case{"=VLOOKUP(30,C1:E4,4)", kRef}, Case{"=VLOOKUP(A5,C1:E4,2)", kNA},
        Case{"=VLOOKUP(20,Table,3)", 30.0}, Case{"=VLOOKUP(\"CHERRY\",D10:D13,1,FALSE)", "Cherry"},
        Case{"=MATCH(25,C1:C4)", 2.0}, Case{"=MATCH(25,C1:C4,1)", 2.0},
        Case{"=MATCH(30,C1:C4,0)", 3.0}, Case{"=MATCH(25,C1:C4,0)", kNA},
        Case{"=MATCH(\"BANANA\",D10:D13,0)", 2.0}, Case{"=MATCH(\"ch*\",D10:D13,0)", 3.0},
        Case{"=MATCH(5,C1:C4)", kNA}, Case{"=MATCH(1,C1:E4)", kNA},
        Case{"=INDEX(C1:E4,3,2)", "thirty"}, Case{"=INDEX(C1:C4,2)", 20.0},
        Case{"=INDEX(C1:E1,3)", 15.0}, Case{"=INDEX(C1:E4,5,1)", kRef},
        Case{"=INDEX(C1:E4,MATCH(40,C1:C4,0),3)", 60.0}, Case{"=SUM(INDEX(C1:E4,0,1))", 100.0},
        Case{"=INDEX(C1:E4,-1,1)", kRef},
        Case{"=MATCH(40,C1:C1048576,0)", 4.0},  // whole-column ranges stay cheap
        Case{"=VLOOKUP(99,C1:E1048576,2)", "forty"},
        Case{"=MATCH(15,C1:IV1)", 3.0},         // 10, "ten", 15: the text is skipped
        Case{"=VLOOKUP(30,C1:E4,1E10)", kRef},  // column numbers far beyond any int
        Case{"=VLOOKUP(30,C1:E4,-1E10)", kVal}, Case{"=HLOOKUP(10,C1:E4,1E10)", kRef},
        Case{"=CHAR(1E10)", kVal}));

INSTANTIATE_TEST_SUITE_P(
    Math, Conformance,
    ::testing::Values(Case{"=ABS(A8)", 2.5}, Case{"=ABS(A3)", kVal}, Case{"=SIGN(A8)", -1.0},
                      Case{"=SIGN(0)", 0.0}, Case{"=SIGN(7)", 1.0}, Case{"=LN(EXP(2))", 2.0},
                      Case{"=LN(0)", kNum}, Case{"=LN(-1)", kNum}, Case{"=EXP(1000)", kNum},
                      Case{"=EXP(0)", 1.0}, Case{"=SQRT(16)", 4.0}, Case{"=SQRT(-1)", kNum},
                      Case{"=ROUND(2.5,0)", 3.0},  // half away from zero
                      Case{"=ROUND(-2.5,0)", -3.0},
                      Case{"=ROUND(2.675,2)", 2.68},  // decimal rounding of the number as written
                      Case{"=ROUND(1.005,2)", 1.01}, Case{"=ROUND(1234.5678,-2)", 1200.0},
                      Case{"=ROUND(0.5*((0.0765/32.2))*(5280/3600)^2,5)", 0.00256},
                      Case{"=ROUND(-0.0001,2)", 0.0}, Case{"=ROUND(5,-1)", 10.0},
                      Case{"=ROUND(4,-1)", 0.0}, Case{"=MAX(A1,A2,A8)", 3.0},
                      Case{"=MAX(C1:C4,A1)", 40.0}, Case{"=MAX(D1:D4)", 0.0},  // no numbers
                      Case{"=MAX(A5,1)", kNA},
                      Case{"=MIN(A1:A4,A6:A8)", -2.5},  // texts and Booleans in ranges are skipped
                      Case{"=MIN(A1:A8)", kNA},
                      Case{"=MIN(\"7\",9)", 7.0},  // a number text given directly counts
                      Case{"=MIN(\"x\",9)", kVal}, Case{"=SUM(A1:A4)", 5.0},
                      Case{"=SUM(A1:A8)", kNA}, Case{"=SUM(1,TRUE,\"2\")", 4.0},
                      Case{"=SUM(C1:C4)/4", 25.0}, Case{"=MOD(-3,2)", 1.0},
                      Case{"=INT(-2.5)", -3.0}, Case{"=LOG10(1000)", 3.0}));

INSTANTIATE_TEST_SUITE_P(
    TextAndInfo, Conformance,
    ::testing::Values(
        Case{"=ISNUMBER(A1)", true}, Case{"=ISNUMBER(A7)", false}, Case{"=ISNUMBER(A6)", false},
        Case{"=ISNUMBER(A5)", false},  // IS functions never raise
        Case{"=ISNA(A5)", true}, Case{"=ISNA(1/0)", false}, Case{"=ISNA(VLOOKUP(5,C1:E4,2))", true},
        Case{"=ISTEXT(A3)", true}, Case{"=ISTEXT(A6)", false}, Case{"=ISTEXT(A1)", false},
        Case{"=CODE(\"A\")", 65.0}, Case{"=CODE(A3)", 97.0}, Case{"=CODE(\"\")", kVal},
        Case{"=CODE(A5)", kNA}, Case{"=CONCATENATE(\"h = \",A1,\" ft\")", "h = 2 ft"},
        Case{"=CONCATENATE(A4,A6,1.5)", "TRUE1.5"}, Case{"=CONCATENATE(A1,A5)", kNA},
        Case{"=LEN(\"wind\")", 4.0}, Case{"=LEFT(\"Exposure\",3)", "Exp"},
        Case{"=UPPER(A3)", "ABC"}));

INSTANTIATE_TEST_SUITE_P(
    NamesAndErrors, Conformance,
    ::testing::Values(Case{"=exposure*10", 20.0}, Case{"=EXPOSURE*10", 20.0},
                      Case{"=Sheet1!Exposure*10", 20.0},
                      Case{"=Sheet9!Exposure*10", 20.0},  // the qualifier of a name is ignored
                      Case{"=NoSuchName", kName}, Case{"=NOSUCHFUNCTION(1)", kName},
                      Case{"=IF(TRUE,1,NoSuchName)", 1.0}, Case{"=Sheet9!A1", kRef},
                      Case{"=#REF!+1", kRef}, Case{"=A1:A3", kVal}, Case{"=ISNA(#N/A)", true},
                      Case{"=NA()", kNA}, Case{"=1+\"\"", kVal},
                      Case{"=IW1", kName},  // beyond column IV it is a name, not a cell
                      Case{"=A0", kName}));

TEST(ExternalReferences, NamesOnAnySheetOfTheOtherBookAndItsCells) {
  Book data("ExtWindData");
  data.addSheet("Sheet2");
  data.addSheet("Sheet3");
  data.setNumber(3, 4, 2, 2.5);
  data.defineName("K3mult", 3, 4, 2);  // lives on Sheet3
  data.setNumber(1, 18, 2, 1);
  data.setText(1, 3, 1, "B");
  data.defineName("Category", 1, 3, 1);
  for (int r = 1; r <= 3; ++r) data.setNumber(2, r, 1, r * 10);
  Book rep("ExtReport", false);
  struct {
    const char* f;
    Value v;
  } cases[] = {
      {"=[ExtWindData]Sheet3!K3mult*2", 5.0},
      {"=[extwinddata]Sheet1!k3MULT*2", 5.0},  // qualifier of a name is ignored, any case
      {"=IF([ExtWindData]Sheet1!B18=1,0.85,1)", 0.85},
      {"=[ExtWindData]Sheet1!Category=\"b\"", true},
      {"=SUM([ExtWindData]Sheet2!A1:A3)", 60.0},
      {"=[ExtWindData]Sheet9!A1", ErrorCode::Ref},
      {"=[ExtWindData]Sheet1!NoSuchName", ErrorCode::Name},
      {"=[NoSuchBook]Sheet1!A1", ErrorCode::Ref},
      {"=IF(TRUE,1,[NoSuchBook]Sheet1!A1)", 1.0},
  };
  for (const auto& c : cases) {
    rep.setFormula(1, 1, 1, c.f);
    EXPECT_EQ(rep.value(1, 1, 1), c.v) << c.f << " gave " << rep.value(1, 1, 1).toString();
  }
  // A relative external cell reference moves when filled down.
  rep.setFormula(1, 1, 2, "=[ExtWindData]Sheet2!A1*2");
  rep.fillDown(1, 1, 2, 3, 2);
  EXPECT_EQ(rep.formulaText(1, 3, 2), "[ExtWindData]Sheet2!A3*2");
  EXPECT_EQ(rep.value(1, 3, 2), Value(60.0));
  data.setNumber(2, 3, 1, 7);
  EXPECT_EQ(rep.value(1, 3, 2), Value(14.0));
}

TEST(ImplicitIntersection, ARangeGivesTheCellInTheFormulasRowOrColumnOnAnySheet) {
  Book b("Intersect", false);
  b.addSheet("Data");
  for (int r = 1; r <= 5; ++r) {
    b.setNumber(1, r, 1, r);
    b.setNumber(2, r, 1, 10 * r);
    b.setNumber(2, 7, r, 100 * r);
  }
  b.defineName("DataColumn", 2, 1, 1, 5, 1);
  const struct {
    const char* f;
    int row, col;
    Value v;
  } cases[] = {
      {"=A1:A5*2", 3, 3, 6.0},
      {"=Data!A1:A5*2", 3, 3, 60.0},
      {"=DataColumn+1", 4, 3, 41.0},
      {"=Data!A7:E7", 9, 2, 200.0},
      {"=Data!A1:A5", 6, 3, ErrorCode::Value},  // row 6 is outside the range
      {"=Data!A1:B5", 2, 3, ErrorCode::Value},  // two columns: no single cell
  };
  for (const auto& c : cases) {
    b.setFormula(1, c.row, c.col, c.f);
    EXPECT_EQ(b.value(1, c.row, c.col), c.v) << c.f;
  }
}

TEST(FormulaSyntax, LongOperatorChainsAreRefusedOrEvaluatedWithoutExhaustingTheStack) {
  Book b("ChainFormula", false);
  std::string sum = "=1";
  for (int i = 0; i < 200; ++i) sum += "+1";
  b.setFormula(1, 1, 1, sum);
  EXPECT_EQ(b.value(1, 1, 1), Value(201.0));
  std::string huge = "=1";
  for (int i = 0; i < 300000; ++i) huge += "+1";
  EXPECT_THROW(b.setFormula(1, 2, 1, huge), WorkbookError);
  std::string neg = "=";
  for (int i = 0; i < 300000; ++i) neg += "-";
  EXPECT_THROW(b.setFormula(1, 3, 1, neg + "1"), WorkbookError);
  std::string pct = "=1";
  for (int i = 0; i < 300000; ++i) pct += "%";
  EXPECT_THROW(b.setFormula(1, 4, 1, pct), WorkbookError);
}

// A run of operators of one precedence is held flat: long sums read and evaluate, and print back
// as written, while real nesting stays bounded.
TEST(FormulaSyntax, LongRunsOfOneOperatorAreReadAsSpreadsheetsReadThem) {
  Book b("LongRuns", false);
  struct Case {
    std::string formula;
    double value;
  };
  auto run = [](const char* first, const char* step, int n) {
    std::string f = std::string("=") + first;
    for (int i = 0; i < n; ++i) f += step;
    return f;
  };
  const Case cases[] = {
      {run("1", "+1", 600), 601},
      {run("1", "+1", 4000), 4001},
      {run("10", "-1+2", 600), 610},         // mixed operators of one precedence, left to right
      {run("1", "*2/2", 600), 1},            // the same for products
      {run("2", "^1", 600), 2},              // powers stay left-associative
      {run("1", "+2*3", 600), 1 + 6 * 600},  // each product is an operand of the sum
      {run("1", "=1", 3), 0},                // (1=1)=1 is TRUE=1, which is FALSE
  };
  for (const auto& c : cases) {
    b.setFormula(1, 1, 1, c.formula);
    const Value v = b.value(1, 1, 1);
    if (v.isBoolean())
      EXPECT_EQ(v.asBoolean() ? 1.0 : 0.0, c.value) << c.formula.substr(0, 20);
    else
      EXPECT_EQ(v, Value(c.value)) << c.formula.substr(0, 20);
    EXPECT_EQ("=" + b.formulaText(1, 1, 1), c.formula) << c.formula.substr(0, 20);
  }
  // Errors still travel left to right, and every operand is still demanded.
  b.setNumber(1, 2, 2, 5);
  b.setFormula(1, 1, 2, "=B2+1+B3/0+NA()");
  EXPECT_EQ(b.value(1, 1, 2), Value(ErrorCode::Div0));
  b.setFormula(1, 3, 2, "=B2*2");
  b.setFormula(1, 4, 2, "=B3+B2+B3");
  EXPECT_EQ(b.value(1, 4, 2), Value(25.0));
  // Nesting by parentheses or unary operators stays bounded; over-long formulas are refused.
  std::string parens = "=" + std::string(600, '(') + "1" + std::string(600, ')');
  EXPECT_THROW(b.setFormula(1, 5, 1, parens), WorkbookError);
  EXPECT_THROW(b.setFormula(1, 5, 1, run("1", "+1", 5000)), WorkbookError);
}

TEST(FormulaSyntax, BadFormulasThrowAndGoodOnesReadBack) {
  Book b("SyntaxBook", false);
  for (const char* bad : {"=1+", "=(1", "=IF(1,2", "=\"abc", "=1 2", "=SUM(", "=A1:", "=IF()",
                          "=ROUND(1)", "=)", "=[Book", "=#BAD!", "=$1", "=$A", "=A$"}) {
    EXPECT_THROW(b.setFormula(1, 1, 1, bad), WorkbookError)
        << bad << " read as " << b.formulaText(1, 1, 1);
  }
  try {
    b.setFormula(1, 1, 1, "=1+");
  } catch (const WorkbookError& e) {
    EXPECT_EQ(e.code(), kErrBadFormula);
    EXPECT_EQ(ErrorText(e.code()), "Invalid formula");
  }
  b.addSheet("Page 1");
  const char* good[] = {
      "IF(SimplifiedAngle<=7,Sheet4!G462,2)",
      "CHOOSE([WindData]Sheet1!Exposure+1,\"A\",\"B\",\"C\",\"D\")",
      "'Page 1'!C23+$A$1+A$2+$B3",
      "-2^2&\"x\"\"y\"",
      "SUM(A1:B3)*(1+2)",
      "IF(A1,,2)",
      "[WindData]Sheet3!K3mult*C15/[WindData]Sheet3!Lh",
  };
  for (const char* g : good) {
    b.setFormula(1, 5, 5, g);
    std::string expect = g;
    if (expect.find("Sheet4!") != std::string::npos)
      expect.replace(expect.find("Sheet4!G462"), 11, "#REF!");
    EXPECT_EQ(b.formulaText(1, 5, 5), expect);
  }
  // Quoted sheet names read back quoted only where needed.
  b.setFormula(1, 1, 1, "='Sheet1'!B2");
  EXPECT_EQ(b.formulaText(1, 1, 1), "Sheet1!B2");
}

TEST(FormulaFunctions, NowIsTheCurrentDateSerial) {
  Book b("NowBook", false);
  b.setFormula(1, 1, 1, "=NOW()");
  double before = nowSerial();
  double v = b.value(1, 1, 1).asNumber();
  EXPECT_NEAR(v, before, 2.0 / 86400);
  EXPECT_GT(v, dateSerial(2020, 1, 1));
  b.setNumberFormat(1, 1, 1, 1, 1, "ddddd");
  int y, m, d;
  serialToDate(v, y, m, d);
  EXPECT_EQ(b.shownText(1, 1, 1),
            std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y));
}

}  // namespace
