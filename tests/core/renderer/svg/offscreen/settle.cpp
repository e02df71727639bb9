/*
 * Renders a frame at the given time, running before_frame first when one is set. It stops once
 * none of the renderer's four busy states holds, and fails after two minutes of 5 ms waits.
 */
#include "tests/core/renderer/svg/offscreen/settle.h"

#include <chrono>
#include <thread>

namespace quarn::testing {

using namespace std::chrono_literals;

::testing::AssertionResult render_until_settled(SvgRenderer& renderer, const ClockTime& time,
                                                const std::function<void()>& before_frame) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  for (;;) {
    if (before_frame) before_frame();
    renderer.render(time);
    // The state is checked after each frame, so work that the frame took in counts as done.
    if (!renderer.style_worker_running() && !renderer.background_worker_running() && !renderer.background_pending() &&
        !renderer.crossfading()) {
      return ::testing::AssertionSuccess();
    }
    if (std::chrono::steady_clock::now() > deadline) return ::testing::AssertionFailure() << "the workers never ended";
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace quarn::testing
