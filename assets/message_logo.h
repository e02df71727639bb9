#pragma once
// The logo of the no-GPU message: a clock emblem, 512 x 512 RGBA PNG, made once from
// message_logo.svg.

#include <string_view>

namespace quarn {

// The PNG file's bytes, built into the program.
std::string_view message_logo_png();

}  // namespace quarn
