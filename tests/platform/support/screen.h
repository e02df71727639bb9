#pragma once
// Reading the screen of the X server of DISPLAY, as a screenshot would.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn::testing {

// The colour 0xRRGGBB of the screen's pixel at (x, y); 0xFFFFFFFF when the screen
// cannot be read.
std::uint32_t screen_pixel(int x, int y);

// The colours 0xRRGGBB of the screen's rectangle at (x, y), row by row; empty when the
// screen cannot be read.
std::vector<std::uint32_t> screen_pixels(int x, int y, int width, int height);

// Whether the colours differ by at most `tolerance` in every channel.
bool near_colour(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

// The positions whose colours are not near_colour with that tolerance; the pixels one
// list holds past the end of the other count as differing.
std::size_t differing_pixels(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected,
                             int tolerance);

}  // namespace quarn::testing
