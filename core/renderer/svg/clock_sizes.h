#pragma once
// The sizes the clock is drawn at, the same wherever they are needed: the box (the
// part of the window the clock may take at its size scale), the preview (a third of
// the box each way, drawn first because it is quick) and the clock (the drawing
// fitted into the box).

#include "base/result.h"
#include "core/renderer/svg/layers.h"
#include "core/svg/raster/geometry.h"

#include <cstdint>

namespace quarn {

// Each window side times `scale` in 32-bit floats, rounded half away from zero,
// saturated to the unsigned range (a NaN or negative product gives 0) and at least 1.
raster::PixelSize box_size(std::uint32_t window_width, std::uint32_t window_height, float scale);

// A third of each side of the box (whole-number division), at least 1.
raster::PixelSize preview_size(raster::PixelSize box);

struct ClockSizes {
  raster::PixelSize box;
  raster::PixelSize clock;  // the bottom layer fitted into the box, truncated
};

// The box for the window and scale and the clock in it; fails as fitted_clock_size
// when the bottom layer cannot be parsed.
Result<ClockSizes> clock_sizes(const LayerTexts& layer_texts, std::uint32_t window_width,
                               std::uint32_t window_height, float scale);

}  // namespace quarn
