/*
 * Converts window rectangles to clip-space quads, joins them and tests them for overlap. Edge sums
 * are done in 64 bits because x plus width can pass the 32-bit range.
 */
#include "core/renderer/svg/element/layout/window_rect.h"

#include <algorithm>

namespace quarn::element {
namespace {

// Widened to 64 bits so that x plus width cannot overflow.
std::int64_t right(const WindowRect& rect) { return std::int64_t{rect.x} + rect.width; }
std::int64_t bottom(const WindowRect& rect) { return std::int64_t{rect.y} + rect.height; }

}  // namespace

gpu::Quad window_rect_quad(const WindowRect& rect, std::uint32_t window_width, std::uint32_t window_height) {
  const auto width = static_cast<float>(window_width);
  const auto height = static_cast<float>(window_height);
  const auto x = static_cast<float>(rect.x);
  const auto y = static_cast<float>(rect.y);
  const float left = 2 * x / width - 1;
  const float right_edge = 2 * (x + static_cast<float>(rect.width)) / width - 1;
  // Window y grows downward and clip y grows upward, hence the flip. In an 800 x 600 window, the
  // rect (200, 150, 400, 300) spans -0.5 to 0.5 both ways.
  const float top = 1 - 2 * y / height;
  const float bottom_edge = 1 - 2 * (y + static_cast<float>(rect.height)) / height;
  // The corners run bottom-left, bottom-right, top-right, top-left, with v = 0 on the top edge.
  return {{{{left, bottom_edge, 0}, {0, 1}},
           {{right_edge, bottom_edge, 0}, {1, 1}},
           {{right_edge, top, 0}, {1, 0}},
           {{left, top, 0}, {0, 0}}}};
}

WindowRect union_rect(const WindowRect& a, const WindowRect& b) {
  const std::int32_t left = std::min(a.x, b.x);
  const std::int32_t top = std::min(a.y, b.y);
  // Both sides are below 2^33, so the differences fit 64 bits; the results saturate.
  const std::int64_t width = std::max(right(a), right(b)) - left;
  const std::int64_t height = std::max(bottom(a), bottom(b)) - top;
  return {left, top, static_cast<std::uint32_t>(std::clamp<std::int64_t>(width, 0, UINT32_MAX)),
          static_cast<std::uint32_t>(std::clamp<std::int64_t>(height, 0, UINT32_MAX))};
}

bool rects_overlap(const WindowRect& a, const WindowRect& b) {
  // The comparisons are strict, so rects that only touch, or that have zero width or height, do
  // not overlap.
  return std::max<std::int64_t>(a.x, b.x) < std::min(right(a), right(b)) &&
         std::max<std::int64_t>(a.y, b.y) < std::min(bottom(a), bottom(b));
}

}  // namespace quarn::element
