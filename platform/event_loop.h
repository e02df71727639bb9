#pragma once
// The window event loop of the program, over SDL on X11. Each pass: resumed (the
// first pass only), every waiting event, the redraws requested, the idle callback,
// then one blocking wait: until the instant the handler asked for in this pass
// (rounded up to whole milliseconds, so the loop never spins), or until the next
// event when it asked for none. An event for the handler ends the wait early; X
// traffic that gives the handler nothing does not. A redraw asked for without a wait
// comes in the next pass at once; asked for together with a wait, it comes when the
// wait ends, so a handler that asks for both in every pass runs at the pace of its
// waits. An expose of a window comes in the pass it arrives, as one redraw marked
// exposed together with any redraw asked for.
//
//   Result<std::unique_ptr<EventLoop>> loop = EventLoop::create();
//   if (!loop.ok()) ...
//   (*loop)->run(app);   // returns after the handler called exit()

#include "base/result.h"
#include "core/app/event_loop.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarn::platform {

class SdlSession;
class SdlWindow;
class WindowEventTranslation;

class EventLoop final : public LoopControl {
 public:
  // Starts the window system; the error is "Cannot start the window system: {}".
  static Result<std::unique_ptr<EventLoop>> create();
  ~EventLoop() override;
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // Hides the mouse cursor over the program's windows.
  void hide_cursor();

  // Runs passes until the handler calls exit(); on the main thread.
  void run(LoopHandler& handler);

  void exit() override;
  void wait_until(Instant when) override;
  // Windows may also be made before run(), and may outlive the loop.
  Result<SharedAppWindow> create_window(const WindowAttributes& attributes) override;

 private:
  struct LoopWindow;

  explicit EventLoop(std::shared_ptr<SdlSession> session);
  // Whether any event reached the handler (or asked for a redraw).
  bool dispatch_events(LoopHandler& handler);
  void deliver_redraws(LoopHandler& handler);
  bool redraw_pending();
  // Whether the wait of the last pass is over.
  bool wake_due();
  void block();

  std::shared_ptr<SdlSession> session_;
  std::vector<LoopWindow> windows_;
  bool resumed_ = false;
  bool exit_requested_ = false;
  std::optional<Instant> wake_at_;         // asked for in this pass
  std::optional<Instant> sleeping_until_;  // the wait of the last pass
};

}  // namespace quarn::platform
