/*
 * Chooses the id pattern that locates a clock element in the drawing, according to its kind of
 * transform.
 */
#include "core/metadata/element_anchor.h"

namespace quarn {

svg::IdPattern element_anchor(const ClockElement& element) {
  if (const ElementTransform::Sprite* sprite = element.transform.sprite()) {
    // A sprite drawn at a marker is found at that exact marker id; otherwise by its frame prefix,
    // which matches every frames_N group.
    return sprite->glyphs ? svg::IdPattern::exact(sprite->glyphs->marker) : svg::IdPattern::prefix(sprite->frames);
  }
  return svg::IdPattern::exact(element.id);
}

}  // namespace quarn
