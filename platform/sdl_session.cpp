#include "platform/sdl_session.h"

#include <SDL.h>

namespace quarn::platform {
namespace {

constexpr int start_attempts = 5;
constexpr Uint32 first_pause_ms = 20;

}  // namespace

Result<std::shared_ptr<SdlSession>> SdlSession::start() {
  // One session for the process: loops and windows that live at the same time share it.
  static std::weak_ptr<SdlSession> running;
  if (std::shared_ptr<SdlSession> session = running.lock()) return session;
  // The GPU surface and the software surface are made from X11 handles; without X11
  // SDL would fall back to a driver that has none, silently.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Keep the usual meaning of SIGINT and SIGTERM: they end the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A busy X server's queue of waiting connections may be full for a moment; SDL then
  // says "x11 not available". Ask a few times, as open_x11_display does.
  Uint32 pause_ms = first_pause_ms;
  for (int attempt = 1; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0; ++attempt) {
    if (attempt == start_attempts) return fail("Cannot start the window system: {}", SDL_GetError());
    SDL_Delay(pause_ms);
    pause_ms *= 2;
  }
  // The raw X events tell when another program destroys the window.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  std::shared_ptr<SdlSession> session(new SdlSession());
  running = session;
  return session;
}

SdlSession::~SdlSession() {
  SDL_Quit();
}

}  // namespace quarn::platform
