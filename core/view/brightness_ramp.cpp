/*
 * Evaluates and retargets the linear one-second brightness ramp; aim_ramp uses ramp_value so that
 * each new ramp starts from the brightness already reached.
 */
#include "core/view/brightness_ramp.h"

#include <algorithm>
#include <chrono>

namespace quarn {
namespace {

// Whole seconds plus nanoseconds / 1e9, as a 32-bit float; 0 before the start.
float seconds_between(Instant start, Instant at) {
  using namespace std::chrono;
  if (at <= start) return 0.0f;
  const auto elapsed = duration_cast<nanoseconds>(at - start);
  const auto whole = duration_cast<seconds>(elapsed);
  const auto nanos = (elapsed - whole).count();
  return static_cast<float>(whole.count()) + static_cast<float>(nanos) / 1e9f;
}

}  // namespace

float ramp_value(const BrightnessRamp& ramp, Instant at) {
  if (!ramp.start) return 1.0f;
  // Progress is capped at 1, so after one second the value rests at `to`; from 1 to 0.3, half a
  // second gives 0.65.
  const float progress = std::min(seconds_between(*ramp.start, at), 1.0f);
  return ramp.from + (ramp.to - ramp.from) * progress;
}

void aim_ramp(BrightnessRamp& ramp, Instant now, float target) {
  if (!ramp.start) {
    ramp = {now, target, target};
    return;
  }
  // Returning here keeps the running ramp's start, so aiming at the same target every frame does
  // not restart it.
  if (target == ramp.to) return;
  const float reached = ramp_value(ramp, now);
  ramp = {now, reached, target};
}

}  // namespace quarn
