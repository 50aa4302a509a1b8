#pragma once

#include <optional>
#include <string>

namespace tolvane::app {

// Screen arithmetic of the report view and the print preview. Lengths are twips (1440 per
// logical inch) in 32-bit integers; the window converts them to pixels at its own resolution.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kLetterWidthTwips = 12240;   // 8.5 in
inline constexpr int kLetterHeightTwips = 15840;  // 11 in

// The leading number of a text as a user's typed value reads: blanks skipped, an optional sign,
// digits and one decimal point; 0 when the text does not begin with a number.
double leadingNumber(const std::string& text);

// Whole-number twips <-> pixels at `dpi` logical dots per inch.
int twipsToPixels(int twips, int dpi);
int pixelsToTwips(int pixels, int dpi);

// The preview zoom (1.0 = 100 %) for the text of the preview zoom box, given the size of the
// page area before the layout.
float previewZoom(const std::string& zoomText, int areaWidth, int areaHeight);

// The percent at which a page is drawn for a zoom: zoom x 100 in single precision, read back
// from seven significant digits and truncated (0.57 gives 57, not 56).
int drawPercent(float zoom);

struct ScrollRange {
  bool parked = false;  // page fits: the bar is parked at 1000..1000 and moves nothing
  int min = 1000;
  int max = 1000;
  int largeChange = 1;
  int smallChange = 1;
};

struct PageLayout {
  int pageWidth = 0;  // the page picture
  int pageHeight = 0;
  int left = 0;  // its place inside the area
  int top = 0;
  ScrollRange horizontal;
  ScrollRange vertical;
};

// Lays a Letter page out in an area of areaWidth x areaHeight at `zoom`. scrollBarWidth is the
// width of the vertical bar and scrollBarHeight the height of the horizontal one (they enter
// the scroll ranges). No layout (nullopt) for a zoom of zero or below.
std::optional<PageLayout> layoutPreviewPage(float zoom, int areaWidth, int areaHeight,
                                            int scrollBarWidth, int scrollBarHeight);

// The scroll value that brings fraction f (0..1) of the page into view.
int scrollToFraction(const ScrollRange& range, double f);

// Cursor images of the page picture: 1 "click to zoom in", 2 "click to zoom out" by feel.
struct ZoomStep {
  std::string text;
  int cursor = 1;
  bool scrollToClick = false;
};

// A left click on the page.
ZoomStep clickZoom(const std::string& zoomText);
// The preview toolbar's Zoom button.
ZoomStep zoomButton(const std::string& zoomText);
// The cursor after a zoom is picked from the list.
int cursorForPickedZoom(const std::string& zoomText);
// A zoom typed into the box and confirmed with Enter: limited to 10..200, shortest form + "%".
std::string typedZoom(const std::string& zoomText);

// The list of the preview zoom box and its first text: the page as wide as the area (later
// openings keep the zoom last used).
inline constexpr const char* kPreviewZoomItems[] = {
    "200%", "150%", "100%", "75%", "50%", "25%", "10%", "Page Width", "Whole Page"};
inline constexpr const char* kPreviewZoomStart = "Page Width";

}  // namespace tolvane::app
