#pragma once
// The X11 handles of an SDL window: the Xlib display connection and the window id.

#include "base/result.h"
#include "core/view/clock_window.h"

struct SDL_Window;

namespace quarn::platform {

struct X11Handles {
  NativeDisplayHandle display;
  NativeWindowHandle window;
};

// An error text when SDL cannot tell them or the window is not an X11 window.
Result<X11Handles> x11_handles_of(SDL_Window* window);

}  // namespace quarn::platform
