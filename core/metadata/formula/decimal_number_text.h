#pragma once
// Reading a formula's text result as a number.

#include <optional>
#include <string_view>

namespace quarn {

// `text` trimmed of white space, read as a decimal number: an optional sign, digits
// with an optional full stop and exponent, or inf, infinity or nan in any letter case.
std::optional<double> parse_decimal_number(std::string_view text);

}  // namespace quarn
