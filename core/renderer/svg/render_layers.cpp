/*
 * Rasterises each layer text into a width by height pixmap, leaving an empty slot where a layer is
 * absent so the pictures stay in the same order as the texts.
 */
#include "core/renderer/svg/render_layers.h"

#include "core/svg/raster/rasterize.h"

namespace quarn {

Result<LayerPixmaps> render_layers(const LayerTexts& texts, std::uint32_t width, std::uint32_t height) {
  LayerPixmaps layers;
  layers.reserve(texts.size());
  for (const std::optional<std::string>& text : texts) {
    if (!text) {
      layers.emplace_back();
      continue;
    }
    Result<raster::Pixmap> layer = raster::rasterize_fit(*text, width, height);
    // Stops at the first failing layer; pixmaps already drawn are dropped with `layers`.
    if (!layer.ok()) return forward_error(std::move(layer));
    layers.emplace_back(std::move(layer).value());
  }
  return layers;
}

}  // namespace quarn
