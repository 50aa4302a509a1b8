#include "data/design_parameters.h"

#include <cmath>

#include "data/named_cells.h"
#include "workbook/book.h"
#include "workbook/value.h"

namespace tolvane::data {

namespace {

// The number of a named cell; 0 for a name the book lacks or a cell without a number.
double quietNumber(const workbook::Book& wind, const char* name) {
  int sheet = 0, row = 0, col = 0;
  if (!ResolveNamedCell(wind, name, sheet, row, col)) return 0;
  try {
    const workbook::Value v = wind.value(sheet, row, col);
    if (v.isNumber()) return v.asNumber();
    double d = 0;
    if (v.isText() && workbook::parseNumberText(v.asText(), d)) return d;
  } catch (const workbook::WorkbookError&) {
    // A cell that cannot be evaluated reads as 0, as a cell without a number does: the quiet
    // read never stops its caller.
  }
  return 0;
}

std::int16_t quietInteger(const workbook::Book& wind, const char* name) {
  const double d = std::nearbyint(quietNumber(wind, name));
  return d >= -32768 && d <= 32767 ? static_cast<std::int16_t>(d) : 0;
}

// The one reading of the codes into their types; `integer` reads one named cell.
template <class ReadInteger>
void ReadChoices(DesignParameters& p, ReadInteger integer) {
  p.table = FromCode<Table>(integer(cells::kTable));
  p.figure = FromCode<Figure>(integer(cells::kFigure));
  p.system = FromCode<System>(integer(cells::kSystem));
  p.structure = FromCode<Structure>(integer(cells::kStructure));
  p.gustType = FromCode<GustType>(integer(cells::kGustType));
  p.freeRoofType = integer(cells::kFreeRoofType);
  p.note5Applies = integer(cells::kNote5Applies);
  p.useSimplified = integer(cells::kUseSimplified) != 0;
}

}  // namespace

DesignParameters ReadDesignParameters(const workbook::Book& wind, ErrorSink& errors) {
  DesignParameters p;
  ReadChoices(p, [&](const char* name) { return ReadNamedInteger(wind, name, errors); });
  const bool ratioChecked = p.system == System::OpenOrOther && !p.useSimplified;
  const auto single = [&](const char* name) {
    return ratioChecked ? ReadNamedSingle(wind, name, errors)
                        : static_cast<float>(quietNumber(wind, name));
  };
  p.height = single(cells::kHeight);
  p.width = single(cells::kWidth);
  p.windSpeed = static_cast<float>(quietNumber(wind, cells::kWindSpeed));
  p.category = quietInteger(wind, cells::kCategory);
  p.exposure = quietInteger(wind, cells::kExposure);
  return p;
}

DesignParameters ReadDesignParametersQuietly(const workbook::Book& wind) {
  DesignParameters p;
  ReadChoices(p, [&](const char* name) { return quietInteger(wind, name); });
  p.windSpeed = static_cast<float>(quietNumber(wind, cells::kWindSpeed));
  p.category = quietInteger(wind, cells::kCategory);
  p.exposure = quietInteger(wind, cells::kExposure);
  p.height = static_cast<float>(quietNumber(wind, cells::kHeight));
  p.width = static_cast<float>(quietNumber(wind, cells::kWidth));
  return p;
}

}  // namespace tolvane::data
