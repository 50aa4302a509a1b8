// Sheet2: the default building outline, a 50 ft by 60 ft rectangle as a closed loop of points.

#include "data/layout/sheet_writer.h"
#include "data/layout/sheets.h"

namespace tolvane::data::layout {

void AddOutline(WindDataLayout& L) {
  Writer w(L, "Sheet2");
  const double pts[5][2] = {{0, 0}, {0, 60}, {50, 60}, {50, 0}, {0, 0}};
  for (int r = 0; r < 5; ++r) {
    w.number(r + 1, kColA, pts[r][0]);
    w.number(r + 1, kColB, pts[r][1]);
  }
}

}  // namespace tolvane::data::layout
