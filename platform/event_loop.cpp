/*
 * Drives the program's windows over SDL: run repeats passes that deliver waiting events, then
 * stored redraws, then the idle callback, then one blocking wait. Each window is held weakly with
 * its own event translation. wait_until sets wake_at_ for the current pass; at the end of a full
 * pass it becomes sleeping_until_, which block and wake_due read afterwards. Events never hand
 * redraws straight to the handler: they are stored on the window and taken once per pass.
 */
#include "platform/event_loop.h"

#include "platform/sdl_session.h"
#include "platform/sdl_window.h"
#include "platform/wait_timeout.h"
#include "platform/window_event_translation.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace quarn::platform {

// Weak, so the loop never keeps a window alive; each window has its own translation object.
struct EventLoop::LoopWindow {
  std::weak_ptr<SdlWindow> window;
  WindowEventTranslation translation;
};

EventLoop::EventLoop(std::shared_ptr<SdlSession> session) : session_(std::move(session)) {}

EventLoop::~EventLoop() = default;

Result<std::unique_ptr<EventLoop>> EventLoop::create() {
  Result<std::shared_ptr<SdlSession>> session = SdlSession::start();
  if (!session.ok()) return forward_error(std::move(session));
  // Plain new because the constructor is private.
  return std::unique_ptr<EventLoop>(new EventLoop(std::move(session).value()));
}

void EventLoop::hide_cursor() { SDL_ShowCursor(SDL_DISABLE); }

void EventLoop::exit() { exit_requested_ = true; }

void EventLoop::wait_until(Instant when) { wake_at_ = when; }

Result<SharedAppWindow> EventLoop::create_window(const WindowAttributes& attributes) {
  Result<std::shared_ptr<SdlWindow>> window = SdlWindow::create(session_, attributes);
  if (!window.ok()) return forward_error(std::move(window));
  // Drops entries of destroyed windows, so the list does not grow with every window made.
  std::erase_if(windows_, [](const LoopWindow& known) { return known.window.expired(); });
  windows_.push_back(LoopWindow{*window, {}});
  return SharedAppWindow(std::move(window).value());
}

void EventLoop::run(LoopHandler& handler) {
  exit_requested_ = false;
  bool first_pass = true;
  while (!exit_requested_) {
    // A wait counts only in the pass that asked for it.
    wake_at_.reset();
    // The flag stays set after run returns, so a later run does not resume again.
    if (!std::exchange(resumed_, true)) handler.on_resumed(*this);
    const bool delivered = !exit_requested_ && dispatch_events(handler);
    if (exit_requested_) break;
    // Woken by X traffic the handler never sees: sleep on unless the wait is over.
    if (!first_pass && !delivered && !wake_at_ && !wake_due()) {
      block();
      continue;
    }
    first_pass = false;
    deliver_redraws(handler);
    if (!exit_requested_) handler.on_about_to_wait(*this);
    if (exit_requested_) break;
    // The wait asked for in this pass, or none to sleep until the next event.
    sleeping_until_ = wake_at_;
    block();
  }
}

bool EventLoop::dispatch_events(LoopHandler& handler) {
  bool delivered = false;
  SDL_Event event;
  while (!exit_requested_ && SDL_PollEvent(&event) != 0) {
    // The first window that translates the event takes it; the break keeps other windows from
    // seeing it.
    for (LoopWindow& known : windows_) {
      std::shared_ptr<SdlWindow> window = known.window.lock();
      if (!window) continue;
      std::optional<WindowEvent> translated = known.translation.translate(*window, event);
      if (!translated) continue;
      delivered = true;
      // Stored on the window, so an expose and requested redraws reach the handler as one event in
      // deliver_redraws.
      if (const auto* redraw = std::get_if<window_event::RedrawRequested>(&*translated)) {
        // Delivered once with the requested ones.
        if (redraw->exposed) {
          window->note_exposed();
        } else {
          window->request_redraw();
        }
      } else {
        handler.on_window_event(*this, *translated);
      }
      break;
    }
  }
  return delivered;
}

void EventLoop::deliver_redraws(LoopHandler& handler) {
  // Indexes instead of iterating and rereads the size, as the handler may call create_window and
  // grow windows_ during the loop.
  for (std::size_t i = 0; i < windows_.size() && !exit_requested_; ++i) {
    std::shared_ptr<SdlWindow> window = windows_[i].window.lock();
    if (!window) continue;
    if (const std::optional<window_event::RedrawRequested> redraw = window->take_redraw_request()) {
      handler.on_window_event(*this, *redraw);
    }
  }
}

bool EventLoop::redraw_pending() {
  return std::any_of(windows_.begin(), windows_.end(), [](const LoopWindow& known) {
    std::shared_ptr<SdlWindow> window = known.window.lock();
    return window && window->redraw_requested();
  });
}

bool EventLoop::wake_due() {
  // With no timed wait, the wait is over only when a redraw is pending.
  if (!sleeping_until_) return redraw_pending();
  return std::chrono::steady_clock::now() >= *sleeping_until_;
}

void EventLoop::block() {
  if (!sleeping_until_) {
    // With a redraw pending it returns at once, so the next pass delivers it.
    if (!redraw_pending()) SDL_WaitEvent(nullptr);
    return;
  }
  // SDL counts whole milliseconds of its own clock and may wake a little early: wait
  // again for what is left, so the idle callback never runs before the instant.
  for (;;) {
    const int timeout = wait_timeout_ms(std::chrono::steady_clock::now(), *sleeping_until_);
    // A timeout of 0 ends the wait; SDL_WaitEventTimeout returns non-zero when an event arrived,
    // so an early wake with no event waits again.
    if (timeout == 0 || SDL_WaitEventTimeout(nullptr, timeout) != 0) return;
  }
}

}  // namespace quarn::platform
