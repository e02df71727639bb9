#include "core/renderer/svg/element/glyph_set.h"

#include "core/renderer/svg/element/layout/glyph_frames.h"
#include "core/renderer/svg/element/glyph_set_cache.h"

#include <fmt/format.h>

namespace quarn::element {
namespace {

Status upload_frames(const PrepareContext& context, std::string_view prefix,
                     const std::vector<raster::TrimmedRaster>& rasters, GlyphSet& set) {
  std::vector<gpu::PixmapView> pixmaps;
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    const raster::Pixmap& pixmap = rasters[i].pixmap;
    pixmaps.push_back({pixmap.rgba(), pixmap.width(), pixmap.height()});
    labels.push_back(fmt::format("Glyph {} Texture", fmt::format("{} {}", prefix, i)));
  }
  auto textures = gpu::upload_textures(context.device, context.queue, pixmaps, labels);
  if (!textures.ok()) return forward_error(std::move(textures));
  set.frames.reserve(rasters.size());
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    set.frames.push_back({glyph_measure(rasters[i]), std::move((*textures)[i])});
  }
  return {};
}

// The frames rasterised ahead when there are, else rasterised now.
GlyphFrames glyph_frames(const PrepareContext& context, std::string_view prefix, float scale) {
  if (context.frames_ahead != nullptr) {
    if (std::optional<GlyphFrames> ahead = context.frames_ahead->take(prefix)) return std::move(*ahead);
  }
  return rasterize_glyph_frames(context.style_text, context.drawing, prefix, scale);
}

}  // namespace

Result<SharedGlyphSet> build_glyph_set(const PrepareContext& context, std::string_view prefix) {
  auto set = std::make_shared<GlyphSet>();
  set->scale = glyph_set_scale(context.drawing.size(), context.box_width, context.box_height);
  set->offset =
      glyph_set_offset(context.window_width, context.window_height, context.clock_width, context.clock_height);
  auto rasters = glyph_frames(context, prefix, set->scale);
  if (!rasters.ok()) return forward_error(std::move(rasters));
  if (Status uploaded = upload_frames(context, prefix, *rasters, *set); !uploaded.ok()) {
    return forward_error(std::move(uploaded));
  }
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
