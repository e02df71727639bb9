/*
 * Reads the wall clock and splits it into local hour, minute, second and millisecond using the
 * system's time zone.
 */
#include "core/renderer/svg/create_svg_renderer.h"

#include <algorithm>
#include <ctime>

namespace quarn {

ClockTime local_clock_time() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // The cap keeps the millisecond within 0 to 999 whatever tv_nsec holds.
  const auto millisecond = std::min<long>(now.tv_nsec / 1'000'000, 999);
  return {static_cast<std::uint32_t>(local.tm_hour), static_cast<std::uint32_t>(local.tm_min),
          static_cast<std::uint32_t>(local.tm_sec), static_cast<std::uint32_t>(millisecond)};
}

}  // namespace quarn
