/*
 * Checks night_target's brightness by hour. A schedule dims from its start hour up to but not
 * including its end hour, wrapping past midnight, and dims nothing when the two are equal. On
 * gives the night brightness at any hour, and Off never dims.
 */
#include "core/view/night_target.h"

#include <gtest/gtest.h>

#include <set>

namespace quarn {
namespace {

NightSettings schedule(std::uint32_t start, std::uint32_t end) { return {start, end, 0.3f, NightMode::Schedule}; }

std::set<std::uint32_t> dimmed_hours(const NightSettings& night) {
  std::set<std::uint32_t> hours;
  for (std::uint32_t hour = 0; hour < 24; ++hour)
    if (night_target(night, hour) != 1.0f) hours.insert(hour);
  return hours;
}

TEST(NightTarget, SchedulesDimTheirHours) {
  EXPECT_EQ(dimmed_hours(schedule(21, 7)), (std::set<std::uint32_t>{21, 22, 23, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(dimmed_hours(schedule(9, 17)), (std::set<std::uint32_t>{9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(dimmed_hours(schedule(8, 8)), std::set<std::uint32_t>{});
}

TEST(NightTarget, DimmedHoursGiveTheNightBrightness) {
  EXPECT_EQ(night_target(schedule(21, 7), 23), 0.3f);
  EXPECT_EQ(night_target(schedule(21, 7), 7), 1.0f);
  EXPECT_EQ(night_target({21, 7, 0.45f, NightMode::On}, 12), 0.45f);
  EXPECT_EQ(night_target({21, 7, 0.45f, NightMode::Off}, 23), 1.0f);
}

}  // namespace
}  // namespace quarn
