/*
 * Picks the clock's brightness for an hour: full when night mode is off, dimmed always when on, or
 * dimmed inside a scheduled span.
 */
#include "core/view/night_target.h"

namespace quarn {
namespace {

bool dimmed_by_schedule(const NightSettings& night, std::uint32_t hour) {
  if (night.start_hour <= night.end_hour) return night.start_hour <= hour && hour < night.end_hour;
  // Start after end means the span wraps midnight; 22 to 6 dims hours 22, 23 and 0 to 5.
  return hour >= night.start_hour || hour < night.end_hour;
}

}  // namespace

float night_target(const NightSettings& night, std::uint32_t hour) {
  switch (night.mode) {
    case NightMode::Off:
      return 1.0f;
    case NightMode::On:
      return night.brightness;
    case NightMode::Schedule:
      return dimmed_by_schedule(night, hour) ? night.brightness : 1.0f;
  }
  return 1.0f;
}

}  // namespace quarn
