#pragma once
// Test support: a fixture whose window of the platform layer covers the screen of
// DISPLAY, borderless and shown, as the screensaver shows its own, and a way to read
// what it shows once the X server has put it there.

#include "platform/event_loop.h"
#include "tests/platform/support/x11_test_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quarn::testing {

class FullScreenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Raises the window, calls `show` (which answers false to give up) and reads the
  // screen's rectangle at (x, y) until `shown` accepts a reading, for at most 30 s:
  // the server shows a picture when it gets to it, and another test's window may
  // cover this one for a while. The last reading.
  std::vector<std::uint32_t> read_until_shown(const std::function<bool()>& show, int x, int y, int width,
                                              int height,
                                              const std::function<bool(const std::vector<std::uint32_t>&)>& shown);

  X11TestClient x_;
  std::unique_ptr<platform::EventLoop> loop_;
  SharedAppWindow window_;
  std::uint64_t id_ = 0;
};

}  // namespace quarn::testing
