/*
 * Turns a hex colour literal into three channel bytes, reading each channel's digits from left to
 * right through hex_digit.
 */
#include "core/svg/color_literal.h"

#include <cstdint>

namespace quarn::svg {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgb> read_color_literal(std::string_view text) {
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#') return std::nullopt;
  std::uint8_t channels[3];
  const std::size_t width = text.size() == 4 ? 1 : 2;
  for (std::size_t i = 0; i < 3; ++i) {
    int value = 0;
    for (std::size_t j = 0; j < width; ++j) {
      // Channel i's digits start at offset 1 + i * width, so for "#rrggbb" green is read at
      // offsets 3 and 4.
      const int digit = hex_digit(text[1 + i * width + j]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // In the short form "#a" gives 10 * 17 = 170, the same value as "aa". A long pair is at most
    // 255, so the cast never truncates.
    channels[i] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

}  // namespace quarn::svg
