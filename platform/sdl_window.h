#pragma once
// The program's window: an SDL window on X11, seen by the rest of the program as an
// AppWindow. It holds the SDL session, so SDL stays up as long as the window lives.

#include "base/result.h"
#include "core/app/event_loop.h"
#include "platform/sdl_native_handles.h"
#include "platform/sdl_session.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

struct SDL_Window;

namespace quarn::platform {

class SdlWindow final : public AppWindow {
 public:
  // Made hidden. Without a parent: the inner size in logical units, decorations as
  // asked. With a parent (preview): a child of that X11 window at (0, 0) with the inner
  // size in physical pixels. The error is "Cannot create the window: {}".
  static Result<std::shared_ptr<SdlWindow>> create(std::shared_ptr<SdlSession> session,
                                                   const WindowAttributes& attributes);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Result<NativeWindowHandle> native_window_handle() const override;
  NativeDisplayHandle native_display_handle() const override;
  WindowSize inner_size() const override;
  void set_visible() override;
  void set_borderless_full_screen() override;
  void request_redraw() override;

  // SDL's id of the window, which its events carry.
  std::uint32_t sdl_id() const;
  // The X window id, which the raw X events carry.
  std::uint64_t x11_id() const { return handles_.window.window; }
  // The window system lost the window's picture: a redraw is requested, and it is
  // delivered as exposed.
  void note_exposed();
  // Whether a redraw was requested and not yet delivered; take clears the request.
  bool redraw_requested() const { return redraw_requested_; }
  std::optional<window_event::RedrawRequested> take_redraw_request();
  // SDL's size of the window in physical pixels, as its events report it.
  WindowSize size_in_pixels() const;
  // Physical pixels per logical unit, across.
  double pixels_per_unit() const;

 private:
  SdlWindow(std::shared_ptr<SdlSession> session, SDL_Window* window, X11Handles handles);

  std::shared_ptr<SdlSession> session_;
  SDL_Window* window_;
  X11Handles handles_;
  std::thread::id main_thread_;
  bool redraw_requested_ = false;
  bool exposed_ = false;
};

}  // namespace quarn::platform
