#include "data/wind_data_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/coefficient_tables.h"

namespace tolvane::data {

double AreaCurve::at(double area) const {
  if (points.empty()) return 0.0;
  if (area <= points.front().first) return points.front().second;
  if (area >= points.back().first) return points.back().second;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& [a2, v2] = points[i];
    if (area <= a2) {
      const auto& [a1, v1] = points[i - 1];
      if (a2 == a1) return v2;
      const double t = (std::log(area) - std::log(a1)) / (std::log(a2) - std::log(a1));
      return v1 + t * (v2 - v1);
    }
  }
  return points.back().second;
}

namespace {

struct CurveSource {
  const char* id;  // the layout's curve id
  const char* table;
  const char* zone;
  const char* range;  // "" when the zone has one range
  GcpSign sign;
};

constexpr GcpSign P = GcpSign::Positive, N = GcpSign::Negative;

// Where each cladding curve of the book comes from.
const CurveSource kCurves[] = {
    {"6-11A/4/+", "fig6-11a", "4", "", P},          {"6-11A/4/-", "fig6-11a", "4", "", N},
    {"6-11A/5/+", "fig6-11a", "5", "", P},          {"6-11A/5/-", "fig6-11a", "5", "", N},
    {"6-11B/1/+", "fig6-11b", "1", "0-7", P},       {"6-11B/1/-", "fig6-11b", "1", "0-7", N},
    {"6-11B/2/+", "fig6-11b", "2", "0-7", P},       {"6-11B/2/-", "fig6-11b", "2", "0-7", N},
    {"6-11B/3/+", "fig6-11b", "3", "0-7", P},       {"6-11B/3/-", "fig6-11b", "3", "0-7", N},
    {"6-11B/1/oh", nullptr, "1oh", "0-7", N},       {"6-11B/2/oh", "fig6-11b", "2oh", "0-7", N},
    {"6-11B/3/oh", "fig6-11b", "3oh", "0-7", N},    {"6-11C/1/+", "fig6-11c", "1", "7-27", P},
    {"6-11C/1/-", "fig6-11c", "1", "7-27", N},      {"6-11C/2/+", "fig6-11c", "2", "7-27", P},
    {"6-11C/2/-", "fig6-11c", "2", "7-27", N},      {"6-11C/3/+", "fig6-11c", "3", "7-27", P},
    {"6-11C/3/-", "fig6-11c", "3", "7-27", N},      {"6-11C/2/oh", "fig6-11c", "2oh", "7-27", N},
    {"6-11C/3/oh", "fig6-11c", "3oh", "7-27", N},   {"6-11D/1/+", "fig6-11d", "1", "27-45", P},
    {"6-11D/1/-", "fig6-11d", "1", "27-45", N},     {"6-11D/2/+", "fig6-11d", "2", "27-45", P},
    {"6-11D/2/-", "fig6-11d", "2", "27-45", N},     {"6-11D/3/+", "fig6-11d", "3", "27-45", P},
    {"6-11D/3/-", "fig6-11d", "3", "27-45", N},     {"6-11D/2/oh", "fig6-11d", "2oh", "27-45", N},
    {"6-11D/3/oh", "fig6-11d", "3oh", "27-45", N},  {"6-17/4/+", "fig6-17", "4", "all", P},
    {"6-17/4/-", "fig6-17", "4", "all", N},         {"6-17/5/+", "fig6-17", "5", "all", P},
    {"6-17/5/-", "fig6-17", "5", "all", N},         {"6-17/1/-", "fig6-17", "1", "0-10", N},
    {"6-17/2/-", "fig6-17", "2", "0-10", N},        {"6-17/3/-", "fig6-17", "3", "0-10", N},
    {"6-13/10-30/1/+", "fig6-13", "1", "10-30", P}, {"6-13/10-30/1/-", "fig6-13", "1", "10-30", N},
    {"6-13/10-30/2/+", "fig6-13", "2", "10-30", P}, {"6-13/10-30/2/-", "fig6-13", "2", "10-30", N},
    {"6-13/10-30/3/+", "fig6-13", "3", "10-30", P}, {"6-13/10-30/3/-", "fig6-13", "3", "10-30", N},
    {"6-13/30-45/1/+", "fig6-13", "1", "30-45", P}, {"6-13/30-45/1/-", "fig6-13", "1", "30-45", N},
    {"6-13/30-45/2/+", "fig6-13", "2", "30-45", P}, {"6-13/30-45/2/-", "fig6-13", "2", "30-45", N},
    {"6-13/30-45/3/+", "fig6-13", "3", "30-45", P}, {"6-13/30-45/3/-", "fig6-13", "3", "30-45", N},
    {"6-14A/1/+", "fig6-14a", "1", "3-10", P},      {"6-14A/1/-", "fig6-14a", "1", "3-10", N},
    {"6-14A/2/+", "fig6-14a", "2", "3-10", P},      {"6-14A/2/-", "fig6-14a", "2", "3-10", N},
    {"6-14A/3/+", "fig6-14a", "3", "3-10", P},      {"6-14A/3/-", "fig6-14a", "3", "3-10", N},
    {"6-14A/2'/+", "fig6-14a", "2'", "3-10", P},    {"6-14A/2'/-", "fig6-14a", "2'", "3-10", N},
    {"6-14A/3'/+", "fig6-14a", "3'", "3-10", P},    {"6-14A/3'/-", "fig6-14a", "3'", "3-10", N},
    {"6-14B/1/+", "fig6-14b", "1", "10-30", P},     {"6-14B/1/-", "fig6-14b", "1", "10-30", N},
    {"6-14B/2/+", "fig6-14b", "2", "10-30", P},     {"6-14B/2/-", "fig6-14b", "2", "10-30", N},
    {"6-14B/3/+", "fig6-14b", "3", "10-30", P},     {"6-14B/3/-", "fig6-14b", "3", "10-30", N},
    {"6-15/1/+", "fig6-15", "1", "10-45", P},       {"6-15/1/-", "fig6-15", "1", "10-45", N},
    {"6-15/2/+", "fig6-15", "2", "10-45", P},       {"6-15/2/-", "fig6-15", "2", "10-45", N},
    {"6-15/3/+", "fig6-15", "3", "10-45", P},       {"6-15/3/-BCD", "fig6-15", "3BCD", "10-45", N},
    {"6-15/3/-A", "fig6-15", "3A", "10-45", N},
};

// A table's row of numbers from column `first` on, with the header keys; columns the figure
// does not give ("-") are left out.
void KeyedRow(const CoefficientTable& t, std::size_t row, std::size_t first,
              std::vector<double>& keys, std::vector<double>& values) {
  const std::vector<double> headers = t.numberHeaders(first);
  keys.clear();
  values.clear();
  for (std::size_t c = 0; c < headers.size(); ++c) {
    const double v = t.number(row, first + c);
    if (std::isnan(v)) continue;
    keys.push_back(headers[c]);
    values.push_back(v);
  }
}

// The rows matching `match`; a file without them is damaged (it misses a block the book needs).
std::vector<std::size_t> RequiredRows(
    const CoefficientTable& t,
    const std::vector<std::pair<std::string_view, std::string_view>>& match) {
  std::vector<std::size_t> rows = t.rowsWhere(match);
  if (rows.empty()) {
    std::string what;
    for (const auto& [column, text] : match)
      what += std::string(what.empty() ? "" : ", ") + std::string(column) + " " + std::string(text);
    throw CoefficientTableError(t.fileName() + " has no rows for " + what);
  }
  return rows;
}

void LoadCladding(const CoefficientTableSource& tables, WindDataTables& out) {
  for (const auto& c : kCurves) {
    if (!c.table) {
      // The figure gives no overhang value for zone 1 (an eave overhang lies in zone 2 or 3):
      // zero, which the reports show as "-".
      out.cladding[c.id] = AreaCurve{{{1, 0.0}, {1000, 0.0}}};
      continue;
    }
    out.cladding[c.id] = AreaCurve{gcpCurve(tables(c.table), c.zone, c.range, c.sign)};
  }
}

// ps30: per load case and zone, rows roof angle, columns wind speed. Load case 2 differs from
// load case 1 only in the vertical zones E to H: where the figure prints no load-case-2 value
// (a "-": zones A to D and the overhangs at 25 degrees) the book takes load case 1's value at
// the same angle and speed, so that between 25 and 30 degrees those zones run between real
// values and never up from 0.
void LoadPs30(const CoefficientTableSource& tables, WindDataTables& out) {
  const CoefficientTable& t = tables("fig6-2-ps30");
  const std::size_t first = t.requireColumn("roof_angle") + 1;
  for (const char* lc : {"1", "2"}) {
    for (const char* zone : {"A", "B", "C", "D", "E", "F", "G", "H", "Eoh", "Goh"}) {
      const auto rows = RequiredRows(t, {{"load_case", lc}, {"zone", zone}});
      const KeyedTable* caseOne = nullptr;
      if (std::string_view(lc) == "2") {
        const auto it = out.ps30.find(std::string(zone) + "/LC1");
        if (it != out.ps30.end()) caseOne = &it->second;
      }
      KeyedTable k;
      k.colKeys = t.numberHeaders(first);
      for (std::size_t r : rows) {
        const double angle = t.number(r, "roof_angle");
        k.rowKeys.push_back(angle);
        std::vector<double> values;
        // Both load cases share the table's speed columns.
        const std::vector<double>* caseOneRow = nullptr;
        if (caseOne) {
          const auto& keys = caseOne->rowKeys;
          const auto at = std::find(keys.begin(), keys.end(), angle);
          if (at != keys.end()) caseOneRow = &caseOne->values[at - keys.begin()];
        }
        for (std::size_t c = 0; c < k.colKeys.size(); ++c) {
          double v = t.number(r, first + c);
          if (std::isnan(v) && caseOneRow && c < caseOneRow->size()) v = (*caseOneRow)[c];
          values.push_back(std::isnan(v) ? 0.0 : v);
        }
        k.values.push_back(std::move(values));
      }
      out.ps30[std::string(zone) + "/LC" + lc] = std::move(k);
    }
  }
}

// pnet30: per zone, angle range and sign, rows effective area, columns wind speed. Speeds the
// figure does not give for a table (the overhangs below 90 mph) are left out, so the look-up
// takes the lowest given speed.
void LoadPnet30(const CoefficientTableSource& tables, WindDataTables& out) {
  const CoefficientTable& t = tables("fig6-3-pnet30");
  const std::size_t first = t.requireColumn("area") + 1;
  struct Id {
    std::string id, zone, range, sign;
  };
  std::vector<Id> ids;
  for (const char* range : {"0-7", "7-27", "27-45"})
    for (const char* zone : {"1", "2", "3"})
      for (const char* sign : {"+", "-"})
        ids.push_back({std::string("roof/") + range + "/" + zone + "/" + sign, zone, range, sign});
  for (const char* zone : {"4", "5"})
    for (const char* sign : {"+", "-"})
      ids.push_back({std::string("wall/") + zone + "/" + sign, zone, "all", sign});
  for (const char* range : {"0-7", "7-27", "27-45"})
    for (const char* zone : {"2", "3"})
      ids.push_back(
          {std::string("overhang/") + range + "/" + zone, std::string(zone) + "oh", range, "-"});
  for (const auto& id : ids) {
    const auto rows =
        RequiredRows(t, {{"zone", id.zone}, {"angle_range", id.range}, {"sign", id.sign}});
    KeyedTable k;
    std::vector<double> keys, values;
    KeyedRow(t, rows.front(), first, k.colKeys, values);
    for (std::size_t r : rows) {
      KeyedRow(t, r, first, keys, values);
      if (keys != k.colKeys)
        throw CoefficientTableError(t.where(r) +
                                    ": the row gives other speeds than the zone's first row");
      k.rowKeys.push_back(t.number(r, "area"));
      k.values.push_back(values);
    }
    // The figure tabulates the overhangs from 90 mph on; the reports say a lower speed is
    // taken as 90 mph, so the book starts the overhang tables there.
    if (id.id.rfind("overhang/", 0) == 0) {
      while (!k.colKeys.empty() && k.colKeys.front() < 90) {
        k.colKeys.erase(k.colKeys.begin());
        for (auto& row : k.values) row.erase(row.begin());
      }
    }
    out.pnet30[id.id] = std::move(k);
  }
}

// A table of rows keyed by roof angle with two value columns, from the rows matching `match`.
KeyedTable AngleTable(const CoefficientTable& t,
                      const std::vector<std::pair<std::string_view, std::string_view>>& match,
                      const char* first, const char* second) {
  KeyedTable out;
  out.colKeys = {0, 1};
  for (std::size_t r : RequiredRows(t, match)) {
    out.rowKeys.push_back(t.number(r, "roof_angle"));
    out.values.push_back({t.number(r, first), t.number(r, second)});
  }
  return out;
}

void LoadFreeRoofs(const CoefficientTableSource& tables, WindDataTables& out) {
  const CoefficientTable& a = tables("fig6-18a");
  for (const char* dir : {"0", "180"})
    for (const char* lc : {"A", "B"})
      for (const char* flow : {"clear", "obstructed"})
        out.freeRoofMwfrs[std::string("6-18A/") + lc + "/" + dir + "/" + flow] = AngleTable(
            a, {{"wind_direction", dir}, {"load_case", lc}, {"flow", flow}}, "cnw", "cnl");
  for (const char* fig : {"B", "C"}) {
    const CoefficientTable& t = tables(std::string("fig6-18") + char(fig[0] - 'A' + 'a'));
    for (const char* lc : {"A", "B"})
      for (const char* flow : {"clear", "obstructed"})
        out.freeRoofMwfrs[std::string("6-18") + fig + "/" + lc + "/" + flow] =
            AngleTable(t, {{"load_case", lc}, {"flow", flow}}, "cnw", "cnl");
  }
  const char* ranges[] = {"<=a2", "a2-4a2", ">4a2"};
  for (const char* fig : {"A", "B", "C"}) {
    const CoefficientTable& t = tables(std::string("fig6-19") + char(fig[0] - 'A' + 'a'));
    for (const char* zone : {"1", "2", "3"})
      for (int range = 0; range < 3; ++range)
        for (const char* flow : {"clear", "obstructed"})
          out.freeRoofCandC[std::string("6-19") + fig + "/" + zone + "/" +
                            std::to_string(range + 1) + "/" + flow] =
              AngleTable(t, {{"zone", zone}, {"effective_area", ranges[range]}, {"flow", flow}},
                         "cn_pos", "cn_neg");
  }
}

// Solid signs. Cases A and B: rows s/h ascending, with s/h 0 taking the 0.16 row. Case C: the
// regions in order; a region the figure does not give at the lowest aspect ratios takes its
// first given value there.
void LoadSigns(const CoefficientTableSource& tables, WindDataTables& out) {
  {
    const CoefficientTable& t = tables("fig6-20-cases-ab");
    if (t.rowCount() == 0) throw CoefficientTableError(t.fileName() + " has no rows");
    KeyedTable k;
    k.colKeys = t.numberHeaders(1);
    std::vector<std::pair<double, std::vector<double>>> rows;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
      std::vector<double> v;
      for (std::size_t c = 0; c < k.colKeys.size(); ++c) v.push_back(t.number(r, 1 + c));
      rows.emplace_back(t.number(r, 0), v);
    }
    std::sort(rows.begin(), rows.end());
    if (rows.front().first > 0) rows.insert(rows.begin(), {0.0, rows.front().second});
    for (auto& [key, v] : rows) {
      k.rowKeys.push_back(key);
      k.values.push_back(v);
    }
    out.signCaseAB = std::move(k);
  }
  const CoefficientTable& t = tables("fig6-20-case-c");
  // The seven regions: 0 to s, s to 2s, ... 5s to 10s, beyond 10s.
  if (t.rowCount() != 7)
    throw CoefficientTableError(t.fileName() + " has " + std::to_string(t.rowCount()) +
                                " regions where the figure gives 7");
  const std::size_t first = t.requireColumn("to_s") + 1;
  KeyedTable k;
  k.colKeys = t.numberHeaders(first);
  for (std::size_t r = 0; r < t.rowCount(); ++r) {
    std::vector<double> v;
    for (std::size_t c = 0; c < k.colKeys.size(); ++c) v.push_back(t.number(r, first + c));
    for (std::size_t c = v.size(); c-- > 0;)
      if (std::isnan(v[c])) v[c] = c + 1 < v.size() ? v[c + 1] : 0.0;
    k.rowKeys.push_back(static_cast<double>(r));
    k.values.push_back(v);
  }
  out.signCaseC = std::move(k);
}

}  // namespace

WindDataTables LoadWindDataTables(const CoefficientTableSource& tables) {
  WindDataTables out;
  LoadCladding(tables, out);
  LoadPs30(tables, out);
  LoadPnet30(tables, out);
  LoadFreeRoofs(tables, out);
  LoadSigns(tables, out);
  return out;
}

}  // namespace tolvane::data
