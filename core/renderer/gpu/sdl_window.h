#pragma once
// The X11 handles of an SDL window, from which the GPU surface is made.

#include "base/result.h"
#include "core/renderer/gpu/surface.h"

struct SDL_Window;

namespace quarn::gpu {

// The window's Xlib display and window id; an error text when SDL cannot tell
// them or the window is not an X11 window.
Result<X11Window> x11_window_of(SDL_Window* window);

}  // namespace quarn::gpu
