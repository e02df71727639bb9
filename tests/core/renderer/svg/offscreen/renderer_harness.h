#pragma once
// Test support for the SVG renderer drawing offscreen: renderer creation on a GPU
// without a window, a clock the test moves by hand, and waits for the workers that
// end within a bounded time.

#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/svg/create_svg_renderer.h"
#include "core/renderer/svg/offscreen_frame_target.h"
#include "core/renderer/svg/pending_svg_renderer.h"
#include "core/renderer/svg/svg_renderer.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarn::testing {

// An instant that moves only when the test moves it.
class ManualClock {
 public:
  RendererClock clock() const {
    return [now = now_] { return *now; };
  }
  Instant now() const { return *now_; }
  void advance(std::chrono::milliseconds step) { *now_ += step; }

 private:
  std::shared_ptr<Instant> now_ = std::make_shared<Instant>(std::chrono::steady_clock::now());
};

// The built-in settings at their defaults, 24 hours.
Settings test_settings();

struct OffscreenRenderer {
  std::shared_ptr<OffscreenFrameTarget> target;
  std::optional<PendingSvgRenderer> pending;
  std::unique_ptr<SvgRenderer> renderer;
  unsigned loading_frames = 0;  // presented while the preview was prepared
};

// Renderer creation for a window of width x height with the face text; a test failure
// and nothing when creation or preparation fails. Moves `clock` by 16 ms at each look
// at the preparation, so loading frames come due. The element renderers come from
// `factory`, the program's own when it is empty, and the workers are started by
// `workers`.
std::optional<OffscreenRenderer> ready_renderer(std::string_view text, std::uint32_t width, std::uint32_t height,
                                                ManualClock& clock, const Settings& settings = test_settings(),
                                                ElementRendererFactory factory = {}, WorkerSpawns workers = {});

// Renders frames at `time` until no worker runs, no full-size background waits and
// no crossfade runs (moving `clock` past one).
::testing::AssertionResult settle(SvgRenderer& renderer, const ClockTime& time, ManualClock& clock);

// The last frame drawn.
gpu::Image read_frame(const OffscreenRenderer& offscreen);

// The GPU device the renderer of `offscreen` was made on.
const gpu::GpuDevice& device_of(const OffscreenRenderer& offscreen);

}  // namespace quarn::testing
