/*
 * Checks that wait_timeout_ms turns the span to a deadline into whole milliseconds, rounding up so
 * a wait never ends early, giving 0 for deadlines now or past and saturating at the int maximum.
 * For example, 1000001 ns gives 2, and thirty days, about 2.59e9 ms, exceeds INT_MAX.
 */
#include "platform/wait_timeout.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn::platform {
namespace {

using namespace std::chrono_literals;

struct TimeoutCase {
  std::chrono::nanoseconds ahead;
  int milliseconds;
};

TEST(WaitTimeout, RoundsUpToWholeMilliseconds) {
  const Instant now{std::chrono::seconds(1000)};
  const TimeoutCase cases[] = {
      {-5ms, 0},     {0ns, 0},       {1ns, 1},           {999us, 1},
      {1ms, 1},      {1000001ns, 2}, {200ms, 200},       {200ms + 1ns, 201},
      {24h * 30, std::numeric_limits<int>::max()},
  };
  for (const TimeoutCase& c : cases) {
    EXPECT_EQ(wait_timeout_ms(now, now + c.ahead), c.milliseconds) << c.ahead.count() << "ns ahead";
  }
}

}  // namespace
}  // namespace quarn::platform
