/*
 * Runs the program's one window through the event loop's callbacks. On resume it creates the
 * hidden window and the clock view, draws once and only then shows the window. Window events are
 * dispatched by kind to resizing, drawing or exiting. Before each wait it shows a window still
 * hidden after three seconds, and picks the next wake from the view's loading state, its own wake
 * time or its next tick. The factory functions log and wrap a face source into an App.
 */
#include "core/app/app.h"

#include "base/log.h"
#include "core/app/log_target.h"
#include "core/app/window_failure.h"
#include "core/view/face_kind.h"
#include "core/view/face_source.h"
#include "core/view/log_target.h"
#include "core/view/timer.h"

#include <chrono>
#include <cmath>
#include <type_traits>

namespace quarn {
namespace {

// The longest the window stays hidden after the App is made, whether or not a draw has succeeded.
constexpr auto show_at_the_latest = std::chrono::seconds(3);
// How often a still-hidden window is checked again.
constexpr auto hidden_window_check = std::chrono::milliseconds(100);
// The spacing of loading frames while the view is pending, about sixty a second.
constexpr auto loading_frame_gap = std::chrono::milliseconds(16);
// How far, in physical pixels, the cursor may drift from its first position before it counts as
// movement.
constexpr double cursor_slack = 10.0;

// Merges the event lambdas into one visitor for std::visit; the deduction guide below lets it be
// built from the lambdas alone.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

App::App(FaceSource face, std::uint64_t update_interval_ms, ViewServices services)
    : services_(std::move(services)),
      face_(std::move(face)),
      created_at_(services_.clocks->now()),
      update_interval_ms_(update_interval_ms) {}

// The window is released before the view; the other members then go in reverse declaration order.
App::~App() {
  window_.reset();
  view_.reset();
}

void App::set_settings(Settings settings) { settings_ = std::move(settings); }

void App::show_window_once() {
  // Called after every redraw, so the flag keeps set_visible to a single call; without a window
  // nothing happens.
  if (!window_ || window_shown_) return;
  window_->set_visible();
  window_shown_ = true;
}

WindowAttributes App::window_attributes() const {
  WindowAttributes attributes;
  attributes.title = "Vantrel";
  attributes.visible = false;
  // A preview inside a host window: a child of it, sized to its client area, without decorations.
  if (parent_window && parent_window->handle.window != 0) {
    attributes.parent = parent_window->handle;
    attributes.inner_size = {parent_window->width, parent_window->height};
    attributes.decorations = false;
  }
  return attributes;
}

void App::on_resumed(LoopControl& loop) {
  // A resume after the window exists keeps the current window and view.
  if (window_) return;
  Timer timer("Resume", [clocks = services_.clocks] { return clocks->now(); });
  Result<SharedAppWindow> created = loop.create_window(window_attributes());
  // This call does not return, so the value taken below is always a window.
  if (!created) end_process_without_window(created.error().message);
  SharedAppWindow window = std::move(created).value();
  if (full_screen) window->set_borderless_full_screen();
  timer.step("window creation");

  auto view = create_view(face_, window, settings_, update_interval_ms_, services_);
  if (!view) {
    log::error(app_log_target, "Renderer creation failed: {}", view.error().message);
    loop.exit();
    return;
  }
  timer.step("renderer setup");
  timer.total();
  window_ = std::move(window);
  view_.reset();
  view_.emplace(std::move(view).value());

  // The window is made visible only after a first successful draw; a failed draw ends the loop
  // with the window never shown.
  if (!view_redraw(*view_)) {
    loop.exit();
    return;
  }
  show_window_once();
  window_->request_redraw();
}

void App::exit_on(LoopControl& loop, std::string_view reason) {
  log::info(app_log_target, "Exiting: {}", reason);
  loop.exit();
}

void App::on_resized(std::uint32_t width, std::uint32_t height) {
  if (!view_) return;
  if (view_->renderer) {
    view_->renderer->resize(width, height);
  } else if (view_->pending) {
    view_->pending_resize = WindowSize{width, height};
  }
}

void App::on_cursor_moved(LoopControl& loop, double x, double y) {
  if (!exit_on_input) return;
  // The first position seen is the anchor; a move from (100, 100) to (106, 108) is exactly 10 away
  // and does not exit.
  if (!first_cursor_position_) first_cursor_position_ = std::pair(x, y);
  const double distance = std::hypot(x - first_cursor_position_->first, y - first_cursor_position_->second);
  if (distance > cursor_slack) exit_on(loop, "mouse moved");
}

// An exposed window has lost its picture: the view puts it back at once rather than at
// its next frame.
void App::on_redraw_requested(LoopControl& loop, bool exposed) {
  if (exposed) log::debug(app_log_target, "The window was exposed, showing its picture again");
  // A failed draw ends the loop; showing afterwards lets the first draw reveal the window.
  if (view_ && !(exposed ? view_redraw_exposed(*view_) : view_redraw(*view_))) loop.exit();
  show_window_once();
}

void App::on_window_event(LoopControl& loop, const WindowEvent& event) {
  namespace we = window_event;
  const auto window_closed = [&] {
    log::info(app_log_target, "Window closed");
    loop.exit();
  };
  const auto pointer_input = [&] {
    if (exit_on_input) exit_on(loop, "mouse or touch input");
  };
  std::visit(Overloaded{
                 [&](const we::Resized& resized) { on_resized(resized.width, resized.height); },
                 [&](const we::CloseRequested&) { window_closed(); },
                 [&](const we::Destroyed&) { window_closed(); },
                 [&](const we::Keyboard& key) {
                   // Synthetic keys were held when the window gained focus, so a key held at start
                   // does not end the run.
                   if (!key.synthetic && exit_on_input) exit_on(loop, "key pressed");
                 },
                 [&](const we::CursorMoved& moved) { on_cursor_moved(loop, moved.x, moved.y); },
                 [&](const we::MouseWheel&) { pointer_input(); },
                 [&](const we::MouseButton&) { pointer_input(); },
                 [&](const we::Touch&) { pointer_input(); },
                 [&](const we::RedrawRequested& redraw) { on_redraw_requested(loop, redraw.exposed); },
                 [&](const we::Other&) {},
             },
             event);
}

void App::request_redraw() {
  if (window_) window_->request_redraw();
}

void App::wait_for_view(LoopControl& loop, Instant now) {
  if (view_->pending) {
    const std::optional<Instant> last = view_->pending->last_loading_frame();
    // Wakes one gap after the last loading frame, or at once when none was drawn, and asks for a
    // redraw to draw the next one.
    loop.wait_until(last ? *last + loading_frame_gap : now);
    request_redraw();
    return;
  }
  // The view's own wake time takes precedence over its next tick; a time already passed means
  // drawing now.
  if (const std::optional<Instant> wake = view_next_wake(*view_)) {
    if (now < *wake) {
      loop.wait_until(*wake);
    } else {
      request_redraw();
    }
    return;
  }
  if (view_->next_tick > now) {
    // The remaining time, measured from this callback's reading, is added to a fresh clock
    // reading.
    const auto remaining = view_->next_tick - now;
    loop.wait_until(services_.clocks->now() + remaining);
  } else {
    request_redraw();
  }
}

void App::on_about_to_wait(LoopControl& loop) {
  const Instant now = services_.clocks->now();
  if (window_ && !window_shown_) {
    // Any wait set here is replaced by the one wait_for_view sets afterwards whenever a view
    // exists, since a later wait_until in the same callback wins.
    if (now - created_at_ > show_at_the_latest) {
      show_window_once();
    } else {
      loop.wait_until(now + hidden_window_check);
    }
  }
  if (!view_) return;
  wait_for_view(loop, now);
}

App create_app(FaceSource face, std::uint64_t update_interval_ms, ViewServices services) {
  log::info(app_log_target, "Update interval: {} ms", update_interval_ms);
  log::info(app_log_target, "");
  return App(std::move(face), update_interval_ms, std::move(services));
}

App app_from_bytes(std::string text, std::uint64_t update_interval_ms, ViewServices services) {
  // Bytes are always taken as an SVG face.
  log::info(view_log_target, "Detected format: {}", face_kind_text(FaceKind::Svg));
  FaceSource face{face_content::Bytes{std::move(text)}, FaceKind::Svg};
  return create_app(std::move(face), update_interval_ms, std::move(services));
}

Result<App> app_from_path(const std::string& path, std::uint64_t update_interval_ms,
                          ViewServices services) {
  Result<FaceSource> face = face_from_path(path);
  // face_from_path fails when the extension names no face kind; that error is passed on unchanged.
  if (!face) return forward_error(std::move(face));
  return create_app(std::move(face).value(), update_interval_ms, std::move(services));
}

}  // namespace quarn
