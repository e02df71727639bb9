#include "core/renderer/svg/preview_ahead.h"

#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/detached_thread.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"
#include "core/renderer/svg/render_layers.h"
#include "core/svg/raster/drawing.h"

#include <algorithm>

namespace quarn {
namespace {

struct Closing {
  PicturesAhead& pictures;
  ~Closing() {
    pictures.layers.close();
    pictures.glyph_frames.close();
  }
};

void draw_pictures(const PreviewAheadJob& job, PicturesAhead& pictures) {
  const Result<ClockSizes> sizes = clock_sizes(job.layer_texts, job.window.width, job.window.height, job.scale);
  if (!sizes.ok()) return;
  const raster::PixelSize preview = preview_size(sizes->box);
  pictures.layers.put(std::string(preview_layers_key), render_layers(job.layer_texts, preview.width, preview.height));

  const Result<raster::Drawing> drawing = raster::parse_drawing(job.style_text);
  if (!drawing.ok()) return;
  const float scale = element::glyph_set_scale(drawing->size(), sizes->box.width, sizes->box.height);
  for (const std::string& prefix : glyph_prefixes(job.elements)) {
    pictures.glyph_frames.put(prefix, element::rasterize_glyph_frames(job.style_text, *drawing, prefix, scale));
  }
}

}  // namespace

std::vector<std::string> glyph_prefixes(const std::vector<ClockElement>& elements) {
  std::vector<std::string> prefixes;
  for (const ClockElement& element : elements) {
    const ElementTransform::Sprite* sprite = element.transform.sprite();
    if (sprite == nullptr || !sprite->glyphs) continue;
    const std::string& prefix = sprite->glyphs->prefix;
    if (std::ranges::find(prefixes, prefix) == prefixes.end()) prefixes.push_back(prefix);
  }
  return prefixes;
}

void draw_pictures_ahead(const PreviewAheadJob& job, PicturesAhead& pictures) noexcept {
  const Closing closing{pictures};
  try {
    draw_pictures(job, pictures);
  } catch (...) {
    // What was not handed over the worker draws itself, and meets the failure there.
  }
}

PreviewAhead spawn_preview_ahead(PreviewAheadJob job) {
  auto pictures = std::make_shared<PicturesAhead>();
  const raster::PixelSize window = job.window;
  spawn_detached([job = std::move(job), pictures]() noexcept { draw_pictures_ahead(job, *pictures); });
  return {window, std::move(pictures)};
}

}  // namespace quarn
