/*
 * Measures rasterised frames and maps them into window pixels. One scale and offset serve the
 * whole clock, each set has one centre line, and each frame gets its own shift that centres its
 * visible part on the marker.
 */
#include "core/renderer/svg/element/layout/glyph_layout.h"

#include "base/numeric.h"
#include "core/svg/raster/fit.h"

#include <algorithm>
#include <limits>

namespace quarn::element {

GlyphMeasure glyph_measure(const raster::TrimmedRaster& raster) {
  return {raster.visible_rect, raster.origin, {raster.pixmap.width(), raster.pixmap.height()}};
}

float glyph_set_scale(raster::DrawingSize drawing, std::uint32_t box_width, std::uint32_t box_height) {
  return raster::fit_scale(drawing, box_width, box_height);
}

raster::DrawingPoint glyph_set_offset(std::uint32_t window_width, std::uint32_t window_height,
                                      std::uint32_t clock_width, std::uint32_t clock_height) {
  // A 1920x1080 window with a 1600x900 clock gives an offset of (160, 90).
  return {(static_cast<float>(window_width) - static_cast<float>(clock_width)) * 0.5f,
          (static_cast<float>(window_height) - static_cast<float>(clock_height)) * 0.5f};
}

float glyph_centre_line(std::span<const GlyphMeasure> frames) {
  if (frames.empty()) return 0;
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  for (const GlyphMeasure& frame : frames) {
    top = std::min(top, frame.visible_rect.top);
    bottom = std::max(bottom, frame.visible_rect.bottom);
  }
  // Tops 2 and 3 with bottoms 10 and 12 give (2 + 12) / 2 = 7.
  return (top + bottom) * 0.5f;
}

WindowRect glyph_rect(const GlyphMeasure& frame, raster::DrawingPoint position, const GlyphSetPlace& set) {
  const raster::DrawingRect& visible = frame.visible_rect;
  // Visible left 10, right 30, origin.x 8, marker x 100, scale 2 and offset 160 give (-20 + 100 +
  // 8) * 2 + 160 = 336.
  const float x = ((visible.left + visible.right) * -0.5f + position.x + frame.origin.x) * set.scale + set.offset.x;
  const float y = (position.y - set.centre_line + frame.origin.y) * set.scale + set.offset.y;
  return {rounded_cast<std::int32_t>(x), rounded_cast<std::int32_t>(y), frame.size.width, frame.size.height};
}

}  // namespace quarn::element
