#include "core/renderer/svg/element/glyph_set.h"

#include "core/renderer/gpu/text.h"
#include "core/renderer/svg/element/layout/glyph_frames.h"
#include "core/renderer/svg/element/glyph_set_cache.h"

#include <fmt/format.h>

#include <array>

namespace quarn::element {
namespace {

gpu::BindGroup fade_digits_group(const PrepareContext& context, std::string_view label, const GlyphFrame& from,
                                 const GlyphFrame& to) {
  std::array<WGPUBindGroupEntry, 3> entries{};
  for (WGPUBindGroupEntry& entry : entries) entry.size = WGPU_WHOLE_SIZE;
  entries[0].binding = 0;
  entries[0].textureView = from.texture.view.get();
  entries[1].binding = 1;
  entries[1].textureView = to.texture.view.get();
  entries[2].binding = 2;
  entries[2].sampler = context.pipelines.fade_sampler.get();
  WGPUBindGroupDescriptor descriptor{nullptr, gpu::to_wgpu(label), context.pipelines.fade_digits_layout.get(),
                                     entries.size(), entries.data()};
  return gpu::BindGroup::adopt(wgpuDeviceCreateBindGroup(context.device.get(), &descriptor));
}

Status upload_frames(const PrepareContext& context, std::string_view prefix,
                     const std::vector<raster::TrimmedRaster>& rasters, GlyphSet& set) {
  set.frames.reserve(rasters.size());
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    const raster::Pixmap& pixmap = rasters[i].pixmap;
    const std::string label = fmt::format("Glyph {} Texture", fmt::format("{} {}", prefix, i));
    auto texture = gpu::upload_texture(context.device, context.queue,
                                       {pixmap.rgba(), pixmap.width(), pixmap.height()}, label);
    if (!texture.ok()) return fail_with(texture.error());
    set.frames.push_back({glyph_measure(rasters[i]), std::move(*texture)});
  }
  return {};
}

void add_fade_bind_groups(const PrepareContext& context, std::string_view prefix, GlyphSet& set) {
  const std::size_t n = set.frames.size();
  set.fade_bind_groups.reserve(n * n);
  for (std::size_t from = 0; from < n; ++from) {
    for (std::size_t to = 0; to < n; ++to) {
      const std::string label = fmt::format("{} Fade {} to {}", prefix, from, to);
      set.fade_bind_groups.push_back(fade_digits_group(context, label, set.frames[from], set.frames[to]));
    }
  }
}

}  // namespace

Result<SharedGlyphSet> build_glyph_set(const PrepareContext& context, std::string_view prefix) {
  auto set = std::make_shared<GlyphSet>();
  set->scale = glyph_set_scale(context.drawing.size(), context.box_width, context.box_height);
  set->offset =
      glyph_set_offset(context.window_width, context.window_height, context.clock_width, context.clock_height);
  auto rasters = rasterize_glyph_frames(context.style_text, context.drawing, prefix, set->scale);
  if (!rasters.ok()) return fail_with(rasters.error());
  if (Status uploaded = upload_frames(context, prefix, *rasters, *set); !uploaded.ok()) {
    return fail_with(uploaded.error());
  }
  const std::vector<GlyphMeasure> measures(set->frames.begin(), set->frames.end());
  set->centre_line = glyph_centre_line(measures);
  add_fade_bind_groups(context, prefix, *set);
  return SharedGlyphSet(std::move(set));
}

Result<SharedGlyphSet> cached_glyph_set(const PrepareContext& context, std::string_view prefix) {
  return context.glyph_cache.find_or_build(prefix, [&] { return build_glyph_set(context, prefix); });
}

}  // namespace quarn::element
