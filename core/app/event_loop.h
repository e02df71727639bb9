#pragma once
// The shape of the window event loop the application handler runs in: the loop calls
// the handler's three callbacks on the main thread, and the handler steers the loop
// through its control. The platform layer implements the loop; tests drive a handler
// with a control of their own.

#include "core/app/window_event.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quarn {

// How the handler asks for the window of the program.
struct WindowAttributes {
  std::string title;
  bool visible = false;
  WindowSize inner_size{800, 600};  // logical units without a parent, else physical pixels
  std::optional<NativeWindowHandle> parent;  // preview: a child of this host at (0, 0)
  bool decorations = true;
};

// The program's window as the application handler holds it.
class AppWindow : public ClockWindow {
 public:
  virtual void set_visible() = 0;
  // Borderless full screen on the monitor the window is on.
  virtual void set_borderless_full_screen() = 0;
  virtual void request_redraw() = 0;
};

using SharedAppWindow = std::shared_ptr<AppWindow>;

class LoopControl {
 public:
  virtual ~LoopControl() = default;
  virtual void exit() = 0;
  // Sleep until `when` unless an event comes first; a later call in the same callback
  // replaces an earlier one.
  virtual void wait_until(Instant when) = 0;
  // Makes the window with these attributes; an error text when it cannot be made.
  virtual Result<SharedAppWindow> create_window(const WindowAttributes& attributes) = 0;
};

class LoopHandler {
 public:
  virtual ~LoopHandler() = default;
  virtual void on_resumed(LoopControl& loop) = 0;
  virtual void on_window_event(LoopControl& loop, const WindowEvent& event) = 0;
  virtual void on_about_to_wait(LoopControl& loop) = 0;
};

}  // namespace quarn
