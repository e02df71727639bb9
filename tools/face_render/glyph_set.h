#pragma once
// Every frame of a frame set cut to its own box at the clock's scale, measured and
// placed as the glyph renderer does, for drawing into a picture.

#include "base/result.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/rasterize.h"

#include <string_view>
#include <vector>

namespace quarn::face_render {

struct GlyphSet {
  std::vector<raster::TrimmedRaster> frames;  // frame i is the group prefix_i
  element::GlyphSetPlace place;               // how the set lies in the window
};

// The frames of `prefix` in `drawing` (parsed from `text`) at `scale` pixels per drawing
// unit, the drawing's origin at `offset` in the window; or the first error.
Result<GlyphSet> rasterize_glyph_set(std::string_view text, const raster::Drawing& drawing, std::string_view prefix,
                                     float scale, raster::DrawingPoint offset);

}  // namespace quarn::face_render
