#include "tools/face_render/clock_picture.h"

#include "base/numeric.h"
#include "core/renderer/svg/element/layout/glyph_element.h"
#include "core/renderer/svg/element/layout/rotation.h"
#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/svg/raster/fit.h"
#include "core/svg/raster/rasterize.h"
#include "tools/face_render/glyph_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

namespace quarn::face_render {
namespace {

std::uint32_t box_side(std::uint32_t window_side, float scale) {
  return std::max<std::uint32_t>(1, rounded_cast<std::uint32_t>(static_cast<float>(window_side) * scale));
}

// Draws the elements of one face, keeping each glyph set it rasterised for the next.
class ElementPainter {
 public:
  ElementPainter(std::string_view text, const raster::Drawing& drawing, const ClockLayout& layout,
                 PictureCanvas& canvas)
      : text_(text), drawing_(drawing), layout_(layout), canvas_(canvas) {}

  Status paint(const ClockElement& element, ClockTime time) {
    if (const auto* rotate = element.transform.rotate()) return paint_turned(element.id, *rotate, time);
    const auto& sprite = *element.transform.sprite();
    if (sprite.glyphs) return paint_glyph(element, *sprite.glyphs, sprite.value_expr, time);
    return paint_in_place(sprite, time);
  }

 private:
  int left() const { return rounded_cast<int>(layout_.offset.x); }
  int top() const { return rounded_cast<int>(layout_.offset.y); }

  Status paint_turned(const std::string& id, const ElementTransform::Rotate& rotate, ClockTime time) {
    auto picture = raster::rasterize_element_in_place(drawing_, id, layout_.box.width, layout_.box.height);
    if (!picture.ok()) return fail_with(picture.error());
    // The pivot lies in the group's picture, which covers the whole clock.
    const std::array<float, 2> at = element::rotation_pivot(rotate.center, drawing_.size());
    const raster::DrawingPoint pivot{static_cast<float>(left()) + at[0] * static_cast<float>(picture->width()),
                                     static_cast<float>(top()) + at[1] * static_cast<float>(picture->height())};
    canvas_.draw_turned(*picture, left(), top(), rotate.angle_expr.number(time), pivot);
    return {};
  }

  Status paint_in_place(const ElementTransform::Sprite& sprite, ClockTime time) {
    auto count = element::sprite_frame_count(text_, sprite.frames);
    if (!count.ok()) return fail_with(count.error());
    const std::uint32_t frame = element::sprite_frame(sprite.value_expr.number(time), *count);
    const std::string id = fmt::format("{}_{}", sprite.frames, frame);
    auto picture = raster::rasterize_element_in_place(drawing_, id, layout_.box.width, layout_.box.height);
    if (!picture.ok()) return fail_with(picture.error());
    canvas_.draw(*picture, left(), top());
    return {};
  }

  Status paint_glyph(const ClockElement& element, const GlyphPlacement& glyphs, const ValueExpression& value,
                     ClockTime time) {
    if (auto resolved = element::resolved_glyph_placement(element); !resolved.ok()) return fail_with(resolved.error());
    auto set = glyph_set(glyphs.prefix);
    if (!set.ok()) return fail_with(set.error());
    const GlyphSet& frames = **set;
    const raster::TrimmedRaster& frame = frames.frames[element::sprite_frame(value.number(time), frames.frames.size())];
    const element::WindowRect rect = element::glyph_rect(element::glyph_measure(frame), *glyphs.position, frames.place);
    canvas_.draw(frame.pixmap, rect.x, rect.y);
    return {};
  }

  Result<const GlyphSet*> glyph_set(const std::string& prefix) {
    if (auto found = sets_.find(prefix); found != sets_.end()) return &found->second;
    auto set = rasterize_glyph_set(text_, drawing_, prefix, layout_.scale, layout_.offset);
    if (!set.ok()) return fail_with(set.error());
    return &sets_.emplace(prefix, std::move(*set)).first->second;
  }

  std::string_view text_;
  const raster::Drawing& drawing_;
  const ClockLayout& layout_;
  PictureCanvas& canvas_;
  std::map<std::string, GlyphSet> sets_;
};

Status paint_layer(PictureCanvas& canvas, const ClockStyle& style, std::size_t index, const ClockLayout& layout) {
  if (index >= style.layer_texts.size() || !style.layer_texts[index]) return {};
  auto picture = raster::rasterize_fit(*style.layer_texts[index], layout.box.width, layout.box.height);
  if (!picture.ok()) return fail_with(picture.error());
  canvas.draw(*picture, rounded_cast<int>(layout.offset.x), rounded_cast<int>(layout.offset.y));
  return {};
}

}  // namespace

Result<ClockLayout> clock_layout(const ClockStyle& style, raster::DrawingSize drawing, raster::PixelSize window) {
  ClockLayout layout;
  layout.box = {box_side(window.width, style.scale), box_side(window.height, style.scale)};
  auto clock = fitted_clock_size(style.layer_texts, layout.box.width, layout.box.height);
  if (!clock.ok()) return fail_with(clock.error());
  layout.clock = *clock;
  layout.scale = element::glyph_set_scale(drawing, layout.box.width, layout.box.height);
  layout.offset = element::glyph_set_offset(window.width, window.height, layout.clock.width, layout.clock.height);
  return layout;
}

Result<PictureCanvas> draw_clock(const ClockStyle& style, ClockTime time, raster::PixelSize window) {
  auto drawing = raster::parse_drawing(style.style_text);
  if (!drawing.ok()) return fail("Failed to parse SVG: {}", drawing.error().message);
  auto layout = clock_layout(style, drawing->size(), window);
  if (!layout.ok()) return fail_with(layout.error());
  std::optional<PictureCanvas> canvas = PictureCanvas::make(window, style.background);
  if (!canvas) return fail("Failed to create a picture of {}x{}", window.width, window.height);

  ElementPainter painter(style.style_text, *drawing, *layout, *canvas);
  for (std::size_t i = 0; i < style.elements.size(); ++i) {
    if (Status status = paint_layer(*canvas, style, i, *layout); !status.ok()) return fail_with(status.error());
    if (Status status = painter.paint(style.elements[i], time); !status.ok()) return fail_with(status.error());
  }
  if (Status status = paint_layer(*canvas, style, style.elements.size(), *layout); !status.ok()) {
    return fail_with(status.error());
  }
  return std::move(*canvas);
}

}  // namespace quarn::face_render
