#pragma once
// The drawing order of the clock elements: by the place in the face text of the part
// each one animates.

#include "core/metadata/clock_element.h"
#include "core/svg/xml/document.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quarn::parser_detail {

// The byte offset at which the element's anchor starts in the face text: the group a
// rotation turns, the first frame of a sprite drawn in place, or the marker of a
// sprite drawn at one (elements inside <metadata> do not count). The largest value
// when there is no anchor.
std::size_t element_sort_key(const ClockElement& element, const xml::Document& document);

// Sorts by key; equal keys, and elements without an anchor (last), keep the order read.
void order_elements(std::vector<ClockElement>& elements, const xml::Document& document);

}  // namespace quarn::parser_detail
