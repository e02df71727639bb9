#pragma once
// A point in time on the monotonic clock, as the view, the renderers and the event
// loop name the moments they wait for.

#include <chrono>

namespace quarn {

using Instant = std::chrono::steady_clock::time_point;

}  // namespace quarn
