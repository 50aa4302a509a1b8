#include "report/templates/common_pages.h"

#include <utility>
#include <vector>

#include "report/headings.h"
#include "report/templates/building_cp.h"
#include "report/templates/design_pressure.h"
#include "report/templates/families.h"
#include "report/templates/gust_effect.h"
#include "report/templates/internal_pressure.h"

namespace tolvane::report::templates {

void Heading(TemplatePage& p, int rightLabel) {
  const std::string L = ColumnLetters(rightLabel), V = ColumnLetters(rightLabel + 1);
  p.formula("A1", "=" + S1("Company")).bold("A1");
  p.text("A3", "Project :").formula("B3", "=" + S1("Project"));
  p.text("A4", "Subject :").formula("B4", "=" + S1("Subject"));
  p.text("A5", "Location :").formula("B5", "=" + S1("Location"));
  p.text(L + "3", "File :").formula(V + "3", "=" + S1("fileno"));
  // The project keeps a typed date as ISO text (2026-12-13); the heading shows it as m/d/yyyy,
  // the format of a date serial here (the built-in =NOW()) and of the Headings dialog.
  const std::string d = S1("date");
  p.text(L + "4", "Date :")
      .formula(V + "4",
               "=IF(AND(ISTEXT(" + d + "),LEN(" + d + ")=10,MID(" + d + ",5,1)=\"-\",MID(" + d +
                   ",8,1)=\"-\"),VALUE(MID(" + d + ",6,2))&\"/\"&VALUE(MID(" + d +
                   ",9,2))&\"/\"&LEFT(" + d + ",4)," + d + ")",
               kHeadingDateFormat);
  p.text(L + "5", "Eng. :").formula(V + "5", "=" + S1("Engineer"));
}

namespace {

struct TitleTexts {
  std::string section;
  std::string system1, system2;
  std::vector<std::string> structure;
  std::vector<std::pair<std::string, std::string>> legend;
};

TitleTexts TitleFor(const Context& c) {
  TitleTexts t;
  const auto& e = c.e;
  const bool flexible = c.gust == GustKind::Flexible;
  switch (e.family) {
    case Family::Figure66:
    case Family::ArchedDomed:
      // Rigid buildings of all heights: 6.5.12.2.1; flexible buildings: 6.5.12.2.3.
      t.section =
          std::string(
              "Design wind pressures and forces are determined per equations given in section ") +
          (flexible ? "6.5.12.2.3" : "6.5.12.2.1");
      t.system1 = "Main Wind-Force";
      t.system2 = "Resisting System";
      t.structure = flexible ? std::vector<std::string>{"Flexible Buildings", "of all Heights"}
                             : std::vector<std::string>{"Rigid Buildings", "of all Heights"};
      t.legend = {
          {"p ", flexible ? "= q.Gf.Cp - qi.(GCpi)" : "= q.G.Cp - qi.(GCpi)"},
          {"q", ": qz for windward wall, qh otherwise"},
          {"qi", "=IF(" + S1("Fig63UseQi") +
                     "=1,\": qz for GCpi+, qh for GCpi-\",\": qh for GCpi+, qh for GCpi-\")"}};
      if (e.family == Family::ArchedDomed) ArchedDomedTitle(e, t.structure, t.legend);
      break;
    case Family::Figure610:
      t.section = "Design wind pressures are determined per equations given in section 6.5.12.2.2";
      t.system1 = "Main Wind-Force";
      t.system2 = "Resisting System";
      t.structure = {"Low-Rise Buildings"};
      t.legend = {{"p ", "= qh.[(GCpf) - (GCpi)]"}, {"qh", ": at mean roof height h"}};
      break;
    case Family::CandC:
      t.section = "Design wind pressures are determined per equations given in section 6.5.12.4";
      t.system1 = "Components and";
      t.system2 = "Cladding";
      t.structure = {"Enclosed and Partially", "Enclosed Buildings"};
      t.legend = {{"p ", "= qh.[(GCp) - (GCpi)]"}, {"qh", ": at mean roof height h"}};
      break;
    case Family::OpenStructures:
      t.section = "Design wind forces are determined per equations given in section 6.5.13";
      t.system1 = "Open Buildings and";
      t.system2 = "Other Structures";
      t.structure = {"Other Structures"};
      t.legend = {{"F ", flexible ? "= qz.Gf.Cf.Af" : "= qz.G.Cf.Af"},
                  {"qz", ": at height z above ground"}};
      break;
    default:
      break;
  }
  return t;
}

}  // namespace

namespace {

// Page 1's title, section, system and structure types and the equation legend.
void TitleBlock(const Context& c, TemplatePage& p) {
  const auto& e = c.e;
  // "Equation 6-17 (ASCE 7-05)" -> "Design Wind Pressure, p, Equation 6-17  (ASCE 7-05)".
  std::string line = e.titleLine;
  if (auto pos = line.find(" (ASCE"); pos != std::string::npos) line.insert(pos, " ");
  const bool forces = e.family == Family::OpenStructures;
  p.text("B8", (forces ? "Design Wind Force, F, " : "Design Wind Pressure, p, ") + line, true);
  TitleTexts t = TitleFor(c);
  p.text("B10", t.section);
  p.text("B12", "System Type", true)
      .text("D12", "Structure Type", true)
      .text("H12", "Equation", true);
  p.text("B14", t.system1).text("B15", t.system2);
  for (size_t i = 0; i < t.structure.size(); ++i) p.text("D" + R(14 + int(i)), t.structure[i]);
  for (size_t i = 0; i < t.legend.size(); ++i) {
    p.text("G" + R(14 + int(i)), t.legend[i].first);
    const std::string& meaning = t.legend[i].second;
    if (meaning.rfind("=IF(", 0) == 0)
      p.formula("H" + R(14 + int(i)), meaning);
    else
      p.literal("H" + R(14 + int(i)), meaning);
  }
}

// Page 1's velocity-pressure block: the equation, the constant, the importance factor, the
// exposure constants and the structure's dimensions.
void VelocityPressureBlock(Context& c, TemplatePage& p) {
  const auto& e = c.e;
  std::string heading = "Velocity Pressure Calculations, qz";
  if (c.singleHeight)
    heading = "Velocity Pressure Calculations, qh";
  else if (c.mwfrsBuilding)
    heading = "Velocity Pressure Calculations, qz and qh";
  p.text("B21", heading, true);
  const bool flexFree = e.container == "ContainerB" && e.family == Family::FreeRoof;
  p.text("B23", std::string("Velocity pressure qz is calculated in accordance with section ") +
                    (flexFree ? "6.5.15" : "6.5.10"));
  p.text("B25", "qz = Velocity pressure @ height (z)").text("K25", "(Eq. 6-15)");
  p.text("B26", "qz = Constant · Kz · Kzt · Kd · V ² ·I");
  p.text("B27", c.singleHeight ? "qh = qz evaluated at z = h"
                               : "qz = See wind pressure calculation table");
  p.text("B29", "Where :");
  p.line(30, "Constant", "Numerical constant", "(Section C6.5.10)");
  p.text("G31", "0.5 · (air density / 32.2) · (5280/3600) ²");
  p.text("F32", "=").formula("G32", "=" + VelocityConstant("G35"), "0.00000");
  p.cells[{32, 6}].kind = CellEntry::Kind::Text;
  c.doc.define("Constant", 1, "G32");
  p.line(34, "Mean Sea Level", "=" + S1("MeanSeaLevel"), {}, "0.00\\ \"ft\"");
  p.line(35, "Air Density @ MSL", "=" + AirDensity("G34"), "(Table C6-13)",
         "0.0000\\ \"lb/cu ft\"");
  p.line(37, "Category", "=" + CategoryNumeral(), "(Table 1-1)");
  p.line(38, "Importance Factor", "=" + ImportanceFactor(), "(Table 6-1)", "0.00");
  c.doc.define("Importance", 1, "G38");
  p.line(40, "Exposure Category", "=" + ExposureLetter());
  p.formula("H40", "=" + ExposureDescription());
  c.doc.define("Category", 1, "G40");
  p.line(41, "Alpha", "=" + ExposureAlpha(), "(Table 6-2)");
  c.doc.define("Alpha", 1, "G41");
  p.line(42, "Zg", "=" + ExposureZg(), "(Table 6-2)", "0\\ \"ft\"");
  c.doc.define("Zg", 1, "G42");
  p.line(44, "Basic Wind Speed", "=" + S1("windspeed"), "(Figure 6-1)", "0.00\\ \"mph\"");
  c.doc.define("WindSpeed", 1, "G44");
  if (c.gust == GustKind::Complete || c.gust == GustKind::Flexible) {
    p.line(45, "Width", "=" + S1("width"), {}, "0.00\\ \"ft\"");
    p.line(46, "Depth", "=" + S1("depth"), {}, "0.00\\ \"ft\"");
    c.doc.define("Width", 1, "G45");
    c.doc.define("Depth", 1, "G46");
  }
  if (c.gust == GustKind::Flexible) {
    p.line(47, "Natural Frequency", "=" + S1("Frequency"), {}, "0.000\\ \"Hz\"");
    p.line(48, "Damping Ratio, ß", "=" + S1("damping"), {}, "0.000");
    c.doc.define("Freq", 1, "G47");
  }
  p.line(49, c.singleHeight ? "Mean Roof Height" : "Structure Height", "=" + S1("Height"), {},
         "0.00\\ \"ft\"");
  c.doc.define("Height", 1, "G49");
  if (e.container == "ContainerA" && e.family == Family::FreeRoof) {
    // Free roofs take qh at the roof height; cladding of free roofs floors z at 30 ft in exposure
    // B.
    const bool cladding = e.control.rfind("Fig619", 0) == 0;
    p.line(50, "Kz", "=" + Kz("G49", cladding ? KzFloor::ExposureB30 : KzFloor::Mwfrs), {},
           "0.000");
  }
}

}  // namespace

void PageOne(Context& c) {
  auto& p = c.doc.page(1);
  Heading(p);
  const auto& e = c.e;
  if (e.family == Family::Simplified) {
    if (!e.titleLine.empty()) p.text("B8", e.titleLine, true);
    return;
  }
  TitleBlock(c, p);
  VelocityPressureBlock(c, p);
}

namespace {

// Page 2's Kz and Kzt lines, with Kh and Kzt at h where the family takes them.
void KzAndKztLines(Context& c, TemplatePage& p) {
  p.line(10, "Kz", "Velocity pressure coefficient at height z", "(Eq. C6-4a)");
  p.text("G11", "2.01·( Z/Zg) ^ (2/Alpha) for 15 ft <= Z <= Zg").text("K11", "(Eq. C6-4b)");
  p.text("G12", "2.01 · (15/Zg) ^ (2/Alpha) for Z < 15 ft");
  if (!c.singleHeight) p.text("G13", "See wind pressure calculation table");
  if (c.singleHeight || c.mwfrsBuilding) {
    const KzFloor floor = c.singleHeight ? KzFloor::ExposureB30 : KzFloor::Mwfrs;
    p.line(14, "Kh @ h", "=" + Kz(kP1Height, floor), {}, "0.000");
    c.doc.define("Kh", 2, "G14");
  }
  p.line(15, "Kzt", "Topographic factor obtained from Fig. 6-4", "(Fig. 6-4)");
  p.text("G16", "(1 + K1 · K2 · K3) ²");
  if (!c.singleHeight) p.text("G17", "See wind pressure calculation table");
  if (c.singleHeight || c.mwfrsBuilding) {
    p.line(18, "Kzt @ h", "=" + S1("kzt"), {}, "0.000");
    c.doc.define("Kzth", 2, "G18");
  }
}

// The topography block: the label row 19 and the nine rows under it. It shows the values Kzt
// was computed with: above H/Lh = 0.5, K1 takes H/Lh = 0.5 and X/Lh and K3 take Lh = 2H, shown
// beside the Lh typed. Without a hill Kzt is 1 and the block shows no hill values.
void TopographyBlock(const Context& c, TemplatePage& p) {
  const std::string none = S1("HillType") + "=4";
  // H/Lh of the project data: the ratio of the numbers typed, to six significant digits, so
  // that 2.3 over 11.5 is the 0.2 it is.
  const std::string ratio = "[WindData]Sheet3!D407", steep = ratio + ">0.5";
  p.line(19, "Topography", "=IF(" + none + ",\"None: Kzt = 1\"," + S3("Hillname") + ")");
  auto hillLine = [&](int row, const std::string& label, const std::string& value,
                      const std::string& fmt) {
    const std::string r = std::to_string(row);
    p.formula("D" + r, "=IF(" + none + ",\"\",\"" + label + "\")");
    p.formula("F" + r, "=IF(" + none + ",\"\",\"=\")");
    p.formula("G" + r, "=IF(" + none + ",\"\"," + value + ")", fmt);
  };
  hillLine(20, "K1,K2,K3", "\"Multipliers from Fig. 6-4 to obtain Kzt\"", {});
  hillLine(21, "Lh", S1("HillLh"), "0.00\\ \"ft\"");
  p.formula("H21", "=IF(" + none + ",\"\",IF(" + steep + ",\"Lh = 2H = \"&TEXT(" + S3("Lh") +
                       ",\"0.00\")&\" ft for K2, K3\",\"\"))");
  hillLine(22, "H", S1("HillHeight"), "0.00\\ \"ft\"");
  hillLine(23, "H/Lh", S3("Hlh"), "0.000");
  p.formula("H23", "=IF(" + none + ",\"\",IF(" + steep + ",\"for K1 (H/Lh = \"&TEXT(" + ratio +
                       ",\"0.000\")&\" > 0.5)\",\"\"))");
  hillLine(24, "K1", S3("k1mult"), "0.000");
  hillLine(25, "X", S1("HillX"), "0.00\\ \"ft\"");
  hillLine(26, "X/Lh", S3("xlh"), "0.000");
  hillLine(27, "K2", S3("k2mult"), "0.000");
  if (c.singleHeight)
    hillLine(28, "K3 @ h", S1("k3_z"), "0.000");
  else
    hillLine(28, "K3", "\"Varies with height z\"", {});
}

// The directionality factor Kd on row 31: the special case takes the factor the user typed,
// chimneys and tanks theirs by cross-section.
void KdLine(Context& c, TemplatePage& p) {
  const auto& e = c.e;
  p.line(30, "Kd", "Wind directionality factor obtained from Table 6-4", "(Table 6-4)");
  std::string kd = KdBuildings();
  if (e.builder == BuilderKind::Figure619) kd = KdChimneys();
  if (e.builder == BuilderKind::TableSpecial) kd = KdUserEntered();
  p.text("F31", "=").formula("G31", "=" + kd, "0.00");
  p.cells[{31, 6}].kind = CellEntry::Kind::Text;
  c.doc.define("Kd", 2, "G31");
}

}  // namespace

int PageTwo(Context& c) {
  auto& p = c.doc.page(2);
  Heading(p);
  p.text("B8", "Velocity Pressure Calculations, qz (Cont.)", true);
  KzAndKztLines(c, p);
  TopographyBlock(c, p);
  KdLine(c, p);
  int row = 33;
  if (c.gust == GustKind::Rigid085) {
    p.text("B33", "Gust Effect Factor, G", true);
    p.text("B34",
           "The gust effect factor for main wind-force resisting building and other structures and "
           "for components");
    p.text("B35", "and cladding of open buildings is in accordance with section 6.5.8.1");
    p.line(36, "G", {}, "(Section 6.5.8.1)");
    p.number("G36", 0.85, "0.00");
    c.doc.define("Gust", 2, "G36");
    row = 38;
  }
  return row;
}

namespace {

// The cells the gust-effect-factor lines read: the constants of Table 6-2 (those of the flexible
// page 3 without a page name) and the structure's quantities on page 1.
struct GustInputs {
  std::string zmin, epsilon, ell, c, bBar, alphaBar;
  const std::string h = kP1Height, b = kP1Width, l = kP1Depth, n1 = kP1Freq, beta = kP1Damping,
                    v = kP1Speed;
};

// The heading and the constants zmin, epsilon-bar and l from `row` of `p` (page 2 for a flexible
// structure, `pageRef` its name, else page 3); returns the row after them.
int GustHeadingAndConstants(TemplatePage& p, int row, const std::string& pageRef, GustInputs& in) {
  p.text("B" + R(row), "Gust Effect Factor, Gf, Obtained by Rational Analysis", true);
  p.text("B" + R(row + 1),
         "The gust effect factor Gf obtained by rational analysis uses the dynamic properties "
         "of the system");
  p.text("B" + R(row + 3), "Factor K1", true);
  p.text("B" + R(row + 4), "Values Obtained from Table 6-2");
  const int zminRow = row + 5, epsRow = row + 6, lRow = row + 7;
  p.line(zminRow, "Zmin", "=" + TableZmin(), "(Table 6-2)", "0.00\\ \"ft\"");
  p.line(epsRow, "e", "=" + TableEpsilon(), "(Table 6-2)", "0.0000");
  p.line(lRow, "l", "=" + TableEll(), "(Table 6-2)", "0.00\\ \"ft\"");
  in.zmin = pageRef + "G" + R(zminRow);
  in.epsilon = pageRef + "G" + R(epsRow);
  in.ell = pageRef + "G" + R(lRow);
  return lRow + 1;
}

// The constants c (and for a flexible structure b, alpha of both kinds) on page 3 from `r`;
// returns the row after them.
int GustPageConstants(TemplatePage& p, int r, bool flexible, GustInputs& in) {
  in.c = "G" + R(r);
  p.line(r++, "c", "=" + TableC(), "(Table 6-2)", "0.00");
  if (flexible) {
    in.bBar = "G" + R(r);
    p.line(r++, "b(-)", "=" + TableBBar(), "(Table 6-2)", "0.00");
    in.alphaBar = "G" + R(r);
    p.line(r++, "Alpha (-)", "=" + TableAlphaBar(), "(Table 6-2)", "0.0000");
    p.line(r++, "b (^)", "=" + TableBHat(), "(Table 6-2)", "0.00");
    p.line(r++, "Alpha (^)", "=" + TableAlphaHat(), "(Table 6-2)", "0.0000");
  }
  return r;
}

// The cells of the background part, shared by G and Gf.
struct Background {
  std::string z, iz, lz, q;
};

// z, Iz, Lz and Q from `r`, which moves past them.
Background BackgroundLines(TemplatePage& p, int& r, const GustInputs& in) {
  Background bg;
  bg.z = "G" + R(r);
  p.line(r++, "z", "=" + EquivalentHeight(in.h, in.zmin), "(Section 6.5.8.1)", "0.00\\ \"ft\"");
  bg.iz = "G" + R(r);
  p.line(r++, "Iz", "=" + TurbulenceIntensity(in.c, bg.z), "(Eq. 6-5)", "0.0000");
  bg.lz = "G" + R(r);
  p.line(r++, "Lz", "=" + IntegralLengthScale(in.ell, bg.z, in.epsilon), "(Eq. 6-7)",
         "0.00\\ \"ft\"");
  bg.q = "G" + R(r);
  p.line(r++, "Q", "=" + BackgroundResponse(in.b, in.h, bg.lz), "(Eq. 6-6)", "0.0000");
  return bg;
}

// G of a rigid structure by complete analysis from `r`.
void RigidGustLines(Context& c, TemplatePage& p, int r, const Background& bg) {
  p.line(r++, "gq", std::string("=") + kPeakFactor, {}, "0.00");
  const std::string gq = "G" + R(r - 1);
  p.line(r++, "gv", std::string("=") + kPeakFactor, {}, "0.00");
  const std::string gv = "G" + R(r - 1);
  p.line(r, "G", "=" + RigidGustFactor(gq, bg.iz, bg.q, gv), "(Eq. 6-4)", "0.000");
  c.doc.define("Gust", 3, "G" + R(r));
}

// Gf of a flexible structure from `r`: the resonant response and the peak factors.
void FlexibleGustLines(Context& c, TemplatePage& p, int r, const GustInputs& in,
                       const Background& bg) {
  const std::string vz = "G" + R(r);
  p.line(r++, "Vz", "=" + MeanHourlySpeed(in.bBar, bg.z, in.alphaBar, in.v), "(Eq. 6-14)",
         "0.00\\ \"ft/s\"");
  const std::string n1 = "G" + R(r);
  p.line(r++, "N1", "=" + ReducedFrequency(in.n1, bg.lz, vz), "(Eq. 6-12)", "0.0000");
  const std::string rn = "G" + R(r);
  p.line(r++, "Rn", "=" + ResonantRn(n1), "(Eq. 6-11)", "0.0000");
  auto eta = [&](const char* label, const char* factor, const std::string& dimension) {
    const std::string ref = "G" + R(r);
    p.line(r++, label, "=" + Eta(factor, in.n1, dimension, vz), {}, "0.0000");
    return ref;
  };
  const std::string etaH = eta("Eta h", "4.6", in.h), etaB = eta("Eta b", "4.6", in.b),
                    etaL = eta("Eta L", "15.4", in.l);
  auto rl = [&](const char* label, const std::string& et) {
    const std::string ref = "G" + R(r);
    p.line(r++, label, "=" + ResonantRl(et), "(Eq. 6-13a)", "0.0000");
    return ref;
  };
  const std::string rh = rl("Rh", etaH), rb = rl("Rb", etaB), rL = rl("RL", etaL);
  const std::string resonant = "G" + R(r);
  p.line(r++, "R", "=" + ResonantResponse(in.beta, rn, rh, rb, rL), "(Eq. 6-10)", "0.0000");
  p.line(r++, "g", std::string("=") + kFlexiblePeakFactor, {}, "0.00");
  const std::string gq = "G" + R(r);
  p.line(r++, "gq", std::string("=") + kPeakFactor, {}, "0.00");
  const std::string gv = "G" + R(r);
  p.line(r++, "gv", std::string("=") + kPeakFactor, {}, "0.00");
  const std::string gr = "G" + R(r);
  p.line(r++, "gR", "=" + ResonantPeakFactor(in.n1), "(Eq. 6-9)", "0.000");
  p.line(r, "Gf", "=" + FlexibleGustFactor(bg.iz, gq, bg.q, gr, resonant, gv), {}, "0.000");
  // Gf is Eq. 6-8's whatever gust method the project names: a flexible structure's report
  // computes it for every one.
  p.text("K" + R(r), "(Eq. 6-8)");
  c.doc.define("Gust", 3, "G" + R(r));
}

}  // namespace

void GustPages(Context& c, int page2Row) {
  const bool flexible = c.gust == GustKind::Flexible;
  auto& p = c.doc.page(3);
  GustInputs in;
  const int afterConstants = flexible
                                 ? GustHeadingAndConstants(c.doc.page(2), page2Row, "'Page 2'!", in)
                                 : GustHeadingAndConstants(p, 8, "", in);
  int r = GustPageConstants(p, flexible ? 8 : afterConstants, flexible, in);
  ++r;
  p.text("B" + R(r++), "Calculated Values", true);
  p.line(r++, "Analysis",
         flexible ? "Category III : Flexible or Dynamically Sensitive Structures"
                  : "Category II : Rigid Structure-Complete Analysis");
  const Background bg = BackgroundLines(p, r, in);
  if (flexible)
    FlexibleGustLines(c, p, r, in, bg);
  else
    RigidGustLines(c, p, r, bg);
}

// The per-interval velocity-pressure columns on `page` with the data row `row` (column B and C
// heights, D Kz, E Kzt at the row's own height, F Kd, G qz). Returns nothing; the family adds

void IntervalColumns(TemplatePage& p, int row) {
  const std::string r = R(row), h = R(row - 2), u = R(row - 1), z = "C" + r;
  p.text("B" + h, "Heights", true).text("D" + h, "Kz", true).text("E" + h, "Kzt", true);
  p.text("F" + h, "Kd", true).text("G" + h, "q = qz", true);
  p.text("B" + u, "(feet)").formula("G" + u, kUnitP);
  p.number("B" + r, 0.0, "0.0").number("C" + r, 1.0, "0.0");
  p.formula("D" + r, "=" + KzBySystem(z), "0.000");
  p.formula("E" + r, "=" + KztAt(z), "0.000");
  p.formula("F" + r, "=Kd", "0.00");
  p.formula("G" + r, "=" + VelocityPressure("D" + r, "E" + r), kP);
}

namespace {

// Shear, F * Ybar and moment of the force in column `forceCol` on the data row `row`, in the
// three columns after it. Shear and F * Ybar accumulate from the top: the row above in
// descending order, the row below in ascending order (the unit line above the first row reads
// as 0). Bands after the first start 0.01 ft above the band below, but their areas run from
// that band's top: the lever arms take the same nominal bottom, MAX(0, B - 0.01).
void ShearAndMoment(TemplatePage& p, int row, int forceCol) {
  const std::string F = ColumnLetters(forceCol) + R(row), sh = ColumnLetters(forceCol + 1),
                    fy = ColumnLetters(forceCol + 2), mo = ColumnLetters(forceCol + 3);
  const std::string r = R(row), above = R(row - 1), below = R(row + 1);
  const std::string bottom = "MAX(0,B" + r + "-0.01)";
  p.formula(sh + r,
            "=CHOOSE(" + S1("Order") + "+1," + F + "+IF(ISTEXT(" + sh + above + "),0," + sh +
                above + ")," + F + "+" + sh + below + ")",
            "#,##0.00");
  const std::string arm = F + "*(C" + r + "+" + bottom + ")/2";
  p.formula(fy + r,
            "=CHOOSE(" + S1("Order") + "+1," + arm + "+IF(ISTEXT(" + fy + above + "),0," + fy +
                above + ")," + arm + "+" + fy + below + ")",
            "#,##0.00");
  p.formula(mo + r, "=(" + fy + r + "-" + sh + r + "*" + bottom + ")*" + S1("U_Moment"),
            "#,##0.00");
}

}  // namespace

// A design-forces page: data row 14, p from `pressureRef` (the matching row of the pressure

void ForcesPage(TemplateDoc& doc, int page, const std::string& suffix, const std::string& note,
                const std::string& pressureRef, bool open, bool second,
                const std::string& forceFactor, const std::string& solidRatioRef) {
  auto& p = doc.page(page);
  Heading(p);
  p.text("B8", "Design Wind Forces " + suffix, true);
  p.text("B10", "Design wind forces are calculated as follows");
  // What follows the sentence: the page's own note, else the force of each interval.
  p.text("B11", !note.empty() ? note
                              : std::string("Force = ") + (solidRatioRef.empty() ? "Area" : "Af") +
                                    " · p on each height interval; Shear and Moment sum the "
                                    "forces above each height");
  // Open frameworks take the force on the solid area Af = e · gross area: two more columns,
  // e and Af, stand between the gross area and p.
  const bool solid = !solidRatioRef.empty();
  const int shift = solid ? 2 : 0;
  const auto col = [shift](char letter) { return std::string(1, char(letter + shift)); };
  const std::string P = col('E'), F = col('F'), G = col('G'), H = col('H'), I = col('I');
  p.text("B12", "Heights", true).text("D12", solid ? "Gross Area" : "Area", true);
  p.text(P + "12", "p", true).text(F + "12", "Force", true).text(G + "12", "Shear", true);
  p.text(H + "12", "F * Ybar", true).text(I + "12", "Moment", true);
  p.text("B13", "(feet)").text("D13", "(sq ft)").formula(P + "13", kUnitP);
  p.formula(F + "13", kUnitF).formula(G + "13", kUnitF);
  p.formula(H + "13", "=CHOOSE(" + S1("Force") + "+1,\"(lb-ft)\",\"(kip-ft)\")");
  p.formula(I + "13", kUnitM);
  p.number("B14", 0.0, "0.0").number("C14", 1.0, "0.0").number("D14", 1.0, "#,##0.00");
  std::string area = "D14";
  if (solid) {
    p.text("E12", "e", true).text("F12", "Af", true);
    p.text("E13", "(Af/Ag)").text("F13", "(sq ft)");
    p.formula("E14", "=" + solidRatioRef, "0.000");
    p.formula("F14", "=D14*E14", "#,##0.00");
    area = "F14";
  }
  p.formula(P + "14", "=" + pressureRef, kP);
  p.formula(
      F + "14",
      "=" + area + "*" + P + "14*" + (forceFactor.empty() ? "" : forceFactor + "*") + S1("U_Force"),
      "#,##0.00");
  const std::string f = F + "14", g13 = G + "13", g14 = G + "14", g15 = G + "15", h13 = H + "13",
                    h14 = H + "14", h15 = H + "15";
  // Bands after the first start 0.01 ft above the band below, but their areas run from that
  // band's top: the lever arms take the same nominal bottom, MAX(0, B14 - 0.01).
  const std::string arm = f + "*(C14+MAX(0,B14-0.01))/2";
  if (open) {
    // Shear and moment accumulate from the top: the row above in descending order, the row
    // below in ascending order.
    p.formula(g14,
              "=IF(" + S1("order") + "=1,IF(ISNUMBER(" + g15 + ")," + g15 + "+" + f + "," + f +
                  ")," + f + "+IF(ISTEXT(" + g13 + "),0," + g13 + "))",
              "#,##0.00");
    p.formula(h14,
              "=IF(" + S1("order") + "=1," + arm + "+" + h15 + "," + arm + "+IF(ISTEXT(" + h13 +
                  "),0," + h13 + "))",
              "#,##0.00");
  } else {
    p.formula(g14,
              "=CHOOSE(" + S1("Order") + "+1," + f + "+IF(ISTEXT(" + g13 + "),0," + g13 + ")," + f +
                  "+" + g15 + ")",
              "#,##0.00");
    p.formula(h14,
              "=CHOOSE(" + S1("Order") + "+1," + arm + "+IF(ISTEXT(" + h13 + "),0," + h13 + ")," +
                  arm + "+" + h15 + ")",
              "#,##0.00");
  }
  p.formula(I + "14", "=(" + h14 + "-" + g14 + "*MAX(0,B14-0.01))*" + S1("U_Moment"), "#,##0.00");
  const std::string s = second ? "3" : "2";
  doc.define("Start" + s, page, "B14");
  doc.define("TopRow" + s, page, "D14:" + I + "14");
  doc.define(second ? "StartArea2" : "StartArea", page, "D14");
}

namespace {

// The heading and unit lines of the force, shear, F * Ybar and moment columns from `col` on.
void ForceColumnHeadings(TemplatePage& p, int headingRow, int unitRow, int col) {
  const std::string h = R(headingRow), u = R(unitRow);
  p.text(ColumnLetters(col + 1) + h, "Shear", true);
  p.text(ColumnLetters(col + 2) + h, "F * Ybar", true);
  p.text(ColumnLetters(col + 3) + h, "Moment", true);
  p.formula(ColumnLetters(col) + u, kUnitF).formula(ColumnLetters(col + 1) + u, kUnitF);
  p.formula(ColumnLetters(col + 2) + u, "=CHOOSE(" + S1("Force") + "+1,\"(lb-ft)\",\"(kip-ft)\")");
  p.formula(ColumnLetters(col + 3) + u, kUnitM);
}

}  // namespace

void AlongWindForcesPage(TemplateDoc& doc, int page, const std::string& qzRef,
                         const std::string& leewardCp) {
  auto& p = doc.page(page);
  Heading(p);
  p.text("B8", "Design Wind Forces, Along-Wind: Windward and Leeward Walls", true);
  p.text("B9", "Design wind forces are calculated as follows");
  p.text(
      "B10",
      "Windward wall: p = qz · G · Cp at each height; leeward wall: p = qh · G · Cp, its suction "
      "acting along the wind");
  p.text("B11",
         "Force = Area · p; Total = windward + leeward. External pressures only: the internal "
         "pressure acts on both walls and cancels");
  p.text("B12", "Any additional effects due to roof forces are not included in this table. ");
  // B13: where the areas come from, written by the report builder.
  doc.define("AreaSource", page, "B13");
  const int r = 17;
  p.text("B14", "Heights", true).text("D14", "Area", true);
  p.text("E14", "Windward", true).text("F14", "Windward", true);
  p.text("G14", "Leeward", true).text("H14", "Leeward", true).text("I14", "Total", true);
  p.text("E15", "p", true).text("F15", "Force", true).text("G15", "p", true);
  p.text("H15", "Force", true).text("I15", "Force", true);
  p.text("B16", "(feet)").text("D16", "(sq ft)").formula("E16", kUnitP).formula("F16", kUnitF);
  p.formula("G16", kUnitP).formula("H16", kUnitF);
  ForceColumnHeadings(p, 14, 16, 9);
  const std::string n = R(r);
  p.number("B" + n, 0.0, "0.0").number("C" + n, 1.0, "0.0").number("D" + n, 1.0, "#,##0.00");
  p.formula("E" + n, "=" + ExternalPressure(qzRef, "Gust", "Cp_Wall"), kP);
  p.formula("F" + n, "=D" + n + "*E" + n + "*" + S1("U_Force"), "#,##0.00");
  p.formula("G" + n, "=" + ExternalPressure("qh", "Gust", leewardCp), kP);
  p.formula("H" + n, "=-D" + n + "*G" + n + "*" + S1("U_Force"), "#,##0.00");
  p.formula("I" + n, "=F" + n + "+H" + n, "#,##0.00");
  ShearAndMoment(p, r, 9);
  doc.define("Start2", page, "B" + n);
  doc.define("TopRow2", page, "D" + n + ":L" + n);
  doc.define("StartArea", page, "D" + n);
}

void MinimumLoadCasePage(TemplateDoc& doc, int page) {
  auto& p = doc.page(page);
  Heading(p);
  p.text("B8", "Design Wind Forces, Minimum Load Case (section 6.1.4.1)", true);
  const std::string unit = S1("U_Str_Pressure");
  p.formula("B9", "=\"p = \"&TEXT(" + kPressureMin.substr(1) + ",\"0.00##\")&\" \"&MID(" + unit +
                      ",2,LEN(" + unit +
                      ")-2)&\", the minimum design wind load, on the area of each interval\"");
  p.text("B10",
         "projected on a vertical plane normal to the wind; Force = Area · p at mid-height.");
  p.text("B11", "The larger of this load case and the along-wind loads governs (below).");
  doc.define("AreaSource2", page, "B12");
  p.text("B13", "Heights", true).text("D13", "Area", true).text("E13", "p", true);
  p.text("F13", "Force", true);
  p.text("B14", "(feet)").text("D14", "(sq ft)").formula("E14", kUnitP);
  ForceColumnHeadings(p, 13, 14, 6);
  p.number("B15", 0.0, "0.0").number("C15", 1.0, "0.0").number("D15", 1.0, "#,##0.00");
  p.formula("E15", kPressureMin, kP);
  p.formula("F15", "=D15*E15*" + S1("U_Force"), "#,##0.00");
  ShearAndMoment(p, 15, 6);
  doc.define("Start3", page, "B15");
  doc.define("TopRow3", page, "D15:I15");
  doc.define("StartArea2", page, "D15");
}

void MinimumLoadCaseLine(TemplateDoc& doc, int page, int row, const std::string& name) {
  auto& p = doc.page(page);
  p.text("B" + R(row), "Minimum design wind load (section 6.1.4.1)")
      .formula("G" + R(row), kPressureMin, kPressureFormat)
      .formula("H" + R(row), kUnitP);
  p.text("B" + R(row + 1),
         "A load case of its own on the projected area (forces pages): the pressures below are "
         "shown as computed");
  doc.define(name, page, "G" + R(row));
}

int InternalPressure(TemplateDoc& doc, int row) {
  auto& p = doc.page(2);
  p.text("B" + R(row), "Internal Pressure Coefficient, GCpi, Figure 6-5", true);
  p.text("B" + R(row + 1), "The internal pressure coefficients are given in Figure 6-5");
  int r = row + 3;
  const std::string t64 = S1("Table64");
  p.line(r, "Enclosure", "=" + EnclosureName());
  const std::string gp = "G" + R(r + 1), gm = "G" + R(r + 2);
  p.line(r + 1, "GCpi+", "=" + InternalGCpi(true), "(Figure 6-5)", "0.00");
  p.line(r + 2, "GCpi-", "=" + InternalGCpi(false), "(Figure 6-5)", "0.00");
  const std::string cond = RiComputed();
  const std::string ri = "G" + R(r + 3);
  // Ri is shown whether computed or not, so the section never holds a blank block.
  p.text("D" + R(r + 3), "Reduction Factor, Ri");
  p.formula(ri, "=IF(" + cond + "," + ReductionFactorRi() + ",1)", "0.000");
  p.text("K" + R(r + 3), "(Section 6.5.11.1.1)");
  p.formula("D" + R(r + 4),
            "=IF(" + cond + ",\"Aog (sq ft)\",IF(" + t64 +
                "=1,\"Ri = 1.0 as chosen (not computed)\",\"Ri = 1.0: computed for partially "
                "enclosed buildings only\"))");
  p.formula("G" + R(r + 4), "=IF(" + cond + ",[WindData]Sheet1!B149,\"\")", "#,##0.00");
  p.formula("D" + R(r + 5), "=IF(" + cond + ",\"Vi (cu ft)\",\"\")");
  p.formula("G" + R(r + 5), "=IF(" + cond + ",[WindData]Sheet1!B150,\"\")", "#,##0.00");
  p.line(r + 6, "GCpi+ · Ri", "=" + gp + "*IF(" + cond + "," + ri + ",1)", {}, "0.000");
  p.line(r + 7, "GCpi- · Ri", "=" + gm + "*IF(" + cond + "," + ri + ",1)", {}, "0.000");
  doc.define("GCpiPlus", 2, "G" + R(r + 6));
  doc.define("GCpiMinus", 2, "G" + R(r + 7));
  return r + 9;
}

void MinimumLine(TemplateDoc& doc, int page, int row, const std::string& name) {
  auto& p = doc.page(page);
  p.text("B" + R(row), "Minimum design pressure")
      .formula("G" + R(row), kPressureMin, kPressureFormat)
      .formula("H" + R(row), kUnitP);
  doc.define(name, page, "G" + R(row));
}

void ParapetBlock(TemplatePage& p, int row, KzFloor floor) {
  const std::string elev = S1("ParapetElevation");
  p.text("B" + R(row), "Combined Net Pressure of Parapet, pp, Equation 6-20", true);
  p.text("B" + R(row + 1), "kp = 2.01·(Parapet Elevation / Zg) ^ (2/Alpha) ");
  p.text("B" + R(row + 2),
         "kpt = (1 + K1 · K2 · K3) ², where z = elevation of the parapet top in the k3 multiplier");
  p.text("B" + R(row + 3), "qp = Constant · Kp · Kpt ·Kd ·  V ² ·I");
  p.text("B" + R(row + 4), "pp = GCpn · qp ");
  const int h = row + 5;
  p.text("B" + R(h), "Parapet", true).text("C" + R(h), "GCpn", true).text("D" + R(h), "kp", true);
  p.text("E" + R(h), "kpt", true).text("F" + R(h), "qp", true).text("G" + R(h), "pp", true);
  p.formula("F" + R(h + 1), kUnitP).formula("G" + R(h + 1), kUnitP);
  for (int i = 0; i < 2; ++i) {
    const std::string r = R(h + 2 + i);
    p.text("B" + r, i == 0 ? "Windward" : "Leeward ");
    p.number("C" + r, i == 0 ? kParapetGCpnWindward : kParapetGCpnLeeward, "0.00");
    p.formula("D" + r, "=" + Kz(elev, floor), "0.000");
    p.formula("E" + r, "=" + KztAt(elev), "0.000");
    p.formula("F" + r, "=" + VelocityPressure("D" + r, "E" + r), kP);
    p.formula("G" + r, "=" + ParapetNetPressure("C" + r, "F" + r), kP);
  }
  p.formula("B" + R(h + 4), "=\"Parapet top elevation = \"&" + elev + "&\" ft\"");
}

int VelocityAtHeights(TemplateDoc& doc, int row, bool withQi) {
  auto& p = doc.page(2);
  p.line(row, "qh", "=" + VelocityPressure("Kh", "Kzth"), {}, kP);
  p.formula("H" + R(row), kUnitP);
  doc.define("qh", 2, "G" + R(row));
  if (!withQi) return row + 2;
  const std::string use = S1("Fig63UseQi") + "=1";
  p.line(row + 1, "Kz @ z", "=IF(" + use + "," + KzAtLeast15(S1("Fig63Z")) + ",\"Not Used\")", {},
         "0.000");
  p.text("I" + R(row + 1), "z = highest opening affecting pressure");
  doc.define("kz", 2, "G" + R(row + 1));
  p.line(row + 2, "z", "=IF(" + use + "," + S1("Fig63Z") + ",\"Not Used\")", {}, "0.00\\ \"ft\"");
  // qz at the highest opening takes the topographic factor at that height, as every qz does.
  p.line(row + 3, "Kzt @ z", "=IF(" + use + "," + KztAt(S1("Fig63Z")) + ",\"Not Used\")", {},
         "0.000");
  doc.define("kzt_z", 2, "G" + R(row + 3));
  p.line(row + 4, "qi+", "=IF(" + use + "," + VelocityPressure("kz", "kzt_z") + ",qh)", {}, kP);
  p.formula("H" + R(row + 4), kUnitP);
  doc.define("qz", 2, "G" + R(row + 4));
  return row + 6;
}

}  // namespace tolvane::report::templates
