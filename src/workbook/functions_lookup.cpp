// Lookup and reference functions: CHOOSE, INDEX, MATCH, VLOOKUP, HLOOKUP.

#include <cctype>
#include <string_view>
#include <vector>

#include "workbook/functions.h"

namespace tolvane::workbook::eval::fn {

namespace {

bool wildcardMatch(std::string_view pat, std::string_view s) {
  size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
  while (i < s.size()) {
    if (p < pat.size() && pat[p] == '~' && p + 1 < pat.size() &&
        std::tolower(static_cast<unsigned char>(pat[p + 1])) ==
            std::tolower(static_cast<unsigned char>(s[i]))) {
      p += 2, ++i;
    } else if (p < pat.size() &&
               (pat[p] == '?' || (pat[p] != '*' && pat[p] != '~' &&
                                  std::tolower(static_cast<unsigned char>(pat[p])) ==
                                      std::tolower(static_cast<unsigned char>(s[i]))))) {
      ++p, ++i;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = i;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

bool sameKind(const Value& a, const Value& b) {
  return (a.isNumber() && b.isNumber()) || (a.isText() && b.isText()) ||
         (a.isBoolean() && b.isBoolean());
}

// Position (0-based) of x in the values; -1 when not found. type 0 exact, 1 largest <= x in
// ascending data, -1 smallest >= x in descending data.
int lookup(const std::vector<Value>& vals, const Value& x, int type) {
  if (type == 0) {
    bool wild = x.isText() && x.asText().find_first_of("*?~") != std::string::npos;
    for (size_t i = 0; i < vals.size(); ++i) {
      const Value& v = vals[i];
      if (!sameKind(v, x)) continue;
      if (wild ? wildcardMatch(x.asText(), v.asText()) : compareValues(v, x) == 0)
        return static_cast<int>(i);
    }
    return -1;
  }
  int best = -1;
  for (size_t i = 0; i < vals.size(); ++i) {
    const Value& v = vals[i];
    if (!sameKind(v, x)) continue;
    int c = compareValues(v, x);
    if (type > 0 ? c <= 0 : c >= 0)
      best = static_cast<int>(i);
    else
      break;
  }
  return best;
}

// Values along one row or column of a range (prepared first). False while pending.
bool lineValues(Ctx& ctx, const RangeRef& line, std::vector<Value>& out) {
  if (!prepare(ctx, line)) return false;
  out.clear();
  // Empty cells never match, so the line ends where the sheet's stored cells end.
  int r2 = line.r2, c2 = line.c2;
  if (line.c1 == line.c2) {
    const auto& cols = line.sheet->cols;
    r2 = static_cast<size_t>(line.c1) <= cols.size()
             ? std::min<int>(r2, static_cast<int>(cols[line.c1 - 1].size()))
             : line.r1 - 1;
  } else {
    c2 = std::min<int>(c2, static_cast<int>(line.sheet->cols.size()));
  }
  for (int r = line.r1; r <= r2; ++r)
    for (int c = line.c1; c <= c2; ++c) {
      if (static_cast<size_t>(c) > line.sheet->cols.size() ||
          static_cast<size_t>(r) > line.sheet->cols[c - 1].size()) {
        out.emplace_back();
        continue;
      }
      out.push_back(readCell(ctx, line.book, line.sheet, r, c));
    }
  return true;
}

// VLOOKUP (vertical) and HLOOKUP.
R tableLookup(Ctx& ctx, const Node& n, bool vertical) {
  const auto& a = n.args;
  ARG_VALUE(x, *a[0]);
  if (x.isError()) return x;
  R t = evalNode(ctx, *a[1]);
  if (ctx.pending) return {};
  ARG_NUM(idxd, *a[2]);
  bool approx = true;
  if (a.size() > 3) {
    if (a[3]->kind == NodeKind::Missing)
      approx = false;
    else {
      ARG_BOOL(b, *a[3]);
      approx = b;
    }
  }
  if (!t.isRef) return t.v.isError() ? t.v : Value(ErrorCode::NA);
  if (idxd < 1) return ErrorCode::Value;
  RangeRef tb = t.ref;
  // Compared as a double: a column number far beyond the table is no int.
  if (std::trunc(idxd) > (vertical ? tb.cols() : tb.rows())) return ErrorCode::Ref;
  const int idx = static_cast<int>(idxd);
  RangeRef line = tb;
  if (vertical)
    line.c2 = line.c1;
  else
    line.r2 = line.r1;
  std::vector<Value> vals;
  if (!lineValues(ctx, line, vals)) return {};
  if (x.isEmpty()) x = 0.0;
  int pos = lookup(vals, x, approx ? 1 : 0);
  if (pos < 0) return ErrorCode::NA;
  int r = vertical ? tb.r1 + pos : tb.r1 + idx - 1;
  int c = vertical ? tb.c1 + idx - 1 : tb.c1 + pos;
  Value v = readCell(ctx, tb.book, tb.sheet, r, c);
  if (ctx.pending) return {};
  return v;
}

}  // namespace

R Choose(Ctx& ctx, const Node& n) {
  const auto& a = n.args;
  ARG_NUM(i, *a[0]);
  double k = std::trunc(i);
  if (k < 1 || k >= static_cast<double>(a.size())) return ErrorCode::Value;
  return evalNode(ctx, *a[static_cast<size_t>(k)]);
}

R Index(Ctx& ctx, const Node& n) {
  const auto& a = n.args;
  R base = evalNode(ctx, *a[0]);
  if (ctx.pending) return {};
  bool haveCol = a.size() > 2 && a[2]->kind != NodeKind::Missing;
  double ri = 0, ci = 0;
  {
    ARG_NUM(x, *a[1]);
    ri = std::trunc(x);
  }
  if (haveCol) {
    ARG_NUM(y, *a[2]);
    ci = std::trunc(y);
  }
  if (!base.isRef) {
    if (base.v.isError()) return base.v;
    if ((ri == 0 || ri == 1) && (ci == 0 || ci == 1)) return base.v;
    return ErrorCode::Ref;
  }
  RangeRef rr = base.ref;
  if (!haveCol) {
    if (rr.rows() == 1 && rr.cols() > 1) {
      ci = ri;
      ri = 1;
    } else {
      ci = rr.cols() == 1 ? 1 : 0;
    }
  }
  if (ri < 0 || ci < 0 || ri > rr.rows() || ci > rr.cols()) return ErrorCode::Ref;
  RangeRef out = rr;
  if (ri > 0) out.r1 = out.r2 = rr.r1 + static_cast<int>(ri) - 1;
  if (ci > 0) out.c1 = out.c2 = rr.c1 + static_cast<int>(ci) - 1;
  return R::range(out);
}

R Match(Ctx& ctx, const Node& n) {
  const auto& a = n.args;
  ARG_VALUE(x, *a[0]);
  if (x.isError()) return x;
  int type = 1;
  if (a.size() > 2 && a[2]->kind != NodeKind::Missing) {
    ARG_NUM(t, *a[2]);
    type = t > 0 ? 1 : (t < 0 ? -1 : 0);
  } else if (a.size() > 2) {
    type = 0;
  }
  R r = evalNode(ctx, *a[1]);
  if (ctx.pending) return {};
  if (!r.isRef) return r.v.isError() ? r.v : Value(ErrorCode::NA);
  if (r.ref.rows() != 1 && r.ref.cols() != 1) return ErrorCode::NA;
  std::vector<Value> vals;
  if (!lineValues(ctx, r.ref, vals)) return {};
  if (x.isEmpty()) x = 0.0;
  int pos = lookup(vals, x, type);
  if (pos < 0) return ErrorCode::NA;
  return Value(double(pos + 1));
}

R VLookup(Ctx& ctx, const Node& n) { return tableLookup(ctx, n, true); }

R HLookup(Ctx& ctx, const Node& n) { return tableLookup(ctx, n, false); }

namespace fast {

bool Choose(Ctx& ctx, const Node& n, Quick& out) {
  const auto& a = n.args;
  double i;
  if (!quickNumber(ctx, *a[0], i)) return false;
  double k = std::trunc(i);
  if (k < 1 || k >= static_cast<double>(a.size())) return false;
  return quick(ctx, *a[static_cast<size_t>(k)], out);
}

}  // namespace fast

}  // namespace tolvane::workbook::eval::fn
