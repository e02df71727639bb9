#pragma once
// Reading a run of characters as a number, the whole run or nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarn::zephrin {

// Decimal digits, or 0x, 0b or 0o followed by digits of base 16, 2 or 8; no sign, no
// separators, and the value must fit a signed 64-bit number.
std::optional<std::int64_t> read_whole_number(std::string_view text);

// Digits with an optional full stop (at least one digit in all) and an optional
// exponent of e or E, a sign and digits; or inf, infinity or nan in any letter case.
// Correctly rounded; too large gives infinity and too small zero.
std::optional<double> read_float(std::string_view text);

}  // namespace quarn::zephrin
