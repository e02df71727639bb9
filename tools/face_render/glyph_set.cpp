#include "tools/face_render/glyph_set.h"

#include "base/numeric.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace quarn::face_render {

std::uint32_t frame_count(const raster::Drawing& drawing, std::string_view prefix) {
  std::uint32_t count = 0;
  while (count < std::numeric_limits<std::uint32_t>::max() && drawing.find(fmt::format("{}_{}", prefix, count))) {
    ++count;
  }
  return count;
}

Result<GlyphSet> rasterize_glyph_set(const raster::Drawing& drawing, std::string_view prefix, float scale) {
  GlyphSet set;
  const std::uint32_t count = frame_count(drawing, prefix);
  if (count == 0) return fail("no frames {}_0, {}_1 and on in the drawing", prefix, prefix);
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  for (std::uint32_t i = 0; i < count; ++i) {
    auto frame = raster::rasterize_element_trimmed(drawing, fmt::format("{}_{}", prefix, i), scale);
    if (!frame.ok()) return fail_with(frame.error());
    top = std::min(top, frame->visible_rect.top);
    bottom = std::max(bottom, frame->visible_rect.bottom);
    set.frames.push_back(std::move(*frame));
  }
  set.centre_line = (top + bottom) * 0.5f;
  return set;
}

PixelPoint glyph_corner(const GlyphSet& set, const raster::TrimmedRaster& frame, raster::DrawingPoint position,
                        float scale, raster::DrawingPoint offset) {
  const raster::DrawingRect& visible = frame.visible_rect;
  const float x = ((visible.left + visible.right) * -0.5f + position.x + frame.origin.x) * scale + offset.x;
  const float y = (position.y - set.centre_line + frame.origin.y) * scale + offset.y;
  return {rounded_cast<std::int32_t>(x), rounded_cast<std::int32_t>(y)};
}

}  // namespace quarn::face_render
