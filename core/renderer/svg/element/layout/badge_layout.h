#pragma once
// Where the badge lies: under the clock, in the middle of the margin below the box the
// clock may take, its height a small part of the window's shorter side.

#include "core/renderer/svg/element/layout/window_rect.h"
#include "core/svg/raster/geometry.h"

#include <cstdint>

namespace quarn::element {

// The badge's rectangle in a window of window_width x window_height whose clock box is
// box_height high, for a picture of `picture` pixels.
WindowRect badge_rect(std::uint32_t window_width, std::uint32_t window_height, std::uint32_t box_height,
                      raster::PixelSize picture);

}  // namespace quarn::element
