#pragma once
// What a design dialog wrote into named cells of the project data before OK: each cell's entry
// as it was when first written, so that Cancel or closing the dialog puts it back.

#include <string>
#include <utility>
#include <vector>

#include "workbook/book.h"

namespace tolvane::wind {

class CellUndo {
 public:
  explicit CellUndo(workbook::Book& wind) : wind_(wind) {}

  // Keeps the cell's entry as it is now; a name already kept keeps its first entry.
  void remember(const std::string& name);
  void forget(const std::string& name);
  void clear() { entries_.clear(); }
  // Puts every kept entry back (a cell that holds it already is not written) and keeps none.
  void restore();
  // Puts the kept entry of one cell back; it stays kept.
  void restore(const std::string& name);

  // What the kept cells hold now, in the order they were kept ("" for a name that does not
  // resolve): taken before a coefficient dialog runs, for forgetChanged after it.
  std::vector<std::string> entriesNow() const;
  // Forgets the cells whose entries differ from `before`: what an accepted coefficient dialog
  // stored is the cell's value now, not one for Cancel to put back.
  void forgetChanged(std::vector<std::string> before);

 private:
  std::string entryNow(const std::string& name) const;

  workbook::Book& wind_;
  std::vector<std::pair<std::string, std::string>> entries_;  // name, entry as it was
};

}  // namespace tolvane::wind
