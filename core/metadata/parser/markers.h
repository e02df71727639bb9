#pragma once
// The marker pass: the points the clock elements turn about or draw their frames at,
// from marker elements and centre points of the face to drawing pixels.

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/metadata/parser/marker_drawing.h"
#include "core/metadata/parser/view_mapping.h"
#include "core/svg/bounds_rect.h"
#include "core/svg/xml/document.h"

#include <optional>
#include <span>
#include <string_view>

namespace quarn::parser_detail {

// Whether some element needs the drawing laid out: a rotation with a pivot or a centre,
// or a sprite drawn at a marker.
bool needs_markers(std::span<const ClockElement> elements);

// In the order read: a sprite drawn at a marker gets the centre of the marker's box as
// its position; a rotation's centre is mapped from the view box to drawing pixels, or
// becomes the centre of its pivot marker's box. The first fault ends the pass. Without
// a view box the face's units are drawing pixels.
Status place_markers(const MarkerDrawing& drawing, const std::optional<ViewBox>& view_box,
                     std::span<ClockElement> elements);

// The pass over a face: skipped when no element needs markers; otherwise the face is laid
// out with `load` ("Failed to parse SVG for markers: {}"), cropped to `bounds` when given,
// which then serve as the view box, else the root's viewBox does; then place_markers.
Status resolve_markers(const xml::Document& document, const std::optional<svg::BoundsRect>& bounds,
                       std::span<ClockElement> elements, const MarkerDrawingLoader& load);

}  // namespace quarn::parser_detail
