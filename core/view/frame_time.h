#pragma once
// The time of day a frame shows, from the local wall clock.

#include "core/metadata/formula/clock_time.h"
#include "core/view/view_clocks.h"

namespace quarn {

// Hour, minute and second as the wall clock gives them; the millisecond is the whole
// milliseconds of the nanoseconds, at most 999 (a leap second runs past a second).
ClockTime frame_time(const LocalTime& local);

}  // namespace quarn
