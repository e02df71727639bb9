/*
 * Default factory: one callable makes a renderer for each clock element, the other makes the badge
 * renderer.
 */
#include "core/renderer/svg/create_element_renderers.h"

namespace quarn {

ElementRendererFactory standard_element_renderers() {
  return {[](const ClockElement& element) { return element::make_element_renderer(element); },
          [] { return element::make_badge_renderer(); }};
}

}  // namespace quarn
