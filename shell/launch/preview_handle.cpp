/*
 * Reads a preview host window id from command-line text, in decimal or in 0x-prefixed hexadecimal.
 * It then asks a supplied function for that window's client size and widens each side to at least
 * one pixel. parse_digits rejects empty text, foreign digits and any value above its bound.
 */
#include "shell/launch/preview_handle.h"

#include "base/white_space.h"

#include <algorithm>
#include <limits>

namespace quarn::shell {

namespace {

// X11 tools print window ids in hexadecimal; X resource ids are 32-bit on the wire.
constexpr std::uint64_t largest_hex_window_id = std::numeric_limits<std::uint32_t>::max();

// Starts at base, so a character that is no digit, or a letter beyond the base such as 'a' in base
// 10, fails the test below.
std::optional<unsigned> digit_value(char c, unsigned base) {
  unsigned value = base;
  if (c >= '0' && c <= '9') value = static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a') + 10;
  if (c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A') + 10;
  if (value >= base) return std::nullopt;
  return value;
}

// One or more digits of `base` whose value is at most `most`.
std::optional<std::uint64_t> parse_digits(std::string_view digits, unsigned base, std::uint64_t most) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const std::optional<unsigned> digit = digit_value(c, base);
    // Checked before the multiply so nothing wraps: with the hex bound 0xFFFFFFFF, after
    // "10000000" any further digit fails, since 0x10000000 exceeds 0x0FFFFFFF.
    if (!digit || value > (most - *digit) / base) return std::nullopt;
    value = value * base + *digit;
  }
  return value;
}

}  // namespace

std::optional<std::uint64_t> parse_preview_handle(std::string_view text) {
  std::string_view handle = trim_white_space(text);
  if (handle.starts_with("0x") || handle.starts_with("0X")) {
    return parse_digits(handle.substr(2), 16, largest_hex_window_id);
  }
  // Only the decimal form takes a sign; a second '+' then fails as a digit.
  if (handle.starts_with('+')) handle.remove_prefix(1);
  return parse_digits(handle, 10, std::numeric_limits<std::uint64_t>::max());
}

WindowSize preview_size(WindowSize host) {
  return {std::max<std::uint32_t>(host.width, 1), std::max<std::uint32_t>(host.height, 1)};
}

std::optional<PreviewHost> find_preview_host(
    std::string_view text, const std::function<Result<WindowSize>(std::uint64_t)>& client_size) {
  const std::optional<std::uint64_t> window = parse_preview_handle(text);
  if (!window) return std::nullopt;
  const Result<WindowSize> size = client_size(*window);
  if (!size) return std::nullopt;
  return PreviewHost{*window, preview_size(*size)};
}

}  // namespace quarn::shell
