/*
 * Checks the brightness ramp and frame_time. A default ramp reads 1.0, and the first aim_ramp
 * jumps straight to its target. Each later aim moves linearly over one second from the value then
 * reached, while aiming again at the current target leaves the ramp as it is. frame_time cuts
 * nanoseconds down to whole milliseconds.
 */
#include "core/view/brightness_ramp.h"
#include "core/view/frame_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quarn {
namespace {

using namespace std::chrono_literals;

TEST(BrightnessRamp, IsFullBrightnessBeforeItStarts) {
  EXPECT_EQ(ramp_value(BrightnessRamp{}, Instant(5s)), 1.0f);
}

TEST(BrightnessRamp, TheFirstAimIsReachedAtOnce) {
  BrightnessRamp ramp;
  aim_ramp(ramp, Instant(5s), 0.3f);
  EXPECT_EQ(ramp_value(ramp, Instant(5s)), 0.3f);
}

TEST(BrightnessRamp, MovesLinearlyOverOneSecond) {
  const Instant start(5s);
  BrightnessRamp ramp;
  aim_ramp(ramp, start, 1.0f);
  aim_ramp(ramp, start, 0.2f);
  EXPECT_EQ(ramp_value(ramp, start), 1.0f);
  // 250 ms is a quarter of the way from 1.0 to 0.2: 1.0 - 0.8 × 0.25 = 0.8.
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 250ms), 0.8f);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 1s), 0.2f);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 20s), 0.2f);
}

TEST(BrightnessRamp, ANewTargetMidwayStartsFromTheValueReached) {
  const Instant start(5s);
  BrightnessRamp ramp;
  aim_ramp(ramp, start, 1.0f);
  aim_ramp(ramp, start, 0.2f);
  aim_ramp(ramp, start + 500ms, 1.0f);
  // Halfway down, 1.0 - 0.8 × 0.5 = 0.6; the new ramp climbs 0.4 over its second, so it reads 0.8
  // after 500 ms.
  EXPECT_FLOAT_EQ(ramp.from, 0.6f);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 500ms), 0.6f);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 1s), 0.8f);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 1500ms), 1.0f);
}

TEST(BrightnessRamp, TheSameTargetKeepsTheRamp) {
  const Instant start(5s);
  BrightnessRamp ramp;
  aim_ramp(ramp, start, 1.0f);
  aim_ramp(ramp, start, 0.2f);
  aim_ramp(ramp, start + 500ms, 0.2f);
  EXPECT_EQ(ramp.start, start);
  EXPECT_FLOAT_EQ(ramp_value(ramp, start + 1s), 0.2f);
}

TEST(FrameTime, TakesWholeMillisecondsAndHoldsLeapSecondsAt999) {
  EXPECT_EQ(frame_time({9, 5, 7, 123'999'999}), (ClockTime{9, 5, 7, 123}));
  // 123'999'999 ns truncates to 123, not 124; a leap second at 60 with an over-range 1.5 s is held
  // at 999.
  EXPECT_EQ(frame_time({23, 59, 60, 1'500'000'000}), (ClockTime{23, 59, 60, 999}));
}

}  // namespace
}  // namespace quarn
