#pragma once
// A rectangle of window pixels, and the quad that covers it.

#include "core/renderer/gpu/quad.h"

#include <cstdint>

namespace quarn::element {

struct WindowRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const WindowRect&) const = default;
};

// The quad of `rect` in a window of window_width x window_height pixels, in clip space,
// the texture's top row at the top of the rectangle.
gpu::Quad window_rect_quad(const WindowRect& rect, std::uint32_t window_width, std::uint32_t window_height);

// The smallest rectangle holding both, in 32-bit signed arithmetic (saturating).
WindowRect union_rect(const WindowRect& a, const WindowRect& b);

// Some pixel lies in both.
bool rects_overlap(const WindowRect& a, const WindowRect& b);

}  // namespace quarn::element
