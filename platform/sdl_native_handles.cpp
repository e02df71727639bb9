/*
 * Asks SDL for a window's window-system info and returns its Xlib display and window id; it fails
 * for a null window, an SDL error or a non-X11 subsystem.
 */
#include "platform/sdl_native_handles.h"

#include "platform/xlib.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace quarn::platform {

Result<X11Handles> x11_handles_of(SDL_Window* window) {
  if (window == nullptr) return fail("There is no window");
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version field filled with the compiled SDL version first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
    return fail("Cannot read the window's native handles: {}", SDL_GetError());
  }
  if (info.subsystem != SDL_SYSWM_X11) return fail("The window is not an X11 window");
  return X11Handles{NativeDisplayHandle{info.info.x11.display},
                    NativeWindowHandle{static_cast<std::uint64_t>(info.info.x11.window)}};
}

}  // namespace quarn::platform
