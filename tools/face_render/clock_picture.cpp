/*
 * Draws a clock style at a given time into an offscreen GPU frame and returns the pixels, either
 * raw or as a canvas. draw_clock goes through draw_clock_pixels, which gets the shared headless
 * device, sizes the clock for the window, creates a target, draws one frame and reads it back.
 * clock_layout repeats the same size calculation without drawing, and adds the glyph scale and
 * offset for the drawing.
 */
#include "tools/face_render/clock_picture.h"

#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/create_element_renderers.h"
#include "core/renderer/svg/draw_clock.h"
#include "core/renderer/svg/layer_textures.h"
#include "core/renderer/svg/offscreen_frame_target.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"

#include <algorithm>

namespace quarn::face_render {
namespace {

// The GPU of this process, made on first use.
Result<const gpu::GpuDevice*> picture_gpu() {
  // Kept to the end of the process, past the static destructors.
  static const auto* gpu = new Result<gpu::GpuDevice, gpu::GpuError>(gpu::set_up_headless_gpu());
  // The setup result is stored once, so a failed setup is reported with the same message on every
  // later call.
  if (!gpu->ok()) return fail(gpu->error().message);
  return &gpu->value();
}

// The frame's pixels as a picture.
Result<PictureCanvas> canvas_of(const gpu::Image& image, Rgb background) {
  // Both the pixmap and the canvas take the frame's size, and a failure of either one gives a
  // single size error.
  std::optional<raster::Pixmap> pixmap = raster::Pixmap::make(image.width, image.height);
  std::optional<PictureCanvas> canvas = PictureCanvas::make({image.width, image.height}, background);
  if (!pixmap || !canvas) return fail("Failed to create a picture of {}x{}", image.width, image.height);
  // The frame's RGBA bytes are copied unchanged, then the pixmap is drawn at the origin over the
  // canvas made with the background colour.
  std::ranges::copy(image.rgba, pixmap->rgba().begin());
  canvas->draw(*pixmap, 0, 0);
  return std::move(*canvas);
}

// The look drawn whole at full size into the target, as the renderer's frame.
Status draw_frame(const gpu::GpuDevice& gpu, const ClockStyle& style, ClockTime time, const ClockSizes& sizes,
                  const gpu::OffscreenTarget& target) {
  // The quad and the element renderers work against the target's own size.
  const raster::PixelSize window{target.width(), target.height()};
  const gpu::Pipelines pipelines = gpu::create_pipelines(gpu.device, target.format());
  // Layers are rendered at the box size from clock_sizes, and any failure there stops before
  // anything is drawn.
  Result<LayerPixmaps> pixmaps = render_layers(style.layer_texts, sizes.box.width, sizes.box.height);
  if (!pixmaps.ok()) return forward_error(std::move(pixmaps));
  const LayerTextures layers = upload_layers(gpu.device, gpu.queue, *pixmaps);
  Result<ElementRenderers> renderers = create_element_renderers(gpu.device, gpu.queue, pipelines, style.style_text,
                                                                style.elements, {window, sizes.box, sizes.clock});
  if (!renderers.ok()) return forward_error(std::move(renderers));

  gpu::write_quad(gpu.queue, pipelines, sizes.clock.width, sizes.clock.height, window.width, window.height);
  // Each renderer is set to the requested time before the draw, so the frame shows that time.
  for (const element::ElementRendererPtr& renderer : *renderers) renderer->update(gpu.queue, time);
  const gpu::CommandEncoder encoder = gpu::create_command_encoder(gpu.device, "SvgClock Render Encoder");
  // The background channels run 0 to 255 and are scaled to the 0 to 1 range the clear colour uses,
  // with alpha fixed at 1.
  const WGPUColor clear{style.background.r / 255.0, style.background.g / 255.0, style.background.b / 255.0, 1.0};
  draw_clock(encoder, target.view(), pipelines, clear, layers, *renderers, time);
  // The work is only submitted here, and the pixels are fetched later by read_back.
  gpu::submit(gpu.queue, encoder);
  return {};
}

}  // namespace

Result<ClockLayout> clock_layout(const ClockStyle& style, raster::DrawingSize drawing, raster::PixelSize window) {
  // The same clock_sizes call as in draw_clock_pixels, so the layout matches what is drawn for the
  // same window.
  Result<ClockSizes> sizes = clock_sizes(style.layer_texts, window.width, window.height, style.scale);
  if (!sizes.ok()) return forward_error(std::move(sizes));
  ClockLayout layout;
  layout.box = sizes->box;
  layout.clock = sizes->clock;
  // The scale fits the drawing into the box, and the offset places the clock within the window.
  layout.scale = element::glyph_set_scale(drawing, layout.box.width, layout.box.height);
  layout.offset = element::glyph_set_offset(window.width, window.height, layout.clock.width, layout.clock.height);
  return layout;
}

// Each step stops at the first failure: device, sizes, target, drawing, then read-back of the
// pixels.
Result<gpu::Image> draw_clock_pixels(const ClockStyle& style, ClockTime time, raster::PixelSize window) {
  Result<const gpu::GpuDevice*> gpu = picture_gpu();
  if (!gpu.ok()) return forward_error(std::move(gpu));
  Result<ClockSizes> sizes = clock_sizes(style.layer_texts, window.width, window.height, style.scale);
  if (!sizes.ok()) return forward_error(std::move(sizes));
  Result<gpu::OffscreenTarget> target =
      gpu::OffscreenTarget::create((*gpu)->device, offscreen_frame_format, window.width, window.height);
  if (!target.ok()) return forward_error(std::move(target));
  if (Status drawn = draw_frame(**gpu, style, time, *sizes, *target); !drawn.ok()) return forward_error(std::move(drawn));
  return target->read_back(**gpu);
}

// Wraps the pixels from draw_clock_pixels in a canvas with the style's background.
Result<PictureCanvas> draw_clock(const ClockStyle& style, ClockTime time, raster::PixelSize window) {
  Result<gpu::Image> image = draw_clock_pixels(style, time, window);
  if (!image.ok()) return forward_error(std::move(image));
  return canvas_of(*image, style.background);
}

}  // namespace quarn::face_render
