#pragma once
// The floor of the report's build and export: a plain program that computes the three tables
// of the 2,000-interval Fig. 6-6 report in loops over arrays and writes the export's tab text
// byte for byte. The tables: the windward wall's pressures (qz, p+ and p-); the along-wind forces
// (windward wall p = qz G Cp and leeward wall p = qh G Cp, external pressures only, their forces
// and total, shear, F * Ybar and moment) with their totals; the minimum load case (the minimum
// design wind load on each interval's area) likewise. Under each forces table: the base shear
// and moment of both load cases and the one that governs each. Its inputs are what the report
// starts from: the heights and areas of the intervals and the project's values the formulas
// read (taken from a built report once); the text around the tables (the other pages, the
// headings) is copied as it stands. Numbers are written as the report shows them: their 15
// significant digits rounded half away from zero at the place, with thousands separators where
// the column has them.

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
  double qh = 0, cpLeeward = 0, minimumPressure = 0;
  double uForce = 0, uMoment = 0;
  // The text: pieces between the computed lines; the lines under each forces table (totals,
  // load cases, the governing one) as the text around their computed cells.
  std::vector<std::string> pieces;  // before table 1, between 1 and 2, between 2 and 3, after 3
  std::vector<std::vector<std::string>> under[2];
  std::size_t windwardPad = 0, alongPad = 0, minimumPad = 0;  // TABs after a row's last cell
};

// The lines under each forces table, from the one after its last row, and how many computed
// cells each holds: three blank lines, the totals (area, base shear, base moment), a blank line,
// the load cases' heading, the along-wind loads and the minimum load case (base shear and moment
// each), the line naming the governing load case.
inline constexpr int kUnderCells[] = {0, 0, 0, 1, 1, 1, 0, 0, 2, 2, 1};
inline constexpr int kUnderLines = 11;

// The tables' own text from the inputs.
inline std::string Text(const Inputs& in) {
  const int n = in.rows;
  std::vector<double> kz(n), kzt(n), qz(n), pPlus(n), pMinus(n), pWindward(n);
  for (int i = 0; i < n; ++i) {
    const double z = in.top[i];
    kz[i] = 2.01 * std::pow((z < 15 ? 15 : z) / in.zg, 2 / in.alpha);
    kzt[i] = in.kztOne ? 1 : std::pow(1 + in.k1 * in.k2 * std::exp(-in.k3 * z / in.lh), 2);
    qz[i] =
        in.constant * kz[i] * kzt[i] * in.kd * std::pow(in.speed, 2) * in.importance * in.uPressure;
    pWindward[i] = qz[i] * in.gust * in.cp;
    pPlus[i] = pWindward[i] - in.qiPlus * in.gcpPlus;
    pMinus[i] = pWindward[i] - in.qiMinus * in.gcpMinus;
  }
  const double pLeeward = in.qh * in.gust * in.cpLeeward;

  std::string out;
  out.reserve(in.pieces[0].size() * 2 + static_cast<std::size_t>(n) * 420);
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
    pressure(pPlus[i]);
    pressure(pMinus[i]);
    out.append(in.windwardPad, '\t');
    out += "\r\n";
  }

  // The forces tables: k = 0 the along-wind loads (windward and leeward walls and their total),
  // k = 1 the minimum load case. Shear and F * Ybar accumulate from the top row down.
  std::vector<double> windward(n), leeward(n), force[2], shear[2], lever[2], moment[2];
  double totalArea[2] = {}, baseShear[2] = {}, baseMoment[2] = {};
  for (int k = 0; k < 2; ++k) {
    force[k].resize(n);
    shear[k].resize(n);
    lever[k].resize(n);
    moment[k].resize(n);
    double sh = 0, fy = 0, area = 0;
    for (int i = 0; i < n; ++i) {
      const double bottom = std::max(0.0, in.bottom[i] - 0.01);
      if (k == 0) {
        windward[i] = in.area[i] * pWindward[i] * in.uForce;
        leeward[i] = -in.area[i] * pLeeward * in.uForce;
        force[k][i] = windward[i] + leeward[i];
      } else {
        force[k][i] = in.area[i] * in.minimumPressure * in.uForce;
      }
      sh = force[k][i] + sh;
      fy = force[k][i] * (in.top[i] + bottom) / 2 + fy;
      shear[k][i] = sh;
      lever[k][i] = fy;
      moment[k][i] = (fy - sh * bottom) * in.uMoment;
      area += in.area[i];
    }
    totalArea[k] = area;
    baseShear[k] = shear[k][n - 1];
    baseMoment[k] = moment[k][n - 1];
  }
  const auto governs = [&](const double* of) {
    return of[1] > of[0] ? "the minimum load case" : "the along-wind loads";
  };
  const std::string governing = std::string("Governs: base shear, ") + governs(baseShear) +
                                "; base moment, " + governs(baseMoment);
  for (int k = 0; k < 2; ++k) {
    out += in.pieces[1 + k];
    for (int i = 0; i < n; ++i) {
      cell(in.bottom[i], 1);
      cell(in.top[i], 1);
      cell(in.area[i], 2, true);
      if (k == 0) {
        pressure(pWindward[i]);
        cell(windward[i], 2, true);
        pressure(pLeeward);
        cell(leeward[i], 2, true);
      } else {
        pressure(in.minimumPressure);
      }
      cell(force[k][i], 2, true);
      cell(shear[k][i], 2, true);
      cell(lever[k][i], 2, true);
      cell(moment[k][i], 2, true);
      out.append(k == 0 ? in.alongPad : in.minimumPad, '\t');
      out += "\r\n";
    }
    const double numbers[kUnderLines][2] = {{},
                                            {},
                                            {},
                                            {totalArea[k]},
                                            {baseShear[k]},
                                            {baseMoment[k]},
                                            {},
                                            {},
                                            {baseShear[0], baseMoment[0]},
                                            {baseShear[1], baseMoment[1]}};
    for (int l = 0; l < kUnderLines; ++l) {
      const auto& parts = in.under[k][static_cast<std::size_t>(l)];
      out += parts[0];
      for (int j = 0; j < kUnderCells[l]; ++j) {
        if (l + 1 == kUnderLines)
          out += governing;
        else
          appendNumber(out, numbers[l][j], 0, true);
        out += parts[static_cast<std::size_t>(j) + 1];
      }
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
  const auto wwStart = report.nameRange("Start"), alongStart = report.nameRange("Start2"),
             minimumStart = report.nameRange("Start3");
  const int ww = wwStart.sheet, along = alongStart.sheet, minimum = minimumStart.sheet;
  const int wwRow = wwStart.row1, alongRow = alongStart.row1, minimumRow = minimumStart.row1;
  if (!ww || !along || !minimum) throw std::runtime_error("the report's tables are not anchored");
  int n = 0;
  while (report.value(ww, wwRow + n, 2).isNumber()) ++n;
  in.rows = n;
  for (int i = 0; i < n; ++i) {
    in.bottom.push_back(report.value(ww, wwRow + i, 2).asNumber());
    in.top.push_back(report.value(ww, wwRow + i, 3).asNumber());
    in.area.push_back(report.value(along, alongRow + i, 4).asNumber());
    if (report.value(minimum, minimumRow + i, 4).asNumber() != in.area.back())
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
  in.qh = Named(report, "qh");
  in.cpLeeward = Named(report, "Cp_Leeward");
  in.minimumPressure = Named(wind, "MinPressure") * in.uPressure;
  in.uForce = Named(wind, "U_Force");
  in.uMoment = Named(wind, "U_Moment");
  if (Named(wind, "Order") != 0) throw std::runtime_error("the floor writes tables from the top");
  if (Named(wind, "UseMinWindPressure") == 0)
    throw std::runtime_error("the floor writes the minimum load case");
  if (Named(wind, "Force") != 0 || Named(wind, "Moment") != 0)
    throw std::runtime_error("the floor writes totals without decimals");

  // The text's lines, and where the computed ones stand.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text.data() + at, end - at);
    at = end + 2;
  }
  const auto last = static_cast<int>(lines.size());
  const auto ending = [&](int l) { return l + 1 < last ? "\r\n" : ""; };
  const int wwFirst = detail::LineOf(report, ww, wwRow);
  const int forcesFirst[2] = {detail::LineOf(report, along, alongRow),
                              detail::LineOf(report, minimum, minimumRow)};
  const auto join = [&](int from, int to) {  // lines [from, to), each followed by CR LF
    std::string s;
    for (int l = from; l < to; ++l) {
      s += lines.at(static_cast<std::size_t>(l));
      s += ending(l);
    }
    return s;
  };
  const auto tabsAtEnd = [](std::string_view line) {
    std::size_t k = 0;
    while (k < line.size() && line[line.size() - 1 - k] == '\t') ++k;
    return k;
  };
  in.windwardPad = tabsAtEnd(lines.at(static_cast<std::size_t>(wwFirst)));
  in.alongPad = tabsAtEnd(lines.at(static_cast<std::size_t>(forcesFirst[0])));
  in.minimumPad = tabsAtEnd(lines.at(static_cast<std::size_t>(forcesFirst[1])));
  // The lines under each forces table, from the one after its last row.
  int under[2];
  for (int k = 0; k < 2; ++k) under[k] = forcesFirst[k] + n;
  // Pieces: 0 before the windward rows, 1 before the along-wind rows, 2 before the minimum load
  // case's rows, 3 after the lines under it.
  in.pieces = {join(0, wwFirst), join(wwFirst + n, forcesFirst[0]),
               join(under[0] + kUnderLines, forcesFirst[1]), join(under[1] + kUnderLines, last)};
  // The text around the computed cells (in columns D and F; B for the governing load case).
  constexpr int kCellColumns[kUnderLines][2] = {{}, {}, {},     {3},    {3}, {3},
                                                {}, {}, {3, 5}, {3, 5}, {1}};
  for (int k = 0; k < 2; ++k)
    for (int l = 0; l < kUnderLines; ++l) {
      const int at = under[k] + l;
      const std::string_view line = lines.at(static_cast<std::size_t>(at));
      std::vector<std::string> parts;
      std::size_t from = 0;
      for (int j = 0; j < kUnderCells[l]; ++j) {
        std::size_t cellStart = 0;
        for (int tab = 0; tab < kCellColumns[l][j]; ++tab)
          cellStart = line.find('\t', cellStart) + 1;
        parts.emplace_back(line.substr(from, cellStart - from));
        from = line.find('\t', cellStart);
      }
      parts.emplace_back(line.substr(from));
      parts.back() += ending(at);
      in.under[k].push_back(std::move(parts));
    }
  return in;
}

}  // namespace report_floor
