#pragma once
// A stand-in project data book for report tests: the input cells of "Sheet1" at their rows with
// the built-in values, and the derived quantities of "Sheet3" and "Sheet6" as constants that a
// test sets from values it takes from the standard. The report is then checked against
// independent numbers without depending on the derived sheets' own formulas.

#include <memory>
#include <string>

#include "workbook/book.h"

struct WindFixture {
  std::unique_ptr<tolvane::workbook::Book> book;

  WindFixture() {
    using tolvane::workbook::Book;
    book = std::make_unique<Book>("WindData", true);
    auto& b = *book;
    b.setSheetName(1, "Sheet1");
    for (const char* s : {"Sheet2", "Sheet3", "Sheet7", "Sheet4", "Sheet5", "Sheet6"})
      b.addSheet(s);
    struct Row {
      int row;
      const char* name;
      const char* entry;
    };
    const Row rows[] = {
        {3, "Company", " "},
        {4, "Project", " "},
        {5, "Subject", " "},
        {6, "Location", " "},
        {7, "Fileno", " "},
        {8, "Date", " "},
        {9, "Engineer", " "},
        {11, "System", "0"},
        {12, "Structure", "1"},
        {14, "MeanSeaLevel", "0"},
        {15, "Category", "1"},
        {16, "Exposure", "2"},
        {17, "WindSpeed", "90"},
        {18, "Kd", "1"},
        {19, "HillType", "4"},
        {20, "HillHeight", "200"},
        {21, "HillLh", "100"},
        {22, "HillX", "100"},
        {24, "Height", "60"},
        {25, "Width", "100"},
        {26, "Depth", "100"},
        {28, "Frequency", "0.2"},
        {29, "Damping", "0.01"},
        {31, "GustType", "0"},
        {33, "Interval", "0"},
        {34, "Order", "0"},
        {35, "UserIntervals", "1,"},
        {37, "Figure", "1"},
        {38, "Table", "0"},
        {40, "Figure63LB", "1"},
        {41, "Figure63WinAng", "30"},
        {42, "Figure63LeeAng", "30"},
        {43, "Figure63Area", "150"},
        {44, "Figure63HL", "0.5"},
        {46, "Figure64Angle", "30"},
        {73, "Figure68Angle", "23"},
        {80, "Table64", "2"},
        {83, "Table65", "0"},
        {84, "Table65Ratio", "0.23"},
        {87, "Table66RoofType", "1"},
        {89, "Table67", "0"},
        {90, "Table67Dia", "50,50,50,50,50,50,50"},
        {103, "Table610Ratios", ".10,.10,.10,.10,.10,.10,.10"},
        {105, "Pressure", "0"},
        {106, "Force", "0"},
        {107, "Moment", "0"},
        {109, "TableSpecialProjAreas", "1.00,"},
        {110, "TableSpecialCoefficients", "1.00,"},
        {112, "UseMinWindPressure", "1"},
        {144, "Fig63UseQi", "0"},
        {145, "Fig63Z", "0"},
        {149, "Aog", "0"},
        {150, "Vi", "0"},
        {153, "SimplifiedAngle", "25"},
        {172, "DomeF", "20"},
        {173, "DomehD", "40"},
        {174, "DomeD", "80"},
        {178, "HasParapet", "0"},
        {179, "ParapetHeight", "2"},
        {181, "ParapetElevation", "62"},
        {184, "Figure68LB", "1"},
        {191, "AspectRatio", "4"},
        {200, "Note5Applies", "0"},
    };
    for (const auto& r : rows) {
      if (std::string(r.entry) == " ")
        b.setText(1, r.row, 2, " ");
      else
        b.setEntry(1, r.row, 2, r.entry);
      b.defineName(r.name, 1, r.row, 2);
    }
    b.defineName("HasParapets", 1, 178, 2);
    // The structure outline: a 50 ft wide rectangle of the built-in height.
    setOutline(50, 60);
    // Derived quantities (constants set by the tests).
    const std::pair<const char*, const char*> s3[] = {{"D396", "U_Pressure"},
                                                      {"D397", "U_Force"},
                                                      {"D398", "U_Moment"},
                                                      {"C396", "U_Str_Pressure"},
                                                      {"C397", "U_Str_Force"},
                                                      {"C398", "U_Str_Moment"},
                                                      {"D404", "HillName"},
                                                      {"D408", "HLh"},
                                                      {"D412", "XLh"},
                                                      {"D415", "Lh"},
                                                      {"D409", "K1Mult"},
                                                      {"D414", "K2Mult"},
                                                      {"D416", "K3Mult"},
                                                      {"D417", "K3_Z"},
                                                      {"D424", "IsKztOne"},
                                                      {"D425", "Kzt"},
                                                      {"B457", "MinPressure"},
                                                      {"E78", "Cp_Figure63WNR1"},
                                                      {"E90", "Cp_Figure63WNR2"},
                                                      {"E105", "Cp_Figure63LNR"},
                                                      {"C119", "Cp_Figure63PR1"},
                                                      {"D119", "Cp_Figure63PR2"},
                                                      {"E119", "Cp_Figure63PR3"},
                                                      {"F119", "Cp_Figure63PR4"}};
    for (const auto& [a1, name] : s3) b.defineName(name, std::string("Sheet3!") + a1);
    b.defineName("Parapetkzt", "Sheet6!D29");
    // Domes: the zone coefficients of Fig. 6-7 and Kzt at the top of the dome.
    b.defineName("DomeZoneA", "Sheet5!G11");
    b.defineName("DomeZoneB", "Sheet5!G29");
    b.defineName("DomeZoneC", "Sheet5!G47");
    b.defineName("DomeKzt", "Sheet5!D82");
    b.defineName("Sect_6_5_15_1_MultFactor", "Sheet6!B35");
    setUnits(0, 0, 0);
    setMinimum(true);
    noTopography();
    // Fig. 6-6 at 30 degrees, h/L 0.5: windward -0.2 and 0.2, leeward -0.6; parallel to the
    // ridge at h/L <= 0.5: -0.9, -0.9, -0.5, -0.3.
    setS3("E78", -0.2);
    setS3("E90", 0.2);
    setS3("E105", -0.6);
    setS3("C119", -0.9);
    setS3("D119", -0.9);
    setS3("E119", -0.5);
    setS3("F119", -0.3);
    // Fig. 6-10 at 30 degrees: zones 1, 2, 3, 4, 1E, 2E, 3E, 4E.
    const double gcpf[] = {0.56, 0.21, -0.43, -0.37, 0.69, 0.27, -0.53, -0.48};
    for (int i = 0; i < 8; ++i) b.setNumber(3, 134, 3 + i, gcpf[i]);
    b.setNumber(7, 29, 4, 1.0);
    b.setNumber(7, 35, 2, 1.0);
  }

  tolvane::workbook::Book& operator*() { return *book; }

  void set(const std::string& name, double v) {
    auto r = book->nameRange(name);
    book->setNumber(r.sheet, r.row1, r.col1, v);
  }
  void setText(const std::string& name, const std::string& v) {
    auto r = book->nameRange(name);
    book->setText(r.sheet, r.row1, r.col1, v);
  }
  // The three zone coefficients of a dome, as read from Fig. 6-7 for its f/D and hD/D.
  void setDomeZones(double a, double b, double c) {
    set("DomeZoneA", a), set("DomeZoneB", b), set("DomeZoneC", c);
  }
  void setS3(const std::string& a1, double v) {
    auto r = book->parseRange(a1, 3);
    book->setNumber(3, r.row1, r.col1, v);
  }
  void setUnits(int p, int f, int m) {
    set("Pressure", p), set("Force", f), set("Moment", m);
    // Force and moment factors follow the pressure and force units: an already converted
    // pressure times an area, an already converted force times a lever arm.
    const double up = p ? 0.001 : 1;
    const double uf = p == 0 ? (f ? 0.001 : 1) : (f ? 1 : 1000);
    const double um = f == 0 ? (m ? 0.001 : 1) : (m ? 1 : 1000);
    setS3("D396", up), setS3("D397", uf), setS3("D398", um);
    book->setText(3, 396, 3, p ? "(ksf)" : "(psf)");
    book->setText(3, 397, 3, f ? "(kips)" : "(lbs)");
    book->setText(3, 398, 3, m ? "(kip-ft)" : "(lb-ft)");
  }
  void setMinimum(bool on) {
    set("UseMinWindPressure", on ? 1 : 0);
    setS3("B457", on ? 10 : 0);
  }
  void noTopography() {
    set("HillType", 4);
    book->setText(3, 404, 4, "None");
    for (const char* a : {"D408", "D412", "D409", "D414", "D416", "D417"}) setS3(a, 0);
    setS3("D415", 100);
    book->setBoolean(3, 424, 4, true);
    setS3("D425", 1);
    set("DomeKzt", 1);
  }
  // A topographic feature given by its multipliers.
  void topography(int hillType, double K1, double K2, double gamma, double Lh, double kztAtH) {
    set("HillType", hillType);
    book->setText(3, 404, 4, "2-D Ridge");
    setS3("D409", K1), setS3("D414", K2), setS3("D416", gamma), setS3("D415", Lh);
    book->setBoolean(3, 424, 4, false);
    setS3("D425", kztAtH);
  }
  void setOutline(double width, double height) {
    const double pts[][2] = {{0, 0}, {0, height}, {width, height}, {width, 0}, {0, 0}};
    book->clearRange(2, 1, 1, 100, 2, tolvane::workbook::ClearKind::All);
    for (int i = 0; i < 5; ++i) {
      book->setNumber(2, i + 1, 1, pts[i][0]);
      book->setNumber(2, i + 1, 2, pts[i][1]);
    }
  }
};
