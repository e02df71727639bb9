/*
 * Tests the Unicode White_Space property against a fixed list of code points. It trims that white
 * space from both ends of UTF-8 text, stepping forwards and then backwards one decoded code point
 * at a time.
 */
#include "base/white_space.h"

#include "base/utf8.h"

namespace quarn {

bool is_white_space(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // U+2000 to U+200A are the typographic spaces.
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const utf8::Decoded d = utf8::decode(text, start);
    if (!is_white_space(d.code_point)) break;
    start += d.length;
  }
  std::size_t end = text.size();
  // Stopping at start keeps the backward scan off what the forward scan consumed, so text made
  // only of white space gives an empty view.
  while (end > start) {
    const utf8::Decoded d = utf8::decode_before(text, end);
    if (!is_white_space(d.code_point)) break;
    end -= d.length;
  }
  return text.substr(start, end - start);
}

}  // namespace quarn
