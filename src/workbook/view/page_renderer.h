#pragma once
// A sheet drawn as printed pages with its page setup: paper (US Letter, portrait or
// landscape), margins, header and footer (&A sheet name, &P page number, &N page count,
// &F file name, &D date, &T time, && an ampersand; &L, &C, &R choose the section), centring,
// scale or fit to pages, grid lines, black and white, row and column headings. One renderer
// serves the preview and the printer.

#include "workbook/page_setup.h"
#include "workbook/view/cell_painter.h"

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace tolvane::workbook {
class Book;
}

namespace tolvane::workbook::view {

// Texts that stand in for header and footer codes.
struct PageContext {
  std::string fileName;  // &F; the book's title when empty
  int pageNumber = 1;    // &P of this page
  int pageCount = 1;     // &N
  QString date;          // &D; today (m/d/yyyy) when empty
  QString time;          // &T; now when empty
};

// The header or footer text for one page, its three sections resolved ("&L", "&C", "&R";
// text before any section code is centred).
struct HeaderFooterText {
  QString left, center, right;
};
HeaderFooterText expandHeaderFooter(const std::string& code, const std::string& sheetName,
                                    const PageContext& context);

// The least margin a page is drawn with, in inches, whatever the sheet's page setup says:
// printers cannot print to the paper's edge, and the preview shows what they print.
inline constexpr double kPrintableMarginInches = 0.25;

// The one scale the sheets of a book that fit their pages print at, so that the text keeps its
// size from page to page: the smallest of their own fit scales (sheets first..last, 0 = the
// last). Nothing when no sheet fits its pages; a sheet with a scale of its own keeps it.
std::optional<double> commonFitScale(const Book& book, int firstSheet = 1, int lastSheet = 0,
                                     double minMarginInches = kPrintableMarginInches);

class PageRenderer {
 public:
  // `overrides` replaces the sheet's own settings where the preview needs view state
  // (centring) without touching the sheet. Margins below `minMarginInches` (the printer's
  // hardware margins) are drawn at it; the sheet's page setup keeps its own values.
  // `fitScale` caps the scale of a sheet that fits its pages (the book's common fit scale, below).
  PageRenderer(const Book& book, int sheet, std::optional<bool> centerHorizOverride = {},
               double minMarginInches = kPrintableMarginInches,
               std::optional<double> fitScale = {});

  const PageSetup& setup() const { return setup_; }
  // The paper in points: 612 x 792 for Letter, turned for landscape.
  QSizeF paperSize() const;
  // The scale the cells are printed at (1.0 = 100 %), after fit to pages.
  double printScale() const { return scale_; }
  int pageCount() const { return int(pages_.size()); }
  bool empty() const { return pages_.empty(); }

  // Draws page `index` (from 0) with the paper's top left at the painter's origin,
  // pxPerPoint device pixels to a point of paper; `texts` keeps the shaped texts for the next
  // drawing (a preview turning its pages).
  void drawPage(QPainter& p, int index, double pxPerPoint, const PageContext& context,
                ShapedTextCache* texts = nullptr) const;

  // The cell range of page `index`: first and last row and column.
  struct PageCells {
    int row1, col1, row2, col2;
  };
  PageCells pageCells(int index) const { return pages_.at(index); }

  // Caps the scale of a sheet that fits its pages at `fitScale` (the book's common fit scale)
  // and breaks its pages again; the sheet is not measured again. A sheet with a scale of its
  // own keeps it.
  void capFitScale(double fitScale);

 private:
  void layOutPages(std::optional<double> fitScale);

  const Book& book_;
  int sheet_;
  PageSetup setup_;
  int firstCol_ = 1, lastRow_ = 0, lastCol_ = 0;
  double inkRight_ = 0;  // right end of the printed texts, points from the first column
  double minMargin_ = kPrintableMarginInches;
  double scale_ = 1.0;
  double headingWidth_ = 0, headingHeight_ = 0;  // points at 100 %
  // The printed block as measured: its first row and column, their sizes (points at 100 %)
  // and its size with the headings and the texts that run on.
  int row1_ = 1, col1_ = 1;
  std::vector<double> widths_, heights_;
  double contentW_ = 0, contentH_ = 0;
  std::vector<PageCells> pages_;
};

// The pages of every sheet of a book, each sheet measured once: the sheets that fit their pages
// at the book's common fit scale, as commonFitScale gives it. Measuring a sheet of thousands of
// rows costs far more than drawing the part of a page a window shows, so a view keeps this while
// upToDate() holds.
class BookPages {
 public:
  explicit BookPages(const Book& book, std::optional<bool> centerHorizOverride = {},
                     double minMarginInches = kPrintableMarginInches);

  const Book& book() const { return book_; }
  // The book's contents (and the results of its formulas), its sheets and their page setups are
  // still those laid out.
  bool upToDate() const;

  const PageRenderer& sheet(int sheet) const { return sheets_.at(sheet - 1); }
  // The number of the sheet's first page, counted over the book's sheets (1 for the first),
  // and the book's page count.
  int firstPage(int sheet) const { return firstPages_.at(sheet - 1); }
  int pageCount() const { return pageCount_; }
  std::optional<double> fitScale() const { return fitScale_; }

 private:
  const Book& book_;
  std::uint64_t changes_ = 0;
  std::uint32_t results_ = 0;
  std::vector<PageSetup> setups_;
  std::vector<PageRenderer> sheets_;
  std::vector<int> firstPages_;
  int pageCount_ = 0;
  std::optional<double> fitScale_;
};

}  // namespace tolvane::workbook::view
