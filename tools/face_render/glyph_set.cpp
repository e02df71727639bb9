/*
 * Rasterizes a frame set, measures every frame, and derives the set's centre line from those
 * measures; the frames are returned with that placement, the scale and the offset.
 */
#include "tools/face_render/glyph_set.h"

#include "core/renderer/svg/element/layout/glyph_frames.h"

#include <algorithm>

namespace quarn::face_render {

Result<GlyphSet> rasterize_glyph_set(std::string_view text, const raster::Drawing& drawing, std::string_view prefix,
                                     float scale, raster::DrawingPoint offset) {
  auto frames = element::rasterize_glyph_frames(text, drawing, prefix, scale);
  if (!frames.ok()) return fail_with(frames.error());
  std::vector<element::GlyphMeasure> measures;
  // The frames are read here, before the return below moves them into the result.
  std::ranges::transform(*frames, std::back_inserter(measures), element::glyph_measure);
  return GlyphSet{std::move(*frames), {element::glyph_centre_line(measures), scale, offset}};
}

}  // namespace quarn::face_render
