#pragma once
// The times of day at which the fuzz targets evaluate face formulas.

#include "core/metadata/formula/clock_time.h"
#include "core/settings/settings.h"

#include <array>

namespace quarn::fuzz {

inline constexpr std::array<ClockTime, 4> sample_times{{
    {0, 0, 0, 0},
    {9, 5, 7, 250},
    {12, 34, 56, 789},
    {23, 59, 59, 999},
}};

// The built-in settings at their defaults, the time format 24 hours.
const Settings& default_settings();

}  // namespace quarn::fuzz
