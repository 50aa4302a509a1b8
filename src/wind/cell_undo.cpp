#include "wind/cell_undo.h"

#include <algorithm>
#include <cstddef>

#include "data/named_cells.h"

namespace tolvane::wind {

void CellUndo::remember(const std::string& name) {
  for (const auto& entry : entries_)
    if (entry.first == name) return;
  int sheet = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(wind_, name, sheet, row, col))
    entries_.emplace_back(name, wind_.entryText(sheet, row, col));
}

void CellUndo::forget(const std::string& name) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const auto& entry) { return entry.first == name; }),
                 entries_.end());
}

void CellUndo::restore() {
  for (const auto& [name, entry] : entries_) {
    int sheet = 0, row = 0, col = 0;
    if (data::ResolveNamedCell(wind_, name, sheet, row, col) &&
        wind_.entryText(sheet, row, col) != entry)
      wind_.setEntry(sheet, row, col, entry);
  }
  entries_.clear();
}

void CellUndo::restore(const std::string& name) {
  for (const auto& [kept, entry] : entries_) {
    int sheet = 0, row = 0, col = 0;
    if (kept == name && data::ResolveNamedCell(wind_, name, sheet, row, col) &&
        wind_.entryText(sheet, row, col) != entry)
      wind_.setEntry(sheet, row, col, entry);
  }
}

std::string CellUndo::entryNow(const std::string& name) const {
  int sheet = 0, row = 0, col = 0;
  return data::ResolveNamedCell(wind_, name, sheet, row, col) ? wind_.entryText(sheet, row, col)
                                                              : std::string();
}

std::vector<std::string> CellUndo::entriesNow() const {
  std::vector<std::string> now;
  for (const auto& entry : entries_) now.push_back(entryNow(entry.first));
  return now;
}

void CellUndo::forgetChanged(std::vector<std::string> before) {
  for (std::size_t i = 0; i < before.size() && i < entries_.size();) {
    if (entryNow(entries_[i].first) != before[i]) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      before.erase(before.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace tolvane::wind
