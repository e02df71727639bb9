#pragma once
// The frames of several glyph sets drawn by several threads at once, and handed over
// one by one as they are done.
//
// Each thread parses a Drawing of its own from the text (a librsvg handle serves one
// thread at a time) and then takes the next frame that no thread has taken: the sets
// in the order given, each set's frames in their order, so that frames come about in
// the order in which the glyph sets are built and uploaded, and the uploading thread
// takes each frame soon after it is drawn rather than a whole set at the end. A frame
// is handed over under its id ("digit_7"), a failure as well as a picture, so that its
// taker meets a failure just where drawing the set alone would have met it. The
// threads keep at most frames_ahead frames ahead of the frames taken, so that drawn
// pictures do not pile up when uploading them is slower than drawing them.
//
//   FrameHandover handover;
//   GlyphFrameWork work(text, {"digit", "ampm"}, box);
//   ... on each of several threads: work.draw(handover);
//   ... when every thread is done:  handover.close();
//
// A set whose frames cannot be counted is left out: its builder counts them itself
// and meets the error there. What is never handed over (a thread that could not parse
// the drawing) is drawn by the taker after the handover is closed. A thread stopped
// by an exception stops the work and closes the handover at once: the taker draws
// every frame not handed over yet. The takers take the frames in the order given;
// when they stop taking they abandon the handover, and the threads end.

#include "base/result.h"
#include "core/renderer/svg/element/keyed_handover.h"
#include "core/svg/raster/geometry.h"
#include "core/svg/raster/rasterize.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::element {

using FrameHandover = KeyedHandover<Result<raster::TrimmedRaster>>;

class GlyphFrameWork {
 public:
  // How many frames the threads may keep ahead of the taken ones.
  static constexpr std::size_t frames_ahead = 40;

  // The frames of `prefixes` in the style text `text` (which the work keeps), drawn at
  // the glyph scale of the clock's box.
  GlyphFrameWork(std::string text, std::span<const std::string> prefixes, raster::PixelSize box);

  // Draws frames into `handover` until none is left, the work is stopped or the
  // handover abandoned (the frame in hand is finished and released); returns at once
  // when the text cannot be parsed. Never
  // throws: after an exception the frame this thread was drawing is left to the
  // taker, the work stops and the handover is closed.
  void draw(FrameHandover& handover) noexcept;

  // No thread takes another frame after this; the frames being drawn are finished.
  void stop() { stopped_ = true; }

  // The ids of the frames to draw, in the order they are taken.
  const std::vector<std::string>& frame_ids() const { return ids_; }
  // How many frames the threads have begun to draw so far.
  std::size_t frames_begun() const { return std::min(next_.load(), ids_.size()); }

 private:
  void draw_parsed(FrameHandover& handover);

  std::string text_;
  raster::PixelSize box_;
  std::vector<std::string> ids_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stopped_ = false;
};

}  // namespace quarn::element
