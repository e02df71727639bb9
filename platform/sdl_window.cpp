#include "platform/sdl_window.h"

#include "base/log.h"
#include "platform/log_target.h"
#include "platform/x11_error_trap.h"
#include "platform/x11_host.h"
#include "platform/x11_window_manager.h"

#include <SDL.h>
#include "platform/xlib.h"

#include <utility>

namespace quarn::platform {
namespace {

Uint32 window_flags(const WindowAttributes& attributes) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (attributes.visible) flags = (flags & ~SDL_WINDOW_HIDDEN) | SDL_WINDOW_SHOWN;
  if (!attributes.decorations || attributes.parent) flags |= SDL_WINDOW_BORDERLESS;
  return flags;
}

// Whether the server still knows the window; call with an X11ErrorTrap set.
bool x11_window_exists(Display* display, NativeWindowHandle window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, static_cast<Window>(window.window), &attributes) != 0;
}

int side(std::uint32_t length) { return length > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(length); }

}  // namespace

SdlWindow::SdlWindow(std::shared_ptr<SdlSession> session, SDL_Window* window, X11Handles handles)
    : session_(std::move(session)), window_(window), handles_(handles), main_thread_(std::this_thread::get_id()) {}

Result<std::shared_ptr<SdlWindow>> SdlWindow::create(std::shared_ptr<SdlSession> session,
                                                     const WindowAttributes& attributes) {
  WindowAttributes hidden = attributes;
  hidden.visible = false;  // a preview window is shown once it sits in its host
  SDL_Window* window = SDL_CreateWindow(attributes.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        side(attributes.inner_size.width), side(attributes.inner_size.height),
                                        window_flags(hidden));
  if (window == nullptr) return fail("Cannot create the window: {}", SDL_GetError());
  Result<X11Handles> handles = x11_handles_of(window);
  if (!handles.ok()) {
    SDL_DestroyWindow(window);
    return fail("Cannot create the window: {}", handles.error().message);
  }
  std::shared_ptr<SdlWindow> made(new SdlWindow(std::move(session), window, *handles));
  if (attributes.parent) {
    Status placed = place_in_host(handles->display, handles->window, *attributes.parent, attributes.inner_size);
    if (!placed.ok()) return fail("Cannot create the window: {}", placed.error().message);
  }
  if (attributes.visible) made->set_visible();
  return made;
}

SdlWindow::~SdlWindow() {
  // The X window may be gone with its host (preview): errors of destroying it are
  // expected then, and SDL would wait forever for the window to be unmapped before
  // destroying it. Hand SDL the event it waits for.
  auto* display = static_cast<Display*>(handles_.display.display);
  X11ErrorTrap trap(display);
  if (!x11_window_exists(display, handles_.window)) {
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = display;
    unmapped.xunmap.event = static_cast<Window>(handles_.window.window);
    unmapped.xunmap.window = static_cast<Window>(handles_.window.window);
    XPutBackEvent(display, &unmapped);
  }
  SDL_DestroyWindow(window_);
}

Result<NativeWindowHandle> SdlWindow::native_window_handle() const {
  if (std::this_thread::get_id() != main_thread_) {
    return fail("The window's handle can only be used on the main thread");
  }
  return handles_.window;
}

NativeDisplayHandle SdlWindow::native_display_handle() const { return handles_.display; }

WindowSize SdlWindow::inner_size() const {
  auto* display = static_cast<Display*>(handles_.display.display);
  XWindowAttributes attributes{};
  bool read = false;
  {
    X11ErrorTrap trap(display);
    read = XGetWindowAttributes(display, static_cast<Window>(handles_.window.window), &attributes) != 0;
    read = !trap.sync() && read;
  }
  if (!read) return size_in_pixels();
  return WindowSize{static_cast<std::uint32_t>(attributes.width), static_cast<std::uint32_t>(attributes.height)};
}

WindowSize SdlWindow::size_in_pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return WindowSize{static_cast<std::uint32_t>(std::max(width, 0)), static_cast<std::uint32_t>(std::max(height, 0))};
}

double SdlWindow::pixels_per_unit() const {
  int units = 0;
  int unused = 0;
  SDL_GetWindowSize(window_, &units, &unused);
  const WindowSize pixels = size_in_pixels();
  return units > 0 && pixels.width > 0 ? static_cast<double>(pixels.width) / units : 1.0;
}

void SdlWindow::set_visible() { SDL_ShowWindow(window_); }

void SdlWindow::set_borderless_full_screen() {
  // Without a window manager (as under Xvfb) nobody acts on the full-screen request:
  // give the window the monitor's bounds first, and ask no one. SDL would wait in vain
  // for an answer, 100 ms when the window is shown, before the first picture.
  const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(display, &bounds) == 0) {
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
  }
  if (!window_manager_runs(handles_.display)) return;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log::warn(platform::log_target, "Cannot make the window full screen: {}", SDL_GetError());
  }
}

void SdlWindow::request_redraw() { redraw_requested_ = true; }

void SdlWindow::note_exposed() {
  redraw_requested_ = true;
  exposed_ = true;
}

std::optional<window_event::RedrawRequested> SdlWindow::take_redraw_request() {
  if (!std::exchange(redraw_requested_, false)) return std::nullopt;
  return window_event::RedrawRequested{std::exchange(exposed_, false)};
}

std::uint32_t SdlWindow::sdl_id() const { return SDL_GetWindowID(window_); }

}  // namespace quarn::platform
