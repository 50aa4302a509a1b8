#include "coefficients/signs_model.h"

#include <cmath>

#include "data/design_parameters.h"
#include "data/named_cells.h"
#include "data/validation.h"
#include "ui/messages.h"
#include "ui/services.h"
#include "workbook/book.h"

namespace tolvane::coefficients {

Figure620State LoadFigure620(workbook::Book& wind, ui::MessageService& messages) {
  Figure620State s;
  s.horizontal = CellText(wind, "SignHorzDim", messages, "0.00");
  s.height = CellText(wind, "SignHeight", messages, "0.00");
  s.vertical = CellText(wind, "SignVertDim", messages, "0.00");
  s.solidity = CellText(wind, "RatioOfSolidAreaToGrossArea", messages, "0.00");
  s.corner = CellText(wind, "HorzDimOfReturnCorner", messages, "0.00");
  return s;
}

std::vector<BoxCheck> Figure620Boxes(const Figure620State& s) {
  return {
      {"HorzDimEditBox", s.horizontal, data::kPositiveDimensionRule},
      {"VertDimEditBox", s.vertical, data::kPositiveDimensionRule},
      {"HeightEditBox", s.height, data::kPositiveHeightRule},
      {"RatioOfSolidAreaToGrossAreaEditBox", s.solidity, ">=0.7,<=1"},
      {"HorzDimOfReturnCornerEditBox", s.corner, data::kNonNegativeDimensionRule},
  };
}

std::string ValidateFigure620(const Figure620State& s, ui::MessageService& messages) {
  if (std::string failed = CheckBoxes(Figure620Boxes(s), messages); !failed.empty()) return failed;
  const float h = BoxSingle(s.height), sv = BoxSingle(s.vertical);
  if (!(h > 0.0f && sv <= h)) {
    messages.error(kSignHeightMessage, "Error");
    return "HeightEditBox";
  }
  return {};
}

namespace {

// The derived ratio cells are formulas of the dimensions, so that no edit of a dimension can
// leave them stale; a project that holds them as numbers gets the formulas back here.
void DerivedRatio(workbook::Book& wind, const char* name, const char* formula) {
  int sheet = 0, row = 0, col = 0;
  if (data::ResolveNamedCell(wind, name, sheet, row, col))
    wind.setFormula(sheet, row, col, formula);
}

}  // namespace

void StoreFigure620(const Figure620State& s, workbook::Book& wind, ui::MessageService& messages) {
  StoreBox(wind, "SignHorzDim", s.horizontal, "0.00", messages);
  StoreBox(wind, "SignHeight", s.height, "0.00", messages);
  StoreBox(wind, "SignVertDim", s.vertical, "0.00", messages);
  StoreBox(wind, "RatioOfSolidAreaToGrossArea", s.solidity, "0.00", messages);
  StoreBox(wind, "HorzDimOfReturnCorner", s.corner, "0.00", messages);
  DerivedRatio(wind, "ClearanceRatio", "=SignVertDim/SignHeight");
  DerivedRatio(wind, "AspectRatio", "=SignHorzDim/SignVertDim");
  DerivedRatio(wind, "DepthRatio", "=HorzDimOfReturnCorner/SignVertDim");
}

OpenSignsState LoadOpenSigns(workbook::Book& wind, ui::MessageService& messages) {
  OpenSignsState s;
  s.shape = data::GetNamedInteger(wind, data::cells::kLatticeMemberShape, messages) == 1 ? 1 : 0;
  s.ratio = CellText(wind, "Table69Ratio", messages, "0.0000");
  s.diameter = CellText(wind, "Table69Dia", messages, "0.000");
  return s;
}

std::vector<BoxCheck> OpenSignsBoxes(const OpenSignsState& s) {
  return {
      {"Text1", s.ratio, ">=0,<=0.7"},
      // Flat-sided members have no diameter: the box is closed and not checked.
      {"Text2", s.diameter, ">0,<=30", s.shape == 1},
  };
}

std::string ValidateOpenSigns(const OpenSignsState& s, ui::MessageService& messages) {
  return CheckBoxes(OpenSignsBoxes(s), messages);
}

void StoreOpenSigns(const OpenSignsState& s, workbook::Book& wind, ui::MessageService& messages) {
  data::SetNamedInteger(wind, data::cells::kLatticeMemberShape, static_cast<std::int16_t>(s.shape),
                        messages);
  StoreBox(wind, "Table69Ratio", s.ratio, "0.0000", messages);
  // A closed diameter box that would fail its rule (checked without a message) leaves the
  // project's diameter as it is.
  bool keep = false;
  if (s.shape != 1)
    keep = !data::CheckValueAgainstRules(">0,<=30", s.diameter, ui::silentMessages());
  if (!keep) StoreBox(wind, "Table69Dia", s.diameter, "0.000", messages);
}

}  // namespace tolvane::coefficients
