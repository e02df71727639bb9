#pragma once
// The paint values of an element that recolouring edits in place.

#include <span>
#include <string_view>
#include <vector>

#include "core/svg/xml/byte_range.h"
#include "core/svg/xml/node.h"

namespace quarn::svg {

struct PaintValue {
  xml::ByteRange range;   // in the source text, trimmed of white space
  std::string_view text;  // as written: references are not resolved
};

// Appends the element's paint values with one of `names`, in the order of its
// attributes: an attribute without a namespace with that local name, and in a "style"
// attribute each declaration "name: value" with that name (case-sensitive; quotes,
// comments and escapes are not interpreted).
void collect_paint_values(const xml::Node& element, std::span<const std::string_view> names,
                          std::vector<PaintValue>& values);

}  // namespace quarn::svg
