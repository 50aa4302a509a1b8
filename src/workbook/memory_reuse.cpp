#include "workbook/memory_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tolvane::workbook {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 16 MB come from the heap, and up to 64 MB of freed heap is kept.
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace tolvane::workbook
