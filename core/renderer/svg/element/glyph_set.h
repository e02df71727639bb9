#pragma once
// A glyph set: every frame of one frame set rasterised once at the clock's scale, cut
// to its own box, measured and uploaded, with a fade bind group for every pair of
// frames. Never changed once made; shared by the glyph renderers of one preparation.

#include "base/result.h"
#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quarn::element {

// One frame: its measures and its picture, the frame's whole bounding box.
struct GlyphFrame : GlyphMeasure {
  gpu::UploadedTexture texture;
};

struct GlyphSet {
  std::vector<GlyphFrame> frames;  // frame i is the group prefix_i
  // For every pair (from, to), at index from x n + to: group 0 of the fade pipeline
  // with frame from's view at binding 0, frame to's at 1 and the fade sampler at 2.
  std::vector<gpu::BindGroup> fade_bind_groups;
  float centre_line = 0;        // the set's common vertical centre, in drawing units
  raster::DrawingPoint offset;  // the drawing's origin in the window, in pixels
  float scale = 1;              // window pixels per drawing unit

  GlyphSetPlace place() const { return {centre_line, scale, offset}; }
};

using SharedGlyphSet = std::shared_ptr<const GlyphSet>;

// Rasterises, measures and uploads the set of `prefix` for the context's sizes. The
// error is that of sprite_frame_count or of the first frame that does not rasterise.
Result<SharedGlyphSet> build_glyph_set(const PrepareContext& context, std::string_view prefix);

// The set of `prefix` from the context's cache, built there on first use.
Result<SharedGlyphSet> cached_glyph_set(const PrepareContext& context, std::string_view prefix);

}  // namespace quarn::element
