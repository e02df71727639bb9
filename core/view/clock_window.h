#pragma once
// The program's own view of the clock window, through which the view and the
// renderers reach it: its native handles, from which the GPU surface and the software
// surface are made, and its client size in physical pixels.

#include "base/result.h"

#include <cstdint>
#include <memory>

namespace quarn {

// The X11 window id of the window.
struct NativeWindowHandle {
  std::uint64_t window = 0;
};

// The X11 display connection the window lives on (an Xlib Display*).
struct NativeDisplayHandle {
  void* display = nullptr;
};

struct WindowSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const WindowSize&) const = default;
};

class ClockWindow {
 public:
  virtual ~ClockWindow() = default;
  // Valid on the main thread only; an error text elsewhere.
  virtual Result<NativeWindowHandle> native_window_handle() const = 0;
  virtual NativeDisplayHandle native_display_handle() const = 0;
  // The client area in physical pixels, read at every call.
  virtual WindowSize inner_size() const = 0;
};

using SharedClockWindow = std::shared_ptr<ClockWindow>;

}  // namespace quarn
