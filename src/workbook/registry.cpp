#include "workbook/registry.h"

#include <algorithm>
#include <cctype>

#include "workbook/book.h"
#include "workbook/text_case.h"

namespace tolvane::workbook {

BookRegistry& BookRegistry::instance() {
  static BookRegistry r;
  return r;
}

Book* BookRegistry::find(std::string_view title) const {
  for (auto it = registered_.rbegin(); it != registered_.rend(); ++it)
    if (ieq((*it)->title(), title)) return *it;
  return nullptr;
}

void BookRegistry::add(Book* book) {
  if (std::find(registered_.begin(), registered_.end(), book) == registered_.end())
    registered_.push_back(book);
  changed();
}

void BookRegistry::remove(Book* book) {
  std::erase(registered_, book);
  changed();
}

void BookRegistry::titleChanged(Book* book) {
  if (std::find(registered_.begin(), registered_.end(), book) != registered_.end()) {
    // Re-register: the renamed book is the newest holder of its title.
    std::erase(registered_, book);
    registered_.push_back(book);
  }
  changed();
}

void BookRegistry::bookCreated(Book* book) { all_.push_back(book); }

void BookRegistry::bookDestroyed(Book* book) {
  std::erase(all_, book);
  if (std::find(registered_.begin(), registered_.end(), book) != registered_.end()) {
    std::erase(registered_, book);
  }
  changed();
}

void BookRegistry::changed() {
  ++generation_;
  resolutionsChanged();
  // What resolves by title may now resolve differently: every formula result is suspect.
  for (Book* b : all_) b->recalcNeeded();
}

}  // namespace tolvane::workbook
