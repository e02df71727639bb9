#include "core/renderer/svg/element/layout/glyph_frames.h"

#include "core/renderer/svg/element/layout/sprite_frame_count.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace quarn::element {
namespace {

// A set's frames drawn by several threads at once, each with a Drawing of its own:
// every thread takes the next frame nobody has taken. After a frame that fails no
// thread takes another, so every frame before it has been drawn when they are done.
class FrameWork {
 public:
  FrameWork(std::string_view prefix, float scale, std::uint32_t count)
      : prefix_(prefix), scale_(scale), frames_(count) {}

  void draw(const raster::Drawing& drawing) {
    while (!stopped_) {
      const std::uint32_t i = next_++;
      if (i >= frames_.size()) return;
      auto frame = raster::rasterize_element_trimmed(drawing, fmt::format("{}_{}", prefix_, i), scale_);
      if (!frame.ok()) stopped_ = true;
      frames_[i].emplace(std::move(frame));
    }
  }

  // For a thread whose drawing is parsed from `text`; a failed parse leaves the work
  // to the others, and an exception stops everyone and waits in `result`.
  void draw_parsed(std::string_view text) noexcept {
    try {
      if (stopped_) return;
      Result<raster::Drawing> drawing = raster::parse_drawing(text);
      if (drawing.ok()) draw(*drawing);
    } catch (...) {
      stop(std::current_exception());
    }
  }

  void stop(std::exception_ptr exception) {
    std::lock_guard lock(mutex_);
    if (!exception_) exception_ = exception;
    stopped_ = true;
  }

  // Every frame in order, or the error of the first that failed. Only once all
  // threads are done.
  Result<std::vector<raster::TrimmedRaster>> result() {
    if (exception_) std::rethrow_exception(exception_);
    std::vector<raster::TrimmedRaster> frames;
    frames.reserve(frames_.size());
    for (std::optional<Result<raster::TrimmedRaster>>& frame : frames_) {
      if (!frame->ok()) return fail_with(frame->error());
      frames.push_back(std::move(*frame).value());
    }
    return frames;
  }

 private:
  std::string_view prefix_;
  float scale_;
  std::vector<std::optional<Result<raster::TrimmedRaster>>> frames_;
  std::atomic<std::uint32_t> next_ = 0;
  std::atomic<bool> stopped_ = false;
  std::mutex mutex_;
  std::exception_ptr exception_;
};

// Frames per extra thread: a thread parses the whole drawing before it draws, which
// only pays for itself over a good number of frames.
constexpr std::uint32_t frames_per_helper = 12;

std::uint32_t helper_count(std::uint32_t frames) {
  const std::uint32_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::min(cores - 1, frames / frames_per_helper);
}

// Starts up to `count` threads running draw_parsed; fewer when the system refuses
// one (the others, the caller's thread included, then draw its share).
std::vector<std::jthread> start_helpers(FrameWork& work, std::string_view text, std::uint32_t count) {
  std::vector<std::jthread> helpers;
  try {
    helpers.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) helpers.emplace_back([&work, text] { work.draw_parsed(text); });
  } catch (...) {  // std::system_error, or std::bad_alloc for a thread's own state
  }
  return helpers;
}

}  // namespace

Result<std::vector<raster::TrimmedRaster>> rasterize_glyph_frames(std::string_view text, const raster::Drawing& drawing,
                                                                  std::string_view prefix, float scale) {
  auto count = sprite_frame_count(text, prefix);
  if (!count.ok()) return fail_with(count.error());
  FrameWork work(prefix, scale, *count);
  {
    std::vector<std::jthread> helpers = start_helpers(work, text, helper_count(*count));
    try {
      work.draw(drawing);
    } catch (...) {
      work.stop(std::current_exception());
    }
  }  // the helpers are joined here
  return work.result();
}

}  // namespace quarn::element
