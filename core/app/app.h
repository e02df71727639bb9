#pragma once
// The handler of the window event loop: makes the program's one window and the clock
// view that draws into it when the loop resumes, forwards size changes, draws on
// redraw requests, ends the run when the window closes or, when asked to, on user
// input, and decides when the loop wakes next.

#include "base/result.h"
#include "core/app/event_loop.h"
#include "core/app/window_event.h"
#include "core/settings/settings.h"
#include "core/view/clock_view.h"
#include "core/view/face_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace quarn {

// The host window of the preview and its client size in physical pixels.
struct ParentWindow {
  NativeWindowHandle handle;
  std::uint32_t width = 1;
  std::uint32_t height = 1;
};

class App final : public LoopHandler {
 public:
  App(FaceSource face, std::uint64_t update_interval_ms, ViewServices services);
  App(App&&) = default;
  ~App() override;

  void set_settings(Settings settings);

  void on_resumed(LoopControl& loop) override;
  void on_window_event(LoopControl& loop, const WindowEvent& event) override;
  void on_about_to_wait(LoopControl& loop) override;

  // Makes the window visible the first time it is called with a window.
  void show_window_once();

  // Set by the shell before the loop runs.
  std::optional<ParentWindow> parent_window;
  bool full_screen = false;
  bool exit_on_input = false;

  // Read by tests.
  const std::optional<ClockView>& view() const { return view_; }
  const SharedAppWindow& window() const { return window_; }
  bool window_shown() const { return window_shown_; }

 private:
  WindowAttributes window_attributes() const;
  void exit_on(LoopControl& loop, std::string_view reason);
  void on_resized(std::uint32_t width, std::uint32_t height);
  void on_cursor_moved(LoopControl& loop, double x, double y);
  void on_redraw_requested(LoopControl& loop, bool exposed);
  void request_redraw();
  void wait_for_view(LoopControl& loop, Instant now);

  // Declared in the reverse of the release order: the window goes first, then the
  // view, the face and the settings.
  ViewServices services_;
  Settings settings_;
  FaceSource face_;
  Instant created_at_;
  std::uint64_t update_interval_ms_;
  std::optional<std::pair<double, double>> first_cursor_position_;
  bool window_shown_ = false;
  std::optional<ClockView> view_;
  SharedAppWindow window_;
};

App create_app(FaceSource face, std::uint64_t update_interval_ms, ViewServices services);

// An App showing the SVG face `text`.
App app_from_bytes(std::string text, std::uint64_t update_interval_ms, ViewServices services);

// An App showing the face file at `path`; fails when its extension names no face kind.
Result<App> app_from_path(const std::string& path, std::uint64_t update_interval_ms,
                          ViewServices services);

}  // namespace quarn
