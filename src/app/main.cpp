#include "app/startup.h"
#include "coefficients/gui/registration.h"
#include "workbook/memory_reuse.h"

int main(int argc, char* argv[]) {
  tolvane::workbook::KeepFreedMemoryForReuse();
  return tolvane::app::Main(argc, argv, tolvane::coefficients::AddCoefficientDialogs);
}
