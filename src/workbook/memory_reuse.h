#pragma once
// Books are built and dropped whole: a report is built again after every change of the design,
// an export stacks its pages into a scratch book. By default the C library hands the freed top
// of the heap back to the system at once and serves every block above 128 KB (a column of
// 2,000 cells) from fresh pages, so each new book faults its memory in again page by page,
// which costs more than building it. Programs that build books repeatedly call this once at
// start-up: freed memory (up to 64 MB) stays in the process for the next book.

namespace tolvane::workbook {

void KeepFreedMemoryForReuse();

}  // namespace tolvane::workbook
