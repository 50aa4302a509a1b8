#pragma once
// Coefficient tables of ASCE 7-05, Chapter 6, read from the CSV files of resources/data (built
// into the program as Qt resources under ":/data"). One file per figure or table of the
// standard; each opens with a comment line naming its source, then a header row, then data.
// See docs/coefficient-tables.md for the files and their columns.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::data {

class CoefficientTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CoefficientTable {
 public:
  CoefficientTable() = default;

  // File name without folder and extension, e.g. "fig6-11b".
  const std::string& name() const { return name_; }
  // The file it was read from, e.g. "fig6-11b.csv".
  std::string fileName() const { return name_ + ".csv"; }
  // Where a row stands in its file, e.g. "fig6-11b.csv, line 12".
  std::string where(std::size_t row) const;
  // The first comment line, without the leading '#' and blanks: the figure it comes from.
  const std::string& source() const { return source_; }
  // Every comment line after the source, without the leading '#' and blanks.
  const std::vector<std::string>& notes() const { return notes_; }
  // True when a note starts with "Unverified": values not yet checked against a published copy
  // of the standard. Such tables are usable but must be reported as provisional.
  bool unverified() const;
  const std::vector<std::string>& headers() const { return headers_; }

  std::size_t rowCount() const { return cells_.size(); }
  std::size_t columnCount() const { return headers_.size(); }

  // Index of the column with this header (exact match), or -1.
  int column(std::string_view header) const;
  // As column(), but throws CoefficientTableError, naming the file and its header line, when
  // the table has no such column.
  std::size_t requireColumn(std::string_view header) const;

  const std::string& text(std::size_t row, std::size_t col) const;
  // The cell as a number; NaN when it is empty or not a number (the standard's "-").
  double value(std::size_t row, std::size_t col) const;
  double value(std::size_t row, std::string_view header) const;
  // A cell of a column of numbers: NaN for the figure's "-" or an empty cell; any other text
  // that is no number is a damaged file: throws CoefficientTableError naming file and line.
  double number(std::size_t row, std::size_t col) const;
  double number(std::size_t row, std::string_view header) const;
  std::vector<double> columnValues(std::string_view header) const;
  // The numbers of the headers from column `first` on (wind speeds, B/s, h/D ...); NaN for a
  // header that is not a number.
  std::vector<double> headerValues(std::size_t first = 0) const;
  // As headerValues(), for headers that must all be numbers: throws CoefficientTableError
  // naming the file and its header line for one that is not.
  std::vector<double> numberHeaders(std::size_t first) const;

  // Rows whose cells in the given columns equal the given texts.
  std::vector<std::size_t> rowsWhere(
      const std::vector<std::pair<std::string_view, std::string_view>>& match) const;

 private:
  friend CoefficientTable parseCoefficientTable(std::string_view, std::string_view);
  std::string name_;
  std::size_t headerLine_ = 0;      // line of the header row in the file (1-based)
  std::vector<std::size_t> lines_;  // line of each row in the file
  std::string source_;
  std::vector<std::string> notes_;
  std::vector<std::string> headers_;
  std::vector<std::vector<std::string>> cells_;
  std::vector<std::vector<double>> numbers_;
};

// Parses the text of one table file. Lines starting with '#' are comments (the first one is the
// source); blank lines are skipped; the first other line is the header. Fields are separated by
// commas and trimmed. Throws CoefficientTableError for a missing header or a row whose length
// differs from the header's; its message names the file ("fig6-11b.csv") and the line.
CoefficientTable parseCoefficientTable(std::string_view name, std::string_view text);

// The table `name` read from the file `name`.csv of a folder (":/data" for the built-in
// tables), or nothing when the folder has no such file. Throws as parseCoefficientTable.
std::optional<CoefficientTable> readCoefficientTable(std::string_view folder,
                                                     std::string_view name);

// The built-in table of that name (e.g. "fig6-11b"), read once and kept. Throws
// CoefficientTableError, naming the file, when there is no such table or it cannot be read.
const CoefficientTable& coefficientTable(std::string_view name);
// Where the tables that build the project data come from: the built-in ones
// (coefficientTable), or a test's folder of table files.
using CoefficientTableSource = std::function<const CoefficientTable&(std::string_view name)>;
// Names of every built-in table, sorted.
std::vector<std::string> coefficientTableNames();

// Components and cladding curves (tables with columns zone, sign, angle_range, area, gcp):
// GCp is a straight line in log10(area) between the figure's break points, constant below the
// first break point and above the last.
enum class GcpSign { Positive, Negative };

using AreaCurvePoints = std::vector<std::pair<double, double>>;  // (area sq ft, value), ascending

// The break points of one curve. An empty angleRange matches any range (for figures with one).
// Throws CoefficientTableError when the table has no such curve.
AreaCurvePoints gcpCurve(const CoefficientTable& table, std::string_view zone,
                         std::string_view angleRange, GcpSign sign);
double gcpAt(const CoefficientTable& table, std::string_view zone, std::string_view angleRange,
             double area, GcpSign sign);
double gcpAt(std::string_view tableName, std::string_view zone, std::string_view angleRange,
             double area, GcpSign sign);

// Value of a curve at an area: linear in log10(area) between break points, flat outside.
double interpolateLogArea(const AreaCurvePoints& points, double area);

}  // namespace tolvane::data
