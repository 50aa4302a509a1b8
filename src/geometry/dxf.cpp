/*
 * Parses DXF text as group-code and value line pairs and keeps each LINE entity as a segment,
 * holding both the number and the written text of every coordinate. SortLines joins segment ends
 * whose coordinate bits are equal, using PointTable to number the distinct points, and walks the
 * segments into closed outlines. ImportDxfGeometryText runs the reading, the checks and the
 * chaining in that order, and turns the outlines into grid rows. On the first failure it shows a
 * message and returns an import with read false. ImportDxfGeometry loads a file's bytes and hands
 * them to it.
 */
#include "geometry/dxf.h"

#include "data/number_to_text.h"
#include "data/text_utils.h"
#include "data/validation.h"
#include "geometry/geometry_text.h"
#include "ui/messages.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

namespace tolvane::geometry {

namespace {

// Splits the text into lines at CR LF, LF or CR.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
      text_.remove_prefix(3);  // byte-order mark of a UTF-8 file
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  // The number of the line next() returned last, from 1.
  std::size_t lineNumber() const { return line_; }
  // True when only line breaks and blanks are left.
  bool onlyBlankLeft() const {
    // Lets trailing line breaks end the reading, so they are not taken for a code line without its
    // value.
    return text_.find_first_not_of(" \t\r\n", pos_) == std::string_view::npos;
  }
  // Returns the line without its break, as a view into the text. A CR followed by further CRs and
  // then an LF counts as one break, so "a\r\r\nb" gives "a" and "b". A CR not followed by an LF
  // ends the line by itself.
  std::string_view next() {
    ++line_;
    const std::size_t start = pos_;
    std::size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      pos_ = text_.size();
      return text_.substr(start);
    }
    pos_ = end + 1;
    if (text_[end] == '\r') {
      // CR LF, and CR CR LF as a CR LF file converted once more leaves it.
      std::size_t k = pos_;
      while (k < text_.size() && text_[k] == '\r') ++k;
      if (k < text_.size() && text_[k] == '\n') pos_ = k + 1;
    }
    return text_.substr(start, end - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 0;
};

// The whole trimmed line must be an integer that fits in int; "10 " passes, but "10a" and an empty
// line do not.
bool parseCode(std::string_view line, int& code) {
  line = data::TrimBlanks(line);
  if (line.empty()) return false;
  auto res = std::from_chars(line.data(), line.data() + line.size(), code);
  return res.ec == std::errc() && res.ptr == line.data() + line.size();
}

// The four slots are start X, start Y, end X and end Y, indexed by coordinateSlot. text keeps the
// value as written, for the grid.
struct LineEntity {
  double value[4] = {0, 0, 0, 0};
  std::string text[4];
  bool seen[4] = {false, false, false, false};
  bool repeated = false;
};

int coordinateSlot(int code) {
  switch (code) {
    case 10:
      return 0;  // start X
    case 20:
      return 1;  // start Y
    case 11:
      return 2;  // end X
    case 21:
      return 3;  // end Y
    default:
      return -1;
  }
}

std::uint64_t bitsOf(double v) {
  if (v == 0.0) v = 0.0;  // -0 and +0 are the same coordinate
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Point numbers by exact coordinate bits: an open-addressing table, flat in memory so that
// chaining a large drawing stays close to linear in its segments.
class PointTable {
 public:
  // The capacity is a power of two, at least 16 and at least twice expected, so that masking gives
  // the slot index: 100 expected points give 256 slots.
  explicit PointTable(std::size_t expected) {
    std::size_t cap = 16;
    while (cap < expected * 2) cap <<= 1;
    slots_.assign(cap, Slot{0, 0, kEmpty});
    mask_ = cap - 1;
  }
  // The number of the point, and whether it was new.
  std::pair<std::uint32_t, bool> insert(std::uint64_t x, std::uint64_t y, std::uint32_t next) {
    // The table doubles before an insert would fill more than half of it, so a probe always
    // reaches a free slot.
    if ((used_ + 1) * 2 > slots_.size()) grow();
    auto found = place(x, y, next);
    used_ += found.second ? 1 : 0;
    return found;
  }

 private:
  void grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{0, 0, kEmpty});
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& s : old)
      if (s.id != kEmpty) place(s.x, s.y, s.id);
  }
  // Linear probing from the hashed slot. An equal key returns the number already stored, with
  // false; the first free slot stores next, with true.
  std::pair<std::uint32_t, bool> place(std::uint64_t x, std::uint64_t y, std::uint32_t next) {
    std::size_t i = hash(x, y) & mask_;
    while (true) {
      Slot& s = slots_[i];
      if (s.id == kEmpty) {
        s = Slot{x, y, next};
        return {next, true};
      }
      if (s.x == x && s.y == y) return {s.id, false};
      i = (i + 1) & mask_;
    }
  }

  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  struct Slot {
    std::uint64_t x, y;
    std::uint32_t id;
  };
  // Mixes both coordinates into one value; mask_ keeps only its low bits.
  static std::size_t hash(std::uint64_t x, std::uint64_t y) {
    std::uint64_t h =
        x * 0x9E3779B97F4A7C15ull ^ (y + 0x7F4A7C159E3779B9ull) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};

void fileError(ui::MessageService& messages, const std::string& text, const std::string& title) {
  messages.show(text, title, ui::Icon::Critical, ui::Buttons::Ok);
}

const char* const kIncomplete = " Incomplete geometry. Check DXF file";

}  // namespace

DxfContents ReadDxfText(std::string_view text) {
  DxfContents out;
  LineReader reader(text);
  bool inLine = false;
  LineEntity entity;
  // Runs at every code 0 and at the end of the text. A LINE that lacks a slot or repeats one is
  // counted instead of stopping the read, so the importer can report it.
  auto finishEntity = [&]() {
    if (!inLine) return;
    inLine = false;
    if (entity.repeated ||
        !(entity.seen[0] && entity.seen[1] && entity.seen[2] && entity.seen[3])) {
      ++out.incompleteLines;
      return;
    }
    out.segments.push_back({{entity.value[0], entity.value[1], entity.text[0], entity.text[1]},
                            {entity.value[2], entity.value[3], entity.text[2], entity.text[3]}});
  };
  // Returns a copy of out while readable is still false, with the position of the fault.
  auto bad = [&](std::string_view line, const char* reason) {
    out.badLine = reader.lineNumber();
    out.badText = data::ShownEntry(line);
    out.badReason = reason;
    return out;
  };
  while (!reader.atEnd() && !reader.onlyBlankLeft()) {
    int code = 0;
    const std::string_view codeLine = reader.next();
    if (!parseCode(codeLine, code)) return bad(codeLine, "is not a group code");
    if (reader.atEnd()) return bad(codeLine, "is a group code without its value");
    const std::string_view value = reader.next();
    // Code 0 closes any open LINE before the next entity begins. Nothing after EOF is read.
    if (code == 0) {
      finishEntity();
      const std::string_view type = data::TrimBlanks(value);
      if (type == "EOF") break;
      if (type == "LINE") {
        inLine = true;
        entity = LineEntity{};
      }
      continue;
    }
    // Values outside LINE entities are never parsed, so headers and other entities may hold any
    // text.
    if (!inLine) continue;
    const int slot = coordinateSlot(code);
    if (slot < 0) continue;  // Z (30, 31), layer, colour and the rest
    const std::optional<double> v = data::ParseNumber(value);
    if (!v) return bad(value, "is not a number");
    // The post-increment records the place of only the first out-of-range coordinate while still
    // counting the rest; the reading goes on.
    if (!data::NumberMeetsRules(data::kCoordinateRule, *v) && out.coordinatesOutOfRange++ == 0) {
      out.outOfRangeLine = reader.lineNumber();
      out.outOfRangeText = data::ShownEntry(value);
    }
    if (entity.seen[slot]) entity.repeated = true;
    entity.seen[slot] = true;
    entity.value[slot] = *v;
    entity.text[slot] = std::string(data::TrimBlanks(value));
    // A leading '+' is dropped, so "+5" goes to the grid as "5".
    if (!entity.text[slot].empty() && entity.text[slot].front() == '+')
      entity.text[slot].erase(0, 1);
  }
  finishEntity();
  out.readable = true;
  return out;
}

ChainResult SortLines(const std::vector<DxfSegment>& segments) {
  ChainResult result;
  // Number the distinct points by exact value, first occurrence first.
  PointTable ids(segments.size() + 1);  // closed outlines have as many points as segments
  std::vector<const DxfVertex*> vertex;
  vertex.reserve(segments.size() + 1);
  // Points are numbered densely from 0 in first-occurrence order. vertex keeps a pointer to the
  // first vertex seen with those bits, whose text the outline then shows.
  auto idOf = [&](const DxfVertex& v) {
    auto [id, added] =
        ids.insert(bitsOf(v.x), bitsOf(v.y), static_cast<std::uint32_t>(vertex.size()));
    if (added) vertex.push_back(&v);
    return id;
  };
  struct Seg {
    std::uint32_t a, b;
  };
  std::vector<Seg> segs;
  segs.reserve(segments.size());
  for (const DxfSegment& s : segments) {
    const std::uint32_t a = idOf(s.start);
    const std::uint32_t b = idOf(s.end);
    // A segment whose two ends are the same point is dropped here.
    if (a != b) segs.push_back({a, b});
  }

  // Segments at each point, in file order.
  const std::size_t np = vertex.size();
  // Each point's degree is counted at offset[id + 1]. The parity test reads that raw count before
  // the running sum is added into it. Any odd degree ends the chaining as Open.
  std::vector<std::uint32_t> offset(np + 1, 0);
  for (const Seg& s : segs) {
    ++offset[s.a + 1];
    ++offset[s.b + 1];
  }
  for (std::size_t i = 0; i < np; ++i) {
    if ((offset[i + 1] & 1u) != 0) {
      result.status = ChainStatus::Open;  // an odd number of ends meet here
      return result;
    }
    offset[i + 1] += offset[i];
  }
  std::vector<std::uint32_t> incident(offset[np]);
  {
    // Segments are filled in ascending index order, so each point's list keeps file order.
    std::vector<std::uint32_t> fill(offset.begin(), offset.end() - 1);
    for (std::uint32_t k = 0; k < segs.size(); ++k) {
      incident[fill[segs[k].a]++] = k;
      incident[fill[segs[k].b]++] = k;
    }
  }
  // Each point's cursor only moves forward past used segments, so the scans over all walks stay
  // linear in the segments.
  std::vector<std::uint32_t> cursor(offset.begin(), offset.end() - 1);
  std::vector<char> used(segs.size(), 0);

  // Walk each outline from the start of its first unused segment, taking at every point the
  // first unused segment there in file order. With an even number of ends at every point a walk
  // can only stop where it began.
  for (std::uint32_t first = 0; first < segs.size(); ++first) {
    if (used[first]) continue;
    used[first] = 1;
    const std::uint32_t start = segs[first].a;
    std::uint32_t cur = segs[first].b;
    // Example: segments (A,B), (C,B), (C,A) start with A and B; at B the first unused segment
    // leads to C, and at C to A, giving A, B, C, A.
    std::vector<DxfVertex> outline{*vertex[start], *vertex[cur]};
    while (cur != start) {
      std::uint32_t& c = cursor[cur];
      while (c < offset[cur + 1] && used[incident[c]]) ++c;
      // Clearing the outlines means a caller never gets a partial result with Open.
      if (c == offset[cur + 1]) {
        result.status = ChainStatus::Open;
        result.outlines.clear();
        return result;
      }
      const Seg& s = segs[incident[c]];
      used[incident[c]] = 1;
      cur = s.a == cur ? s.b : s.a;
      outline.push_back(*vertex[cur]);
    }
    result.outlines.push_back(std::move(outline));
  }
  result.status = ChainStatus::Closed;
  return result;
}

// Lines are ended by CR alone, and an empty row gives TAB CR.
std::string DxfImport::gridText() const {
  std::string text;
  for (const auto& [x, y] : rows) {
    text += x;
    text += '\t';
    text += y;
    text += '\r';
  }
  return text;
}

DxfImport ImportDxfGeometryText(std::string_view text, const std::string& path,
                                ui::MessageService& messages, std::size_t gridRows) {
  DxfImport import;
  const DxfContents contents = ReadDxfText(text);
  // A file that cannot be read, or that holds no more than one LINE, gives no outline.
  if (!contents.readable || contents.segments.size() + contents.incompleteLines < 2) {
    std::string text = "Unable to Read DXF File : " + path;
    if (!contents.readable && contents.badLine > 0)  // the line and what it holds
      text += "\r\nLine " + std::to_string(contents.badLine) + ": \"" + contents.badText + "\" " +
              contents.badReason + ".";
    fileError(messages, text, "Error");
    return import;
  }
  if (contents.incompleteLines > 0) {
    fileError(messages, kIncomplete, "File Error");
    return import;
  }
  if (contents.coordinatesOutOfRange > 0) {
    fileError(messages,
              "Line " + std::to_string(contents.outOfRangeLine) + " of the DXF file holds the " +
                  "coordinate " + contents.outOfRangeText + ", out of range.\r\n" +
                  data::RulesText(data::kCoordinateRule) + " (ft).\r\nNo outline was read.",
              "File Error");
    return import;
  }
  const ChainResult chain = SortLines(contents.segments);
  if (chain.status != ChainStatus::Closed || chain.outlines.empty()) {
    fileError(messages, kIncomplete, "File Error");
    return import;
  }
  // Example: two closed outlines of 4 segments each have 5 points each, giving 5 + 5 + 1 = 11
  // rows.
  std::size_t rows = chain.outlines.size() - 1;  // empty rows between outlines
  for (const auto& o : chain.outlines) rows += o.size();
  if (rows > gridRows) {
    fileError(messages,
              "The DXF file holds more points than the coordinate grid takes."
              "\r\n"
              "At most " +
                  std::to_string(gridRows) + " rows can be read.",
              "File Error");
    return import;
  }
  import.rows.reserve(rows);
  for (std::size_t i = 0; i < chain.outlines.size(); ++i) {
    // Only rows get the separator; points run loop after loop with nothing between them.
    if (i > 0) import.rows.emplace_back();
    for (const DxfVertex& v : chain.outlines[i]) {
      import.rows.emplace_back(v.xText, v.yText);
      import.points.push_back({v.x, v.y});
    }
  }
  import.read = true;
  return import;
}

DxfImport ImportDxfGeometry(const std::string& path, ui::MessageService& messages,
                            std::size_t gridRows) {
  std::string text;
  bool ok = !path.empty();
  if (ok) {
    // Binary mode hands every CR byte to LineReader unchanged. An empty path skips opening and
    // gives the same message as a file that fails to open or read.
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (ok) {
      std::ostringstream buf;
      buf << in.rdbuf();
      ok = !in.bad();
      text = std::move(buf).str();
    }
  }
  if (!ok) {
    fileError(messages, "Unable to Read DXF File : " + path, "Error");
    return {};
  }
  return ImportDxfGeometryText(text, path, messages, gridRows);
}

}  // namespace tolvane::geometry
