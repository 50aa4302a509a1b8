#include "data/coefficient_tables.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <set>

namespace tolvane::data {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string_view trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A whole field as a number in the C locale ("+0.5", "-1.1", "1e3"); NaN otherwise.
double parseNumber(std::string_view s) {
  if (s.empty()) return kNaN;
  if (s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return kNaN;
  double v = 0.0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return kNaN;
  return v;
}

std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    const std::string_view field = line.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    fields.emplace_back(trim(field));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::string_view signText(GcpSign sign) { return sign == GcpSign::Positive ? "+" : "-"; }

}  // namespace

int CoefficientTable::column(std::string_view header) const {
  for (std::size_t i = 0; i < headers_.size(); ++i)
    if (headers_[i] == header) return static_cast<int>(i);
  return -1;
}

std::size_t CoefficientTable::requireColumn(std::string_view header) const {
  const int c = column(header);
  if (c < 0)
    throw CoefficientTableError(fileName() + ", line " + std::to_string(headerLine_) +
                                ": the header has no column \"" + std::string(header) + "\"");
  return static_cast<std::size_t>(c);
}

std::string CoefficientTable::where(std::size_t row) const {
  return fileName() + ", line " + std::to_string(lines_.at(row));
}

bool CoefficientTable::unverified() const {
  return std::any_of(notes_.begin(), notes_.end(),
                     [](const std::string& n) { return n.rfind("Unverified", 0) == 0; });
}

const std::string& CoefficientTable::text(std::size_t row, std::size_t col) const {
  return cells_.at(row).at(col);
}

double CoefficientTable::value(std::size_t row, std::size_t col) const {
  return numbers_.at(row).at(col);
}

double CoefficientTable::value(std::size_t row, std::string_view header) const {
  return value(row, requireColumn(header));
}

double CoefficientTable::number(std::size_t row, std::size_t col) const {
  const double v = value(row, col);
  const std::string& t = text(row, col);
  if (std::isnan(v) && !t.empty() && t != "-")
    throw CoefficientTableError(where(row) + ": \"" + t + "\" in column \"" + headers_[col] +
                                "\" is not a number");
  return v;
}

double CoefficientTable::number(std::size_t row, std::string_view header) const {
  return number(row, requireColumn(header));
}

std::vector<double> CoefficientTable::columnValues(std::string_view header) const {
  const std::size_t c = requireColumn(header);
  std::vector<double> out;
  out.reserve(numbers_.size());
  for (const auto& row : numbers_) out.push_back(row[c]);
  return out;
}

std::vector<double> CoefficientTable::headerValues(std::size_t first) const {
  std::vector<double> out;
  for (std::size_t i = first; i < headers_.size(); ++i) out.push_back(parseNumber(headers_[i]));
  return out;
}

std::vector<double> CoefficientTable::numberHeaders(std::size_t first) const {
  std::vector<double> out = headerValues(first);
  for (std::size_t i = 0; i < out.size(); ++i)
    if (std::isnan(out[i]))
      throw CoefficientTableError(fileName() + ", line " + std::to_string(headerLine_) +
                                  ": the header \"" + headers_[first + i] + "\" is not a number");
  return out;
}

std::vector<std::size_t> CoefficientTable::rowsWhere(
    const std::vector<std::pair<std::string_view, std::string_view>>& match) const {
  std::vector<std::pair<std::size_t, std::string_view>> cols;
  for (const auto& [header, wanted] : match) cols.emplace_back(requireColumn(header), wanted);
  std::vector<std::size_t> rows;
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    const bool all = std::all_of(cols.begin(), cols.end(),
                                 [&](const auto& cw) { return cells_[r][cw.first] == cw.second; });
    if (all) rows.push_back(r);
  }
  return rows;
}

CoefficientTable parseCoefficientTable(std::string_view name, std::string_view text) {
  CoefficientTable table;
  table.name_ = std::string(name);
  std::size_t lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t eol = text.find('\n', pos);
    const std::string_view raw =
        text.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
    pos = eol == std::string_view::npos ? text.size() + 1 : eol + 1;
    ++lineNo;
    std::string_view line = trim(raw);
    if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line = trim(line.substr(3));
    if (line.empty()) continue;
    if (line.front() == '#') {
      const std::string_view comment = trim(line.substr(1));
      if (table.source_.empty() && table.headers_.empty() && table.notes_.empty())
        table.source_ = std::string(comment);
      else
        table.notes_.emplace_back(comment);
      continue;
    }
    std::vector<std::string> fields = splitFields(line);
    if (table.headers_.empty()) {
      table.headers_ = std::move(fields);
      table.headerLine_ = lineNo;
      continue;
    }
    if (fields.size() != table.headers_.size())
      throw CoefficientTableError(table.fileName() + ", line " + std::to_string(lineNo) + ": " +
                                  std::to_string(fields.size()) + " fields where the header has " +
                                  std::to_string(table.headers_.size()));
    std::vector<double> numbers;
    numbers.reserve(fields.size());
    for (const auto& f : fields) numbers.push_back(parseNumber(f));
    table.cells_.push_back(std::move(fields));
    table.numbers_.push_back(std::move(numbers));
    table.lines_.push_back(lineNo);
  }
  if (table.headers_.empty()) throw CoefficientTableError(table.fileName() + " has no header row");
  return table;
}

std::optional<CoefficientTable> readCoefficientTable(std::string_view folder,
                                                     std::string_view name) {
  QFile file(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())) + '/' +
             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
             QStringLiteral(".csv"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return parseCoefficientTable(name, std::string_view(bytes.constData(), bytes.size()));
}

const CoefficientTable& coefficientTable(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, CoefficientTable, std::less<>> cache;
  const std::lock_guard lock(mutex);
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  std::optional<CoefficientTable> table = readCoefficientTable(":/data", name);
  // Not built in (a tool linked without the resources): the source tree's copy.
  if (!table) table = readCoefficientTable(TOLVANE_RESOURCE_DIR "/data", name);
  if (!table)
    throw CoefficientTableError("the coefficient table file " + std::string(name) +
                                ".csv is missing");
  return cache.emplace(std::string(name), std::move(*table)).first->second;
}

std::vector<std::string> coefficientTableNames() {
  std::set<std::string> names;
  const auto collect = [&names](const QString& folder) {
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files);
    for (const QString& f : files) names.insert(f.chopped(4).toStdString());
  };
  collect(QStringLiteral(":/data"));
  if (names.empty()) collect(QStringLiteral(TOLVANE_RESOURCE_DIR "/data"));
  return {names.begin(), names.end()};
}

double interpolateLogArea(const AreaCurvePoints& points, double area) {
  if (points.empty()) throw CoefficientTableError("a cladding curve needs break points");
  if (!(area > points.front().first)) return points.front().second;  // also NaN, 0, negative
  if (area >= points.back().first) return points.back().second;
  std::size_t i = 1;
  while (points[i].first < area) ++i;
  const auto& [a1, v1] = points[i - 1];
  const auto& [a2, v2] = points[i];
  if (area == a2) return v2;
  const double t = (std::log10(area) - std::log10(a1)) / (std::log10(a2) - std::log10(a1));
  return v1 + t * (v2 - v1);
}

AreaCurvePoints gcpCurve(const CoefficientTable& table, std::string_view zone,
                         std::string_view angleRange, GcpSign sign) {
  std::vector<std::pair<std::string_view, std::string_view>> match{{"zone", zone},
                                                                   {"sign", signText(sign)}};
  if (!angleRange.empty()) match.emplace_back("angle_range", angleRange);
  const std::vector<std::size_t> rows = table.rowsWhere(match);
  if (rows.empty())
    throw CoefficientTableError(
        table.fileName() + " has no curve for zone " + std::string(zone) + " " +
        std::string(signText(sign)) +
        (angleRange.empty() ? std::string() : " at " + std::string(angleRange)));
  const std::size_t areaCol = table.requireColumn("area");
  const std::size_t gcpCol = table.requireColumn("gcp");
  const std::size_t rangeCol = table.requireColumn("angle_range");
  AreaCurvePoints points;
  for (std::size_t r : rows) {
    if (table.text(r, rangeCol) != table.text(rows.front(), rangeCol))
      throw CoefficientTableError(table.where(r) + ": zone " + std::string(zone) +
                                  " has several angle ranges; name one");
    const double area = table.number(r, areaCol), gcp = table.number(r, gcpCol);
    if (std::isnan(area) || std::isnan(gcp))
      throw CoefficientTableError(table.where(r) +
                                  ": a curve's break point needs an area and a GCp");
    points.emplace_back(area, gcp);
  }
  std::sort(points.begin(), points.end());
  return points;
}

double gcpAt(const CoefficientTable& table, std::string_view zone, std::string_view angleRange,
             double area, GcpSign sign) {
  return interpolateLogArea(gcpCurve(table, zone, angleRange, sign), area);
}

double gcpAt(std::string_view tableName, std::string_view zone, std::string_view angleRange,
             double area, GcpSign sign) {
  return gcpAt(coefficientTable(tableName), zone, angleRange, area, sign);
}

}  // namespace tolvane::data
