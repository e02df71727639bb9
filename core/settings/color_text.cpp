/*
 * Converts between the "#rrggbb" text and an Rgb. parse_color trims the text, drops the leading
 * "#" signs and reads three channels through hex_byte, which uses hex_digit_value for each digit;
 * format_color writes the same form back in lower case.
 */
#include "core/settings/color_text.h"

#include "base/white_space.h"

#include <fmt/format.h>

namespace quarn {
namespace {

std::optional<int> hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Callers pass exactly two characters, and the high digit weighs 16, so "Af" gives 10 * 16 + 15 =
// 175.
std::optional<std::uint8_t> hex_byte(std::string_view two_digits) {
  const std::optional<int> high = hex_digit_value(two_digits[0]);
  const std::optional<int> low = hex_digit_value(two_digits[1]);
  if (!high || !low) return std::nullopt;
  return static_cast<std::uint8_t>(*high * 16 + *low);
}

}  // namespace

std::optional<Rgb> parse_color(std::string_view text) {
  std::string_view digits = trim_white_space(text);
  while (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
  // This length check ensures that each two-character slice below has both characters that
  // hex_byte reads.
  if (digits.size() != 6) return std::nullopt;
  const std::optional<std::uint8_t> r = hex_byte(digits.substr(0, 2));
  const std::optional<std::uint8_t> g = hex_byte(digits.substr(2, 2));
  const std::optional<std::uint8_t> b = hex_byte(digits.substr(4, 2));
  if (!r || !g || !b) return std::nullopt;
  return Rgb{*r, *g, *b};
}

std::string format_color(Rgb color) {
  return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

}  // namespace quarn
