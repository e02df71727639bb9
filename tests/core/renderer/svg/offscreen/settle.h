#pragma once
// Waiting, within a bounded time, for the SVG renderer to be done with what a frame
// started: shared by the offscreen and the window harnesses.

#include "core/renderer/svg/svg_renderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarn::testing {

// Renders frames at `time` until no worker runs, no full-size background waits and no
// crossfade runs; a failure when that takes longer than two minutes. `before_frame`,
// when given, runs before each frame.
::testing::AssertionResult render_until_settled(SvgRenderer& renderer, const ClockTime& time,
                                                const std::function<void()>& before_frame = {});

}  // namespace quarn::testing
