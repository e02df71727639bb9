#include "platform/sdl_session.h"

#include "platform/x11_error_trap.h"

#include <SDL.h>

#include <utility>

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
  // Set before SDL starts: SDL's own handler ends the process unless the handler it
  // found takes the error, and SDL puts that one back when it closes its connections,
  // whose last requests may still fail (a window that died with its host).
  auto error_logging = std::make_unique<X11ErrorLogging>();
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
  std::shared_ptr<SdlSession> session(new SdlSession(std::move(error_logging)));
  running = session;
  return session;
}

SdlSession::SdlSession(std::unique_ptr<X11ErrorLogging> error_logging)
    : error_logging_(std::move(error_logging)) {}

SdlSession::~SdlSession() {
  SDL_Quit();
  error_logging_.reset();
}

}  // namespace quarn::platform
