/*
 * Picks the element renderer for a clock element by its transform: a rotation, a plain frame set,
 * or a frame set with glyphs, which also takes a fade clock. The badge renderer needs no element.
 */
#include "core/renderer/svg/element/badge_renderer.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/glyph_renderer.h"
#include "core/renderer/svg/element/rotate_renderer.h"
#include "core/renderer/svg/element/sprite_renderer.h"

namespace quarn::element {

Result<ElementRendererPtr> make_element_renderer(const ClockElement& element) {
  return make_element_renderer(element, steady_fade_clock());
}

Result<ElementRendererPtr> make_element_renderer(const ClockElement& element, FadeClock clock) {
  if (element.transform.rotate() != nullptr) return ElementRendererPtr(std::make_unique<RotateRenderer>(element));
  // Anything that is not a rotation is read as a sprite here, and only a sprite with glyphs goes
  // on to the glyph renderer, whose creation can fail.
  if (!element.transform.sprite()->glyphs) return ElementRendererPtr(std::make_unique<SpriteRenderer>(element));
  auto glyph = new_glyph_renderer(element, std::move(clock));
  if (!glyph.ok()) return forward_error(std::move(glyph));
  return ElementRendererPtr(std::move(*glyph));
}

ElementRendererPtr make_badge_renderer() { return std::make_unique<BadgeRenderer>(); }

}  // namespace quarn::element
