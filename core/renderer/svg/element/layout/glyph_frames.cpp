/*
 * Rasterises each frame of a frame set, trimmed to its box, at the given scale, and stops at the
 * first failure.
 */
#include "core/renderer/svg/element/layout/glyph_frames.h"

#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/svg/id_pattern.h"

namespace quarn::element {

GlyphFrames rasterize_glyph_frames(std::string_view text, const raster::Drawing& drawing, std::string_view prefix,
                                   float scale) {
  // The count comes from the numbered ids in the text. The loop then asks for prefix_0 up to
  // prefix_{count-1}, in order.
  auto count = sprite_frame_count(text, prefix);
  if (!count.ok()) return forward_error(std::move(count));
  std::vector<raster::TrimmedRaster> frames;
  frames.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto frame = raster::rasterize_element_trimmed(drawing, svg::frame_id(prefix, i), scale);
    if (!frame.ok()) return forward_error(std::move(frame));
    frames.push_back(std::move(*frame));
  }
  return frames;
}

}  // namespace quarn::element
