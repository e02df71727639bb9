/*
 * Converts a local wall-clock reading into the ClockTime a frame shows.
 */
#include "core/view/frame_time.h"

#include <algorithm>

namespace quarn {

ClockTime frame_time(const LocalTime& local) {
  // During a leap second, 1,500,000,000 ns gives 999, not 1500.
  const std::uint32_t millisecond = std::min<std::uint32_t>(local.nanosecond / 1'000'000, 999);
  return {local.hour, local.minute, local.second, millisecond};
}

}  // namespace quarn
