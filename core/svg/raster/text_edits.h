#pragma once
// A text with some of its byte ranges replaced.

#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/byte_range.h"

namespace quarn::raster {

struct TextEdit {
  xml::ByteRange range;     // what goes; empty to insert at range.start
  std::string replacement;  // what comes in its place
};

// `text` with every edit made. The ranges must not overlap; they may come in any order
// (edits at the same place are made in the order given).
std::string apply_edits(std::string_view text, std::vector<TextEdit> edits);

}  // namespace quarn::raster
