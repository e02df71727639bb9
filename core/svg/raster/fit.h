#pragma once
// Fitting a drawing into a box of pixels, in 32-bit floats.

#include <cstdint>

#include "core/svg/raster/geometry.h"

namespace quarn::raster {

// The scale (pixels per drawing unit) that fits the drawing into the box: the smaller
// of width / drawing width and height / drawing height, or the first when the smaller
// is not a number.
float fit_scale(DrawingSize drawing, std::uint32_t width, std::uint32_t height);

// The drawing's size times `scale`, each side truncated toward zero to a whole number
// (a negative value or NaN gives 0, a value too large the largest number).
PixelSize scaled_size(DrawingSize drawing, float scale);

// scaled_size at fit_scale: one side matches the box (up to float rounding), the other
// is at most the box's.
PixelSize fitted_size(DrawingSize drawing, std::uint32_t width, std::uint32_t height);

}  // namespace quarn::raster
