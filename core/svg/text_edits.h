#pragma once
// A text with some of its byte ranges replaced.

#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/attribute.h"
#include "core/svg/xml/byte_range.h"

namespace quarn::svg {

struct TextEdit {
  xml::ByteRange range;     // what goes; empty to insert at range.start
  std::string replacement;  // what comes in its place; empty to remove the range
};

// `text` with every edit made. The ranges must not overlap; they may come in any order
// (edits at the same place are made in the order given).
std::string apply_edits(std::string_view text, std::vector<TextEdit> edits);

// The attribute's range widened to the white space in front of it (which in a start
// tag can only be spaces, tabs and line breaks), so that removing it leaves no gap.
xml::ByteRange with_leading_space(std::string_view text, const xml::Attribute& attribute);

}  // namespace quarn::svg
