/*
 * Splits UTF-8 text on separator code points; the pieces are views into `text`, which must outlive
 * them.
 */
#include "core/metadata/parser/split_pieces.h"

#include "base/utf8.h"

#include <cstddef>

namespace quarn::parser_detail {

std::vector<std::string_view> split_pieces(std::string_view text, SeparatorTest is_separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const utf8::Decoded decoded = utf8::decode(text, pos);
    if (is_separator(decoded.code_point)) {
      if (pos > start) pieces.push_back(text.substr(start, pos - start));
      // start moves past the separator; with ',' as the separator, ",a,,b" gives "a" and "b".
      start = pos + decoded.length;
    }
    pos += decoded.length;
  }
  if (pos > start) pieces.push_back(text.substr(start, pos - start));
  return pieces;
}

}  // namespace quarn::parser_detail
