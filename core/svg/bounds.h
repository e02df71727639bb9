#pragma once
// The face's bounds rectangle: finding it in the face text and cropping the drawing to it.

#include <string>
#include <string_view>

#include "base/result.h"
#include "core/svg/bounds_rect.h"
#include "core/svg/xml/document.h"

namespace quarn::svg {

// The first element whose "id" is `id` must be an untransformed <rect> (no "transform"
// on it or any ancestor) with plain numbers for x and y (0 when absent), width and
// height (required, above 0). Each failure names the id in its debug form, such as
// "bounds \"frame\" must be a <rect>".
Result<BoundsRect> find_bounds_rect(std::string_view text, std::string_view id);
// The same for a face already parsed.
Result<BoundsRect> find_bounds_rect(const xml::Document& document, std::string_view id);

// The face text with the root element's viewBox, width and height replaced by the
// bounds: the new attributes follow the tag name, the old ones go together with the
// white space in front of them, every other byte stays.
Result<std::string> crop_to_bounds(std::string_view text, const BoundsRect& bounds);
// The same for a face already parsed; never fails.
std::string crop_to_bounds(const xml::Document& document, const BoundsRect& bounds);

}  // namespace quarn::svg
