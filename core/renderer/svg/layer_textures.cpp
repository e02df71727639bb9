/*
 * Uploads each layer picture as its own texture and keeps one slot for every picture.
 */
#include "core/renderer/svg/layer_textures.h"

#include "base/log.h"
#include "core/renderer/svg/log_target.h"

namespace quarn {

LayerTextures upload_layers(const gpu::Device& device, const gpu::Queue& queue, const LayerPixmaps& pixmaps) {
  LayerTextures textures;
  textures.reserve(pixmaps.size());
  for (std::size_t i = 0; i < pixmaps.size(); ++i) {
    // The slot is added first, so each texture keeps its picture's index even when the picture is
    // absent or its upload fails.
    textures.emplace_back();
    if (!pixmaps[i]) continue;
    const raster::Pixmap& pixmap = *pixmaps[i];
    Result<gpu::UploadedTexture> texture =
        gpu::upload_texture(device, queue, {pixmap.rgba(), pixmap.width(), pixmap.height()}, "Layer");
    if (!texture.ok()) {
      log::warn(svg_renderer_log_target, "Layer {} not uploaded: {}", i, texture.error().message);
      continue;
    }
    textures.back() = std::move(texture).value();
  }
  return textures;
}

}  // namespace quarn
