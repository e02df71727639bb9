#include "core/renderer/svg/element/glyph_set.h"

#include "core/renderer/svg/element/glyph_set_cache.h"
#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/svg/id_pattern.h"

#include <fmt/format.h>

namespace quarn::element {
namespace {

// Pictures gathered for one upload: at most about this many bytes of pixels are
// staged at once, so that a large set is uploaded while its later frames are still
// being drawn, and its pictures leave the CPU side a batch at a time.
constexpr std::size_t upload_batch_bytes = std::size_t{8} << 20;

// Uploads the frames gathered in `rasters` and adds them to the set.
Status upload_frames(const PrepareContext& context, std::string_view prefix,
                     const std::vector<raster::TrimmedRaster>& rasters, GlyphSet& set) {
  std::vector<gpu::PixmapView> pixmaps;
  std::vector<std::string> labels;
  for (const raster::TrimmedRaster& raster : rasters) {
    const raster::Pixmap& pixmap = raster.pixmap;
    pixmaps.push_back({pixmap.rgba(), pixmap.width(), pixmap.height()});
    labels.push_back(fmt::format("Glyph {} Texture", fmt::format("{} {}", prefix, set.frames.size() + labels.size())));
  }
  auto textures = gpu::upload_textures(context.device, context.queue, pixmaps, labels);
  if (!textures.ok()) return forward_error(std::move(textures));
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    set.frames.push_back({glyph_measure(rasters[i]), std::move((*textures)[i])});
  }
  return {};
}

// Frame `index` of the set as drawn ahead when it was, else drawn now.
Result<raster::TrimmedRaster> glyph_frame(const PrepareContext& context, std::string_view prefix,
                                          std::uint32_t index, float scale) {
  const std::string id = svg::frame_id(prefix, index);
  if (context.frames_ahead != nullptr) {
    if (std::optional<Result<raster::TrimmedRaster>> ahead = context.frames_ahead->take(id)) return std::move(*ahead);
  }
  return raster::rasterize_element_trimmed(context.drawing, id, scale);
}

// Every frame of the set, in order, uploaded a batch at a time. The error is that of
// sprite_frame_count, of the first frame that does not rasterise or of an upload.
Status add_frames(const PrepareContext& context, std::string_view prefix, GlyphSet& set) {
  auto count = sprite_frame_count(context.style_text, prefix);
  if (!count.ok()) return forward_error(std::move(count));
  set.frames.reserve(*count);
  std::vector<raster::TrimmedRaster> batch;
  std::size_t batch_bytes = 0;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto frame = glyph_frame(context, prefix, i, set.scale);
    if (!frame.ok()) return forward_error(std::move(frame));
    batch_bytes += frame->pixmap.rgba().size();
    batch.push_back(std::move(frame).value());
    if (batch_bytes < upload_batch_bytes && i + 1 < *count) continue;
    if (Status uploaded = upload_frames(context, prefix, batch, set); !uploaded.ok()) return uploaded;
    batch.clear();
    batch_bytes = 0;
  }
  return {};
}

}  // namespace

Result<SharedGlyphSet> build_glyph_set(const PrepareContext& context, std::string_view prefix) {
  auto set = std::make_shared<GlyphSet>();
  set->scale = glyph_set_scale(context.drawing.size(), context.box_width, context.box_height);
  set->offset =
      glyph_set_offset(context.window_width, context.window_height, context.clock_width, context.clock_height);
  if (Status added = add_frames(context, prefix, *set); !added.ok()) return forward_error(std::move(added));
  const std::vector<GlyphMeasure> measures(set->frames.begin(), set->frames.end());
  set->centre_line = glyph_centre_line(measures);
  std::vector<gpu::TextureView> views;
  for (const GlyphFrame& frame : set->frames) views.push_back(frame.texture.view);
  set->fade_bind_groups.emplace(context.device, context.pipelines, std::string(prefix), std::move(views));
  return SharedGlyphSet(std::move(set));
}

Result<SharedGlyphSet> cached_glyph_set(const PrepareContext& context, std::string_view prefix) {
  return context.glyph_cache.find_or_build(prefix, [&] { return build_glyph_set(context, prefix); });
}

}  // namespace quarn::element
