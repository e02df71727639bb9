#include "shell/main/clock_modes.h"

#include "base/log.h"
#include "core/app/app.h"
#include "core/view/face_source.h"
#include "platform/event_loop.h"
#include "platform/x11_host.h"
#include "shell/launch/exit_status.h"
#include "shell/launch/preview_handle.h"
#include "shell/launch/shell_constants.h"
#include "shell/launch/user_settings.h"
#include "shell/main/program_services.h"
#include "shell/settings_store/log_target.h"

#include <memory>
#include <optional>
#include <utility>

namespace quarn::shell {
namespace {

using EventLoopPtr = std::unique_ptr<platform::EventLoop>;

std::span<const std::string> after_program(std::span<const std::string> arguments) {
  return arguments.empty() ? arguments : arguments.subspan(1);
}

App builtin_face_app(std::span<const std::string> arguments, ViewServices services) {
  App app = app_from_bytes(std::string(builtin_face()), update_interval_ms, std::move(services));
  app.set_settings(load_user_settings(after_program(arguments)));
  return app;
}

// Runs the loop with the app, then releases the loop; the caller releases the app.
// The run's own failures (renderer creation, preparation) are logged and end it
// normally.
int run_and_release(EventLoopPtr loop, App& app) {
  loop->run(app);
  loop.reset();
  return exit_success;
}

// Full screen, without a cursor, ended by input.
int run_full_screen(EventLoopPtr loop, App& app) {
  loop->hide_cursor();
  app.full_screen = true;
  app.exit_on_input = true;
  return run_and_release(std::move(loop), app);
}

// The host window named by `text`, when it is a window id whose size can be read.
std::optional<ParentWindow> preview_host(const std::string& text) {
  const std::optional<PreviewHost> host = find_preview_host(text, platform::host_window_size);
  if (!host) return std::nullopt;
  return ParentWindow{NativeWindowHandle{host->window}, host->size.width, host->size.height};
}

}  // namespace

int run_screensaver(std::span<const std::string> arguments) {
  ViewServices services = program_view_services();
  auto loop = platform::EventLoop::create();
  if (!loop) return exit_code(forward_error(std::move(loop)));
  App app = builtin_face_app(arguments, std::move(services));
  return run_full_screen(std::move(loop).value(), app);
}

int run_preview(std::span<const std::string> arguments) {
  if (arguments.size() < 3) {
    log::error(shell_log_target, "Preview mode requires window handle");
    return exit_failure;
  }
  ViewServices services = program_view_services();
  auto loop = platform::EventLoop::create();
  if (!loop) return exit_code(forward_error(std::move(loop)));
  App app = builtin_face_app(arguments, std::move(services));
  app.parent_window = preview_host(arguments[2]);
  if (!app.parent_window) log::error(shell_log_target, "Invalid preview window handle: {}", arguments[2]);
  return run_and_release(std::move(loop).value(), app);
}

// The face's kind is checked before the view's services start the GPU, so that a file
// of no known kind ends the program at once rather than after the GPU's start.
int run_face_file(std::span<const std::string> arguments) {
  auto loop = platform::EventLoop::create();
  if (!loop) return exit_code(forward_error(std::move(loop)));
  EventLoopPtr event_loop = std::move(loop).value();
  Result<FaceSource> face = face_from_path(arguments[1]);
  if (!face) {
    event_loop.reset();
    return exit_code(forward_error(std::move(face)));
  }
  App app = create_app(std::move(face).value(), update_interval_ms, program_view_services());
  app.set_settings(load_user_settings(after_program(arguments)));
  return run_full_screen(std::move(event_loop), app);
}

}  // namespace quarn::shell
