#pragma once
// The debug forms of a clock element's transform and glyph placement, for log records:
//   Rotate { angle_expr: ValueExpression("$minute * 6"), center: Some((200, 150)), pivot: None }
//   Sprite { value_expr: ValueExpression("$second % 10"), frames: "digit", glyphs: None }
//   GlyphPlacement { prefix: "digit", marker: "m1", position: None, fade: Some(44ms) }

#include "core/metadata/element_transform.h"
#include "core/metadata/glyph_placement.h"

#include <string>

namespace quarn {

std::string debug_form(const ElementTransform& transform);
std::string debug_form(const GlyphPlacement& placement);

}  // namespace quarn
