#include "report/page_setup.h"

#include <algorithm>
#include <cmath>

#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "data/workbook_utils.h"
#include "ui/messages.h"
#include "workbook/book.h"
#include "workbook/value.h"

namespace tolvane::report {

namespace {

std::int16_t toInt16(double v) {
  v = std::nearbyint(v);
  return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

}  // namespace

void ApplyPageSetupToSheets(workbook::Book& book, const data::PageSetupBlock& block, bool landscape,
                            bool allSheets) {
  workbook::PageSetup settings;
  settings.marginBottom = block.PageMarginBottom;
  settings.marginTop = block.PageMarginTop;
  settings.marginLeft = block.PageMarginLeft;
  settings.marginRight = static_cast<float>(block.PageMarginRight);
  settings.header = block.PageHeader;
  settings.footer = block.PageFooter;
  settings.centerHoriz = block.PagePrintOptions[0];
  settings.centerVert = block.PagePrintOptions[1];
  settings.gridLines = block.PagePrintOptions[2];
  settings.blackAndWhite = block.PagePrintOptions[3];
  settings.scale = block.PageScale;
  settings.fitToPages = block.PageFitToPages;
  settings.pagesHigh = block.PagesHigh;
  settings.pagesWide = block.PagesWide;
  settings.landscape = landscape;
  for (int s = 1; s <= book.sheetCount(); ++s)
    if (allSheets || book.sheetFlagged(s)) data::CopyPrintSettings(book.pageSetup(s), settings);
}

bool ReadPageSetupFromBook(const workbook::Book& book, data::PageSetupBlock& block) {
  const workbook::PageSetup& ps = book.pageSetup(book.currentSheet());
  block.PageMarginBottom = ps.marginBottom;
  block.PageMarginTop = ps.marginTop;
  block.PageMarginLeft = ps.marginLeft;
  block.PageMarginRight = static_cast<float>(ps.marginRight);
  block.PageHeader = ps.header;
  block.PageFooter = ps.footer;
  block.PagePrintOptions = {ps.centerHoriz, ps.centerVert, ps.gridLines, ps.blackAndWhite};
  block.PageScale = toInt16(ps.scale);
  block.PageFitToPages = ps.fitToPages;
  block.PagesHigh = toInt16(ps.pagesHigh);
  block.PagesWide = toInt16(ps.pagesWide);
  return ps.landscape;
}

PageSetupForm LoadPageSetupForm(const data::PageSetupBlock& block) {
  PageSetupForm f;
  f.header = block.PageHeader;
  f.footer = block.PageFooter;
  f.top = workbook::formatNumberShortest(block.PageMarginTop);
  f.bottom = workbook::formatNumberShortest(block.PageMarginBottom);
  f.left = workbook::formatNumberShortest(block.PageMarginLeft);
  f.right = data::ShortestSingleText(static_cast<float>(block.PageMarginRight));
  f.pagesWide = std::to_string(block.PagesWide);
  f.pagesHigh = std::to_string(block.PagesHigh);
  f.scale = std::to_string(block.PageScale);
  f.options = block.PagePrintOptions;
  f.fitToPages = block.PageFitToPages;
  return f;
}

int ValidatePageSetupForm(const PageSetupForm& form, ui::MessageService& messages) {
  const std::array<const std::string*, 7> boxes = {&form.top,   &form.bottom,    &form.left,
                                                   &form.right, &form.pagesWide, &form.pagesHigh,
                                                   &form.scale};
  static constexpr const char* kCaptions[] = {
      "Top margin (in)", "Bottom margin (in)", "Left margin (in)", "Right margin (in)",
      "Pages Wide",      "Pages High",         "Scale (%)"};
  for (int i = 0; i < 7; ++i)
    if (!data::CheckValueAgainstRules(kPageSetupRules[i], *boxes[i], messages, kCaptions[i]))
      return i;
  return -1;
}

data::PageSetupBlock StorePageSetupForm(const PageSetupForm& form) {
  data::PageSetupBlock b;
  b.PageHeader = form.header;
  b.PageFooter = form.footer;
  b.PageMarginTop = data::LeadingNumber(form.top);
  b.PageMarginBottom = data::LeadingNumber(form.bottom);
  b.PageMarginLeft = data::LeadingNumber(form.left);
  b.PageMarginRight = static_cast<float>(data::LeadingNumber(form.right));
  b.PagesWide = toInt16(data::LeadingNumber(form.pagesWide));
  b.PagesHigh = toInt16(data::LeadingNumber(form.pagesHigh));
  b.PageScale = toInt16(data::LeadingNumber(form.scale));
  b.PagePrintOptions = form.options;
  b.PageFitToPages = form.fitToPages;
  return b;
}

}  // namespace tolvane::report
