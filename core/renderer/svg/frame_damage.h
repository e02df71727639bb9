#pragma once
// Which parts of the window a frame draws again. The renderer keeps its last frame in a
// texture of its own, so a frame draws again only the rectangles where an element's
// picture changed: the rectangle it covered before and the one it covers now. Anything
// else that changes the picture (new layers, a resize, a crossfade, another brightness)
// asks for the whole window.

#include "core/renderer/svg/element/layout/element_picture.h"
#include "core/renderer/svg/element/layout/window_rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quarn {

struct Redraw {
  bool whole_window = false;  // draw everything, cleared first
  // Otherwise these rectangles, inside the window, overlapping none of the others;
  // none when the frame equals the last.
  std::vector<element::WindowRect> rects;

  bool nothing() const { return !whole_window && rects.empty(); }
  bool operator==(const Redraw&) const = default;
};

class FrameDamage {
 public:
  // The next frame draws the whole window.
  void draw_whole_next_frame() { whole_ = true; }

  // What a frame of a window_width x window_height window draws whose element
  // renderers show `pictures`, in drawing order; remembers them for the next frame.
  // The whole window at the first frame, after draw_whole_next_frame, and when the
  // window's size or the number of elements changed.
  Redraw next_frame(std::span<const element::ElementPicture> pictures, std::uint32_t window_width,
                    std::uint32_t window_height);

 private:
  std::vector<element::ElementPicture> last_;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  bool whole_ = true;
};

// The part of `rect` inside a window of width x height; none when empty.
std::optional<element::WindowRect> clip_to_window(const element::WindowRect& rect, std::uint32_t width,
                                                  std::uint32_t height);

// The rectangles with every two that overlap replaced by their union, until none
// overlap.
std::vector<element::WindowRect> merge_overlapping(std::vector<element::WindowRect> rects);

}  // namespace quarn
