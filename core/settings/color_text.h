#pragma once
// The text form of a colour: "#rrggbb".

#include "core/settings/rgb.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// Six hexadecimal digits (either case) after any number of "#", with white space
// around them allowed: "#ABCDEF", " ##abcdef ", "abcdef". Anything else gives nothing.
std::optional<Rgb> parse_color(std::string_view text);

// "#" and the three channels as two lower-case hexadecimal digits each.
std::string format_color(Rgb color);

}  // namespace quarn
