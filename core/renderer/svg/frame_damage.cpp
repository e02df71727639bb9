/*
 * Tracks what each frame must draw again. next_frame compares each element's picture with the one
 * at the same position in the last frame. For each picture that changed it adds the old and new
 * rectangles, clipped to the window, and then merges rectangles until none overlap. A new size, a
 * new element count or a request asks for the whole window.
 */
#include "core/renderer/svg/frame_damage.h"

#include <algorithm>

namespace quarn {
namespace {

using element::ElementPicture;
using element::WindowRect;

// Adds in 64 bits, so x plus width cannot overflow 32 bits.
std::int64_t right(const WindowRect& rect) { return std::int64_t{rect.x} + rect.width; }
std::int64_t bottom(const WindowRect& rect) { return std::int64_t{rect.y} + rect.height; }

void add_clipped(std::vector<WindowRect>& rects, const std::optional<WindowRect>& rect, std::uint32_t width,
                 std::uint32_t height) {
  if (!rect) return;
  if (std::optional<WindowRect> inside = clip_to_window(*rect, width, height)) rects.push_back(*inside);
}

// Merges one pair that overlaps; false when none does.
bool merge_one_pair(std::vector<WindowRect>& rects) {
  // Returns after each merge and is called again, because the union may now overlap a rectangle
  // that was already checked.
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      if (!element::rects_overlap(rects[i], rects[j])) continue;
      rects[i] = element::union_rect(rects[i], rects[j]);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
      return true;
    }
  }
  return false;
}

}  // namespace

// Example: a rectangle at x -10, y 5, 30 by 10, in a 15 by 100 window gives left 0 and right
// min(20, 15) = 15, so the result is 0, 5, 15 by 10.
std::optional<WindowRect> clip_to_window(const WindowRect& rect, std::uint32_t width, std::uint32_t height) {
  const std::int64_t left = std::max<std::int64_t>(rect.x, 0);
  const std::int64_t top = std::max<std::int64_t>(rect.y, 0);
  const std::int64_t right_edge = std::min<std::int64_t>(right(rect), width);
  const std::int64_t bottom_edge = std::min<std::int64_t>(bottom(rect), height);
  if (left >= right_edge || top >= bottom_edge) return std::nullopt;
  // Every value lies between 0 and the window's side, so the casts keep it.
  return WindowRect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                    static_cast<std::uint32_t>(right_edge - left), static_cast<std::uint32_t>(bottom_edge - top)};
}

std::vector<WindowRect> merge_overlapping(std::vector<WindowRect> rects) {
  // Each merge removes one rectangle, so the loop ends after at most n - 1 merges.
  while (merge_one_pair(rects)) {
  }
  return rects;
}

Redraw FrameDamage::next_frame(std::span<const ElementPicture> pictures, std::uint32_t window_width,
                               std::uint32_t window_height) {
  const bool whole = whole_ || window_width != width_ || window_height != height_ || pictures.size() != last_.size();
  Redraw redraw{whole, {}};
  if (!whole) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (pictures[i] == last_[i] && !pictures[i].always_changes) continue;
      // The old rectangle is added too, so the area the element covered before is drawn over.
      add_clipped(redraw.rects, last_[i].rect, window_width, window_height);
      add_clipped(redraw.rects, pictures[i].rect, window_width, window_height);
    }
    redraw.rects = merge_overlapping(std::move(redraw.rects));
  }
  last_.assign(pictures.begin(), pictures.end());
  width_ = window_width;
  height_ = window_height;
  whole_ = false;
  return redraw;
}

}  // namespace quarn
