#pragma once
// The interface of a whole-clock renderer, owned and driven by the view, and the
// error of making one.

#include "core/metadata/formula/clock_time.h"
#include "core/view/instant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quarn {

class ClockRenderer {
 public:
  virtual ~ClockRenderer() = default;
  // Draws and presents one frame showing `time`; failures are the renderer's own
  // (logged, frame skipped).
  virtual void render(const ClockTime& time) = 0;
  // Puts the last frame on the screen again as it was, after the window system lost
  // the window's picture; nothing before the first frame.
  virtual void show_again() = 0;
  // The window's client area now has this size in physical pixels.
  virtual void resize(std::uint32_t width, std::uint32_t height) = 0;
  // When the renderer wants its next frame for an animation of its own; none when
  // it needs none before the next tick.
  virtual std::optional<Instant> next_wake() const = 0;
  // The brightness of the frames that follow, 0 to 1; 1 is undimmed.
  virtual void set_brightness(float brightness) = 0;
};

using ClockRendererPtr = std::unique_ptr<ClockRenderer>;

enum class RendererErrorKind {
  NoGpu,  // no usable GPU: the view shows the no-GPU message instead
  Fatal,  // the run ends
};

struct RendererError {
  RendererErrorKind kind = RendererErrorKind::Fatal;
  std::string message;  // printing the error prints this alone
};

}  // namespace quarn
