/*
 * Builds and drives the clock view. create_view starts either a renderer preparation or, without a
 * GPU, the message renderer. Each redraw first polls a running preparation and installs the
 * renderer it delivers, along with any stored resize. frame_step then draws when a tick is due, no
 * frame exists yet, the ramp moves or the renderer asks to wake. draw_frame aims the ramp at the
 * night target for the hour and records the brightness drawn, which later steps compare with the
 * ramp.
 */
#include "core/view/clock_view.h"

#include "base/duration_text.h"
#include "base/log.h"
#include "core/view/frame_time.h"
#include "core/view/log_target.h"
#include "core/view/night_target.h"
#include "core/view/tick_schedule.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace quarn {
namespace {

constexpr auto brightness_frame_gap = std::chrono::milliseconds(16);

ClockView started_view(const SharedClockWindow& window, const Settings& settings,
                       std::uint64_t update_interval_ms, const SharedViewClocks& clocks) {
  ClockView view;
  view.window = window;
  view.clocks = clocks;
  view.night_settings = read_night_settings(settings);
  view.created_at = clocks->now();
  // With next_tick at the start the first frame_step is due at once; last_frame also starts here
  // for view_next_wake.
  view.next_tick = view.created_at;
  view.last_frame = view.created_at;
  view.update_interval_ms = update_interval_ms;
  return view;
}

void install_renderer(ClockView& view, ClockRendererPtr renderer) {
  view.renderer = std::move(renderer);
  // A size stored while no renderer existed reaches the renderer once it is installed, and is
  // cleared so it is applied only once.
  if (view.pending_resize) {
    const WindowSize size = *view.pending_resize;
    view.pending_resize.reset();
    view.renderer->resize(size.width, size.height);
  }
}

// Polls a running preparation. Gives true when the frame step may follow.
Result<bool> poll_pending(ClockView& view) {
  PreparationPoll outcome = view.pending->poll();
  if (std::holds_alternative<preparation::Preparing>(outcome)) return false;
  // Both a failure and a delivered renderer end the preparation, so later redraws do not poll
  // again.
  view.pending.reset();
  if (auto* failed = std::get_if<preparation::Failed>(&outcome)) {
    log::error(view_log_target, "Renderer preparation failed: {}", failed->message);
    return fail(std::move(failed->message));
  }
  install_renderer(view, std::move(std::get<ClockRendererPtr>(outcome)));
  return true;
}

void schedule_next_tick(ClockView& view, Instant now) {
  const unsigned __int128 epoch_ms = epoch_milliseconds(view.clocks->system_now());
  // The delay is computed from the system clock's epoch milliseconds and the interval, then added
  // to `now` from the view's clocks.
  view.next_tick = add_milliseconds(now, next_tick_delay_ms(epoch_ms, view.update_interval_ms));
}

void draw_frame(ClockView& view, Instant now) {
  const ClockTime time = frame_time(view.clocks->local_now());
  log::debug(view_log_target, "Time: {:02}:{:02}:{:02}", time.hour, time.minute, time.second);
  // The ramp is aimed before the value is read, so a new night target starts ramping from this
  // frame; the stored brightness is what frame_step's moving test compares against.
  aim_ramp(view.ramp, now, night_target(view.night_settings, time.hour));
  view.brightness = ramp_value(view.ramp, now);
  view.renderer->set_brightness(view.brightness);
  view.renderer->render(time);
  view.last_frame = now;
  if (!view.first_frame_drawn) {
    view.first_frame_drawn = true;
    log::info(view_log_target, "First frame rendered {} after start",
              duration_text(now - view.created_at));
  }
}

}  // namespace

ClockView::~ClockView() {
  renderer.reset();
  pending.reset();
}

Result<ClockView, RendererError> create_view(const FaceSource& face, const SharedClockWindow& window,
                                             const Settings& settings, std::uint64_t update_interval_ms,
                                             const ViewServices& services) {
  ClockView view = started_view(window, settings, update_interval_ms, services.clocks);
  auto pending = services.renderers->create_clock_renderer(face, window, settings);
  if (pending) {
    view.pending = std::move(pending).value();
    return view;
  }
  RendererError error = std::move(pending).error();
  // Only NoGpu falls back; the message renderer is installed directly, leaving no preparation to
  // poll.
  if (error.kind != RendererErrorKind::NoGpu) return fail_with(std::move(error));
  log::error(view_log_target, "No GPU, showing a message instead of the clock: {}", error.message);
  auto message = services.renderers->create_message_renderer(window);
  if (!message) return forward_error(std::move(message));
  view.renderer = std::move(message).value();
  return view;
}

namespace {

// Gives whether a frame was drawn.
Result<bool> redraw(ClockView& view) {
  if (view.pending) {
    auto ready = poll_pending(view);
    if (!ready) return forward_error(std::move(ready));
    // The preparation is still running: no frame step is taken, and the caller sees that nothing
    // was drawn.
    if (!*ready) return false;
  }
  return frame_step(view);
}

}  // namespace

Status view_redraw(ClockView& view) {
  Result<bool> drawn = redraw(view);
  if (!drawn) return forward_error(std::move(drawn));
  return {};
}

// While the renderer is prepared there is nothing to show again: the loading indicator
// draws a new frame whenever 16 ms have passed since its last.
Status view_redraw_exposed(ClockView& view) {
  Result<bool> drawn = redraw(view);
  if (!drawn) return forward_error(std::move(drawn));
  if (!*drawn && view.renderer && view.first_frame_drawn) view.renderer->show_again();
  return {};
}

bool frame_step(ClockView& view) {
  const Instant now = view.clocks->now();
  const float value = ramp_value(view.ramp, now);
  if (!view.renderer) return false;
  const bool must = now >= view.next_tick || !view.first_frame_drawn;
  const std::optional<Instant> wake = view.renderer->next_wake();
  // The ramp has left the brightness last drawn: 16 ms into a ramp from 1 to 0.3 the value is
  // about 0.989 against 1.
  const bool moving = !(value == view.brightness);
  const bool woken = wake && now >= *wake;
  if (!must && !moving && !woken) return false;
  // Only a due tick reschedules, so frames drawn for the ramp or for the renderer's own animation
  // leave the tick time as it is.
  if (must) schedule_next_tick(view, now);
  draw_frame(view, now);
  return true;
}

std::optional<Instant> view_next_wake(const ClockView& view) {
  const std::optional<Instant> wake =
      view.renderer ? view.renderer->next_wake() : std::optional<Instant>();
  // While the ramp still moves, the wake is brought forward to at most 16 ms after the last frame.
  if (ramp_value(view.ramp, view.clocks->now()) == view.brightness) return wake;
  const Instant frame = view.last_frame + brightness_frame_gap;
  return wake ? std::min(*wake, frame) : frame;
}

}  // namespace quarn
