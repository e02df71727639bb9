/*
 * Tracks the frame shown and any running fade, and turns the time elapsed into fade progress.
 */
#include "core/renderer/svg/element/layout/glyph_fade.h"

#include <algorithm>

namespace quarn::element {
namespace {

// Whole seconds plus the nanoseconds, as a 32-bit float.
template <class Duration>
float seconds(Duration duration) {
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(duration - whole);
  // For 1.5 s this adds 1 whole second and 500000000 ns / 1e9, giving 1.5.
  return static_cast<float>(whole.count()) + static_cast<float>(nanoseconds.count()) / 1e9f;
}

}  // namespace

std::optional<FadeStep> GlyphFade::update(std::uint32_t frame, FadeInstant now) {
  if (!duration_) {
    fading_.reset();
  } else if (frame_ && *frame_ != frame) {
    fading_ = Running{now, *frame_};
  } else if (fading_ && now - fading_->start >= *duration_) {
    fading_.reset();
  }
  frame_ = frame;
  if (!fading_) return std::nullopt;
  return FadeStep{fading_->from, frame, progress(now)};
}

std::optional<std::uint32_t> GlyphFade::fading_from() const {
  if (!fading_) return std::nullopt;
  return fading_->from;
}

float GlyphFade::progress(FadeInstant now) const {
  const float total = seconds(*duration_);
  // A zero duration shows the new frame at once; otherwise 0.1 s into a 0.4 s fade gives 0.25.
  if (total == 0) return 1;
  return std::min(seconds(now - fading_->start) / total, 1.0f);
}

}  // namespace quarn::element
