#include "workbook/memory_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tolvane::workbook {

void KeepFreedMemoryForReuse() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Blocks up to 16 MB come from the heap, and up to 64 MB of freed heap is kept.
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace tolvane::workbook
