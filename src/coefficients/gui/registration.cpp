#include "coefficients/gui/registration.h"

#include "coefficients/gui/curved_roof_dialogs.h"
#include "coefficients/gui/fig610_dialog.h"
#include "coefficients/gui/fig611_dialog.h"
#include "coefficients/gui/fig616_dialog.h"
#include "coefficients/gui/fig617_dialog.h"
#include "coefficients/gui/figure68comp_dialog.h"
#include "coefficients/gui/fig66_dialog.h"
#include "coefficients/gui/free_roof_dialogs.h"
#include "coefficients/gui/interval_grid_dialogs.h"
#include "coefficients/gui/signs_dialogs.h"
#include "wind/design_host.h"
#include "wind/wind_prop_form.h"

namespace tolvane::coefficients {

using Request = wind::CoefficientDialogRequest;

void AddCoefficientDialogs(wind::CoefficientDialogs& dialogs) {
  dialogs.add("Fig66", [](Request& r) { return ShowFig66(r.wind, r.parent, r.host); });
  dialogs.add("Fig610", [](Request& r) { return ShowFig610(r.wind, r.parent, r.host); });
  dialogs.add("Figure68", [](Request& r) { return ShowFigure68(r.wind, r.parent, r.host); });
  dialogs.add("Figure67", [](Request& r) { return ShowFigure67(r.wind, r.parent, r.host); });
  // The free-roof dialogs read the dimensions as the design dialog has them typed.
  dialogs.add("Figure618", [](Request& r) {
    return ShowFigure618(r.wind, r.form.BuildingHeight, static_cast<float>(r.form.BuildingWidth),
                         r.parent, r.host);
  });
  dialogs.add("Fig619", [](Request& r) {
    return ShowFigure619(r.wind, r.form.BuildingWidth, r.form.BuildingDepth, r.form.BuildingHeight,
                         r.parent, r.host);
  });
  // Components and cladding. Fig611 opens on the design dialog's figure code and gives back the
  // code of the roof type chosen.
  dialogs.add("Fig611",
              [](Request& r) { return ShowFig611(r.wind, r.form.Figure, r.parent, r.host); });
  dialogs.add("Fig617", [](Request& r) { return ShowFig617(r.wind, r.parent, r.host); });
  dialogs.add("Figure68comp",
              [](Request& r) { return ShowFigure68Comp(r.wind, r.parent, r.host); });
  dialogs.add("Fig616", [](Request& r) { return ShowFig616(r.wind, r.parent, r.host); });
  dialogs.add("Figure620", [](Request& r) { return ShowFigure620(r.wind, r.parent, r.host); });
  dialogs.add("Figure621", [](Request& r) { return ShowOpenSigns(r.wind, r.parent, r.host); });
  dialogs.add("Figure619", [](Request& r) { return ShowChimneys(r.wind, r.parent, r.host); });
  dialogs.add("Figure622", [](Request& r) { return ShowTrussedTowers(r.wind, r.parent, r.host); });
  dialogs.add("TableSpecial",
              [](Request& r) { return ShowTableSpecial(r.wind, r.parent, r.host); });
}

}  // namespace tolvane::coefficients
