/*
 * Decodes, encodes and validates UTF-8 one code point at a time. Every malformed sequence decodes
 * as the replacement character with a length of 1, so callers always advance by at least one byte
 * and pick up again at the next one.
 */
#include "base/utf8.h"

namespace quarn::utf8 {
namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Decoded decode(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t value;
  char32_t minimum;
  // C0 and C1 are excluded because they can only start overlong two-byte forms; leads from F5
  // upward would exceed U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return {replacement, 1};
  }
  // A sequence cut off by the end of the text is malformed.
  if (text.size() - pos < length) return {replacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!is_continuation(byte)) return {replacement, 1};
    value = (value << 6) | (byte & 0x3F);
  }
  // This rejects overlong forms (E0 80 80 decodes to 0, under the minimum 0x800), values beyond
  // U+10FFFF, and surrogates.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {replacement, 1};
  }
  return {value, length};
}

Decoded decode_before(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  // The scan walks back over at most three continuation bytes. The check after it rejects a stray
  // tail: for "a\x80" with end 2, the start reaches 0, "a" ends at 1 and not 2, so one replacement
  // byte is returned.
  while (start > 0 && end - start < 4 && is_continuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  const Decoded decoded = decode(text, start);
  if (start + decoded.length != end) return {replacement, 1};
  return decoded;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_valid(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Decoded d = decode(text, pos);
    // A real U+FFFD (bytes EF BF BD) also decodes to the replacement character, so comparing the
    // bytes tells it apart from a malformed sequence.
    if (d.code_point == replacement && text.substr(pos, 3) != "\xEF\xBF\xBD") return false;
    pos += d.length;
  }
  return true;
}

}  // namespace quarn::utf8
