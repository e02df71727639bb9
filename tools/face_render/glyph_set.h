#pragma once
// Every frame of a frame set cut to its own box at the clock's scale, as the glyph
// renderer measures them, and where one of them lands in the window.

#include "base/result.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/rasterize.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarn::face_render {

struct GlyphSet {
  std::vector<raster::TrimmedRaster> frames;  // frame i is the group prefix_i
  // The common vertical centre of the set in drawing units: halfway between the
  // highest top and the lowest bottom of the frames' visible parts.
  float centre_line = 0;
};

// The number of frames prefix_0, prefix_1, ... the drawing holds without a gap.
std::uint32_t frame_count(const raster::Drawing& drawing, std::string_view prefix);

// The frames at `scale` pixels per drawing unit, or the first rasteriser error.
Result<GlyphSet> rasterize_glyph_set(const raster::Drawing& drawing, std::string_view prefix, float scale);

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The window pixel of the frame's top-left corner when the middle of its visible part
// sits on the marker's x and the set's centre line on the marker's y. `position` is
// the marker in drawing units, `offset` the drawing's origin in the window.
PixelPoint glyph_corner(const GlyphSet& set, const raster::TrimmedRaster& frame, raster::DrawingPoint position,
                        float scale, raster::DrawingPoint offset);

}  // namespace quarn::face_render
