#pragma once
// The fade of a glyph from the frame it showed to the frame it shows next. A change of
// frame starts a fade that runs for the placement's duration; a change during a fade
// starts a new one from the frame that fade was going to. The first frame a glyph
// shows never fades in.

#include "core/metadata/fade_duration.h"
#include "core/renderer/svg/element/layout/fade_clock.h"

#include <cstdint>
#include <optional>

namespace quarn::element {

// One frame of a running fade.
struct FadeStep {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
  float progress = 0;  // 0 shows `from` alone, 1 `to` alone
  bool operator==(const FadeStep&) const = default;
};

class GlyphFade {
 public:
  // Without a duration the glyph switches at once and never fades.
  explicit GlyphFade(std::optional<FadeDuration> duration) : duration_(duration) {}

  // Takes the frame shown at `now`; answers the fade to draw, when one runs.
  std::optional<FadeStep> update(std::uint32_t frame, FadeInstant now);

  // Drops a running fade; the frame shown stays.
  void stop() { fading_.reset(); }

  // The frame of the last update; none before the first.
  std::optional<std::uint32_t> frame() const { return frame_; }
  // The frame the running fade leaves; none when no fade runs.
  std::optional<std::uint32_t> fading_from() const;
  bool fading() const { return fading_.has_value(); }

 private:
  struct Running {
    FadeInstant start;
    std::uint32_t from = 0;
  };

  float progress(FadeInstant now) const;

  std::optional<FadeDuration> duration_;
  std::optional<std::uint32_t> frame_;
  std::optional<Running> fading_;
};

}  // namespace quarn::element
