#pragma once
// What makes a clock element a glyph sprite that can be drawn.

#include "base/result.h"
#include "core/metadata/clock_element.h"

namespace quarn::element {

// The glyph placement of a Sprite with glyphs whose marker position is resolved.
// Errors: "GlyphRenderer requires Sprite transform with glyphs, got {}" with the
// transform's debug form, "Marker '{}' of element '{}' was not resolved".
Result<const GlyphPlacement*> resolved_glyph_placement(const ClockElement& element);

}  // namespace quarn::element
