#include "wind/wind_formulas.h"

#include <cmath>
#include <cstdint>

#include "data/number_to_text.h"
#include "data/text_utils.h"

namespace tolvane::wind {

float RoundHalfUp(float v, int d) {
  const float scale = static_cast<float>(std::pow(10.0, d));
  const float s = v * scale;
  const float i = std::floor(s);
  const auto u = static_cast<std::int32_t>(i) + 1;
  const float r = (s - i >= static_cast<float>(u) - s) ? static_cast<float>(u) : i;
  return r / scale;
}

float GetAirDensity(float z) {
  // Density of the standard atmosphere falling off exponentially with the elevation; at sea
  // level 1/13.07629 lb/cu ft.
  const float density =
      static_cast<float>(std::exp(-static_cast<double>(z) / 33396.1454325) / 13.07629);
  return RoundHalfUp(density, 4);
}

float GetVelocityPressureConstant(float z) {
  // 1/2 rho V^2 with rho in slugs (density / g) and V converted from mph to ft/s.
  const double mphToFps = 5280.0 / 3600.0;
  const float c = static_cast<float>(mphToFps * mphToFps *
                                     (0.5 * (static_cast<double>(GetAirDensity(z)) / 32.2)));
  return RoundHalfUp(c, 5);
}

float DimensionA(double width, double depth, float height) {
  const double least = width > depth ? depth : width;
  float a = static_cast<float>(0.1 * least);
  const float fromHeight = static_cast<float>(0.4 * height);
  if (fromHeight < a) a = fromHeight;
  if (a < 0.04 * least) a = static_cast<float>(0.04 * least);
  if (a < 3.0f) a = 3.0f;
  return static_cast<float>(data::LeadingNumber(data::FormatNumber(a, "0.00")));
}

}  // namespace tolvane::wind
