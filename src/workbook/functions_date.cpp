// Date and time functions: NOW, TODAY (volatile: recalculated after every change).

#include <cmath>

#include "workbook/functions.h"
#include "workbook/cell_number_format.h"

namespace tolvane::workbook::eval::fn {

R Now(Ctx&, const Node&) { return Value(nowSerial()); }

R Today(Ctx&, const Node&) { return Value(std::floor(nowSerial())); }

}  // namespace tolvane::workbook::eval::fn
