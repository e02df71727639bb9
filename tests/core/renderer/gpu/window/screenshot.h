#pragma once
// Reading the screen of the X server of DISPLAY, as a screenshot would.

#include <cstdint>

namespace quarn::gpu::testing {

// The colour 0xRRGGBB of the screen's pixel at (x, y); 0xFFFFFFFF when the screen
// cannot be read.
std::uint32_t screen_pixel(int x, int y);

}  // namespace quarn::gpu::testing
