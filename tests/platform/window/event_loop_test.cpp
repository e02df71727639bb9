#include "platform/event_loop.h"

#include "tests/platform/support/x11_test_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quarn::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto patience = 10s;

// A handler that makes a window when resumed, asks for one redraw, records every
// event and counts the idle callbacks; it never asks the loop to wake, and ends the
// run when the window is asked to close.
class RecordingHandler : public LoopHandler {
 public:
  void on_resumed(LoopControl& loop) override {
    ++resumed_;
    auto window = loop.create_window(WindowAttributes{"Vantrel", true, {320, 240}, {}, true});
    ASSERT_TRUE(window.ok()) << window.error().message;
    window_ = std::move(window).value();
    window_->request_redraw();
    std::lock_guard lock(mutex_);
    window_id_ = window_->native_window_handle()->window;
    changed_.notify_all();
  }
  void on_window_event(LoopControl& loop, const WindowEvent& event) override {
    std::lock_guard lock(mutex_);
    events_.push_back({event, idle_calls_});
    changed_.notify_all();
    if (std::holds_alternative<window_event::CloseRequested>(event)) loop.exit();
  }
  void on_about_to_wait(LoopControl&) override {
    std::lock_guard lock(mutex_);
    ++idle_calls_;
    changed_.notify_all();
  }

  // Waits (boundedly) until `count` events match; true when they did.
  bool wait_for(const std::function<bool(const WindowEvent&)>& matches, std::ptrdiff_t count = 1) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] {
      return std::count_if(events_.begin(), events_.end(), [&](const Seen& seen) { return matches(seen.event); }) >=
             count;
    });
  }
  // Waits (boundedly) until the pass that delivered an event matching `matches` has
  // ended with its idle call, and with it every redraw of that pass; true when it did.
  bool wait_for_pass_after(const std::function<bool(const WindowEvent&)>& matches) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [&] {
      const auto seen =
          std::find_if(events_.begin(), events_.end(), [&](const Seen& event) { return matches(event.event); });
      return seen != events_.end() && idle_calls_ > seen->idle_calls_before;
    });
  }
  std::ptrdiff_t count(const std::function<bool(const WindowEvent&)>& matches) {
    std::lock_guard lock(mutex_);
    return std::count_if(events_.begin(), events_.end(), [&](const Seen& seen) { return matches(seen.event); });
  }
  std::uint64_t wait_for_window() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience, [&] { return window_id_ != 0; });
    return window_id_;
  }
  int idle_calls() {
    std::lock_guard lock(mutex_);
    return idle_calls_;
  }

  struct Seen {
    WindowEvent event;
    int idle_calls_before;
  };
  int resumed_ = 0;
  SharedAppWindow window_;
  std::vector<Seen> events_;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t window_id_ = 0;
  int idle_calls_ = 0;
};

bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

template <class Kind>
std::function<bool(const WindowEvent&)> is() {
  return [](const WindowEvent& event) { return std::holds_alternative<Kind>(event); };
}

std::function<bool(const WindowEvent&)> key(bool pressed, bool synthetic) {
  return [=](const WindowEvent& event) {
    const auto* keyboard = std::get_if<window_event::Keyboard>(&event);
    return keyboard != nullptr && keyboard->pressed == pressed && keyboard->synthetic == synthetic;
  };
}

std::function<bool(const WindowEvent&)> cursor_at(double x, double y) {
  return [=](const WindowEvent& event) {
    const auto* moved = std::get_if<window_event::CursorMoved>(&event);
    return moved != nullptr && moved->x == x && moved->y == y;
  };
}

std::function<bool(const WindowEvent&)> resized_to(std::uint32_t width, std::uint32_t height) {
  return [=](const WindowEvent& event) {
    const auto* resized = std::get_if<window_event::Resized>(&event);
    return resized != nullptr && resized->width == width && resized->height == height;
  };
}

std::function<bool(const WindowEvent&)> redraw(bool exposed) {
  return [=](const WindowEvent& event) {
    const auto* redraw = std::get_if<window_event::RedrawRequested>(&event);
    return redraw != nullptr && redraw->exposed == exposed;
  };
}

TEST(EventLoop, DeliversTheWindowsEventsInTheProgramsTerms) {
  testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  auto loop = EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  RecordingHandler handler;

  // The user, on another thread, while the loop runs on this one.
  struct Outcome {
    bool resized = false, key_pressed = false, key_released = false, moved = false, moved_again = false,
         held = false, held_released = false;
    int idle_calls_over_a_second = -1;
  } outcome;
  std::thread user([&] {
    const std::uint64_t window = handler.wait_for_window();
    if (window == 0) return;
    const std::string id = std::to_string(window);
    const std::uint64_t other = x.create_window(0, 0, 50, 50);
    x.resize_window(window, 400, 300);
    outcome.resized = handler.wait_for(resized_to(400, 300));
    xdotool("windowfocus --sync " + id);
    xdotool("key a");
    outcome.key_pressed = handler.wait_for(key(true, false));
    outcome.key_released = handler.wait_for(key(false, false));
    xdotool("mousemove --window " + id + " 10 20");
    outcome.moved = handler.wait_for(cursor_at(10, 20));
    xdotool("mousemove --window " + id + " 31 47");
    outcome.moved_again = handler.wait_for(cursor_at(31, 47));
    // A key held down while another window has the focus, then the focus comes back.
    xdotool("windowfocus --sync " + std::to_string(other));
    xdotool("keydown shift");
    xdotool("windowfocus --sync " + id);
    outcome.held = handler.wait_for(key(true, true));
    xdotool("keyup shift");
    outcome.held_released = handler.wait_for(key(false, false), 2);
    // Nothing happens for a second, the last input handled: the loop sleeps.
    const int idle_before = handler.idle_calls();
    std::this_thread::sleep_for(1s);
    outcome.idle_calls_over_a_second = handler.idle_calls() - idle_before;
    x.request_close(window);
    x.destroy_window(other);
  });
  (*loop)->run(handler);
  user.join();

  EXPECT_EQ(handler.resumed_, 1);
  auto redraw = std::find_if(handler.events_.begin(), handler.events_.end(), [](const RecordingHandler::Seen& seen) {
    return std::holds_alternative<window_event::RedrawRequested>(seen.event);
  });
  ASSERT_NE(redraw, handler.events_.end());
  EXPECT_EQ(redraw->idle_calls_before, 0) << "the redraw asked for when resumed comes before the first idle call";
  EXPECT_TRUE(outcome.resized);
  EXPECT_TRUE(outcome.key_pressed) << "a key pressed with xdotool, not synthetic";
  EXPECT_TRUE(outcome.key_released);
  EXPECT_TRUE(outcome.moved);
  EXPECT_TRUE(outcome.moved_again);
  EXPECT_TRUE(outcome.held) << "a key held before the focus came, synthetic";
  EXPECT_TRUE(outcome.held_released);
  EXPECT_GE(outcome.idle_calls_over_a_second, 0);
  EXPECT_LE(outcome.idle_calls_over_a_second, 5) << "the loop spins";
  EXPECT_TRUE(std::holds_alternative<window_event::CloseRequested>(handler.events_.back().event));
}

TEST(EventLoop, TheWindowsExposuresComeAsRedrawsMarkedExposed) {
  testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  auto loop = EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  RecordingHandler handler;
  bool mapped_exposed = false;
  bool pointer_moved = false;
  bool uncovered_exposed = false;
  std::thread user([&] {
    const std::uint64_t window = handler.wait_for_window();
    if (window == 0) return;
    mapped_exposed = handler.wait_for(redraw(true));
    // The pointer's moves come after every exposure of the first map: once the pass
    // that delivered the last move has ended, those exposures have all been counted.
    // Two moves, for the pointer may stand at the first place already.
    const std::string id = std::to_string(window);
    xdotool("mousemove --window " + id + " 3 3 mousemove --window " + id + " 4 4");
    pointer_moved = handler.wait_for_pass_after(cursor_at(4, 4));
    const std::ptrdiff_t mapped = handler.count(redraw(true));
    const std::optional<testing::WindowGeometry> at = x.geometry(window);
    if (pointer_moved && at) {
      const std::uint64_t cover = x.create_window(at->x, at->y, at->width, at->height);
      x.destroy_window(cover);
      uncovered_exposed = handler.wait_for(redraw(true), mapped + 1);
    }
    x.request_close(window);
  });
  (*loop)->run(handler);
  user.join();
  EXPECT_TRUE(mapped_exposed) << "the first map";
  EXPECT_TRUE(pointer_moved);
  EXPECT_TRUE(uncovered_exposed) << "another window over it, closed again";
}

// A handler with a preview window inside a host that another program destroys.
class PreviewHandler : public LoopHandler {
 public:
  explicit PreviewHandler(std::uint64_t host) : host_(host) {}
  void on_resumed(LoopControl& loop) override {
    auto window = loop.create_window(WindowAttributes{"Vantrel", true, {200, 150}, NativeWindowHandle{host_}, false});
    ASSERT_TRUE(window.ok()) << window.error().message;
    window_ = std::move(window).value();
    shown_ = true;
  }
  void on_window_event(LoopControl& loop, const WindowEvent& event) override {
    if (!std::holds_alternative<window_event::Destroyed>(event)) return;
    destroyed_ = true;
    loop.exit();
  }
  void on_about_to_wait(LoopControl& loop) override {
    if (Clock::now() > deadline_) loop.exit();
    loop.wait_until(std::min(deadline_, Clock::now() + 100ms));
  }

  std::uint64_t host_;
  SharedAppWindow window_;
  std::atomic<bool> shown_ = false;
  bool destroyed_ = false;
  Instant deadline_ = Clock::now() + patience;
};

TEST(EventLoop, AWindowDestroyedWithItsHostIsReportedAndReleased) {
  testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  const std::uint64_t host = x.create_window(10, 10, 200, 150);
  auto loop = EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  PreviewHandler handler(host);
  std::thread host_program([&] {
    const Instant deadline = Clock::now() + patience;
    while (!handler.shown_ && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    x.destroy_window(host);
  });
  (*loop)->run(handler);
  host_program.join();
  EXPECT_TRUE(handler.destroyed_);
  handler.window_.reset();  // must not wait for the window to be unmapped
}

// A handler that asks, at every idle call, for a redraw and to wake 20 ms ahead, as
// a view does while it prepares its renderer.
class PacedHandler : public LoopHandler {
 public:
  void on_resumed(LoopControl& loop) override {
    auto window = loop.create_window(WindowAttributes{"Vantrel", false, {64, 48}, {}, true});
    ASSERT_TRUE(window.ok()) << window.error().message;
    window_ = std::move(window).value();
  }
  void on_window_event(LoopControl& loop, const WindowEvent& event) override {
    if (!std::holds_alternative<window_event::RedrawRequested>(event)) return;
    if (Clock::now() < wake_at_) ++early_redraws_;
    if (++redraws_ == 10) loop.exit();
  }
  void on_about_to_wait(LoopControl& loop) override {
    wake_at_ = Clock::now() + 20ms;
    loop.wait_until(wake_at_);
    window_->request_redraw();
  }

  SharedAppWindow window_;
  Instant wake_at_{};
  int redraws_ = 0;
  int early_redraws_ = 0;
};

TEST(EventLoop, ARedrawAskedForWithAWaitComesWhenTheWaitEnds) {
  auto loop = EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  PacedHandler handler;
  (*loop)->run(handler);
  EXPECT_EQ(handler.redraws_, 10);
  // A hidden window gets no events that could end a wait early.
  EXPECT_EQ(handler.early_redraws_, 0);
}

// A handler without a window that asks to wake 200 ms ahead at its first idle call.
class WaitingHandler : public LoopHandler {
 public:
  void on_resumed(LoopControl&) override {}
  void on_window_event(LoopControl&, const WindowEvent&) override {}
  void on_about_to_wait(LoopControl& loop) override {
    ++idle_calls_;
    if (idle_calls_ == 1) {
      wake_at_ = Clock::now() + 200ms;
    } else if (Clock::now() >= wake_at_) {
      woken_at_ = Clock::now();
      loop.exit();
      return;
    } else {
      ++early_wakes_;  // something else woke the loop: wait on for the same instant
    }
    loop.wait_until(wake_at_);
  }

  int idle_calls_ = 0;
  Instant wake_at_{};
  Instant woken_at_{};
  int early_wakes_ = 0;
};

TEST(EventLoop, WakesTheIdleCallbackNotBeforeTheInstantAskedFor) {
  auto loop = EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  WaitingHandler handler;
  (*loop)->run(handler);
  EXPECT_GE(handler.woken_at_, handler.wake_at_);
  EXPECT_LE(handler.early_wakes_, 3);
}

}  // namespace
}  // namespace quarn::platform
