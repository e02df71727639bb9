#pragma once
// The input and window events the application handler sees, in the program's own
// terms; the platform layer translates its library's events into these.

#include <cstdint>
#include <variant>

namespace quarn {

namespace window_event {
struct Resized {
  std::uint32_t width = 0;  // physical pixels
  std::uint32_t height = 0;
};
struct CloseRequested {};
struct Destroyed {};
struct Keyboard {
  bool pressed = true;     // press or release
  bool synthetic = false;  // a key already held when the window gained focus
};
struct CursorMoved {
  double x = 0;  // physical pixels, window client coordinates
  double y = 0;
};
struct MouseWheel {};
struct MouseButton {
  bool pressed = true;
};
struct Touch {};
struct RedrawRequested {
  // Asked for by the window system, which kept nothing of the window's picture (its
  // first map, an expose), rather than by the program's own schedule.
  bool exposed = false;
};
struct Other {};
}  // namespace window_event

using WindowEvent =
    std::variant<window_event::Resized, window_event::CloseRequested, window_event::Destroyed,
                 window_event::Keyboard, window_event::CursorMoved, window_event::MouseWheel,
                 window_event::MouseButton, window_event::Touch, window_event::RedrawRequested,
                 window_event::Other>;

}  // namespace quarn
