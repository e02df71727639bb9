#pragma once
// Following a paint server reference, url(#id), to the gradient stops it paints with.

#include <string_view>
#include <vector>

#include "core/svg/xml/byte_range.h"
#include "core/svg/xml/id_index.h"

namespace quarn::svg {

// Appends the ranges of the colour literals among the stop colours of the element that
// `paint` (a paint value beginning with "url(") refers to. An element without stops
// passes on to the element its "href" (or xlink:href) names, until one has stops; a
// chain that comes back to an element it visited ends without a change. A missing
// element or a chain that ends without stops logs a warning. A value that names no
// local id ("url(other.svg#g)", no ")") is left alone.
void collect_gradient_stops(const xml::IdIndex& ids, std::string_view paint,
                            std::vector<xml::ByteRange>& literals);

}  // namespace quarn::svg
