#pragma once
// Every frame of a frame set cut to its own box at the clock's scale: what a glyph set
// is made of before it is uploaded.

#include "base/result.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/rasterize.h"

#include <string_view>
#include <vector>

namespace quarn::element {

using GlyphFrames = Result<std::vector<raster::TrimmedRaster>>;

// Frame i is the group prefix_i of `drawing` (parsed from `text`) drawn at `scale`
// pixels per drawing unit. The error is that of sprite_frame_count or the first of
// rasterize_element_trimmed.
GlyphFrames rasterize_glyph_frames(std::string_view text, const raster::Drawing& drawing,
                                                                  std::string_view prefix, float scale);

}  // namespace quarn::element
