#pragma once
// The face the program shows by default: "Tessary", a split-flap desk clock.

#include <string_view>

namespace quarn {

// The face's SVG text (UTF-8), built into the program; valid as long as the program runs.
std::string_view builtin_face_text();

}  // namespace quarn
