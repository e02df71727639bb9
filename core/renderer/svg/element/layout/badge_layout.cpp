/*
 * Places the badge. Its height comes from the window's shorter side and its width keeps the
 * picture's aspect. It is centred across the window and centred vertically in the margin under the
 * clock box.
 */
#include "core/renderer/svg/element/layout/badge_layout.h"

#include "base/numeric.h"

#include <algorithm>

namespace quarn::element {

WindowRect badge_rect(std::uint32_t window_width, std::uint32_t window_height, std::uint32_t box_height,
                      raster::PixelSize picture) {
  const auto ww = static_cast<float>(window_width);
  const auto wh = static_cast<float>(window_height);
  // For a 1920x1080 window, 1080 * 0.019 = 20.52 rounds to 21, and the height is never below 1.
  const std::uint32_t h = std::max<std::uint32_t>(1, rounded_cast<std::uint32_t>(std::min(ww, wh) * 0.019f));
  const float scaled_width =
      static_cast<float>(picture.width) * static_cast<float>(h) / static_cast<float>(picture.height);
  const std::uint32_t w = std::max<std::uint32_t>(1, rounded_cast<std::uint32_t>(scaled_width));
  // The box is centred, so the margin below the clock is half of what the box leaves.
  const float margin = window_height > box_height ? wh - static_cast<float>(box_height) : 0.0f;
  const std::int32_t x = rounded_cast<std::int32_t>((ww - static_cast<float>(w)) * 0.5f);
  // The bottom margin's middle lies margin/4 above the window's bottom, and taking off h/2 puts
  // the badge's centre there.
  const std::int32_t y = rounded_cast<std::int32_t>(wh - margin / 4 - static_cast<float>(h) / 2);
  return {x, y, w, h};
}

}  // namespace quarn::element
