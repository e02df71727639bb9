#pragma once
// The logo the window shows while the clock is prepared: a square canvas of 1300 x
// 1300 units with two rings about its centre. The rotation of the middle ring reads
// "{MIDDLE}" and that of the outer ring "{OUTER}" (degrees, clockwise when positive);
// each placeholder stands once and nowhere else.

#include <string_view>

namespace quarn {

// The logo's SVG text (UTF-8), built into the program.
std::string_view loading_logo_text();

}  // namespace quarn
