/*
 * Parses a signed 32-bit whole number by hand, adding up the digits in 64 bits and checking the
 * bound after each digit.
 */
#include "core/settings/whole_number_text.h"

#include "base/white_space.h"

namespace quarn {

std::optional<std::int32_t> parse_whole_number(std::string_view text) {
  std::string_view digits = trim_white_space(text);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;

  // The magnitude is checked after every digit, so it never grows past 11 digits.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  // "-2147483648" is accepted because the negative limit is one larger: the magnitude 2147483648
  // is negated in 64 bits before the cast.
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace quarn
