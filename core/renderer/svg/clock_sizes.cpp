/*
 * Derives the box, preview and clock pixel sizes from the window size and scale. Every caller gets
 * the same numbers because each goes through the same rounding.
 */
#include "core/renderer/svg/clock_sizes.h"

#include "base/numeric.h"

#include <algorithm>

namespace quarn {
namespace {

std::uint32_t scaled_side(std::uint32_t side, float scale) {
  // For a window 1920 wide at scale 0.5 this gives 960. A product that rounds to 0 becomes 1, so
  // no side is ever empty.
  return std::max(1U, rounded_cast<std::uint32_t>(static_cast<float>(side) * scale));
}

}  // namespace

raster::PixelSize box_size(std::uint32_t window_width, std::uint32_t window_height, float scale) {
  return {scaled_side(window_width, scale), scaled_side(window_height, scale)};
}

raster::PixelSize preview_size(raster::PixelSize box) {
  return {std::max(1U, box.width / 3), std::max(1U, box.height / 3)};
}

Result<ClockSizes> clock_sizes(const LayerTexts& layer_texts, std::uint32_t window_width,
                               std::uint32_t window_height, float scale) {
  const raster::PixelSize box = box_size(window_width, window_height, scale);
  Result<raster::PixelSize> clock = fitted_clock_size(layer_texts, box.width, box.height);
  if (!clock.ok()) return forward_error(std::move(clock));
  return ClockSizes{box, *clock};
}

}  // namespace quarn
