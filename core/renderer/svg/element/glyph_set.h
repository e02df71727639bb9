#pragma once
// A glyph set: every frame of one frame set rasterised once at the clock's scale, cut
// to its own box, measured and uploaded, with the fade bind groups between its frames.
// Never changed once made (but for the fade bind groups it makes as they are asked
// for); shared by the glyph renderers of one preparation.

#include "base/result.h"
#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/fade_bind_groups.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quarn::element {

// One frame: its measures and its picture, the frame's whole bounding box.
struct GlyphFrame : GlyphMeasure {
  gpu::UploadedTexture texture;
};

struct GlyphSet {
  std::vector<GlyphFrame> frames;  // frame i is the group prefix_i
  // For a pair (from, to) of frames, group 0 of the fade pipeline, made on first use.
  std::optional<FadeBindGroups> fade_bind_groups;
  float centre_line = 0;        // the set's common vertical centre, in drawing units
  raster::DrawingPoint offset;  // the drawing's origin in the window, in pixels
  float scale = 1;              // window pixels per drawing unit

  GlyphSetPlace place() const { return {centre_line, scale, offset}; }
};

using SharedGlyphSet = std::shared_ptr<const GlyphSet>;

// Rasterises, measures and uploads the set of `prefix` for the context's sizes (its
// frames taken from the context's frames ahead when they are there), a batch of
// frames at a time. The error is that of sprite_frame_count or of the first frame
// that does not rasterise.
Result<SharedGlyphSet> build_glyph_set(const PrepareContext& context, std::string_view prefix);

// The set of `prefix` from the context's cache, built there on first use.
Result<SharedGlyphSet> cached_glyph_set(const PrepareContext& context, std::string_view prefix);

}  // namespace quarn::element
