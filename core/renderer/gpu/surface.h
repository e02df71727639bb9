#pragma once
// The window surface: made from the window's X11 handles, configured for the
// device, and giving one texture per frame to draw into and present.

#include "base/result.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/surface_configuration.h"

#include <cstdint>

namespace quarn::gpu {

// The native handles of an X11 window: its Xlib display connection and window id.
struct X11Window {
  void* display = nullptr;
  std::uint64_t window = 0;
};

// Failures are NoSurface errors with the message "Failed to create surface: {}".
Result<Surface, GpuError> create_surface(const Instance& instance, const X11Window& window);

// Configures the surface; a side of 0 cannot be configured and gives an error text
// with the surface left as it was.
Status configure_surface(const Surface& surface, const Device& device, const SurfaceConfiguration& configuration);

// The texture of the next frame, or an error text when the surface has none to
// give (for example while the window changes size); the caller then configures
// the surface again and skips the frame.
Result<Texture> current_surface_texture(const Surface& surface);

void present(const Surface& surface);

}  // namespace quarn::gpu
