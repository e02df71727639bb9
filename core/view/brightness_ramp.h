#pragma once
// The brightness ramp of night dimming: linear over one second from the brightness
// it started at to its target; a new target starts a new ramp from the value reached.

#include "core/view/instant.h"

#include <optional>

namespace quarn {

struct BrightnessRamp {
  std::optional<Instant> start;  // none before the first frame
  float from = 1.0f;
  float to = 1.0f;
};

// The brightness at `at`: from + (to - from) * min(seconds since start, 1); 1 while
// the ramp has not started.
float ramp_value(const BrightnessRamp& ramp, Instant at);

// Aims the ramp at `target` at `now`. The first aim starts at the target at once; the
// same target keeps the ramp; another starts a new ramp from the value at `now`.
void aim_ramp(BrightnessRamp& ramp, Instant now, float target);

}  // namespace quarn
