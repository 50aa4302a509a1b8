#include <iostream>

#include "probe/probe.h"
#include "workbook/memory_reuse.h"

int main(int argc, char** argv) {
  tolvane::workbook::KeepFreedMemoryForReuse();
  std::vector<std::string> args(argv + 1, argv + argc);
  return tolvane::probe::RunProbe(args, std::cout, std::cerr);
}
