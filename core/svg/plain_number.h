#pragma once

#include <optional>
#include <string_view>

namespace quarn::svg {

// A number as the bounds rectangle writes it: trimmed of white space, an optional sign,
// digits with an optional fraction and exponent, nothing else (no unit, no "inf").
// A value beyond the range of a float gives nothing too.
std::optional<float> read_plain_float(std::string_view text);

}  // namespace quarn::svg
