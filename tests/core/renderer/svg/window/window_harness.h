#pragma once
// Test support: the clock renderer on a real window of the X server of DISPLAY, made
// through the platform layer, with the screen read back as a screenshot would.

#include "core/app/event_loop.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/svg/pending_svg_renderer.h"
#include "core/renderer/svg/svg_renderer.h"
#include "platform/event_loop.h"
#include "tests/platform/support/x11_test_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace quarn::testing {

class ClockWindowTest : public ::testing::Test {
 protected:
  // A shown window of 800 x 600 pixels at (x(), y()), kept above other windows.
  void SetUp() override;

  // Renderer creation for the face on the window; polls the preparation until the
  // renderer is ready, counting the loading frames drawn meanwhile.
  std::unique_ptr<SvgRenderer> ready_renderer(std::string_view face_text);

  // Renders at `time` until no worker, full-size background or crossfade is left.
  ::testing::AssertionResult settle(SvgRenderer& renderer, const ClockTime& time);

  // Renders frames at `time` and reads the screen until the window shows `expected`
  // (of the window's size), the channels of all but `allowed` pixels within
  // `tolerance`, for at most 30 s; otherwise a failure telling how many pixels differ
  // at best, with the closest reading kept as a picture.
  ::testing::AssertionResult shows(SvgRenderer& renderer, const ClockTime& time, const gpu::Image& expected,
                                   int tolerance, std::size_t allowed);

  // Gives the window another size on the X server, as a window manager would.
  void resize_window(std::uint32_t new_width, std::uint32_t new_height) {
    x_client_.resize_window(window_id_, new_width, new_height);
  }

  int x() const { return x_; }
  int y() const { return y_; }
  unsigned loading_frames() const { return loading_frames_; }
  const SharedAppWindow& window() const { return window_; }

  static constexpr std::uint32_t width = 800;
  static constexpr std::uint32_t height = 600;

 private:
  void raise() { x_client_.move_to_top(window_id_, x_, y_); }

  X11TestClient x_client_;
  std::unique_ptr<platform::EventLoop> loop_;
  SharedAppWindow window_;
  std::uint64_t window_id_ = 0;
  int x_ = 40;
  int y_ = 40;
  unsigned loading_frames_ = 0;
  std::optional<PendingSvgRenderer> pending_;
};

}  // namespace quarn::testing
