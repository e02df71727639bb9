#pragma once
// Turning SVG into pixels: a whole drawing fitted into a box, or one group of a
// drawing, either in its place in the whole drawing or cut to its own box.
//
// Every function makes what it gives; several threads may call them at once, each on
// a Drawing of its own.

#include <cstdint>
#include <string_view>

#include "base/result.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/geometry.h"
#include "core/svg/raster/pixmap.h"

namespace quarn::raster {

// The whole drawing scaled to fit the box of width by height pixels, its top-left corner
// at pixel (0, 0); the pixmap has the scaled drawing's size (fitted_size), not the
// box's. Errors: "Failed to parse SVG: {}" with the parser's message, "Failed to create
// pixmap" when a side truncates to 0 or the picture is too large.
Result<Pixmap> rasterize_fit(std::string_view text, std::uint32_t width, std::uint32_t height);

// A pixmap of the whole drawing fitted into width by height pixels, as rasterize_fit,
// holding only the group `id`, drawn where it stands in the drawing with its own and
// its ancestors' transforms. Errors: "Element '{}' not found in SVG", "Element '{}' must
// be a group <g>", "Failed to create pixmap", "Element '{}' has no visible area".
Result<Pixmap> rasterize_element_in_place(const Drawing& drawing, std::string_view id, std::uint32_t width,
                                          std::uint32_t height);

struct TrimmedRaster {
  // The group drawn into its whole bounding box at the scale asked for.
  Pixmap pixmap;
  // The top-left corner of that box in drawing units: pixel (0, 0) lies here.
  DrawingPoint origin;
  // The smallest pixel-aligned rectangle holding every pixel whose alpha is above 15,
  // in drawing units.
  DrawingRect visible_rect;
};

// The group `id` drawn at `scale` pixels per drawing unit into its own bounding box,
// with the rectangle of its visible pixels. Errors: "Element '{}' not found in SVG",
// "Element '{}' must be a group <g>", "Element '{}' has no visible area" (also for a box
// that gives no pixmap).
Result<TrimmedRaster> rasterize_element_trimmed(const Drawing& drawing, std::string_view id, float scale);

// All three also give "Failed to render SVG: {}" with librsvg's message when it stops
// with an error while drawing or measuring.

}  // namespace quarn::raster
