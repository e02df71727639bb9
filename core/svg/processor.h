#pragma once
// Text-level tests and cuts behind the layer cut: which elements paint on their own,
// which carry the clock's ids, and where each lies in the face text.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/svg/id_pattern.h"
#include "core/svg/xml/byte_range.h"
#include "core/svg/xml/document.h"

namespace quarn::svg {

using xml::ByteRange;

// An element that paints where it stands: one of the shapes (path, rect, line, text,
// image, circle, ellipse, polygon, polyline, use, compared by local name) with no
// ancestor that is a definition or resource (defs, mask, style, marker, symbol, filter,
// pattern, clipPath, metadata, linearGradient, radialGradient) or itself a shape.
bool is_drawable_shape(const xml::Node& node);

// An element whose "id" (without a namespace) is one of `ids`, or a frame id (see
// is_frame_id) of one of `prefixes`.
bool matches_element_id(const xml::Node& node, std::span<const std::string> ids,
                        std::span<const std::string> prefixes);

// The range of the first element in document order, leaving out <metadata> elements and
// everything inside them, whose "id" matches `pattern`.
std::optional<ByteRange> find_element_range(const xml::Document& document, const IdPattern& pattern);

// `text` without the given ranges, which are sorted by start. A range that starts
// inside text already removed (a child inside its removed parent) is skipped whole;
// offsets past the end of the text are taken as its end.
std::string cut_ranges(std::string_view text, std::span<const ByteRange> ranges);

}  // namespace quarn::svg
