/*
 * Reads a host window's size on a short-lived connection of its own, and reparents the clock
 * window into the host on the window's own connection. Both functions check the id first and run
 * their requests under an X11ErrorTrap, so a bad id becomes an error text.
 */
#include "platform/x11_host.h"

#include "platform/x11_display.h"
#include "platform/x11_error_trap.h"

#include "platform/xlib.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace quarn::platform {
namespace {

// X resource ids are 32-bit on the wire: a larger number would name another window.
bool is_window_id(std::uint64_t id) { return id != 0 && id <= std::numeric_limits<std::uint32_t>::max(); }

// Lets unique_ptr close the connection on every return path of host_window_size.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

}  // namespace

Result<WindowSize> host_window_size(std::uint64_t window_id) {
  if (!is_window_id(window_id)) return fail("0x{:x} is not an X11 window id", window_id);
  std::unique_ptr<Display, DisplayCloser> display(open_x11_display());
  if (!display) {
    const char* name = std::getenv("DISPLAY");
    return fail("Cannot open the X display {}", name != nullptr ? name : "(DISPLAY is not set)");
  }
  XWindowAttributes attributes{};
  std::optional<std::string> error;
  {
    X11ErrorTrap trap(display.get());
    // XGetWindowAttributes returns zero on failure; sync then collects any X error the request
    // raised.
    const bool got = XGetWindowAttributes(display.get(), static_cast<Window>(window_id), &attributes) != 0;
    error = trap.sync();
    // A failed call with no X error still counts as an error, so attributes are never read unset.
    if (!got && !error) error = "the server gave no attributes";
  }
  if (error) return fail("Cannot read the size of window 0x{:x}: {}", window_id, *error);
  return WindowSize{static_cast<std::uint32_t>(attributes.width), static_cast<std::uint32_t>(attributes.height)};
}

Status place_in_host(NativeDisplayHandle display, NativeWindowHandle window, NativeWindowHandle host,
                     WindowSize size) {
  if (!is_window_id(host.window)) return fail("0x{:x} is not an X11 window id", host.window);
  auto* connection = static_cast<Display*>(display.display);
  if (connection == nullptr) return fail("The window has no X11 display");
  X11ErrorTrap trap(connection);
  const auto child = static_cast<Window>(window.window);
  XReparentWindow(connection, child, static_cast<Window>(host.window), 0, 0);
  // The child is sized after reparenting, and one sync checks both requests together.
  XMoveResizeWindow(connection, child, 0, 0, size.width, size.height);
  if (std::optional<std::string> error = trap.sync()) {
    return fail("Cannot place the window in host window 0x{:x}: {}", host.window, *error);
  }
  return {};
}

}  // namespace quarn::platform
