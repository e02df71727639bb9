/*
 * Splits the drawing of glyph frames across threads. The constructor lists every frame id up
 * front, and each thread that calls draw claims indexes from the shared atomic next_, rasterises
 * the frame with its own parsed drawing and puts the result into the handover.
 */
#include "core/renderer/svg/element/glyph_frame_work.h"

#include "core/renderer/svg/element/layout/glyph_layout.h"
#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/svg/id_pattern.h"
#include "core/svg/raster/drawing.h"

#include <utility>

namespace quarn::element {
namespace {

std::vector<std::string> frame_ids_of(std::string_view text, std::span<const std::string> prefixes) {
  std::vector<std::string> ids;
  for (const std::string& prefix : prefixes) {
    const Result<std::uint32_t> count = sprite_frame_count(text, prefix);
    // A prefix whose frames cannot be counted adds no ids.
    if (!count.ok()) continue;
    for (std::uint32_t i = 0; i < *count; ++i) ids.push_back(svg::frame_id(prefix, i));
  }
  return ids;
}

}  // namespace

GlyphFrameWork::GlyphFrameWork(std::string text, std::span<const std::string> prefixes, raster::PixelSize box)
    : text_(std::move(text)), box_(box), ids_(frame_ids_of(text_, prefixes)) {}

void GlyphFrameWork::draw(FrameHandover& handover) noexcept {
  try {
    draw_parsed(handover);
  } catch (...) {
    // The frame in hand is not handed over: its taker draws it and meets the failure.
    stop();
    handover.close();
  }
}

void GlyphFrameWork::draw_parsed(FrameHandover& handover) {
  if (stopped_ || next_ >= ids_.size()) return;
  const Result<raster::Drawing> drawing = raster::parse_drawing(text_);
  if (!drawing.ok()) return;
  const float scale = glyph_set_scale(drawing->size(), box_.width, box_.height);
  while (!stopped_) {
    // The atomic post-increment gives each index to exactly one thread; an index past the end just
    // ends this thread.
    const std::size_t i = next_++;
    if (i >= ids_.size()) return;
    // This keeps drawing from running ahead of the taker: with frames_ahead at 40, frame 45 waits
    // until 6 frames have been taken (45 + 1 - 40). A false result means the handover was
    // abandoned.
    if (i >= frames_ahead && !handover.wait_until_taken(i + 1 - frames_ahead)) return;
    // A failed raster is put into the handover just like a picture, so the taker meets the error
    // itself.
    if (!handover.put(ids_[i], raster::rasterize_element_trimmed(*drawing, ids_[i], scale))) return;
  }
}

}  // namespace quarn::element
