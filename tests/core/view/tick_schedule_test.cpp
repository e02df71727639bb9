/*
 * Checks the tick arithmetic: the delay to the next tick, the whole milliseconds of a system time,
 * and adding milliseconds to an instant so that the result holds at the latest instant.
 */
#include "core/view/tick_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using SystemTime = std::chrono::system_clock::time_point;

TEST(NextTickDelay, FallsFiveMillisecondsAfterEachWholeInterval) {
  struct Case {
    std::uint64_t epoch_ms;
    std::uint64_t interval;
    std::uint64_t delay;
  };
  // The expected delay is the interval minus the epoch remainder, plus 5: for 7 ms and a 60000 ms
  // interval, 60000 - 7 + 5 = 59998.
  const Case cases[] = {
      {1'700'000'012'999, 1000, 6},     // 1 ms to the next second, then 5 late
      {1'700'000'013'000, 1000, 1005},  // exactly on a second: the whole next one
      {1'700'000'013'001, 1000, 1004},
      {1'700'000'013'456, 0, 6},  // interval 0 counts as 1
      {1'700'000'013'456, 1, 6},
      {0, 1000, 1005},
      {7, 60'000, 59'998},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(next_tick_delay_ms(c.epoch_ms, c.interval), c.delay) << c.epoch_ms << " / " << c.interval;
  }
}

TEST(NextTickDelay, TheLargestIntervalDoesNotWrapAround) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // At the largest interval with epoch 0, interval plus 5 exceeds the type, and the delay is
  // expected to stay at the maximum.
  EXPECT_EQ(next_tick_delay_ms(0, most), most);
}

TEST(EpochMilliseconds, WholeMillisecondsSinceTheEpoch) {
  EXPECT_EQ(epoch_milliseconds(SystemTime(1'700'000'012'999ms + 999'999ns)), 1'700'000'012'999u);
  EXPECT_EQ(epoch_milliseconds(SystemTime(0ns)), 0u);
  // Times before the epoch give 0 rather than wrapping to a huge unsigned count.
  EXPECT_EQ(epoch_milliseconds(SystemTime(-1ns)), 0u);  // before the epoch
  EXPECT_EQ(epoch_milliseconds(SystemTime(-5000s)), 0u);
}

TEST(AddMilliseconds, HoldsAtTheLatestInstant) {
  const Instant start(1h);
  EXPECT_EQ(add_milliseconds(start, 1005), start + 1005ms);
  EXPECT_EQ(add_milliseconds(start, std::numeric_limits<std::uint64_t>::max()), Instant::max());
}

}  // namespace
}  // namespace quarn
