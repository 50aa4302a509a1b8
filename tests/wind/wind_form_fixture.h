#pragma once
// The built-in project data book, a fresh program state, recorded messages and status panels
// for the tests of the design-parameters form.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/project_session.h"
#include "data/named_cells.h"
#include "data/wind_data_book.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "wind/design_host.h"
#include "workbook/book.h"

namespace tolvane::test {

using RecordingStatus = ui::RecordingStatus;

// The project data, a fresh state, recorded messages and status panels, and the design host the
// form reports to: it counts the rebuilds it is asked for and opens the coefficient dialogs the
// test adds.
struct WindFormFixture : wind::DesignHost {
  std::unique_ptr<workbook::Book> book = data::BuildWindDataBook(false);
  data::ProjectSession state;
  ui::RecordingMessages messages;
  RecordingStatus status;
  int rebuilds = 0;
  // Cells seen by each rebuild of the report: name -> value at that moment.
  std::vector<std::map<std::string, std::string>> rebuildSnapshots;
  std::vector<std::string> watched = {"B124", "Dimension_a", "WindSpeed"};

  wind::CoefficientDialogs dialogs;
  // The topography picture; empty: the host's "not available yet".
  std::function<void(QWidget*, int)> onTopography;

  WindFormFixture() = default;
  WindFormFixture(const WindFormFixture&) = delete;
  WindFormFixture& operator=(const WindFormFixture&) = delete;

  void rebuildReport() override {
    ++rebuilds;
    std::map<std::string, std::string> seen;
    for (const auto& n : watched) seen[n] = text(n);
    rebuildSnapshots.push_back(seen);
  }
  void refreshStatus() override { status.panels[2] = " V = (project)"; }
  // The form's messages and panels are recorded here.
  ui::Services services() const override {
    auto& self = const_cast<WindFormFixture&>(*this);
    return {self.messages, self.status, ui::cancelledFileDialogs()};
  }
  data::ProjectSession& projectState() override { return state; }
  bool showCoefficientDialog(const std::string& name,
                             wind::CoefficientDialogRequest& request) override {
    return dialogs.show(name, request);
  }
  void showTopography(QWidget* parent, int hillType) override {
    if (onTopography)
      onTopography(parent, hillType);
    else
      DesignHost::showTopography(parent, hillType);
  }

  workbook::Book& wind() { return *book; }
  void set(const std::string& name, double v) {
    data::SetNamedSingle(*book, name, static_cast<float>(v), messages);
  }
  void setText(const std::string& name, const std::string& v) {
    data::SetNamedText(*book, name, v, messages);
  }
  double number(const std::string& name) {
    int s = 0, r = 0, c = 0;
    data::ResolveNamedCell(*book, name, s, r, c);
    const auto v = book->value(s, r, c);
    if (v.isText()) return std::stod("0" + v.asText());  // Aog and Vi are stored as typed
    return v.isNumber() ? v.asNumber() : 0.0;
  }
  std::string text(const std::string& name) {
    int s = 0, r = 0, c = 0;
    if (!data::ResolveNamedCell(*book, name, s, r, c)) return {};
    return book->entryText(s, r, c);
  }
  // Every entry of the input table, to show that nothing changed.
  std::vector<std::string> sheet1() {
    std::vector<std::string> entries;
    for (int row = 1; row <= 220; ++row) entries.push_back(book->entryText(1, row, 2));
    return entries;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> t;
    for (const auto& r : messages.records) t.push_back(r.title + ": " + r.text);
    return t;
  }
};

}  // namespace tolvane::test
