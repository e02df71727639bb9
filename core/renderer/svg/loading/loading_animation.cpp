/*
 * Computes the loading indicator's frames. The ring angle rests at first, then turns once every
 * turn_seconds with eased speed, and the angle is written into the logo text.
 */
#include "core/renderer/svg/loading/loading_animation.h"

#include <fmt/format.h>

#include <cmath>

namespace quarn::loading {
namespace {

// The two middle Bernstein weights of a cubic Bézier curve at w.
float first_weight(float w) { return 3.0F * (1.0F - w) * (1.0F - w) * w; }
float second_weight(float w) { return 3.0F * (1.0F - w) * w * w; }

// These form a cubic Bézier from 0 to 1, with control x values 0.55 and 0.45 and control y values
// 0 and 1.
float curve_x(float w) { return 0.55F * first_weight(w) + 0.45F * second_weight(w) + w * w * w; }
float curve_y(float w) { return second_weight(w) + w * w * w; }

// A duration in seconds as a 32-bit float: the whole seconds plus the fraction.
float seconds(std::chrono::nanoseconds duration) {
  // Splitting off the whole seconds keeps the fraction precise, where a float of all the
  // nanoseconds would round it.
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
  const auto fraction = duration - whole;
  return static_cast<float>(whole.count()) + static_cast<float>(fraction.count()) / 1e9F;
}

void replace_once(std::string& text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

bool frame_due(std::optional<Instant> last_frame, Instant now) {
  return !last_frame || now - *last_frame >= frame_interval;
}

float ease_in_out(float p) {
  float lo = 0.0F;
  float hi = 1.0F;
  // Bisects for the w whose curve_x equals p, relying on curve_x rising with w. Thirty halvings
  // leave an interval of 2^-30.
  for (int step = 0; step < 30; ++step) {
    const float mid = (lo + hi) * 0.5F;
    if (p > curve_x(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return curve_y((lo + hi) * 0.5F);
}

float ring_angle(std::chrono::nanoseconds elapsed) {
  if (elapsed < rest_time) return 0.0F;
  const float t = seconds(elapsed - rest_time);
  // Example: 1.5 turns past the rest gives p 0.5. curve_x(0.5) and curve_y(0.5) are both 0.5, so
  // the angle is 180.
  const float p = std::fmod(t, turn_seconds) / turn_seconds;
  return 360.0F * ease_in_out(p);
}

std::string logo_text(std::string_view logo, float angle) {
  std::string text(logo);
  replace_once(text, "{MIDDLE}", fmt::format("{:.1f}", angle));
  replace_once(text, "{OUTER}", fmt::format("{:.1f}", -angle));
  return text;
}

}  // namespace quarn::loading
