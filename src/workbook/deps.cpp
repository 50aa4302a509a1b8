// Dependency tracking: which formula cells a change can affect.

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "workbook/book.h"
#include "workbook/formula.h"
#include "workbook/sheet.h"

namespace tolvane::workbook {

namespace {

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

void addRange(DepGraph& g, std::uint32_t sheetId, int r1, int c1, int r2, int c2,
              std::uint64_t dep) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  if (r1 < 1 || c1 < 1 || r2 > kMaxRows || c2 > kMaxCols) return;  // reads as #REF!
  if (r1 == r2 && c1 == c2) {
    const std::uint64_t k = DepGraph::key(sheetId, r1, c1);
    if (g.collecting)
      g.collecting->push_back({k, dep});
    else
      g.cells[k].push_back(dep);
    ++g.edges;
    return;
  }
  for (int c = c1; c <= c2; ++c) g.columns[DepGraph::key(sheetId, 0, c)].push_back({r1, r2, dep});
  g.edges += static_cast<std::size_t>(c2 - c1 + 1);
}

// Sorts edges by precedent, keeping the order of each precedent's dependents: a radix sort by
// bytes from the lowest, skipping bytes all keys share (the sheet, mostly the high row bits).
// A comparison sort took as long as gathering the edges itself.
void sortByPrecedent(std::vector<DepGraph::Edge>& e, std::vector<DepGraph::Edge>& tmp) {
  const std::size_t n = e.size();
  if (n < 2) return;
  std::array<std::array<std::uint32_t, 256>, 8> count{};
  for (const auto& x : e)
    for (int b = 0; b < 8; ++b) ++count[b][(x.precedent >> (8 * b)) & 0xFF];
  tmp.resize(n);
  for (int b = 0; b < 8; ++b) {
    auto& c = count[b];
    if (c[(e[0].precedent >> (8 * b)) & 0xFF] == n) continue;
    std::uint32_t sum = 0;
    for (auto& v : c) {
      const std::uint32_t here = v;
      v = sum;
      sum += here;
    }
    for (const auto& x : e) tmp[c[(x.precedent >> (8 * b)) & 0xFF]++] = x;
    e.swap(tmp);
  }
}

}  // namespace

void Book::ensureGraph() const {
  if (graph_) return;
  graph_ = std::make_unique<DepGraph>();
  DepGraph& g = *graph_;
  // The gathered edges live in a buffer kept per thread: a fresh large block each build costs
  // its page faults again.
  thread_local std::vector<DepGraph::Edge> edges;
  edges.clear();
  g.collecting = &edges;
  try {
    for (const auto& sp : sheets_) {
      const Sheet& s = *sp;
      for (size_t ci = 0; ci < s.cols.size(); ++ci)
        for (size_t ri = 0; ri < s.cols[ci].size(); ++ri) {
          const Cell& c = s.cols[ci][ri];
          if (c.formula)
            addEdges(s, static_cast<int>(ri + 1), static_cast<int>(ci + 1), *c.formula);
        }
    }
  } catch (...) {
    graph_.reset();  // built again at the next evaluation
    throw;
  }
  g.collecting = nullptr;
  thread_local std::vector<DepGraph::Edge> spare;
  sortByPrecedent(edges, spare);
  // One exactly sized list per precedent and no rehashing: the map filled from sorted runs
  // costs a fraction of growing it edge by edge.
  std::size_t keys = 0;
  for (std::size_t i = 0; i < edges.size(); ++i)
    keys += i == 0 || edges[i].precedent != edges[i - 1].precedent;
  g.cells.reserve(keys);
  for (std::size_t i = 0; i < edges.size();) {
    std::size_t j = i;
    while (j < edges.size() && edges[j].precedent == edges[i].precedent) ++j;
    auto& deps = g.cells[edges[i].precedent];
    deps.reserve(j - i);
    for (; i < j; ++i) deps.push_back(edges[i].dependent);
  }
  g.builtEdges = g.edges;
  if (edges.capacity() > (std::size_t{1} << 20)) {  // a huge book's 16 MB are not kept
    std::vector<DepGraph::Edge>().swap(edges);
    std::vector<DepGraph::Edge>().swap(spare);
  }
}

void Book::addEdges(const Sheet& s, int row, int col, const Formula& f) const {
  DepGraph& g = *graph_;
  const std::uint64_t dep = DepGraph::key(s.id, row, col);
  if (f.volatileFn) {
    g.volatiles.push_back(dep);
    ++g.edges;
  }
  // One work list per thread, reused: a vector per formula was a malloc per formula.
  thread_local std::vector<const Node*> todo;
  todo.clear();
  todo.push_back(f.root.get());
  while (!todo.empty()) {
    const Node* n = todo.back();
    todo.pop_back();
    switch (n->kind) {
      case NodeKind::Ref:
        if (!n->bad) {
          std::uint32_t sid = n->sheetId ? n->sheetId : s.id;
          int r1 = n->a.absRow(row), c1 = n->a.absCol(col);
          int r2 = n->isRange ? n->b.absRow(row) : r1, c2 = n->isRange ? n->b.absCol(col) : c1;
          addRange(g, sid, r1, c1, r2, c2, dep);
        }
        break;
      case NodeKind::Name: {
        // By name, so a redefinition finds it; and by its present target.
        g.names[lower(n->text)].push_back(dep);
        ++g.edges;
        if (const Name* nm = findName(n->text))
          addRange(g, nm->sheetId, nm->row1, nm->col1, nm->row2, nm->col2, dep);
        break;
      }
      default:
        break;
    }
    for (const auto& a : n->args) todo.push_back(a.get());
  }
}

void Book::touch(std::uint64_t start) const {
  DepGraph& g = *graph_;
  const std::uint32_t ep = epoch_;
  std::vector<std::uint64_t> todo{start};
  auto mark = [&](std::uint64_t k) {
    int idx = sheetIndexById(static_cast<std::uint32_t>(k >> 32));
    if (!idx) return;
    Cell* c =
        sheets_[idx - 1]->find(static_cast<int>((k >> 9) & 0x7FFFFF), static_cast<int>(k & 0x1FF));
    // A cell already stale has had its dependents marked when it became stale, or no longer
    // reads what would lead to them.
    if (!c || !c->formula || c->stamp != ep) return;
    c->stamp = 0;
    todo.push_back(k);
  };
  while (!todo.empty()) {
    std::uint64_t k = todo.back();
    todo.pop_back();
    if (auto it = g.cells.find(k); it != g.cells.end()) {
      // copy: marking never changes the graph, but keep the loop independent of it
      for (std::uint64_t d : it->second) mark(d);
    }
    int row = static_cast<int>((k >> 9) & 0x7FFFFF);
    std::uint64_t colKey = k & ~(std::uint64_t(0x7FFFFF) << 9);
    if (auto it = g.columns.find(colKey); it != g.columns.end()) {
      for (const auto& rd : it->second)
        if (row >= rd.row1 && row <= rd.row2) mark(rd.dependent);
    }
  }
}

bool Book::haveGraph() const {
  if (!graph_ && graphWanted_) ensureGraph();
  return graph_ != nullptr;
}

void Book::afterWrite(Sheet& s, int row, int col) {
  if (!haveGraph()) return;
  if (graph_->edges > 2 * graph_->builtEdges + 4096) {
    // Mostly edges of replaced formulas by now: build it afresh at the first write after the
    // next evaluation, and let this write make everything stale.
    graph_.reset();
    graphWanted_ = false;
    return;
  }
  if (const Cell* c = s.find(row, col); c && c->formula) addEdges(s, row, col, *c->formula);
  touch(DepGraph::key(s.id, row, col));
}

void Book::finishWrites() {
  if (!haveGraph()) {
    changed();
    return;
  }
  // NOW() follows every change.
  for (std::uint64_t v : graph_->volatiles) {
    int idx = sheetIndexById(static_cast<std::uint32_t>(v >> 32));
    if (!idx) continue;
    Cell* c =
        sheets_[idx - 1]->find(static_cast<int>((v >> 9) & 0x7FFFFF), static_cast<int>(v & 0x1FF));
    if (c && c->formula && c->stamp == epoch_) {
      c->stamp = 0;
      touch(v);
    }
  }
  // Other books that read this one recalculate as a whole.
  for (Book* d : dependents_) d->recalcNeeded();
  notify();
}

void Book::nameChanged(std::string_view name) {
  if (!haveGraph()) {
    changed();
    return;
  }
  auto it = graph_->names.find(lower(name));
  if (it != graph_->names.end()) {
    const Name* nm = findName(name);
    std::vector<std::uint64_t> deps = it->second;
    for (std::uint64_t d : deps) {
      int idx = sheetIndexById(static_cast<std::uint32_t>(d >> 32));
      if (!idx) continue;
      int row = static_cast<int>((d >> 9) & 0x7FFFFF), col = static_cast<int>(d & 0x1FF);
      if (nm) addRange(*graph_, nm->sheetId, nm->row1, nm->col1, nm->row2, nm->col2, d);
      Cell* c = sheets_[idx - 1]->find(row, col);
      if (c && c->formula && c->stamp == epoch_) {
        c->stamp = 0;
        touch(d);
      }
    }
  }
  finishWrites();
}

}  // namespace tolvane::workbook
