#include "geometry/height_intervals.h"

#include "data/text_utils.h"
#include "geometry/geometry_text.h"

#include <cmath>

namespace tolvane::geometry {

namespace {

constexpr double kBandGap = 0.01;  // each band starts 0.01 ft above the top of the band below
constexpr float kMinHeight = 1.0f;
constexpr float kMaxHeight = 2000.0f;

float clampHeight(double height) {
  if (!(height >= kMinHeight))  // also catches NaN
    return kMinHeight;
  if (height > kMaxHeight) return kMaxHeight;
  return static_cast<float>(height);
}

// Tops of the bands, base band first, as 32-bit values.
std::vector<float> bandTops(float h, int scheme, const std::vector<std::string_view>& words) {
  std::vector<float> tops;
  if (scheme == UserDefined) {
    float sum = 0.0f;  // running sum kept in single precision, as the stored heights are
    tops.reserve(words.size());
    for (std::string_view w : words) {
      sum += ToSingle(data::LeadingNumber(w));
      tops.push_back(sum);
    }
    return tops;
  }
  if (scheme == StandardLevels) {
    // Walk the levels up to the first one at or above H; H closes the last band. Above the
    // last level the walk stops there (H is never above it after the clamp).
    const auto& levels = StandardHeightLevels();
    for (std::size_t k = 0; k < levels.size(); ++k) {
      if (levels[k] >= h || k + 1 == levels.size()) {
        tops.push_back(h);
        break;
      }
      tops.push_back(levels[k]);
    }
    return tops;
  }
  static constexpr double steps[] = {1.0, 5.0, 10.0, 20.0};
  double s = steps[scheme - 1];
  const double hd = h;
  if (s > hd) s = hd;
  const double n = std::floor(hd / s);
  const double r = hd - n * s;
  // A remainder of more than half a step forms its own, shorter top band; otherwise it joins
  // the top band (ties join).
  const long count = static_cast<long>(r > s / 2.0 ? n + 1 : n);
  tops.reserve(static_cast<std::size_t>(count));
  for (long k = 1; k < count; ++k) tops.push_back(static_cast<float>(s * static_cast<double>(k)));
  tops.push_back(h);
  return tops;
}

std::vector<float> divide(double height, int scheme, std::string_view userIntervals) {
  const float h = clampHeight(height);
  if (scheme < StandardLevels || scheme > UserDefined) scheme = StandardLevels;
  std::vector<std::string_view> words;
  if (scheme == UserDefined) {
    words = SplitListWords(userIntervals);
    if (words.empty()) scheme = StandardLevels;
  }
  return bandTops(h, scheme, words);
}

}  // namespace

const std::vector<float>& StandardHeightLevels() {
  static const std::vector<float> levels = {
      15,   20,   25,   30,   40,   50,   60,   70,   80,   90,   100,  120,  140,
      160,  180,  200,  250,  300,  350,  400,  450,  500,  550,  600,  650,  700,
      750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350,
      1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000};
  return levels;
}

std::vector<HeightInterval> BuildHeightIntervals(double height, int scheme,
                                                 std::string_view userIntervals) {
  const std::vector<float> tops = divide(height, scheme, userIntervals);
  std::vector<HeightInterval> bands;
  bands.reserve(tops.size());
  double low = 0.0;
  for (float top : tops) {
    bands.push_back({low, top});
    low = static_cast<double>(top) + kBandGap;
  }
  return bands;
}

std::string GetHeightIntervalsText(double height, int scheme, int order,
                                   std::string_view userIntervals) {
  if (order != 0 && order != 1) return {};
  const auto bands = BuildHeightIntervals(height, scheme, userIntervals);
  std::vector<std::string> lines;
  lines.reserve(bands.size());
  for (const auto& b : bands)
    lines.push_back(FormatGeneral(b.low, 15) + '\t' + FormatSingle(b.high) + "\r\n");
  std::string text;
  if (order == 1) {
    for (const auto& l : lines) text += l;
  } else {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) text += *it;
  }
  return text;
}

int CountHeightIntervals(double height, int scheme, std::string_view userIntervals) {
  return static_cast<int>(divide(height, scheme, userIntervals).size());
}

}  // namespace tolvane::geometry
