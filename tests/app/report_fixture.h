#pragma once
// A Fig. 6-6 report (rigid building, 60 ft high, 50 ft wide, exposure C, 90 mph) built from the
// report tests' stand-in project data, for the view, preview, printing and screenshot tests.

#include "../report/stand_in_data_book.h"
#include "data/project_session.h"
#include "report/report.h"
#include "ui/services.h"
#include "workbook/book.h"

#include <memory>

namespace tolvane::test {

struct Fig66Report {
  WindFixture wind;
  std::unique_ptr<workbook::Book> report = std::make_unique<workbook::Book>("Figure66A", false);
  // The project's state and its services, recorded.
  data::ProjectSession state;
  ui::RecordingServices services;

  Fig66Report() {
    wind.setText("Company", "Lakeside Structural");
    wind.setText("Project", "Warehouse 12");
    wind.setText("Subject", "MWFRS wind loads");
    wind.setText("Location", "Springfield");
    wind.setText("Fileno", "2026-114");
    wind.setText("Engineer", "JK");
    wind.set("System", 0);
    wind.set("Structure", 1);
    wind.set("Figure", 1);
    wind.set("GustType", 0);
    wind.set("Exposure", 2);
    wind.set("Category", 1);
    wind.set("WindSpeed", 90);
    wind.set("Height", 60);
    wind.set("Table64", 2);
    wind.setOutline(50, 60);
    report::CreateReport(*wind, *report, {services, state});
  }
};

}  // namespace tolvane::test
