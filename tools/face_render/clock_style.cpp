/*
 * Sets the face up through the renderer's style-change path at one time and moves its look into a
 * ClockStyle, turning any renderer error into its message text.
 */
#include "tools/face_render/clock_style.h"

#include "core/renderer/svg/create_svg_renderer.h"

namespace quarn::face_render {

Result<ClockStyle> clock_style(std::string_view face_text, const Settings& settings, ClockTime time) {
  Result<FaceSetUp, RendererError> face = set_up_face(face_text, settings, time);
  if (!face.ok()) return fail(std::move(face).error().message);
  StyleChange::Changed& look = face->look;
  ClockStyle style;
  style.style_text = std::move(look.style_text);
  style.layer_texts = std::move(look.layer_texts);
  style.elements = std::move(look.elements);
  style.scale = look.scale;
  // A face whose metadata names no background is cleared to black.
  style.background = face->face_state.metadata.background.value_or(Rgb{0, 0, 0});
  return style;
}

}  // namespace quarn::face_render
