#pragma once
// The clock element tags: <rotate>, a group that turns, and <sprite>, a set of frames
// of which the formula picks one.

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/settings/settings.h"
#include "core/svg/xml/node.h"

namespace quarn::parser_detail {

// A rotate element: one group id, an angle formula (a number, or true or false, at
// midnight), an optional centre point or pivot marker, and no fade.
Result<ClockElement> read_rotate(const xml::Node& element, const Settings& options);

// A sprite element: one id, a frame formula (a number, or true or false, at midnight),
// the frame prefix in "glyphs", and with "at" the marker to draw the frames at and
// the fade between them.
Result<ClockElement> read_sprite(const xml::Node& element, const Settings& options);

}  // namespace quarn::parser_detail
