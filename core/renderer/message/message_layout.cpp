/*
 * Turns a window size into the positions of the message's logo, title and lines, and computes how
 * far a text block must shrink to fit the window's width.
 */
#include "core/renderer/message/message_layout.h"

#include <algorithm>

namespace quarn {

MessageLayout message_layout(std::uint32_t width, std::uint32_t height, std::size_t line_count) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  MessageLayout layout;
  const float s = 0.2f * std::min(w, h);
  const float f = std::max(0.032f * h, 12.0f);
  layout.logo_side = s;
  layout.logo_left = (w - s) * 0.5f;
  layout.logo_top = h * 0.5f - s;
  layout.center_x = w * 0.5f;
  layout.title_size = f;
  // The logo's lower edge (its top plus its side) is the centre line.
  layout.title_baseline = 2.2f * f + (s + (h * 0.5f - s));
  layout.line_size = 0.7f * f;
  // Each further line steps 1.5 line sizes below the previous one, starting 0.8 title sizes under
  // the title. For a 1920x1080 window, s is 216 and f is 34.56, so the title baseline is 616.032
  // and the first line's baseline is 679.968.
  float baseline = 0.8f * f + layout.title_baseline;
  for (std::size_t i = 0; i < line_count; ++i) {
    baseline += 1.5f * layout.line_size;
    layout.line_baselines.push_back(baseline);
  }
  return layout;
}

float message_fit_scale(float ink_width, std::uint32_t window_width) {
  // Written as a negated comparison so that a NaN width also gives scale 1.
  if (!(ink_width > 0)) return 1.0f;
  return std::min(0.9f * static_cast<float>(window_width) / ink_width, 1.0f);
}

}  // namespace quarn
