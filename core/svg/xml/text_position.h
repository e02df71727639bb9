#pragma once
// Line and column of a byte offset, for messages.

#include <cstddef>
#include <string_view>

namespace quarn::xml::detail {

struct TextPosition {
  std::size_t line;    // from 1; "\n", "\r\n" and a lone "\r" each end a line
  std::size_t column;  // from 1, counted in characters
};

TextPosition position_of(std::string_view text, std::size_t offset);

}  // namespace quarn::xml::detail
