/*
 * Computes the uniform scale that fits a drawing into a pixel box, and the truncated pixel size at
 * that scale.
 */
#include "core/svg/raster/fit.h"

#include <cmath>

#include "base/numeric.h"

namespace quarn::raster {

float fit_scale(DrawingSize drawing, std::uint32_t width, std::uint32_t height) {
  const float sx = static_cast<float>(width) / drawing.width;
  const float sy = static_cast<float>(height) / drawing.height;
  // fmin returns the other argument when only one is NaN, so NaN reaches the check only when both
  // ratios are NaN, for example 0 / 0 on both sides; sx is then returned.
  const float smaller = std::fmin(sx, sy);
  return std::isnan(smaller) ? sx : smaller;
}

PixelSize scaled_size(DrawingSize drawing, float scale) {
  return {saturating_cast<std::uint32_t>(drawing.width * scale),
          saturating_cast<std::uint32_t>(drawing.height * scale)};
}

PixelSize fitted_size(DrawingSize drawing, std::uint32_t width, std::uint32_t height) {
  return scaled_size(drawing, fit_scale(drawing, width, height));
}

}  // namespace quarn::raster
