#pragma once

#include "geometry/kernel.h"

#include <string>
#include <string_view>
#include <vector>

// Reading structure outlines from drawing exchange (DXF) files: the LINE entities of the file,
// chained into closed outlines.
namespace tolvane::ui {
class MessageService;
}

namespace tolvane::geometry {

// One end of a segment: its value and the text the file wrote for it.
struct DxfVertex {
  double x = 0.0;
  double y = 0.0;
  std::string xText;
  std::string yText;
};

struct DxfSegment {
  DxfVertex start;
  DxfVertex end;
};

// The file read as pairs of group-code and value lines. Only LINE entities count; each ends at
// the next code 0. `readable` is false when the file breaks the pairing (a code line that is
// not a whole number, a code without its value) or a LINE coordinate is not a number.
// `incompleteLines` counts LINE entities that lack a start or end coordinate or repeat one.
struct DxfContents {
  bool readable = false;
  std::vector<DxfSegment> segments;
  std::size_t incompleteLines = 0;
  // Where an unreadable file stops making sense: the line (counted from 1), what it holds and
  // what is wrong with it ("is not a number"); line 0 when the file ends too early.
  std::size_t badLine = 0;
  std::string badText;
  std::string badReason;
  // Coordinates beyond the sizes an outline takes, and the first of them with its line.
  std::size_t coordinatesOutOfRange = 0;
  std::size_t outOfRangeLine = 0;
  std::string outOfRangeText;
};
DxfContents ReadDxfText(std::string_view text);

// How the chaining went.
enum class ChainStatus : int {
  Incomplete = 0,  // some LINE entity lacks a coordinate
  Open = 1,        // some segment belongs to no closed outline
  Closed = 2,      // every outline closes
};

// The segments chained into closed outlines. Segment ends join when their coordinates are equal
// numbers (10.0 joins 10). Each outline starts at the start of its first segment in file order
// and comes back to it: a closed outline of k segments gives k + 1 points. Segments of zero
// length are dropped. Outlines come in the order of their first segments in the file.
struct ChainResult {
  ChainStatus status = ChainStatus::Incomplete;
  std::vector<std::vector<DxfVertex>> outlines;
};
ChainResult SortLines(const std::vector<DxfSegment>& segments);

// Rows of the coordinate grid on the geometry dialog's outline sheet.
constexpr std::size_t kOutlineGridRows = 1200;

// Outcome of an import. On success `read` is true, `rows` holds the grid rows (X and Y texts;
// an empty row between two outlines) and `points` the same points as numbers, loops one after
// another, each closed by repeating its first point. On failure a message was shown.
struct DxfImport {
  bool read = false;
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<Point> points;
  std::string gridText() const;  // X TAB Y CR per row, TAB CR for an empty row
};

// The import without its file dialog: from a file, or from the file's text (`path` then only
// names it in messages). `gridRows` bounds the rows the grid takes. A file that cannot be read
// or holds no usable outline is said on `messages`.
DxfImport ImportDxfGeometry(const std::string& path, ui::MessageService& messages,
                            std::size_t gridRows = kOutlineGridRows);
DxfImport ImportDxfGeometryText(std::string_view text, const std::string& path,
                                ui::MessageService& messages,
                                std::size_t gridRows = kOutlineGridRows);

}  // namespace tolvane::geometry
