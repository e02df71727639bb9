/*
 * Opens a fresh connection to the X server on each call and reads one pixel of the root window.
 * The unique_ptr closes the connection on every return. Masking off the top byte keeps any real
 * colour apart from the 0xFFFFFFFF failure value.
 */
#include "tests/core/renderer/gpu/window/screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace quarn::gpu::testing {

std::uint32_t screen_pixel(int x, int y) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return 0xFFFFFFFF;
  XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0xFFFFFFFF;
  const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

}  // namespace quarn::gpu::testing
