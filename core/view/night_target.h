#pragma once
// The brightness the clock aims at in a given hour of the local day.

#include "core/night/night_settings.h"

#include <cstdint>

namespace quarn {

// 1.0 when the clock is not dimmed at `hour`, else the night brightness. A schedule
// from A to B dims A <= hour < B when A <= B (so A = B never dims), and hour >= A or
// hour < B when the night crosses midnight.
float night_target(const NightSettings& night, std::uint32_t hour);

}  // namespace quarn
