/*
 * Checks crossfade_opacity. It falls linearly from 1 at the start of the duration to 0 at its end,
 * and is clamped before and after that range.
 */
#include "core/renderer/svg/crossfade.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using namespace std::chrono_literals;

struct OpacityCase {
  std::chrono::nanoseconds elapsed;
  FadeDuration duration;
  float opacity;
};

TEST(CrossfadeOpacity, FallsFromOneToZeroOverTheDuration) {
  const OpacityCase cases[] = {
      {0ns, 800ms, 1.0f},       {400ms, 800ms, 0.5f}, {600ms, 800ms, 0.25f}, {800ms, 800ms, 0.0f},
      {5s, 800ms, 0.0f},        {-1ms, 800ms, 1.0f},  {0ns, 0ms, 0.0f},      {1s, 0ms, 0.0f},
      {1500ms, 3000ms, 0.5f},   {2s + 1ns, 4s, 0.5f},
  };
  for (const OpacityCase& c : cases) {
    EXPECT_NEAR(crossfade_opacity(c.elapsed, c.duration), c.opacity, 1e-6f)
        << c.elapsed.count() << " ns into " << c.duration.count() << " ms";
  }
}

}  // namespace
}  // namespace quarn
