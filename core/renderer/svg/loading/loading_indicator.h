#pragma once
// The animated logo the window shows while worker threads prepare the clock: drawn
// centred on a near-black background, at most one frame every 16 ms.

#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/loading/loading_animation.h"
#include "core/renderer/svg/loading/loading_target.h"
#include "core/svg/raster/pixmap.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace quarn::loading {

// The instant now; the steady clock in the program, a clock of their own in tests.
using Clock = std::function<Instant()>;

// The colour behind the logo.
inline constexpr WGPUColor background{0.008, 0.008, 0.01, 1.0};

// The logo at rest (the angle of the first 0.3 s) fitted into width x height, as a
// frame draws it.
Result<raster::Pixmap> resting_logo(std::uint32_t width, std::uint32_t height);

// resting_logo on a thread of its own, begun before the GPU is set up so that the first
// frame need not wait for it; none when no thread can be started.
std::optional<std::future<Result<raster::Pixmap>>> resting_logo_ahead(std::uint32_t width, std::uint32_t height);

class LoadingIndicator {
 public:
  // Starts the animation now. `width` and `height` are the window's size at set-up;
  // the indicator keeps them for its whole life.
  LoadingIndicator(gpu::Device device, gpu::Queue queue, std::unique_ptr<LoadingTarget> target,
                   gpu::SharedPipelines pipelines, std::uint32_t width, std::uint32_t height,
                   Clock clock = std::chrono::steady_clock::now);

  // Draws and presents one frame if one is due. Nothing fails: without a texture to
  // draw into the frame is skipped silently and tried again at the next call; a logo
  // that cannot be drawn skips the frame with a Warn record (the first time only).
  void draw_loading_frame();

  // The next frame, when it finds the logo at rest, takes its picture from `logo`
  // (made by resting_logo for this indicator's size) instead of drawing it.
  void use_resting_logo(std::future<Result<raster::Pixmap>> logo) { resting_logo_ = std::move(logo); }

  // When the last frame was presented; none before the first.
  std::optional<Instant> last_frame() const { return last_frame_; }

 private:
  std::optional<Instant> last_frame_;
  std::uint32_t width_;
  std::uint32_t height_;
  gpu::Device device_;
  gpu::Queue queue_;
  std::unique_ptr<LoadingTarget> target_;
  gpu::SharedPipelines pipelines_;
  Clock clock_;
  Instant start_;
  bool warned_ = false;
  std::optional<std::future<Result<raster::Pixmap>>> resting_logo_;
};

}  // namespace quarn::loading
