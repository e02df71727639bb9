#include "tests/platform/support/cursor.h"

// Before the platform layer's Xlib header, which takes away Xlib's macro Status
// that the XFixes header uses.
#include <X11/extensions/Xfixes.h>

#include "platform/x11_display.h"

#include <memory>

namespace quarn::testing {

std::optional<std::size_t> visible_cursor_pixels() {
  std::unique_ptr<Display, int (*)(Display*)> display(platform::open_x11_display(), XCloseDisplay);
  if (!display) return std::nullopt;
  int event_base = 0;
  int error_base = 0;
  if (!XFixesQueryExtension(display.get(), &event_base, &error_base)) return std::nullopt;
  std::unique_ptr<XFixesCursorImage, int (*)(void*)> image(XFixesGetCursorImage(display.get()), XFree);
  if (!image) return std::nullopt;
  // Each pixel is 0xAARRGGBB, held in an unsigned long.
  const std::size_t count = std::size_t{image->width} * std::size_t{image->height};
  std::size_t visible = 0;
  for (std::size_t i = 0; i < count; ++i) visible += (image->pixels[i] >> 24 & 0xFF) != 0;
  return visible;
}

}  // namespace quarn::testing
