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
  settings.marginBottom = block.pageMarginBottom;
  settings.marginTop = block.pageMarginTop;
  settings.marginLeft = block.pageMarginLeft;
  settings.marginRight = static_cast<float>(block.pageMarginRight);
  settings.header = block.pageHeader;
  settings.footer = block.pageFooter;
  settings.centerHoriz = block.pagePrintOptions[0];
  settings.centerVert = block.pagePrintOptions[1];
  settings.gridLines = block.pagePrintOptions[2];
  settings.blackAndWhite = block.pagePrintOptions[3];
  settings.scale = block.pageScale;
  settings.fitToPages = block.pageFitToPages;
  settings.pagesHigh = block.pagesHigh;
  settings.pagesWide = block.pagesWide;
  settings.landscape = landscape;
  for (int s = 1; s <= book.sheetCount(); ++s)
    if (allSheets || book.sheetFlagged(s)) data::CopyPrintSettings(book.pageSetup(s), settings);
}

bool ReadPageSetupFromBook(const workbook::Book& book, data::PageSetupBlock& block) {
  const workbook::PageSetup& ps = book.pageSetup(book.currentSheet());
  block.pageMarginBottom = ps.marginBottom;
  block.pageMarginTop = ps.marginTop;
  block.pageMarginLeft = ps.marginLeft;
  block.pageMarginRight = static_cast<float>(ps.marginRight);
  block.pageHeader = ps.header;
  block.pageFooter = ps.footer;
  block.pagePrintOptions = {ps.centerHoriz, ps.centerVert, ps.gridLines, ps.blackAndWhite};
  block.pageScale = toInt16(ps.scale);
  block.pageFitToPages = ps.fitToPages;
  block.pagesHigh = toInt16(ps.pagesHigh);
  block.pagesWide = toInt16(ps.pagesWide);
  return ps.landscape;
}

PageSetupForm LoadPageSetupForm(const data::PageSetupBlock& block) {
  PageSetupForm f;
  f.header = block.pageHeader;
  f.footer = block.pageFooter;
  f.top = workbook::formatNumberShortest(block.pageMarginTop);
  f.bottom = workbook::formatNumberShortest(block.pageMarginBottom);
  f.left = workbook::formatNumberShortest(block.pageMarginLeft);
  f.right = data::ShortestSingleText(static_cast<float>(block.pageMarginRight));
  f.pagesWide = std::to_string(block.pagesWide);
  f.pagesHigh = std::to_string(block.pagesHigh);
  f.scale = std::to_string(block.pageScale);
  f.options = block.pagePrintOptions;
  f.fitToPages = block.pageFitToPages;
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
  b.pageHeader = form.header;
  b.pageFooter = form.footer;
  b.pageMarginTop = data::LeadingNumber(form.top);
  b.pageMarginBottom = data::LeadingNumber(form.bottom);
  b.pageMarginLeft = data::LeadingNumber(form.left);
  b.pageMarginRight = static_cast<float>(data::LeadingNumber(form.right));
  b.pagesWide = toInt16(data::LeadingNumber(form.pagesWide));
  b.pagesHigh = toInt16(data::LeadingNumber(form.pagesHigh));
  b.pageScale = toInt16(data::LeadingNumber(form.scale));
  b.pagePrintOptions = form.options;
  b.pageFitToPages = form.fitToPages;
  return b;
}

}  // namespace tolvane::report
