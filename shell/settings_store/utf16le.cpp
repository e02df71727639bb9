/*
 * Converts between UTF-8 text and UTF-16 code units stored low byte first, one code point at a
 * time in each direction. Code points from U+10000 up are written as a surrogate pair. On reading,
 * only a high surrogate directly followed by a low one is joined back, and any other surrogate
 * becomes U+FFFD.
 */
#include "shell/settings_store/utf16le.h"

#include "base/utf8.h"

namespace quarn::registry {
namespace {

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Low byte first, then high, so 0x00E9 becomes the bytes E9 00.
void append_unit(std::vector<std::uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

char32_t unit_at(std::span<const std::uint8_t> bytes, std::size_t index) {
  return static_cast<char32_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

}  // namespace

std::vector<std::uint8_t> utf16le_from_utf8(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(2 * text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Decoded decoded = utf8::decode(text, pos);
    pos += decoded.length;
    const char32_t c = decoded.code_point;
    if (c < 0x10000) {
      append_unit(out, c);
    } else {
      // For U+1F600, 0x1F600 - 0x10000 = 0xF600: its top ten bits 0x3D give 0xD83D and its low ten
      // bits 0x200 give 0xDE00.
      append_unit(out, 0xD800 + ((c - 0x10000) >> 10));
      append_unit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string utf8_from_utf16le(std::span<const std::uint8_t> bytes) {
  const std::size_t units = bytes.size() / 2;
  std::string out;
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char32_t unit = unit_at(bytes, i);
    // A high surrogate in the last unit falls to the replacement branch, so nothing reads past the
    // end. The pair 0xD83D, 0xDE00 joins as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (is_high_surrogate(unit) && i + 1 < units && is_low_surrogate(unit_at(bytes, i + 1))) {
      const char32_t low = unit_at(bytes, ++i);
      utf8::append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      utf8::append(out, utf8::replacement);
    } else {
      utf8::append(out, unit);
    }
  }
  return out;
}

}  // namespace quarn::registry
