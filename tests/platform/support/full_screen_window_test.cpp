/*
 * SetUp opens an event loop and an 800x600 window, makes it borderless full screen and visible,
 * and keeps its native id for read_until_shown, which re-raises it and polls the screen every 20
 * ms until the reading passes `shown` or 30 s run out. An ASSERT failing in SetUp leaves the later
 * members unset, and gtest then skips the test body.
 */
#include "tests/platform/support/full_screen_window_test.h"

#include "tests/platform/support/screen.h"

#include <chrono>
#include <thread>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto screen_deadline = 30s;

}  // namespace

void FullScreenWindowTest::SetUp() {
  ASSERT_TRUE(x_.connected()) << "no X server on DISPLAY";
  auto loop = platform::EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  loop_ = std::move(loop).value();
  auto window = loop_->create_window(WindowAttributes{"Vantrel", false, {800, 600}, {}, true});
  ASSERT_TRUE(window.ok()) << window.error().message;
  window_ = std::move(window).value();
  window_->set_borderless_full_screen();
  window_->set_visible();
  auto handle = window_->native_window_handle();
  ASSERT_TRUE(handle.ok()) << handle.error().message;
  id_ = handle->window;
}

std::vector<std::uint32_t> FullScreenWindowTest::read_until_shown(
    const std::function<bool()>& show, int x, int y, int width, int height,
    const std::function<bool(const std::vector<std::uint32_t>&)>& shown) {
  std::vector<std::uint32_t> pixels;
  const auto deadline = std::chrono::steady_clock::now() + screen_deadline;
  while (std::chrono::steady_clock::now() < deadline) {
    x_.move_to_top(id_, 0, 0);
    // `show` runs on every try, after the raise; when it answers false the last reading is
    // returned, which is empty if no reading was taken yet.
    if (!show()) return pixels;
    pixels = screen_pixels(x, y, width, height);
    if (shown(pixels)) return pixels;
    std::this_thread::sleep_for(20ms);
  }
  return pixels;
}

}  // namespace quarn::testing
