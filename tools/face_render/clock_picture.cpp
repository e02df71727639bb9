#include "tools/face_render/clock_picture.h"

#include "base/numeric.h"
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

// The frame a sprite shows at the time, at most `last`.
std::uint32_t shown_frame(const ValueExpression& value, ClockTime time, std::uint32_t last) {
  return std::min(saturating_cast<std::uint32_t>(value.number(time)), last);
}

// Draws the elements of one face, keeping each glyph set it rasterised for the next.
class ElementPainter {
 public:
  ElementPainter(const raster::Drawing& drawing, const ClockLayout& layout, PictureCanvas& canvas)
      : drawing_(drawing), layout_(layout), canvas_(canvas) {}

  Status paint(const ClockElement& element, ClockTime time) {
    if (const auto* rotate = element.transform.rotate()) return paint_turned(element.id, *rotate, time);
    const auto& sprite = *element.transform.sprite();
    if (sprite.glyphs) return paint_glyph(*sprite.glyphs, sprite.value_expr, time);
    return paint_in_place(sprite, time);
  }

 private:
  int left() const { return rounded_cast<int>(layout_.offset.x); }
  int top() const { return rounded_cast<int>(layout_.offset.y); }

  Status paint_turned(const std::string& id, const ElementTransform::Rotate& rotate, ClockTime time) {
    auto picture = raster::rasterize_element_in_place(drawing_, id, layout_.box.width, layout_.box.height);
    if (!picture.ok()) return fail_with(picture.error());
    // Without a centre the group turns about the middle of the clock.
    raster::DrawingPoint pivot{layout_.offset.x + static_cast<float>(layout_.clock.width) * 0.5f,
                               layout_.offset.y + static_cast<float>(layout_.clock.height) * 0.5f};
    if (rotate.center) {
      pivot.x = layout_.offset.x + rotate.center->x * layout_.scale;
      pivot.y = layout_.offset.y + rotate.center->y * layout_.scale;
    }
    canvas_.draw_turned(*picture, left(), top(), rotate.angle_expr.number(time), pivot);
    return {};
  }

  Status paint_in_place(const ElementTransform::Sprite& sprite, ClockTime time) {
    const std::uint32_t count = frame_count(drawing_, sprite.frames);
    if (count == 0) return fail("no frames {}_0, {}_1 and on in the drawing", sprite.frames, sprite.frames);
    const std::string id = fmt::format("{}_{}", sprite.frames, shown_frame(sprite.value_expr, time, count - 1));
    auto picture = raster::rasterize_element_in_place(drawing_, id, layout_.box.width, layout_.box.height);
    if (!picture.ok()) return fail_with(picture.error());
    canvas_.draw(*picture, left(), top());
    return {};
  }

  Status paint_glyph(const GlyphPlacement& glyphs, const ValueExpression& value, ClockTime time) {
    if (!glyphs.position) return fail("Marker '{}' was not resolved", glyphs.marker);
    auto set = glyph_set(glyphs.prefix);
    if (!set.ok()) return fail_with(set.error());
    const GlyphSet& frames = **set;
    const auto last = static_cast<std::uint32_t>(frames.frames.size() - 1);
    const raster::TrimmedRaster& frame = frames.frames[shown_frame(value, time, last)];
    const raster::DrawingPoint position = *glyphs.position;
    const PixelPoint corner = glyph_corner(frames, frame, position, layout_.scale, layout_.offset);
    canvas_.draw(frame.pixmap, corner.x, corner.y);
    return {};
  }

  Result<const GlyphSet*> glyph_set(const std::string& prefix) {
    if (auto found = sets_.find(prefix); found != sets_.end()) return &found->second;
    auto set = rasterize_glyph_set(drawing_, prefix, layout_.scale);
    if (!set.ok()) return fail_with(set.error());
    return &sets_.emplace(prefix, std::move(*set)).first->second;
  }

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
  layout.scale = raster::fit_scale(drawing, layout.box.width, layout.box.height);
  layout.offset = {(static_cast<float>(window.width) - static_cast<float>(layout.clock.width)) * 0.5f,
                   (static_cast<float>(window.height) - static_cast<float>(layout.clock.height)) * 0.5f};
  return layout;
}

Result<PictureCanvas> draw_clock(const ClockStyle& style, ClockTime time, raster::PixelSize window) {
  auto drawing = raster::parse_drawing(style.style_text);
  if (!drawing.ok()) return fail("Failed to parse SVG: {}", drawing.error().message);
  auto layout = clock_layout(style, drawing->size(), window);
  if (!layout.ok()) return fail_with(layout.error());
  std::optional<PictureCanvas> canvas = PictureCanvas::make(window, style.background);
  if (!canvas) return fail("Failed to create a picture of {}x{}", window.width, window.height);

  ElementPainter painter(*drawing, *layout, *canvas);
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
