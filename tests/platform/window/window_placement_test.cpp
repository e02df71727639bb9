/*
 * Checks against a live X server how the event loop's windows are placed: inside a foreign host
 * window, full screen with no window manager, and how a running window manager and the calling
 * thread are detected. The fixture holds a test client connection that makes, inspects and
 * destroys raw X windows, and a fresh EventLoop for each test. Each test creates an AppWindow
 * through that loop and compares what the test client reads back from the server with what the
 * window reports.
 */
#include "platform/event_loop.h"
#include "platform/x11_host.h"
#include "platform/x11_window_manager.h"

#include "tests/platform/support/x11_test_client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

namespace quarn::platform {
namespace {

class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test needs the server, so a fatal failure here stops the test before any window is
    // made.
    ASSERT_TRUE(x_.connected()) << "no X server on DISPLAY";
    auto loop = EventLoop::create();
    ASSERT_TRUE(loop.ok()) << loop.error().message;
    loop_ = std::move(loop).value();
  }
  // Reads the window's X id. A failed read is recorded as a test failure but still returns 0, so
  // the caller can go on.
  std::uint64_t id_of(const AppWindow& window) {
    auto handle = window.native_window_handle();
    EXPECT_TRUE(handle.ok()) << handle.error().message;
    return handle.ok() ? handle->window : 0;
  }

  // A connection of its own, so what it reads about a window does not come from the code under
  // test.
  testing::X11TestClient x_;
  std::unique_ptr<EventLoop> loop_;
};

TEST_F(WindowPlacement, APreviewWindowFillsItsHostFromTheCorner) {
  // The host sits at (100, 80), yet the child is expected at (0, 0), because a child's position is
  // relative to its parent.
  const std::uint64_t host = x_.create_window(100, 80, 320, 240);
  ASSERT_NE(host, 0u);
  Result<WindowSize> host_size = host_window_size(host);
  ASSERT_TRUE(host_size.ok()) << host_size.error().message;
  EXPECT_EQ(*host_size, (WindowSize{320, 240}));

  // The host's own size is passed, so the window is expected to fill the host exactly.
  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, *host_size, NativeWindowHandle{host}, false});
  ASSERT_TRUE(window.ok()) << window.error().message;
  (*window)->set_visible();
  auto geometry = x_.geometry(id_of(**window));
  ASSERT_TRUE(geometry);
  // The window is made inside the host rather than on the root.
  EXPECT_EQ(geometry->parent, host);
  EXPECT_EQ(geometry->x, 0);
  EXPECT_EQ(geometry->y, 0);
  EXPECT_EQ(geometry->width, 320u);
  EXPECT_EQ(geometry->height, 240u);
  // mapped is true only because set_visible ran before the geometry was read.
  EXPECT_TRUE(geometry->mapped);
  EXPECT_EQ((*window)->inner_size(), (WindowSize{320, 240}));
  // The host goes first, taking the window with it; releasing the window still ends.
  x_.destroy_window(host);
  // The AppWindow still gives its id after the server has dropped the window; only the server
  // lookup fails.
  EXPECT_FALSE(x_.geometry(id_of(**window)));
}

// Three refusals with exact texts: a stale id gets the server's BadWindow text with the id in hex,
// and the same id as a host makes creation fail with the placement error nested inside the
// creation error.
TEST_F(WindowPlacement, ABadHostIdIsAnErrorText) {
  const std::uint64_t host = x_.create_window(0, 0, 10, 10);
  x_.destroy_window(host);  // an id that named a window a moment ago
  Result<WindowSize> size = host_window_size(host);
  ASSERT_FALSE(size.ok());
  EXPECT_EQ(size.error().message,
            fmt::format("Cannot read the size of window 0x{:x}: BadWindow (invalid Window parameter)", host));

  // Zero and the first value past 32 bits are refused with a text of their own, unlike the stale
  // id above.
  for (std::uint64_t id : {std::uint64_t{0}, std::uint64_t{0x100000000}}) {
    Result<WindowSize> refused = host_window_size(id);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, fmt::format("0x{:x} is not an X11 window id", id));
  }

  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, {64, 48}, NativeWindowHandle{host}, false});
  ASSERT_FALSE(window.ok());
  EXPECT_EQ(window.error().message,
            fmt::format("Cannot create the window: Cannot place the window in host window 0x{:x}: BadWindow "
                        "(invalid Window parameter)",
                        host));
}

// The window is created at 800x600, and only after set_visible does its inner size become the
// whole screen, at (0, 0).
TEST_F(WindowPlacement, BorderlessFullScreenCoversTheMonitorWithoutAWindowManager) {
  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, {800, 600}, {}, true});
  ASSERT_TRUE(window.ok()) << window.error().message;
  EXPECT_EQ((*window)->inner_size(), (WindowSize{800, 600}));
  (*window)->set_borderless_full_screen();
  (*window)->set_visible();
  // The screen size comes from the test client's connection, independent of the window.
  const auto [width, height] = x_.screen_size();
  EXPECT_EQ((*window)->inner_size(), (WindowSize{width, height}));
  auto geometry = x_.geometry(id_of(**window));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->x, 0);
  EXPECT_EQ(geometry->y, 0);
}

// A window manager owns the WM_S0 selection of the screen it manages; the test's X
// server has none until a connection takes the selection as one would.
TEST_F(WindowPlacement, AWindowManagerIsKnownByItsScreensSelection) {
  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, {64, 48}, {}, true});
  ASSERT_TRUE(window.ok()) << window.error().message;
  const NativeDisplayHandle display = (*window)->native_display_handle();
  EXPECT_FALSE(window_manager_runs(display));
  // Passing false gives the selection up again, and each call sees the change at once.
  ASSERT_TRUE(x_.own_selection("WM_S0"));
  EXPECT_TRUE(window_manager_runs(display));
  ASSERT_TRUE(x_.own_selection("WM_S0", false));
  EXPECT_FALSE(window_manager_runs(display));
}

TEST_F(WindowPlacement, TheWindowsHandleIsForTheMainThreadOnly) {
  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, {64, 48}, {}, true});
  ASSERT_TRUE(window.ok()) << window.error().message;
  EXPECT_NE((*window)->native_display_handle().display, nullptr);
  EXPECT_TRUE((*window)->native_window_handle().ok());
  std::string elsewhere;
  // The lambda captures by reference, so the window and elsewhere must outlive the thread, which
  // join() before the check ensures.
  std::thread([&] { elsewhere = (*window)->native_window_handle().error().message; }).join();
  EXPECT_EQ(elsewhere, "The window's handle can only be used on the main thread");
}

}  // namespace
}  // namespace quarn::platform
