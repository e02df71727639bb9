/*
 * Counts lines and columns up to a byte offset, clamped to the text's length.
 */
#include "core/svg/xml/text_position.h"

#include <algorithm>

namespace quarn::xml::detail {

TextPosition position_of(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  TextPosition position{1, 1};
  for (std::size_t pos = 0; pos < offset; ++pos) {
    const char c = text[pos];
    if (c == '\n' || (c == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n'))) {
      ++position.line;
      position.column = 1;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes (10xxxxxx) are skipped, so a multi-byte character advances the
      // column only once.
      ++position.column;
    }
  }
  return position;
}

}  // namespace quarn::xml::detail
