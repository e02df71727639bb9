#pragma once
// The motion of the loading logo: its rings rest for 0.3 s, then make one full turn
// every 2.2 s, slow at the start and end of each turn and fastest in the middle.
// Frames come at most every 16 ms.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quarn::loading {

using Instant = std::chrono::steady_clock::time_point;

inline constexpr std::chrono::milliseconds frame_interval{16};
inline constexpr std::chrono::milliseconds rest_time{300};
inline constexpr float turn_seconds = 2.2F;

// A frame is due when none was drawn yet or at least frame_interval has passed since.
bool frame_due(std::optional<Instant> last_frame, Instant now);

// The timing curve cubic-bezier(0.55, 0, 0.45, 1) at `p` (0 to 1), solved for its x
// by 30 bisection steps in 32-bit floats.
float ease_in_out(float p);

// The angle in degrees of the middle ring `elapsed` after the indicator started.
float ring_angle(std::chrono::nanoseconds elapsed);

// The logo with "{MIDDLE}" replaced by the angle and "{OUTER}" by the negated angle,
// each with exactly one decimal (at rest "0.0" and "-0.0").
std::string logo_text(std::string_view logo, float angle);

}  // namespace quarn::loading
