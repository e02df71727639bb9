#pragma once
// Where a clock element sits in the drawing: a turning group at its own id, a sprite
// at its frames, a sprite drawn at a marker at that marker. The element order and the
// layer cut both place elements by it.

#include "core/metadata/clock_element.h"
#include "core/svg/id_pattern.h"

namespace quarn {

// The pattern borrows the element's texts.
svg::IdPattern element_anchor(const ClockElement& element);

}  // namespace quarn
