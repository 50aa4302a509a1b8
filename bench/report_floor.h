#pragma once
// The floor of the report's build and export: a plain program that computes the three tables
// of the 2,000-interval Fig. 6-6 report (the windward wall's pressures and the forces of p+ and
// p-, with their totals) in loops over arrays, and writes the export's tab text byte for byte.
// Its inputs are what the report starts from: the heights and areas of the intervals and the
// project's values the formulas read (taken from a built report once); the text around the
// tables (the other pages, the headings) is copied as it stands. Numbers are written as the
// report shows them: their 15 significant digits rounded half away from zero at the place, with
// thousands separators where the column has them.

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/book.h"

namespace report_floor {

using tolvane::workbook::Book;

// `x` with `decimals` places appended to `out`; `minus`: a negative number keeps its sign even
// when it rounds to zero (the pressures' format has a section of its own for them).
inline void appendNumber(std::string& out, double x, int decimals, bool group, bool minus = false) {
  char buf[40];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  // buf: d.dddddddddddddde+XX; digits[1..15] the 15 digits, digits[0] room for a carry.
  char digits[16];
  digits[0] = '0';
  digits[1] = buf[0];
  std::memcpy(digits + 2, buf + 2, 14);
  int exp10 = 0;
  std::from_chars(buf + 17 + (buf[17] == '+' ? 1 : 0), r.ptr, exp10);
  const int point = exp10 + 2;        // digits before the point, counted from digits[0]
  const int keep = point + decimals;  // digits kept, from digits[0]
  if (keep < 1) {
    std::memset(digits, '0', sizeof digits);
  } else if (keep < 16) {
    const bool up = digits[keep] >= '5';
    std::memset(digits + keep, '0', static_cast<std::size_t>(16 - keep));
    if (up) {
      int i = keep - 1;
      while (digits[i] == '9') digits[i--] = '0';
      ++digits[i];
    }
  }
  const auto digit = [&](int i) { return i >= 0 && i < 16 ? digits[i] : '0'; };
  int first = 0;  // leading zeros of the integer part dropped, one kept
  while (first < point - 1 && digit(first) == '0') ++first;
  bool zero = true;
  for (int i = first; i < point + decimals; ++i) zero = zero && digit(i) == '0';
  if (x < 0 && (!zero || minus)) out += '-';
  if (point < 1) out += '0';
  for (int i = first; i < point; ++i) {
    out += digit(i);
    const int left = point - 1 - i;
    if (group && left > 0 && left % 3 == 0) out += ',';
  }
  if (decimals > 0) {
    out += '.';
    for (int j = 0; j < decimals; ++j) out += digit(point + j);
  }
}

struct Inputs {
  int rows = 0;
  std::vector<double> bottom, top, area;
  double zg = 0, alpha = 0, kd = 0, constant = 0, speed = 0, importance = 0, uPressure = 0;
  bool kztOne = true;
  double k1 = 0, k2 = 0, k3 = 0, lh = 1;
  double qiPlus = 0, qiMinus = 0, cp = 0, gust = 0, gcpPlus = 0, gcpMinus = 0;
  double uForce = 0, uMoment = 0;
  // The text: pieces between the computed lines, and the totals lines around their numbers.
  std::vector<std::string> pieces;  // before table 1, between 1 and 2, ..., after the last
  std::string totalsBefore[2][3], totalsAfter[2][3];
  std::size_t windwardPad = 0, forcesPad = 0;  // TABs after a row's last cell
};

// The tables' own text from the inputs.
inline std::string Text(const Inputs& in) {
  const int n = in.rows;
  std::vector<double> kz(n), kzt(n), qz(n), p[2];
  p[0].resize(n);
  p[1].resize(n);
  const double gcp[2] = {in.gcpPlus, in.gcpMinus}, qi[2] = {in.qiPlus, in.qiMinus};
  for (int i = 0; i < n; ++i) {
    const double z = in.top[i];
    kz[i] = 2.01 * std::pow((z < 15 ? 15 : z) / in.zg, 2 / in.alpha);
    kzt[i] = in.kztOne ? 1 : std::pow(1 + in.k1 * in.k2 * std::exp(-in.k3 * z / in.lh), 2);
    qz[i] =
        in.constant * kz[i] * kzt[i] * in.kd * std::pow(in.speed, 2) * in.importance * in.uPressure;
    for (int k = 0; k < 2; ++k) {
      p[k][i] = qz[i] * in.gust * in.cp - qi[k] * gcp[k];
    }
  }
  std::string out;
  out.reserve(in.pieces[0].size() * 2 + static_cast<std::size_t>(n) * 330);
  out += in.pieces[0];
  const auto cell = [&out](double x, int decimals, bool group = false) {
    out += '\t';
    appendNumber(out, x, decimals, group);
  };
  const auto pressure = [&out](double x) {  // "0.00;-0.00"
    out += '\t';
    appendNumber(out, x, 2, false, true);
  };
  for (int i = 0; i < n; ++i) {
    cell(in.bottom[i], 1);
    cell(in.top[i], 1);
    cell(kz[i], 3);
    cell(kzt[i], 3);
    cell(in.kd, 2);
    pressure(qz[i]);
    pressure(in.qiPlus);
    pressure(in.qiMinus);
    cell(in.cp, 2);
    cell(in.gcpPlus, 3);
    cell(in.gcpMinus, 3);
    pressure(p[0][i]);
    pressure(p[1][i]);
    out.append(in.windwardPad, '\t');
    out += "\r\n";
  }
  for (int k = 0; k < 2; ++k) {
    out += in.pieces[1 + k];
    double shear = 0, lever = 0, area = 0, moment = 0;
    for (int i = 0; i < n; ++i) {
      const double force = in.area[i] * p[k][i] * in.uForce;
      const double bottom = std::max(0.0, in.bottom[i] - 0.01);
      shear = force + shear;
      lever = force * (in.top[i] + bottom) / 2 + lever;
      moment = (lever - shear * bottom) * in.uMoment;
      area += in.area[i];
      cell(in.bottom[i], 1);
      cell(in.top[i], 1);
      cell(in.area[i], 2, true);
      pressure(p[k][i]);
      cell(force, 2, true);
      cell(shear, 2, true);
      cell(lever, 2, true);
      cell(moment, 2, true);
      out.append(in.forcesPad, '\t');
      out += "\r\n";
    }
    out += in.pieces[3 + 2 * k];
    const double totals[3] = {area, shear, moment};
    for (int t = 0; t < 3; ++t) {
      out += in.totalsBefore[k][t];
      appendNumber(out, totals[t], 0, true);
      out += in.totalsAfter[k][t];
    }
  }
  out += in.pieces.back();
  return out;
}

namespace detail {

inline double Named(const Book& book, const char* name) {
  const auto r = book.nameRange(name);
  if (r.sheet == 0) throw std::runtime_error(std::string("no name ") + name);
  return book.value(r.sheet, r.row1, r.col1).asNumber();
}

// The line of row `row` of sheet `sheet` in the export's text: the pages one below the other, an
// empty line after each, hidden rows left out.
inline int LineOf(const Book& report, int sheet, int row) {
  int line = 0;
  for (int s = 1; s <= report.sheetCount(); ++s) {
    const int rows = report.lastUsedRow(s);
    if (rows <= 0 || report.lastUsedCol(s) <= 0) continue;
    for (int r = 1; r <= rows; ++r) {
      if (s == sheet && r == row) return line;
      if (!report.rowHidden(s, r)) ++line;
    }
    ++line;
  }
  throw std::runtime_error("no such row in the text");
}

}  // namespace detail

// The inputs from a report built by the program and its text (`text`, the export's).
inline Inputs FromReport(const Book& wind, const Book& report, const std::string& text) {
  using detail::Named;
  Inputs in;
  // The tables' first rows, where the builder anchors them.
  const auto wwStart = report.nameRange("Start"), plusStart = report.nameRange("Start2"),
             minusStart = report.nameRange("Start3");
  const int ww = wwStart.sheet, plus = plusStart.sheet, minus = minusStart.sheet;
  const int wwRow = wwStart.row1, plusRow = plusStart.row1, minusRow = minusStart.row1;
  if (!ww || !plus || !minus) throw std::runtime_error("the report's tables are not anchored");
  int n = 0;
  while (report.value(ww, wwRow + n, 2).isNumber()) ++n;
  in.rows = n;
  for (int i = 0; i < n; ++i) {
    in.bottom.push_back(report.value(ww, wwRow + i, 2).asNumber());
    in.top.push_back(report.value(ww, wwRow + i, 3).asNumber());
    in.area.push_back(report.value(plus, plusRow + i, 4).asNumber());
    if (report.value(minus, minusRow + i, 4).asNumber() != in.area.back())
      throw std::runtime_error("the forces tables' areas differ");
  }
  in.zg = Named(report, "Zg");
  in.alpha = Named(report, "Alpha");
  in.kd = Named(report, "Kd");
  in.constant = Named(report, "Constant");
  in.speed = Named(report, "WindSpeed");
  in.importance = Named(report, "Importance");
  in.uPressure = Named(wind, "U_Pressure");
  in.kztOne = Named(wind, "HillType") == 4;
  if (!in.kztOne) throw std::runtime_error("the floor's project has no topography");
  in.qiPlus = report.value(ww, wwRow, 8).asNumber();
  in.qiMinus = report.value(ww, wwRow, 9).asNumber();
  in.cp = report.value(ww, wwRow, 10).asNumber();
  in.gust = Named(report, "Gust");
  in.gcpPlus = report.value(ww, wwRow, 11).asNumber();
  in.gcpMinus = report.value(ww, wwRow, 12).asNumber();
  in.uForce = Named(wind, "U_Force");
  in.uMoment = Named(wind, "U_Moment");
  if (Named(wind, "Order") != 0) throw std::runtime_error("the floor writes tables from the top");

  // The text's lines, and where the computed ones stand.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text.data() + at, end - at);
    at = end + 2;
  }
  const int wwFirst = detail::LineOf(report, ww, wwRow);
  const int forcesFirst[2] = {detail::LineOf(report, plus, plusRow),
                              detail::LineOf(report, minus, minusRow)};
  const auto join = [&](int from, int to) {  // lines [from, to), each followed by CR LF
    std::string s;
    for (int l = from; l < to; ++l) {
      s += lines.at(static_cast<std::size_t>(l));
      if (l + 1 < static_cast<int>(lines.size())) s += "\r\n";
    }
    return s;
  };
  const auto tabsAtEnd = [](std::string_view line) {
    std::size_t k = 0;
    while (k < line.size() && line[line.size() - 1 - k] == '\t') ++k;
    return k;
  };
  in.windwardPad = tabsAtEnd(lines.at(static_cast<std::size_t>(wwFirst)));
  in.forcesPad = tabsAtEnd(lines[static_cast<std::size_t>(forcesFirst[0])]);
  // Pieces: 0 before the windward rows, 1 before the p+ rows, 2 before the p- rows (after the
  // p+ totals), 3 and 5 between the p+ and p- rows and their totals, 6 after the p- totals.
  int totals[2];
  for (int k = 0; k < 2; ++k) totals[k] = forcesFirst[k] + n - 1 + 4;  // the builder's rows T..T+2
  in.pieces.resize(7);
  in.pieces[0] = join(0, wwFirst);
  in.pieces[1] = join(wwFirst + n, forcesFirst[0]);
  in.pieces[2] = join(totals[0] + 3, forcesFirst[1]);
  in.pieces[3] = join(forcesFirst[0] + n, totals[0]);
  in.pieces[5] = join(forcesFirst[1] + n, totals[1]);
  in.pieces[6] = join(totals[1] + 3, static_cast<int>(lines.size()));
  for (int k = 0; k < 2; ++k)
    for (int t = 0; t < 3; ++t) {
      const std::string_view line = lines[static_cast<std::size_t>(totals[k] + t)];
      std::size_t cellStart = 0;
      for (int tab = 0; tab < 3; ++tab) cellStart = line.find('\t', cellStart) + 1;
      const std::size_t cellEnd = line.find('\t', cellStart);
      in.totalsBefore[k][t] = std::string(line.substr(0, cellStart));
      in.totalsAfter[k][t] = std::string(line.substr(cellEnd));
      if (totals[k] + t + 1 < static_cast<int>(lines.size())) in.totalsAfter[k][t] += "\r\n";
    }
  return in;
}

}  // namespace report_floor
