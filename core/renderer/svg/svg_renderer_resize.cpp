// The SVG renderer following a resize of the window: the surface configured for the
// new size and everything prepared again for it on the main thread. The layers show
// the preview size until the full-size background, started by the next frame,
// replaces them.

#include "base/log.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/element/glyph_set_cache.h"
#include "core/renderer/svg/log_target.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/svg_renderer.h"
#include "core/svg/raster/drawing.h"
#include "core/view/timer.h"

namespace quarn {

void SvgRenderer::resize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return;
  if (width == surface_config_.width && height == surface_config_.height) {
    log::debug(svg_renderer_log_target, "Resize to unchanged size {}x{} - skipped", width, height);
    return;
  }
  Timer timer("Resize");
  // The look being drawn or faded in is dropped; the next style step draws the look
  // again in full for the new size.
  style_receiver_.reset();
  face_state_.last_values.reset();
  crossfade_.reset();

  surface_config_.width = width;
  surface_config_.height = height;
  [[maybe_unused]] Status configured = target_->configure(surface_config_);

  prepare_layers_again(width, height);
  background_receiver_.reset();
  background_pending_ = true;
  timer.step("background preview");

  pipelines_ = std::make_shared<const gpu::Pipelines>(gpu::create_pipelines(gpu_.device, surface_config_.format));
  write_clock_quad();
  prepare_renderers_again(width, height, timer);
  damage_.draw_whole_next_frame();
}

// The layers at the preview size of the new box, and the clock size in it. When either
// cannot be made, the previous layers and clock size stay.
void SvgRenderer::prepare_layers_again(std::uint32_t width, std::uint32_t height) {
  const raster::PixelSize box = box_size(width, height, scale_);
  const raster::PixelSize preview = preview_size(box);
  Result<LayerPixmaps> pixmaps = render_layers(layer_texts_, preview.width, preview.height);
  if (!pixmaps.ok()) {
    log::warn(svg_renderer_log_target, "Failed to draw the layers on resize: {}", pixmaps.error().message);
    return;
  }
  Result<raster::PixelSize> clock = fitted_clock_size(layer_texts_, box.width, box.height);
  if (!clock.ok()) {
    log::warn(svg_renderer_log_target, "Failed to measure the clock on resize: {}", clock.error().message);
    return;
  }
  layers_ = upload_layers(gpu_.device, gpu_.queue, *pixmaps);
  clock_size_ = *clock;
}

void SvgRenderer::prepare_renderers_again(std::uint32_t width, std::uint32_t height, Timer& timer) {
  Result<raster::Drawing> drawing = raster::parse_drawing(style_text_);
  if (!drawing.ok()) {
    log::warn(svg_renderer_log_target, "Failed to parse SVG on resize: {}", drawing.error().message);
    return;
  }
  const raster::PixelSize box = box_size(width, height, scale_);
  element::GlyphSetCache glyph_cache;
  const element::PrepareContext context{gpu_.device, gpu_.queue,  *pipelines_,       style_text_,
                                        *drawing,    glyph_cache, width,             height,
                                        box.width,   box.height,  clock_size_.width, clock_size_.height};
  for (const element::ElementRendererPtr& renderer : element_renderers_) {
    if (Status prepared = renderer->prepare(context); !prepared.ok()) {
      log::warn(svg_renderer_log_target, "Failed to re-prepare renderer on resize: {}", prepared.error().message);
    }
  }
  timer.step("element renderers");
  timer.total();
}

}  // namespace quarn
