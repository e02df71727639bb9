/*
 * Checks that a clock element is a glyph Sprite with a resolved marker, and hands back its
 * placement.
 */
#include "core/renderer/svg/element/layout/glyph_element.h"

#include "core/metadata/element_transform_text.h"

namespace quarn::element {

Result<const GlyphPlacement*> resolved_glyph_placement(const ClockElement& element) {
  const ElementTransform::Sprite* sprite = element.transform.sprite();
  if (sprite == nullptr || !sprite->glyphs) {
    return fail("GlyphRenderer requires Sprite transform with glyphs, got {}", debug_form(element.transform));
  }
  if (!sprite->glyphs->position) {
    return fail("Marker '{}' of element '{}' was not resolved", sprite->glyphs->marker, element.id);
  }
  // Points into the element's own transform, so it is valid only as long as the element lives.
  return &*sprite->glyphs;
}

}  // namespace quarn::element
