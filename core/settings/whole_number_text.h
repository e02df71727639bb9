#pragma once
// The text form of a signed 32-bit whole number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarn {

// An optional single "+" or "-" and one or more ASCII digits, with white space around
// them allowed, whose value fits 32 bits. Anything else gives nothing.
std::optional<std::int32_t> parse_whole_number(std::string_view text);

}  // namespace quarn
